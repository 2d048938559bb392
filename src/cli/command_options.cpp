/*
 * Turns the arguments of `catalogue` and `generate` into CommandOptions. For `generate`,
 * ParseCommandOptions chooses one of four paths: a sheet from `--code`, a sheet from a `--plan`
 * file, a sheet in `--part`s, or a plain sheet. Every path ends in ParseArguments, which reads the
 * arguments in order into a FormOptions copy and a ListNumbers map, driven by the option table
 * settings::kOptions. When the sheet definition is refused, the fault is traced back to the option
 * that caused it, and multi-line messages are made into one line. CommandHelp builds the --help
 * text from the same table, so the help lists the flags that the parser reads.
 */
#include "cli/command_options.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "cli/sheet_arguments.h"
#include "frontend/form_request.h"
#include "settings/class_list.h"
#include "settings/message_quote.h"
#include "settings/option_keys.h"
#include "settings/sheet_plan.h"
#include "settings/sheet_plan_file.h"
#include "worksheet/coded_sheet.h"
#include "worksheet/worksheet_pictures.h"

namespace dudedur::cli {
namespace {

// Reads a whole decimal integer from lo to hi.
std::optional<int64_t> ParseInteger(const std::string& text, int64_t lo, int64_t hi) {
    // std::from_chars must use up the whole text: "12a", " 12" and "+5" are refused, "007" reads
    // as 7, and the bounds are inclusive, so with lo 1 and hi 10 the text "10" passes and "11"
    // does not.
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || rest != end || value < lo || value > hi) {
        return std::nullopt;
    }
    return value;
}

using settings::FlagGroup;
using settings::FormOptions;
using settings::Option;

// The option whose flag `arg` is, among those that `command` takes: print options are for
// `generate` only.
const Option* OptionOfFlag(std::string_view arg, Command command) {
    // The first entry whose flag name matches decides. A print option met under `catalogue` ends
    // the search with nullptr, so the caller reports it as an unknown option.
    for (const Option& option : settings::kOptions) {
        // An option without a flag (the window's own) is not given on the command line.
        if (option.flag.name.empty() || option.flag.name != arg) continue;
        if (option.flag.group == FlagGroup::kPrintOptions && command != Command::kGenerate) break;
        return &option;
    }
    return nullptr;
}

// A list's words that stand for a position, in the order of the positions.
std::vector<std::string_view> Words(const settings::CommandLineFlag& flag) {
    std::vector<std::string_view> words;
    // Empty entries hold the places of positions that have no word. They are dropped here for
    // messages and help, while ParseArguments still counts positions in the full list.
    for (const std::string_view word : flag.words) {
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

// What an option's flag accepts, as its error messages say it.
std::string Accepts(const Option& option) {
    const settings::CommandLineFlag& flag = option.flag;
    // The order of the checks (number field, number set, list entry given as a number, words) is
    // the same one Placeholder and ParseArguments use, so the message describes the branch that
    // refused the value.
    if (option.number != nullptr) {
        return "liczby całkowitej od " + std::to_string(option.least) + " do " +
               std::to_string(option.most);
    }
    if (option.numbers != nullptr) {
        return "listy liczb od " + std::to_string(option.least) + " do " +
               std::to_string(option.most) + " rozdzielonych przecinkami (np. 2,5,10)";
    }
    if (flag.most > 0) {
        return "liczby całkowitej od " + std::to_string(flag.least) + " do " +
               std::to_string(flag.most);
    }
    const std::vector<std::string_view> words = Words(flag);
    std::string accepts;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // With the words a, b and c this gives "a, b albo c"; with a single word just that word.
        accepts += i == 0 ? "" : i + 1 == words.size() ? " albo " : ", ";
        accepts += words[i];
    }
    return accepts;
}

// What a flag takes, as --help shows it: "N", "LISTA" or the words, "any|without|with".
std::string Placeholder(const Option& option) {
    const settings::CommandLineFlag& flag = option.flag;
    // Placeholder is used only for options without a tick (OptionHelp checks this); tick flags
    // show no placeholder.
    if (option.number != nullptr || flag.most > 0) return "N";
    if (option.numbers != nullptr) return "LISTA";
    std::string placeholder;
    for (const std::string_view word : Words(flag)) {
        placeholder += (placeholder.empty() ? "" : "|") + std::string(word);
    }
    return placeholder;
}

// Without an operation given, the window's first-run operations (addition alone); the first one
// given replaces them.
void ClearOperations(FormOptions& form) {
    for (const Option& option : settings::kOptions) {
        // Clears every operation tick through its pointer to member, leaving the other fields of
        // the form as they are.
        if (option.flag.group == FlagGroup::kOperations) form.*option.tick = false;
    }
}

// One line of --help: the flag from the third column, its text from the 24th, or on the next
// line when the flag reaches that far; "\n" in `text` continues it on a line of its own.
std::string HelpLine(std::string_view flag, std::string_view text) {
    // The column is counted from zero, so 23 is the 24th column. "--seed N" becomes "  --seed N",
    // 10 characters, and is padded with 13 spaces. A line of 22 or more characters ends with a
    // newline and the text starts on the next line after 23 spaces.
    constexpr std::size_t kTextColumn = 23;
    std::string line = "  " + std::string(flag);
    if (line.size() + 1 > kTextColumn) line += "\n";
    // When the line has no newline, rfind returns npos and npos + 1 wraps to 0, so the whole line
    // length is used.
    line.append(kTextColumn - (line.size() - (line.rfind('\n') + 1)), ' ');
    for (const char c : text) {
        line += c;
        if (c == '\n') line.append(kTextColumn, ' ');
    }
    return line + "\n";
}

// The --help lines of the options under one heading, in the table's order.
std::string OptionHelp(FlagGroup group) {
    std::string text;
    for (const Option& option : settings::kOptions) {
        const settings::CommandLineFlag& flag = option.flag;
        if (flag.group != group || flag.name.empty()) continue;
        std::string left(flag.name);
        std::string help(flag.help);
        // Only options that take a value get a placeholder after the flag.
        if (option.tick == nullptr) left += " " + Placeholder(option);
        if (option.number != nullptr) {
            help += " (" + std::to_string(option.least) + "-" + std::to_string(option.most) +
                    ", domyślnie " + std::to_string(option.defaultValue) + ")";
        } else if (option.numbers != nullptr) {
            help += " (" + std::to_string(option.least) + "-" + std::to_string(option.most) +
                    ", domyślnie wszystkie)";
        } else if (flag.most > 0) {
            // For a list entry given as a number, the default shown is the list's entry text at
            // defaultValue, or nothing when there is no such entry.
            const std::string_view fallback =
                settings::ListEntry(option.entries, option.defaultValue).value_or("");
            help += " (" + std::to_string(flag.least) + "-" + std::to_string(flag.most) +
                    ", domyślnie " + std::string(fallback) + ")";
        }
        text += HelpLine(left, help);
    }
    return text;
}

Status NotInSettings(const Status& failure) {
    // Used when GenerationOptionsFromForm or SheetDefinitionFrom fail with no option to blame,
    // which is the case of an entry missing from a stored list.
    return Status::Error("--settings: " + failure.message() +
                         "; wybierz ją w oknie programu albo podaj wartość w wierszu poleceń");
}

Status BadValue(const std::string& option, const std::string& accepts, const std::string& given) {
    return Status::Error(option + ": oczekiwano " + accepts + ", podano " +
                         settings::QuotedInput(given));
}

// What the arguments say, before the window's conversions.
// One line: a refusal meant for a message box may be several.
std::string OneLine(std::string text) {
    // Paragraph breaks are turned into one space first, so a blank line does not leave two spaces;
    // the search continues from the replaced place.
    for (std::size_t found = text.find("\n\n"); found != std::string::npos;
         found = text.find("\n\n", found)) {
        text.replace(found, 2, " ");
    }
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

Status NotWith(std::string_view option, std::string_view other, std::string_view why = "") {
    return Status::Error(std::string(option) + ": nie działa razem z " + std::string(other) +
                         std::string(why));
}

struct ParsedArguments {
    CommandOptions options;  // without the request's generation and worksheet options
    // The options as the window would hold them, with the numbers given in place of list entries.
    FormOptions form;
    ListNumbers numbers;
};

// Reads the arguments in order (see ParseCommandOptions).
Result<ParsedArguments> ParseArguments(Command command, const std::vector<std::string>& args,
                                       const StoredFormLoader& loadStored) {
    const bool generate = command == Command::kGenerate;
    // parsed starts from default FormOptions: without `--settings`, only the flags given change
    // it.
    ParsedArguments parsed;
    CommandOptions& options = parsed.options;
    FormOptions& form = parsed.form;
    ListNumbers& numbers = parsed.numbers;
    // These three flags follow `--settings`: it resets them, so that flags after it are judged
    // against the stored options.
    bool fromSettings = false;
    bool operationGiven = false;
    bool bracketsGiven = false;

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The value of an option that takes one, as the next argument.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };

        // --help ends reading at once, so the arguments after it are not checked, even if they are
        // wrong.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return parsed;
        } else if (const Option* option = OptionOfFlag(arg, command)) {
            if (option->tick != nullptr) {
                if (option->flag.group == FlagGroup::kOperations) {
                    // The first operation flag clears the default operations unless `--settings`
                    // came before it. `--sub --mul` gives only subtraction and multiplication,
                    // while `--settings --mul` adds multiplication to the stored ones.
                    if (!fromSettings && !operationGiven) ClearOperations(form);
                    operationGiven = true;
                }
                // Recorded so that a check after the loop can tell brackets asked for on the
                // command line from brackets that came from the stored settings.
                if (option->tick == &FormOptions::AdvOfficeCheckBoxNawiasy) bracketsGiven = true;
                form.*option->tick = true;
                // --missing is the other name of --form argument.
                if (option->tick == &FormOptions::AdvOfficeCheckBoxNiewiadoma) {
                    // --missing ticks the "argument" form through TickMissingArgument, in the same
                    // way `--form argument` does through PickForm.
                    settings::TickMissingArgument(form, true);
                }
                continue;
            }
            const std::string accepts = Accepts(*option);
            const std::optional<std::string> text = value();
            // A flag that needs a value and comes last has nothing to take.
            if (!text) return Status::Error(arg + ": brak wartości; oczekiwano " + accepts);
            if (option->number != nullptr) {
                const std::optional<int64_t> number =
                    ParseInteger(*text, option->least, option->most);
                if (!number) return BadValue(arg, accepts, *text);
                // ParseInteger has already checked the table's least..most range before the value
                // is narrowed to the field's width.
                form.*option->number = static_cast<int32_t>(*number);
                continue;
            }
            if (option->numbers != nullptr) {
                // The empty list would leave out every multiplication and division.
                const std::optional<settings::NumberSet> set =
                    settings::ParseNumberSet(*text, option->least, option->most);
                if (!set || *set == 0) return BadValue(arg, accepts, *text);
                form.*option->numbers = *set;
                continue;
            }
            if (option->flag.most > 0) {
                const std::optional<int64_t> number =
                    ParseInteger(*text, option->flag.least, option->flag.most);
                if (!number) return BadValue(arg, accepts, *text);
                // Stored by the option's key in numbers, not in the form: the count stands in
                // place of a list entry, and a later flag with the same key replaces it.
                numbers[option->key] = static_cast<int32_t>(*number);
                continue;
            }
            const auto word =
                std::find(option->flag.words.begin(), option->flag.words.end(), *text);
            // The empty check is needed because the full word list keeps empty entries for
            // positions without a word, and an empty value would otherwise match one of them.
            if (text->empty() || word == option->flag.words.end()) {
                return BadValue(arg, accepts, *text);
            }
            // The position is the index in the full word list, empty entries included, so it
            // matches the positions the form uses.
            form.*option->position = static_cast<int32_t>(word - option->flag.words.begin());
            // PickForm runs after the position is set, so what it derives from the form choice
            // follows the value just given.
            if (option->position == &FormOptions::AdvComboBoxFormaZadania) {
                settings::PickForm(form, form.AdvComboBoxFormaZadania);
            }
        } else if (arg == "--settings") {
            // --settings replaces all form values and numbers read before it: `--sub --settings`
            // keeps only the stored options. It does not touch CommandOptions such as `--seed` or
            // `-o`.
            form = loadStored();
            settings::ApplyBracketsRule(form);
            numbers.clear();
            fromSettings = true;
            operationGiven = bracketsGiven = false;
        } else if (!generate && arg == "--tsv") {
            options.tsv = true;
        } else if (!generate && arg == "--list") {
            options.list = true;
        } else if (generate && arg == "--seed") {
            const std::optional<std::string> text = value();
            if (!text) return Status::Error(arg + ": brak wartości; oczekiwano liczby naturalnej");
            // The seed is limited to the int64_t range, so converting it to uint64_t keeps its
            // value.
            const std::optional<int64_t> seed =
                ParseInteger(*text, 0, std::numeric_limits<int64_t>::max());
            if (!seed) return BadValue(arg, "liczby naturalnej", *text);
            options.seed = static_cast<uint64_t>(*seed);
        } else if (generate && (arg == "-o" || arg == "--output")) {
            const std::optional<std::string> path = value();
            if (!path || path->empty()) {
                return Status::Error(arg + ": brak wartości; oczekiwano ścieżki pliku PDF");
            }
            options.output.path = *path;
        } else if (generate && arg == "--open") {
            options.open = true;
        } else if (generate && arg == kGroupsOption) {
            const std::optional<std::string> text = value();
            const std::string accepts =
                "liczby od " + std::to_string(kLeastGroups) + " do " + std::to_string(kMostGroups);
            if (!text) return Status::Error(arg + ": brak wartości; oczekiwano " + accepts);
            const std::optional<int64_t> groups = ParseInteger(*text, kLeastGroups, kMostGroups);
            if (!groups) return BadValue(arg, accepts, *text);
            // --groups and --pupils exclude each other in either order; repeating the same one
            // replaces its earlier value.
            if (options.spec.audience.audience == Audience::kPupils) {
                return NotWith(arg, kPupilsOption);
            }
            options.spec.audience = {.audience = Audience::kGroups,
                                     .groups = static_cast<int32_t>(*groups),
                                     .pupils = {}};
        } else if (generate && arg == kPupilsOption) {
            const std::optional<std::string> path = value();
            if (!path || path->empty()) {
                return Status::Error(arg +
                                     ": brak wartości; oczekiwano ścieżki pliku z listą "
                                     "uczniów");
            }
            if (options.spec.audience.audience == Audience::kGroups) {
                return NotWith(arg, kGroupsOption);
            }
            Result<std::vector<std::string>> pupils = settings::ReadClassList(*path);
            if (!pupils.ok()) return Status::Error(arg + ": " + OneLine(pupils.message()));
            // A list of pupils keeps the least number of groups in its groups field; the pupils'
            // names decide the versions.
            options.spec.audience = {.audience = Audience::kPupils,
                                     .groups = kLeastGroups,
                                     .pupils = std::move(pupils).value()};
        } else if (generate && arg == kSplitOption) {
            options.output.split = true;
        } else if (generate && arg == "--png") {
            const std::optional<std::string> folder = value();
            if (!folder || folder->empty()) {
                return Status::Error(arg + ": brak wartości; oczekiwano ścieżki folderu");
            }
            options.pngFolder = *folder;
        } else {
            return Status::Error(settings::ShownInput(arg) + ": nieznana opcja (zobacz --help)");
        }
    }

