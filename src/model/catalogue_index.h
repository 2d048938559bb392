// The catalogue of a sweep without its problems: the groups in the order the sweep creates them,
// their sizes, and for every operation pair how many of its problems come before each first
// argument and b. A problem is found by its place from these counts and the sweep's own interval
// bounds: the cell of (a, b) that holds it by binary search, then the problem within the cell by
// walking c and the bracket modes in sweep order, a few hundred candidates at most. Memory does
// not grow with the catalogue: under 700 KB for the heaviest options, where the filled catalogue
// takes 65 MB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "common/status.h"
#include "model/catalogue.h"
#include "model/generation_options.h"
#include "model/sweep.h"

namespace dudedur {

class CatalogueIndex {
  public:
    // Indexes the catalogue that SweepProblems files for the options and pairs into an empty
    // catalogue, reporting progress through the sweep's positions. Touches no shared state and
    // takes no random number.
    CatalogueIndex(const GenerationOptions& options, const std::vector<OperType>& pairs,
                   const SweepProgress& progress = {});

    // As the filled catalogue's; `group` and `index` must be valid.
    int32_t GroupCount() const { return static_cast<int32_t>(groups_.size()); }
    OperType GroupPair(int32_t group) const { return pairs_[groups_[group].pair]; }
    int32_t GroupSize(int32_t group) const { return groups_[group].size; }
    int64_t ProblemCount() const;
    DudedurZadanie ProblemAt(int32_t group, int32_t index) const;
    // Calls `visit` with every problem of a group in order, a cell of (a, b), or of b with two
    // arguments, at a time.
    void VisitProblems(int32_t group,
                       const std::function<void(std::span<const DudedurZadanie>)>& visit) const;

    // The memory the index's tables take.
    size_t TableBytes() const;

  private:
    struct Group {
        size_t pair = 0;  // into pairs_
        int32_t size = 0;
    };

    // The problems of a pair in one cell, in sweep order, handed to `visit` one by one until it
    // returns false.
    template <typename Visit>
    void WalkCell(size_t pair, size_t cell, Visit&& visit) const;
    // Where a pair's cell begins in before_.
    size_t TableStart(size_t pair) const { return pair * (cells_ + 1); }

    GenerationOptions options_;
    std::vector<OperType> pairs_;
    int32_t lower_ = 0;
    // A cell is (a, b) with three arguments, b with two; b varies fastest.
    size_t columns_ = 0;
    size_t cells_ = 0;
    // For each pair, cells_ + 1 counts: the problems of the pair in the cells before cell k, and
    // last the pair's whole count.
    std::vector<int32_t> before_;
    std::vector<Group> groups_;
};

// As BuildCatalogue, but the catalogue answers from an index instead of holding its problems:
// removes the catalogue's groups and index, and fails with kNoOperationMessage (leaving it
// empty) when no operation is chosen.
Status IndexCatalogue(const GenerationOptions& options, Dudedur& catalogue,
                      const SweepProgress& progress = {});

}  // namespace dudedur
