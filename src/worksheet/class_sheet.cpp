#include "worksheet/class_sheet.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "model/random.h"
#include "pdf/Pdfhdr.h"
#include "platform/user_folders.h"
#include "worksheet/class_sheet_code.h"
#include "worksheet/row_redraw.h"
#include "worksheet/sheet_versions.h"

namespace dudedur {

std::vector<Worksheet> MakeClassVersions(std::span<const PartSource> parts,
                                         const GenerateRequest& request, std::time_t documentTime,
                                         uint64_t seed, int32_t count) {
    const SheetAudience& audience = request.audience;
    WorksheetOptions options = request.worksheet;
    if (audience.audience == Audience::kPupils) options.pupilLine = true;
    RandomSource random(seed);
    Worksheet first = MakeWorksheet(parts, options, documentTime, random);
    for (const RowRedraw& redraw : request.classRedraws) {
        RedrawRow(first, parts, redraw.set, redraw.row, random);
    }
    std::vector<Worksheet> versions = MakeVersions(first, parts, count, random);
    for (int32_t v = 0; v < static_cast<int32_t>(versions.size()); ++v) {
        if (request.coded) {
            versions[v].code = request.coded->code;
        } else if (const Result<std::string> code = ClassSheetCode(request, seed, v); code.ok()) {
            versions[v].code = code.value();
        }
        if (audience.audience == Audience::kGroups) {
            versions[v].group = GroupName(v);
        } else if (audience.audience == Audience::kPupils) {
            versions[v].pupilNumber = v + 1;
            if (v < static_cast<int32_t>(audience.pupils.size())) {
                versions[v].pupil = audience.pupils[v];
            }
        }
    }
    return versions;
}

Result<std::string> WriteVersionFiles(TRolePDF& pdf, std::span<const Worksheet> versions,
                                      const std::string& folder) {
    // A failure shows when the first file is written, with the system's reason.
    static_cast<void>(platform::CreateFolderWithParents(folder));
    const std::vector<std::string> names = VersionFileNames(versions);
    for (std::size_t v = 0; v < versions.size(); ++v) {
        const Result<std::string> written =
            WriteVersionsDocument(pdf, versions.subspan(v, 1), {.path = folder + names[v]});
        if (!written.ok()) return written.status();
    }
    return folder;
}

}  // namespace dudedur
