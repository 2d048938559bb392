#include "cli/command_options.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

#include "frontend/form_request.h"
#include "settings/option_keys.h"
#include "worksheet/worksheet_pictures.h"

namespace dudedur::cli {
namespace {

// Reads a whole decimal integer from lo to hi.
std::optional<int64_t> ParseInteger(const std::string& text, int64_t lo, int64_t hi) {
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
    for (const Option& option : settings::kOptions) {
        if (option.flag.name != arg) continue;
        if (option.flag.group == FlagGroup::kPrintOptions && command != Command::kGenerate) break;
        return &option;
    }
    return nullptr;
}

// A list's words that stand for a position, in the order of the positions.
std::vector<std::string_view> Words(const settings::CommandLineFlag& flag) {
    std::vector<std::string_view> words;
    for (const std::string_view word : flag.words) {
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

// What an option's flag accepts, as its error messages say it.
std::string Accepts(const Option& option) {
    const settings::CommandLineFlag& flag = option.flag;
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
        accepts += i == 0 ? "" : i + 1 == words.size() ? " albo " : ", ";
        accepts += words[i];
    }
    return accepts;
}

// What a flag takes, as --help shows it: "N", "LISTA" or the words, "any|without|with".
std::string Placeholder(const Option& option) {
    const settings::CommandLineFlag& flag = option.flag;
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
        if (option.flag.group == FlagGroup::kOperations) form.*option.tick = false;
    }
}

// One line of --help: the flag from the third column, its text from the 24th, or on the next
// line when the flag reaches that far; "\n" in `text` continues it on a line of its own.
std::string HelpLine(std::string_view flag, std::string_view text) {
    constexpr std::size_t kTextColumn = 23;
    std::string line = "  " + std::string(flag);
    if (line.size() + 1 > kTextColumn) line += "\n";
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
        if (option.tick == nullptr) left += " " + Placeholder(option);
        if (option.number != nullptr) {
            help += " (" + std::to_string(option.least) + "-" + std::to_string(option.most) +
                    ", domyślnie " + std::to_string(option.defaultValue) + ")";
        } else if (option.numbers != nullptr) {
            help += " (" + std::to_string(option.least) + "-" + std::to_string(option.most) +
                    ", domyślnie wszystkie)";
        } else if (flag.most > 0) {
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
    return Status::Error("--settings: " + failure.message() +
                         "; wybierz ją w oknie programu albo podaj wartość w wierszu poleceń");
}

Status BadValue(const std::string& option, const std::string& accepts, const std::string& given) {
    return Status::Error(option + ": oczekiwano " + accepts + ", podano \"" + given + "\"");
}

}  // namespace

Result<CommandOptions> ParseCommandOptions(Command command, const std::vector<std::string>& args,
                                           const StoredFormLoader& loadStored) {
    const bool generate = command == Command::kGenerate;
    CommandOptions options;
    // The options as the window would hold them, with the numbers given in place of list entries.
    FormOptions form;
    ListNumbers numbers;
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

        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return options;
        } else if (const Option* option = OptionOfFlag(arg, command)) {
            if (option->tick != nullptr) {
                if (option->flag.group == FlagGroup::kOperations) {
                    if (!fromSettings && !operationGiven) ClearOperations(form);
                    operationGiven = true;
                }
                if (option->tick == &FormOptions::AdvOfficeCheckBoxNawiasy) bracketsGiven = true;
                form.*option->tick = true;
                continue;
            }
            const std::string accepts = Accepts(*option);
            const std::optional<std::string> text = value();
            if (!text) return Status::Error(arg + ": brak wartości; oczekiwano " + accepts);
            if (option->number != nullptr) {
                const std::optional<int64_t> number =
                    ParseInteger(*text, option->least, option->most);
                if (!number) return BadValue(arg, accepts, *text);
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
                numbers[option->key] = static_cast<int32_t>(*number);
                continue;
            }
            const auto word =
                std::find(option->flag.words.begin(), option->flag.words.end(), *text);
            if (text->empty() || word == option->flag.words.end()) {
                return BadValue(arg, accepts, *text);
            }
            form.*option->position = static_cast<int32_t>(word - option->flag.words.begin());
        } else if (arg == "--settings") {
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
            const std::optional<int64_t> seed =
                ParseInteger(*text, 0, std::numeric_limits<int64_t>::max());
            if (!seed) return BadValue(arg, "liczby naturalnej", *text);
            options.seed = static_cast<uint64_t>(*seed);
        } else if (generate && (arg == "-o" || arg == "--output")) {
            const std::optional<std::string> path = value();
            if (!path || path->empty()) {
                return Status::Error(arg + ": brak wartości; oczekiwano ścieżki pliku PDF");
            }
            options.request.outputPath = *path;
        } else if (generate && arg == "--open") {
            options.request.open = true;
        } else if (generate && arg == "--png") {
            const std::optional<std::string> folder = value();
            if (!folder || folder->empty()) {
                return Status::Error(arg + ": brak wartości; oczekiwano ścieżki folderu");
            }
            options.pngFolder = *folder;
        } else {
            return Status::Error(arg + ": nieznana opcja (zobacz --help)");
        }
    }

    if (form.AdvOfficeCheckBoxNawiasy && !form.AdvOfficeCheckBoxTrzSkladniki) {
        if (bracketsGiven) return Status::Error("--brackets: działa tylko razem z --three");
        form.AdvOfficeCheckBoxNawiasy = false;  // brackets are only in force with three arguments
    }
    // Through the window's own conversions; only stored options can lack a list's entry, and
    // `catalogue` reads no print list, so an empty one does not matter there.
    const Result<GenerationOptions> generation = GenerationOptionsFromForm(form, numbers);
    if (!generation.ok()) return NotInSettings(generation.status());
    options.request.generation = generation.value();
    if (generate) {
        const Result<WorksheetOptions> print = WorksheetOptionsFromForm(form, numbers);
        if (!print.ok()) return NotInSettings(print.status());
        options.request.worksheet = print.value();
    }
    return options;
}

std::string CommandHelp(Command command) {
    const std::string common = "Działania (bez żadnego: samo dodawanie):\n" +
                               OptionHelp(FlagGroup::kOperations) + "Opcje zadań:\n" +
                               OptionHelp(FlagGroup::kTaskOptions) +
                               HelpLine("--settings",
                                        "opcje z pliku ustawień okna; opcje podane po nim je "
                                        "zmieniają") +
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
                                        PageFileName(2) + ", …");
}

}  // namespace dudedur::cli
