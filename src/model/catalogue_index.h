// The catalogue of a sweep without its problems: the groups in the order the sweep creates them,
// their sizes, and for every operation pair how many of its problems come before each cell of
// the catalogue's walk (candidate_walk.h). A problem is found by its place from these counts:
// the cell that holds it by binary search, then the problem within the cell, a few hundred
// candidates at most. Memory does not grow with the catalogue: under 700 KB for the heaviest
// options, where the problems themselves would take 65 MB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "common/status.h"
#include "model/candidate_walk.h"
#include "model/catalogue.h"
#include "model/generation_options.h"
#include "model/sweep.h"

namespace dudedur {

class CatalogueIndex {
  public:
    // Indexes the catalogue of every valid problem of the options and pairs that the options'
    // filters keep, reporting progress through the sweep's positions. Touches no shared state
    // and takes no random number.
    CatalogueIndex(const GenerationOptions& options, const std::vector<OperType>& pairs,
                   const SweepProgress& progress = {});

    // As Dudedur's; `group` and `index` must be valid.
    int32_t GroupCount() const { return static_cast<int32_t>(groups_.size()); }
    OperType GroupPair(int32_t group) const { return walk_.Pairs()[groups_[group].pair]; }
    int32_t GroupSize(int32_t group) const { return groups_[group].size; }
    int64_t ProblemCount() const;
    DudedurZadanie ProblemAt(int32_t group, int32_t index) const;
    // Calls `visit` with every problem of a group in order, a cell at a time.
    void VisitProblems(int32_t group,
                       const std::function<void(std::span<const DudedurZadanie>)>& visit) const;

    // The memory the index's tables take.
    size_t TableBytes() const;

  private:
    struct Group {
        size_t pair = 0;  // into walk_.Pairs()
        int32_t size = 0;
    };

    // Where a pair's counts begin in before_.
    size_t TableStart(size_t pair) const { return pair * (walk_.CellCount() + 1); }

    CandidateWalk walk_;
    // For each pair, CellCount() + 1 counts: the problems of the pair in the cells before cell
    // k, and last the pair's whole count.
    std::vector<int32_t> before_;
    std::vector<Group> groups_;
};

// The catalogue of the options, answering from an index; refuses with kNoOperationMessage when no
// operation is chosen. Reports progress through the sweep's positions; touches no shared state
// and takes no random number.
Result<Dudedur> IndexCatalogue(const GenerationOptions& options,
                               const SweepProgress& progress = {});

}  // namespace dudedur
