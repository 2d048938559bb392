// Sheet files: what is written reads back the same, and a bad file is refused with the line and
// key at fault.
#include "settings/sheet_plan_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "options_printer.h"
#include "temp_folder.h"

namespace dudedur::settings {
namespace {

using testing::ReadFile;
using testing::TempFolder;

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

SheetPlan PlanInThreeParts() {
    SheetPlan plan;
    plan.options.AdvComboBoxLiczbaZestawow = 0;
    plan.options.AdvComboBoxPowtorzenia = 2;
    plan.options.AdvOfficeCheckBoxLiniaUcznia = true;
    PartOptions adding;
    adding.options.ComboZakresDodawanie = 1;
    adding.options.AdvComboBoxPrzekraczanie = 2;
    adding.instruction = "Oblicz.";
    PartOptions multiplying;
    multiplying.options.CBDodawanie = false;
    multiplying.options.CBMnozenie = true;
    multiplying.options.AdvOfficeCheckBoxNiewiadoma = true;
    PartOptions plain;
    plain.problems = 5;
    plain.instruction = " Uzupełnij: ";
    plan.parts = {adding, multiplying, plain};
    return plan;
}

TEST(SheetPlanFile, WhatIsWrittenReadsBack) {
    const TempFolder folder;
    const std::string path = folder / "arkusz.ini";
    for (const SheetPlan& plan :
         {PlanInThreeParts(), SheetPlan{.options = {.CBMnozenie = true}, .parts = {}}}) {
        WriteFile(path, "[Okno]\nLeft=1\n");  // a file that is there is replaced whole
        ASSERT_TRUE(WriteSheetPlan(path, plan).ok());
        const std::string text = ReadFile(path);
        EXPECT_TRUE(text.starts_with("[Form]\nCBDodawanie=")) << text;
        const Result<SheetPlan> read = ReadSheetPlan(path);
        ASSERT_TRUE(read.ok()) << read.message() << "\n" << text;
        EXPECT_EQ(read.value(), plan) << text;
        const Result<SheetPlan> parsed = ParseSheetPlan(text);
        ASSERT_TRUE(parsed.ok()) << parsed.message();
        EXPECT_EQ(parsed.value(), plan) << text;
    }
}

TEST(SheetPlanFile, AcceptsWhatTheSettingsFileAccepts) {
    const TempFolder folder;
    const std::string path = folder / "arkusz.ini";
    WriteFile(path,
              "\xEF\xBB\xBF; arkusz\r\n[okno]\r\nx=1\r\n[form]\r\n cbdodawanie = 0x0 \r\n"
              "CBMnozenie=1\r\nAdvOfficeCheckBoxNawiasy=1\r\n[Część 1]\r\nCBDodawanie=1\r\n"
              "Polecenie=\r\n");
    const Result<SheetPlan> read = ReadSheetPlan(path);
    ASSERT_TRUE(read.ok()) << read.message();
    EXPECT_EQ(read.value().options, (FormOptions{.CBDodawanie = false, .CBMnozenie = true}))
        << "brackets without three arguments are cleared";
    ASSERT_EQ(read.value().parts.size(), 1u);
    EXPECT_EQ(read.value().parts[0].instruction, "") << "an empty instruction prints no line";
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
    EXPECT_EQ(part.AdvOfficeCheckGroupTabliczka, (1u << 3) | (1u << 4));
    EXPECT_EQ(part.AdvSpinEditNajmniejszyWynik, 12);
    EXPECT_EQ(part.AdvSpinEditNajmniejszaLiczba, 2);
}

TEST(SheetPlanFile, ABadFileNamesTheLineAndTheKey) {
    const struct {
        const char* name;
        std::string text;
        std::string fault;  // what follows "Plik arkusza <path>, wiersz "
    } cases[] = {
        {"unknown key", "[Form]\nCBDodawanie=1\nCBMnożenie=1\n",
         "3: CBMnożenie: nieznany klucz w sekcji [Form]"},
        {"a key of another section", "[Dodatkowe]\nCBDodawanie=1\n",
         "2: CBDodawanie: nieznany klucz w sekcji [Dodatkowe]"},
        {"a key of the sheet in a part", "[Część 1]\nAdvComboBoxLiczbaZestawow=1\n",
         "2: AdvComboBoxLiczbaZestawow: nieznany klucz w sekcji [Część 1]"},
        {"a name too long for any key", "[Form]\n" + std::string(80, 'K') + "=1\n",
         "2: " + std::string(32, 'K') + "…: nieznany klucz w sekcji [Form]"},
        {"not a number", "[Form]\nComboZakresDodawanie=dziesięć\n",
         "2: ComboZakresDodawanie: oczekiwano pozycji na liście: liczby od 0 do 6, podano "
         "\"dziesięć\""},
        {"a position outside its list", "[Form]\n\n; zakres\nComboZakresOdejmowanie=5\n",
         "4: ComboZakresOdejmowanie: oczekiwano pozycji na liście: liczby od 0 do 4, podano "
         "\"5\""},
        {"no entry", "[Form]\nAdvComboBoxLiczbaZadan=-1\n",
         "2: AdvComboBoxLiczbaZadan: oczekiwano pozycji na liście: liczby od 0 do 2, podano "
         "\"-1\""},
        {"a flag other than 0 and 1", "[Zadania]\n[Dodatkowe]\nAdvOfficeCheckBoxLiniaUcznia=2\n",
         "3: AdvOfficeCheckBoxLiniaUcznia: oczekiwano 0 albo 1, podano \"2\""},
        {"a list of [Dodatkowe] outside its list", "[Część 1]\nAdvComboBoxPrzekraczanie=3\n",
         "2: AdvComboBoxPrzekraczanie: oczekiwano pozycji na liście: liczby od 0 do 2, podano "
         "\"3\""},
        {"a number outside its bounds", "[Część 1]\nAdvSpinEditNajmniejszyWynik=101\n",
         "2: AdvSpinEditNajmniejszyWynik: oczekiwano liczby od 0 do 100, podano \"101\""},
        {"a number that is none", "[Zadania]\nAdvSpinEditNajmniejszaLiczba=pięć\n",
         "2: AdvSpinEditNajmniejszaLiczba: oczekiwano liczby od 0 do 100, podano \"pięć\""},
        {"a table outside 0 to 10", "[Część 1]\nAdvOfficeCheckGroupTabliczka=2,12\n",
         "2: AdvOfficeCheckGroupTabliczka: oczekiwano listy liczb od 0 do 10 rozdzielonych "
         "przecinkami (np. 2,5,10), podano \"2,12\""},
        {"a key twice", "[Form]\nCBMnozenie=1\ncbmnozenie=0\n",
         "3: cbmnozenie: klucz podany drugi raz w sekcji [Form]"},
        {"a section twice", "[Form]\n[Część 1]\n[FORM]\n", "3: [FORM]: sekcja podana drugi raz"},
        {"problems out of range", "[Część 1]\nLiczbaZadan=19\n",
         "2: LiczbaZadan: oczekiwano liczby całkowitej od 1 do 18, podano \"19\""},
        {"problems not a number", "[Część 1]\nLiczbaZadan=sześć\n",
         "2: LiczbaZadan: oczekiwano liczby całkowitej od 1 do 18, podano \"sześć\""},
        {"problems adding up to more than 18",
         "[Część 1]\nLiczbaZadan=10\n[Część 2]\nCBMnozenie=1\nLiczbaZadan=9\n",
         "5: LiczbaZadan: części mają razem 19 zadań, a zestaw mieści najwyżej 18"},
        {"default problems adding up to more than 18",
         "[Część 1]\nLiczbaZadan=13\n[Część 2]\nCBMnozenie=1\n",
         "3: [Część 2]: części mają razem 19 zadań, a zestaw mieści najwyżej 18"},
        {"too many parts", "[Część 1]\n[Część 2]\n[Część 3]\n[Część 4]\n[Część 5]\n",
         "5: [Część 5]: arkusz ma najwyżej 4 części, [Część 1] do [Część 4]"},
        {"part zero", "[Część 0]\nCBDodawanie=1\n",
         "1: [Część 0]: arkusz ma najwyżej 4 części, [Część 1] do [Część 4]"},
        {"a gap between parts", "[Część 1]\n[Część 3]\n",
         "2: [Część 3]: brak sekcji [Część 2]; części idą po kolei od pierwszej"},
        {"a part without operation", "[Form]\n[Część 1]\nCBMnozenie=1\n[Część 2]\nCBDodawanie=0\n",
         "4: [Część 2]: część nie ma żadnego działania"},
        {"a sheet without operation", "; nic\n[Form]\nCBDodawanie=0\n",
         "2: [Form]: arkusz nie ma żadnego działania"},
        {"an instruction not in UTF-8", "[Część 1]\nPolecenie=Oblicz\xA0.\n",
         "2: Polecenie: tekst nie jest zapisany w UTF-8"},
        {"the first fault counts", "[Form]\nCBMnozenie=7\nZle=1\n",
         "2: CBMnozenie: oczekiwano 0 albo 1, podano \"7\""},
    };
    const TempFolder folder;
    const std::string path = folder / "arkusz.ini";
    for (const auto& c : cases) {
        WriteFile(path, c.text);
        const Result<SheetPlan> read = ReadSheetPlan(path);
        ASSERT_FALSE(read.ok()) << c.name;
        EXPECT_EQ(read.message(), "Plik arkusza " + path + ", wiersz " + c.fault) << c.name;
        const Result<SheetPlan> parsed = ParseSheetPlan(c.text);
        ASSERT_FALSE(parsed.ok()) << c.name;
        EXPECT_EQ(parsed.message(), "Plik arkusza, wiersz " + c.fault) << c.name;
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
    EXPECT_FALSE(ReadSheetPlan(folder / "brak.ini").ok());
    EXPECT_FALSE(ReadSheetPlan(folder.path()).ok());

    const Status written = WriteSheetPlan(folder.path(), PlanInThreeParts());
    EXPECT_FALSE(written.ok());
    EXPECT_FALSE(WriteSheetPlan(folder / "brak/a.ini", PlanInThreeParts()).ok());
    EXPECT_FALSE(std::filesystem::exists(folder / "brak"));
}

}  // namespace
}  // namespace dudedur::settings