    // The checks after the loop do not depend on the order of the flags; `--split` for a single
    // person is refused whether it came before or after other flags.
    if (options.output.split && options.spec.audience.audience == Audience::kOnePerson) {
        return Status::Error(std::string(kSplitOption) + ": działa tylko razem z " +
                             std::string(kGroupsOption) + " albo " + std::string(kPupilsOption));
    }
    // Brackets without three arguments are an error only when `--brackets` was given after any
    // `--settings`; when they come from the stored options, they are dropped without a message.
    if (form.AdvOfficeCheckBoxNawiasy && !form.AdvOfficeCheckBoxTrzSkladniki) {
        if (bracketsGiven) return Status::Error("--brackets: działa tylko razem z --three");
        form.AdvOfficeCheckBoxNawiasy = false;  // brackets are only in force with three arguments
    }
    // A sum of two arguments never passes 200: a wider range would make the same exercises.
    if (const auto range = numbers.find(settings::OptionOf(&FormOptions::ComboZakresDodawanie).key);
        range != numbers.end() &&
        range->second > WidestAddRange(form.AdvOfficeCheckBoxTrzSkladniki)) {
        return Status::Error("--add-range: z dwoma argumentami zakres sięga najwyżej " +
                             std::to_string(WidestAddRange(false)) + " (z --three " +
                             std::to_string(WidestAddRange(true)) + "), podano " +
                             std::to_string(range->second));
    }
    // Large print takes 10 problems unless --problems says otherwise.
    settings::ApplyLargePrintRule(form);
    return parsed;
}

