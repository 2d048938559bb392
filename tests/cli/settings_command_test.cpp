// `dudedur settings` and the `--settings` option of `generate` and `catalogue`, run as a program
// with its per-user folders in a temporary home.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "run_program.h"
#include "temp_folder.h"

namespace dudedur::cli {
namespace {

using testing::ProgramRun;
using testing::RunDudedur;
using testing::RunProgram;
using testing::TempFolder;

// Splits at '\n' with getline, so a trailing newline adds no empty last line and an empty text
// gives no lines: "a\nb\n" gives {"a", "b"}. A '\r' before the '\n' would stay at the end of its
// line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Each test gets a fresh fixture and so its own temporary home_. A settings file stored by one
// test never reaches another, and every path the program reads or writes is inside home_.
class SettingsCommandTest : public ::testing::Test {
  protected:
    // Must agree with the XDG_CONFIG_HOME that Run passes (home_/config). The tests expect the
    // program to keep its file at ruzerod/dudedur/dudedur.ini under that folder.
    std::string SettingsFile() const { return home_ / "config/ruzerod/dudedur/dudedur.ini"; }
    // Lies under home_/docs, which Run passes as XDG_DOCUMENTS_DIR. The trailing slash lets a
    // plain string prefix such as OutputFolder() + "zadania_" name files directly inside the
    // folder.
    std::string OutputFolder() const { return home_ / "docs/Dudedur/"; }

    // The folder is made first because an ofstream creates no directories. Binary mode writes
    // "\r\n" exactly as given. Each call replaces the whole file, which the loops below rely on
    // when they store a new file per case.
    void StoreSettings(const std::string& text) const {
        std::filesystem::create_directories(home_ / "config/ruzerod/dudedur");
        std::ofstream(SettingsFile(), std::ios::binary) << text;
    }

    // Every run sees the temporary home through HOME, XDG_CONFIG_HOME and XDG_DOCUMENTS_DIR, so
    // the program never touches the real user's settings or documents.
    ProgramRun Run(const std::vector<std::string>& args) const {
        return RunDudedur(args, {{"HOME", home_ / "home"},
                                 {"XDG_CONFIG_HOME", home_ / "config"},
                                 {"XDG_DOCUMENTS_DIR", home_ / "docs"}});
    }

    // The number of pages of a PDF file, as pdfinfo reports it.
    static int PageCount(const std::string& path) {
        // Takes the first "Pages:" line of pdfinfo's output. std::stoi skips the spaces after the
        // colon, so "Pages:          5" gives 5.
        for (const std::string& line : Lines(RunProgram({"pdfinfo", path}).out)) {
            if (line.starts_with("Pages:")) return std::stoi(line.substr(6));
        }
        // Reached when pdfinfo prints no such line, as for a missing file. The page assertions
        // then fail on -1 rather than throwing.
        return -1;
    }

