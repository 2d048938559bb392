// One worksheet page drawn as a picture, as the window's preview and `generate --png` draw it:
// a problem page and the answers page of the heaviest worksheet (10 sets of 18 problems with
// three arguments and brackets, two sets to a page), fitted to the window's preview pane, at 72
// dpi and at the PNG files' 150 dpi, and the PNG encoding on its own; and the preview's whole
// work after a change of the options. The argument, where there is one, is the resolution in dpi.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "model/catalogue.h"
#include "model/catalogue_index.h"
#include "model/random.h"
#include "worksheet/make_sheet.h"
#include "worksheet/page_preview.h"
#include "worksheet/sheet_catalogues.h"
#include "worksheet/sheet_definition.h"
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
        const Result<Dudedur> catalogue = IndexCatalogue(generation);
        if (!catalogue.ok()) std::abort();
        RandomSource random(7);
        return MakeWorksheet(catalogue.value(),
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

// The window's preview pane, in pixels: the page is fitted into it.
constexpr int32_t kPreviewWidth = 545;
constexpr int32_t kPreviewHeight = 368;

// A page as the preview draws it: fitted to the pane, with where its exercises stand.
void DrawPreviewPage(benchmark::State& state, int32_t page) {
    const Worksheet& worksheet = HeaviestWorksheet();
    PictureDrawer drawer;
    const double dpi = FittingDotsPerInch(worksheet, kPreviewWidth, kPreviewHeight);
    for (auto _ : state) {
        PagePreview preview = DrawPagePreview(drawer, worksheet, page, dpi);
        benchmark::DoNotOptimize(preview.picture.Surface());
    }
    state.counters["dpi"] = dpi;
}

void BM_PreviewProblemPage(benchmark::State& state) { DrawPreviewPage(state, 1); }
void BM_PreviewAnswersPage(benchmark::State& state) {
    DrawPreviewPage(state, PageCount(HeaviestWorksheet()));
}

// What the preview's worker does after a change of the options, from the definition to the first
// page's picture: index the catalogues, make the sheet, draw the page. The heaviest options:
// every operation, three arguments with brackets, both ranges 100, 10 sets of 18.
void BM_PreviewOfAChange(benchmark::State& state) {
    SheetDefinition draft;
    GenerationOptions& generation = draft.parts.front().generation;
    generation.addition = generation.subtraction = generation.multiplication = generation.division =
        true;
    generation.threeArguments = generation.brackets = true;
    generation.addRange = generation.mulRange = 100;
    draft.parts.front().problems = 18;
    draft.print = {.setCount = 10, .problemsPerSet = 18, .twoSetsPerPage = true};
    const SheetDefinition spec = SheetDefinitionFrom(draft).value();
    PictureDrawer drawer;
    uint64_t seed = 0;
    for (auto _ : state) {
        Result<SheetCatalogues> catalogues = SheetCatalogues::Index(spec);
        const MadeSheet made = MakeSheet(
            spec, {.seed = ++seed},
            std::make_shared<const SheetCatalogues>(std::move(catalogues).value()), 1733749507);
        const Worksheet& worksheet = made.versions.front();
        PagePreview preview = DrawPagePreview(
            drawer, worksheet, 1, FittingDotsPerInch(worksheet, kPreviewWidth, kPreviewHeight));
        benchmark::DoNotOptimize(preview.picture.Surface());
    }
}

BENCHMARK(BM_PreviewProblemPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewAnswersPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewOfAChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProblemPagePicture)->Arg(72)->Arg(150)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnswersPagePicture)->Arg(72)->Arg(150)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngOfAProblemPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dudedur