// --- A sheet in parts, and a sheet from a sheet file ----------------------------------------

// The first paragraph of a refusal meant for a message box, as a command line says it: from a
// small letter, without the full stop.
std::string AsOptionMessage(const std::string& text) {
    // Only the first paragraph is kept: a refusal's text up to the first blank line.
    std::string line = text.substr(0, text.find("\n\n"));
    if (line.ends_with('.')) line.pop_back();
    // The refusals start with a capital of Polish's alphabet; only the ASCII ones and "Ć" do.
    if (!line.empty() && line[0] >= 'A' && line[0] <= 'Z') {
        line[0] = static_cast<char>(line[0] - 'A' + 'a');
    } else if (line.starts_with("Ć")) {
        line.replace(0, std::string_view("Ć").size(), "ć");
    }
    return OneLine(line);
}

// The option a refusal of the sheet's definition points at.
std::string_view OptionOfFault(DefinitionFault fault, bool inParts) {
    // A missing operation in a sheet with parts, as well as kNone and kParts, falls through to the
    // `--part` flag.
    switch (fault) {
        case DefinitionFault::kOperation:
            // A sheet of one kind has addition unless the stored options say otherwise.
            if (!inParts) return "--settings";
            break;
        case DefinitionFault::kProblems:
            return "--problems";
        case DefinitionFault::kInstruction:
            return kInstructionOption;
        case DefinitionFault::kSets:
            return "--sets";
        case DefinitionFault::kAudience:
            return kGroupsOption;
        case DefinitionFault::kNone:
        case DefinitionFault::kParts:
            break;
    }
    return kPartOption;
}

