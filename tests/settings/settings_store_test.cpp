// Reading and writing the options on an INI text in memory.
#include "settings/settings_store.h"

#include <gtest/gtest.h>

#include <string>

#include "options_in_memory.h"
#include "options_printer.h"
#include "settings/ini_document.h"
#include "settings/option_keys.h"

namespace dudedur::settings {
namespace {

using namespace std::string_literals;

// What a save writes into an empty text: section Form and its thirteen keys in order.
constexpr const char* kFirstSave =
    "[Form]\n"
    "CBDodawanie=1\n"
    "CBOdejmowanie=0\n"
    "CBMnozenie=0\n"
    "CBDzielenie=0\n"
    "AdvOfficeCheckBoxTrzSkladniki=0\n"
    "AdvOfficeCheckBoxNawiasy=0\n"
    "AdvOfficeCheckBoxNiewiadoma=0\n"
    "AdvOfficeCheckBoxPominZeroIJeden=0\n"
    "ComboZakresDodawanie=0\n"
    "ComboZakresOdejmowanie=0\n"
    "AdvComboBoxLiczbaZadan=1\n"
    "AdvComboBoxLiczbaZestawow=1\n"
    "AdvComboBoxLiczbaNaStronie=1\n";

TEST(ReadOptions, FileTextGivesOptions) {
    struct Case {
        const char* name;
        std::string text;
        FormOptions expected;
    };
    // Values are 32-bit integers, written in decimal or in hexadecimal with 0x or 0X. An empty
    // value, text, a trailing comment or an overflow gives the key's default. Decimal 2147483648
    // overflows, yet 0xFFFFFFFF reads as -1, so hexadecimal takes 32 unsigned bits as signed.
    // Section and key names match in any case, with blanks trimmed, and the first of duplicate
    // sections or keys wins. In Form a position outside its list becomes kNoEntry, and any
    // non-zero value ticks a flag.
    const Case cases[] = {
        {"empty text: the defaults", "", {}},
        {"no section Form: the defaults", "[Other]\nCBMnozenie=1\nComboZakresDodawanie=3\n", {}},
        {"keys outside section Form ignored", "CBMnozenie=1\n[Formularz]\nCBDzielenie=1\n", {}},
        {"brackets stay as stored; the rule is applied at start-up",
         "[Form]\nAdvOfficeCheckBoxNawiasy=1\nAdvOfficeCheckBoxTrzSkladniki=0\n",
         {.AdvOfficeCheckBoxNawiasy = true}},
        {"second 30 of the addition range",
         "[Form]\nComboZakresDodawanie=4\n",
         {.ComboZakresDodawanie = 4}},
        {"last entries of each list",
         "[Form]\nComboZakresDodawanie=6\nComboZakresOdejmowanie=4\nAdvComboBoxLiczbaZadan=2\n"
         "AdvComboBoxLiczbaZestawow=6\nAdvComboBoxLiczbaNaStronie=0\n",
         {.ComboZakresDodawanie = 6,
          .ComboZakresOdejmowanie = 4,
          .AdvComboBoxLiczbaZadan = 2,
          .AdvComboBoxLiczbaZestawow = 6,
          .AdvComboBoxLiczbaNaStronie = 0}},
        {"position past the end: no entry",
         "[Form]\nComboZakresDodawanie=7\n",
         {.ComboZakresDodawanie = kNoEntry}},
        {"position -1: no entry",
         "[Form]\nComboZakresDodawanie=-1\n",
         {.ComboZakresDodawanie = kNoEntry}},
        {"each list one past its end: no entry",
         "[Form]\nComboZakresOdejmowanie=5\nAdvComboBoxLiczbaZadan=3\n"
         "AdvComboBoxLiczbaZestawow=7\nAdvComboBoxLiczbaNaStronie=2\n",
         {.ComboZakresOdejmowanie = kNoEntry,
          .AdvComboBoxLiczbaZadan = kNoEntry,
          .AdvComboBoxLiczbaZestawow = kNoEntry,
          .AdvComboBoxLiczbaNaStronie = kNoEntry}},
        {"large negative position: no entry",
         "[Form]\nAdvComboBoxLiczbaZadan=-2147483648\n",
         {.AdvComboBoxLiczbaZadan = kNoEntry}},
        {"flag 2 ticks", "[Form]\nCBMnozenie=2\n", {.CBMnozenie = true}},
        {"flag -1 ticks", "[Form]\nCBDzielenie=-1\n", {.CBDzielenie = true}},
        {"non-numeric flag: its default", "[Form]\nCBMnozenie=tak\nCBDodawanie=nie\n", {}},
        {"flag 0 clears a default tick", "[Form]\nCBDodawanie=0\n", {.CBDodawanie = false}},
        {"flag 0x0 clears", "[Form]\nCBDodawanie=0x0\n", {.CBDodawanie = false}},
        {"flag 0x alone: its default", "[Form]\nCBDodawanie=0x\n", {}},
        {"hexadecimal 2 selects 18",
         "[Form]\nAdvComboBoxLiczbaZadan=0x2\n",
         {.AdvComboBoxLiczbaZadan = 2}},
        {"upper-case hexadecimal prefix",
         "[Form]\nComboZakresDodawanie=0X0005\n",
         {.ComboZakresDodawanie = 5}},
        {"hexadecimal -1: no entry",
         "[Form]\nAdvComboBoxLiczbaNaStronie=0xFFFFFFFF\n",
         {.AdvComboBoxLiczbaNaStronie = kNoEntry}},
        {"32-bit overflow: the default",
         "[Form]\nAdvComboBoxLiczbaZestawow=4294967298\nCBDodawanie=2147483648\n"
         "ComboZakresDodawanie=0x100000003\n",
         {}},
        {"empty and blank values: the defaults",
         "[Form]\nCBDodawanie=\nAdvComboBoxLiczbaZadan=  \n",
         {}},
        {"value with a comment after it: the default",
         "[Form]\nAdvComboBoxLiczbaZadan=2 ; 18\n",
         {}},
        {"every key, foreign layout",
         "\xEF\xBB\xBF; written by hand\r\n[other]\r\ncbdodawanie=0\r\n\r\n[ form ]\r\n"
         "  cbdodawanie = 0 \r\n"
         "CBODEJMOWANIE=1\r\ncbmnozenie=1\r\nCbDzielenie=1\r\n"
         "advofficecheckboxtrzskladniki=1\r\nADVOFFICECHECKBOXNAWIASY=1\r\n"
         "AdvOfficeCheckBoxNiewiadoma = 1\r\nAdvOfficeCheckBoxPominZeroIJeden\t=\t1\r\n"
         "combozakresdodawanie=3\r\ncombozakresodejmowanie=2\r\nadvcomboboxliczbazadan=0\r\n"
         "advcomboboxliczbazestawow=5\r\nadvcomboboxliczbanastronie=0",
         {.CBDodawanie = false,
          .CBOdejmowanie = true,
          .CBMnozenie = true,
          .CBDzielenie = true,
          .AdvOfficeCheckBoxTrzSkladniki = true,
          .AdvOfficeCheckBoxNawiasy = true,
          .AdvOfficeCheckBoxNiewiadoma = true,
          .AdvOfficeCheckBoxPominZeroIJeden = true,
          .ComboZakresDodawanie = 3,
          .ComboZakresOdejmowanie = 2,
          .AdvComboBoxLiczbaZadan = 0,
          .AdvComboBoxLiczbaZestawow = 5,
          .AdvComboBoxLiczbaNaStronie = 0}},
        {"first of duplicate keys and sections",
         "[Form]\nCBMnozenie=1\ncbmnozenie=0\n[FORM]\nCBMnozenie=0\nCBDzielenie=1\n",
         {.CBMnozenie = true}},
    };
    // Each text is parsed into a fresh document, so no case sees another's state.
    for (const Case& c : cases) {
        EXPECT_EQ(ReadOptions(IniDocument(c.text)), c.expected) << c.name;
    }
}

TEST(ReadOptions, SecondThirtyReadsAsThirtyAndKeepsItsPosition) {
    const FormOptions options = ReadOptions(IniDocument("[Form]\nComboZakresDodawanie=4\n"));
    // Position 4 of the addition range is a second "30" entry: it reads as the number 30, but the
    // option keeps 4, so a save writes 4 back. Likewise position 5 is 50, position 6 is 100, and
    // position 2 of the problems list is 18.
    EXPECT_EQ(ListEntry(kAddRangeEntries, options.ComboZakresDodawanie), "30");
    EXPECT_EQ(ListNumber(kAddRangeEntries, options.ComboZakresDodawanie), 30);
    EXPECT_EQ(ListNumber(kAddRangeEntries, 5), 50);
    EXPECT_EQ(ListNumber(kAddRangeEntries, 6), 100);
    EXPECT_EQ(ListNumber(kProblemsPerSetEntries, 2), 18);
    // No entry has no number, so callers get nullopt rather than a value.
    EXPECT_EQ(ListNumber(kAddRangeEntries, kNoEntry), std::nullopt);
}

TEST(WriteOptions, OptionsAndFileTextGiveFileText) {
    struct Case {
        const char* name;
        std::string before;
        FormOptions options;
        std::string after;
    };
    // Keys already in Form keep their line, the case of their name and their blanks, and only the
    // value is replaced in canonical form: flag 2 becomes 1, 0x2 becomes 2, and a position outside
    // its list, 7 or -5, becomes -1. Missing keys follow the section's last key line in the fixed
    // order, before the comment and blank lines that close it, using the text's own line end.
    // Other sections and a missing final line end stay.
    const Case cases[] = {
        {"first save into an empty text", "", {}, kFirstSave},
        {"flag 2 written back as 1, second 30 as 4, no entry as -1",
         "[Form]\nCBMnozenie=2\nComboZakresDodawanie=4\nComboZakresOdejmowanie=7\n"
         "AdvComboBoxLiczbaZadan=0x2\n",
         {.CBMnozenie = true,
          .ComboZakresDodawanie = 4,
          .ComboZakresOdejmowanie = kNoEntry,
          .AdvComboBoxLiczbaZadan = 2},
         "[Form]\nCBMnozenie=1\nComboZakresDodawanie=4\nComboZakresOdejmowanie=-1\n"
         "AdvComboBoxLiczbaZadan=2\n"
         "CBDodawanie=1\nCBOdejmowanie=0\nCBDzielenie=0\nAdvOfficeCheckBoxTrzSkladniki=0\n"
         "AdvOfficeCheckBoxNawiasy=0\nAdvOfficeCheckBoxNiewiadoma=0\n"
         "AdvOfficeCheckBoxPominZeroIJeden=0\nAdvComboBoxLiczbaZestawow=1\n"
         "AdvComboBoxLiczbaNaStronie=1\n"},
        {"a position outside its list written as -1",
         "[Form]\nComboZakresDodawanie=0\nAdvComboBoxLiczbaNaStronie=1\n",
         {.ComboZakresDodawanie = 7, .AdvComboBoxLiczbaNaStronie = -5},
         "[Form]\nComboZakresDodawanie=-1\nAdvComboBoxLiczbaNaStronie=-1\n"
         "CBDodawanie=1\nCBOdejmowanie=0\nCBMnozenie=0\nCBDzielenie=0\n"
         "AdvOfficeCheckBoxTrzSkladniki=0\nAdvOfficeCheckBoxNawiasy=0\n"
         "AdvOfficeCheckBoxNiewiadoma=0\nAdvOfficeCheckBoxPominZeroIJeden=0\n"
         "ComboZakresOdejmowanie=0\nAdvComboBoxLiczbaZadan=1\nAdvComboBoxLiczbaZestawow=1\n"},
        {"other sections, keys, comments, blank lines and line ends survive",
         "\xEF\xBB\xBF; Dudedur\r\n[Okno]\r\nLeft = 120\r\n\r\n[form]\r\n"
         "  cbdodawanie = 1 \r\nWersja=2.0\r\n; koniec\r\n\r\n[Inne]\r\nCBDodawanie=7",
         {.CBDodawanie = false, .AdvComboBoxLiczbaZestawow = 6},
         "\xEF\xBB\xBF; Dudedur\r\n[Okno]\r\nLeft = 120\r\n\r\n[form]\r\n"
         "  cbdodawanie = 0 \r\nWersja=2.0\r\n"
         "CBOdejmowanie=0\r\nCBMnozenie=0\r\nCBDzielenie=0\r\nAdvOfficeCheckBoxTrzSkladniki=0\r\n"
         "AdvOfficeCheckBoxNawiasy=0\r\nAdvOfficeCheckBoxNiewiadoma=0\r\n"
         "AdvOfficeCheckBoxPominZeroIJeden=0\r\nComboZakresDodawanie=0\r\n"
         "ComboZakresOdejmowanie=0\r\nAdvComboBoxLiczbaZadan=1\r\nAdvComboBoxLiczbaZestawow=6\r\n"
         "AdvComboBoxLiczbaNaStronie=1\r\n"
         "; koniec\r\n\r\n[Inne]\r\nCBDodawanie=7"},
        {"a second save changes only values",
         kFirstSave,
         {.CBDzielenie = true, .AdvOfficeCheckBoxNiewiadoma = true, .AdvComboBoxLiczbaZadan = 0},
         "[Form]\nCBDodawanie=1\nCBOdejmowanie=0\nCBMnozenie=0\nCBDzielenie=1\n"
         "AdvOfficeCheckBoxTrzSkladniki=0\nAdvOfficeCheckBoxNawiasy=0\n"
         "AdvOfficeCheckBoxNiewiadoma=1\nAdvOfficeCheckBoxPominZeroIJeden=0\n"
         "ComboZakresDodawanie=0\nComboZakresOdejmowanie=0\nAdvComboBoxLiczbaZadan=0\n"
         "AdvComboBoxLiczbaZestawow=1\nAdvComboBoxLiczbaNaStronie=1\n"},
    };
    // The whole text is compared, so every byte a write keeps or changes is checked, not only the
    // values.
    for (const Case& c : cases) {
        IniDocument ini(c.before);
        WriteOptions(ini, c.options);
        EXPECT_EQ(ini.text(), c.after) << c.name;
    }
}

// Every list of every section: a position outside the list is saved as no entry, which loads
// as no entry in section Form and as the default in the others.
TEST(WriteOptions, EveryPositionRoundTrips) {
    // Only options with a list position are taken. Each runs from -1 to one past its last entry,
    // so both sides outside the list are tried; for a list of seven entries that is -1 through 7,
    // where -1 and 7 are outside.
    for (const Option& key : kOptions) {
        if (key.position == nullptr) continue;
        for (int32_t position = -1; position <= static_cast<int32_t>(key.entries.size());
             ++position) {
            FormOptions options;
            options.*key.position = position;
            // An empty document, so every section this save writes is created from nothing.
            IniDocument ini;
            WriteOptions(ini, options);
            FormOptions expected = options;
            // ListEntry gives nothing for a position outside the list. Such a position reads back
            // as kNoEntry only in Form; other sections fall back to the option's default.
            if (!ListEntry(key.entries, position)) {
                expected.*key.position =
                    key.section == Section::kForm ? kNoEntry : key.defaultValue;
            }
            EXPECT_EQ(ReadOptions(ini), expected) << key.key << " at " << position;
        }
    }
}

TEST(WriteOptions, EveryFlagRoundTrips) {
    for (const Option& key : kOptions) {
        if (key.tick == nullptr) continue;
        for (const bool ticked : {false, true}) {
            FormOptions options;
            options.*key.tick = ticked;
            // CBDodawanie starts as 0 on an existing line, so that key is rewritten in place while
            // the others are appended; both ways must keep false and true.
            IniDocument ini("[Form]\nCBDodawanie=0\n");
            WriteOptions(ini, options);
            EXPECT_EQ(ReadOptions(ini), options) << key.key << " " << ticked;
        }
    }
}

// Binary bytes, a line of a megabyte, values that overflow 32 bits, a thousand sections on each
// side of the real one and no final line end: everything loads to the stored values or defaults.
TEST(ReadOptions, LargeHostileTextLoadsToTheRightValues) {
    std::string text;
    // All 256 byte values, NUL and a line end among them, come before any header, so none of them
    // belongs to a section.
    for (int byte = 0; byte < 256; ++byte) text += static_cast<char>(byte);
    // A megabyte-long line of "[" that never closes a header.
    text += "\n" + std::string(1 << 20, '[') + "\n";
    for (int i = 0; i < 1000; ++i) {
        // A thousand sections that set Form's keys to other values; none of them may be read,
        // since their names differ.
        text += "[Sekcja" + std::to_string(i) + "]\nCBMnozenie=1\nComboZakresDodawanie=3\n";
    }
    text += "[Form]\n";
    text += "CBDodawanie=" + std::string(1 << 20, '9') + "\n";             // overflow: default 1
    text += "CBOdejmowanie=" + std::string(1 << 20, ' ') + "1\n";          // a megabyte of blanks
    text += "ComboZakresDodawanie=0x" + std::string(1 << 20, 'f') + "\n";  // overflow: default 0
    text += "ComboZakresOdejmowanie=-3\n";                                 // no entry
    // Only the first 2047 characters are read: zeros, so position 0 rather than 2.
    text += "AdvComboBoxLiczbaZadan=" + std::string(1 << 20, '0') + "2\n";
    // A megabyte of NUL bytes, as a line inside Form between two keys.
    text += std::string(1 << 20, '\0') + "\n";
    text += "CBDzielenie=4294967297\n";  // overflow: default 0
    // A thousand later [form] sections, plus one more [Form] at the end without a line end, all
    // duplicates of the first. Their values are ignored, so AdvComboBoxLiczbaZestawow and
    // AdvComboBoxLiczbaNaStronie keep their defaults.
    for (int i = 0; i < 1000; ++i) text += "[form]\nAdvComboBoxLiczbaZestawow=0\n";
    text += "[Form]\nAdvComboBoxLiczbaNaStronie=0";

    // CBDodawanie overflows to its default, ticked, so only these three fields differ from the
    // defaults.
    const FormOptions expected = {
        .CBOdejmowanie = true, .ComboZakresOdejmowanie = kNoEntry, .AdvComboBoxLiczbaZadan = 0};
    IniDocument ini(text);
    EXPECT_EQ(ReadOptions(ini), expected);

    const FormOptions saved = {.CBMnozenie = true, .AdvComboBoxLiczbaZestawow = 6};
    // The save rewrites the megabyte-long values of the first [Form] in place.
    WriteOptions(ini, saved);
    EXPECT_EQ(ReadOptions(ini), saved);
    // The last [Form] and its missing line end are untouched, so the save went into the first
    // section of the name, not the last.
    EXPECT_TRUE(ini.text().ends_with("[Form]\nAdvComboBoxLiczbaNaStronie=0"));
}

}  // namespace
}  // namespace dudedur::settings

