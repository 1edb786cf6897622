// Printing on a real printer: the PDF printer of tools/printer.sh, which
// tests/gui/print_to_pdf.sh starts for this program and whose PDFs it checks afterwards.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "core/picture/jpeg_decoder.h"
#include "shell/app/main_window.h"
#include "shell/print/print_job.h"
#include "resource.h"
#include "support/shell_fixture.h"

namespace topfland::gui {
namespace {

// Presses OK in the printer dialog (any dialog but the cancel box "Topfland") as soon as
// it is active and, when asked, Esc in the cancel box while the job spools: a marker posted
// to the box when it opens is taken by the first round of the abort procedure (Wine calls
// it from StartDoc); half a second later a timer presses Esc, which a later round, at a page
// boundary, hands to the box.
class DialogAnswerer {
  public:
    // A number from the WM_APP range, which Windows leaves to applications, so neither the dialog
    // manager nor a standard control gives it a meaning of its own.
    static constexpr UINT kMarker = WM_APP + 7;

    // Both hooks cover just the calling thread, so the object has to be made on the thread that
    // opens the dialogs. active_ is set before the hooks go in, so a callback finds its object
    // from the first call. One object at a time: a second would take over active_ while the hooks
    // of the first still run.
    explicit DialogAnswerer(bool escInCancelBox = false) : escInCancelBox_(escInCancelBox) {
        active_ = this;
        cbtHook_ = SetWindowsHookExA(WH_CBT, watch, nullptr, GetCurrentThreadId());
        messageHook_ = SetWindowsHookExA(WH_GETMESSAGE, taken, nullptr, GetCurrentThreadId());
    }
    // The timer of pressEsc is not stopped here and may still fire later; it then finds active_
    // null and posts nothing.
    ~DialogAnswerer() {
        UnhookWindowsHookEx(cbtHook_);
        UnhookWindowsHookEx(messageHook_);
        active_ = nullptr;
    }
    // A copy would unhook the same two handles a second time in its destructor.
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    int printerDialogs = 0;
    int cancelBoxes = 0;
    // Called when the cancel box comes up, with the job about to spool, and for each message
    // taken from the queue meanwhile.
    std::function<void()> atCancelBox;
    std::function<void(const MSG&)> whenTaken;

