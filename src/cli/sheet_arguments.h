// The arguments of `generate` for a sheet in parts, told apart: `--part` starts a part, the
// options before the first `--part` are the whole sheet's, and those after each `--part` belong
// to that part. Only cutting and telling apart here; command_options.cpp reads each piece with
// the parsing every command uses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dudedur::cli {

inline constexpr std::string_view kPartOption = "--part";
inline constexpr std::string_view kInstructionOption = "--instruction";
inline constexpr std::string_view kPlanOption = "--plan";
// Who the sheet is for: groups, or the pupils of a class list, and a document per version.
inline constexpr std::string_view kGroupsOption = "--groups";
inline constexpr std::string_view kPupilsOption = "--pupils";
inline constexpr std::string_view kSplitOption = "--split";
// A version of a class sheet made again from the code on its pages.
inline constexpr std::string_view kCodeOption = "--code";

struct SheetArguments {
    std::vector<std::string> sheet;               // before the first --part
    std::vector<std::vector<std::string>> parts;  // after each --part, up to the next
};

// Cuts `args` at every `--part` that stands where an option does, so a value that reads
// "--part" (of `-o` or `--instruction`) stays a value. An option of the whole sheet given after a
// `--part` (MovesToTheSheet) is the sheet's: `-o` can mean nothing else, and users put it last.
SheetArguments SplitAtParts(const std::vector<std::string>& args);

// The places in `args` of its options, skipping the value that follows an option taking one.
std::vector<std::size_t> OptionPlaces(const std::vector<std::string>& args);

// Whether the option `arg` of `generate` takes the next argument as its value.
bool TakesValue(std::string_view arg);

// Whether `arg` belongs to a part: the flag of an option of the table that belongs to a part
// (settings::BelongsToPart), `--problems` (the part's number of problems) or `--instruction`.
bool IsPartOption(std::string_view arg);

// Whether `arg` is an option that `generate` knows, of a part or of the sheet.
bool IsGenerateOption(std::string_view arg);

// Whether `arg`, given among a part's options, is the whole sheet's: every option of `generate`
// that does not belong to a part, but `--settings` and `--plan`, which take the options from
// elsewhere and do not go with parts.
bool MovesToTheSheet(std::string_view arg);

// Whether `arg` goes with `--plan`: the options that say where the sheet goes and how it is
// drawn, not what it holds (`--seed`, `-o`, `--output`, `--open`, `--png`), who it is for
// (`--groups`, `--pupils`, `--split`), and the help.
bool GoesWithPlan(std::string_view arg);

// Whether `arg` goes with `--code`: only the options that say where the sheet goes (`-o`,
// `--output`, `--open`, `--png`), and the help.
bool GoesWithCode(std::string_view arg);

}  // namespace dudedur::cli