// The definition of the sheet that `plan` and the numbers given describe, for `options`' audience.
Result<SheetDefinition> DefinitionOf(const settings::SheetPlan& plan, const CommandOptions& options,
                                     const ListNumbers& sheetNumbers,
                                     std::span<const ListNumbers> partNumbers = {}) {
    DefinitionFault fault = DefinitionFault::kNone;
    Result<SheetDefinition> spec =
        SheetDefinitionFrom(plan, options.spec.audience, sheetNumbers, partNumbers, &fault);
    if (spec.ok()) return spec;
    // Only a list of the stored options can lack an entry.
    if (fault == DefinitionFault::kNone) return NotInSettings(spec.status());
    return Status::Error(std::string(OptionOfFault(fault, !plan.parts.empty())) + ": " +
                         AsOptionMessage(spec.message()));
}

// Whether `args` holds the option `name` where an option stands.
bool Mentions(const std::vector<std::string>& args, std::string_view name) {
    // Only the places OptionPlaces returns are compared, not every argument.
    const std::vector<std::size_t> places = OptionPlaces(args);
    return std::any_of(places.begin(), places.end(),
                       [&](std::size_t place) { return args[place] == name; });
}

bool AsksForHelp(const SheetArguments& split) {
    if (Mentions(split.sheet, "--help") || Mentions(split.sheet, "-h")) return true;
    return std::any_of(split.parts.begin(), split.parts.end(), [](const auto& part) {
        return Mentions(part, "--help") || Mentions(part, "-h");
    });
}