namespace dudedur::settings {
namespace {

TEST(ExtraOptions, DefaultsLeaveTheFileAsItWasAndOthersGoToTheirOwnSection) {
    IniDocument untouched{""};
    WriteOptions(untouched, FormOptions{});
    EXPECT_EQ(untouched.text(), kFirstSave) << "no section Dodatkowe for default options";

    // Off their defaults, these three options go to [Dodatkowe], which is placed after Form with
    // its keys in this order.
    FormOptions chosen;
    chosen.AdvComboBoxPrzekraczanie = 1;
    chosen.AdvComboBoxPowtorzenia = 2;
    chosen.AdvOfficeCheckBoxLiniaUcznia = true;
    IniDocument ini{""};
    WriteOptions(ini, chosen);
    EXPECT_EQ(ini.text(), std::string(kFirstSave) +
                              "[Dodatkowe]\nAdvComboBoxPrzekraczanie=1\n"
                              "AdvComboBoxPowtorzenia=2\nAdvOfficeCheckBoxLiniaUcznia=1\n");
    EXPECT_EQ(ReadOptions(ini), chosen);

    // Once there, the section follows the options back to their defaults.
    WriteOptions(ini, FormOptions{});
    // The section is not removed: each default is written as the value, 0 here.
    EXPECT_NE(ini.text().find("AdvComboBoxPrzekraczanie=0"), std::string::npos) << ini.text();
    EXPECT_EQ(ReadOptions(ini), FormOptions{});
}

TEST(ExtraOptions, AMissingKeyOrABadValueGivesTheDefault) {
    struct Case {
        const char* name;
        const char* section;
        int32_t crossing;
        int32_t repeats;
        bool pupilLine;
    };
    // Outside Form a position off its list reads as the default 0, not kNoEntry, so
    // Przekraczanie=3 and Powtorzenia=-1 both give 0. Names match in any case, hexadecimal is
    // read, any non-zero value such as 7 ticks a flag, and these keys are not looked for under
    // [Form].
    const Case cases[] = {
        {"no section", "", 0, 0, false},
        {"all set",
         "[Dodatkowe]\nAdvComboBoxPrzekraczanie=2\nAdvComboBoxPowtorzenia=1\n"
         "AdvOfficeCheckBoxLiniaUcznia=1\n",
         2, 1, true},
        {"positions outside the lists",
         "[Dodatkowe]\nAdvComboBoxPrzekraczanie=3\n"
         "AdvComboBoxPowtorzenia=-1\n",
         0, 0, false},
        {"not numbers",
         "[dodatkowe]\nadvcomboboxprzekraczanie=x\nAdvComboBoxPowtorzenia=\n"
         "AdvOfficeCheckBoxLiniaUcznia=tak\n",
         0, 0, false},
        {"hexadecimal and any non-zero flag",
         "[Dodatkowe]\nAdvComboBoxPowtorzenia=0x2\n"
         "AdvOfficeCheckBoxLiniaUcznia=7\n",
         0, 2, true},
        {"keys in section Form do not count", "[Form]\nAdvComboBoxPrzekraczanie=1\n", 0, 0, false},
    };
    for (const Case& c : cases) {
        // kFirstSave comes first, so Form stands before the section under test, as a save lays it
        // out.
        const FormOptions options = ReadOptions(IniDocument(std::string(kFirstSave) + c.section));
        EXPECT_EQ(options.AdvComboBoxPrzekraczanie, c.crossing) << c.name;
        EXPECT_EQ(options.AdvComboBoxPowtorzenia, c.repeats) << c.name;
        EXPECT_EQ(options.AdvOfficeCheckBoxLiniaUcznia, c.pupilLine) << c.name;
    }
}

}  // namespace
}  // namespace dudedur::settings

