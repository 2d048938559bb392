// The problem catalogue: every valid problem of one set of generation options, filed in groups by
// operation pair. A worksheet's rows name the problems they show by their place in it
// (worksheet.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "model/dudedur_zadanie.h"
#include "model/random.h"

namespace dudedur {

// An operation pair: the first and the second operation of a problem (op1 is kOpNone for
// two-argument problems).
struct OperType {
    int32_t op1 = kOpNone;
    int32_t op2 = kOpAdd;

    friend bool operator==(const OperType&, const OperType&) = default;
};

class CatalogueIndex;

// The model object: the catalogue of the options it was made for (IndexCatalogue,
// catalogue_index.h), at most one group per operation pair, in the order in which the sweep meets
// each pair's first problem. It holds no problems: its index finds each one when it is asked for.
// Immutable once made; copies share the index, which never changes.
class Dudedur {
  public:
    // The empty catalogue: GroupCount() is 0.
    Dudedur() = default;
    explicit Dudedur(std::shared_ptr<const CatalogueIndex> index);

    int32_t GroupCount() const;
    // The operation pair of a group; `group` must be below GroupCount().
    OperType GroupPair(int32_t group) const;
    // The number of problems of a group, at least 1; `group` must be below GroupCount().
    int32_t GroupSize(int32_t group) const;
    // A copy of a problem; both indexes must be valid.
    DudedurZadanie ProblemAt(int32_t group, int32_t index) const;
    // The number of problems of all groups together.
    int64_t ProblemCount() const;
    // Calls `visit` with every problem of a group in order, in one or more consecutive runs.
    void VisitProblems(int32_t group,
                       const std::function<void(std::span<const DudedurZadanie>)>& visit) const;

    // A problem drawn from `random` (a group first, then a problem of that group) with its
    // indexes. Needs at least one group.
    struct Drawn {
        DudedurZadanie problem;
        int32_t group = 0;
        int32_t index = 0;
    };
    Drawn RandomProblem(RandomSource& random) const;

    // The index the catalogue answers from; null for the empty catalogue.
    const CatalogueIndex* Index() const { return index_.get(); }

  private:
    std::shared_ptr<const CatalogueIndex> index_;
};

bool operator==(const DudedurZadanie& left, const DudedurZadanie& right);

}  // namespace dudedur
