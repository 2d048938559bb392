/*
 * Draws the further versions of a class sheet. MakeVersions records which problem each row shows
 * in the first version, then has one VersionDraw per further version copy the first sheet and
 * redraw every row within its RowKind. Draws prefer problems not yet shown in that row and allowed
 * by the repeat scope. After each version, its rows are added to the shared record, so later
 * versions avoid them too. A single KindLists serves all versions, so the problems of a kind are
 * listed only once per catalogue and kind.
 */
#include "worksheet/sheet_versions.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <tuple>

#include "model/blank_position.h"
#include "model/catalogue.h"
#include "model/random.h"
#include "model/ten_crossing.h"
#include "worksheet/row_form.h"

namespace dudedur {
namespace {

bool IsOfKind(const DudedurZadanie& problem, const RowKind& kind) {
    // A problem matches a kind on bracket mode and on whether a step crosses a ten. A blank away
    // from the result also needs the problem to have exactly one answer there.
    return problem.bracketMode == kind.bracketMode &&
           AnyStepCrossesTen(problem) == kind.crossesTen &&
           (kind.blank == kBlankResult || HasOneAnswer(problem, kind.blank));
}

// A problem of a catalogue, as the repeats scope and the rows of earlier versions tell them
// apart.
using ProblemKey = std::tuple<const Dudedur*, int32_t, int32_t>;  // catalogue, group, index

// The problems of every kind met so far, listed once per kind when drawing at random finds none
// of the first preference.
class KindLists {
  public:
    const std::vector<int32_t>& Of(const Dudedur& catalogue, const RowKind& kind) {
        const auto key =
            std::make_tuple(&catalogue, kind.group, kind.bracketMode, kind.crossesTen, kind.blank);
        // The key includes the catalogue's address but not the part, so parts that share a
        // catalogue also share its lists.
        const auto [entry, added] = lists_.try_emplace(key);
        // A reference of its own: clang does not let a lambda capture a structured binding.
        std::vector<int32_t>& list = entry->second;
        if (added) {
            // The index runs on across every span the visit hands over, so the list numbers the
            // group's problems in catalogue order, as ProblemAt takes them.
            int32_t index = 0;
            catalogue.VisitProblems(kind.group, [&](std::span<const DudedurZadanie> problems) {
                for (const DudedurZadanie& problem : problems) {
                    if (IsOfKind(problem, kind)) list.push_back(index);
                    ++index;
                }
            });
        }
        return list;
    }

  private:
    std::map<std::tuple<const Dudedur*, int32_t, int32_t, bool, BlankPosition>,
             std::vector<int32_t>>
        lists_;
};

// Draws the rows of one further version.
class VersionDraw {
  public:
    VersionDraw(const Worksheet& first, std::span<const PartSource> parts,
                const std::vector<std::vector<std::set<int32_t>>>& shownInRow, KindLists& lists,
                RandomSource& random)
        : first_(first), parts_(parts), shownInRow_(shownInRow), lists_(lists), random_(random) {}

    Worksheet Draw() {
        Worksheet version = first_;
        // The copy starts clear of the first version's flag; only this version's own draws can set
        // it.
        version.repeatsRanOut = false;
        for (int32_t i = 0; i < static_cast<int32_t>(version.sets.size()); ++i) {
            // For kWithinSet the scope starts empty in each set. For kWithinSheet it gathers
            // across the whole version, and for kAllowed nothing is ever added.
            if (first_.options.repeats == RepeatScope::kWithinSet) inScope_.clear();
            std::vector<WorksheetRow>& rows = version.sets[i].rows;
            for (int32_t j = 0; j < static_cast<int32_t>(rows.size()); ++j) {
                DrawRow(rows[j], shownInRow_[i][j], version.repeatsRanOut);
            }
        }
        return version;
    }

  private:
    // 1 is best; see MakeVersions.
    int32_t Preference(const Dudedur& catalogue, const WorksheetRow& row, int32_t index,
                       const std::set<int32_t>& shown) const {
        const bool fresh = !shown.contains(index);
        // Repeats are judged against this version's own rows so far (inScope_), while freshness is
        // judged against the earlier versions in this row (shown).
        const bool allowed = first_.options.repeats == RepeatScope::kAllowed ||
                             !inScope_.contains({&catalogue, row.group, index});
        // The four cases map to 1 for fresh and allowed, 2 for fresh but against the scope, 3 for
        // allowed but already shown, and 4 for neither.
        if (fresh) return allowed ? 1 : 2;
        return allowed ? 3 : 4;
    }

