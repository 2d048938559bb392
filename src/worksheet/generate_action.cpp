/*
 * Runs the generate action from the catalogue index to the written PDF. It indexes each requested
 * part, then takes one of two paths. A one-person sheet is drawn straight from the process's
 * random source. Any other audience, or any coded version, goes to WriteClassSheet, which draws
 * numbered versions from one seed and writes them either as one document or as one document per
 * version in a folder. Each path first resets session.versions, then leaves the drawn sheet in
 * `session.worksheet` and, for a class sheet, every kept version in `session.versions`. A failed
 * index or a refused output file returns its status before anything is drawn.
 */
#include "worksheet/generate_action.h"

#include <memory>

#include "model/catalogue.h"
#include "model/random.h"
#include "worksheet/class_sheet.h"
#include "worksheet/output_file.h"
#include "worksheet/sheet_draft.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_writer.h"

namespace dudedur {

std::vector<SheetPart> RequestParts(const GenerateRequest& request) {
    // Given parts are returned as they stand. Otherwise one part is built from the generation
    // options and the print options, with an empty instruction.
    if (!request.parts.empty()) return request.parts;
    return {{.generation = request.generation,
             .form = request.worksheet.form,
             .problems = request.worksheet.problemsPerSet,
             .instruction = {}}};
}

namespace {

// The seed of a class sheet's draw: drawn from the process's source, so that a run given a seed
// makes the same class sheet.
// Below 2^32, which keeps the sheet's code short.
uint64_t DrawSheetSeed() {
    // This scales the uniform draw by 2^32 and truncates it, just as NewSheetSeed does in
    // make_sheet.cpp.
    return static_cast<uint64_t>(ProcessRandom().NextUniform() * 4294967296.0);
}

// The folder a class sheet's documents go to, one per version.
std::string VersionFolder(const GenerateRequest& request, std::time_t documentTime) {
    if (!request.outputPath.empty()) {
        // A '/' is appended only when it is missing, so "out" and "out/" both give the folder
        // "out/".
        return request.outputPath.ends_with('/') ? request.outputPath : request.outputPath + '/';
    }
    std::string name = DocumentFileName(documentTime);
    // This cuts the trailing ".pdf" (4 characters), so "zadania_<time>.pdf" becomes the folder
    // `outputFolder` + "zadania_<time>/".
    name.resize(name.size() - std::string_view(".pdf").size());
    return request.outputFolder + name + '/';
}

Result<std::string> WriteClassSheet(const GenerateRequest& request,
                                    std::span<const PartSource> parts, WorksheetSession& session) {
    // The seed is chosen in order of priority: a coded version's own seed, then an explicit
    // classSeed, then a fresh draw.
    const uint64_t seed = request.coded       ? request.coded->seed
                          : request.classSeed ? *request.classSeed
                                              : DrawSheetSeed();
    // A coded version N needs versions 0 through N drawn in order from its seed. For example,
    // version 2 gives a count of 3, and the earlier versions are dropped after drawing.
    const int32_t count =
        request.coded ? request.coded->version + 1 : request.audience.VersionCount();
    if (request.splitVersions) {
        // No single file is stamped on this path, so the time is taken here. The folder name and
        // the versions' dates both come from this one value.
        session.documentTime = session.now();
        std::vector<Worksheet> versions =
            MakeClassVersions(parts, request, session.documentTime, seed, count);
        // Only the last version is kept, which is the one the code names.
        if (request.coded) versions.erase(versions.begin(), versions.end() - 1);
        // After the erase above, the front is the coded version when there is one; otherwise it is
        // version 0.
        session.worksheet = std::make_shared<const Worksheet>(versions.front());
        session.versions = std::make_shared<const std::vector<Worksheet>>(versions);
        return WriteVersionFiles(session.pdf, versions,
                                 VersionFolder(request, session.documentTime));
    }
    // The output file is stamped before anything is drawn, so a refused path returns without
    // drawing.
    const Result<WorksheetFile> file = StampOutputFile(request, session);
    if (!file.ok()) return file.status();
    std::vector<Worksheet> versions =
        MakeClassVersions(parts, request, session.documentTime, seed, count);
    if (request.coded) versions.erase(versions.begin(), versions.end() - 1);
    session.worksheet = std::make_shared<const Worksheet>(versions.front());
    session.versions = std::make_shared<const std::vector<Worksheet>>(versions);
    return WriteVersionsDocument(session.pdf, versions, file.value());
}

}  // namespace

Result<std::string> GenerateWorksheet(const GenerateRequest& request, WorksheetSession& session,
                                      const SweepProgress& progress) {
    // The worksheet reads only a few hundred problems: an index finds them without filling the
    // catalogue.
    const Result<std::vector<PartSource>> sources =
        IndexRequestParts(request, session.model, session.partCatalogues, progress);
    if (!sources.ok()) return sources.status();

    // This is cleared so that a one-person run does not leave behind the versions of an earlier
    // class run in the same session.
    session.versions = nullptr;
    // A coded request takes the class path even when its audience is one person, because only that
    // path redraws a version from a stored seed.
    if (request.audience.audience != Audience::kOnePerson || request.coded) {
        return WriteClassSheet(request, sources.value(), session);
    }

    const Result<WorksheetFile> file = StampOutputFile(request, session);
    if (!file.ok()) return file.status();
    auto worksheet = std::make_shared<const Worksheet>(
        MakeWorksheet(sources.value(), request.worksheet, session.documentTime, ProcessRandom()));
    session.worksheet = worksheet;
    return WriteWorksheetDocument(session.pdf, *worksheet, file.value());
}

}  // namespace dudedur