    // Converted to a path through operator/ and to std::string where a helper needs text.
    TempFolder home_;
};

// No file is stored, so every option shows its default and the run must leave the file uncreated.
TEST_F(SettingsCommandTest, FirstRunPrintsThePathAndTheDefaults) {
    const ProgramRun run = Run({"settings"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    // 25 lines: one line naming the settings file and one line per option.
    ASSERT_EQ(lines.size(), 25u) << "the path and the twenty-four options\n" << run.out;
    EXPECT_EQ(lines[0], "Plik ustawień: " + SettingsFile());
    EXPECT_FALSE(std::filesystem::exists(SettingsFile())) << "reading must not create the file";
}

TEST_F(SettingsCommandTest, EachOptionShowsItsValueAndMeaning) {
    // Mixes values the program must repair, with CRLF line ends. "nie" leaves CBDodawanie at its
    // default 1. ComboZakresOdejmowanie=7 becomes -1 (no choice). The hex 0x2 and 0x5 read as 2
    // and 5. LiniaUcznia=5 shows as checked. NajmniejszyWynik=101 falls to 0 and LiczbaGrup=7 to
    // 2. "4, 3" becomes 3,4. Nawiasy=1 is cleared because TrzSkladniki stays 0.
    StoreSettings(
        "[Form]\r\nCBMnozenie=2\r\nCBDodawanie=nie\r\nAdvOfficeCheckBoxNawiasy=1\r\n"
        "ComboZakresDodawanie=4\r\nComboZakresOdejmowanie=7\r\nAdvComboBoxLiczbaZadan=0x2\r\n"
        "AdvComboBoxLiczbaZestawow=-1\r\nAdvComboBoxLiczbaNaStronie=0\r\n"
        "[Dodatkowe]\r\nAdvComboBoxPowtorzenia=1\r\nAdvOfficeCheckBoxLiniaUcznia=5\r\n"
        "[Zadania]\r\nAdvComboBoxFormaZadania=3\r\nAdvSpinEditNajmniejszaLiczba=0x5\r\n"
        "AdvSpinEditNajmniejszyWynik=101\r\nAdvOfficeCheckGroupTabliczka=4, 3\r\n"
        "[Klasa]\r\nAdvComboBoxArkuszDla=2\r\nAdvSpinEditLiczbaGrup=7\r\n"
        "[PusteMiejsca]\r\nAdvComboBoxPusteMiejsca=1\r\n");
    const ProgramRun run = Run({"settings"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 25u) << run.out;

    // key and value are the first two words of an option line. meaning holds spaces, so it is
    // checked only as the line's ending.
    struct Expected {
        const char* key;
        const char* value;
        const char* meaning;  // how the line ends
    };
    const Expected expected[] = {
        {"CBDodawanie", "1", "Dodawanie: zaznaczone"},
        {"CBOdejmowanie", "0", "Odejmowanie: niezaznaczone"},
        {"CBMnozenie", "1", "Mnożenie: zaznaczone"},
        {"CBDzielenie", "0", "Dzielenie: niezaznaczone"},
        {"AdvOfficeCheckBoxTrzSkladniki", "0", "Zadania z trzema argumentami: niezaznaczone"},
        {"AdvOfficeCheckBoxNawiasy", "0",
         "Zadania z nawiasami   np.   44 - ( 4 * 7 ): niezaznaczone"},
        {"AdvOfficeCheckBoxNiewiadoma", "0",
         "Zadania z jednym brakującym argumentem  np.   3  +  __  =  34: niezaznaczone"},
        {"AdvOfficeCheckBoxPominZeroIJeden", "0",
         "Pomiń dla argumentów wartości jeden i zero: niezaznaczone"},
        {"ComboZakresDodawanie", "4", "Dodawanie i odejmowanie w zakresie: \"30\""},
        {"ComboZakresOdejmowanie", "-1", "Mnożenie i dzielenie w zakresie: brak wyboru"},
        {"AdvComboBoxLiczbaZadan", "2", "Liczba zadań w zestawie: \"18\""},
        {"AdvComboBoxLiczbaZestawow", "-1", "Liczba zestawów: brak wyboru"},
        {"AdvComboBoxLiczbaNaStronie", "0", "Liczba zestawów na stronie: \"1\""},
        {"AdvComboBoxPrzekraczanie", "0", "Przekraczanie progu dziesiątkowego: \"dowolnie\""},
        {"AdvComboBoxPowtorzenia", "1", "Powtórzenia zadań: \"bez powtórzeń w zestawie\""},
        {"AdvOfficeCheckBoxLiniaUcznia", "1", "Linia na imię, datę i wynik: zaznaczone"},
        {"AdvComboBoxFormaZadania", "3", "Forma zadania: \"porównanie: <, > lub =\""},
        {"AdvSpinEditNajmniejszaLiczba", "5", "Najmniejsza liczba w zadaniu: 5"},
        {"AdvSpinEditNajmniejszyWynik", "0", "Najmniejszy wynik: 0"},
        {"AdvOfficeCheckGroupTabliczka", "3,4", "Tabliczka mnożenia: przez: 3, 4"},
        {"AdvOfficeCheckBoxDuzyDruk", "0", "Duży druk: niezaznaczone"},
        {"AdvComboBoxArkuszDla", "2", "Arkusz dla: \"uczniów z listy\""},
        {"AdvSpinEditLiczbaGrup", "2", "Liczba grup: 2"},
        {"AdvComboBoxPusteMiejsca", "1", "Puste miejsca: \"okienka\""},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const std::string& line = lines[i + 1];
        std::istringstream words(line);
        std::string key, value;
        words >> key >> value;
        EXPECT_EQ(key, expected[i].key) << line;
        EXPECT_EQ(value, expected[i].value) << line;
        EXPECT_TRUE(line.ends_with(expected[i].meaning)) << line;
    }
}

TEST_F(SettingsCommandTest, TsvPrintsEveryOptionInWriteOrderAndNothingElse) {
    // [Okno] is not an options section, so CBDodawanie stays at its default 1. The lowercase
    // [form] and cbdzielenie are still read, and 5 shows as checked. AdvComboBoxLiczbaNaStronie=9
    // becomes -1. The last line has no newline and still counts. Options the file leaves out print
    // their defaults, e.g. tables 0 to 10 and 2 groups.
    StoreSettings(
        "[Okno]\nCBDodawanie=0\n[form]\ncbdzielenie=5\nAdvOfficeCheckBoxTrzSkladniki=1\n"
        "AdvOfficeCheckBoxNawiasy=1\nComboZakresDodawanie=6\nAdvComboBoxLiczbaNaStronie=9");
    const ProgramRun run = Run({"settings", "--tsv"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "CBDodawanie\t1\n"
              "CBOdejmowanie\t0\n"
              "CBMnozenie\t0\n"
              "CBDzielenie\t1\n"
              "AdvOfficeCheckBoxTrzSkladniki\t1\n"
              "AdvOfficeCheckBoxNawiasy\t1\n"
              "AdvOfficeCheckBoxNiewiadoma\t0\n"
              "AdvOfficeCheckBoxPominZeroIJeden\t0\n"
              "ComboZakresDodawanie\t6\n"
              "ComboZakresOdejmowanie\t0\n"
              "AdvComboBoxLiczbaZadan\t1\n"
              "AdvComboBoxLiczbaZestawow\t1\n"
              "AdvComboBoxLiczbaNaStronie\t-1\n"
              "AdvComboBoxPrzekraczanie\t0\n"
              "AdvComboBoxPowtorzenia\t0\n"
              "AdvOfficeCheckBoxLiniaUcznia\t0\n"
              "AdvComboBoxFormaZadania\t0\n"
              "AdvSpinEditNajmniejszaLiczba\t0\n"
              "AdvSpinEditNajmniejszyWynik\t0\n"
              "AdvOfficeCheckGroupTabliczka\t0,1,2,3,4,5,6,7,8,9,10\n"
              "AdvOfficeCheckBoxDuzyDruk\t0\n"
              "AdvComboBoxArkuszDla\t0\n"
              "AdvSpinEditLiczbaGrup\t2\n"
              "AdvComboBoxPusteMiejsca\t0\n");
}

// A file that sets every option of every section away from its default, in an order of its
// own: each one is reported, in the order a save writes them.
TEST_F(SettingsCommandTest, TsvReportsEveryOptionThatTheFileSets) {
    // Sections and keys come in scrambled order, yet the output follows the fixed write order. The
    // tables "10,2,5" come out numerically sorted as 2,5,10. AdvComboBoxArkuszDla and
    // AdvSpinEditLiczbaGrup are absent and keep their defaults, 0 and 2.
    StoreSettings(
        "[PusteMiejsca]\nAdvComboBoxPusteMiejsca=1\n"
        "[Druk]\nAdvOfficeCheckBoxDuzyDruk=1\n"
        "[Zadania]\nAdvOfficeCheckGroupTabliczka=10,2,5\nAdvSpinEditNajmniejszyWynik=12\n"
        "AdvComboBoxFormaZadania=1\n"
        "AdvSpinEditNajmniejszaLiczba=3\n"
        "[Dodatkowe]\nAdvOfficeCheckBoxLiniaUcznia=1\nAdvComboBoxPowtorzenia=2\n"
        "AdvComboBoxPrzekraczanie=1\n"
        "[Form]\nAdvComboBoxLiczbaNaStronie=0\nAdvComboBoxLiczbaZestawow=6\n"
        "AdvComboBoxLiczbaZadan=0\nComboZakresOdejmowanie=4\nComboZakresDodawanie=5\n"
        "AdvOfficeCheckBoxPominZeroIJeden=1\nAdvOfficeCheckBoxNiewiadoma=1\n"
        "AdvOfficeCheckBoxNawiasy=1\nAdvOfficeCheckBoxTrzSkladniki=1\nCBDzielenie=1\n"
        "CBMnozenie=1\nCBOdejmowanie=1\nCBDodawanie=0\n");
    const ProgramRun run = Run({"settings", "--tsv"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "CBDodawanie\t0\n"
              "CBOdejmowanie\t1\n"
              "CBMnozenie\t1\n"
              "CBDzielenie\t1\n"
              "AdvOfficeCheckBoxTrzSkladniki\t1\n"
              "AdvOfficeCheckBoxNawiasy\t1\n"
              "AdvOfficeCheckBoxNiewiadoma\t1\n"
              "AdvOfficeCheckBoxPominZeroIJeden\t1\n"
              "ComboZakresDodawanie\t5\n"
              "ComboZakresOdejmowanie\t4\n"
              "AdvComboBoxLiczbaZadan\t0\n"
              "AdvComboBoxLiczbaZestawow\t6\n"
              "AdvComboBoxLiczbaNaStronie\t0\n"
              "AdvComboBoxPrzekraczanie\t1\n"
              "AdvComboBoxPowtorzenia\t2\n"
              "AdvOfficeCheckBoxLiniaUcznia\t1\n"
              "AdvComboBoxFormaZadania\t1\n"
              "AdvSpinEditNajmniejszaLiczba\t3\n"
              "AdvSpinEditNajmniejszyWynik\t12\n"
              "AdvOfficeCheckGroupTabliczka\t2,5,10\n"
              "AdvOfficeCheckBoxDuzyDruk\t1\n"
              "AdvComboBoxArkuszDla\t0\n"
              "AdvSpinEditLiczbaGrup\t2\n"
              "AdvComboBoxPusteMiejsca\t1\n");
}

// Large print holds a set to 10 problems: a file that keeps a larger choice with it is shown
// with "10", as the window shows it; without large print the choice stands.
TEST_F(SettingsCommandTest, LargePrintShowsTheProblemsHeldToTen) {
    // Runs the same stored choice 2 with large print on and then off. Each StoreSettings replaces
    // the file from the previous round.
    for (const char* large : {"1", "0"}) {
        StoreSettings(
            std::string("[Form]\nAdvComboBoxLiczbaZadan=2\n[Druk]\nAdvOfficeCheckBoxDuzyDruk=") +
            large + "\n");
        const ProgramRun run = Run({"settings", "--tsv"});
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        // Compares text, not pointers. With large print the stored 2 must be shown as 0, and
        // without it the 2 stands.
        const std::string expected = std::string("AdvComboBoxLiczbaZadan\t") +
                                     (large == std::string("1") ? "0" : "2") + "\n";
        EXPECT_NE(run.out.find(expected), std::string::npos) << "large " << large << "\n"
                                                             << run.out;
    }
}

// The help names both sections and counts as many options as the command prints.
TEST_F(SettingsCommandTest, HelpCountsTheOptionsItPrints) {
    // Reads the option count out of the help text itself, so the help and the TSV listing cannot
    // drift apart.
    const ProgramRun help = Run({"settings", "--help"});
    ASSERT_EQ(help.exitStatus, 0) << help.err;
    constexpr std::string_view kCount =
        "(sekcje [Form], [Dodatkowe], [Zadania], [Druk], [Klasa] i [PusteMiejsca],\n"
        "liczba opcji: ";
    const std::size_t at = help.out.find(kCount);
    ASSERT_NE(at, std::string::npos) << help.out;
    // std::stoul starts at the first digit after the fixed text and stops at the first non-digit
    // that follows.
    const std::size_t counted = std::stoul(help.out.substr(at + kCount.size()));
    EXPECT_EQ(Lines(Run({"settings", "--tsv"}).out).size(), counted) << help.out;
}

// Brackets need three arguments. With TrzSkladniki=0 a stored Nawiasy=1 is reported as 0, the same
// rule EachOptionShowsItsValueAndMeaning relies on.
TEST_F(SettingsCommandTest, TsvShowsBracketsClearedWithoutThreeArguments) {
    StoreSettings("[Form]\nAdvOfficeCheckBoxNawiasy=1\nAdvOfficeCheckBoxTrzSkladniki=0\n");
    const ProgramRun run = Run({"settings", "--tsv"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_NE(run.out.find("\nAdvOfficeCheckBoxNawiasy\t0\n"), std::string::npos) << run.out;
}

// A refused option exits with 2, not 1, prints nothing on stdout and names the option in the
// error.
TEST_F(SettingsCommandTest, UnknownOptionIsRefused) {
    const ProgramRun run = Run({"settings", "--csv"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("--csv"), std::string::npos) << run.err;
}

TEST_F(SettingsCommandTest, CatalogueTakesTheStoredOptionsAndLaterOptionsOverride) {
    // The spelled-out form of this file is --sub --mul --add-range 20 --mul-range 30. Brackets are
    // missing from it because three arguments are not set.
    StoreSettings(
        "[Form]\nCBDodawanie=0\nCBOdejmowanie=1\nCBMnozenie=1\nComboZakresDodawanie=1\n"
        "ComboZakresOdejmowanie=1\nAdvOfficeCheckBoxNawiasy=1\n");
    struct Case {
        std::vector<std::string> withSettings;
        std::vector<std::string> spelledOut;
    };
    // --settings stands where it is written. Options after it override the stored ones (cases 2
    // and 3). In case 4, --three and --add-range 50 come before it and are replaced by stored
    // values, so the result matches the plain stored case.
    const Case cases[] = {
        {{"--settings"}, {"--sub", "--mul", "--add-range", "20", "--mul-range", "30"}},
        {{"--settings", "--mul-range", "20"},
         {"--sub", "--mul", "--add-range", "20", "--mul-range", "20"}},
        {{"--settings", "--div", "--three"},
         {"--sub", "--mul", "--div", "--three", "--add-range", "20", "--mul-range", "30"}},
        {{"--three", "--add-range", "50", "--settings"},
         {"--sub", "--mul", "--add-range", "20", "--mul-range", "30"}},
    };
    for (const Case& c : cases) {
        // Both runs share the "catalogue --tsv" prefix, so the two outputs can be compared byte
        // for byte.
        std::vector<std::string> withSettings = {"catalogue", "--tsv"};
        withSettings.insert(withSettings.end(), c.withSettings.begin(), c.withSettings.end());
        std::vector<std::string> spelledOut = {"catalogue", "--tsv"};
        spelledOut.insert(spelledOut.end(), c.spelledOut.begin(), c.spelledOut.end());
        const ProgramRun stored = Run(withSettings);
        const ProgramRun given = Run(spelledOut);
        ASSERT_EQ(stored.exitStatus, 0) << stored.err;
        ASSERT_EQ(given.exitStatus, 0) << given.err;
        EXPECT_NE(stored.out, "");
        // back() of withSettings tells the cases apart in a failure message.
        EXPECT_EQ(stored.out, given.out) << c.withSettings.back();
    }
}

TEST_F(SettingsCommandTest, GenerateTakesTheStoredOptionsAndLaterOptionsOverride) {
    // Four sets, one set per page: four problem pages and the answers page.
    StoreSettings("[Form]\nAdvComboBoxLiczbaZestawow=2\nAdvComboBoxLiczbaNaStronie=0\n");
    struct Case {
        std::vector<std::string> options;
        int pages;
    };
    // Pages are problem pages plus one answers page. --per-page 2 puts the four sets on 2 pages,
    // giving 3. --sets 1 gives 1 + 1 = 2. A --sets 1 written before --settings is replaced by the
    // stored four sets, giving 5 again.
    const Case cases[] = {
        {{"--settings"}, 5},
        {{"--settings", "--per-page", "2"}, 3},
        {{"--settings", "--sets", "1"}, 2},
        {{"--sets", "1", "--settings"}, 5},
    };
    // Each case writes its own file, so a page count can never come from the output of an earlier
    // case.
    int index = 0;
    for (const Case& c : cases) {
        const std::string output = home_ / ("out" + std::to_string(index++) + ".pdf");
        std::vector<std::string> args = {"generate", "--seed", "7", "-o", output};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ProgramRun run = Run(args);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(PageCount(output), c.pages) << c.options.back();
    }
}

// Without -o the sheet goes into the Dudedur folder under the documents folder, named from
// "zadania_". Its path is the run's only line of output. The stored 0 is one set: a problem page
// and the answers page.
TEST_F(SettingsCommandTest, GenerateWritesIntoTheDocumentsFolder) {
    StoreSettings("[Form]\nAdvComboBoxLiczbaZestawow=0\n");
    const ProgramRun run = Run({"generate", "--seed", "3", "--settings"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1u) << run.out;
    EXPECT_TRUE(lines[0].starts_with(OutputFolder() + "zadania_")) << lines[0];
    EXPECT_EQ(PageCount(lines[0]), 2);
}

// A stored -1 for sets per page is taken as one set per page. Together with the default of two
// sets, that gives 2 + 1 = 3 pages.
TEST_F(SettingsCommandTest, NoEntryInSetsPerPagePrintsOneSetPerPage) {
    StoreSettings("[Form]\nAdvComboBoxLiczbaNaStronie=-1\n");
    const std::string output = home_ / "out.pdf";
    const ProgramRun run = Run({"generate", "--seed", "1", "-o", output, "--settings"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(PageCount(output), 3) << "two sets on their own pages and the answers page";
}

// A list whose stored value has no entry refuses the run with exit 2 and quotes the list's label,
// whether the value is out of range (7, 3) or -1.
TEST_F(SettingsCommandTest, ListWithoutEntryStopsNamingTheList) {
    struct Case {
        const char* stored;
        const char* list;
        bool catalogueToo;  // the catalogue reads only the two ranges
    };
    const Case cases[] = {
        {"ComboZakresDodawanie=7", "Dodawanie i odejmowanie w zakresie", true},
        {"ComboZakresOdejmowanie=-1", "Mnożenie i dzielenie w zakresie", true},
        {"AdvComboBoxLiczbaZadan=3", "Liczba zadań w zestawie", false},
        {"AdvComboBoxLiczbaZestawow=-1", "Liczba zestawów", false},
    };
    for (const Case& c : cases) {
        StoreSettings(std::string("[Form]\n") + c.stored + "\n");
        const std::string output = home_ / "out.pdf";
        // Both ways of naming the output are tried: -o and the documents folder.
        std::vector<std::vector<std::string>> commands = {{"generate", "--settings", "-o", output},
                                                          {"generate", "--settings"}};
        if (c.catalogueToo) commands.push_back({"catalogue", "--settings"});
        for (const std::vector<std::string>& args : commands) {
            const ProgramRun run = Run(args);
            EXPECT_EQ(run.exitStatus, 2) << c.stored << ' ' << args[0];
            EXPECT_EQ(run.out, "") << c.stored << ' ' << args[0];
            EXPECT_NE(run.err.find(std::string("\"") + c.list + "\""), std::string::npos)
                << c.stored << ' ' << args[0] << '\n'
                << run.err;
            EXPECT_FALSE(std::filesystem::exists(output)) << c.stored;
            // The documents folder may exist, but it must be empty: a refused run writes no sheet
            // anywhere.
            EXPECT_FALSE(std::filesystem::exists(OutputFolder()) &&
                         !std::filesystem::is_empty(OutputFolder()))
                << c.stored;
        }
    }
}

}  // namespace
}  // namespace dudedur::cli
