#include "worksheet/generate_action.h"

#include <memory>

#include "model/catalogue.h"
#include "model/catalogue_index.h"
#include "model/random.h"
#include "platform/user_folders.h"
#include "worksheet/output_file.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_writer.h"

namespace dudedur {
namespace {

// A refusal or error about part `p` of a sheet in parts names the part.
Status ForPart(const Status& status, bool inParts, std::size_t p) {
    if (!inParts) return status;
    const std::string text = "Część " + std::to_string(p + 1) + ": " + status.message();
    return status.IsRefusal() ? Status::Refusal(text) : Status::Error(text);
}

// Indexes a catalogue for every different set of generation options among the parts, the first in
// `session.model`, and pairs each part with its catalogue. `progress` moves once through all the
// sweeps.
Result<std::vector<PartSource>> IndexParts(const std::vector<SheetPart>& parts, bool inParts,
                                           WorksheetSession& session,
                                           const SweepProgress& progress) {
    session.partCatalogues.clear();
    std::vector<PartSource> sources;
    std::vector<std::pair<const GenerationOptions*, Dudedur*>> indexed;
    const int32_t sweeps = static_cast<int32_t>(parts.size());
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const SheetPart& part = parts[p];
        Dudedur* catalogue = nullptr;
        for (const auto& [options, done] : indexed) {
            if (*options == part.generation) catalogue = done;
        }
        if (catalogue == nullptr) {
            if (indexed.empty()) {
                catalogue = &session.model;
            } else {
                session.partCatalogues.push_back(std::make_shared<Dudedur>());
                catalogue = session.partCatalogues.back().get();
            }
            SweepProgress partProgress;
            if (progress) {
                const int32_t done = static_cast<int32_t>(p);
                partProgress = [&progress, done, sweeps](int32_t position, int32_t maximum) {
                    progress(done * maximum + position, sweeps * maximum);
                };
            }
            if (const Status built = IndexCatalogue(part.generation, *catalogue, partProgress);
                !built.ok()) {
                return ForPart(built, inParts, p);
            }
            indexed.emplace_back(&part.generation, catalogue);
        }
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

}  // namespace

std::vector<SheetPart> RequestParts(const GenerateRequest& request) {
    if (!request.parts.empty()) return request.parts;
    return {{.generation = request.generation,
             .form = request.worksheet.form,
             .problems = request.worksheet.problemsPerSet,
             .instruction = {}}};
}

Result<std::string> GenerateWorksheet(const GenerateRequest& request, WorksheetSession& session,
                                      const SweepProgress& progress) {
    // The worksheet reads only a few hundred problems: an index finds them without filling the
    // catalogue.
    const Result<std::vector<PartSource>> sources =
        IndexParts(RequestParts(request), !request.parts.empty(), session, progress);
    if (!sources.ok()) return sources.status();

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
    auto worksheet = std::make_shared<const Worksheet>(
        MakeWorksheet(sources.value(), request.worksheet, session.documentTime, ProcessRandom()));
    session.worksheet = worksheet;
    return WriteWorksheetDocument(
        session.pdf, *worksheet,
        {.path = path, .keepExisting = keepExisting, .open = request.open});
}

}  // namespace dudedur
