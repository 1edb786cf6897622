// The picture window of the view pane and the dialog "Bild zum Rezept": decoding once per
// recipe, the whole picture centred with the aspect ratio kept, the placeholder and the line
// that says why, the recipe painted before its picture decodes, cancelling with a browse key.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/record_store.h"
#include "core/settings/settings.h"
#include "resource.h"
#include "shell/view/view_pane_dialog.h"
#include "support/dialog_driver.h"
#include "support/shell_fixture.h"
#include "support/window_shot.h"

namespace topfland::gui {
namespace {

namespace fs = std::filesystem;

fs::path fixtures() {
    return fs::path(programFolderOf(GetModuleHandleA(nullptr))) / "picture-fixtures";
}

class Pictures : public ShellTest {
  protected:
    void SetUp() override {
        for (const char* name : {"QUER.JPG", "HOCH.JPG", "FOTO.JPG", "PORTRAET.JPG", "PROGRESS.JPG",
                                 "QUADRAT.JPG", "CMYK.JPG"})
            fs::copy_file(fixtures() / name, folder.file(name));
        ASSERT_TRUE(start());
        if (shell->windows.aboutBox) {
            DestroyWindow(shell->windows.aboutBox);
            shell->windows.aboutBox = nullptr;
        }
        shell->settings.showPictures = 1;
    }

    // Stores a recipe naming the picture (relative to the program folder, as the editor
    // stores it); answers its position.
    std::int32_t store(const char* title, const char* picture) {
        Database& db = shell->db;
        db.currentPicturePath.fill(0);
        std::string(picture).copy(db.currentPicturePath.data(), db.currentPicturePath.size() - 1);
        RecipeHeader header{};
        setFieldText(header.title, title);
        std::vector<char> text(kMaxRecordSize);
        db.currentEntry = IndexEntry{};
        std::int32_t position = 0;
        EXPECT_TRUE(storeRecipe(db, {header, db.currentRows.data(), text.data()}, position, true,
                                db.currentEntry.cookbook));
        return position;
    }

    // Shows the recipe as stepping does, and lets the picture window paint at once.
    void show(std::int32_t position) {
        Database& db = shell->db;
        db.currentPos = position;
        readRecipe(db, db.currentHeader, db.currentRows.data(), position, ReadMode::wholeRecord);
        fillRecipeFields(*shell, db.currentHeader, shell->windows.viewPane);
        paintPicture();
    }

