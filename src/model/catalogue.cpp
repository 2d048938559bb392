#include "model/catalogue.h"

#include <cstddef>
#include <utility>

#include "model/catalogue_index.h"
#include "model/random.h"

namespace dudedur {

bool operator==(const DudedurZadanie& left, const DudedurZadanie& right) {
    return left.a == right.a && left.b == right.b && left.c == right.c && left.op1 == right.op1 &&
           left.op2 == right.op2 && left.bracketMode == right.bracketMode &&
           left.result == right.result && left.invalid == right.invalid;
}

bool operator==(const DudedurZadaniaOperacja& left, const DudedurZadaniaOperacja& right) {
    return left.op1 == right.op1 && left.op2 == right.op2 && left.problems == right.problems;
}

void Dudedur::UseIndex(std::shared_ptr<const CatalogueIndex> index) {
    groups.clear();
    index_ = std::move(index);
}

int32_t Dudedur::AddProblem(const DudedurZadanie& problem) {
    index_.reset();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].op1 == problem.op1 && groups[g].op2 == problem.op2) {
            groups[g].problems.push_back(problem);
            return static_cast<int32_t>(g);
        }
    }
    groups.push_back(DudedurZadaniaOperacja{problem.op1, problem.op2, {problem}});
    return GroupCount() - 1;
}

int32_t Dudedur::IndexedGroupCount() const { return index_->GroupCount(); }

int32_t Dudedur::IndexedGroupSize(int32_t group) const { return index_->GroupSize(group); }

DudedurZadanie Dudedur::IndexedProblemAt(int32_t group, int32_t index) const {
    return index_->ProblemAt(group, index);
}

OperType Dudedur::GroupPair(int32_t group) const {
    if (index_) return index_->GroupPair(group);
    return {groups[group].op1, groups[group].op2};
}

void Dudedur::VisitProblems(
    int32_t group, const std::function<void(std::span<const DudedurZadanie>)>& visit) const {
    if (index_) {
        index_->VisitProblems(group, visit);
        return;
    }
    visit(groups[group].problems);
}

int64_t Dudedur::ProblemCount() const {
    if (index_) return index_->ProblemCount();
    int64_t count = 0;
    for (const auto& group : groups) count += static_cast<int64_t>(group.problems.size());
    return count;
}

Dudedur::Drawn Dudedur::RandomProblem(RandomSource& random) const {
    Drawn drawn;
    drawn.group = random.InRange(0, GroupCount() - 1);
    drawn.index = random.InRange(0, GroupSize(drawn.group) - 1);
    drawn.problem = ProblemAt(drawn.group, drawn.index);
    return drawn;
}

}  // namespace dudedur
