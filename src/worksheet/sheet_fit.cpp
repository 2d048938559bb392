/*
 * Turns the counts of fitting exercises per part into the line the window shows. DescribeFit walks
 * the parts in order and stops at the first one that no exercise fits, or that has a chosen
 * operation no exercise holds. Otherwise it joins the counts, each written by GroupedDigits. It
 * then adds a warning when a part has fewer exercises than ExercisesNeeded asks for the repeat
 * scope, or when a kind has fewer exercises than there are versions.
 */
#include "worksheet/sheet_fit.h"

#include "model/operation_fit.h"
#include "worksheet/sheet_definition.h"

namespace dudedur {

std::string NoExerciseOf(int32_t operation) {
    return std::string(OperationName(operation)) + ": żadne zadanie nie pasuje do wybranych opcji";
}

int64_t ExercisesNeeded(RepeatScope scope, int32_t sets, int32_t rows) {
    switch (scope) {
        case RepeatScope::kAllowed:
            return 0;
        case RepeatScope::kWithinSet:
            return rows;
        case RepeatScope::kWithinSheet:
            // Widened before multiplying so the product cannot overflow int32; for example 4 sets
            // of 10 rows need 40 different exercises.
            return int64_t{sets} * rows;
    }
    // Reached only for a value that is none of the enumerators.
    return 0;
}

std::string GroupedDigits(int64_t number) {
    std::string digits = std::to_string(number);
    const std::size_t first = digits.starts_with('-') ? 1 : 0;
    // Blanks go in every three digits counted from the right, stopping before the first digit or
    // the sign: "-1234" has size 5, so one blank goes in at 2, giving "-1 234"; "-123" gets none.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3;
         at > static_cast<std::ptrdiff_t>(first); at -= 3) {
        digits.insert(static_cast<std::size_t>(at), 1, ' ');
    }
    return digits;
}

FitReport DescribeFit(std::span<const PartFit> parts, bool inParts, RepeatScope scope, int32_t sets,
                      int32_t versions, int64_t fewestOfAKind) {
    FitReport report{.text = "Pasujących zadań: ", .warning = false};
    bool tooFew = false;
    for (std::size_t place = 0; place < parts.size(); ++place) {
        const PartFit& part = parts[place];
        // Checked before the count is written, so a refusal replaces the whole line, counts of
        // earlier parts included.
        if (part.exercises == 0) {
            // The part that no exercise fits is all there is to say.
            const Status none = Status::Refusal("żadne zadanie nie pasuje do wybranych opcji");
            return {.text = inParts ? ForPart(none, place).message()
                                    : "Żadne zadanie nie pasuje do wybranych opcji",
                    .warning = true};
        }
        if (!part.withoutExercise.empty()) {
            const std::string none = NoExerciseOf(part.withoutExercise.front());
            return {.text = inParts ? ForPart(Status::Refusal(none), place).message() : none,
                    .warning = true};
        }
        if (place > 0) report.text += " · ";
        report.text += GroupedDigits(part.exercises);
        // For kWithinSheet with 4 sets, a part of 10 rows that 36 exercises fit warns, since 36 <
        // 40; kAllowed needs 0 and never warns.
        tooFew = tooFew || part.exercises < ExercisesNeeded(scope, sets, part.rows);
    }
    if (tooFew) {
        report.text += " – za mało, by się nie powtarzały";
        report.warning = true;
    }
    // Some versions of a class sheet would share an exercise in a row (MakeVersions).
    if (fewestOfAKind > 0 && fewestOfAKind < versions) {
        report.text += " – za mało zadań jednego rodzaju dla każdej wersji";
        report.warning = true;
    }
    return report;
}

}  // namespace dudedur
