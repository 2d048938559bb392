// Sheet files: what is written reads back the same, and a bad file is refused with the line and
// key at fault.
#include "settings/sheet_plan_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "options_printer.h"
#include "temp_folder.h"

namespace dudedur::settings {
namespace {

using testing::ReadFile;
using testing::TempFolder;

// The stream opens without append, so an existing file is cut to empty before the text goes in.
// Binary mode writes each byte as given, with no line-end translation. The stream is a temporary
// that closes at the end of the statement, so the bytes are flushed before any later read.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Sheet options and three parts that differ from their defaults: the round-trip fixture, and the
// saved file that the line-end and fuzz tests start from. The fault table shows a part without
// LiczbaZadan counts 6 (13 plus a default part makes 19), so these parts hold 6 + 6 + 5 = 17
// problems, within the limit of 18.
SheetPlan PlanInThreeParts() {
    SheetPlan plan;
    plan.options.AdvComboBoxLiczbaZestawow = 0;
    plan.options.AdvComboBoxPowtorzenia = 2;
    plan.options.AdvOfficeCheckBoxLiniaUcznia = true;
    // Every section of the sheet is written: [Druk] and the window's [Klasa] too.
    plan.options.AdvOfficeCheckBoxDuzyDruk = true;
    plan.options.AdvComboBoxArkuszDla = 1;
    plan.options.AdvSpinEditLiczbaGrup = 3;
    PartOptions adding;
    adding.options.ComboZakresDodawanie = 1;
    adding.options.AdvComboBoxPrzekraczanie = 2;
    adding.instruction = "Oblicz.";
    PartOptions multiplying;
    // Dodawanie is switched off and Mnozenie on, so the part still has an operation; a part left
    // with none is refused on write and on read.
    multiplying.options.CBDodawanie = false;
    multiplying.options.CBMnozenie = true;
    multiplying.options.AdvOfficeCheckBoxNiewiadoma = true;
    PartOptions plain;
    plain.problems = 5;
    // Reading trims blanks around keys and values (" cbdodawanie = 0x0 " is accepted), so these
    // leading and trailing blanks only survive if the writer protects them.
    plain.instruction = " Uzupełnij: ";
    plan.parts = {adding, multiplying, plain};
    return plan;
}

// Each plan is written over a file that already exists, then checked twice: read back from disk
// and parsed from the written text. Both results must equal the plan. The second plan has no
// parts.
TEST(SheetPlanFile, WhatIsWrittenReadsBack) {
    const TempFolder folder;
    const std::string path = folder / "arkusz.ini";
    for (const SheetPlan& plan :
         {PlanInThreeParts(), SheetPlan{.options = {.CBMnozenie = true}, .parts = {}}}) {
        // The old [Okno] section must not survive; the next check demands that the written text
        // begin with [Form].
        WriteFile(path, "[Okno]\nLeft=1\n");  // a file that is there is replaced whole
        ASSERT_TRUE(WriteSheetPlan(path, plan).ok());
        const std::string text = ReadFile(path);
        EXPECT_TRUE(text.starts_with("[Form]\nCBDodawanie=")) << text;
        // [Klasa] is written exactly when the plan has parts, so it is absent for the plan without
        // parts.
        EXPECT_EQ(text.find("[Klasa]") != std::string::npos, !plan.parts.empty()) << text;
        const Result<SheetPlan> read = ReadSheetPlan(path);
        ASSERT_TRUE(read.ok()) << read.message() << "\n" << text;
        EXPECT_EQ(read.value(), plan) << text;
        // ParseSheetPlan reads from memory and must agree with reading the file, so both paths are
        // held to the same text.
        const Result<SheetPlan> parsed = ParseSheetPlan(text);
        ASSERT_TRUE(parsed.ok()) << parsed.message();
        EXPECT_EQ(parsed.value(), plan) << text;
    }
}

// Instructions with what a line of an INI text might take for something else.
TEST(SheetPlanFile, EveryInstructionWrittenReadsBack) {
    const TempFolder folder;
    const std::string path = folder / "arkusz.ini";
    // Each value could pass for something else in an INI line: a blank edge, a quote pair or a
    // lone quote, a comment mark, a header, an "=", U+2028, tab and vertical tab, an empty text,
    // or a NUL. The count 14 takes the literal's 13 bytes and its closing NUL, so that value holds
    // two NULs. The last value is exactly kMaxIniValueLength bytes long and ends in blanks.
    for (const std::string& instruction :
         {std::string(" Uzupełnij: "), std::string("\"Oblicz\""), std::string("'a'"),
          std::string("\"a"), std::string("; to nie komentarz"), std::string("[Część 2]"),
          std::string("a = b"), std::string("x\u2028y"), std::string("\tz\v"), std::string(),
          std::string("NUL\0w środku", 14), std::string(kMaxIniValueLength - 2, 'a') + "  "}) {
        PartOptions part;
        part.instruction = instruction;
        const SheetPlan plan{.options = {}, .parts = {part}};
        // ASSERT stops the loop at the first instruction that fails, and the streamed instruction
        // names it.
        ASSERT_TRUE(WriteSheetPlan(path, plan).ok()) << instruction;
        const Result<SheetPlan> read = ReadSheetPlan(path);
        ASSERT_TRUE(read.ok()) << read.message();
        EXPECT_EQ(read.value(), plan) << instruction;
    }
}

// A file that could not be opened again is not written.
TEST(SheetPlanFile, WhatWouldNotReadBackIsNotWritten) {
    const TempFolder folder;
    const std::string path = folder / "arkusz.ini";
    PartOptions tooLong;
    // One byte past kMaxIniValueLength, which the loop above writes without fault.
    tooLong.instruction = std::string(kMaxIniValueLength + 1, 'a');
    PartOptions none;
    none.options.CBDodawanie = false;
    // The three plans are refused: one with an instruction too long, one with a second part that
    // has no operation, and one with no parts whose sheet options have Dodawanie off.
    for (const SheetPlan& plan : {SheetPlan{.options = {}, .parts = {tooLong}},
                                  SheetPlan{.options = {}, .parts = {PartOptions{}, none}},
                                  SheetPlan{.options = {.CBDodawanie = false}, .parts = {}}}) {
        const Status written = WriteSheetPlan(path, plan);
        EXPECT_FALSE(written.ok());
        EXPECT_TRUE(written.message().starts_with("Nie można zapisać pliku " + path))
            << written.message();
        // No file is created, not even a partial one. Every refusal leaves the path absent for the
        // next plan.
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

// Files saved on any system: lines ending in CR, LF or CRLF.
TEST(SheetPlanFile, AnyLineEndsReadAlike) {
    const TempFolder folder;
    const std::string path = folder / "arkusz.ini";
    // The writer ends lines with LF alone (the first test sees "[Form]\nCBDodawanie="), so this
    // text is the LF case. Here it only serves as the base for the CR and CRLF copies.
    ASSERT_TRUE(WriteSheetPlan(path, PlanInThreeParts()).ok());
    const std::string lf = ReadFile(path);
    std::string cr = lf;
    std::replace(cr.begin(), cr.end(), '\n', '\r');
    std::string crlf;
    // For example, "[Form]\nA=1\n" becomes "[Form]\r\nA=1\r\n".
    for (const char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (const std::string& text : {cr, crlf}) {
        const Result<SheetPlan> read = ParseSheetPlan(text);
        ASSERT_TRUE(read.ok()) << read.message();
        EXPECT_EQ(read.value(), PlanInThreeParts());
    }
}

TEST(SheetPlanFile, AcceptsWhatTheSettingsFileAccepts) {
    const TempFolder folder;
    const std::string path = folder / "arkusz.ini";
    // The file opens with bytes before the first comment, then holds blank and indented comment
    // lines. The "x=1" after the ";" must not count as a key. It also has a lower-case section
    // with a trailing comment, a lower-case key with blanks and a hexadecimal zero, and an empty
    // Polecenie.
    WriteFile(path,
              "\xEF\xBB\xBF; arkusz\r\n\r\n  ; x=1\r\n[form] ; komentarz\r\n cbdodawanie = 0x0 \r\n"
              "CBMnozenie=1\r\nAdvOfficeCheckBoxNawiasy=1\r\n[Część 1]\r\nCBDodawanie=1\r\n"
              "Polecenie=\r\n");
    const Result<SheetPlan> read = ReadSheetPlan(path);
    ASSERT_TRUE(read.ok()) << read.message();
    // Every field except the two listed must keep its default. AdvOfficeCheckBoxNawiasy=1 is
    // accepted but ends up cleared.
    EXPECT_EQ(read.value().options, (FormOptions{.CBDodawanie = false, .CBMnozenie = true}))
        << "brackets without three arguments are cleared";
    ASSERT_EQ(read.value().parts.size(), 1u);
    EXPECT_EQ(read.value().parts[0].instruction, "") << "an empty instruction prints no line";
    // A part without LiczbaZadan gets kDefaultPartProblems.
    EXPECT_EQ(read.value().parts[0].problems, kDefaultPartProblems);
}

// A part's numbers and tables as a person may write them: a number in hexadecimal, the tables
// in any order with blanks.
TEST(SheetPlanFile, APartsNumbersAndTablesReadAsWritten) {
    const TempFolder folder;
    const std::string path = folder / "arkusz.ini";
    WriteFile(path,
              "[Część 1]\nCBMnozenie=1\nAdvOfficeCheckGroupTabliczka= 4, 3\n"
              "AdvSpinEditNajmniejszyWynik=0x0C\nAdvSpinEditNajmniejszaLiczba=2\n");
    const Result<SheetPlan> read = ReadSheetPlan(path);
    ASSERT_TRUE(read.ok()) << read.message();
    ASSERT_EQ(read.value().parts.size(), 1u);
    const FormOptions& part = read.value().parts[0].options;
    // "4, 3" becomes a bit per table, whatever the order: bit 3 plus bit 4, 8 | 16 = 24.
    EXPECT_EQ(part.AdvOfficeCheckGroupTabliczka, (1u << 3) | (1u << 4));
    // 0x0C reads as 12.
    EXPECT_EQ(part.AdvSpinEditNajmniejszyWynik, 12);
    EXPECT_EQ(part.AdvSpinEditNajmniejszaLiczba, 2);
}

// Appended straight after "nieznana sekcja" in the expected messages. It starts with "; " so that
// the two read as one line.
const std::string kKnownSections =
    "; plik arkusza ma sekcje [Form], [Dodatkowe], [Zadania], [Druk], [Klasa], [PusteMiejsca] i "
    "[Część 1] do [Część 4]";

// Flags bytes below 0x20, including tab, CR and LF, and DEL (0x7F). Bytes of 0x80 and above are
// not flagged, so UTF-8 text passes: "␛" is three bytes, all at or above 0x80.
bool HasControlByte(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; });
}

TEST(SheetPlanFile, ABadFileNamesTheLineAndTheKey) {
    // Line numbers count from 1 and include blank and comment lines; CR, LF and CRLF each end one
    // line. Quotes cut at 60 characters plus "…", and control bytes appear as symbols such as ␀ or
    // ␛. Only the first fault is reported. A total over 18 points at the LiczbaZadan line when
    // that key reaches it, and at the part's header when a default does.
    const struct {
        const char* name;
        std::string text;
        std::string fault;  // what follows "Plik arkusza <path>, wiersz "
    } cases[] = {
        {"unknown key", "[Form]\nCBDodawanie=1\nCBMnożenie=1\n",
         "3: „CBMnożenie”: nieznany klucz w sekcji [Form]"},
        {"a key of another section", "[Dodatkowe]\nCBDodawanie=1\n",
         "2: „CBDodawanie”: nieznany klucz w sekcji [Dodatkowe]"},
        {"a key of the sheet in a part", "[Część 1]\nAdvComboBoxLiczbaZestawow=1\n",
         "2: „AdvComboBoxLiczbaZestawow”: nieznany klucz w sekcji [Część 1]"},
        {"a name too long for any key", "[Form]\n" + std::string(80, 'K') + "=1\n",
         "2: „" + std::string(60, 'K') + "…”: nieznany klucz w sekcji [Form]"},
        {"not a number", "[Form]\nComboZakresDodawanie=dziesięć\n",
         "2: ComboZakresDodawanie: oczekiwano pozycji na liście: liczby od 0 do 6, podano "
         "„dziesięć”"},
        {"a position outside its list", "[Form]\n\n; zakres\nComboZakresOdejmowanie=5\n",
         "4: ComboZakresOdejmowanie: oczekiwano pozycji na liście: liczby od 0 do 4, podano "
         "„5”"},
        {"no entry", "[Form]\nAdvComboBoxLiczbaZadan=-1\n",
         "2: AdvComboBoxLiczbaZadan: oczekiwano pozycji na liście: liczby od 0 do 2, podano "
         "„-1”"},
        {"a flag other than 0 and 1", "[Zadania]\n[Dodatkowe]\nAdvOfficeCheckBoxLiniaUcznia=2\n",
         "3: AdvOfficeCheckBoxLiniaUcznia: oczekiwano 0 albo 1, podano „2”"},
        {"a list of [Dodatkowe] outside its list", "[Część 1]\nAdvComboBoxPrzekraczanie=3\n",
         "2: AdvComboBoxPrzekraczanie: oczekiwano pozycji na liście: liczby od 0 do 2, podano "
         "„3”"},
        {"a number outside its bounds", "[Część 1]\nAdvSpinEditNajmniejszyWynik=101\n",
         "2: AdvSpinEditNajmniejszyWynik: oczekiwano liczby od 0 do 100, podano „101”"},
        {"a number that is none", "[Zadania]\nAdvSpinEditNajmniejszaLiczba=pięć\n",
         "2: AdvSpinEditNajmniejszaLiczba: oczekiwano liczby od 0 do 100, podano „pięć”"},
        {"a table outside 0 to 10", "[Część 1]\nAdvOfficeCheckGroupTabliczka=2,12\n",
         "2: AdvOfficeCheckGroupTabliczka: oczekiwano listy liczb od 0 do 10 rozdzielonych "
         "przecinkami (np. 2,5,10), podano „2,12”"},
        {"a key twice", "[Form]\nCBMnozenie=1\ncbmnozenie=0\n",
         "3: cbmnozenie: klucz podany drugi raz w sekcji [Form]"},
        {"a section twice", "[Form]\n[Część 1]\n[FORM]\n", "3: [FORM]: sekcja podana drugi raz"},
        {"problems out of range", "[Część 1]\nLiczbaZadan=19\n",
         "2: LiczbaZadan: oczekiwano liczby całkowitej od 1 do 18, podano „19”"},
        {"problems not a number", "[Część 1]\nLiczbaZadan=sześć\n",
         "2: LiczbaZadan: oczekiwano liczby całkowitej od 1 do 18, podano „sześć”"},
        {"problems adding up to more than 18",
         "[Część 1]\nLiczbaZadan=10\n[Część 2]\nCBMnozenie=1\nLiczbaZadan=9\n",
         "5: LiczbaZadan: części mają razem 19 zadań, a zestaw mieści najwyżej 18"},
        {"default problems adding up to more than 18",
         "[Część 1]\nLiczbaZadan=13\n[Część 2]\nCBMnozenie=1\n",
         "3: [Część 2]: części mają razem 19 zadań, a zestaw mieści najwyżej 18"},
        {"too many parts", "[Część 1]\n[Część 2]\n[Część 3]\n[Część 4]\n[Część 5]\n",
         "5: „[Część 5]”: arkusz ma najwyżej 4 części, [Część 1] do [Część 4]"},
        {"part zero", "[Część 0]\nCBDodawanie=1\n",
         "1: „[Część 0]”: arkusz ma najwyżej 4 części, [Część 1] do [Część 4]"},
        {"a gap between parts", "[Część 1]\n[Część 3]\n",
         "2: [Część 3]: brak sekcji [Część 2]; części idą po kolei od pierwszej"},
        {"a part without operation", "[Form]\n[Część 1]\nCBMnozenie=1\n[Część 2]\nCBDodawanie=0\n",
         "4: [Część 2]: część nie ma żadnego działania"},
        {"a sheet without operation", "; nic\n[Form]\nCBDodawanie=0\n",
         "2: [Form]: arkusz nie ma żadnego działania"},
        {"an instruction not in UTF-8", "[Część 1]\nPolecenie=Oblicz\xA0.\n",
         "2: Polecenie: tekst nie jest zapisany w UTF-8"},
        {"the first fault counts", "[Form]\nCBMnozenie=7\nZle=1\n",
         "2: CBMnozenie: oczekiwano 0 albo 1, podano „7”"},
        // Sections and lines that reading would pass over, leaving a sheet other than the file's.
        {"a part's section without its letters", "[Form]\n[Czesc 1]\nCBDodawanie=1\n",
         "2: „[Czesc 1]”: nieznana sekcja" + kKnownSections},
        {"a part's section in capitals", "[Form]\n[CZĘŚĆ 1]\nCBDodawanie=1\n",
         "2: „[CZĘŚĆ 1]”: nieznana sekcja" + kKnownSections},
        {"a section of no sheet", "[Form]\nCBMnozenie=1\n\n[Foo]\nx=1\n",
         "4: „[Foo]”: nieznana sekcja" + kKnownSections},
        {"a section name in Windows-1250", "[Form]\n[Cz\xEA\x9C\xE6 1]\nCBDodawanie=1\n",
         "2: „[Cz\uFFFD\uFFFD\uFFFD 1]”: nieznana sekcja, nie zapisana w UTF-8" + kKnownSections},
        {"a line without =", "[Form]\nCBMnozenie: 1\n",
         "2: „CBMnozenie: 1”: to nie jest ani nagłówek sekcji [nazwa], ani wiersz klucz=wartość, "
         "ani komentarz zaczęty od „;”"},
        {"a key before the first section", "CBMnozenie=1\n[Form]\n",
         "1: „CBMnozenie=1”: klucz przed pierwszą sekcją; klucze stoją w sekcjach, takich jak "
         "[Form]"},
        {"a header without its bracket", "[Form]\n[Część 1\nCBDodawanie=1\n",
         "2: „[Część 1”: nagłówek sekcji bez „]”"},
        {"text after a header", "[Form] CBMnozenie=1\n",
         "1: „[Form] CBMnozenie=1”: po nagłówku sekcji stoi jeszcze „CBMnozenie=1”"},
        {"bare CR line ends", "[Form]\rCBDodawanie=0\rCBMnozenie=1\r[Foo]\r",
         "4: „[Foo]”: nieznana sekcja" + kKnownSections},
        {"mixed line ends", "[Form]\r\nCBDodawanie=0\rCBMnozenie=1\n\r\nZle\r\n",
         "5: „Zle”: to nie jest ani nagłówek sekcji [nazwa], ani wiersz klucz=wartość, ani "
         "komentarz zaczęty od „;”"},
        {"a part numbered past any integer",
         "[Część 1]\nCBDodawanie=1\n[Część 99999999999999999999]\n",
         "3: „[Część 99999999999999999999]”: arkusz ma najwyżej 4 części, [Część 1] do "
         "[Część 4]"},
        // What the file holds is quoted, never echoed raw or whole.
        {"a NUL in a value", std::string("[Form]\nCBMnozenie=1") + '\0' + "\n",
         "2: CBMnozenie: oczekiwano 0 albo 1, podano „1␀”"},
        {"control bytes in a key", "[Form]\n\x1B[31mX\x7F=1\n",
         "2: „␛[31mX␡”: nieznany klucz w sekcji [Form]"},
        {"a long value", "[Zadania]\nAdvSpinEditNajmniejszaLiczba=" + std::string(2000, '7') + "\n",
         "2: AdvSpinEditNajmniejszaLiczba: oczekiwano liczby od 0 do 100, podano „" +
             std::string(60, '7') + "…”"},
        {"a value longer than reading takes",
         "[Część 1]\nPolecenie=\"" + std::string(2048, 'a') + "\"\n",
         "2: „Polecenie”: wartość dłuższa niż 2047 bajtów"},
        {"a control byte in a line", "[Form]\n\x1B]0;tytuł\x07\n",
         "2: „␛]0;tytuł␇”: to nie jest ani nagłówek sekcji [nazwa], ani wiersz klucz=wartość, "
         "ani komentarz zaczęty od „;”"},
    };
    const TempFolder folder;
    const std::string path = folder / "arkusz.ini";
    // One file is reused, and each case overwrites it whole.
    for (const auto& c : cases) {
        WriteFile(path, c.text);
        const Result<SheetPlan> read = ReadSheetPlan(path);
        ASSERT_FALSE(read.ok()) << c.name;
        // The file's message names the path after "Plik arkusza"; the message of text parsed from
        // memory drops it and keeps the rest.
        EXPECT_EQ(read.message(), "Plik arkusza " + path + ", wiersz " + c.fault) << c.name;
        const Result<SheetPlan> parsed = ParseSheetPlan(c.text);
        ASSERT_FALSE(parsed.ok()) << c.name;
        EXPECT_EQ(parsed.message(), "Plik arkusza, wiersz " + c.fault) << c.name;
        // Even cases holding ESC, DEL, BEL or NUL must leave no raw control byte in the message.
        EXPECT_FALSE(HasControlByte(parsed.message())) << c.name;
    }
}

// Whatever bytes a file holds, its refusal is one short line that quotes at most 60 characters and
// holds no raw control byte: files made from a saved one by inserting, overwriting or cutting
// bytes, runs of one byte among them.
TEST(SheetPlanFile, AnyRefusalIsOneShortSafeLine) {
    const TempFolder folder;
    ASSERT_TRUE(WriteSheetPlan(folder / "a.ini", PlanInThreeParts()).ok());
    const std::string saved = ReadFile(folder / "a.ini");
    // The fixed seed makes every run edit the same 3000 files.
    std::mt19937 random(23);
    // Picks uniformly from 0 to n - 1, so n must be above zero. At most three cuts of at most 8
    // bytes each, 24 bytes in all, cannot empty the saved file.
    const auto below = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    int32_t refused = 0;
    for (int32_t round = 0; round < 3000; ++round) {
        std::string text = saved;
        // Each file gets one to three edits.
        for (std::size_t edits = 1 + below(3); edits > 0; --edits) {
            const std::size_t at = below(text.size());
            const auto byte = static_cast<char>(below(256));
            switch (below(4)) {
                case 0:
                    text.insert(at, 1, byte);
                    break;
                case 1:
                    text[at] = byte;
                    break;
                case 2:
                    // erase stops at the end of the text, so a cut near the end removes fewer
                    // bytes.
                    text.erase(at, 1 + below(8));
                    break;
                default:
                    // A run of up to 3000 copies of one byte, far past the 60-character quote
                    // limit and the 2047-byte value limit.
                    text.insert(at, std::string(1 + below(3000), byte));
            }
        }
        const Result<SheetPlan> read = ParseSheetPlan(text);
        // Files that still parse are left alone; only refusals are checked.
        if (read.ok()) continue;
        ++refused;
        const std::string& message = read.message();
        EXPECT_FALSE(HasControlByte(message)) << message;
        EXPECT_LT(message.size(), 600u) << message;
        // „ and ” are multibyte in UTF-8, so they are searched for as strings. Each ” is looked
        // for from its own „.
        for (std::size_t open = message.find("„"); open != std::string::npos;
             open = message.find("„", open + 1)) {
            const std::size_t close = message.find("”", open);
            ASSERT_NE(close, std::string::npos) << message;
            const std::string_view quoted(message.data() + open, close - open);
            // Counts characters rather than bytes by skipping UTF-8 continuation bytes (10xxxxxx).
            // The span includes „ but not ”: "„1␀" counts 3.
            const auto characters = std::count_if(quoted.begin(), quoted.end(), [](char c) {
                return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            });
            EXPECT_LE(characters, 1 + 60 + 1) << message;  // „, 60 characters and …
        }
    }
    // More than 1000 of the 3000 edited files must be refused.
    EXPECT_GT(refused, 1000) << "the edits should break most files";
}

// Options as they stand while they change are read for their count even with no operation
// ticked; every other fault is the sheet file's.
TEST(SheetPlanFile, OptionsWithoutOperationReadForTheirCount) {
    // The same text is accepted by ParseSheetOptions but refused by ParseSheetPlan, because the
    // sheet has no operation.
    const Result<SheetPlan> none = ParseSheetOptions("[Form]\nCBDodawanie=0\n");
    ASSERT_TRUE(none.ok()) << none.message();
    EXPECT_FALSE(none.value().options.CBDodawanie);
    EXPECT_FALSE(ParseSheetPlan("[Form]\nCBDodawanie=0\n").ok());
    // A part without an operation and a bad flag are still faults for ParseSheetOptions, with the
    // very message ParseSheetPlan gives.
    for (const char* text : {"[Form]\n[Część 1]\nCBDodawanie=0\n", "[Form]\nCBMnozenie=2\n"}) {
        const Result<SheetPlan> options = ParseSheetOptions(text);
        ASSERT_FALSE(options.ok()) << text;
        EXPECT_EQ(options.message(), ParseSheetPlan(text).message()) << text;
    }
}

TEST(SheetPlanFile, WhatIsNoSheetFileIsRefused) {
    const TempFolder folder;
    for (const std::string& text :
         {std::string(), std::string("%PDF-1.5\n"), std::string("[Okno]\nLeft=1\n")}) {
        WriteFile(folder / "a.ini", text);
        const Result<SheetPlan> read = ReadSheetPlan(folder / "a.ini");
        ASSERT_FALSE(read.ok()) << text;
        EXPECT_EQ(read.message(), "Plik arkusza " + folder / "a.ini" +
                                      " nie ma żadnej sekcji arkusza, takiej jak [Form] albo "
                                      "[Część 1]");
    }
    // A missing file, then a folder passed as a file.
    EXPECT_FALSE(ReadSheetPlan(folder / "brak.ini").ok());
    EXPECT_FALSE(ReadSheetPlan(folder.path()).ok());

    // Writing onto a folder's path must fail.
    const Status written = WriteSheetPlan(folder.path(), PlanInThreeParts());
    EXPECT_FALSE(written.ok());
    EXPECT_FALSE(WriteSheetPlan(folder / "brak/a.ini", PlanInThreeParts()).ok());
    // Writing into a folder that does not exist fails without creating that folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "brak"));
}

}  // namespace
}  // namespace dudedur::settings
