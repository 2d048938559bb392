#include "worksheet/write_sheet.h"

#include <string_view>
#include <vector>

#include "pdf/Pdfhdr.h"
#include "platform/user_folders.h"
#include "worksheet/class_sheet.h"
#include "worksheet/make_sheet.h"
#include "worksheet/output_file.h"
#include "worksheet/worksheet_writer.h"

namespace dudedur {
namespace {

// The folder of a split sheet's documents, made for them alone: the one given, new or empty, or
// one named after the time, or the next free name when a sheet of the same second has it.
Result<std::string> VersionFolder(const SheetOutput& output, std::time_t documentTime) {
    if (!output.path.empty()) {
        const std::string folder = output.path.ends_with('/') ? output.path : output.path + '/';
        if (const Status usable = platform::CheckFolderForNewFiles(folder); !usable.ok()) {
            return usable;
        }
        if (const Status made = platform::CreateFolderWithParents(folder); !made.ok()) return made;
        return folder;
    }
    std::string name = DocumentFileName(documentTime);
    name.resize(name.size() - std::string_view(".pdf").size());
    return platform::CreateNewFolder(output.folder + name + '/');
}

Result<WorksheetFile> DocumentFile(const SheetOutput& output, std::time_t documentTime) {
    std::string path = output.path;
    const bool timeStamped = path.empty();
    if (timeStamped) {
        path = output.folder + DocumentFileName(documentTime);
        // The file could not be written either; the folder's own failure tells why.
        if (const Status made = platform::CreateFolderWithParents(output.folder); !made.ok()) {
            return Status::Error(WriteFailedMessage(path, made.message()));
        }
    }
    // Whatever stands at a kept document's name stays untouched: the document takes the next
    // free name instead.
    const bool keepExisting = timeStamped && output.keepExisting;
    if (!keepExisting) {
        if (const Status checked = CheckOutputPath(path); !checked.ok()) return checked;
    }
    return WorksheetFile{.path = path, .keepExisting = keepExisting};
}

std::vector<Worksheet> DatedVersions(const MadeSheet& sheet, std::time_t documentTime) {
    std::vector<Worksheet> versions = sheet.versions;
    for (Worksheet& version : versions) version.documentTime = documentTime;
    return versions;
}

}  // namespace

Result<std::string> WriteSheet(const MadeSheet& sheet, const SheetOutput& output, TRolePDF& pdf,
                               std::time_t documentTime) {
    const std::vector<Worksheet> versions = DatedVersions(sheet, documentTime);
    if (output.split) {
        const Result<std::string> folder = VersionFolder(output, documentTime);
        if (!folder.ok()) return folder.status();
        return WriteVersionFiles(pdf, versions, folder.value());
    }
    const Result<WorksheetFile> file = DocumentFile(output, documentTime);
    if (!file.ok()) return file.status();
    return WriteVersionsDocument(pdf, versions, file.value());
}

Result<std::string> SheetDocumentBytes(const MadeSheet& sheet, std::time_t documentTime) {
    std::string bytes;
    TRolePDF pdf(MakeCairoPdfMemoryLibrary(bytes));
    // The name is only the document's label, as a file of the same time would be named.
    const Result<std::string> written =
        WriteVersionsDocument(pdf, DatedVersions(sheet, documentTime),
                              WorksheetFile{.path = DocumentFileName(documentTime)});
    if (!written.ok()) return written.status();
    return bytes;
}

}  // namespace dudedur