  private:
    static LRESULT CALLBACK watch(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_ACTIVATE && active_) {
            const HWND window = reinterpret_cast<HWND>(wParam);
            char className[32] = "";
            char caption[64] = "";
            GetClassNameA(window, className, sizeof className);
            GetWindowTextA(window, caption, sizeof caption);
            if (std::string(className) == "#32770") {
                if (std::string(caption) == "Topfland") {
                    ++active_->cancelBoxes;
                    active_->box_ = window;
                    if (active_->atCancelBox)
                        active_->atCancelBox();
                    if (active_->escInCancelBox_)
                        PostMessageA(window, kMarker, 0, 0);
                } else {
                    ++active_->printerDialogs;
                    PostMessageA(window, WM_COMMAND, IDOK, 0);
                }
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static LRESULT CALLBACK taken(int code, WPARAM wParam, LPARAM lParam) {
        const auto* message = reinterpret_cast<const MSG*>(lParam);
        if (code == HC_ACTION && wParam == PM_REMOVE && active_ && active_->whenTaken)
            active_->whenTaken(*message);
        if (code == HC_ACTION && wParam == PM_REMOVE && active_ && message->message == kMarker)
            SetTimer(nullptr, 0, 500, pressEsc);
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static void CALLBACK pressEsc(HWND, UINT, UINT_PTR timer, DWORD) {
        KillTimer(nullptr, timer);
        if (active_)
            PostMessageA(active_->box_, WM_KEYDOWN, VK_ESCAPE, 0);
    }
    static DialogAnswerer* active_;
    HHOOK cbtHook_;
    HHOOK messageHook_;
    bool escInCancelBox_;
    HWND box_ = nullptr;
};
DialogAnswerer* DialogAnswerer::active_ = nullptr;

// Both quantities start out equal. A quantity of 0 with an empty unit gives a row of text alone,
// such as "Salz, Kümmel". Fields not named here are zero through the value initialisation.
IngredientLine row(double quantity, const char* unit, const char* text, const char* section = "") {
    IngredientLine line{};
    line.quantity = line.exchangeQuantity = quantity;
    setFieldText(line.unit, unit);
    setFieldText(line.text, text);
    setFieldText(line.section, section);
    return line;
}

class Print : public ShellTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        // The about box of the start-up is closed first: its caption is the cancel box's.
        if (shell->windows.aboutBox)
            SendMessageA(shell->windows.aboutBox, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(choosePrinter(*shell, true))
            << "no default printer: tests/gui/print_to_pdf.sh runs this with its PDF printer";
        DeleteDC(printSession().dialog.hDC);
    }

    // Makes the recipe the shown one, as reading it would.
    void show(const char* title, const std::vector<IngredientLine>& rows,
              const std::string& instructions) {
        // Call this before holdPicture: it clears the picture path that holdPicture fills.
        Database& db = shell->db;
        db.currentHeader = RecipeHeader{};
        setFieldText(db.currentHeader.title, title);
        setFieldText(db.currentHeader.category, "Backen");
        setFieldText(db.currentHeader.servings, "1 Blech");
        setFieldText(db.currentHeader.keywords, "Zwiebeln, Hefeteig");
        setFieldText(db.currentHeader.author, "Tante Erna");
        setFieldText(db.currentHeader.date, "12.10.1999");
        db.currentHeader.rating = 5;
        // The count says how many entries of currentRows belong to this recipe; rows of a longer
        // recipe shown before stay behind it in the array.
        db.currentHeader.ingredientCount = static_cast<int>(rows.size());
        std::copy(rows.begin(), rows.end(), db.currentRows.begin());
        // Zeroing the whole buffer first ends the new text with a zero and removes the rest of a
        // longer text shown before.
        std::fill(db.recordBuffer.begin(), db.recordBuffer.end(), 0);
        std::copy(instructions.begin(), instructions.end(), db.recordBuffer.begin());
        db.currentPicturePath.fill(0);
    }

    // The picture print_to_pdf.sh made, held as the picture display holds it.
    void holdPicture() {
        const char* path = std::getenv("TOPFLAND_PRINT_PICTURE");
        ASSERT_NE(path, nullptr) << "print_to_pdf.sh names the picture";
        shell->pictureHandle = decodeJpegFile(shell->platform, path).picture;
        ASSERT_NE(shell->pictureHandle, nullptr) << path;
        std::copy(path, path + std::strlen(path) + 1, shell->db.currentPicturePath.begin());
        shell->settings.printPictures = 1;
    }

    // Preparation steps, one paragraph each.
    static std::string steps(int count) {
        // The line break goes in front of every step but the first, so the text doesn't end with
        // an empty paragraph. steps(2) gives "Schritt 1: ...", a break, "Schritt 2: ...".
        std::string text;
        for (int i = 1; i <= count; ++i) {
            if (i > 1)
                text += "\r\n";
            text += "Schritt " + std::to_string(i) + ": gut umrühren und weiter köcheln lassen.";
        }
        return text;
    }
};

TEST_F(Print, ATwoPageRecipeWithItsPicture) {
    show("Zwiebelkuchen vom Blech",
         {row(500, "g", "Mehl", "Teig"), row(1, "  ", "Würfel Hefe"), row(250, "ml", "Milch"),
          row(0, "", "-lauwarm"), row(1, "kg", "Zwiebeln", "Belag"), row(200, "g", "Schmand"),
          row(0, "", "Salz, Kümmel")},
         steps(45));
    holdPicture();

    // Has to exist before the job starts: startPrintOrPreview returns when the job is over, and
    // its dialogs wait for their answers inside that call.
    DialogAnswerer answerer;
    const PrintJobOutcome outcome = startPrintOrPreview(*shell, kRecipePages, false);
    EXPECT_EQ(answerer.printerDialogs, 1);
    EXPECT_EQ(answerer.cancelBoxes, 1);
    EXPECT_TRUE(outcome.started);
    EXPECT_EQ(outcome.pages, 2);
    EXPECT_TRUE(outcome.ended);
    // After the job neither the cancel box nor the printer device context may be left in the
    // shared state, or the next job would find them there.
    EXPECT_EQ(shell->windows.progressBox, nullptr);
    EXPECT_EQ(printSession().printerDc, nullptr);
}

TEST_F(Print, TheIngredientListsOfThirtyMarkedRecipes) {
    Database& db = shell->db;
    std::vector<char> text(kMaxRecordSize);
    for (int i = 1; i <= 30; ++i) {
        char title[40];
        std::snprintf(title, sizeof title, "Eintopf Nr. %02d", i);
        show(title, {row(i, "g", "Linsen", "Suppe"), row(2, "  ", "Möhren"), row(0, "", "Lorbeer")},
             "Kochen.");
        std::copy(db.recordBuffer.begin(), db.recordBuffer.end(), text.begin());
        db.currentEntry = IndexEntry{};
        std::int32_t position = 0;
        ASSERT_TRUE(storeRecipe(db, {db.currentHeader, db.currentRows.data(), text.data()},
                                position, true, db.currentEntry.cookbook));
    }
    // The user shows the first marked recipe and steps through them all.
    std::int32_t position = -1;
    ASSERT_TRUE(findMarked(db, position, Direction::forwards));
    ASSERT_TRUE(
        readRecipe(db, db.currentHeader, db.currentRows.data(), position, ReadMode::wholeRecord));
    db.currentPos = position;
    DialogAnswerer answerer;
    for (int i = 1; i <= 30; ++i) {
        char title[40];
        std::snprintf(title, sizeof title, "Eintopf Nr. %02d", i);
        EXPECT_EQ(fieldText(db.currentHeader.title), title);
        SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_PRINT_INGREDIENTS, 0);
        SendMessageA(shell->windows.viewPane, WM_COMMAND, IDC_NEXT_RECIPE, 0);
        pump();
    }
    EXPECT_EQ(answerer.printerDialogs, 30);
    EXPECT_EQ(answerer.cancelBoxes, 30);
}

TEST_F(Print, EscInTheCancelBoxEndsTheJobAtAPageBoundaryWithoutEndDoc) {
    // 900 steps make a job long enough to be still spooling when Esc arrives half a second after
    // the marker.
    show("Abgebrochener Eintopf", {row(1, "kg", "Kartoffeln")}, steps(900));
    DialogAnswerer answerer(true);
    const PrintJobOutcome outcome = startPrintOrPreview(*shell, kRecipePages, false);
    EXPECT_EQ(answerer.cancelBoxes, 1);
    EXPECT_TRUE(outcome.started);
    EXPECT_FALSE(outcome.ended);
    // All the pages the recipe has, as the preview counts them.
    const PrintState& state = printSession().state;
    const HDC screen = CreateCompatibleDC(nullptr);
    // The job has left its paper size in the state. The recipe is laid out again for that paper on
    // a memory device context, at 10 pixels to the millimetre, to learn how many pages a full job
    // would have had.
    const int pages =
        drawPrintPages(*shell, kRecipePages, screen, 10 * state.pageWidthMm,
                       10 * state.pageHeightMm, state.pageWidthMm, state.pageHeightMm, 1);
    DeleteDC(screen);
    // Guards the test itself: with few pages the job could be through before Esc arrives, and the
    // comparison below would say little about cancelling.
    EXPECT_GT(pages, 15);
    EXPECT_GE(outcome.pages, 1);
    EXPECT_LT(outcome.pages, pages);
    // The request stays set after the job, which tells a cancelled job from one that failed.
    EXPECT_EQ(printSession().state.cancelRequested, 1);
    EXPECT_EQ(shell->windows.progressBox, nullptr);
    EXPECT_EQ(printSession().printerDc, nullptr);
}

// The abort procedure dispatches what waits in the queue while pages spool: a menu command
// (A5 printing, which would change the setting) is refused then, as the main window is
// disabled. The job is cancelled, so that it prints nothing.
TEST_F(Print, CommandsArrivingWhileAJobSpoolsDoNotRunInsideIt) {
    show("Abgebrochener Eintopf", {row(1, "kg", "Kartoffeln")}, steps(900));
    const int printA5 = shell->settings.printA5;
    bool mainEnabled = true;
    DialogAnswerer answerer(true);
    answerer.atCancelBox = [this] {
        PostMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_PRINT_A5, 0);
    };
    answerer.whenTaken = [this, &mainEnabled](const MSG& message) {
        if (message.message == WM_COMMAND && LOWORD(message.wParam) == IDM_PRINT_A5)
            mainEnabled = IsWindowEnabled(shell->windows.mainWindow) != FALSE;
    };
    const PrintJobOutcome outcome = startPrintOrPreview(*shell, kRecipePages, false);
    EXPECT_TRUE(outcome.started);
    EXPECT_EQ(answerer.cancelBoxes, 1);
    EXPECT_FALSE(mainEnabled);
    EXPECT_EQ(shell->settings.printA5, printA5);
    EXPECT_TRUE(IsWindowEnabled(shell->windows.mainWindow));
}

// In screen coordinates. The tests compare them directly with the preview's place, and they may be
// negative once the window is moved off the screen.
RECT windowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// The window as it is on the screen, as a 24-bit BMP file.
void photograph(HWND window, const std::string& path) {
    // Copies from the screen and not from the window, so the window must be painted and uncovered:
    // whatever lies over it ends up in the picture.
    const RECT rect = windowRect(window);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A positive height makes a bottom-up bitmap, the row order of a BMP file, so the bits can be
    // written out as they are.
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    // GDI may hold drawing calls back in a batch; the bits are read directly below, so the BitBlt
    // has to be finished by then.
    GdiFlush();
    // Rows of a bitmap are padded to a multiple of 4 bytes. A width of 5 needs 15 bytes: 15 + 3 =
    // 18, and clearing the two low bits gives 16.
    const int stride = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    // The pixels follow the two headers without a colour table, as 24-bit bitmaps need none: 14 +
    // 40 = 54 bytes.
    file.bfOffBits = sizeof file + sizeof info.bmiHeader;
    file.bfSize = file.bfOffBits + stride * height;
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
    bytes.append(static_cast<const char*>(bits), static_cast<std::size_t>(stride) * height);
    writeFileBytes(path, bytes);
    // A bitmap can't be deleted while it is selected into a device context, so the old one goes
    // back in first.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

TEST_F(Print, PreviewKeysScaleClicksAndEsc) {
    show("Zwiebelkuchen vom Blech",
         {row(500, "g", "Mehl", "Teig"), row(1, "  ", "Würfel Hefe"), row(250, "ml", "Milch"),
          row(0, "", "-lauwarm"), row(1, "kg", "Zwiebeln", "Belag"), row(200, "g", "Schmand")},
         steps(45));
    holdPicture();
    shell->settings.printA5 = 1;  // the preview does not show the reduction

    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_PRINT_RECIPE_PREVIEW, 0);
    const HWND preview = shell->windows.previewWindow;
    ASSERT_NE(preview, nullptr);
    pump();
    const PrintState& state = printSession().state;
    const int width = state.pageWidthMm;
    const int height = state.pageHeightMm;
    ASSERT_GT(width, 100);
    EXPECT_EQ(GetFocus(), preview);
    EXPECT_EQ(GetCapture(), preview);
    EXPECT_EQ(state.previewScale, 3);  // the test screen is 1280 pixels wide
    RECT rect = windowRect(preview);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, 3 * width);
    EXPECT_EQ(rect.bottom, 3 * height);
    EXPECT_EQ(state.previewPageCount, 2);
    // Beside the picture, where print_to_pdf.sh picks it up.
    std::string photo = std::getenv("TOPFLAND_PRINT_PICTURE");
    photo = photo.substr(0, photo.find_last_of('\\') + 1) + "print-preview.bmp";
    photograph(preview, photo);

