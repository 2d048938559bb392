// The heaviest options (all four operations, three arguments, brackets, both ranges 100): the
// production sweep, the index of its catalogue, the whole generate action (the index and a
// complete worksheet PDF of 10 sets of 18 problems, two to a page, on disk), the same worksheet
// drawn from the filled catalogue, and the straightforward rendering of the sweep's rules, side by
// side. The sweeps, the index and the catalogue count run under each crossing choice, the
// argument: 0 any, 1 without, 2 with.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/catalogue_count.h"
#include "model/catalogue_index.h"
#include "model/random.h"
#include "model/sweep.h"
#include "pdf/Pdfhdr.h"
#include "reference_sweep.h"
#include "worksheet/generate_action.h"
#include "worksheet/worksheet_writer.h"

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

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

TenCrossing CrossingArgument(const benchmark::State& state) {
    return static_cast<TenCrossing>(state.range(0));
}

void BM_SweepStraightforward(benchmark::State& state) {
    const GenerationOptions options = HeaviestOptions(CrossingArgument(state));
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

void BM_Sweep(benchmark::State& state) {
    const GenerationOptions options = HeaviestOptions(CrossingArgument(state));
    const auto pairs = BuildOperationPairs(options);
    int64_t problems = 0;
    for (auto _ : state) {
        Dudedur catalogue;
        SweepProblems(options, pairs, catalogue);
        problems = catalogue.ProblemCount();
        benchmark::DoNotOptimize(catalogue.groups.data());
    }
    state.counters["problems"] = static_cast<double>(problems);
    // The first run (any crossing) comes first, so that the process's peak is this sweep's own.
    state.counters["peak_MB"] = PeakResidentMegabytes();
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

GenerateRequest HeaviestRequest(const BenchFolder& folder) {
    GenerateRequest request;
    request.generation = HeaviestOptions();
    request.worksheet.setCount = 10;
    request.worksheet.problemsPerSet = 18;
    request.worksheet.twoSetsPerPage = true;
    request.outputPath = folder.File("zadania.pdf");
    return request;
}

void CountPdf(benchmark::State& state, const std::string& path) {
    std::error_code ignored;
    state.counters["pdf_KB"] =
        static_cast<double>(std::filesystem::file_size(path, ignored)) / 1024.0;
}

// The action as the window and the command line run it: on an index of the catalogue.
void BM_GenerateWorksheet(benchmark::State& state) {
    const BenchFolder folder;
    if (!folder.ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const GenerateRequest request = HeaviestRequest(folder);
    SeedRandom(1);
    for (auto _ : state) {
        Dudedur model;
        TRolePDF pdf;
        WorksheetSession session{model, pdf};
        const Result<std::string> written = GenerateWorksheet(request, session);
        if (!written.ok()) {
            state.SkipWithError(written.message().c_str());
            break;
        }
    }
    CountPdf(state, request.outputPath);
}

// The same worksheet drawn from the filled catalogue, as the action drew it before the index.
void BM_GenerateWorksheetOnFilledCatalogue(benchmark::State& state) {
    const BenchFolder folder;
    if (!folder.ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const GenerateRequest request = HeaviestRequest(folder);
    SeedRandom(1);
    for (auto _ : state) {
        Dudedur model;
        TRolePDF pdf;
        WorksheetSession session{model, pdf};
        static_cast<void>(BuildCatalogue(request.generation, model));
        session.documentTime = session.now();
        const Result<std::string> written =
            WriteWorksheet(session, request.worksheet, request.generation.threeArguments,
                           {.path = request.outputPath});
        if (!written.ok()) {
            state.SkipWithError(written.message().c_str());
            break;
        }
    }
    CountPdf(state, request.outputPath);
}

void BM_IndexCatalogue(benchmark::State& state) {
    const GenerationOptions options = HeaviestOptions(CrossingArgument(state));
    int64_t problems = 0;
    size_t tableBytes = 0;
    for (auto _ : state) {
        Dudedur catalogue;
        static_cast<void>(IndexCatalogue(options, catalogue));
        problems = catalogue.ProblemCount();
        tableBytes = catalogue.Index()->TableBytes();
        benchmark::DoNotOptimize(problems);
    }
    state.counters["problems"] = static_cast<double>(problems);
    state.counters["table_KB"] = static_cast<double>(tableBytes) / 1024.0;
}

void BM_CountCatalogue(benchmark::State& state) {
    const GenerationOptions options = HeaviestOptions(CrossingArgument(state));
    int64_t problems = 0;
    for (auto _ : state) {
        problems = CountCatalogue(options);
        benchmark::DoNotOptimize(problems);
    }
    state.counters["problems"] = static_cast<double>(problems);
}

BENCHMARK(BM_Sweep)->Unit(benchmark::kMillisecond)->MinTime(2.0)->DenseRange(0, 2);
BENCHMARK(BM_GenerateWorksheet)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_GenerateWorksheetOnFilledCatalogue)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_IndexCatalogue)->Unit(benchmark::kMillisecond)->MinTime(2.0)->DenseRange(0, 2);
BENCHMARK(BM_SweepStraightforward)->Unit(benchmark::kMillisecond)->MinTime(2.0)->DenseRange(0, 2);
BENCHMARK(BM_CountCatalogue)->Unit(benchmark::kMillisecond)->MinTime(2.0)->DenseRange(0, 2);

}  // namespace
}  // namespace dudedur
