// The heaviest options (all four operations, three arguments, brackets, both ranges 100): the
// production path, that is the index of the catalogue, its count (both one walk over the
// candidate cells) and the whole pipeline (the index, the sheet made and a complete worksheet PDF
// of 10 sets of 18 problems, two to a page, on disk), beside the straightforward sweep of the rules
// that fills every problem in plain lists. The index, the count and the straightforward sweep run
// under each crossing choice, the argument: 0 any, 1 without, 2 with; their "Filtered" versions
// under the other filters, the argument naming them in kFilterCases.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "model/catalogue_count.h"
#include "model/catalogue_index.h"
#include "model/sweep.h"
#include "pdf/Pdfhdr.h"
#include "reference_sweep.h"
#include "worksheet/make_sheet.h"
#include "worksheet/sheet_catalogues.h"
#include "worksheet/sheet_definition.h"
#include "worksheet/sheet_versions.h"
#include "worksheet/write_sheet.h"

namespace dudedur {
namespace {

GenerationOptions HeaviestOptions(TenCrossing crossing = TenCrossing::kAny) {
    GenerationOptions options;
    options.crossing = crossing;
    options.addition = options.subtraction = options.multiplication = options.division = true;
    options.threeArguments = true;
    options.brackets = true;
    options.addRange = 100;
    options.mulRange = 100;
    return options;
}

TenCrossing CrossingArgument(const benchmark::State& state) {
    return static_cast<TenCrossing>(state.range(0));
}

// The heaviest options under other filters, by the benchmark's argument.
struct FilterCase {
    int32_t minArgument;
    int32_t minResult;
    TableSet tables;
};
constexpr FilterCase kFilterCases[] = {
    {5, 0, kAllTables},                            // 0: numbers from 5
    {0, 20, kAllTables},                           // 1: results from 20
    {0, 0, (1u << 3) | (1u << 4)},                 // 2: the tables of 3 and 4
    {0, 0, (1u << 2) | (1u << 5) | (1u << 10)},    // 3: the tables of 2, 5 and 10
    {11, 20, (1u << 2) | (1u << 5) | (1u << 10)},  // 4: all three together
};

GenerationOptions FilteredOptions(const benchmark::State& state) {
    GenerationOptions options = HeaviestOptions();
    const FilterCase& filters = kFilterCases[state.range(0)];
    options.minArgument = filters.minArgument;
    options.minResult = filters.minResult;
    options.tables = filters.tables;
    return options;
}

void RunSweepStraightforward(benchmark::State& state, const GenerationOptions& options) {
    const auto pairs = BuildOperationPairs(options);
    size_t problems = 0;
    for (auto _ : state) {
        auto catalogue = testing::ReferenceSweep(options, pairs);
        problems = 0;
        for (const auto& group : catalogue) problems += group.problems.size();
        benchmark::DoNotOptimize(catalogue.data());
    }
    state.counters["problems"] = static_cast<double>(problems);
}

void BM_SweepStraightforward(benchmark::State& state) {
    RunSweepStraightforward(state, HeaviestOptions(CrossingArgument(state)));
}

void BM_SweepStraightforwardFiltered(benchmark::State& state) {
    RunSweepStraightforward(state, FilteredOptions(state));
}

// A temporary folder for the worksheets, removed with its files.
class BenchFolder {
  public:
    BenchFolder() {
        std::string folder =
            (std::filesystem::temp_directory_path() / "dudedur-bench-XXXXXX").string();
        if (mkdtemp(folder.data()) != nullptr) path_ = folder;
    }
    ~BenchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    bool ok() const { return !path_.empty(); }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

SheetDefinition HeaviestSpec() {
    SheetDefinition spec;
    spec.parts = {{.generation = HeaviestOptions(), .problems = 18}};
    spec.print.setCount = 10;
    spec.print.twoSetsPerPage = true;
    return SheetDefinitionFrom(spec).value();
}

void CountPdf(benchmark::State& state, const std::string& path) {
    std::error_code ignored;
    state.counters["pdf_KB"] =
        static_cast<double>(std::filesystem::file_size(path, ignored)) / 1024.0;
}

// The pipeline as the window and the command line run it: on an index of the catalogue.
void BM_GenerateWorksheet(benchmark::State& state) {
    const BenchFolder folder;
    if (!folder.ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const SheetDefinition spec = HeaviestSpec();
    SheetOutput output;
    output.path = folder.File("zadania.pdf");
    uint64_t seed = 0;
    for (auto _ : state) {
        const Result<SheetCatalogues> catalogues = SheetCatalogues::Index(spec);
        if (!catalogues.ok()) {
            state.SkipWithError(catalogues.message().c_str());
            break;
        }
        const MadeSheet made =
            MakeSheet(spec, {.seed = ++seed},
                      std::make_shared<const SheetCatalogues>(catalogues.value()), 1733749507);
        TRolePDF pdf;
        const Result<std::string> written = WriteSheet(made, output, pdf, 1733749507);
        if (!written.ok()) {
            state.SkipWithError(written.message().c_str());
            break;
        }
    }
    CountPdf(state, output.path);
}

void RunIndex(benchmark::State& state, const GenerationOptions& options) {
    int64_t problems = 0;
    size_t tableBytes = 0;
    for (auto _ : state) {
        const Result<Dudedur> catalogue = IndexCatalogue(options);
        problems = catalogue.value().ProblemCount();
        tableBytes = catalogue.value().Index()->TableBytes();
        benchmark::DoNotOptimize(problems);
    }
    state.counters["problems"] = static_cast<double>(problems);
    state.counters["table_KB"] = static_cast<double>(tableBytes) / 1024.0;
}

void BM_IndexCatalogue(benchmark::State& state) {
    RunIndex(state, HeaviestOptions(CrossingArgument(state)));
}

void BM_IndexCatalogueFiltered(benchmark::State& state) { RunIndex(state, FilteredOptions(state)); }

void RunCount(benchmark::State& state, const GenerationOptions& options) {
    int64_t problems = 0;
    for (auto _ : state) {
        problems = CountCatalogue(options);
        benchmark::DoNotOptimize(problems);
    }
    state.counters["problems"] = static_cast<double>(problems);
}

void BM_CountCatalogue(benchmark::State& state) {
    RunCount(state, HeaviestOptions(CrossingArgument(state)));
}

void BM_CountCatalogueFiltered(benchmark::State& state) { RunCount(state, FilteredOptions(state)); }

// What the window's count adds for a class sheet, on its worker thread: the catalogue indexed and
// its fewest exercises of a kind.
void BM_FewestOfAKind(benchmark::State& state) {
    const GenerationOptions options = HeaviestOptions(CrossingArgument(state));
    int64_t fewest = 0;
    for (auto _ : state) {
        const Result<Dudedur> catalogue = IndexCatalogue(options);
        fewest = FewestOfAKind(catalogue.value());
        benchmark::DoNotOptimize(fewest);
    }
    state.counters["fewest"] = static_cast<double>(fewest);
}

BENCHMARK(BM_GenerateWorksheet)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_IndexCatalogue)->Unit(benchmark::kMillisecond)->MinTime(2.0)->DenseRange(0, 2);
BENCHMARK(BM_SweepStraightforward)->Unit(benchmark::kMillisecond)->MinTime(2.0)->DenseRange(0, 2);
BENCHMARK(BM_CountCatalogue)->Unit(benchmark::kMillisecond)->MinTime(2.0)->DenseRange(0, 2);
BENCHMARK(BM_FewestOfAKind)->Unit(benchmark::kMillisecond)->MinTime(2.0)->DenseRange(0, 2);
BENCHMARK(BM_IndexCatalogueFiltered)->Unit(benchmark::kMillisecond)->MinTime(2.0)->DenseRange(0, 4);
BENCHMARK(BM_SweepStraightforwardFiltered)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->DenseRange(0, 4);
BENCHMARK(BM_CountCatalogueFiltered)->Unit(benchmark::kMillisecond)->MinTime(2.0)->DenseRange(0, 4);

}  // namespace
}  // namespace dudedur
