/*
 * Builds the catalogue's cells on demand. The constructor sizes the grid from the sweep's lower
 * bound. CellAt rebuilds any one cell from its pair and number as ForEachCell does, and At walks a
 * cell to a rank.
 */
#include "model/candidate_walk.h"

#include <utility>

namespace dudedur {

DudedurZadanie CandidateCell::At(int32_t rank) const {
    DudedurZadanie found;
    Visit([&](const DudedurZadanie& problem) {
        // Rank counts down, so rank 2 skips two problems and copies the third.
        if (rank-- > 0) return true;
        found = problem;
        return false;
    });
    return found;
}

CandidateWalk::CandidateWalk(const GenerationOptions& options, std::vector<OperType> pairs)
    : options_(options),
      pairs_(std::move(pairs)),
      filters_(options),
      lower_(SweepLowerBound(options)),
      columns_(static_cast<size_t>(kSweepUpperBound - lower_ + 1)),
      cells_(options.threeArguments ? columns_ * columns_ : columns_) {}

CandidateCell CandidateWalk::CellAt(size_t pair, size_t cell) const {
    // Quotient gives a and remainder gives b, undoing CellNumber; a is 0 with two arguments, as in
    // ForEachCell.
    const int32_t a = options_.threeArguments ? lower_ + static_cast<int32_t>(cell / columns_) : 0;
    const int32_t b = lower_ + static_cast<int32_t>(cell % columns_);
    sweep_detail::ModeSweep modes[2];
    const size_t modeCount = sweep_detail::ModesFor(options_, a, pairs_[pair], modes);
    CandidateCell found;
    FillCell(modes, modeCount, b, found);
    return found;
}

}  // namespace dudedur
