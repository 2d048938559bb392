/*
 * Sorts the arguments of `generate` by looking each one up first by its flag in the settings
 * option table, then among the options of its own. The answers say whether an argument takes a
 * value, belongs to a part, or goes with `--plan` or `--code`. OptionPlaces walks the arguments
 * once, stepping over values, and SplitAtParts cuts the list at those places into the sheet's
 * piece and one piece for each `--part`.
 */
#include "cli/sheet_arguments.h"

#include <algorithm>
#include <array>

#include "settings/form_options.h"
#include "settings/option_keys.h"
#include "settings/sheet_plan.h"

namespace dudedur::cli {
namespace {

// The options of `generate` beyond the table's flags, and whether each takes a value.
struct OwnOption {
    std::string_view name;
    bool takesValue = false;
};
// A flag found neither here nor in the option table is unknown to IsGenerateOption and takes no
// value.
constexpr std::array<OwnOption, 15> kOwnOptions = {{{"--seed", true},
                                                    {"-o", true},
                                                    {"--output", true},
                                                    {"--open", false},
                                                    {"--png", true},
                                                    {"--settings", false},
                                                    {"--help", false},
                                                    {"-h", false},
                                                    {kPartOption, false},
                                                    {kInstructionOption, true},
                                                    {kPlanOption, true},
                                                    {kGroupsOption, true},
                                                    {kPupilsOption, true},
                                                    {kSplitOption, false},
                                                    {kCodeOption, true}}};

// Options without a flag have an empty name and are skipped, so an empty argument matches none of
// them.
const settings::Option* TableOption(std::string_view arg) {
    for (const settings::Option& option : settings::kOptions) {
        if (!option.flag.name.empty() && option.flag.name == arg) return &option;
    }
    return nullptr;
}

const OwnOption* Own(std::string_view arg) {
    const auto own = std::find_if(kOwnOptions.begin(), kOwnOptions.end(),
                                  [&](const OwnOption& o) { return o.name == arg; });
    return own == kOwnOptions.end() ? nullptr : &*own;
}

}  // namespace

bool TakesValue(std::string_view arg) {
    // Every kind of option but a check box takes a value.
    if (const settings::Option* option = TableOption(arg)) return option->tick == nullptr;
    // An unknown argument takes no value, so it stands as an option place of its own.
    const OwnOption* own = Own(arg);
    return own != nullptr && own->takesValue;
}

bool IsPartOption(std::string_view arg) {
    if (arg == kInstructionOption) return true;
    const settings::Option* option = TableOption(arg);
    return option != nullptr &&
           (settings::BelongsToPart(*option) ||
            option->position == &settings::FormOptions::AdvComboBoxLiczbaZadan);
}

bool IsGenerateOption(std::string_view arg) {
    return TableOption(arg) != nullptr || Own(arg) != nullptr;
}

bool GoesWithPlan(std::string_view arg) {
    return arg == "--seed" || arg == "-o" || arg == "--output" || arg == "--open" ||
           arg == "--png" || arg == "--help" || arg == "-h" || arg == kPlanOption ||
           arg == kGroupsOption || arg == kPupilsOption || arg == kSplitOption;
}

bool GoesWithCode(std::string_view arg) {
    return arg == "-o" || arg == "--output" || arg == "--open" || arg == "--png" ||
           arg == "--help" || arg == "-h" || arg == kCodeOption;
}

std::vector<std::size_t> OptionPlaces(const std::vector<std::string>& args) {
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < args.size(); ++i) {
        places.push_back(i);
        // Example: {"-o", "a.pdf", "--open"} gives places {0, 2}. If the last argument takes a
        // value but none follows, i steps past the end and the loop stops.
        if (TakesValue(args[i])) ++i;
    }
    return places;
}

bool MovesToTheSheet(std::string_view arg) {
    // Taking the options from elsewhere is refused beside parts, as the sheet's own options.
    if (arg == "--settings" || arg == kPlanOption) return false;
    // Unknown arguments stay in the piece they stand in, so reading that piece reports them.
    return IsGenerateOption(arg) && !IsPartOption(arg) && arg != kPartOption;
}

SheetArguments SplitAtParts(const std::vector<std::string>& args) {
    SheetArguments split;
    // Arguments before the first `--part` go to the sheet.
    std::vector<std::string>* piece = &split.sheet;
    const std::vector<std::size_t> places = OptionPlaces(args);
    for (std::size_t p = 0; p < places.size(); ++p) {
        // The piece runs up to the next option place, so an option is copied together with its
        // value.
        const std::size_t end = p + 1 < places.size() ? places[p + 1] : args.size();
        if (args[places[p]] == kPartOption) {
            piece = &split.parts.emplace_back();
            continue;
        }
        // Example: {"--part", "--instruction", "Do", "-o", "a.pdf"} gives sheet {"-o", "a.pdf"}
        // and parts {{"--instruction", "Do"}}.
        std::vector<std::string>* to = MovesToTheSheet(args[places[p]]) ? &split.sheet : piece;
        to->insert(to->end(), args.begin() + static_cast<std::ptrdiff_t>(places[p]),
                   args.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return split;
}

}  // namespace dudedur::cli
