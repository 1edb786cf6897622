// Speed of importing and exporting generated Meal-Master files of growing size, in turbo
// mode as the import dialog runs it.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "core/db/open_database.h"
#include "core/exchange/import_context.h"
#include "core/exchange/meal_master_reader.h"
#include "core/exchange/meal_master_writer.h"
#include "core/exchange/sample_generator.h"
#include "support/fake_platform.h"
#include "core/db/title_index.h"

namespace topfland {
namespace {

// Answers nothing and keeps nothing, so that a long import measures the import only.
class QuietInteraction : public Interaction {
  public:
    MessageAnswer showMessage(std::string_view, MessageKind) override { return MessageAnswer::ok; }
    void beep() override {}
    bool progressTick(int) override { return false; }
    void showCounter(long) override {}
    void setBusy(bool) override {}
};

struct QuietDatabase {
    QuietDatabase() { openDatabase(db, tables); }
    testing::TempFolder folder;
    PosixFileSystem files;
    QuietInteraction ui;
    testing::FixedClock clock;
    testing::RecordingTrace trace;
    testing::GermanCodepage codepage;
    Platform platform{files, ui, clock, trace, codepage};
    Database db{platform, folder.path()};
    NameTables tables;
    UnitTable units = [] {
        UnitTable table;
        buildUnitTable(table);
        return table;
    }();
    Settings settings;
};

// One generated file per size, written once.
const std::string& sampleFile(std::int64_t recipes) {
    static testing::TempFolder folder;
    static std::map<std::int64_t, std::string> files;
    std::string& path = files[recipes];
    if (path.empty()) {
        path = folder.file("SAMPLE" + std::to_string(recipes) + ".MM");
        testing::writeWholeFile(
            path, generateSampleFile(SampleFormat::mealMaster, static_cast<int>(recipes), 11));
    }
    return path;
}

std::int64_t fileSize(const std::string& path) {
    return static_cast<std::int64_t>(testing::readWholeFile(path).size());
}

void importInto(QuietDatabase& target, const std::string& path, bool checkpoints = true) {
    ImportContext context(target.db, target.tables, target.units, target.settings);
    context.importFileName = path;
    if (!checkpoints)
        target.db.checkpointPolicy = {.stores = 0, .milliseconds = 0};
    loadIndex(target.db);
    target.db.turboMode = true;
    importMealMaster(context);
}

// The second argument turns the turbo import's checkpoints off (0) or leaves them at the
// program's setting (1): the pair measures what the checkpoints cost.
void BM_ImportMealMaster(benchmark::State& state) {
    const std::string& path = sampleFile(state.range(0));
    const std::int64_t bytes = fileSize(path);
    std::int64_t recipes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto target = std::make_unique<QuietDatabase>();
        state.ResumeTiming();
        importInto(*target, path, state.range(1) != 0);
        recipes = target->db.lastEntry + 1;
        state.PauseTiming();
        target.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * recipes);
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["recipes"] = static_cast<double>(recipes);
}
BENCHMARK(BM_ImportMealMaster)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->ArgNames({"recipes", "checkpoints"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_ExportMealMaster(benchmark::State& state) {
    static std::map<std::int64_t, std::unique_ptr<QuietDatabase>> sources;
    auto& source = sources[state.range(0)];
    if (!source) {
        source = std::make_unique<QuietDatabase>();
        importInto(*source, sampleFile(state.range(0)));
        loadIndex(source->db);
    }
    const std::string out = source->folder.file("EXPORT.MM");
    for (auto _ : state) {
        exportMealMaster(source->db, true, out, kAllMarked);
    }
    state.SetItemsProcessed(state.iterations() * (source->db.lastEntry + 1));
    state.SetBytesProcessed(state.iterations() * fileSize(out));
}
BENCHMARK(BM_ExportMealMaster)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_GenerateMealMaster(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            generateSampleFile(SampleFormat::mealMaster, static_cast<int>(state.range(0)), 11));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GenerateMealMaster)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace topfland