    const auto key = [&](WPARAM virtualKey, int times = 1) {
        for (int i = 0; i < times; ++i)
            SendMessageA(preview, WM_KEYDOWN, virtualKey, 0);
    };
    key(VK_ADD, 25);
    EXPECT_EQ(state.previewScale, 20);
    rect = windowRect(preview);
    EXPECT_EQ(rect.right - rect.left, 20 * width);
    key(VK_SUBTRACT, 25);
    EXPECT_EQ(state.previewScale, 1);
    rect = windowRect(preview);
    EXPECT_EQ(rect.right - rect.left, width);
    EXPECT_EQ(rect.bottom - rect.top, height);
    key(VK_ADD, 2);

    // The arrows move it, but never off the screen's work area.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ASSERT_TRUE(GetMonitorInfoA(MonitorFromWindow(preview, MONITOR_DEFAULTTONEAREST), &monitor));
    const RECT work = monitor.rcWork;
    key(VK_LEFT);
    EXPECT_EQ(windowRect(preview).left, work.left + 128);
    key(VK_RIGHT, 5);
    EXPECT_EQ(windowRect(preview).left, work.left);
    key(VK_DOWN, 5);
    EXPECT_EQ(windowRect(preview).top, work.top);
    key(VK_UP, 20);
    EXPECT_EQ(windowRect(preview).bottom, work.bottom);
    key(VK_LEFT, 20);
    EXPECT_EQ(windowRect(preview).right, work.right);
    // Zoomed in beyond the screen it pages through the page, with no gap at an edge...
    key(VK_ADD, 5);
    key(VK_RIGHT, 100);
    EXPECT_EQ(windowRect(preview).right, work.right);
    key(VK_DOWN, 100);
    EXPECT_EQ(windowRect(preview).bottom, work.bottom);
    // ... and zoomed out again it comes back whole.
    key(VK_SUBTRACT, 5);
    rect = windowRect(preview);
    EXPECT_GE(rect.left, work.left);
    EXPECT_LE(rect.right, work.right);
    EXPECT_GE(rect.top, work.top);
    EXPECT_LE(rect.bottom, work.bottom);
    key(VK_LEFT, 20);
    pump();
    photograph(GetDesktopWindow(),
               photo.substr(0, photo.find_last_of('\\') + 1) + "preview-at-edge.bmp");
    key('A');
    key(VK_F4);
    EXPECT_EQ(windowRect(preview).right, work.right);
    EXPECT_EQ(state.previewScale, 3);

