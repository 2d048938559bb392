/*
 * Gathers what a made sheet breaks of its options into the text BrokenPromises returns. It first
 * finds the parts that only one exercise fits although they are shown more than once across sets
 * and versions. Only when there are none does it check whether the draw ran out of different
 * exercises for the repeat scope, and whether two versions show one exercise in the same row. Each
 * broken promise gives one paragraph.
 */
#include "worksheet/sheet_promises.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <tuple>

#include "model/catalogue.h"
#include "worksheet/sheet_definition.h"
#include "worksheet/sheet_fit.h"

namespace dudedur {
namespace {

std::string_view ScopeName(RepeatScope scope) {
    // Called only for a scope other than kAllowed, so any other value reads as the sheet scope.
    return scope == RepeatScope::kWithinSet ? "bez powtórzeń w zestawie"
                                            : "bez powtórzeń w arkuszu";
}

std::string RepeatsWarning(const MadeSheet& made) {
    // The sum of every catalogue's problem count is the number of different exercises the options
    // give: catalogues of 12 and 30 print "42".
    int64_t exercises = 0;
    for (const auto& catalogue : made.catalogues->Catalogues()) {
        exercises += catalogue->ProblemCount();
    }
    return "Niektóre zadania się powtórzą, choć wybrano „" +
           std::string(ScopeName(made.spec.print.repeats)) + "”: opcje dają tylko " +
           GroupedDigits(exercises) +
           " różnych zadań. Aby tego uniknąć, zmniejsz liczbę zestawów lub zadań w zestawie albo "
           "zwiększ zakresy liczb.";
}

// Whether two versions show the same exercise in the same row.
bool VersionsShareAnExercise(const MadeSheet& made) {
    // A single version, or none, has nothing to share.
    if (made.versions.size() < 2) return false;
    const Worksheet& first = made.versions.front();
    // Each further version is drawn from a copy of the first, so all have its sets and rows. Each
    // row position is checked across the versions on its own.
    for (std::size_t set = 0; set < first.sets.size(); ++set) {
        for (std::size_t row = 0; row < first.sets[set].rows.size(); ++row) {
            std::set<std::tuple<int32_t, int32_t, int32_t>> shown;
            for (const Worksheet& version : made.versions) {
                const WorksheetRow& at = version.sets[set].rows[row];
                // A row is told apart by part, group and index. A failed insert means an earlier
                // version already shows that exercise in this row.
                if (!shown.insert({at.part, at.group, at.index}).second) return true;
            }
        }
    }
    return false;
}

std::string SharedWarning(const MadeSheet& made) {
    return "Niektóre wersje arkusza (" + std::to_string(made.versions.size()) +
           ") będą miały w tym samym wierszu to samo zadanie: zadań jednego rodzaju jest mniej niż "
           "wersji. Aby tego uniknąć, zmniejsz liczbę grup lub uczniów albo zwiększ zakresy "
           "liczb.";
}

// The parts (from 0) that only one exercise fits although the sheet shows them more than once.
std::vector<std::size_t> PartsOfOneExercise(const MadeSheet& made) {
    const std::span<const PartSource> parts = made.catalogues->Parts();
    // A part appears once per set in every version: 3 sets × 2 versions = 6. With no versions the
    // count is taken as 1.
    const int64_t shownSets = int64_t{made.spec.print.setCount} *
                              static_cast<int64_t>(std::max<std::size_t>(made.versions.size(), 1));
    std::vector<std::size_t> single;
    for (std::size_t place = 0; place < parts.size(); ++place) {
        if (parts[place].catalogue->ProblemCount() == 1 &&
            parts[place].part.problems * shownSets > 1) {
            single.push_back(place);
        }
    }
    return single;
}

std::string OneExerciseWarning(const MadeSheet& made, std::size_t place) {
    const std::string text =
        "do wybranych opcji pasuje tylko jedno zadanie, więc każdy wiersz będzie taki sam. Aby "
        "tego uniknąć, zwiększ zakresy liczb albo zmień opcje zadań.";
    if (made.spec.inParts) return ForPart(Status::Refusal(text), place).message();
    // The shared text begins with "do". Outside parts those two bytes are replaced so that the
    // sentence opens with "Do".
    return "Do" + text.substr(2);
}

}  // namespace

std::string BrokenPromises(const MadeSheet& made) {
    std::vector<std::string> warnings;
    const std::vector<std::size_t> single = PartsOfOneExercise(made);
    for (const std::size_t place : single) warnings.push_back(OneExerciseWarning(made, place));
    // One exercise repeats anyway: its warning says all.
    if (single.empty()) {
        // RepeatsRanOut is consulted only when the options forbid repeats.
        if (made.spec.print.repeats != RepeatScope::kAllowed && made.RepeatsRanOut()) {
            warnings.push_back(RepeatsWarning(made));
        }
        if (VersionsShareAnExercise(made)) warnings.push_back(SharedWarning(made));
    }
    std::string text;
    for (const std::string& warning : warnings) {
        // Paragraphs are separated by an empty line. A sheet with no warnings gives the empty
        // text.
        if (!text.empty()) text += "\n\n";
        text += warning;
    }
    return text;
}

}  // namespace dudedur
