#include "model/candidate_walk.h"

#include <utility>

namespace dudedur {

int32_t CandidateCell::Count() const {
    int32_t count = 0;
    for (size_t m = 0; m < modeCount_; ++m) count += modes_[m].kept.Count();
    return count;
}

DudedurZadanie CandidateCell::At(int32_t rank) const {
    DudedurZadanie found;
    Visit([&](const DudedurZadanie& problem) {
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

CandidateCell CandidateWalk::MakeCell(const sweep_detail::ModeSweep* modes, size_t modeCount,
                                      int32_t b) const {
    CandidateCell cell;
    cell.modeCount_ = modeCount;
    for (size_t m = 0; m < modeCount; ++m) {
        cell.modes_[m] = modes[m].CellWithB(b);
        filters_.Narrow(cell.modes_[m]);
    }
    return cell;
}

CandidateCell CandidateWalk::CellAt(size_t pair, size_t cell) const {
    const int32_t a = options_.threeArguments ? lower_ + static_cast<int32_t>(cell / columns_) : 0;
    const int32_t b = lower_ + static_cast<int32_t>(cell % columns_);
    sweep_detail::ModeSweep modes[2];
    const size_t modeCount = sweep_detail::ModesFor(options_, a, pairs_[pair], modes);
    return MakeCell(modes, modeCount, b);
}

}  // namespace dudedur