    key(VK_NEXT);
    EXPECT_EQ(state.previewPage, 2);
    key(VK_NEXT);
    EXPECT_EQ(state.previewPage, 2);
    pump();
    key(VK_PRIOR);
    EXPECT_EQ(state.previewPage, 1);

    // A left click prints the whole recipe and leaves the preview open; the next arrow
    // moves it from (0, 0).
    SendMessageA(preview, WM_LBUTTONDOWN, 0, 0);
    EXPECT_TRUE(IsWindow(preview));
    key(VK_LEFT);
    EXPECT_EQ(windowRect(preview).left, work.left + 128);
    EXPECT_EQ(windowRect(preview).top, work.top);

    // The right button closes when it comes up, so that the window below never gets the
    // release (and opens no context menu).
    SendMessageA(preview, WM_RBUTTONDOWN, 0, 0);
    EXPECT_TRUE(IsWindow(preview));
    key(VK_ESCAPE);
    EXPECT_TRUE(IsWindow(preview));  // Esc posts the closing
    pump();
    EXPECT_FALSE(IsWindow(preview));
    EXPECT_EQ(shell->windows.previewWindow, nullptr);
    EXPECT_EQ(printSession().printerDc, nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Print, APreviewCommandReplacesTheOpenPreview) {
    show("Brot", {row(1, "kg", "Mehl", "Teig")}, "Backen.");
    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_PRINT_RECIPE_PREVIEW, 0);
    const HWND first = shell->windows.previewWindow;
    ASSERT_NE(first, nullptr);
    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_PRINT_INGREDIENTS_PREVIEW, 0);
    const HWND second = shell->windows.previewWindow;
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(printSession().state.pageKind, kIngredientPages);
    SendMessageA(second, WM_RBUTTONDOWN, 0, 0);
    SendMessageA(second, WM_RBUTTONUP, 0, 0);
    EXPECT_EQ(shell->windows.previewWindow, nullptr);
}

}  // namespace
}  // namespace topfland::gui
