/*
 * Loads the menu, dialog, accelerator and string resources of the running module and compares them
 * with what the user is meant to get. Menu and accelerators are turned into one text each, so that
 * a missing, added or moved entry shows up as a difference in that text. The dialogs are created
 * from their templates with a procedure that does nothing, and their child windows are examined.
 * Only the tooltip test needs a started shell, since it asks the real toolbar for its buttons.
 */
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>

#include "shell/kit/dialog_templates.h"
#include "shell/view/toolbar_window.h"
#include "resource.h"
#include "support/shell_fixture.h"

namespace topfland::gui {
namespace {

// The menu as one text: items as "number text", separators as "-", submenus in brackets.
std::string describe(HMENU menu) {
    std::string out;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[128] = {};
        // Built anew for each item: GetMenuItemInfoA overwrites cch with the length of the text,
        // so a reused structure would offer too small a buffer next time.
        MENUITEMINFOA item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
        item.dwTypeData = text;
        item.cch = sizeof text;
        // TRUE makes i a position, not a command number; submenus and separators could not be
        // found reliably by number.
        GetMenuItemInfoA(menu, i, TRUE, &item);
        // Separators are tested first, as they have neither a text nor a useful number. A submenu
        // is described by recursion, for example "&Wartung [", its items, then "]".
        if (item.fType & MFT_SEPARATOR)
            out += "-\n";
        else if (item.hSubMenu)
            out += std::string(text) + ((item.fType & MFT_RIGHTJUSTIFY) ? " (right)" : "") +
                   " [\n" + describe(item.hSubMenu) + "]\n";
        else
            out += std::to_string(item.wID) + " " + text + "\n";
    }
    return out;
}

TEST(Resources, MenuBarHasEveryItemAndSeparator) {
    const HMENU menu = LoadMenuA(GetModuleHandleA(nullptr), "MENUBAR");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(describe(menu),
              "&Datei [\n"
              "100 &Neues Rezept eingeben...\n"
              "101 Rezepte &importieren...\n"
              "2126 &Rezept aus dem Internet...\n"
              "102 Markierte Rezepte e&xportieren...\n"
              "-\n"
              "2111 &Einstellen...\n"
              "-\n"
              "&Drucken... [\n"
              "105 Rezept &drucken\t<Strg>D\n"
              "106 Rezept drucken (mit &Vorschau)\t<Strg>P\n"
              "-\n"
              "2106 Zutaten drucken (akt. Rezept)\n"
              "2107 Zutaten drucken (akt. Rezept) (mit Vorschau)\n"
              "-\n"
              "2108 Ausdruck auf A5 verkleinern\n"
              "2110 Bilder drucken\n"
              "]\n"
              "-\n"
              "109 &Programm beenden\n"
              "]\n"
              "&Bearbeiten [\n"
              "110 &Kopieren ASCII\t<Strg>C\n"
              "111 Kopieren &Meal-Master\t<Strg>M\n"
              "2119 Kopieren REZK&ONV\t<Strg>R\n"
              "112 &Einfügen (Varid-Ozare)...\t<Strg>V\n"
              "-\n"
              "125 &Alle Rezepte des Kochbuchs markieren\t<Strg>A\n"
              "2124 &Umlaute in allen markierten Rezepten konvertieren\n"
              "2125 Rezeptname in allen markierten Rezepten grossschreiben...\n"
              "150 Markierte Rezepte än&dern...\n"
              "2117 Markierte Rezepte in Kochbuch verschieben...\n"
              "151 Markierte Rezepte &löschen...\n"
              "2112 &Stichwort in markierten Rezepten ändern...\n"
              "-\n"
              "2116 Kochbücher &verwalten...\n"
              "152 Re&zeptbaum ein/aus\t<Strg>B\n"
              "-\n"
              "2109 &Bilder anzeigen\n"
              "-\n"
              "2115 &Rezept vorlesen\n"
              "-\n"
              "2300 &Portionen umrechnen\t<Strg>Q\n"
              "2301 Umgerechnet &speichern\n"
              "2302 Einkaufs&liste der markierten Rezepte...\t<Strg>E\n"
              "]\n"
              "&Wartung [\n"
              "120 Datenstrukturen &testen\n"
              "121 Datenbank &reorganisieren\n"
              "122 &Index neu aufbauen\n"
              "-\n"
              "2118 Duplikate erkennen...\n"
              "]\n"
              "&Hilfe (right) [\n"
              "130 Online-&Hilfe\tF1\n"
              "-\n"
              "132 Über &Topfland...\n"
              "]\n");
    // A menu that belongs to no window is not freed with one, so it is destroyed here.
    DestroyMenu(menu);
}

// Handles no message, so texts and styles stay as the template sets them.
INT_PTR CALLBACK plainDialog(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

// Tells whether a control has to offer an Alt letter: a visible button or check box with a text,
// but no group box and no owner-drawn button. The button type is a number within BS_TYPEMASK, not
// a set of bits, so it is compared whole: BS_AUTOCHECKBOX is 3 and BS_GROUPBOX is 7, which share
// bits. WS_VISIBLE is read from the style because IsWindowVisible would also depend on the parent.
bool takesMnemonic(HWND control) {
    char kind[16] = {};
    GetClassNameA(control, kind, sizeof kind);
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    const LONG type = style & BS_TYPEMASK;
    return lstrcmpiA(kind, "Button") == 0 && (style & WS_VISIBLE) && type != BS_GROUPBOX &&
           type != BS_OWNERDRAW && GetWindowTextLengthA(control) > 0;
}

// The letter after the "&" of a text, or 0.
char mnemonicOf(const std::string& text) {
    // Only the first "&" counts. "&Suchen" gives 's'; a text that ends in "&" gives 0, and so does
    // one whose first "&" is doubled, since that stands for a plain character.
    const std::size_t at = text.find('&');
    if (at == std::string::npos || at + 1 >= text.size() || text[at + 1] == '&')
        return 0;
    // Lower case makes "&A" and "&a" the same letter. The cast to unsigned char is needed because
    // tolower is undefined for negative values, which umlauts have where char is signed.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(text[at + 1])));
}

// Alt with a letter reaches every button and check box of the dialogs, and no two controls
// of one dialog share a letter. The letters are plain ones: every keyboard types them, and
// Wine matches a mnemonic such as "&Ü" only in the case the key gives (Alt+Shift+Ü), never
// with the Alt+ü a user presses. (The about box and the progress box have only their one
// button, taken with Enter or Esc.)
TEST(Resources, ButtonsAndCheckBoxesOfTheDialogsHaveMnemonics) {
    for (const char* name :
         {dialog_templates::kSearch, dialog_templates::kRecipeEditor, dialog_templates::kImport,
          dialog_templates::kMoveToCookbook, dialog_templates::kSetup,
          dialog_templates::kSmartCatch, dialog_templates::kCookbooks,
          dialog_templates::kChangeMarked, dialog_templates::kChangeKeyword,
          dialog_templates::kCompareImport, dialog_templates::kCompareScan}) {
        // Adds the template's name to each failure below, which would otherwise not tell the
        // dialogs apart.
        SCOPED_TRACE(name);
        const HWND dialog =
            CreateDialogParamA(GetModuleHandleA(nullptr), name, nullptr, plainDialog, 0);
        ASSERT_NE(dialog, nullptr);
        // Starts empty for each dialog, as a letter may be used again in another one.
        std::map<char, std::string> letters;
        for (HWND child = GetWindow(dialog, GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            char text[128] = {};
            GetWindowTextA(child, text, sizeof text);
            const char letter = mnemonicOf(text);
            // Buttons must have a letter, but the check for doubles below takes in every visible
            // child: the letter of a label moves the focus to the control after it and would
            // compete with a button's.
            if (takesMnemonic(child)) {
                EXPECT_NE(letter, 0) << text;
            }
            // A text without a letter passes with 0; "&Ü" in Windows-1252 gives a value above 0x7F
            // and fails.
            EXPECT_LT(static_cast<unsigned char>(letter), 0x80) << text;
            if (letter != 0 && (GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE)) {
                EXPECT_EQ(letters.count(letter), 0u)
                    << text << " and " << letters[letter] << " share a letter";
                letters[letter] = text;
            }
        }
        DestroyWindow(dialog);
    }
}

TEST(Resources, AcceleratorsReachTheirCommands) {
    const HACCEL table = LoadAcceleratorsA(GetModuleHandleA(nullptr), "ACCELERATORS");
    ASSERT_NE(table, nullptr);
    // Room for 32 entries, where the expected text has 15.
    ACCEL entries[32];
    const int count = CopyAcceleratorTableA(table, entries, 32);
    std::string described;
    for (int i = 0; i < count; ++i) {
        // Ctrl+A is key 65 with FCONTROL and command 125, which gives "65c=125 ". Key 45 is
        // Insert: with Ctrl it copies (110), with Shift it pastes (112).
        described += std::to_string(entries[i].key) + ((entries[i].fVirt & FCONTROL) ? "c" : "") +
                     ((entries[i].fVirt & FSHIFT) ? "s" : "") + "=" +
                     std::to_string(entries[i].cmd) + " ";
    }
    EXPECT_EQ(described,
              "65c=125 66c=152 67c=110 68c=105 69c=2302 77c=111 80c=106 81c=2300 82c=2119 83c=2028 "
              "85c=2123 86c=112 "
              "112=130 45c=110 45s=112 ");
}

class Tooltips : public ShellTest {};

TEST_F(Tooltips, EveryToolbarButtonHasItsWholeText) {
    ASSERT_TRUE(start());
    // The id is a command number, or a window handle if flags holds TTF_IDISHWND, as for the edit
    // field, which is no toolbar button.
    struct Case {
        UINT_PTR id;
        UINT flags;
        std::string text;
    } cases[] = {
        {IDM_NEW_RECIPE, 0, "Rezept neu erstellen"},
        {IDM_EXPORT, 0, "Markierte Rezepte als B&&&S oder Meal-Master Datei speichern"},
        {IDC_SEARCH, 0,
         "Rezepte suchen\nFür die Schnellsuche ein Teil des Rezeptnamens links im "
         "Eingabefeld eingeben"},
        {reinterpret_cast<UINT_PTR>(shell->windows.quickSearchEdit), TTF_IDISHWND,
         "Schnelle Suche nach Teil des Rezeptnamens"},
    };
    for (const Case& c : cases) {
        NMTTDISPINFOA request{};
        request.hdr.hwndFrom = nullptr;
        request.hdr.idFrom = c.id;
        request.hdr.code = TTN_NEEDTEXTA;
        request.uFlags = c.flags;
        answerTooltipRequest(*shell, &request.hdr);
        // Read through lpszText, because the text for IDC_SEARCH has about 90 characters and
        // szText in the request holds only 80.
        EXPECT_EQ(std::string(request.lpszText), c.text) << c.id;
    }
    const int buttons =
        static_cast<int>(SendMessageA(shell->windows.toolbar, TB_BUTTONCOUNT, 0, 0));
    // The fixed cases check the wording of a few texts; this loop checks that each button with a
    // command number has a string resource of the same number, so a new button without a text
    // fails here.
    for (int slot = 0; slot < buttons; ++slot) {
        TBBUTTON button{};
        SendMessageA(shell->windows.toolbar, TB_GETBUTTON, slot, reinterpret_cast<LPARAM>(&button));
        char text[128] = {};
        if (button.idCommand == 0)
            continue;
        EXPECT_GT(LoadStringA(GetModuleHandleA(nullptr), button.idCommand, text, sizeof text), 0)
            << "button " << button.idCommand;
    }
}

}  // namespace
}  // namespace topfland::gui
