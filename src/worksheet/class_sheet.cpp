/*
 * Writes each worksheet version into a document of its own in one folder, handing
 * WriteVersionsDocument a one-version span per file.
 */
#include "worksheet/class_sheet.h"

#include "pdf/Pdfhdr.h"
#include "platform/user_folders.h"

namespace dudedur {

Result<std::string> WriteVersionFiles(TRolePDF& pdf, std::span<const Worksheet> versions,
                                      const std::string& folder) {
    if (const Status made = platform::CreateFolderWithParents(folder); !made.ok()) return made;
    // names[v] is read for each v, so VersionFileNames must give at least one name per version.
    const std::vector<std::string> names = VersionFileNames(versions);
    for (std::size_t v = 0; v < versions.size(); ++v) {
        const Result<std::string> written =
            WriteVersionsDocument(pdf, versions.subspan(v, 1), {.path = folder + names[v]});
        if (!written.ok()) return written.status();
    }
    return folder;
}

}  // namespace dudedur
