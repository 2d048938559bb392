#include "worksheet/write_sheet.h"

#include <string_view>
#include <vector>

#include "platform/user_folders.h"
#include "worksheet/class_sheet.h"
#include "worksheet/make_sheet.h"
#include "worksheet/output_file.h"
#include "worksheet/worksheet_writer.h"

namespace dudedur {
namespace {

std::string VersionFolder(const SheetOutput& output, std::time_t documentTime) {
    if (!output.path.empty()) {
        return output.path.ends_with('/') ? output.path : output.path + '/';
    }
    std::string name = DocumentFileName(documentTime);
    name.resize(name.size() - std::string_view(".pdf").size());
    return output.folder + name + '/';
}

Result<WorksheetFile> DocumentFile(const SheetOutput& output, std::time_t documentTime) {
    std::string path = output.path;
    const bool timeStamped = path.empty();
    if (timeStamped) {
        // A failure shows when the file is written, with the system's reason.
        static_cast<void>(platform::CreateFolderWithParents(output.folder));
        path = output.folder + DocumentFileName(documentTime);
    }
    // Whatever stands at a kept document's name stays untouched: the document takes the next
    // free name instead.
    const bool keepExisting = timeStamped && output.keepExisting;
    if (!keepExisting) {
        if (const Status checked = CheckOutputPath(path); !checked.ok()) return checked;
    }
    return WorksheetFile{.path = path, .keepExisting = keepExisting};
}

}  // namespace

Result<std::string> WriteSheet(const MadeSheet& sheet, const SheetOutput& output, TRolePDF& pdf,
                               std::time_t documentTime) {
    std::vector<Worksheet> versions = sheet.versions;
    for (Worksheet& version : versions) version.documentTime = documentTime;
    if (output.split) {
        return WriteVersionFiles(pdf, versions, VersionFolder(output, documentTime));
    }
    const Result<WorksheetFile> file = DocumentFile(output, documentTime);
    if (!file.ok()) return file.status();
    return WriteVersionsDocument(pdf, versions, file.value());
}

}  // namespace dudedur
