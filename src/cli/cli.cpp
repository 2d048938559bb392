/*
 * Runs the command-line side of the program. RunCommandLine takes the command from argv[1] and
 * hands the remaining arguments to RunCatalogue, RunGenerate or RunSettings. Each of these parses
 * its options, writes results to stdout and problems to stderr, and returns through Finish, so a
 * result that cannot be written still fails the command. Exit codes separate wrong arguments (2)
 * from refusals at run time (1). `generate` runs in this order: choose the draw, index the
 * catalogues, make the sheet, check the PNG folder, write the PDF, then optionally open it and
 * write the page pictures.
 */
#include "cli/cli.h"

#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/catalogue_command.h"
#include "cli/command_options.h"
#include "common/build_info.h"
#include "model/catalogue_index.h"
#include "model/random.h"
#include "model/sweep.h"
#include "pdf/Pdfhdr.h"
#include "platform/desktop_opener.h"
#include "platform/system_reason.h"
#include "platform/user_folders.h"
#include "settings/form_options.h"
#include "settings/message_quote.h"
#include "settings/settings_report.h"
#include "settings/settings_store.h"
#include "worksheet/make_sheet.h"
#include "worksheet/sheet_promises.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_pictures.h"
#include "worksheet/write_sheet.h"

namespace dudedur::cli {
namespace {

// Exit codes: 0 when the command did its work, 1 when it was refused while running (catalogue,
// folder, writing or flushing failed), 2 when the arguments themselves were wrong.
constexpr int kExitOk = 0;
constexpr int kExitRefused = 1;
constexpr int kExitBadInput = 2;

constexpr const char* kUsage =
    "Użycie: dudedur [polecenie] [opcje]\n"
    "Bez polecenia uruchamia okno programu.\n\n"
    "Polecenia:\n"
    "  catalogue   wypisuje katalog zadań dla wybranych opcji\n"
    "  generate    zapisuje arkusz zadań w PDF\n"
    "  serve       udostępnia arkusze przez przeglądarkę (serwer HTTP)\n"
    "  settings    wypisuje zapisane opcje okna\n\n"
    "Opcje każdego polecenia: dudedur <polecenie> --help\n";

// Every argument problem gets the "dudedur: " prefix on stderr and exit code 2, so a script can
// tell it apart from a refusal at run time.
int BadInput(const std::string& message) {
    std::cerr << "dudedur: " << message << '\n';
    return kExitBadInput;
}

// Flushes what a command printed. Output that cannot be written (a full disk, a closed pipe) is
// a failure of the command, said on stderr.
int Finish() {
    // errno is cleared first so that a value left over from an earlier call is not reported as the
    // cause; if the flush fails without setting errno, EIO is reported instead.
    errno = 0;
    std::cout.flush();
    // Both the C++ stream and the C stdio buffer behind stdout are flushed and checked, because
    // either one can still hold output that fails only when written.
    if (std::cout.good() && std::fflush(stdout) == 0 && !std::ferror(stdout)) return kExitOk;
    const int error = errno != 0 ? errno : EIO;
    std::cerr << "dudedur: nie można wypisać wyniku: " << platform::SystemReason(error) << '\n';
    return kExitRefused;
}

// Passed to ParseCommandOptions as a loader rather than called here, so ParseArguments reads the
// settings file only when `--settings` appears among the arguments.
settings::FormOptions LoadStoredForm() { return settings::LoadSettings(settings::SettingsFile()); }

// The absolute form of a path, so that no program it is handed to can take it for an option.
std::string Absolute(const std::string& path) {
    std::error_code error;
    // The overload taking an error_code does not throw; when it fails, the path is handed on
    // exactly as given.
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

int RunCatalogue(const std::vector<std::string>& args) {
    const Result<CommandOptions> parsed =
        ParseCommandOptions(Command::kCatalogue, args, LoadStoredForm);
    if (!parsed.ok()) return BadInput(parsed.message());
    const CommandOptions& options = parsed.value();
    if (options.help) {
        std::cout << CommandHelp(Command::kCatalogue);
        return Finish();
    }
    // Checked after --help, so `--list --help` still prints help; `--list` without `--tsv` is a
    // wrong argument (exit 2), not a refusal.
    if (options.list && !options.tsv) return BadInput("--list: działa tylko razem z --tsv");
    // The counts and the problems, streamed group by group, come from an index of the catalogue.
    const Result<Dudedur> catalogue = IndexCatalogue(options.generation);
    // An indexing failure is a refusal (exit 1), and its message is printed without the "dudedur:
    // " prefix that argument errors get.
    if (!catalogue.ok()) {
        std::cerr << catalogue.message() << '\n';
        return kExitRefused;
    }
    if (options.tsv) {
        PrintCatalogueTsv(catalogue.value(), options.list, std::cout);
    } else {
        PrintCatalogue(catalogue.value(), std::cout);
    }
    return Finish();
}

int RunGenerate(const std::vector<std::string>& args) {
    const Result<CommandOptions> parsed =
        ParseCommandOptions(Command::kGenerate, args, LoadStoredForm);
    if (!parsed.ok()) return BadInput(parsed.message());
    const CommandOptions& options = parsed.value();
    if (options.help) {
        std::cout << CommandHelp(Command::kGenerate);
        return Finish();
    }
    // A sheet made from its code draws from the code's seed alone.
    SheetDraw draw;
    // codedDraw is filled by the `--code` path of ParseCommandOptions; then neither `--seed` nor
    // the clock is used and no seed is printed.
    if (options.codedDraw) {
        draw = *options.codedDraw;
    } else {
        // The seed goes to stderr so that stdout keeps only the written paths; running again with
        // `--seed` and the same options repeats the draw.
        const uint64_t seed = options.seed ? *options.seed : SeedRandomFromClock();
        std::cerr << "seed: " << seed << '\n';
        draw = DrawForRunSeed(options.spec, seed);
    }

    // Indexed before anything is made or written, so a failure here leaves no file behind.
    const Result<SheetCatalogues> catalogues = SheetCatalogues::Index(options.spec);
    if (!catalogues.ok()) {
        std::cerr << catalogues.message() << '\n';
        return kExitRefused;
    }
    // One timestamp is given to both MakeSheet and WriteSheet, so the sheet and the file it is
    // written to use the same moment.
    const std::time_t now = std::time(nullptr);
    const MadeSheet made = MakeSheet(
        options.spec, draw, std::make_shared<const SheetCatalogues>(catalogues.value()), now);
    // Beside the seed, the codes that make each version again; a code given is not repeated.
    if (!options.codedDraw) {
        for (const std::string& code : made.codes) std::cerr << "kod: " << code << '\n';
    }

    SheetOutput output = options.output;
    // An explicit `-o` path is used as given; only the default location gets keepExisting.
    if (output.path.empty()) {
        // A script may make several worksheets in one second: none of them replaces another.
        output.folder = settings::OutputFolder();
        output.keepExisting = true;
    }
    // The pages' pictures never mix with another sheet's: checked before anything is written.
    if (!options.pngFolder.empty()) {
        if (const Status usable = platform::CheckFolderForNewFiles(options.pngFolder);
            !usable.ok()) {
            std::cerr << usable.message() << '\n';
            return kExitRefused;
        }
    }
    // The window asks before such a sheet; a script gets it with the warning.
    if (const std::string broken = BrokenPromises(made); !broken.empty()) {
        std::cerr << broken << '\n';
    }
    TRolePDF pdf;
    const Result<std::string> written = WriteSheet(made, output, pdf, now);
    if (!written.ok()) {
        std::cerr << written.message() << '\n';
        return kExitRefused;
    }
    // The PDF's path is the first stdout line; the PNG paths, if any, follow one per line.
    std::cout << written.value() << '\n';
    if (options.open) {
        // A failure to open is reported but does not change the exit code, since the PDF has
        // already been written.
        if (const Status opened = platform::OpenWithDesktop(Absolute(written.value()));
            !opened.ok()) {
            std::cerr << "dudedur: nie można otworzyć dokumentu: " << opened.message() << '\n';
        }
    }
    // The pictures come after the PDF, so when they fail the command exits with 1 even though the
    // PDF exists and its path is already printed.
    if (!options.pngFolder.empty()) {
        const Result<std::vector<std::string>> pictures =
            WriteDocumentPictures(made.versions, options.pngFolder);
        if (!pictures.ok()) {
            std::cerr << pictures.message() << '\n';
            return kExitRefused;
        }
        for (const std::string& path : pictures.value()) std::cout << path << '\n';
    }
    return Finish();
}

// The sections and the number of options come from the option table.
std::string SettingsHelp() {
    std::string sections;
    const std::size_t count = settings::kSections.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The separators join the names as a Polish list: with three sections "[x], [y] i [z]",
        // with two "[x] i [y]", with one just "[x]".
        const char* separator = i == 0 ? "" : i + 1 == count ? " i " : ", ";
        sections += separator + ("[" + std::string(SectionName(settings::kSections[i])) + "]");
    }
    return "Użycie: dudedur settings [--tsv]\n"
           "Wypisuje ścieżkę pliku ustawień i każdą zapisaną opcję okna\n"
           "(sekcje " +
           sections + ",\nliczba opcji: " + std::to_string(settings::kOptions.size()) +
           ").\n"
           "  --tsv   dla skryptów: wiersz klucz<TAB>wartość na każdą opcję\n";
}

// Only `--tsv` and `--help`/`-h` are accepted; arguments are read in order, so an unknown one
// before `--help` is refused first.
int RunSettings(const std::vector<std::string>& args) {
    bool tsv = false;
    for (const std::string& arg : args) {
        if (arg == "--tsv") {
            tsv = true;
        } else if (arg == "--help" || arg == "-h") {
            std::cout << SettingsHelp();
            return Finish();
        } else {
            return BadInput(settings::ShownInput(arg) + ": nieznana opcja (zobacz --help)");
        }
    }
    const std::string path = settings::SettingsFile();
    settings::FormOptions options = settings::LoadSettings(path);
    // The stored options go through the brackets, form and large-print rules before printing, so
    // the report shows the values after those rules rather than the raw file.
    settings::ApplyBracketsRule(options);
    settings::ApplyFormRule(options);
    settings::ApplyLargePrintRule(options);
    std::cout << (tsv ? settings::SettingsTsv(options) : settings::DescribeSettings(path, options));
    return Finish();
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
    // With no command the usage goes to stderr with exit code 2; asking for help puts the same
    // text on stdout with exit code 0.
    if (argc < 2) {
        std::cerr << kUsage;
        return kExitBadInput;
    }
    const std::string command = argv[1];
    // The arguments given to each command leave out both the program name and the command word.
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "catalogue") return RunCatalogue(args);
    if (command == "generate") return RunGenerate(args);
    if (command == "settings") return RunSettings(args);
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << kUsage;
        return Finish();
    }
    if (command == "--version") {
        std::cout << "Dudedur " << kProgramVersion << '\n';
        return Finish();
    }
    return BadInput(settings::QuotedInput(command) +
                    ": nieznane polecenie (zobacz dudedur --help)");
}

}  // namespace dudedur::cli
