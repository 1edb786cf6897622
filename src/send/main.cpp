// topfland-send: hands recipe text to a running Topfland, which shows it in its clipboard
// import ("Varid-Ozare") for the user to take over.
//
//     topfland-send [--restore] [DATEI]
//
// Without a file the text comes from standard input. The text is Windows-1252, as Topfland
// keeps it. --restore asks Topfland to put the mouse pointer back where it was once the
// user is done. The call returns when the user has closed the dialog.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "core/exchange/handed_over_text.h"

namespace {

bool readAll(std::FILE* file, std::string& text) {
    char block[4096];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0)
        text.append(block, got);
    return !std::ferror(file);
}

}  // namespace

int main(int argc, char** argv) {
    bool restore = false;
    const char* fileName = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--restore") == 0)
            restore = true;
        else if (!fileName)
            fileName = argv[i];
        else {
            std::fprintf(stderr, "Aufruf: topfland-send [--restore] [DATEI]\n");
            return 2;
        }
    }
    std::string text;
    std::FILE* input = fileName ? std::fopen(fileName, "rb") : stdin;
    if (!input) {
        std::fprintf(stderr, "topfland-send: Die Datei %s lässt sich nicht lesen.\n", fileName);
        return 1;
    }
    const bool read = readAll(input, text);
    if (fileName)
        std::fclose(input);
    if (!read) {
        std::fprintf(stderr, "topfland-send: Der Text lässt sich nicht lesen.\n");
        return 1;
    }
    const HWND topfland = FindWindowA("TopflandClass", nullptr);
    if (!topfland) {
        std::fprintf(stderr,
                     "topfland-send: Topfland läuft nicht. Bitte Topfland starten und "
                     "noch einmal senden.\n");
        return 1;
    }
    const auto block = topfland::handOverBlock(text, restore);
    COPYDATASTRUCT data{};
    data.cbData = static_cast<DWORD>(block.size());
    data.lpData = const_cast<unsigned char*>(block.data());
    const LRESULT answer = SendMessageA(topfland, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    if (answer != 1) {
        std::fprintf(stderr, "topfland-send: Topfland hat den Text nicht angenommen.\n");
        return 1;
    }
    return 0;
}
