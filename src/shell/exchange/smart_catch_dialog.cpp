#include "shell/exchange/smart_catch_dialog.h"

#include <optional>
#include <string>

#include "core/exchange/clipboard_html.h"
#include "core/exchange/handed_over_text.h"
#include "core/exchange/schema_org_reader.h"
#include "resource.h"
#include "shell/exchange/text_as_file_import.h"
#include "shell/kit/dialog_controls.h"
#include "shell/kit/dialog_kit.h"
#include "shell/kit/dialog_templates.h"
#include "shell/kit/saved_cursor.h"
#include "shell/kit/scoped_win32.h"
#include "shell/kit/shell_win32.h"
#include "shell/platform/clipboard_win32.h"

namespace topfland {
namespace {

// The most of the field's text that goes into the file.
constexpr std::size_t kTextLimit = 64999;

// Asks the open dialog to offer "Übernehmen" again once it stands where it is shown.
constexpr UINT kOfferAcceptMessage = WM_USER + 100;

struct SmartCatch {
    Shell& shell;
    SmartCatchText source;
    SavedCursor savedCursor;
    bool imported = false;
    // A page part copied from a browser that holds a recipe, and the text shown for it:
    // while the field shows that text unchanged, the page part is what is imported.
    std::string copiedPage;
    std::string copiedText;
    // Fixed-pitch, so that the columns of Meal-Master and RezKonv text line up.
    ScopedGdiObject<HFONT> fixedFont;
};

// The clipboard's "HTML Format", when it holds a schema.org recipe.
std::string copiedRecipePage(HWND owner) {
    const auto copied = readClipboardHtml(clipboardHtmlBlock(owner));
    if (!copied)
        return {};
    std::string page = clipboardPage(*copied);
    return webRecipesToImport(page).empty() ? std::string() : page;
}

// The dialog font's height in a fixed-pitch face.
HFONT createFixedFont(HWND dialog) {
    LOGFONTA look{};
    const auto dialogFont = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
    if (!dialogFont || !GetObjectA(dialogFont, sizeof look, &look))
        look.lfHeight = -13;
    look.lfWidth = 0;
    look.lfWeight = FW_NORMAL;
    look.lfCharSet = ANSI_CHARSET;
    look.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    lstrcpynA(look.lfFaceName, "Courier New", LF_FACESIZE);
    return CreateFontIndirectA(&look);
}

// "Übernehmen" comes to the front with the focus, and the pointer onto it, so that one
// click or Enter imports.
void offerAccept(HWND dialog) {
    const HWND accept = GetDlgItem(dialog, IDOK);
    BringWindowToTop(accept);
    SetFocus(accept);
    RECT area;
    GetWindowRect(accept, &area);
    // A point just inside the button's top left corner, in screen coordinates: a button at 300,
    // 200 puts the pointer at 320, 210.
    SetCursorPos(area.left + 20, area.top + 10);
}

// The oldest handed-over text waiting, taken from the queue; none when none waits.
std::optional<std::string> takeHandedOverText(Shell& shell) {
    if (shell.handedOverTexts.empty())
        return std::nullopt;
    // The repaired copy must be made before pop_front destroys the text at the front.
    std::string text = repairLoneCarriageReturns(shell.handedOverTexts.front());
    shell.handedOverTexts.pop_front();
    return text;
}

void open(HWND dialog, SmartCatch& catcher) {
    Shell& shell = catcher.shell;
    setChecked(dialog, IDC_SMART_CATCH_DOS, shell.dosCharset);
    setChecked(dialog, IDC_SMART_CATCH_SAME_TITLES, shell.settings.ignoreSameTitles != 0);
    shell.windows.smartCatchDialog = dialog;
    limitControlText(dialog, IDC_SMART_CATCH_TEXT, 0);
    catcher.fixedFont.reset(createFixedFont(dialog));
    SendDlgItemMessageA(dialog, IDC_SMART_CATCH_TEXT, WM_SETFONT,
                        reinterpret_cast<WPARAM>(catcher.fixedFont.get()), FALSE);
    const bool handedOver = catcher.source == SmartCatchText::handedOver;
    if (handedOver) {
        setControlText(dialog, IDC_SMART_CATCH_TEXT, takeHandedOverText(shell).value_or(""));
    } else {
        ScopedWaitCursor wait;
        catcher.copiedText = clipboardText(shell.windows.mainWindow);
        catcher.copiedPage = copiedRecipePage(shell.windows.mainWindow);
        setControlText(dialog, IDC_SMART_CATCH_TEXT, catcher.copiedText);
    }
    catcher.savedCursor.isSet = handedOver && shell.handedOverRestoresCursor;
    GetCursorPos(&catcher.savedCursor.position);
    offerAccept(dialog);
    PostMessageA(dialog, kOfferAcceptMessage, 0, 0);
}

void close(HWND dialog, SmartCatch& catcher) {
    EndDialog(dialog, 0);
    if (catcher.savedCursor.isSet) {
        SetCursorPos(catcher.savedCursor.position.x, catcher.savedCursor.position.y);
        catcher.savedCursor.isSet = false;
    }
    catcher.shell.windows.smartCatchDialog = nullptr;
}

// The field's text (or the copied page part it stands for) imported as a file would be.
// False when nothing was read and the dialog stays open with the text (no temporary file,
// or a text in no known format).
bool importText(HWND dialog, SmartCatch& catcher) {
    std::string text = controlText(dialog, IDC_SMART_CATCH_TEXT);
    if (!catcher.copiedPage.empty() && text == catcher.copiedText)
        text = catcher.copiedPage;
    else
        text.resize(std::min(text.size(), kTextLimit));
    const TextImport result = importTextAsFile(catcher.shell, dialog, text, &catcher.savedCursor);
    catcher.imported = result == TextImport::imported;
    return result == TextImport::imported || result == TextImport::notImported;
}

INT_PTR handleSmartCatch(HWND dialog, UINT message, WPARAM wParam, LPARAM, SmartCatch& catcher) {
    switch (message) {
        case WM_INITDIALOG:
            open(dialog, catcher);
            return FALSE;  // the focus is on "Übernehmen"
        case kOfferAcceptMessage:
            offerAccept(dialog);
            return TRUE;
        case kHandedOverTextMessage:
            if (const auto text = takeHandedOverText(catcher.shell)) {
                setControlText(dialog, IDC_SMART_CATCH_TEXT, *text);
                offerAccept(dialog);
            }
            return TRUE;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDC_SMART_CATCH_DOS:
                    catcher.shell.dosCharset = isChecked(dialog, IDC_SMART_CATCH_DOS);
                    return TRUE;
                case IDC_SMART_CATCH_SAME_TITLES:
                    catcher.shell.settings.ignoreSameTitles =
                        isChecked(dialog, IDC_SMART_CATCH_SAME_TITLES) ? 1 : 0;
                    return TRUE;
                case IDOK:
                    if (importText(dialog, catcher))
                        close(dialog, catcher);
                    return TRUE;
                case IDCANCEL:
                    close(dialog, catcher);
                    return TRUE;
                default:
                    return FALSE;
            }
        default:
            return FALSE;
    }
}

}  // namespace

bool runSmartCatchDialog(Shell& shell, HWND owner, SmartCatchText source) {
    SmartCatch catcher{shell, source, {}, false, {}, {}, ScopedGdiObject<HFONT>{}};
    runModalDialog<SmartCatch, handleSmartCatch>(shell, dialog_templates::kSmartCatch, owner,
                                                 catcher);
    shell.windows.smartCatchDialog = nullptr;
    shell.handedOverTexts.clear();
    return catcher.imported;
}

}  // namespace topfland