CommandOptions Help() {
    // The only field set is help; the caller prints CommandHelp, and none of the other arguments
    // are checked.
    CommandOptions options;
    options.help = true;
    return options;
}

Status OnlyInAPart(std::string_view option) {
    return Status::Error(std::string(option) + ": opcja części arkusza; podaj ją po " +
                         std::string(kPartOption));
}

// The options of one part: the part's flags go through ParseArguments on their own;
// `--instruction` is the part's alone, and the number of `--problems` is the part's count.
Result<settings::PartOptions> ParsePart(const std::vector<std::string>& args, ListNumbers& numbers,
                                        const StoredFormLoader& loadStored) {
    // The instruction is taken out before ParseArguments, which does not know that flag; a later
    // `--instruction` in the same part replaces an earlier one.
    std::optional<std::string> instruction;
    std::vector<std::string> rest;
    for (const std::size_t place : OptionPlaces(args)) {
        const std::string& arg = args[place];
        const bool hasValue = place + 1 < args.size() && TakesValue(arg);
        if (arg == kInstructionOption) {
            if (!hasValue) {
                return Status::Error(arg + ": brak wartości; oczekiwano tekstu polecenia");
            }
            const std::string& text = args[place + 1];
            // Both CR and LF are refused; an empty text passes, which means the part has no
            // instruction.
            if (text.find_first_of("\r\n") != std::string::npos) {
                return Status::Error(arg + ": polecenie to jeden wiersz, bez znaku końca wiersza");
            }
            if (!settings::IsUtf8(text)) {
                return Status::Error(arg + ": tekst polecenia nie jest zapisany w UTF-8");
            }
            instruction = text;
            continue;
        }
        // The sheet's own options were taken out of the parts (SplitAtParts).
        if (arg == "--settings" || arg == kPlanOption) return NotWith(arg, kPartOption);
        rest.push_back(arg);
        if (hasValue) rest.push_back(args[place + 1]);
    }
    // Parsed as `generate` with the part's own arguments only, so a part starts from the default
    // form and, without an operation, has addition alone.
    Result<ParsedArguments> read = ParseArguments(Command::kGenerate, rest, loadStored);
    if (!read.ok()) return read.status();
    settings::PartOptions part;
    part.options = read.value().form;
    numbers = std::move(read.value().numbers);
    // The part's own count, not the entry of the set's list that the flag stands for elsewhere.
    const std::string_view problemsKey =
        settings::OptionOf(&FormOptions::AdvComboBoxLiczbaZadan).key;
    // For `--part --sub --problems 8` the part gets 8 problems, and the key is removed so that the
    // count is not also read as a list entry.
    if (const auto problems = numbers.find(problemsKey); problems != numbers.end()) {
        part.problems = problems->second;
        numbers.erase(problems);
    }
    part.instruction = std::move(instruction);
    return part;
}