namespace dudedur::settings {
namespace {

// The options of [Zadania] after the form, at their defaults, as a save writes them.
constexpr const char* kDefaultExerciseFilters =
    "AdvSpinEditNajmniejszaLiczba=0\nAdvSpinEditNajmniejszyWynik=0\n"
    "AdvOfficeCheckGroupTabliczka=0,1,2,3,4,5,6,7,8,9,10\n";

// The form list sits in [Zadania], written only once it leaves its default or the file holds it.
TEST(ExerciseOptions, TheFormIsWrittenOnlyWhenItIsNotTheDefault) {
    // Ticking only the missing-argument box writes no [Zadania]; the box itself is stored in Form.
    FormOptions missing;
    missing.AdvOfficeCheckBoxNiewiadoma = true;
    IniDocument old{""};
    WriteOptions(old, missing);
    EXPECT_EQ(old.text().find("Zadania"), std::string::npos)
        << "the missing-argument box alone keeps the file as it always was\n"
        << old.text();
    // As the window shows such a file, the list on the argument form, it saves the same bytes.
    FormOptions shown = ReadOptions(old);
    // ApplyFormRule turns a ticked box with the result form into the argument form. Saving that
    // pair adds nothing, so a form that only follows the box does not count as off its default.
    ApplyFormRule(shown);
    ASSERT_EQ(shown.AdvComboBoxFormaZadania, kArgumentFormPosition);
    const std::string before = old.text();
    WriteOptions(old, shown);
    EXPECT_EQ(old.text(), before);

    FormOptions compare;
    compare.AdvComboBoxFormaZadania = 3;
    IniDocument ini{""};
    // Form 3 brings in [Zadania] with all four of its keys, the other three at their defaults.
    WriteOptions(ini, compare);
    EXPECT_EQ(ini.text(), std::string(kFirstSave) + "[Zadania]\nAdvComboBoxFormaZadania=3\n" +
                              kDefaultExerciseFilters);
    EXPECT_EQ(ReadOptions(ini), compare);

    // Back at the defaults the section stays, with the form written as 0.
    WriteOptions(ini, FormOptions{});
    EXPECT_EQ(ini.text(), std::string(kFirstSave) + "[Zadania]\nAdvComboBoxFormaZadania=0\n" +
                              kDefaultExerciseFilters);

    // 4 lies past the last position used here, 3. That value, -1, text and an empty value are all
    // refused, and each gives form 0.
    for (const char* bad : {"4", "-1", "porównanie", ""}) {
        const FormOptions read = ReadOptions(IniDocument(
            std::string(kFirstSave) + "[Zadania]\nAdvComboBoxFormaZadania=" + bad + "\n"));
        EXPECT_EQ(read.AdvComboBoxFormaZadania, 0) << bad;
    }
}

// The form list and the missing-argument box follow each other.
TEST(ExerciseOptions, TheFormAndTheMissingArgumentBoxAreKeptInStep) {
    // PickForm ticks the box for the argument form 1 and clears it for 3 and for 0.
    // TickMissingArgument(true) moves the form from 2 to 1, and clearing the box on form 1 sets
    // form 0. ApplyFormRule makes the two agree: a ticked box with form 0 gives form 1, a ticked
    // box with form 2 loses its tick, form 1 ticks the box, and the defaults stay as they are.
    const struct {
        const char* name;
        void (*change)(FormOptions&);
        FormOptions from;
        int32_t form;
        bool missing;
    } cases[] = {
        {"pick argument", [](FormOptions& o) { PickForm(o, 1); }, {}, 1, true},
        {"pick compare",
         [](FormOptions& o) { PickForm(o, 3); },
         {.AdvOfficeCheckBoxNiewiadoma = true},
         3,
         false},
        {"pick result",
         [](FormOptions& o) { PickForm(o, 0); },
         {.AdvOfficeCheckBoxNiewiadoma = true},
         0,
         false},
        {"tick",
         [](FormOptions& o) { TickMissingArgument(o, true); },
         {.AdvComboBoxFormaZadania = 2},
         1,
         true},
        {"clear",
         [](FormOptions& o) { TickMissingArgument(o, false); },
         {.AdvOfficeCheckBoxNiewiadoma = true, .AdvComboBoxFormaZadania = 1},
         0,
         false},
        {"an older file's ticked box",
         ApplyFormRule,
         {.AdvOfficeCheckBoxNiewiadoma = true},
         1,
         true},
        {"a ticked box with another form",
         ApplyFormRule,
         {.AdvOfficeCheckBoxNiewiadoma = true, .AdvComboBoxFormaZadania = 2},
         2,
         false},
        {"the argument form without the box",
         ApplyFormRule,
         {.AdvComboBoxFormaZadania = 1},
         1,
         true},
        {"defaults", ApplyFormRule, {}, 0, false},
    };
    for (const auto& c : cases) {
        FormOptions options = c.from;
        c.change(options);
        EXPECT_EQ(options.AdvComboBoxFormaZadania, c.form) << c.name;
        EXPECT_EQ(options.AdvOfficeCheckBoxNiewiadoma, c.missing) << c.name;
    }
}

}  // namespace
}  // namespace dudedur::settings

