// One worksheet page drawn as a picture, as the window's preview and `generate --png` draw it:
// a problem page and the answers page of the heaviest worksheet (10 sets of 18 problems with
// three arguments and brackets, two sets to a page), at a preview's resolution and at the PNG
// files' 150 dpi, and the PNG encoding on its own. The argument is the resolution in dpi.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "model/catalogue.h"
#include "model/catalogue_index.h"
#include "model/random.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_pages.h"
#include "worksheet/worksheet_pictures.h"

namespace dudedur {
namespace {

const Worksheet& HeaviestWorksheet() {
    static const Worksheet worksheet = [] {
        GenerationOptions generation;
        generation.addition = generation.subtraction = generation.multiplication =
            generation.division = true;
        generation.threeArguments = generation.brackets = true;
        generation.addRange = generation.mulRange = 100;
        Dudedur catalogue;
        if (!IndexCatalogue(generation, catalogue).ok()) std::abort();
        RandomSource random(7);
        return MakeWorksheet(catalogue,
                             {.setCount = 10,
                              .problemsPerSet = 18,
                              .twoSetsPerPage = true,
                              .form = ExerciseForm::kArgument},
                             true, 1733749507, random);
    }();
    return worksheet;
}

void DrawPage(benchmark::State& state, int32_t page) {
    const Worksheet& worksheet = HeaviestWorksheet();
    PictureDrawer drawer;
    const auto dpi = static_cast<double>(state.range(0));
    for (auto _ : state) {
        PagePicture picture = DrawWorksheetPicture(drawer, worksheet, page, dpi);
        benchmark::DoNotOptimize(picture.Surface());
    }
}

void BM_ProblemPagePicture(benchmark::State& state) { DrawPage(state, 1); }
void BM_AnswersPagePicture(benchmark::State& state) {
    DrawPage(state, PageCount(HeaviestWorksheet()));
}

void BM_PngOfAProblemPage(benchmark::State& state) {
    PictureDrawer drawer;
    const PagePicture picture =
        DrawWorksheetPicture(drawer, HeaviestWorksheet(), 1, kPngDotsPerInch);
    for (auto _ : state) {
        Result<std::string> png = picture.PngData();
        benchmark::DoNotOptimize(png.value().data());
    }
}

BENCHMARK(BM_ProblemPagePicture)->Arg(72)->Arg(150)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnswersPagePicture)->Arg(72)->Arg(150)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngOfAProblemPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dudedur
