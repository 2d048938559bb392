// The parts of a sheet in the settings file: which options a part holds, how a part section is
// written and read back, and that a sheet without parts leaves the file as it always was.
#include "settings/sheet_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "options_printer.h"
#include "settings/option_keys.h"
#include "settings/settings_store.h"
#include "temp_folder.h"

namespace dudedur::settings {

inline void PrintTo(const PartOptions& part, std::ostream* out) {
    *out << "\nproblems " << part.problems << ", instruction "
         << (part.instruction ? "\"" + *part.instruction + "\"" : std::string("(default)"));
    PrintTo(part.options, out);
}

namespace {

using testing::ReadFile;
using testing::TempFolder;

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

bool IsPartKey(std::string_view key) {
    return std::find(kPartKeys.begin(), kPartKeys.end(), key) != kPartKeys.end();
}

// Two parts unlike the defaults and each other.
std::vector<PartOptions> TwoParts() {
    PartOptions adding;
    adding.options.ComboZakresDodawanie = 1;
    adding.options.AdvComboBoxPrzekraczanie = 2;
    adding.problems = 6;
    adding.instruction = "Oblicz.";
    PartOptions multiplying;
    multiplying.options.CBDodawanie = false;
    multiplying.options.CBMnozenie = true;
    multiplying.options.AdvOfficeCheckBoxNiewiadoma = true;
    multiplying.options.AdvOfficeCheckBoxTrzSkladniki = true;
    multiplying.options.AdvOfficeCheckBoxNawiasy = true;
    multiplying.problems = 7;
    return {adding, multiplying};
}

constexpr const char* kSecondPartSection =
    "[Część 2]\nCBDodawanie=0\nCBOdejmowanie=0\nCBMnozenie=1\nCBDzielenie=0\n"
    "AdvOfficeCheckBoxTrzSkladniki=1\nAdvOfficeCheckBoxNawiasy=1\nAdvOfficeCheckBoxNiewiadoma=1\n"
    "AdvOfficeCheckBoxPominZeroIJeden=0\nComboZakresDodawanie=0\nComboZakresOdejmowanie=0\n"
    "AdvComboBoxPrzekraczanie=0\nAdvComboBoxFormaZadania=0\nAdvSpinEditNajmniejszaLiczba=0\n"
    "AdvSpinEditNajmniejszyWynik=0\nAdvOfficeCheckGroupTabliczka=0,1,2,3,4,5,6,7,8,9,10\n"
    "LiczbaZadan=7\n";

// The operations, the task options, the crossing and the missing-argument box belong to a part;
// the counts of the sheet, the repeats, the pupil line, large print, the blanks and who the sheet
// is for do not.
TEST(SheetPlan, APartHoldsTheOptionsThatChooseItsExercises) {
    for (const Option& option : kOptions) {
        const bool sheetOnly = option.position == &FormOptions::AdvComboBoxLiczbaZadan ||
                               option.position == &FormOptions::AdvComboBoxLiczbaZestawow ||
                               option.position == &FormOptions::AdvComboBoxLiczbaNaStronie ||
                               option.position == &FormOptions::AdvComboBoxPowtorzenia ||
                               option.tick == &FormOptions::AdvOfficeCheckBoxLiniaUcznia ||
                               option.tick == &FormOptions::AdvOfficeCheckBoxDuzyDruk ||
                               option.position == &FormOptions::AdvComboBoxPusteMiejsca ||
                               option.position == &FormOptions::AdvComboBoxArkuszDla ||
                               option.number == &FormOptions::AdvSpinEditLiczbaGrup;
        EXPECT_EQ(BelongsToPart(option), !sheetOnly) << option.key;
        EXPECT_EQ(IsPartKey(option.key), !sheetOnly) << option.key;
    }
    EXPECT_TRUE(IsPartKey(kPartProblemsKey) && IsPartKey(kPartInstructionKey));
}

// A part's options go onto the option pages, and come back from them, without touching the
// sheet's own: every option of a part is taken, no other.
TEST(SheetPlan, WithPartOptionsTakesExactlyThePartsOptions) {
    FormOptions sheet;
    sheet.AdvComboBoxLiczbaZadan = 2;
    sheet.AdvComboBoxLiczbaZestawow = 6;
    sheet.AdvComboBoxLiczbaNaStronie = 0;
    sheet.AdvComboBoxPowtorzenia = 2;
    sheet.AdvOfficeCheckBoxLiniaUcznia = true;
    FormOptions part = TwoParts()[1].options;
    part.AdvComboBoxPrzekraczanie = 1;
    part.AdvComboBoxFormaZadania = 3;
    part.AdvSpinEditNajmniejszaLiczba = 4;
    part.AdvSpinEditNajmniejszyWynik = 9;
    part.AdvOfficeCheckGroupTabliczka = 0x18;

    const FormOptions shown = WithPartOptions(part, sheet);
    EXPECT_EQ(WithPartOptions(sheet, shown), sheet) << "the sheet's options were kept";
    EXPECT_EQ(WithPartOptions(shown, FormOptions{}), part) << "every option of a part was taken";
    EXPECT_EQ(WithPartOptions(sheet, FormOptions{}), FormOptions{}) << "nothing of the sheet";
}

TEST(SheetPlan, PartsAreSavedInTheirSectionsAndLoadBack) {
    const TempFolder folder;
    const std::string path = folder / "dudedur.ini";
    const SheetPlan plan = {.options = {.AdvComboBoxLiczbaZestawow = 3}, .parts = TwoParts()};
    ASSERT_TRUE(SaveSettingsWithParts(path, plan).ok());
    EXPECT_EQ(LoadSettingsWithParts(path), plan);
    EXPECT_EQ(LoadSettings(path), plan.options);

    const std::string text = ReadFile(path);
    const std::size_t first = text.find("[Część 1]\n");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_NE(text.find("ComboZakresDodawanie=1\nComboZakresOdejmowanie=0\n"
                        "AdvComboBoxPrzekraczanie=2\nAdvComboBoxFormaZadania=0\n"
                        "AdvSpinEditNajmniejszaLiczba=0\nAdvSpinEditNajmniejszyWynik=0\n"
                        "AdvOfficeCheckGroupTabliczka=0,1,2,3,4,5,6,7,8,9,10\n"
                        "LiczbaZadan=6\nPolecenie=Oblicz.\n"
                        "[Część 2]\n"),
              std::string::npos)
        << text;
    EXPECT_TRUE(text.ends_with(kSecondPartSection)) << text;
}

// Saving with the parts gives a file that has no part sections the same bytes as SaveSettings,
// so a user who never makes parts keeps the file as it was; parts that were taken out leave
// nothing behind, and other sections and comments stay.
TEST(SheetPlan, WithoutPartsTheFileStaysAsItWas) {
    const TempFolder folder;
    // Ends with a line end: a section added after a last line without one gives it one, which
    // stays when the section goes again.
    const std::string before =
        "; Dudedur\r\n[Okno]\r\nLeft=120\r\n\r\n[Form]\r\nCBMnozenie=2\r\n\r\n[Inne]\r\nA=7\r\n";
    const FormOptions options = {.CBMnozenie = true, .AdvComboBoxLiczbaZadan = 2};
    for (const std::string& start : {std::string(), before}) {
        const std::string plain = folder / "plain.ini";
        const std::string withParts = folder / "parts.ini";
        if (!start.empty()) {
            WriteFile(plain, start);
            WriteFile(withParts, start);
        }
        ASSERT_TRUE(SaveSettings(plain, options).ok());
        ASSERT_TRUE(SaveSettingsWithParts(withParts, {.options = options, .parts = {}}).ok());
        EXPECT_EQ(ReadFile(withParts), ReadFile(plain)) << start;

        // Four parts, then one, then none: the file ends as it began.
        std::vector<PartOptions> four(4);
        four[3].problems = 3;
        ASSERT_TRUE(SaveSettingsWithParts(withParts, {.options = options, .parts = four}).ok());
        EXPECT_EQ(LoadSettingsWithParts(withParts).parts, four);
        ASSERT_TRUE(
            SaveSettingsWithParts(withParts, {.options = options, .parts = TwoParts()}).ok());
        EXPECT_EQ(LoadSettingsWithParts(withParts).parts, TwoParts());
        EXPECT_EQ(ReadFile(withParts).find("[Część 3]"), std::string::npos);
        ASSERT_TRUE(SaveSettingsWithParts(withParts, {.options = options, .parts = {}}).ok());
        EXPECT_EQ(ReadFile(withParts), ReadFile(plain)) << start;
        // SaveSettings itself leaves the parts where they are.
        ASSERT_TRUE(
            SaveSettingsWithParts(withParts, {.options = options, .parts = TwoParts()}).ok());
        ASSERT_TRUE(SaveSettings(withParts, {}).ok());
        EXPECT_EQ(LoadSettingsWithParts(withParts).parts, TwoParts());
    }
}

// A broken part section loads as much as it can, as the rest of the settings file does.
TEST(SheetPlan, BrokenPartSectionsLoadLeniently) {
    const auto part = [](void (*change)(PartOptions&)) {
        PartOptions p;
        change(p);
        return p;
    };
    const struct {
        const char* name;
        std::string text;
        std::vector<PartOptions> parts;
    } cases[] = {
        {"no part section", "[Form]\nCBDodawanie=1\n", {}},
        {"an empty part section is no part", "[Część 1]\n", {}},
        {"only an instruction", "[Część 1]\nPolecenie=\n", {part([](PartOptions& p) {
             p.instruction = "";
         })}},
        {"a missing section leaves no gap",
         "[Część 3]\nCBMnozenie=1\n[Część 1]\nLiczbaZadan=2\n",
         {part([](PartOptions& p) { p.problems = 2; }),
          part([](PartOptions& p) { p.options.CBMnozenie = true; })}},
        {"values that do not convert keep their defaults",
         "[część 1]\nCBDodawanie=tak\nLiczbaZadan=0x\nAdvComboBoxPrzekraczanie=7\n",
         {PartOptions{}}},
        {"problems outside 1 to 18 give the default",
         "[Część 1]\nLiczbaZadan=19\n[Część 2]\n"
         "LiczbaZadan=0\n",
         {PartOptions{}, PartOptions{}}},
        {"a range outside its list is no entry, as in [Form]",
         "[Część 1]\nComboZakresDodawanie=9\nAdvOfficeCheckBoxNawiasy=1\n",
         {part([](PartOptions& p) {
             p.options.ComboZakresDodawanie = kNoEntry;
             p.options.AdvOfficeCheckBoxNawiasy = true;
         })}},
        {"an instruction that is not UTF-8 gives the default",
         "[Część 1]\nPolecenie=\xC5\n",
         {PartOptions{}}},
        {"a fifth part and keys of the sheet are not read",
         "[Część 1]\nAdvComboBoxLiczbaZestawow=5\n[Część 5]\nCBMnozenie=1\n",
         {}},
    };
    const TempFolder folder;
    for (const auto& c : cases) {
        const std::string path = folder / "dudedur.ini";
        WriteFile(path, c.text);
        EXPECT_EQ(LoadSettingsWithParts(path).parts, c.parts) << c.name;
    }
}

TEST(SheetPlan, InstructionsComeBackExactly) {
    const std::string texts[] = {"Oblicz.",
                                 "",
                                 " wcięte",
                                 "kropka. ",
                                 "\"w cudzysłowie\"",
                                 "'a'",
                                 "\"",
                                 "'a\"",
                                 "Wpisz znak <, > lub =.",
                                 "= ; [x]",
                                 "Uzupełnij okienka."};
    const TempFolder folder;
    for (const std::string& text : texts) {
        const std::string path = folder / "dudedur.ini";
        PartOptions part;
        part.instruction = text;
        ASSERT_TRUE(SaveSettingsWithParts(path, {.options = {}, .parts = {part}}).ok());
        const SheetPlan loaded = LoadSettingsWithParts(path);
        ASSERT_EQ(loaded.parts.size(), 1u) << text;
        EXPECT_EQ(loaded.parts[0].instruction, text) << ReadFile(path);
    }
    EXPECT_EQ(StoredInstruction("dwa\r\nwiersze"), "dwa  wiersze");
    EXPECT_EQ(StoredInstruction("Oblicz."), "Oblicz.");
}

TEST(SheetPlan, Utf8IsTold) {
    const struct {
        std::string text;
        bool utf8;
    } cases[] = {
        {"", true},
        {"Część ąę €𝄞", true},
        {"\xC5", false},                 // cut short
        {"\xC0\xAF", false},             // overlong
        {"\xED\xA0\x80", false},         // a surrogate
        {"\xF4\x90\x80\x80", false},     // past U+10FFFF
        {"\x80", false},                 // a continuation byte alone
        {"a\xE2\x82", false},            // cut at the end
        {"\xF0\x9D\x84\x9E", true},      // U+1D11E
        {std::string("a\0b", 3), true},  // NUL is a character
    };
    for (const auto& c : cases) EXPECT_EQ(IsUtf8(c.text), c.utf8) << c.text;
}

}  // namespace
}  // namespace dudedur::settings
