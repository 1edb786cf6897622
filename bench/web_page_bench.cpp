// The web import's reader on a large generated page (a recipe site's page of several MB:
// navigation, teasers, comments, the recipe as JSON-LD and as microdata), beside parsing the
// same page with gumbo alone. The reader's own work (the search of the data, the JSON
// repair and parse, the mapping) should be small beside the HTML5 parse it stands on.
//
//   farm-bench --vs 'build/topfland_bench --benchmark_filter=GumboParseOnly' --
//       build/topfland_bench --benchmark_filter=WebRecipeReader
#include <benchmark/benchmark.h>

#include <gumbo.h>

#include <string>

#include "core/exchange/schema_org_reader.h"

namespace topfland {
namespace {

std::string recipeJson() {
    std::string json = R"({"@context":"https://schema.org","@graph":[{"@type":"WebPage",)"
                       R"("name":"Kochseite"},{"@type":"Recipe","name":"Gulasch",)"
                       R"("recipeYield":["4","4 Portionen"],"prepTime":"PT30M",)"
                       R"("author":{"@type":"Person","name":"Anna"},"recipeIngredient":[)";
    for (int i = 0; i < 40; ++i)
        json += (i ? "," : "") + std::string("\"") + std::to_string(i + 1) + " EL Zutat Nummer " +
                std::to_string(i) + "\"";
    json += R"(],"recipeInstructions":[)";
    for (int i = 0; i < 20; ++i)
        json += std::string(i ? "," : "") + R"({"@type":"HowToStep","text":"Schritt )" +
                std::to_string(i) + R"( &amp; noch etwas mehr Text zum Kochen."})";
    return json + "]}]}";
}

// About 3 MB: a page as the big sites send it.
const std::string& largePage() {
    static const std::string page = [] {
        std::string html =
            "<!DOCTYPE html><html><head><title>Gulasch</title>"
            "<script type=\"application/ld+json\">" +
            recipeJson() + "</script><style>body{margin:0}</style></head><body>";
        for (int i = 0; html.size() < 3 * 1024 * 1024; ++i) {
            html += "<div class=\"teaser\"><a href=\"/rezept/" + std::to_string(i) +
                    "\"><img src=\"/b/" + std::to_string(i) +
                    ".jpg\" alt=\"\"><span>Noch ein Rezept &amp; mehr</span></a>"
                    "<p class=\"kommentar\">Sehr lecker, gerne wieder!</p></div>\n";
        }
        html +=
            "<div itemscope itemtype=\"http://schema.org/Recipe\"><h1 itemprop=\"name\">"
            "Gulasch</h1><li itemprop=\"recipeIngredient\">500 g Rindfleisch</li></div>";
        return html + "</body></html>";
    }();
    return page;
}

void WebRecipeReader(benchmark::State& state) {
    const std::string& page = largePage();
    for (auto _ : state) {
        const std::vector<WebRecipe> recipes = webRecipesToImport(page);
        benchmark::DoNotOptimize(recipes.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(page.size()));
}
BENCHMARK(WebRecipeReader)->Unit(benchmark::kMillisecond);

void GumboParseOnly(benchmark::State& state) {
    const std::string& page = largePage();
    for (auto _ : state) {
        GumboOutput* output =
            gumbo_parse_with_options(&kGumboDefaultOptions, page.data(), page.size());
        benchmark::DoNotOptimize(output->root);
        gumbo_destroy_output(&kGumboDefaultOptions, output);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(page.size()));
}
BENCHMARK(GumboParseOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace topfland