namespace dudedur::settings {
namespace {

// Sets bit n for each number, so order and repeats do not matter: {10, 2, 5} gives 4 + 32 + 1024 =
// 1060. Each n must be below the width of unsigned int, or the shift is undefined. The cast brings
// the unsigned result back to NumberSet.
constexpr NumberSet Numbers(std::initializer_list<int32_t> numbers) {
    NumberSet set = 0;
    for (int32_t n : numbers) set = static_cast<NumberSet>(set | (1u << n));
    return set;
}

// The section [Zadania] follows the rule of [Dodatkowe]; its numbers are written in decimal and
// its times tables as the list a person would write, "2,5,10".
TEST(ExerciseOptions, DefaultsLeaveTheFileAsItWasAndOthersGoToTheirOwnSection) {
    struct Case {
        const char* name;
        FormOptions options;
        const char* section;
    };
    // Any option of [Zadania] off its default writes all four keys, including the form at 0.
    // Numbers are written in decimal. The tables go in ascending order, joined by commas without
    // blanks, whatever order Numbers received them in, and an empty set writes an empty value.
    const Case cases[] = {
        {"defaults", {}, ""},
        {"numbers from 5",
         {.AdvSpinEditNajmniejszaLiczba = 5},
         "[Zadania]\nAdvComboBoxFormaZadania=0\nAdvSpinEditNajmniejszaLiczba="
         "5\nAdvSpinEditNajmniejszyWynik=0\n"
         "AdvOfficeCheckGroupTabliczka=0,1,2,3,4,5,6,7,8,9,10\n"},
        {"results from 100 and the tables of 2, 5 and 10",
         {.AdvSpinEditNajmniejszyWynik = 100, .AdvOfficeCheckGroupTabliczka = Numbers({10, 2, 5})},
         "[Zadania]\nAdvComboBoxFormaZadania=0\nAdvSpinEditNajmniejszaLiczba="
         "0\nAdvSpinEditNajmniejszyWynik=100\n"
         "AdvOfficeCheckGroupTabliczka=2,5,10\n"},
        {"no table",
         {.AdvOfficeCheckGroupTabliczka = 0},
         "[Zadania]\nAdvComboBoxFormaZadania=0\nAdvSpinEditNajmniejszaLiczba="
         "0\nAdvSpinEditNajmniejszyWynik=0\n"
         "AdvOfficeCheckGroupTabliczka=\n"},
    };
    for (const Case& c : cases) {
        IniDocument ini{""};
        WriteOptions(ini, c.options);
        EXPECT_EQ(ini.text(), std::string(kFirstSave) + c.section) << c.name;
        EXPECT_EQ(ReadOptions(ini), c.options) << c.name;
        // Once there, the section follows the options back to their defaults.
        WriteOptions(ini, FormOptions{});
        EXPECT_EQ(ReadOptions(ini), FormOptions{}) << c.name;
    }
}

TEST(ExerciseOptions, AMissingKeyOrAnUnusableValueGivesTheDefault) {
    // The default set, 0 through 10, which a save writes as the full comma list.
    constexpr NumberSet kAll = kAllTimesTables;
    struct Case {
        const char* section;
        int32_t minArgument;
        int32_t minResult;
        NumberSet tables;
    };
    // The least argument accepts 100 but not 101. The least result reads 0x0A as 10 and refuses
    // -1. Tables allow blanks around items and repeats, so " 10 , 2,2 " gives {2, 10}. A number
    // past 10, an empty item, another separator, a sign or a hexadecimal prefix refuses the whole
    // list and gives every table. An empty value is the empty set, unlike a missing key, which
    // gives every table.
    const Case cases[] = {
        {"", 0, 0, kAll},
        {"[Zadania]\nAdvSpinEditNajmniejszaLiczba=100\nAdvSpinEditNajmniejszyWynik=0x0A\n"
         "AdvOfficeCheckGroupTabliczka=3\n",
         100, 10, Numbers({3})},
        {"[zadania]\nadvspineditnajmniejszaliczba=101\nAdvSpinEditNajmniejszyWynik=-1\n"
         "AdvOfficeCheckGroupTabliczka= 10 , 2,2 \n",
         0, 0, Numbers({2, 10})},
        {"[Zadania]\nAdvSpinEditNajmniejszaLiczba=pięć\nAdvSpinEditNajmniejszyWynik=\n"
         "AdvOfficeCheckGroupTabliczka=2,11\n",
         0, 0, kAll},
        {"[Zadania]\nAdvOfficeCheckGroupTabliczka=2,,5\n", 0, 0, kAll},
        {"[Zadania]\nAdvOfficeCheckGroupTabliczka=2;5\n", 0, 0, kAll},
        {"[Zadania]\nAdvOfficeCheckGroupTabliczka=-1\n", 0, 0, kAll},
        {"[Zadania]\nAdvOfficeCheckGroupTabliczka=0x3\n", 0, 0, kAll},
        {"[Zadania]\nAdvOfficeCheckGroupTabliczka=\n", 0, 0, 0},
        {"[Form]\nAdvSpinEditNajmniejszaLiczba=7\n", 0, 0, kAll},
    };
    for (const Case& c : cases) {
        const FormOptions options = ReadOptions(IniDocument(std::string(kFirstSave) + c.section));
        EXPECT_EQ(options.AdvSpinEditNajmniejszaLiczba, c.minArgument) << c.section;
        EXPECT_EQ(options.AdvSpinEditNajmniejszyWynik, c.minResult) << c.section;
        EXPECT_EQ(options.AdvOfficeCheckGroupTabliczka, c.tables) << c.section;
    }
}

}  // namespace
}  // namespace dudedur::settings

