// A sheet's options with its parts, as the settings file and a sheet file keep them. A sheet in
// parts prints in every set its parts in order, each with rows of its own kind under its own
// instruction line. Each part lives in a section of its own, "[Część 1]" to "[Część 4]", which
// holds the keys of the options that belong to a part (see BelongsToPart), written as in the
// sections of the sheet, then its number of problems and its instruction:
//
//   [Część 1]
//   CBDodawanie=1
//   …
//   AdvComboBoxPrzekraczanie=2
//   LiczbaZadan=6
//   Polecenie=Oblicz.
//
// A sheet without parts writes no part section, so its file stays as it always was.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/sheet_limits.h"
#include "settings/form_options.h"
#include "settings/ini_document.h"

namespace dudedur::settings {

// The limits of a sheet in parts are the sheet's own (common/sheet_limits.h).

// One part of a sheet.
struct PartOptions {
    // The part's operations, task options, form and the options that choose its exercises. Only
    // the options for which BelongsToPart holds count; the others keep their defaults and are
    // neither written nor read.
    FormOptions options;
    int32_t problems = kDefaultPartProblems;  // its rows in every set, 1 to kMaxRowsPerSet
    // The line above its rows, UTF-8 without line ends: nullopt for the default of the part's
    // form ("Oblicz." for results), the empty text for no line at all.
    std::optional<std::string> instruction;

    friend bool operator==(const PartOptions&, const PartOptions&) = default;
};

// A whole sheet.
struct SheetPlan {
    // Without parts, every option of the sheet, as the window shows them. With parts, the options
    // of the sheet as a whole: the sets, sets per page, repeats and pupil line; the options that
    // belong to a part and the problems of a set do not count then.
    FormOptions options;
    // At most kMaxSheetParts. None: the sheet of one kind of exercise that `options` make.
    std::vector<PartOptions> parts;

    friend bool operator==(const SheetPlan&, const SheetPlan&) = default;
};

// Whether an option belongs to each part rather than to the sheet: the operations, the task
// options, the options of section [Zadania] (which choose the exercises and their form), and the
// missing-argument box, the original program's form of exercise.
constexpr bool BelongsToPart(const Option& option) {
    return option.flag.group == FlagGroup::kOperations ||
           option.flag.group == FlagGroup::kTaskOptions || option.section == Section::kExercises ||
           option.tick == &FormOptions::AdvOfficeCheckBoxNiewiadoma;
}

// Whether the parts of a sheet in parts decide an option of the sheet in its place: the problems
// of a set are the parts' rows together. The options that belong to a part still count for the
// parts the option pages make.
constexpr bool DecidedByParts(const Option& option) {
    return option.position == &FormOptions::AdvComboBoxLiczbaZadan;
}

// `sheet` with the options that belong to a part (BelongsToPart) taken from `part`: a part's
// options shown on the option pages, or, with a default `sheet`, the part of options that the
// option pages show.
FormOptions WithPartOptions(const FormOptions& part, FormOptions sheet);

// The section of each part, by its place in the sheet.
inline constexpr std::array<std::string_view, kMaxSheetParts> kPartSections = {
    "Część 1", "Część 2", "Część 3", "Część 4"};
// The words a part's section name is made of: kPartSectionWord, a blank and its number.
inline constexpr std::string_view kPartSectionWord = "Część";

// The keys of a part section beyond its options': the number of its problems (a decimal number)
// and its instruction (the text; in double quotes when it begins or ends with a blank or is
// wrapped in a pair of quotes, which reading takes off).
inline constexpr std::string_view kPartProblemsKey = "LiczbaZadan";
inline constexpr std::string_view kPartInstructionKey = "Polecenie";

// The indices into kOptions of the options that belong to a part, in the table's order.
inline constexpr std::size_t kPartOptionCount = [] {
    std::size_t count = 0;
    for (const Option& option : kOptions) count += BelongsToPart(option) ? 1 : 0;
    return count;
}();
inline constexpr std::array<std::size_t, kPartOptionCount> kPartOptionIndices = [] {
    std::array<std::size_t, kPartOptionCount> indices{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        if (BelongsToPart(kOptions[i])) indices[next++] = i;
    }
    return indices;
}();

// The keys of one part section, in the order a save writes them: its options', then
// kPartProblemsKey and kPartInstructionKey.
inline constexpr std::size_t kPartKeyCount = kPartOptionCount + 2;
inline constexpr std::array<std::string_view, kPartKeyCount> kPartKeys = [] {
    std::array<std::string_view, kPartKeyCount> keys{};
    for (std::size_t i = 0; i < kPartOptionCount; ++i)
        keys[i] = kOptions[kPartOptionIndices[i]].key;
    keys[kPartOptionCount] = kPartProblemsKey;
    keys[kPartOptionCount + 1] = kPartInstructionKey;
    return keys;
}();

// The (section, key) of every key of every part section: kPartKeys of "Część 1", then of
// "Część 2", and so on.
inline constexpr std::array<IniKey, kMaxSheetParts* kPartKeyCount> kPartIniKeys = [] {
    std::array<IniKey, kMaxSheetParts * kPartKeyCount> keys{};
    for (std::size_t part = 0; part < kPartSections.size(); ++part) {
        for (std::size_t i = 0; i < kPartKeyCount; ++i) {
            keys[part * kPartKeyCount + i] = {kPartSections[part], kPartKeys[i]};
        }
    }
    return keys;
}();

// The parts that `values`, read for kPartIniKeys, give, leniently as the settings file is read:
// a part for each section that holds any of its keys, in the order of the sections, so a missing
// section leaves no gap; its options as OptionsFromValues (option_keys.h) reads them; a number of
// problems that is missing or not from 1 to kMaxRowsPerSet gives kDefaultPartProblems, and an
// instruction that is missing or not UTF-8 the form's default.
std::vector<PartOptions> PartsFromValues(std::span<const std::optional<std::string>> values);

// What a save writes for `parts` (at most kMaxSheetParts are written): each part's section whole,
// every key in kPartKeys' order (the instruction only when the part has one of its own), and the
// sections of the places beyond the last part removed, so a file keeps no part that was taken out.
std::vector<IniSectionValues> PartValuesToWrite(std::span<const PartOptions> parts);

// The value a save writes for an instruction, so that reading gives back exactly `text`: `text`
// itself, or `text` in double quotes when reading would take blanks or quotes off it. A line end
// in `text` becomes a blank.
std::string StoredInstruction(std::string_view text);

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool IsUtf8(std::string_view text);

}  // namespace dudedur::settings
