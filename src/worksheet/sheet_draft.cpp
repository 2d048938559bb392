/*
 * Splits the generate action into indexing, drawing and writing, so a sheet can be made first and
 * written later. IndexRequestParts indexes one catalogue for each distinct set of generation
 * options, shared by every part with those options, and pairs each part with a pointer to its
 * catalogue; RequestCatalogues::Index keeps those catalogues on the heap so the pointers stay
 * valid when it is moved. MakeRequestedWorksheet draws a sheet from the pairs, and
 * WriteMadeWorksheet stamps the session's time, settles the path through StampOutputFile and
 * writes a copy of the made sheet.
 */
#include "worksheet/sheet_draft.h"

#include <utility>

#include "model/catalogue.h"
#include "model/catalogue_index.h"
#include "model/random.h"
#include "platform/user_folders.h"
#include "worksheet/output_file.h"

namespace dudedur {
namespace {

// A refusal or error about part `p` of a sheet in parts names the part.
Status ForPart(const Status& status, bool inParts, std::size_t p) {
    // A sheet of one kind gets its status unchanged.
    if (!inParts) return status;
    const std::string text = "Część " + std::to_string(p + 1) + ": " + status.message();
    return status.IsRefusal() ? Status::Refusal(text) : Status::Error(text);
}

}  // namespace

Result<std::vector<PartSource>> IndexRequestParts(const GenerateRequest& request, Dudedur& first,
                                                  std::vector<std::shared_ptr<Dudedur>>& others,
                                                  const SweepProgress& progress) {
    const std::vector<SheetPart> parts = RequestParts(request);
    // A request without listed parts is a sheet of one kind: no part prefix on its failures and no
    // instruction on its part.
    const bool inParts = !request.parts.empty();
    first = Dudedur();
    others.clear();
    std::vector<PartSource> sources;
    std::vector<std::pair<const GenerationOptions*, const Dudedur*>> indexed;
    const int32_t sweeps = static_cast<int32_t>(parts.size());
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const SheetPart& part = parts[p];
        const Dudedur* catalogue = nullptr;
        // Parts with equal options reuse the catalogue of the first part that had them: three
        // parts where the first and third match index two catalogues.
        for (const auto& [options, done] : indexed) {
            if (*options == part.generation) catalogue = done;
        }
        if (catalogue == nullptr) {
            SweepProgress partProgress;
            if (progress) {
                const int32_t done = static_cast<int32_t>(p);
                // Maps one sweep into a share of the whole: with 3 parts and a maximum of 100, the
                // second part (done 1) at position 40 reports 140 of 300.
                partProgress = [&progress, done, sweeps](int32_t position, int32_t maximum) {
                    progress(done * maximum + position, sweeps * maximum);
                };
            }
            Result<Dudedur> built = IndexCatalogue(part.generation, partProgress);
            if (!built.ok()) return ForPart(built.status(), inParts, p);
            // The first catalogue goes into the caller's `first`, later ones behind shared
            // pointers, whose targets keep their addresses as `others` grows.
            if (indexed.empty()) {
                first = std::move(built).value();
                catalogue = &first;
            } else {
                others.push_back(std::make_shared<Dudedur>(std::move(built).value()));
                catalogue = others.back().get();
            }
            // Points into `parts`, a local vector that is not resized during the loop.
            indexed.emplace_back(&part.generation, catalogue);
        }
        // Checked for every part, including one whose catalogue is shared, so each empty part is
        // refused with its own place.
        if (catalogue->ProblemCount() == 0) {
            return ForPart(Status::Refusal(kNoProblemFitsMessage), inParts, p);
        }
        sources.push_back({.catalogue = catalogue,
                           .part = {.threeArguments = part.generation.threeArguments,
                                    .form = part.form,
                                    .problems = part.problems,
                                    .instruction = inParts ? part.instruction : std::string()}});
    }
    return sources;
}

Result<RequestCatalogues> RequestCatalogues::Index(const GenerateRequest& request,
                                                   const SweepProgress& progress) {
    RequestCatalogues catalogues;
    // On the heap so that moving RequestCatalogues leaves the catalogue pointers in `parts_`
    // valid.
    catalogues.first_ = std::make_unique<Dudedur>();
    Result<std::vector<PartSource>> parts =
        IndexRequestParts(request, *catalogues.first_, catalogues.others_, progress);
    if (!parts.ok()) return parts.status();
    catalogues.parts_ = std::move(parts.value());
    return catalogues;
}

// Defined here, where Dudedur is a complete type, as the unique_ptr member's destructor requires.
RequestCatalogues::~RequestCatalogues() = default;

Worksheet MakeRequestedWorksheet(RequestCatalogues& catalogues, const GenerateRequest& request,
                                 std::time_t documentTime, RandomSource& random) {
    return MakeWorksheet(catalogues.Parts(), request.worksheet, documentTime, random);
}

Result<WorksheetFile> StampOutputFile(const GenerateRequest& request, WorksheetSession& session) {
    // Stamped before the path is chosen, because a time-stamped name is made from this time.
    session.documentTime = session.now();
    std::string path = request.outputPath;
    const bool timeStamped = path.empty();
    if (timeStamped) {
        // A failure shows when the file is written, with the system's reason.
        static_cast<void>(platform::CreateFolderWithParents(request.outputFolder));
        path = request.outputFolder + DocumentFileName(session.documentTime);
    }
    // Whatever stands at a kept worksheet's name stays untouched: the document takes the next
    // free name instead.
    const bool keepExisting = timeStamped && request.keepExistingWorksheet;
    if (!keepExisting) {
        if (const Status checked = CheckOutputPath(path); !checked.ok()) return checked;
    }
    return WorksheetFile{.path = path, .keepExisting = keepExisting, .open = request.open};
}

Result<std::string> WriteMadeWorksheet(const GenerateRequest& request, const Worksheet& worksheet,
                                       WorksheetSession& session) {
    const Result<WorksheetFile> file = StampOutputFile(request, session);
    if (!file.ok()) return file.status();
    // A copy carries the new time, so the caller's sheet keeps its own; the session holds the copy
    // it writes.
    auto written = std::make_shared<Worksheet>(worksheet);
    written->documentTime = session.documentTime;
    session.worksheet = written;
    return WriteWorksheetDocument(session.pdf, *written, file.value());
}

}  // namespace dudedur
