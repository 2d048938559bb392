#include "model/candidate_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/problem_filters.h"
#include "option_tables.h"
#include "problem_text.h"
#include "reference_sweep.h"

namespace dudedur {
namespace {

using sweep_detail::ModeSweep;

struct Shape {
    OperType pair;
    int32_t bracketMode;
};

// Every operation pair of two and of three arguments in every bracket mode it is swept in.
std::vector<Shape> AllShapes() {
    std::vector<Shape> shapes;
    for (int32_t op = kOpAdd; op <= kOpDiv; ++op) shapes.push_back({{kOpNone, op}, kBracketsNone});
    for (int32_t op1 = kOpAdd; op1 <= kOpDiv; ++op1) {
        for (int32_t op2 = kOpAdd; op2 <= kOpDiv; ++op2) {
            for (int32_t mode : {kBracketsNone, kBracketsLeft, kBracketsRight}) {
                shapes.push_back({{op1, op2}, mode});
            }
        }
    }
    return shapes;
}

std::string Name(const Shape& shape, int32_t a, int32_t b) {
    return testing::ProblemText(
        testing::ThreeArguments(a, shape.pair.op1, b, shape.pair.op2, 0, shape.bracketMode));
}

// A cell keeps exactly the values of c that make a valid problem, and makes each with the
// result that Evaluate gives: the rules' bounds skip only candidates that fail, and the result
// line of an exact cell is the arithmetic of its problems.
TEST(ModeCell, KeepsExactlyTheValidProblemsWithTheirResults) {
    const int32_t ranges[][2] = {{10, 20}, {100, 100}, {37, 53}, {0, 0}, {-5, -1}};
    for (const auto& range : ranges) {
        for (const Shape& shape : AllShapes()) {
            const bool two = shape.pair.op1 == kOpNone;
            for (int32_t a = 0; a <= (two ? 0 : 100); a += 3) {
                const ModeSweep mode(a, shape.pair, shape.bracketMode, 0, range[0], range[1]);
                for (int32_t b = 0; b <= kSweepUpperBound; ++b) {
                    ModeCell cell;
                    mode.FillCell(b, cell);
                    for (int32_t c = 0; c <= kSweepUpperBound; ++c) {
                        DudedurZadanie expected = cell.shape;
                        expected.c = c;
                        expected.Evaluate(range[0], range[1]);
                        ASSERT_EQ(cell.kept.Contains(c), !expected.invalid)
                            << testing::ProblemText(expected) << ", ranges " << range[0] << "/"
                            << range[1];
                        if (expected.invalid) continue;
                        ASSERT_EQ(cell.ProblemWith(c), expected) << testing::ProblemText(expected);
                    }
                }
            }
        }
    }
}

// The crossing filter decides whole cells by the ones digit of c where it can; it keeps the same
// problems as testing each one.
TEST(ProblemFilters, CrossingByOnesDigitsKeepsWhatTestingEachProblemKeeps) {
    for (TenCrossing choice : {TenCrossing::kWithout, TenCrossing::kWith}) {
        for (const Shape& shape : AllShapes()) {
            const bool two = shape.pair.op1 == kOpNone;
            for (int32_t a = 0; a <= (two ? 0 : 100); a += 7) {
                const ModeSweep mode(a, shape.pair, shape.bracketMode, 0, 100, 100);
                for (int32_t b = 0; b <= kSweepUpperBound; ++b) {
                    ModeCell cell;
                    mode.FillCell(b, cell);
                    ModeCell narrowed = cell;
                    NarrowForCrossing(choice, narrowed);
                    ModeCell tested = cell;
                    tested.KeepOnly([choice](const DudedurZadanie& problem) {
                        return KeepsForCrossing(problem, choice);
                    });
                    ASSERT_EQ(narrowed.kept, tested.kept)
                        << Name(shape, a, b) << ", crossing " << static_cast<int>(choice);
                }
            }
        }
    }
}

// The filters of the smallest argument and result and the times tables narrow a cell by its
// shape where they can; they keep the same problems as testing each one with the rules read
// literally.
TEST(ProblemFilters, NarrowingKeepsWhatTestingEachProblemKeeps) {
    struct Filters {
        int32_t minArgument, minResult;
        TableSet tables;
    };
    const Filters filters[] = {
        {0, 0, testing::Tables({3})},
        {0, 0, testing::Tables({0, 2, 5, 10})},
        {0, 0, testing::Tables({1, 7})},
        {0, 0, 0},
        {6, 0, kAllTables},
        {0, 9, kAllTables},
        {4, 15, testing::Tables({4, 6, 9})},
        {0, 1, testing::Tables({2})},
    };
    const int32_t ranges[][2] = {{100, 100}, {20, 30}};
    for (const auto& range : ranges) {
        for (const Filters& f : filters) {
            GenerationOptions options;
            options.minArgument = f.minArgument;
            options.minResult = f.minResult;
            options.tables = f.tables;
            const ProblemFilters narrow(options);
            for (const Shape& shape : AllShapes()) {
                const bool two = shape.pair.op1 == kOpNone;
                for (int32_t a = 0; a <= (two ? 0 : 100); a += 5) {
                    const ModeSweep mode(a, shape.pair, shape.bracketMode, 0, range[0], range[1]);
                    for (int32_t b = 0; b <= kSweepUpperBound; ++b) {
                        ModeCell cell;
                        mode.FillCell(b, cell);
                        ModeCell narrowed = cell;
                        narrow.Narrow(narrowed);
                        ModeCell tested = cell;
                        tested.KeepOnly([&options](const DudedurZadanie& problem) {
                            return testing::KeepsForFilters(problem, options);
                        });
                        ASSERT_EQ(narrowed.kept, tested.kept)
                            << Name(shape, a, b) << ", " << testing::Describe(options)
                            << ", ranges " << range[0] << "/" << range[1];
                    }
                }
            }
        }
    }
}

// Within a cell the problems follow the sweep: c first, then bracket mode; At finds each by its
// place.
TEST(CandidateCell, ProblemsInSweepOrderAndFoundByPlace) {
    const GenerationOptions options =
        testing::Options(testing::kAllOperations, true, true, false, 30, 30);
    const CandidateWalk walk(options, BuildOperationPairs(options));
    int32_t cellsWithTwoModes = 0;
    walk.ForEachCell({}, [&](size_t pair, size_t number, const CandidateCell& cell) {
        std::vector<DudedurZadanie> visited;
        cell.Visit([&](const DudedurZadanie& problem) {
            visited.push_back(problem);
            return true;
        });
        ASSERT_EQ(static_cast<int32_t>(visited.size()), cell.Count());
        ASSERT_EQ(visited.front().c, cell.FirstC());
        bool bothModes = false;
        for (size_t i = 0; i < visited.size(); ++i) {
            ASSERT_EQ(cell.At(static_cast<int32_t>(i)), visited[i]);
            ASSERT_EQ(visited[i].a, cell.a());
            ASSERT_EQ(visited[i].b, cell.b());
            if (i == 0) continue;
            const DudedurZadanie& before = visited[i - 1];
            ASSERT_TRUE(before.c < visited[i].c ||
                        (before.c == visited[i].c && before.bracketMode < visited[i].bracketMode))
                << testing::ProblemText(before) << " before " << testing::ProblemText(visited[i]);
            bothModes = bothModes || before.c == visited[i].c;
        }
        cellsWithTwoModes += bothModes ? 1 : 0;
        // The same cell when asked for by its name.
        std::vector<DudedurZadanie> again;
        walk.CellAt(pair, number).Visit([&](const DudedurZadanie& problem) {
            again.push_back(problem);
            return true;
        });
        ASSERT_EQ(again, visited);
    });
    EXPECT_GT(cellsWithTwoModes, 100);
}

}  // namespace
}  // namespace dudedur
