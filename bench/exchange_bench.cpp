// Speed of importing and exporting generated Meal-Master files of growing size, in turbo
// mode as the import dialog runs it, and of the import against a bulk insert of the same
// recipes into SQLite as the yardstick of what a database manages on this machine.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

// New recipes (the second argument's count, generated with seed 29) imported with the
// program's checkpoints into a database of the first argument's recipes (0: an empty one):
// per recipe, importing into the large database should cost about what importing into the
// empty one does. The filling of the database is not timed.
void BM_ImportIntoLargeDatabase(benchmark::State& state) {
    static std::map<std::int64_t, std::string> addedFiles;
    static testing::TempFolder folder;
    const std::int64_t added = state.range(1);
    std::string& path = addedFiles[added];
    if (path.empty()) {
        path = folder.file("ADDED" + std::to_string(added) + ".MM");
        testing::writeWholeFile(
            path, generateSampleFile(SampleFormat::mealMaster, static_cast<int>(added), 29));
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto target = std::make_unique<QuietDatabase>();
        if (state.range(0) > 0)
            importInto(*target, sampleFile(state.range(0)), false);
        target->db.checkpointPolicy = Database::CheckpointPolicy{};
        state.ResumeTiming();
        importInto(*target, path);
        state.PauseTiming();
        target.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * added);
}
BENCHMARK(BM_ImportIntoLargeDatabase)
    ->ArgsProduct({{0, 100000, 1000000}, {20000, 100000}})
    ->ArgNames({"database", "added"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// Wall and CPU seconds (user and system, of the whole process) of one piece of work.
struct Seconds {
    double wall = 0;
    double cpu = 0;
};

double cpuNow() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <typename Work>
Seconds measure(Work&& work) {
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = cpuNow();
    work();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count(),
            cpuNow() - cpuStart};
}

void check(int status, sqlite3* db, int expected = SQLITE_OK) {
    if (status != expected)
        throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db));
}

// The yardstick: the same file read and cut into recipes at their header lines, one row
// per recipe (its title and its whole text) inserted by a prepared statement in one
// transaction into a table with an index on the title. The database file keeps SQLite's
// safe default of a full sync at the commit; its rollback journal is truncated instead of
// deleted (TRUNCATE, the fastest of its safe journal modes here: as fast as DELETE, twice as
// fast as WAL, which writes every page twice).
std::int64_t sqliteBulkInsert(const std::string& path, const std::string& databaseFile) {
    const std::vector<unsigned char> bytes = testing::readWholeFile(path);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    sqlite3* db = nullptr;
    check(sqlite3_open(databaseFile.c_str(), &db), db);
    check(sqlite3_exec(db,
                       "PRAGMA journal_mode=TRUNCATE;"
                       "CREATE TABLE recipe(id INTEGER PRIMARY KEY, title TEXT, body BLOB);"
                       "CREATE INDEX recipe_title ON recipe(title);BEGIN;",
                       nullptr, nullptr, nullptr),
          db);
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(db, "INSERT INTO recipe(title, body) VALUES(?, ?)", -1, &insert,
                             nullptr),
          db);
    constexpr std::string_view kHeader = "MMMMM----- Meal-Master";
    constexpr std::string_view kTitle = "Title: ";
    std::int64_t rows = 0;
    std::size_t start = text.find(kHeader);
    while (start != std::string::npos) {
        const std::size_t end = text.find(kHeader, start + kHeader.size());
        const std::size_t stop = end == std::string::npos ? text.size() : end;
        const std::string_view recipe(text.data() + start, stop - start);
        std::string_view title;
        if (const std::size_t at = recipe.find(kTitle); at != std::string_view::npos) {
            title = recipe.substr(at + kTitle.size());
            title = title.substr(0, title.find_first_of("\r\n"));
        }
        sqlite3_bind_text(insert, 1, title.data(), static_cast<int>(title.size()), SQLITE_STATIC);
        sqlite3_bind_blob(insert, 2, recipe.data(), static_cast<int>(recipe.size()), SQLITE_STATIC);
        check(sqlite3_step(insert), db, SQLITE_DONE);
        sqlite3_reset(insert);
        ++rows;
        start = end;
    }
    sqlite3_finalize(insert);
    check(sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
    return rows;
}

// Microseconds per recipe of the import, kept per size, so that the largest size can say
// how the cost per recipe grew against the smallest measured in the same run.
std::map<std::int64_t, double>& importCostPerRecipe() {
    static std::map<std::int64_t, double> costs;
    return costs;
}

// The import (as topfland-cli runs it: turbo mode, the program's checkpoints) and the
// SQLite bulk insert of the same file, taking turns; the best of a few rounds of each. The
// counters give the ratio import / SQLite in wall and in CPU time, and "growth" the cost
// per recipe against the 1,000-recipe file.
void BM_ImportAgainstSqlite(benchmark::State& state) {
    const std::int64_t size = state.range(0);
    const std::string& path = sampleFile(size);
    const int rounds = size >= 1000000 ? 1 : size >= 100000 ? 2 : size >= 10000 ? 4 : 12;
    Seconds ours{1e30, 1e30};
    Seconds theirs{1e30, 1e30};
    std::int64_t recipes = 0;
    std::int64_t rows = 0;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            auto target = std::make_unique<QuietDatabase>();
            const Seconds imported = measure([&] { importInto(*target, path); });
            recipes = target->db.lastEntry + 1;
            target.reset();

            testing::TempFolder folder;
            const Seconds inserted =
                measure([&] { rows = sqliteBulkInsert(path, folder.file("recipes.db")); });
            ours = {std::min(ours.wall, imported.wall), std::min(ours.cpu, imported.cpu)};
            theirs = {std::min(theirs.wall, inserted.wall), std::min(theirs.cpu, inserted.cpu)};
        }
        state.SetIterationTime(ours.wall);
    }
    if (recipes != size || rows != size)
        state.SkipWithError("not every recipe was stored");
    const double perRecipe = ours.cpu * 1e6 / static_cast<double>(recipes);
    importCostPerRecipe()[size] = perRecipe;
    state.counters["us_per_recipe"] = perRecipe;
    state.counters["sqlite_us_per_recipe"] = theirs.cpu * 1e6 / static_cast<double>(rows);
    state.counters["ratio_wall"] = ours.wall / theirs.wall;
    state.counters["ratio_cpu"] = ours.cpu / theirs.cpu;
    const auto smallest = importCostPerRecipe().find(1000);
    if (size != 1000 && smallest != importCostPerRecipe().end())
        state.counters["growth"] = perRecipe / smallest->second;
}
BENCHMARK(BM_ImportAgainstSqlite)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->ArgNames({"recipes"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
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
