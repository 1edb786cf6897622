// "Rezept aus dem Internet…": a page fetched with WinHTTP from a small HTTP server the test
// runs on 127.0.0.1, its recipe stored and shown; the messages for an address that cannot
// be had.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/title_index.h"
#include "resource.h"
#include "support/dialog_driver.h"
#include "support/shell_fixture.h"
#include "support/window_shot.h"

namespace topfland::gui {
namespace {

// The recipe follows another node in the graph, and its name differs from the page title, so a
// test can tell which one was taken. The picture address is relative and needs the page's address
// to be complete. The literal is split after \x9F because the following "e" is a hex digit and
// would be read as part of the escape.
const char kRecipePage[] =
    "<!DOCTYPE html><html><head><title>Gulasch</title>"
    "<script type=\"application/ld+json\">{\"@context\":\"https://schema.org\",\"@graph\":["
    "{\"@type\":\"WebPage\"},{\"@type\":\"Recipe\",\"name\":\"Gulasch vom Server\","
    "\"recipeYield\":\"4 "
    "Portionen\",\"image\":{\"@type\":\"ImageObject\",\"url\":\"/"
    "bild.png\"},\"recipeIngredient\":[\"500 g Rindfleisch\","
    "\"2 gro\xC3\x9F"
    "e Zwiebeln\"],\"recipeInstructions\":[{\"@type\":\"HowToStep\","
    "\"text\":\"Anbraten und schmoren.\"}]}]}</script></head><body></body></html>";

// A picture file made for the GUI tests (cmake/Windows.cmake).
std::string fixturePicture(const char* name) {
    const std::string path =
        programFolderOf(GetModuleHandleA(nullptr)) + "picture-fixtures\\" + name;
    const std::vector<unsigned char> bytes = readFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Changes the first occurrence only. The text must contain it: with find returning npos, replace
// throws std::out_of_range.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// Answers every request on its own port: /rezept a recipe page whose picture is /bild.png,
// /langsam the same page after ten seconds, /kaputt the same page with a broken picture, /leer a
// page without a recipe, /bild a picture (only its first bytes) as the page, anything else 404.
class PageServer {
  public:
    PageServer() {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
        listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is still 0 here, so the system picks a free one, and getsockname below reads
        // back which.
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        int length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Listening starts before the thread does, so a connection made right after construction
        // waits in the queue instead of being refused.
        listen(listener_, 4);
        thread_ = std::thread([this] { serve(); });
    }
    ~PageServer() {
        // The flag comes first, so that a slow answer stops waiting and the loop ends. Closing the
        // listener then releases a blocked accept, and Winsock is shut down only once the thread
        // has finished with it.
        stopping_ = true;
        closesocket(listener_);
        thread_.join();
        WSACleanup();
    }
    std::string address(const char* path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    // Serves one client at a time; while a slow page is waiting, further connections stay in the
    // listen queue.
    void serve() {
        while (!stopping_) {
            const SOCKET client = accept(listener_, nullptr, nullptr);
            if (client == INVALID_SOCKET)
                return;
            char request[2048] = {};
            // One byte is held back, so the zeroed buffer stays a terminated string. Only the
            // request line at its start is looked at.
            recv(client, request, sizeof request - 1, 0);
            // A slow page: an answer only after ten seconds, unless the server stops.
            if (std::string_view(request).starts_with("GET /langsam ")) {
                // 200 waits of 50 ms make the ten seconds; checking the flag between them lets the
                // destructor's join return soon.
                for (int waited = 0; waited < 200 && !stopping_; ++waited)
                    Sleep(50);
            }
            const std::string answer = answerTo(request);
            send(client, answer.data(), static_cast<int>(answer.size()), 0);
            shutdown(client, SD_SEND);
            closesocket(client);
        }
    }

    // Chooses by the start of the request. The blank after each path belongs to the comparison:
    // without it "GET /bild" would also match a request for /bild.png.
    static std::string answerTo(const std::string& request) {
        auto reply = [](const char* status, const char* type, const std::string& body) {
            // The length is the body's size in bytes, so a picture containing zero bytes is
            // announced and sent whole.
            return std::string("HTTP/1.1 ") + status + "\r\nContent-Type: " + type +
                   "\r\nContent-Length: " + std::to_string(body.size()) +
                   "\r\nConnection: close\r\n\r\n" + body;
        };
        if (request.starts_with("GET /rezept "))
            return reply("200 OK", "text/html; charset=utf-8", kRecipePage);
        if (request.starts_with("GET /langsam "))
            return reply("200 OK", "text/html", kRecipePage);
        if (request.starts_with("GET /kaputt "))
            return reply("200 OK", "text/html", replaced(kRecipePage, "/bild.png", "/bild"));
        if (request.starts_with("GET /leer "))
            return reply("200 OK", "text/html", "<html><body>Impressum</body></html>");
        if (request.starts_with("GET /bild.png "))
            return reply("200 OK", "image/png", fixturePicture("WEBBILD.PNG"));
        // Just the eight-byte PNG signature, with no image data after it. It serves both as the
        // picture of /kaputt and as a page that is not HTML.
        if (request.starts_with("GET /bild "))
            return reply("200 OK", "image/png", std::string("\x89PNG\r\n\x1a\n", 8));
        return reply("404 Not Found", "text/html", "<html><body>Nicht da</body></html>");
    }

    SOCKET listener_;
    unsigned short port_ = 0;
    // Written by the test's thread and read by the serving thread, hence atomic.
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// Lets a driver step recognise its dialog; a step returning false has not been done yet and waits
// for another call.
bool isWebImport(HWND dialog) {
    return GetDlgItem(dialog, IDC_WEB_ADDRESS) != nullptr;
}

class WebImport : public ShellTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        // The about box of the start would stand in front of the recipe.
        if (shell->windows.aboutBox)
            DestroyWindow(shell->windows.aboutBox);
        shell->windows.aboutBox = nullptr;
        // The tests that import a picture expect it in its own window, which this setting allows.
        shell->settings.showPictures = 1;
    }

    // Types the address and loads it; with a failure the dialog stays and is closed after
    // the message.
    void load(const std::string& address, bool staysOpen, const char* shot = nullptr) {
        // The steps are queued before the command is sent, because the dialog runs inside that
        // SendMessage and nothing after it executes until the dialog closes.
        driver.then([address, shot](HWND dialog) {
            if (!isWebImport(dialog))
                return false;
            SetDlgItemTextA(dialog, IDC_WEB_ADDRESS, address.c_str());
            if (shot) {
                // Paints the typed address now, so that the shot contains it.
                RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
                saveWindowShot(dialog, shot);
            }
            // Posted, so that this step returns before the dialog starts loading.
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
            return true;
        });
        if (staysOpen) {
            // Waiting for a recorded message keeps this step from cancelling the dialog before the
            // load has failed. It relies on messageTexts being empty when the load begins.
            driver.then([this](HWND dialog) {
                if (!isWebImport(dialog) || driver.messageTexts.empty())
                    return false;
                PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                return true;
            });
        }
        SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_WEB_IMPORT, 0);
        pump();
        EXPECT_TRUE(driver.allStepsDone());
    }

    // Looks up by title alone; the position found is not needed.
    bool stored(const char* title) {
        RecipeHeader wanted{};
        setFieldText(wanted.title, title);
        std::int32_t position = 0;
        return findTitle(shell->db, wanted, position);
    }

    PageServer server;
    DialogDriver driver;
};

TEST_F(WebImport, FetchesThePageStoresItsRecipeAndShowsIt) {
    load(server.address("/rezept"), false, "web-import-dialog");
    EXPECT_TRUE(driver.messageTexts.empty());
    ASSERT_TRUE(stored("Gulasch vom Server"));
    EXPECT_EQ(itemText(shell->windows.viewPane, IDC_TITLE), "Gulasch vom Server");
    // The second ingredient, "2 große Zwiebeln", is split so that "große" lands in the unit field,
    // with the two UTF-8 bytes of the page turned into one ß.
    EXPECT_EQ(fieldText(shell->db.currentRows[1].unit), "große");
    const std::string text(shell->db.recordBuffer.data());
    EXPECT_NE(text.find("Quelle: " + server.address("/rezept")), std::string::npos) << text;
    // The PNG of the page, kept as a JPEG beside the database and shown.
    EXPECT_STREQ(shell->db.currentPicturePath.data(), "Bilder\\Gulasch_vom_Server.jpg");
    const std::vector<unsigned char> kept =
        readFileBytes(shell->db.programFolder + "Bilder\\Gulasch_vom_Server.jpg");
    ASSERT_GT(kept.size(), 2u);
    // FF D8 opens a JPEG file, so the PNG was converted and not merely copied under a new name.
    EXPECT_EQ(kept[0], 0xFF);
    EXPECT_EQ(kept[1], 0xD8);
    ASSERT_NE(shell->windows.pictureWindow, nullptr);
    RedrawWindow(shell->windows.mainWindow, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    RedrawWindow(shell->windows.pictureWindow, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    pump();
    saveWindowShot(shell->windows.mainWindow, "web-recipe");
}

TEST_F(WebImport, EscEndsTheFetchAndTheDialogStays) {
    bool stayed = false;
    driver.then([&](HWND dialog) {
        if (!isWebImport(dialog))
            return false;
        SetDlgItemTextA(dialog, IDC_WEB_ADDRESS, server.address("/langsam").c_str());
        // Esc waits in the queue behind the button; the fetch takes it at its first look.
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        PostMessageA(dialog, WM_KEYDOWN, VK_ESCAPE, 0);
        return true;
    });
    // This step gets the dialog only after the first one is done. Being offered it again shows
    // that Esc ended the fetch without closing the dialog.
    driver.then([&](HWND dialog) {
        if (!isWebImport(dialog))
            return false;
        stayed = true;
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return true;
    });
    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_WEB_IMPORT, 0);
    pump();
    EXPECT_TRUE(driver.allStepsDone());
    EXPECT_TRUE(stayed);
    // Stopping is the user's choice and not a failure, so no message may appear and nothing may be
    // stored.
    EXPECT_TRUE(driver.messageTexts.empty());
    EXPECT_FALSE(stored("Gulasch vom Server"));
}

TEST_F(WebImport, APictureThatCannotBeKeptIsToldAndTheRecipeStoredWithout) {
    load(server.address("/kaputt"), false);
    ASSERT_EQ(driver.messageTexts.size(), 1u);
    EXPECT_NE(driver.messageTexts[0].find("ohne Bild"), std::string::npos)
        << driver.messageTexts[0];
    ASSERT_TRUE(stored("Gulasch vom Server"));
    // The recipe must carry no path to a picture that was not kept, and no half-made file may
    // remain.
    EXPECT_EQ(shell->db.currentPicturePath[0], 0);
    EXPECT_FALSE(
        std::filesystem::exists(shell->db.programFolder + "Bilder\\Gulasch_vom_Server.jpg"));
}

TEST_F(WebImport, ASavedPageImportsWithItsPictureWhenTheUserAgrees) {
    const std::string saved = shell->db.programFolder + "gulasch.html";
    // A page read from disk has no web address to complete "/bild.png" with, so the full address
    // of the running server is put in.
    writeFileBytes(saved, replaced(kRecipePage, "/bild.png", server.address("/bild.png")));
    MessageBoxCatcher boxes(IDYES);
    // The dialogs come in this order: first the file choice, then the one with the default author,
    // which is accepted as it stands.
    driver.then([&](HWND dialog) {
        if (!isFileDialog(dialog))
            return false;
        answerFileDialog(dialog, saved);
        return true;
    });
    driver.then([](HWND dialog) {
        if (!GetDlgItem(dialog, IDC_DEFAULT_AUTHOR))
            return false;
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        return true;
    });
    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_IMPORT, 0);
    pump();
    EXPECT_TRUE(driver.allStepsDone());
    // Exactly one question is asked, and it names the address the picture would be fetched from.
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find(server.address("/bild.png")), std::string::npos)
        << boxes.texts[0];
    ASSERT_TRUE(stored("Gulasch vom Server"));
    EXPECT_STREQ(shell->db.currentPicturePath.data(), "Bilder\\Gulasch_vom_Server.jpg");
    EXPECT_TRUE(
        std::filesystem::exists(shell->db.programFolder + "Bilder\\Gulasch_vom_Server.jpg"));
}

TEST_F(WebImport, SaysWhyAnAddressGaveNoRecipe) {
    // One case for each kind of failure: an error status, a type other than HTML, a page without a
    // recipe, no connection, and a scheme other than HTTP.
    const struct {
        std::string address;
        const char* message;
    } cases[] = {
        {server.address("/fehlt"), "gibt es nicht (Fehler 404)"},
        {server.address("/bild"), "sondern \"image/png\""},
        {server.address("/leer"), "Auf dieser Seite steht kein Rezept im schema.org-Format."},
        // Nothing listens on port 1 of this machine.
        {"http://127.0.0.1:1/rezept", "Keine Verbindung"},
        {"ftp://127.0.0.1/rezept", "Das ist keine Internetadresse"},
    };
    for (const auto& c : cases) {
        // The fixture's driver is shared by all five cases. A message left from the case before
        // would let the closing step run too early and spoil the count of one.
        driver.messageTexts.clear();
        load(c.address, true);
        ASSERT_EQ(driver.messageTexts.size(), 1u) << c.address;
        EXPECT_NE(driver.messageTexts[0].find(c.message), std::string::npos)
            << driver.messageTexts[0];
    }
    // lastEntry is one less than the number of recipes, so -1 means that none of the cases stored
    // anything.
    EXPECT_EQ(shell->db.lastEntry, -1);
}

}  // namespace
}  // namespace topfland::gui
