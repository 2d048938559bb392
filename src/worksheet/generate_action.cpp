#include "worksheet/generate_action.h"

#include <memory>

#include "model/catalogue.h"
#include "model/random.h"
#include "worksheet/sheet_draft.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_writer.h"

namespace dudedur {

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
        IndexRequestParts(request, session.model, session.partCatalogues, progress);
    if (!sources.ok()) return sources.status();

    const Result<WorksheetFile> file = StampOutputFile(request, session);
    if (!file.ok()) return file.status();
    auto worksheet = std::make_shared<const Worksheet>(
        MakeWorksheet(sources.value(), request.worksheet, session.documentTime, ProcessRandom()));
    session.worksheet = worksheet;
    return WriteWorksheetDocument(session.pdf, *worksheet, file.value());
}

}  // namespace dudedur
