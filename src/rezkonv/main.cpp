// REZKONV.EXE: the converter between Meal-Master and RezKonv text that Topfland starts for
// the RezKonv copy, export and import.
//
//     REZKONV INPUT OUTPUT OPTIONS...
//
// With "/fr" among the options it writes RezKonv text, with "/fm" Meal-Master text; the
// input may be either (or B&S text). Other options ("/Zww /w-") are accepted and ignored.
// File names with blanks come quoted. The exit code is 0 when the output was written.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/exchange/recipe_conversion.h"
#include "rezkonv/converter_platform.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder for the database the recipes pass through, unique to this run.
fs::path makeWorkFolder() {
    std::error_code error;
    const fs::path base = fs::temp_directory_path(error);
    for (unsigned attempt = 0; attempt < 1000 && !error; ++attempt) {
        fs::path folder =
            base / ("topfland-rk-" +
                    std::to_string(fs::file_time_type::clock::now().time_since_epoch().count() %
                                   1000000007) +
                    "-" + std::to_string(attempt));
        if (fs::create_directory(folder, error))
            return folder;
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "Aufruf: REZKONV EINGABE AUSGABE /fr|/fm [WEITERE OPTIONEN]\n");
        return 2;
    }
    std::string options;
    for (int i = 3; i < argc; ++i)
        options += std::string(argv[i]) + " ";
    const auto target = topfland::conversionTargetOf(options);
    if (!target) {
        std::fprintf(stderr, "REZKONV: /fr (nach RezKonv) oder /fm (nach Meal-Master) fehlt\n");
        return 2;
    }
    const fs::path work = makeWorkFolder();
    if (work.empty()) {
        std::fprintf(stderr, "REZKONV: kein Arbeitsordner für die Umwandlung\n");
        return 1;
    }
    topfland::converter::ConverterPlatform platform;
    std::string folder = work.string();
    folder += static_cast<char>(fs::path::preferred_separator);
    const bool converted =
        topfland::convertRecipeFile(platform.platform, folder, argv[1], argv[2], *target);
    std::error_code ignored;
    fs::remove_all(work, ignored);
    return converted ? 0 : 1;
}