    void DrawRow(WorksheetRow& row, const std::set<int32_t>& shown, bool& ranOut) {
        const PartSource& source = parts_[row.part];
        const Dudedur& catalogue = *source.catalogue;
        const RowKind kind = KindOf(row);
        const int32_t size = catalogue.GroupSize(row.group);

        int32_t chosen = -1;
        int32_t preference = 1;
        // Random tries over the whole group accept only a problem of the right kind at preference
        // 1, so a large group rarely needs the full list.
        for (int32_t t = 0; t < kVersionRowTries && chosen < 0; ++t) {
            const int32_t index = random_.InRange(0, size - 1);
            if (IsOfKind(catalogue.ProblemAt(row.group, index), kind) &&
                Preference(catalogue, row, index, shown) == 1) {
                chosen = index;
            }
        }
        if (chosen < 0) {
            // The kind's problems, and among them those of the best preference there is.
            const std::vector<int32_t>& ofKind = lists_.Of(catalogue, kind);
            std::vector<int32_t> best;
            // 5 ranks below every real preference, so the first problem of the kind sets the bar.
            // A lower preference found later empties the list of best candidates.
            preference = 5;
            for (const int32_t index : ofKind) {
                const int32_t p = Preference(catalogue, row, index, shown);
                if (p < preference) {
                    preference = p;
                    best.clear();
                }
                if (p == preference) best.push_back(index);
            }
            // The row of the first version is of its own kind, so the list is never empty.
            chosen = best.empty() ? row.index
                                  : best[random_.InRange(0, static_cast<int32_t>(best.size()) - 1)];
        }
        // Preferences 2 and 4 break the repeat scope, so the version is flagged. Preference 3 only
        // repeats an earlier version and is not flagged here.
        if (preference == 2 || preference == 4) ranOut = true;

        row.index = chosen;
        row.problem = catalogue.ProblemAt(row.group, chosen);
        // Only comparison rows draw their sign and compared number again. Every other row keeps
        // the blank copied from the first version.
        if (source.part.form == ExerciseForm::kCompare) {
            const RowForm form =
                DrawRowForm(row.problem, source.part.form, source.part.threeArguments, random_);
            row.sign = form.sign;
            row.compared = form.compared;
        }
        // Every chosen problem counts against the scope for the rest of the set or sheet.
        if (first_.options.repeats != RepeatScope::kAllowed) {
            inScope_.insert({&catalogue, row.group, chosen});
        }
    }

    const Worksheet& first_;
    std::span<const PartSource> parts_;
    const std::vector<std::vector<std::set<int32_t>>>& shownInRow_;
    KindLists& lists_;
    RandomSource& random_;
    std::set<ProblemKey> inScope_;
};

}  // namespace

RowKind KindOf(const WorksheetRow& row) {
    return {.part = row.part,
            .group = row.group,
            .bracketMode = row.problem.bracketMode,
            .crossesTen = AnyStepCrossesTen(row.problem),
            .blank = row.blank};
}

std::vector<Worksheet> MakeVersions(const Worksheet& first, std::span<const PartSource> parts,
                                    int32_t count, RandomSource& random) {
    std::vector<Worksheet> versions;
    // A count below one gives no versions, not even the first.
    if (count < 1) return versions;
    versions.push_back(first);
    // The problems each row shows in the versions made so far.
    std::vector<std::vector<std::set<int32_t>>> shownInRow;
    for (const WorksheetSet& set : first.sets) {
        // One set of shown problems per row, each seeded with the first version's index, so
        // version 2 already avoids it.
        shownInRow.emplace_back(set.rows.size());
        for (std::size_t j = 0; j < set.rows.size(); ++j) {
            shownInRow.back()[j].insert(set.rows[j].index);
        }
    }
    KindLists lists;
    for (int32_t v = 1; v < count; ++v) {
        versions.push_back(VersionDraw(first, parts, shownInRow, lists, random).Draw());
        const Worksheet& made = versions.back();
        for (std::size_t i = 0; i < made.sets.size(); ++i) {
            for (std::size_t j = 0; j < made.sets[i].rows.size(); ++j) {
                // Recorded only after the version is complete, so rows within one version do not
                // see each other here; that job belongs to the scope.
                shownInRow[i][j].insert(made.sets[i].rows[j].index);
            }
        }
    }
    return versions;
}

int64_t FewestOfAKind(const Dudedur& catalogue) {
    int64_t fewest = 0;
    for (int32_t group = 0; group < catalogue.GroupCount(); ++group) {
        // By bracket mode (0 to 2) and crossing or not.
        std::array<int64_t, 6> sizes{};
        catalogue.VisitProblems(group, [&](std::span<const DudedurZadanie> problems) {
            for (const DudedurZadanie& problem : problems) {
                ++sizes[static_cast<std::size_t>(problem.bracketMode * 2 +
                                                 (AnyStepCrossesTen(problem) ? 1 : 0))];
            }
        });
        for (const int64_t size : sizes) {
            // Empty kinds are skipped, so the result is the smallest nonzero count over every
            // group. A catalogue with no problems stays at 0.
            if (size > 0 && (fewest == 0 || size < fewest)) fewest = size;
        }
    }
    return fewest;
}

}  // namespace dudedur