Result<CommandOptions> ParseSheetInParts(const SheetArguments& split,
                                         const StoredFormLoader& loadStored) {
    if (AsksForHelp(split)) return Help();
    // The arguments before and after the parts describe the whole sheet, so part-only flags and
    // `--settings` are refused there.
    for (const std::size_t place : OptionPlaces(split.sheet)) {
        const std::string& arg = split.sheet[place];
        if (IsPartOption(arg)) return OnlyInAPart(arg);
        if (arg == "--settings") return NotWith(arg, kPartOption);
    }
    Result<ParsedArguments> sheet = ParseArguments(Command::kGenerate, split.sheet, loadStored);
    if (!sheet.ok()) return sheet.status();

    // The sheet-level form becomes the plan's options; numbers has one map per part, at the same
    // index as plan.parts.
    settings::SheetPlan plan{.options = sheet.value().form, .parts = {}};
    std::vector<ListNumbers> numbers(split.parts.size());
    for (std::size_t place = 0; place < split.parts.size(); ++place) {
        // A part with no arguments, as in `--part --part`, is refused with its 1-based number.
        if (split.parts[place].empty()) {
            return Status::Error(std::string(kPartOption) + ": część " + std::to_string(place + 1) +
                                 " jest pusta; podaj po " + std::string(kPartOption) +
                                 " jej działania i opcje");
        }
        Result<settings::PartOptions> part =
            ParsePart(split.parts[place], numbers[place], loadStored);
        if (!part.ok()) return part.status();
        plan.parts.push_back(std::move(part).value());
    }
    CommandOptions options = std::move(sheet.value().options);
    // The sheet's numbers and each part's numbers are passed separately, so DefinitionOf can blame
    // a refusal on the right option.
    Result<SheetDefinition> spec = DefinitionOf(plan, options, sheet.value().numbers, numbers);
    if (!spec.ok()) return spec.status();
    options.spec = std::move(spec).value();
    return options;
}

Result<CommandOptions> ParseSheetFromPlan(const SheetArguments& split,
                                          const StoredFormLoader& loadStored) {
    if (AsksForHelp(split)) return Help();
    // Parts given with `--plan` are refused, because the plan file holds its own parts.
    if (!split.parts.empty()) {
        return NotWith(kPartOption, kPlanOption, "; części są w pliku arkusza");
    }
    std::optional<std::string> path;
    std::vector<std::string> rest;
    const std::vector<std::string>& args = split.sheet;
    for (const std::size_t place : OptionPlaces(args)) {
        const std::string& arg = args[place];
        const bool hasValue = place + 1 < args.size() && TakesValue(arg);
        if (arg == kPlanOption) {
            // An empty path is treated the same as a missing one.
            if (!hasValue || args[place + 1].empty()) {
                return Status::Error(arg + ": brak wartości; oczekiwano ścieżki pliku arkusza");
            }
            if (path) return Status::Error(arg + ": podano dwa razy");
            path = args[place + 1];
            continue;
        }
        // Only the generate options that GoesWithPlan allows stay beside the file; the rest would
        // conflict with the sheet options in the file.
        if (IsGenerateOption(arg) && !GoesWithPlan(arg)) {
            return NotWith(arg, kPlanOption, "; opcje arkusza są w pliku arkusza");
        }
        rest.push_back(arg);
        if (hasValue) rest.push_back(args[place + 1]);
    }
    Result<ParsedArguments> read = ParseArguments(Command::kGenerate, rest, loadStored);
    if (!read.ok()) return read.status();
    // The file is read only after the other arguments are accepted, so errors in the arguments are
    // reported before errors in the file.
    const Result<settings::SheetPlan> plan = settings::ReadSheetPlan(*path);
    if (!plan.ok()) return Status::Error(std::string(kPlanOption) + ": " + OneLine(plan.message()));
    CommandOptions options = std::move(read.value().options);
    // SheetDefinitionFrom is called without separate numbers, so the definition comes from the
    // file and the audience given by `--groups` or `--pupils`.
    Result<SheetDefinition> spec = SheetDefinitionFrom(plan.value(), options.spec.audience);
    if (!spec.ok()) {
        return Status::Error(std::string(kPlanOption) + ": " + *path + ": " +
                             OneLine(spec.message()));
    }
    options.spec = std::move(spec).value();
    return options;
}