    void paintPicture() {
        RedrawWindow(picture(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }

    HWND picture() const { return shell->windows.pictureWindow; }

    void sizePicture(int width, int height) {
        SetWindowPos(picture(), HWND_TOP, 4, 4, width, height, SWP_NOACTIVATE);
        RECT client;
        GetClientRect(picture(), &client);
        ASSERT_EQ(client.right, width);
        ASSERT_EQ(client.bottom, height);
    }

    COLORREF pixel(int x, int y) const {
        const HDC dc = GetDC(picture());
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(picture(), dc);
        return colour;
    }

    static bool looksLike(COLORREF colour, int red, int green, int blue) {
        return std::abs(GetRValue(colour) - red) < 40 && std::abs(GetGValue(colour) - green) < 40 &&
               std::abs(GetBValue(colour) - blue) < 40;
    }

    COLORREF background() const { return GetSysColor(COLOR_BTNFACE); }
};

TEST_F(Pictures, TheWholePictureShowsCentred) {
    constexpr COLORREF kRed = RGB(0xD0, 0x20, 0x20);
    constexpr COLORREF kBlue = RGB(0x20, 0x40, 0xC0);
    constexpr COLORREF kGreen = RGB(0x20, 0xA0, 0x40);
    constexpr COLORREF kBackground = CLR_INVALID;
    struct Spot {
        int x, y;
        COLORREF colour;
    };
    const struct Case {
        const char* picture;
        int width, height;
        std::vector<Spot> spots;
    } cases[] = {
        {"QUER.JPG", 80, 60, {{2, 2, kRed}, {78, 57, kRed}}},
        // 60 x 300 / 400 = 45 columns from column 17 on: the background either side.
        {"HOCH.JPG",
         80,
         60,
         {{10, 30, kBackground}, {19, 30, kBlue}, {60, 59, kBlue}, {70, 30, kBackground}}},
        // The square picture's blue bands at its top and bottom edge both show.
        {"QUADRAT.JPG",
         80,
         60,
         {{5, 30, kBackground}, {40, 1, kBlue}, {40, 58, kBlue}, {75, 30, kBackground}}},
        {"QUADRAT.JPG",
         60,
         80,
         {{30, 5, kBackground}, {30, 11, kBlue}, {30, 68, kBlue}, {30, 75, kBackground}}},
        // A progressive file shows as any other.
        {"PROGRESS.JPG", 80, 60, {{30, 40, kGreen}}},
    };
    for (const Case& c : cases) {
        sizePicture(c.width, c.height);
        show(store(c.picture, c.picture));
        ASSERT_TRUE(shell->pictureHandle) << c.picture;
        for (const Spot& spot : c.spots) {
            const COLORREF seen = pixel(spot.x, spot.y);
            if (spot.colour == kBackground) {
                EXPECT_EQ(seen, background()) << c.picture << " " << spot.x << "," << spot.y;
            } else {
                EXPECT_TRUE(looksLike(seen, GetRValue(spot.colour), GetGValue(spot.colour),
                                      GetBValue(spot.colour)))
                    << c.picture << " " << spot.x << "," << spot.y;
            }
        }
    }
}

TEST_F(Pictures, ThePaneShowsSquareAndFourByThreePicturesWhole) {
    const std::int32_t square = store("Quadratisches Bild", "QUADRAT.JPG");
    show(square);
    ASSERT_TRUE(shell->pictureHandle);
    saveWindowShot(shell->windows.mainWindow, "picture-square");
    const std::int32_t photo = store("Bild im Format 4:3", "FOTO.JPG");
    show(photo);
    ASSERT_TRUE(shell->pictureHandle);
    saveWindowShot(shell->windows.mainWindow, "picture-4x3");
}

TEST_F(Pictures, WithoutAPictureThePlaceholderShowsAndNothingIsDecoded) {
    sizePicture(120, 100);
    const std::int32_t none = store("Ohne Bild", "");
    show(none);
    EXPECT_FALSE(shell->pictureHandle);
    // The plate's dark rim at its left edge; the placeholder is 63 x 70 whatever the size.
    const COLORREF rim = pixel(10, 36);
    EXPECT_LT(GetRValue(rim) + GetGValue(rim) + GetBValue(rim), 3 * 160);
    EXPECT_EQ(pixel(100, 36), background());
    EXPECT_EQ(pixel(30, 90), background());

    const std::int32_t missing = store("Verschoben", "WEG.JPG");
    show(missing);
    EXPECT_FALSE(shell->pictureHandle);
    EXPECT_EQ(shell->pictureFailure, PictureFailure::missing);
}

TEST_F(Pictures, TurningPicturesOffAndOnKeepsTheDecodedPicture) {
    const std::int32_t wide = store("Quer", "QUER.JPG");
    sizePicture(80, 60);
    shell->settings.showPictures = 0;
    show(wide);
    EXPECT_FALSE(shell->pictureHandle);
    EXPECT_NE(pixel(78, 57), RGB(0xD0, 0x20, 0x20));

    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_SHOW_PICTURES, 0);
    paintPicture();
    ASSERT_TRUE(shell->pictureHandle);
    const DecodedPicture* decoded = shell->pictureHandle.get();
    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_SHOW_PICTURES, 0);
    paintPicture();
    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_SHOW_PICTURES, 0);
    paintPicture();
    EXPECT_EQ(shell->pictureHandle.get(), decoded);
    EXPECT_TRUE(looksLike(pixel(40, 30), 0xD0, 0x20, 0x20));
}

TEST_F(Pictures, ReadingAnotherRecipeDropsThePicture) {
    const std::int32_t wide = store("Quer", "QUER.JPG");
    const std::int32_t tall = store("Hoch", "HOCH.JPG");
    show(wide);
    ASSERT_TRUE(shell->pictureHandle);
    readRecipe(shell->db, shell->db.currentHeader, shell->db.currentRows.data(), tall,
               ReadMode::wholeRecord);
    EXPECT_FALSE(shell->pictureHandle);
}

TEST_F(Pictures, ABrowseKeyWaitingCancelsTheDecodeOnlyWhenTheSettingSaysSo) {
    const std::int32_t wide = store("Quer", "QUER.JPG");
    for (const bool cancellable : {true, false}) {
        shell->settings.searchFlags = cancellable ? searchflag::cancelPictureLoading : 0;
        PostMessageA(shell->windows.viewPane, WM_KEYDOWN, VK_F4, 0);
        show(wide);
        EXPECT_EQ(static_cast<bool>(shell->pictureHandle), !cancellable);
        // The key stays for the main loop to handle.
        MSG message;
        EXPECT_TRUE(PeekMessageA(&message, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    }
}

TEST_F(Pictures, ClickingThePictureOpensTheLargerPicture) {
    const std::int32_t portrait = store("Zauberer", "PORTRAET.JPG");
    show(portrait);
    saveWindowShot(shell->windows.mainWindow, "picture-portrait");
    const std::int32_t photo = store("Foto", "FOTO.JPG");
    show(photo);
    saveWindowShot(shell->windows.mainWindow, "picture-landscape");
    DialogDriver driver;
    std::string caption;
    bool hasPicture = false;
    driver.then([&](HWND dialog) {
        caption = windowText(dialog);
        const HWND window = FindWindowExA(dialog, nullptr, "PicClass", nullptr);
        hasPicture = window != nullptr;
        RECT client{};
        GetClientRect(window, &client);
        EXPECT_GT(client.right, 300);
        saveWindowShot(dialog, "picture-dialog");
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        return true;
    });
    SendMessageA(shell->windows.viewPane, WM_COMMAND, MAKEWPARAM(IDC_PICTURE, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(shell->windows.viewPane, IDC_PICTURE)));
    EXPECT_TRUE(driver.allStepsDone());
    EXPECT_EQ(caption, "Bild zum Rezept");
    EXPECT_TRUE(hasPicture);
    // The dialog leaves the held picture alone.
    EXPECT_TRUE(shell->pictureHandle);
}

// Opens "Bild zum Rezept" for the shown recipe and gives its reason line; the dialog's
// picture window is left in window for a look at it.
std::string openPictureDialog(Shell& shell, const char* shot = nullptr) {
    DialogDriver driver;
    std::string reason;
    driver.then([&](HWND dialog) {
        reason = itemText(dialog, IDC_PICTURE_REASON);
        // The line shows whole.
        const HWND line = GetDlgItem(dialog, IDC_PICTURE_REASON);
        const HDC dc = GetDC(line);
        const HGDIOBJ previous =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(line, WM_GETFONT, 0, 0)));
        SIZE extent{};
        GetTextExtentPoint32A(dc, reason.c_str(), static_cast<int>(reason.size()), &extent);
        SelectObject(dc, previous);
        ReleaseDC(line, dc);
        RECT client{};
        GetClientRect(line, &client);
        EXPECT_LE(extent.cx, client.right) << reason;
        if (shot)
            saveWindowShot(dialog, shot);
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        return true;
    });
    SendMessageA(shell.windows.viewPane, WM_COMMAND, MAKEWPARAM(IDC_PICTURE, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(shell.windows.viewPane, IDC_PICTURE)));
    EXPECT_TRUE(driver.allStepsDone());
    return reason;
}

TEST_F(Pictures, ThePictureDialogSaysWhyThereIsNoPicture) {
    writeFileBytes(folder.file("LEER.JPG"), "");
    const std::vector<unsigned char> bytes = readFileBytes(folder.file("FOTO.JPG"));
    const std::string photo(bytes.begin(), bytes.end());
    writeFileBytes(folder.file("KAPUTT.JPG"), photo.substr(0, 300));
    writeFileBytes(folder.file("BILD.GIF"), std::string("GIF89a\x01\x00\x01\x00\x00", 11));
    // The photo with its frame marked lossless (SOF3).
    std::string lossless = photo;
    lossless[lossless.find("\xFF\xC0") + 1] = '\xC3';
    writeFileBytes(folder.file("VERLUSTFREI.JPG"), lossless);
    const struct Case {
        const char* path;
        const char* reason;
    } cases[] = {
        {"WEG.JPG", "Die Bilddatei fehlt: WEG.JPG"},
        {"LEER.JPG", "Die Bilddatei ist leer: LEER.JPG"},
        {"KAPUTT.JPG", "Die Bilddatei ist unvollständig: KAPUTT.JPG"},
        {"BILD.GIF", "Dieses Bildformat kann Topfland nicht zeigen (kein JPEG)."},
        {"CMYK.JPG", "Dieses Bildformat kann Topfland nicht zeigen (CMYK)."},
        {"VERLUSTFREI.JPG", "Dieses Bildformat kann Topfland nicht zeigen (Sonderkodierung)."},
        {"FOTO.JPG", ""},
    };
    for (const Case& c : cases) {
        show(store(c.path, c.path));
        const bool missing = std::string(c.path) == "WEG.JPG";
        EXPECT_EQ(openPictureDialog(*shell, missing ? "picture-reason" : nullptr), c.reason);
    }
    EXPECT_TRUE(shell->pictureHandle);

    // With pictures off the dialog says so, also while a picture is still held.
    shell->settings.showPictures = 0;
    EXPECT_TRUE(shell->pictureHandle);
    EXPECT_EQ(openPictureDialog(*shell),
              "Die Bilder sind ausgeschaltet (Bearbeiten, „Bilder anzeigen“).");
    show(store("Aus", "FOTO.JPG"));
    EXPECT_EQ(openPictureDialog(*shell),
              "Die Bilder sind ausgeschaltet (Bearbeiten, „Bilder anzeigen“).");
}

// Records whether a picture was held each time a control painted.
struct PaintWatch {
    static inline Shell* shell = nullptr;
    static inline WNDPROC original = nullptr;
    static inline std::vector<bool> pictureHeld;

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_PAINT)
            pictureHeld.push_back(static_cast<bool>(shell->pictureHandle));
        return CallWindowProcA(original, window, message, wParam, lParam);
    }
};

TEST_F(Pictures, TheRecipeTextPaintsBeforeThePictureDecodes) {
    const std::int32_t plain = store("Ohne Bild", "");
    const std::int32_t photo = store("Mit Bild", "PORTRAET.JPG");
    show(plain);
    const HWND text = GetDlgItem(shell->windows.viewPane, IDC_RECIPE_TEXT);
    PaintWatch::shell = shell.get();
    PaintWatch::pictureHeld.clear();
    PaintWatch::original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(text, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PaintWatch::procedure)));
    // As stepping does: the new recipe into the fields, then the pane painted at once.
    Database& db = shell->db;
    db.currentPos = photo;
    readRecipe(db, db.currentHeader, db.currentRows.data(), photo, ReadMode::wholeRecord);
    fillRecipeFields(*shell, db.currentHeader, shell->windows.viewPane);
    RedrawWindow(shell->windows.viewPane, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    SetWindowLongPtrA(text, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PaintWatch::original));
    EXPECT_TRUE(shell->pictureHandle);
    ASSERT_FALSE(PaintWatch::pictureHeld.empty());
    EXPECT_FALSE(PaintWatch::pictureHeld.front());
}

}  // namespace
}  // namespace topfland::gui
