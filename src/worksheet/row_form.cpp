#include "worksheet/row_form.h"

#include <algorithm>
#include <array>

#include "model/blank_position.h"
#include "model/random.h"

namespace dudedur {
namespace {

// One of `count` choices, each with the same chance; no draw for a single choice.
int32_t EqualChance(RandomSource& random, int32_t count) {
    if (count <= 1) return 0;
    const auto choice = static_cast<int32_t>(random.NextUniform() * count);
    return std::min(choice, count - 1);
}

// The draw and the mend of the argument form.
BlankPosition ArgumentBlank(const DudedurZadanie& problem, bool threeArguments,
                            RandomSource& random) {
    const BlankPosition slot = threeArguments ? random.InRange(1, 3) : random.InRange(2, 3);
    return UniqueBlank(problem, slot, threeArguments);
}

constexpr std::array<ComparisonSign, 3> kSigns = {ComparisonSign::kLess, ComparisonSign::kEqual,
                                                  ComparisonSign::kGreater};

// How many offsets from 1 up keep the number on the sign's side of `result` within `least` to
// `most`: none when the sign cannot be made.
int32_t OffsetsAllowed(ComparisonSign sign, int32_t result, int32_t least, int32_t most) {
    const int32_t room = sign == ComparisonSign::kLess ? most - result : result - least;
    return std::clamp(room, 0, kLargestComparisonOffset);
}

RowForm Comparison(int32_t result, RandomSource& random) {
    // "=" can always be made, so the redraws end.
    const int32_t least = std::min(kLeastCompared, result);
    const int32_t most = std::max(kMostCompared, result);
    for (;;) {
        const ComparisonSign sign =
            kSigns[EqualChance(random, static_cast<int32_t>(kSigns.size()))];
        if (sign == ComparisonSign::kEqual) return {.sign = sign, .compared = result};
        const int32_t allowed = OffsetsAllowed(sign, result, least, most);
        if (allowed == 0) continue;
        const int32_t offset = 1 + EqualChance(random, allowed);
        // The exercise is less than the number, or greater.
        const int32_t compared = sign == ComparisonSign::kLess ? result + offset : result - offset;
        return {.sign = sign, .compared = compared};
    }
}

}  // namespace

RowForm DrawRowForm(const DudedurZadanie& problem, ExerciseForm form, bool threeArguments,
                    RandomSource& random) {
    switch (form) {
        case ExerciseForm::kResult:
            return {};
        case ExerciseForm::kArgument:
            return {.blank = ArgumentBlank(problem, threeArguments, random)};
        case ExerciseForm::kMixed:
            if (EqualChance(random, 2) == 0) return {};
            return {.blank = ArgumentBlank(problem, threeArguments, random)};
        case ExerciseForm::kCompare:
            return Comparison(problem.result, random);
    }
    return {};
}

}  // namespace dudedur
