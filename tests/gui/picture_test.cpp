// The picture window of the view pane and the dialog "Bild zum Rezept": decoding once per
// recipe, scaling with the aspect ratio kept, the placeholder, cancelling with a browse key.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

// The sample pictures lie beside the test executable, so they are found whatever the working
// directory is.
fs::path fixtures() {
    return fs::path(programFolderOf(GetModuleHandleA(nullptr))) / "picture-fixtures";
}

// Copies the sample pictures into the test's own folder before the program starts, then gives the
// tests a recipe store, a synchronous repaint and a way to read single pixels back. The usual
// order is store, sizePicture, show, then checks on pixel and shell->pictureHandle.
class Pictures : public ShellTest {
  protected:
    void SetUp() override {
        for (const char* name :
             {"QUER.JPG", "HOCH.JPG", "FOTO.JPG", "PORTRAET.JPG", "PROGRESS.JPG"})
            fs::copy_file(fixtures() / name, folder.file(name));
        ASSERT_TRUE(start());
        // A box lying over the picture would clip it, and GetPixel answers CLR_INVALID for a
        // clipped pixel.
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
        // The path is not among storeRecipe's arguments, so it goes into the database object
        // first. std::string::copy writes no terminator: the zero fill and the limit of size - 1
        // make sure that one follows.
        db.currentPicturePath.fill(0);
        std::string(picture).copy(db.currentPicturePath.data(), db.currentPicturePath.size() - 1);
        RecipeHeader header{};
        setFieldText(header.title, title);
        std::vector<char> text(kMaxRecordSize);
        // A fresh entry keeps the index data of the recipe stored before from carrying over; the
        // cookbook passed below comes from it too.
        db.currentEntry = IndexEntry{};
        std::int32_t position = 0;
        // EXPECT rather than ASSERT, since ASSERT needs a function returning void. After a failure
        // the test goes on with whatever position holds, 0 at the start.
        EXPECT_TRUE(storeRecipe(db, {header, db.currentRows.data(), text.data()}, position, true,
                                db.currentEntry.cookbook));
        return position;
    }

    // Shows the recipe as stepping does, and lets the picture window paint at once.
    void show(std::int32_t position) {
        Database& db = shell->db;
        db.currentPos = position;
        // Reading comes first: it drops the picture held for the previous recipe and fills the
        // header that fillRecipeFields then shows.
        readRecipe(db, db.currentHeader, db.currentRows.data(), position, ReadMode::wholeRecord);
        fillRecipeFields(*shell, db.currentHeader, shell->windows.viewPane);
        paintPicture();
    }