namespace dudedur::settings {
namespace {

// Large print sits in [Druk] by the rule of [Dodatkowe]: a default save keeps the file as it
// always was; ticked, the section follows the others, stays once there, and any non-zero value
// ticks it, anything unreadable leaves it clear.
TEST(PrintOptions, LargePrintGoesToItsOwnSectionOnlyOnceTicked) {
    IniDocument ini{""};
    WriteOptions(ini, FormOptions{});
    EXPECT_EQ(ini.text(), kFirstSave);

    const FormOptions large{.AdvOfficeCheckBoxDuzyDruk = true};
    WriteOptions(ini, large);
    EXPECT_EQ(ini.text(), std::string(kFirstSave) + "[Druk]\nAdvOfficeCheckBoxDuzyDruk=1\n");
    EXPECT_EQ(ReadOptions(ini), large);

    // Once written, [Druk] stays and holds 0 when large print is cleared again.
    WriteOptions(ini, FormOptions{});
    EXPECT_EQ(ini.text(), std::string(kFirstSave) + "[Druk]\nAdvOfficeCheckBoxDuzyDruk=0\n");
    EXPECT_EQ(ReadOptions(ini), FormOptions{});

    // "7" and "0x1" are non-zero and tick the box; "tak" is not a number and an empty value holds
    // none, so both leave it clear.
    for (const auto& [value, ticked] :
         {std::pair{"7", true}, {"0x1", true}, {"tak", false}, {"", false}}) {
        const FormOptions read = ReadOptions(IniDocument(
            std::string(kFirstSave) + "[Druk]\nAdvOfficeCheckBoxDuzyDruk=" + value + "\n"));
        EXPECT_EQ(read.AdvOfficeCheckBoxDuzyDruk, ticked) << value;
    }
}

// Who the window's sheet is for sits in [Klasa] by the same rule: nothing of it in a default save;
// once chosen, the section's two keys after the others; a choice outside the list or a number of
// groups outside 2 to 6 loads as the default.
TEST(ClassOptions, TheChoiceGoesToItsOwnSectionOnlyOnceMade) {
    IniDocument ini{""};
    const FormOptions groups{.AdvComboBoxArkuszDla = 1, .AdvSpinEditLiczbaGrup = 4};
    WriteOptions(ini, groups);
    EXPECT_EQ(ini.text(), std::string(kFirstSave) +
                              "[Klasa]\nAdvComboBoxArkuszDla=1\nAdvSpinEditLiczbaGrup=4\n");
    EXPECT_EQ(ReadOptions(ini), groups);

    // Choices 0 to 2 and groups 2 to 6 are accepted. 3 and 7, or -1 and 1, fall outside and give
    // the defaults: choice 0 and 2 groups. A shortened key name is not matched, so "arkuszdla"
    // leaves both at their defaults.
    const struct {
        const char* values;
        int32_t choice;
        int32_t groups;
    } cases[] = {
        {"AdvComboBoxArkuszDla=2\nAdvSpinEditLiczbaGrup=6\n", 2, 6},
        {"AdvComboBoxArkuszDla=3\nAdvSpinEditLiczbaGrup=7\n", 0, 2},
        {"AdvComboBoxArkuszDla=-1\nAdvSpinEditLiczbaGrup=1\n", 0, 2},
        {"arkuszdla=1\n", 0, 2},
    };
    for (const auto& c : cases) {
        const FormOptions read =
            ReadOptions(IniDocument(std::string(kFirstSave) + "[Klasa]\n" + c.values));
        EXPECT_EQ(read.AdvComboBoxArkuszDla, c.choice) << c.values;
        EXPECT_EQ(read.AdvSpinEditLiczbaGrup, c.groups) << c.values;
    }
}

// The blanks sit in [PusteMiejsca], a section of their own: a file that holds every other section
// stays byte for byte while they are lines; boxes add the section after the others, kept once
// there; a position outside the list loads as lines.
TEST(PrintOptions, BlanksGoToTheirOwnSectionOnlyOnceBoxes) {
    // These set an option in each of [Dodatkowe], [Zadania], [Druk] and [Klasa], so the check
    // covers a file that already holds all of them.
    const FormOptions others{.AdvComboBoxPrzekraczanie = 1,
                             .AdvComboBoxFormaZadania = 3,
                             .AdvOfficeCheckBoxDuzyDruk = true,
                             .AdvComboBoxArkuszDla = 1};
    IniDocument ini{""};
    WriteOptions(ini, others);
    const std::string withOthers = ini.text();
    EXPECT_EQ(withOthers.find("PusteMiejsca"), std::string::npos) << withOthers;
    // A second save of the same options leaves every byte as it was.
    WriteOptions(ini, others);
    EXPECT_EQ(ini.text(), withOthers);

    FormOptions boxes = others;
    boxes.AdvComboBoxPusteMiejsca = 1;
    WriteOptions(ini, boxes);
    // Boxes, position 1, add the section at the very end, after all the others.
    EXPECT_EQ(ini.text(), withOthers + "[PusteMiejsca]\nAdvComboBoxPusteMiejsca=1\n");
    EXPECT_EQ(ReadOptions(ini), boxes);
    WriteOptions(ini, others);
    EXPECT_EQ(ini.text(), withOthers + "[PusteMiejsca]\nAdvComboBoxPusteMiejsca=0\n");
    EXPECT_EQ(ReadOptions(ini), others);

    // Position 1 is read from both decimal and hexadecimal. 2 lies past the list, -1 lies before
    // it, and text is not a number; all three give lines, position 0.
    for (const auto& [value, position] :
         {std::pair{"1", 1}, {"0x1", 1}, {"2", 0}, {"-1", 0}, {"okienka", 0}}) {
        const FormOptions read = ReadOptions(IniDocument(
            std::string(kFirstSave) + "[PusteMiejsca]\nAdvComboBoxPusteMiejsca=" + value + "\n"));
        EXPECT_EQ(read.AdvComboBoxPusteMiejsca, position) << value;
    }
}

// With large print a stored choice of more than 10 problems becomes "10"; nothing else changes,
// and without large print every choice stands.
TEST(PrintOptions, LargePrintHoldsTheProblemsToTen) {
    // Runs from no entry to position 2, the last entry of the problems list, which holds 18. With
    // large print only positions above 0 move to 0, so 2 becomes 0 while no entry and 0 stay.
    for (int32_t position = kNoEntry; position < 3; ++position) {
        for (const bool large : {false, true}) {
            FormOptions options{.AdvComboBoxLiczbaZadan = position,
                                .AdvOfficeCheckBoxDuzyDruk = large};
            FormOptions expected = options;
            if (large && position > 0) expected.AdvComboBoxLiczbaZadan = 0;
            ApplyLargePrintRule(options);
            EXPECT_EQ(options, expected) << "position " << position << ", large " << large;
        }
    }
}

}  // namespace
}  // namespace dudedur::settings