// A version of a class sheet made again from its code: nothing of the sheet may be given beside
// it, only where it goes.
Result<CommandOptions> ParseSheetFromCode(const SheetArguments& split,
                                          const StoredFormLoader& loadStored) {
    if (AsksForHelp(split)) return Help();
    if (!split.parts.empty()) return NotWith(kPartOption, kCodeOption, "; kod zawiera cały arkusz");
    std::optional<std::string> text;
    std::optional<std::string> notWithCode;
    std::vector<std::string> rest;
    const std::vector<std::string>& args = split.sheet;
    for (const std::size_t place : OptionPlaces(args)) {
        const std::string& arg = args[place];
        const bool hasValue = place + 1 < args.size() && TakesValue(arg);
        if (arg == kCodeOption) {
            if (!hasValue || args[place + 1].empty()) {
                return Status::Error(arg + ": brak wartości; oczekiwano kodu arkusza");
            }
            if (text) return Status::Error(arg + ": podano dwa razy");
            text = args[place + 1];
            continue;
        }
        // The first argument that does not go with a code is only remembered here; it is reported
        // after the code has been read.
        if (!GoesWithCode(arg) && !notWithCode) notWithCode = arg;
        rest.push_back(arg);
        if (hasValue) rest.push_back(args[place + 1]);
    }
    // The code first: what follows a code that does not read is most likely part of it.
    Result<CodedSheet> coded = SheetFromCode(*text);
    if (!coded.ok()) return Status::Error(std::string(kCodeOption) + ": " + coded.message());
    if (notWithCode) return NotWith(*notWithCode, kCodeOption, "; kod zawiera cały arkusz");
    Result<ParsedArguments> read = ParseArguments(Command::kGenerate, rest, loadStored);
    if (!read.ok()) return read.status();
    CommandOptions options = std::move(read.value().options);
    // The sheet and the draw come only from the code; the parsed form is not used beyond its
    // check.
    options.spec = std::move(coded.value().spec);
    options.codedDraw = std::move(coded.value().draw);
    return options;
}

}  // namespace

Result<CommandOptions> ParseCommandOptions(Command command, const std::vector<std::string>& args,
                                           const StoredFormLoader& loadStored) {
    const bool generate = command == Command::kGenerate;
    // The checks go in order: `--code` first, then `--plan`, then parts; `--instruction` without
    // any part is refused.
    if (generate) {
        const SheetArguments split = SplitAtParts(args);
        if (Mentions(split.sheet, kCodeOption)) return ParseSheetFromCode(split, loadStored);
        if (Mentions(split.sheet, kPlanOption)) return ParseSheetFromPlan(split, loadStored);
        if (!split.parts.empty()) return ParseSheetInParts(split, loadStored);
        if (Mentions(args, kInstructionOption)) return OnlyInAPart(kInstructionOption);
    }
    Result<ParsedArguments> read = ParseArguments(command, args, loadStored);
    if (!read.ok()) return read.status();
    CommandOptions options = std::move(read.value().options);
    // With --help the form is not converted, so a missing stored entry cannot turn a request for
    // help into an error.
    if (options.help) return options;
    const FormOptions& form = read.value().form;
    const ListNumbers& numbers = read.value().numbers;
    // Through the window's own conversions; only stored options can lack a list's entry, and
    // `catalogue` reads no print list, so an empty one does not matter there.
    const Result<GenerationOptions> generation = GenerationOptionsFromForm(form, numbers);
    if (!generation.ok()) return NotInSettings(generation.status());
    options.generation = generation.value();
    if (generate) {
        // A plain sheet is defined as a plan with no parts, so it goes through the same
        // DefinitionOf path as a sheet in parts.
        Result<SheetDefinition> spec =
            DefinitionOf({.options = form, .parts = {}}, options, numbers);
        if (!spec.ok()) return spec.status();
        options.spec = std::move(spec).value();
    }
    return options;
}