    void paintPicture() {
        // RDW_UPDATENOW has the window painted before the call returns. No message loop has to
        // run, so pixels can be read at once and messages waiting in the queue stay there.
        RedrawWindow(picture(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }

    HWND picture() const { return shell->windows.pictureWindow; }

    void sizePicture(int width, int height) {
        SetWindowPos(picture(), HWND_TOP, 4, 4, width, height, SWP_NOACTIVATE);
        RECT client;
        GetClientRect(picture(), &client);
        // Client and outer size agree only for a window without a border. The tests' pixel
        // coordinates count on that, as they are worked out from the size asked for.
        ASSERT_EQ(client.right, width);
        ASSERT_EQ(client.bottom, height);
    }

    COLORREF pixel(int x, int y) const {
        const HDC dc = GetDC(picture());
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(picture(), dc);
        return colour;
    }

    // JPEG is lossy and scaling blends pixels, so each channel may be off by up to 39. For 0xD0,
    // which is 208, the values 169 to 247 pass.
    static bool looksLike(COLORREF colour, int red, int green, int blue) {
        return std::abs(GetRValue(colour) - red) < 40 && std::abs(GetGValue(colour) - green) < 40 &&
               std::abs(GetBValue(colour) - blue) < 40;
    }

    COLORREF background() const { return GetSysColor(COLOR_BTNFACE); }
};

TEST_F(Pictures, LandscapeFillsTheWidthPortraitTheHeight) {
    const std::int32_t wide = store("Quer", "QUER.JPG");
    sizePicture(80, 60);
    show(wide);
    ASSERT_TRUE(shell->pictureHandle);
    // Near-opposite corners of the 80 x 60 window, whose last pixel is (79, 59): red at both means
    // that the picture fills it.
    EXPECT_TRUE(looksLike(pixel(2, 2), 0xD0, 0x20, 0x20));
    EXPECT_TRUE(looksLike(pixel(78, 57), 0xD0, 0x20, 0x20));

    const std::int32_t tall = store("Hoch", "HOCH.JPG");
    show(tall);
    // Red of the previous recipe would fail here. The picture starts at the left edge; centred,
    // its 44 columns would begin at 18 and column 2 would show the background.
    EXPECT_TRUE(looksLike(pixel(2, 30), 0x20, 0x40, 0xC0));
    EXPECT_TRUE(looksLike(pixel(42, 30), 0x20, 0x40, 0xC0));
    // 59 x 300 / 400 = 44 columns: beyond them the background shows.
    EXPECT_EQ(pixel(50, 30), background());
    EXPECT_EQ(pixel(78, 30), background());
}

TEST_F(Pictures, WithoutAPictureThePlaceholderShowsAndNothingIsDecoded) {
    sizePicture(120, 100);
    const std::int32_t none = store("Ohne Bild", "");
    show(none);
    EXPECT_FALSE(shell->pictureHandle);
    // The plate's dark rim at its left edge; the placeholder is 63 x 70 whatever the size.
    const COLORREF rim = pixel(10, 36);
    // A sum below 480 means channels averaging under 160.
    EXPECT_LT(GetRValue(rim) + GetGValue(rim) + GetBValue(rim), 3 * 160);
    // Column 100 lies right of the 63 columns and row 90 below the 70 rows. A placeholder
    // stretched to 120 x 100 would cover both points.
    EXPECT_EQ(pixel(100, 36), background());
    EXPECT_EQ(pixel(30, 90), background());

    // This file does exist in the folder, yet no picture may be held for it. WEG.JPG further down
    // is never copied there, which makes it the case of a missing file.
    const std::int32_t refused = store("Fortschreitend", "PROGRESS.JPG");
    show(refused);
    EXPECT_FALSE(shell->pictureHandle);
    const std::int32_t missing = store("Verschoben", "WEG.JPG");
    show(missing);
    EXPECT_FALSE(shell->pictureHandle);
}

TEST_F(Pictures, TurningPicturesOffAndOnKeepsTheDecodedPicture) {
    const std::int32_t wide = store("Quer", "QUER.JPG");
    sizePicture(80, 60);
    shell->settings.showPictures = 0;
    show(wide);
    EXPECT_FALSE(shell->pictureHandle);
    EXPECT_NE(pixel(78, 57), RGB(0xD0, 0x20, 0x20));

    // The command toggles the setting, which is 0 here: this one turns pictures on, the second off
    // and the third on again.
    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_SHOW_PICTURES, 0);
    paintPicture();
    ASSERT_TRUE(shell->pictureHandle);
    // The address is kept to compare later: if it is unchanged after switching off and on, the
    // held picture was not replaced by a newly decoded one.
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
    // Both recipes are stored before the first is shown, so that storing cannot be what drops the
    // picture.
    const std::int32_t tall = store("Hoch", "HOCH.JPG");
    show(wide);
    ASSERT_TRUE(shell->pictureHandle);
    // Only the reading is done, without filling the fields or repainting, so the empty handle is
    // due to readRecipe alone.
    readRecipe(shell->db, shell->db.currentHeader, shell->db.currentRows.data(), tall,
               ReadMode::wholeRecord);
    EXPECT_FALSE(shell->pictureHandle);
}

TEST_F(Pictures, ABrowseKeyWaitingCancelsTheDecodeOnlyWhenTheSettingSaysSo) {
    const std::int32_t wide = store("Quer", "QUER.JPG");
    for (const bool cancellable : {true, false}) {
        shell->settings.searchFlags = cancellable ? searchflag::cancelPictureLoading : 0;
        // Posted, not sent: the key stays in the queue while show runs, as if the user had pressed
        // it during the decoding.
        PostMessageA(shell->windows.viewPane, WM_KEYDOWN, VK_F4, 0);
        show(wide);
        EXPECT_EQ(static_cast<bool>(shell->pictureHandle), !cancellable);
        // The key stays for the main loop to handle.
        MSG message;
        // PM_REMOVE also clears the queue, so the second round finds just its own key waiting.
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
    // The step must be registered before the click, because SendMessageA returns only once the
    // dialog has closed. It notes what it sees, and the posted IDOK then ends the dialog.
    driver.then([&](HWND dialog) {
        caption = windowText(dialog);
        const HWND window = FindWindowExA(dialog, nullptr, "PicClass", nullptr);
        hasPicture = window != nullptr;
        RECT client{};
        GetClientRect(window, &client);
        // Without a picture window GetClientRect fails and client stays zero, so this check fails
        // as well.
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

}  // namespace
}  // namespace topfland::gui
