#include "worksheet/generate_action.h"

#include "model/catalogue.h"
#include "model/catalogue_index.h"
#include "platform/user_folders.h"
#include "worksheet/output_file.h"
#include "worksheet/worksheet_writer.h"

namespace dudedur {

Result<std::string> GenerateWorksheet(const GenerateRequest& request, WorksheetSession& session,
                                      const SweepProgress& progress) {
    // The worksheet reads only a few hundred problems: an index finds them without filling the
    // catalogue.
    if (const Status built = IndexCatalogue(request.generation, session.model, progress);
        !built.ok()) {
        return built;
    }
    if (session.model.ProblemCount() == 0) return Status::Refusal(kNoProblemFitsMessage);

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
    return WriteWorksheet(session, request.worksheet, request.generation.threeArguments,
                          {.path = path, .keepExisting = keepExisting, .open = request.open});
}

}  // namespace dudedur
