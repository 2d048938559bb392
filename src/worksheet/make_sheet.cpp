/*
 * Turns a definition and a draw into a MadeSheet. A single RandomSource seeded with draw.seed
 * supplies every random number in a fixed order: first the first version, then each redraw, then
 * the other versions. Any change to that order would change every later exercise. Each version's
 * code is computed from the spec and the recorded redraws, and all codes are dropped if any one of
 * them cannot be made.
 */
#include "worksheet/make_sheet.h"

#include <algorithm>
#include <utility>

#include "model/random.h"
#include "worksheet/coded_sheet.h"
#include "worksheet/sheet_versions.h"

namespace dudedur {

uint64_t NewSheetSeed(RandomSource& random) {
    // The uniform draw is multiplied by 2^32 and truncated to a whole number.
    return static_cast<uint64_t>(random.NextUniform() * 4294967296.0);
}

SheetDraw DrawForRunSeed(const SheetDefinition& spec, uint64_t runSeed) {
    // A one-person sheet uses the run seed itself. A class sheet draws its seed from a source
    // seeded with the run seed, so that seed is below 2^32 as codes expect.
    if (spec.audience.audience == Audience::kOnePerson) return {.seed = runSeed};
    RandomSource run(runSeed);
    return {.seed = NewSheetSeed(run)};
}

bool MadeSheet::RepeatsRanOut() const {
    return std::any_of(versions.begin(), versions.end(),
                       [](const Worksheet& version) { return version.repeatsRanOut; });
}

MadeSheet MakeSheet(const SheetDefinition& spec, const SheetDraw& draw,
                    std::shared_ptr<const SheetCatalogues> catalogues, std::time_t documentTime) {
    const std::span<const PartSource> parts = catalogues->Parts();
    const SheetAudience& audience = spec.audience;
    WorksheetOptions options = spec.print;
    // A pupils' sheet forces the pupil line on, whatever the print options say.
    if (audience.audience == Audience::kPupils) options.pupilLine = true;

    // made.draw starts with the seed alone. Redraws are added below only when RedrawRow reports a
    // change, so codes never carry a redraw that did nothing.
    MadeSheet made{.spec = spec, .draw = {.seed = draw.seed}, .catalogues = catalogues};
    made.draw.fromCode = draw.fromCode;
    RandomSource random(draw.seed);
    Worksheet first = MakeWorksheet(parts, options, documentTime, random);
    for (const RowRedraw& redraw : draw.redraws) {
        // Redraws are replayed in their recorded order because each one takes numbers from the
        // same source in turn.
        if (RedrawRow(first, parts, redraw.set, redraw.row, random)) {
            made.draw.redraws.push_back(redraw);
        }
    }
    const int32_t count =
        draw.fromCode ? draw.fromCode->version + 1 : std::max(audience.VersionCount(), 1);
    made.versions = MakeVersions(first, parts, count, random);
    const bool forClass = audience.audience != Audience::kOnePerson;
    for (int32_t v = 0; v < count; ++v) {
        Worksheet& version = made.versions[static_cast<std::size_t>(v)];
        if (audience.audience == Audience::kGroups) {
            version.group = GroupName(v);
        } else if (audience.audience == Audience::kPupils) {
            version.pupilNumber = v + 1;
            if (v < static_cast<int32_t>(audience.pupils.size())) {
                version.pupil = audience.pupils[static_cast<std::size_t>(v)];
            }
        }
        std::string code;
        if (draw.fromCode) {
            code = draw.fromCode->code;
        } else if (const Result<std::string> coded = SheetCodeOf(spec, made.draw, v); coded.ok()) {
            code = coded.value();
        }
        made.codes.push_back(code);
        // One person's pages stay as they always were, without a code.
        if (forClass) version.code = code;
    }
    if (draw.fromCode) {
        // Only the last version and its code are kept, which is the one named by the code.
        made.versions.erase(made.versions.begin(), made.versions.end() - 1);
        made.codes.erase(made.codes.begin(), made.codes.end() - 1);
    }
    // A code holds every exercise drawn anew or none.
    if (std::any_of(made.codes.begin(), made.codes.end(),
                    [](const std::string& code) { return code.empty(); })) {
        // One empty code clears every code, including the codes already set on the versions'
        // pages.
        made.codes.clear();
        for (Worksheet& version : made.versions) version.code.clear();
    }
    return made;
}

}  // namespace dudedur
