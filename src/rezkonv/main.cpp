// REZKONV.EXE: the converter between Meal-Master and RezKonv text that Topfland starts for
// the RezKonv copy, export and import.
//
//     REZKONV INPUT OUTPUT OPTIONS...
//
// With "/fr" among the options it writes RezKonv text, with "/fm" Meal-Master text; the
// input may be either (or B&S text). Other options ("/Zww /w-") are accepted and ignored.
// File names with blanks come quoted. The exit code is 0 when the output was written.
#include <cstdio>
#include <string>

#include "core/exchange/recipe_conversion.h"
#include "rezkonv/converter_platform.h"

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
    topfland::converter::ConverterPlatform platform;
    const bool converted =
        topfland::convertRecipeFile(platform.platform, argv[1], argv[2], *target);
    return converted ? 0 : 1;
}