namespace {

// The help of a sheet in parts and of --plan, for `generate`.
std::string PartsHelp() {
    const std::string parts = std::to_string(kMaxSheetParts);
    const std::string rows = std::to_string(kMaxRowsPerSet);
    // The example instructions are taken from DefaultInstruction, so the help shows the texts a
    // part gets when it has no `--instruction`.
    const auto instruction = [](ExerciseForm form, BlankStyle blanks) {
        return "\"" + std::string(DefaultInstruction(form, blanks)) + "\"";
    };
    return "Arkusz w częściach (najwyżej " + parts + " części, razem najwyżej " + rows +
           " zadań w zestawie):\n" +
           HelpLine(kPartOption,
                    "zaczyna część; działania, opcje zadań, --form, --missing,\n"
                    "--problems i --instruction po nim należą do tej części\n"
                    "(bez działania: samo dodawanie); opcje arkusza (--sets, --per-page,\n"
                    "--pupil-line, --large, --blanks, --no-repeats, --seed, -o, --open,\n"
                    "--png) stoją przed częściami albo po nich, opcje części tylko po\n"
                    "--part") +
           HelpLine("--problems N", "w części: liczba jej zadań (1-" + rows + ", domyślnie " +
                                        std::to_string(kDefaultPartProblems) + ")") +
           HelpLine(std::string(kInstructionOption) + " TEKST",
                    "w części: polecenie nad jej zadaniami (domyślnie według\n"
                    "formy, np. " +
                        instruction(ExerciseForm::kResult, BlankStyle::kLines) + ", " +
                        instruction(ExerciseForm::kArgument, BlankStyle::kLines) +
                        ", z okienkami\n" +
                        instruction(ExerciseForm::kArgument, BlankStyle::kBoxes) +
                        ");\npusty TEKST: bez polecenia") +
           HelpLine(std::string(kPlanOption) + " PLIK",
                    "arkusz z pliku arkusza (INI w UTF-8 z kluczami pliku\n"
                    "ustawień i sekcjami [" +
                        std::string(settings::kPartSections.front()) + "] … [" +
                        std::string(settings::kPartSections.back()) +
                        "]); razem z nim\ntylko --seed, -o, --open, --png, --groups, --pupils "
                        "i --split");
}

// The help of a sheet for a class, for `generate`.
std::string ClassHelp() {
    return "Arkusz dla klasy (wersje równie trudne, każda z innymi zadaniami):\n" +
           HelpLine(std::string(kGroupsOption) + " N",
                    "arkusz dla N grup (" + std::to_string(kLeastGroups) + "-" +
                        std::to_string(kMostGroups) + "): Grupa A, Grupa B, …") +
           HelpLine(std::string(kPupilsOption) + " PLIK",
                    "arkusz dla każdego ucznia z listy: tekst (UTF-8 albo\n"
                    "Windows-1250), jedno imię i nazwisko w wierszu (najwyżej " +
                        std::to_string(kMostPupils) + ")") +
           HelpLine(std::string(kCodeOption) + " KOD",
                    "ta wersja arkusza jeszcze raz, z kodu z jej stron\n"
                    "(\"Kod arkusza: …\"); razem z nim tylko -o, --open i --png") +
           HelpLine(std::string(kSplitOption),
                    "z --groups albo --pupils: każda wersja w osobnym pliku PDF,\n"
                    "w folderze nazwanym jak dokument (albo w folderze -o)");
}

}  // namespace

std::string CommandHelp(Command command) {
    // The operations, task options, `--settings` and help lines are shared by both commands; only
    // `generate` adds the print options, seed, output, parts and class help.
    const std::string common = "Działania (bez żadnego: samo dodawanie):\n" +
                               OptionHelp(FlagGroup::kOperations) + "Opcje zadań:\n" +
                               OptionHelp(FlagGroup::kTaskOptions) +
                               HelpLine("--settings",
                                        "opcje z pliku ustawień okna, bez części arkusza i bez\n"
                                        "listy uczniów; opcje podane po nim je zmieniają") +
                               HelpLine("-h, --help", "ta pomoc");
    if (command == Command::kCatalogue) {
        return "Użycie: dudedur catalogue [opcje]\n"
               "Wypisuje katalog wszystkich poprawnych zadań dla wybranych opcji, grupa po "
               "grupie.\n\n" +
               common + "Wyjście:\n" +
               HelpLine("--tsv",
                        "dla skryptów: group<TAB>op1<TAB>op2<TAB>count na grupę,\n"
                        "na końcu total<TAB>count") +
               HelpLine("--list",
                        "z --tsv: po każdej grupie jej zadania,\n"
                        "a<TAB>b<TAB>c<TAB>op1<TAB>op2<TAB>bracketMode<TAB>result");
    }
    return "Użycie: dudedur generate [opcje]\n"
           "Zapisuje arkusz zadań w PDF i wypisuje jego ścieżkę.\n\n" +
           common + "Opcje wydruku:\n" + OptionHelp(FlagGroup::kPrintOptions) +
           HelpLine("--seed N",
                    "ziarno losowania; to samo ziarno i te same opcje dają\n"
                    "te same zadania") +
           HelpLine("-o, --output PLIK",
                    "zapisz do PLIKU (domyślnie: zadania_<data>.pdf w folderze\n"
                    "Dudedur w dokumentach)") +
           HelpLine("--open", "otwórz gotowy dokument w przeglądarce PDF") +
           HelpLine("--png FOLDER", "zapisz też każdą stronę jako obraz PNG (" +
                                        std::to_string(static_cast<int>(kPngDotsPerInch)) +
                                        " dpi) w FOLDERZE:\n" + PageFileName(1) + ", " +
                                        PageFileName(2) + ", …") +
           PartsHelp() + ClassHelp();
}

}  // namespace dudedur::cli
