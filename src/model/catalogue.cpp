/*
 * Holds the catalogue as a handle on a shared CatalogueIndex. Each query forwards to the index,
 * and RandomProblem draws a group, then a place in it, and copies that problem.
 */
#include "model/catalogue.h"

#include <utility>

#include "model/catalogue_index.h"

namespace dudedur {

bool operator==(const DudedurZadanie& left, const DudedurZadanie& right) {
    // Every field counts, including result and invalid, so two problems alike in arguments and
    // operations but differing in validity are unequal.
    return left.a == right.a && left.b == right.b && left.c == right.c && left.op1 == right.op1 &&
           left.op2 == right.op2 && left.bracketMode == right.bracketMode &&
           left.result == right.result && left.invalid == right.invalid;
}

Dudedur::Dudedur(std::shared_ptr<const CatalogueIndex> index) : index_(std::move(index)) {}

// Only GroupCount and ProblemCount answer for the empty catalogue with 0. The other queries
// dereference the index and need one.
int32_t Dudedur::GroupCount() const { return index_ ? index_->GroupCount() : 0; }

OperType Dudedur::GroupPair(int32_t group) const { return index_->GroupPair(group); }

int32_t Dudedur::GroupSize(int32_t group) const { return index_->GroupSize(group); }

DudedurZadanie Dudedur::ProblemAt(int32_t group, int32_t index) const {
    return index_->ProblemAt(group, index);
}

int64_t Dudedur::ProblemCount() const { return index_ ? index_->ProblemCount() : 0; }

void Dudedur::VisitProblems(
    int32_t group, const std::function<void(std::span<const DudedurZadanie>)>& visit) const {
    index_->VisitProblems(group, visit);
}

Dudedur::Drawn Dudedur::RandomProblem(RandomSource& random) const {
    Drawn drawn;
    // Two numbers are taken from random in this order, group then place. Swapping them changes
    // which problem a given source yields, and the group's size is read only after the group is
    // drawn.
    drawn.group = random.InRange(0, GroupCount() - 1);
    drawn.index = random.InRange(0, GroupSize(drawn.group) - 1);
    drawn.problem = ProblemAt(drawn.group, drawn.index);
    return drawn;
}

}  // namespace dudedur
