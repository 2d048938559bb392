#include "model/catalogue_index.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "model/interval.h"
#include "model/mode_sweep.h"

namespace dudedur {
namespace {

using sweep_detail::ModeSweep;

// Takes the problem that ModeSweep::AppendIfKept appends, if any.
struct OneProblem {
    DudedurZadanie problem;
    bool kept = false;

    void push_back(const DudedurZadanie& appended) {
        problem = appended;
        kept = true;
    }
};

}  // namespace

template <typename Visit>
void CatalogueIndex::WalkCell(size_t pair, size_t cell, Visit&& visit) const {
    const OperType operations = pairs_[pair];
    if (!options_.threeArguments) {
        const int32_t b = lower_ + static_cast<int32_t>(cell);
        for (int32_t c = lower_; c <= kSweepUpperBound; ++c) {
            const auto problem =
                sweep_detail::KeptTwoArgumentProblem(b, operations.op2, c, options_);
            if (problem && !visit(*problem)) return;
        }
        return;
    }
    const int32_t a = lower_ + static_cast<int32_t>(cell / columns_);
    const int32_t b = lower_ + static_cast<int32_t>(cell % columns_);
    ModeSweep modes[2];
    const size_t modeCount = sweep_detail::ModesFor(options_, a, operations, modes);
    Interval cs[2] = {kNothing, kNothing};
    Interval all = kNothing;
    for (size_t m = 0; m < modeCount; ++m) {
        const Interval bs = modes[m].bs();
        if (b >= bs.lo && b <= bs.hi) cs[m] = modes[m].FixB(b);
        all = Hull(all, cs[m]);
    }
    // The sweep's order within a cell: c, then bracket mode.
    for (int64_t c = all.lo; c <= all.hi; ++c) {
        for (size_t m = 0; m < modeCount; ++m) {
            if (c < cs[m].lo || c > cs[m].hi) continue;
            OneProblem taken;
            if (modes[m].filtered()) {
                modes[m].AppendIfKept<true>(static_cast<int32_t>(c), taken);
            } else {
                modes[m].AppendIfKept<false>(static_cast<int32_t>(c), taken);
            }
            if (taken.kept && !visit(taken.problem)) return;
        }
    }
}

CatalogueIndex::CatalogueIndex(const GenerationOptions& options, const std::vector<OperType>& pairs,
                               const SweepProgress& progress)
    : options_(options), pairs_(pairs), lower_(SweepLowerBound(options)) {
    columns_ = static_cast<size_t>(kSweepUpperBound - lower_ + 1);
    cells_ = options.threeArguments ? columns_ * columns_ : columns_;
    // Each cell's count first stands one place after the cell, so that summing in place turns
    // the counts into the counts before each cell.
    before_.assign(pairs_.size() * (cells_ + 1), 0);
    std::vector<size_t> creationOrder;  // pair indexes, in the order the sweep creates groups
    std::vector<bool> met(pairs_.size(), false);

    if (progress) progress(0, kSweepUpperBound);
    if (options.threeArguments) {
        for (int32_t a = lower_; a <= kSweepUpperBound; ++a) {
            if (progress) progress(a + 1, kSweepUpperBound);
            const size_t row = static_cast<size_t>(a - lower_) * columns_;
            const size_t firstNew = creationOrder.size();
            for (size_t p = 0; p < pairs_.size(); ++p) {
                ModeSweep modes[2];
                const size_t modeCount = sweep_detail::ModesFor(options, a, pairs_[p], modes);
                int32_t* counts = before_.data() + TableStart(p) + row + 1;
                size_t rowCount = 0;
                for (size_t m = 0; m < modeCount; ++m) {
                    const Interval bs = modes[m].bs();
                    for (int64_t b = bs.lo; b <= bs.hi; ++b) {
                        const size_t count = modes[m].CountWithB(static_cast<int32_t>(b));
                        counts[b - lower_] += static_cast<int32_t>(count);
                        rowCount += count;
                    }
                }
                if (!met[p] && rowCount > 0) {
                    met[p] = true;
                    creationOrder.push_back(p);
                }
            }
            if (creationOrder.size() - firstNew < 2) continue;
            // As the sweep orders groups first met at the same a: by their first (b, c), then
            // by pair.
            auto firstProblem = [&](size_t p) {
                const int32_t* counts = before_.data() + TableStart(p) + row + 1;
                size_t column = 0;
                while (counts[column] == 0) ++column;
                DudedurZadanie first;
                WalkCell(p, row + column, [&](const DudedurZadanie& problem) {
                    first = problem;
                    return false;
                });
                return std::pair{first.b, first.c};
            };
            std::vector<std::pair<std::pair<int32_t, int32_t>, size_t>> fresh;
            for (size_t i = firstNew; i < creationOrder.size(); ++i) {
                fresh.push_back({firstProblem(creationOrder[i]), creationOrder[i]});
            }
            std::stable_sort(fresh.begin(), fresh.end(),
                             [](const auto& x, const auto& y) { return x.first < y.first; });
            for (size_t i = 0; i < fresh.size(); ++i) creationOrder[firstNew + i] = fresh[i].second;
        }
    } else {
        // Two arguments: the sweep's own loop over (b, c, pair), counting instead of filing.
        for (int32_t b = lower_; b <= kSweepUpperBound; ++b) {
            if (progress) progress(b + 1, kSweepUpperBound);
            const size_t cell = static_cast<size_t>(b - lower_);
            for (int32_t c = lower_; c <= kSweepUpperBound; ++c) {
                for (size_t p = 0; p < pairs_.size(); ++p) {
                    if (!sweep_detail::KeptTwoArgumentProblem(b, pairs_[p].op2, c, options)) {
                        continue;
                    }
                    ++before_[TableStart(p) + cell + 1];
                    if (!met[p]) {
                        met[p] = true;
                        creationOrder.push_back(p);
                    }
                }
            }
        }
    }

    for (size_t p = 0; p < pairs_.size(); ++p) {
        int32_t* table = before_.data() + TableStart(p);
        for (size_t k = 1; k <= cells_; ++k) table[k] += table[k - 1];
    }
    for (size_t p : creationOrder) groups_.push_back({p, before_[TableStart(p) + cells_]});
}

int64_t CatalogueIndex::ProblemCount() const {
    int64_t count = 0;
    for (const Group& group : groups_) count += group.size;
    return count;
}

DudedurZadanie CatalogueIndex::ProblemAt(int32_t group, int32_t index) const {
    const size_t pair = groups_[group].pair;
    const int32_t* table = before_.data() + TableStart(pair);
    // The cell k with table[k] <= index < table[k + 1]; table[0] is 0.
    const size_t cell =
        static_cast<size_t>(std::upper_bound(table, table + cells_ + 1, index) - table) - 1;
    int32_t rank = index - table[cell];
    DudedurZadanie found;
    WalkCell(pair, cell, [&](const DudedurZadanie& problem) {
        if (rank-- > 0) return true;
        found = problem;
        return false;
    });
    return found;
}

void CatalogueIndex::VisitProblems(
    int32_t group, const std::function<void(std::span<const DudedurZadanie>)>& visit) const {
    const size_t pair = groups_[group].pair;
    const int32_t* table = before_.data() + TableStart(pair);
    std::vector<DudedurZadanie> run;
    for (size_t cell = 0; cell < cells_; ++cell) {
        if (table[cell + 1] == table[cell]) continue;
        run.clear();
        WalkCell(pair, cell, [&](const DudedurZadanie& problem) {
            run.push_back(problem);
            return true;
        });
        visit(run);
    }
}

size_t CatalogueIndex::TableBytes() const {
    return before_.capacity() * sizeof(int32_t) + groups_.capacity() * sizeof(Group) +
           pairs_.capacity() * sizeof(OperType);
}

Status IndexCatalogue(const GenerationOptions& options, Dudedur& catalogue,
                      const SweepProgress& progress) {
    catalogue.ClearGroups();
    const std::vector<OperType> pairs = BuildOperationPairs(options);
    if (pairs.empty()) return Status::Refusal(kNoOperationMessage);
    catalogue.UseIndex(std::make_shared<const CatalogueIndex>(options, pairs, progress));
    return Status::Ok();
}

}  // namespace dudedur
