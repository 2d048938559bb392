// The options of the main window and the one table that describes them. Each row is one option:
// where the settings file keeps it, its default and range, the texts the window shows for it, and
// how the command line gives it. Reading and writing the file, the window's controls, the command
// line's flags and `--help`, and `dudedur settings` all walk this table, so adding an option is
// adding a row (with its member of FormOptions, and the place of its control in the window's own
// table of places).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "common/sheet_limits.h"

namespace dudedur::settings {

struct FormOptions;

// A list position that selects no entry. Any position outside its list means the same.
inline constexpr int32_t kNoEntry = -1;

// The entries of the pick lists, by position. The addition range holds "30" twice: stored files
// keep positions, so the order must never change.
inline constexpr std::array<std::string_view, 7> kAddRangeEntries = {"10", "20", "30", "40",
                                                                     "30", "50", "100"};
inline constexpr std::array<std::string_view, 5> kMulRangeEntries = {"20", "30", "40", "50", "100"};
inline constexpr std::array<std::string_view, 3> kProblemsPerSetEntries = {"10", "15", "18"};
inline constexpr std::array<std::string_view, 7> kSetCountEntries = {"1", "2", "4", "5",
                                                                     "6", "8", "10"};
inline constexpr std::array<std::string_view, 2> kSetsPerPageEntries = {"1", "2"};
inline constexpr std::array<std::string_view, 3> kCrossingEntries = {
    "dowolnie", "bez przekraczania", "z przekraczaniem"};
inline constexpr std::array<std::string_view, 3> kRepeatEntries = {
    "dozwolone", "bez powtórzeń w zestawie", "bez powtórzeń w arkuszu"};
// The forms of an exercise, in the order of ExerciseForm.
inline constexpr std::array<std::string_view, 4> kFormEntries = {
    "wynik", "brakujący argument", "wynik lub brakujący argument", "porównanie: <, > lub ="};
// Who a sheet is for, in the order of Audience (sheet_audience.h).
inline constexpr std::array<std::string_view, 3> kAudienceEntries = {"jednej osoby", "grup",
                                                                     "uczniów z listy"};
// How a blank looks on a problem page, in the order of BlankStyle (worksheet/blank_style.h).
inline constexpr std::array<std::string_view, 2> kBlankEntries = {"kreski", "okienka"};

// The words the command line takes for a list, by position; an empty word has none.
inline constexpr std::array<std::string_view, 3> kCrossingWords = {"any", "without", "with"};
inline constexpr std::array<std::string_view, 3> kRepeatWords = {"", "set", "sheet"};
inline constexpr std::array<std::string_view, 4> kFormWords = {"result", "argument", "mixed",
                                                               "compare"};
inline constexpr std::array<std::string_view, 2> kBlankWords = {"lines", "boxes"};

// The sections of the settings file, in the order a save writes them.
enum class Section {
    // The section the original program wrote: always written whole; a list position outside its
    // list loads as no entry.
    kForm,
    // The options this program added: written only once one of them differs from its default or
    // the file holds one of them already, so a user who never changes them keeps the file as it
    // always was; any unusable value loads as the default.
    kExtra,
    // The options that choose which exercises a sheet holds and in what form, beyond the original
    // program's: kept by the rule of kExtra.
    kExercises,
    // How a sheet is printed for the youngest: kept by the rule of kExtra.
    kPrint,
    // Who the window's sheet is for: kept by the rule of kExtra. The window alone reads these
    // options; the command line gives a class with flags of its own and ignores them.
    kClass,
    // How the blanks look in normal print: kept by the rule of kExtra, in a section of its own so
    // that a file holding the sections above stays as it was while the blanks are lines.
    kBlanks,
};
inline constexpr std::array<Section, 6> kSections = {Section::kForm,      Section::kExtra,
                                                     Section::kExercises, Section::kPrint,
                                                     Section::kClass,     Section::kBlanks};

constexpr std::string_view SectionName(Section section) {
    switch (section) {
        case Section::kForm:
            return "Form";
        case Section::kExtra:
            return "Dodatkowe";
        case Section::kExercises:
            return "Zadania";
        case Section::kPrint:
            return "Druk";
        case Section::kClass:
            return "Klasa";
        case Section::kBlanks:
            return "PusteMiejsca";
    }
    return "";
}

// The heading under which `--help` lists a flag. Print options belong to `generate` only.
enum class FlagGroup { kOperations, kTaskOptions, kPrintOptions };

// How the command line gives an option. A check box's flag ticks it. A list's flag takes either
// one of `words` (the list position of the word) or, when `most` is above zero, any whole number
// from `least` to `most` in place of the list's entries. A number's flag takes a whole number,
// a number set's a list such as "2,5,10", within the option's own bounds.
struct CommandLineFlag {
    FlagGroup group = FlagGroup::kTaskOptions;
    std::string_view name;  // "--add"
    // The text beside the flag in `--help`; "\n" starts a continuation line. For a number the
    // range and the default follow it.
    std::string_view help;
    std::span<const std::string_view> words{};
    int32_t least = 0;
    int32_t most = 0;
};

// A set of whole numbers from 0 to 15, one bit each: bit n stands for the number n.
using NumberSet = uint16_t;

// One option. Exactly one of `tick` (a check box), `position` (a pick list), `number` (a whole
// number from `least` to `most`, in a spin box) and `numbers` (a set of the numbers from `least`
// to `most`, a check box for each) is set.
struct Option {
    std::string_view key;  // the key in the settings file, and the control's object name
    Section section = Section::kForm;
    int readOrder = 0;         // loading sets the options in ascending readOrder
    std::string_view caption;  // the control's caption, or the label left of a list
    std::span<const std::string_view> entries{};  // a list's entries; none for a check box
    // 1 or 0 for a check box; a list's position; a number; a number set's bits
    int32_t defaultValue = 0;
    CommandLineFlag flag;
    int32_t least = 0;  // a number's or a number set's smallest value
    int32_t most = 0;   // and its largest
    bool FormOptions::*tick = nullptr;
    int32_t FormOptions::*position = nullptr;
    int32_t FormOptions::*number = nullptr;
    NumberSet FormOptions::*numbers = nullptr;
};

// The default of the option with `key` in kOptions (defined below it).
constexpr int32_t OptionDefault(std::string_view key);

// The options as the window's controls hold them: a flag per check box, the selected position of
// each pick list, a spin box's number, the ticked numbers of a row of check boxes. Each member
// bears its option's key; its default comes from the table.
struct FormOptions {
    bool CBDodawanie = OptionDefault("CBDodawanie") != 0;
    bool CBOdejmowanie = OptionDefault("CBOdejmowanie") != 0;
    bool CBMnozenie = OptionDefault("CBMnozenie") != 0;
    bool CBDzielenie = OptionDefault("CBDzielenie") != 0;
    bool AdvOfficeCheckBoxTrzSkladniki = OptionDefault("AdvOfficeCheckBoxTrzSkladniki") != 0;
    bool AdvOfficeCheckBoxNawiasy = OptionDefault("AdvOfficeCheckBoxNawiasy") != 0;
    bool AdvOfficeCheckBoxNiewiadoma = OptionDefault("AdvOfficeCheckBoxNiewiadoma") != 0;
    bool AdvOfficeCheckBoxPominZeroIJeden = OptionDefault("AdvOfficeCheckBoxPominZeroIJeden") != 0;
    int32_t ComboZakresDodawanie = OptionDefault("ComboZakresDodawanie");
    int32_t ComboZakresOdejmowanie = OptionDefault("ComboZakresOdejmowanie");
    int32_t AdvComboBoxLiczbaZadan = OptionDefault("AdvComboBoxLiczbaZadan");
    int32_t AdvComboBoxLiczbaZestawow = OptionDefault("AdvComboBoxLiczbaZestawow");
    int32_t AdvComboBoxLiczbaNaStronie = OptionDefault("AdvComboBoxLiczbaNaStronie");
    int32_t AdvComboBoxPrzekraczanie = OptionDefault("AdvComboBoxPrzekraczanie");
    int32_t AdvComboBoxPowtorzenia = OptionDefault("AdvComboBoxPowtorzenia");
    bool AdvOfficeCheckBoxLiniaUcznia = OptionDefault("AdvOfficeCheckBoxLiniaUcznia") != 0;
    int32_t AdvComboBoxFormaZadania = OptionDefault("AdvComboBoxFormaZadania");
    int32_t AdvSpinEditNajmniejszaLiczba = OptionDefault("AdvSpinEditNajmniejszaLiczba");
    int32_t AdvSpinEditNajmniejszyWynik = OptionDefault("AdvSpinEditNajmniejszyWynik");
    NumberSet AdvOfficeCheckGroupTabliczka =
        static_cast<NumberSet>(OptionDefault("AdvOfficeCheckGroupTabliczka"));
    bool AdvOfficeCheckBoxDuzyDruk = OptionDefault("AdvOfficeCheckBoxDuzyDruk") != 0;
    int32_t AdvComboBoxArkuszDla = OptionDefault("AdvComboBoxArkuszDla");
    int32_t AdvSpinEditLiczbaGrup = OptionDefault("AdvSpinEditLiczbaGrup");
    int32_t AdvComboBoxPusteMiejsca = OptionDefault("AdvComboBoxPusteMiejsca");

    friend bool operator==(const FormOptions&, const FormOptions&) = default;
};

// The times tables "0" to "10"; all of them keep every problem.
inline constexpr NumberSet kAllTimesTables = 0x7FF;

// Every option, in the order a save writes the keys of each section: in [Form] the eight flags
// (operations first), then the five lists; in [Dodatkowe] the options of the page "Więcej
// opcji", whose defaults leave the worksheets of the options above unchanged; in [Zadania] the
// options that choose the exercises and their form; in [Druk] large print; in [Klasa] who the
// window's sheet is for; in [PusteMiejsca] how the blanks look. Loading reads [Form]'s task
// options, then its lists, then its operations, then [Dodatkowe], [Zadania], [Druk], [Klasa] and
// [PusteMiejsca].
inline constexpr std::array<Option, 24> kOptions = {{
    {.key = "CBDodawanie",
     .readOrder = 9,
     .caption = "Dodawanie",
     .defaultValue = 1,
     .flag = {FlagGroup::kOperations, "--add", "dodawanie"},
     .tick = &FormOptions::CBDodawanie},
    {.key = "CBOdejmowanie",
     .readOrder = 10,
     .caption = "Odejmowanie",
     .flag = {FlagGroup::kOperations, "--sub", "odejmowanie"},
     .tick = &FormOptions::CBOdejmowanie},
    {.key = "CBMnozenie",
     .readOrder = 11,
     .caption = "Mnożenie",
     .flag = {FlagGroup::kOperations, "--mul", "mnożenie"},
     .tick = &FormOptions::CBMnozenie},
    {.key = "CBDzielenie",
     .readOrder = 12,
     .caption = "Dzielenie",
     .flag = {FlagGroup::kOperations, "--div", "dzielenie"},
     .tick = &FormOptions::CBDzielenie},
    {.key = "AdvOfficeCheckBoxTrzSkladniki",
     .readOrder = 0,
     .caption = "Zadania z trzema argumentami",
     .flag = {FlagGroup::kTaskOptions, "--three", "zadania z trzema argumentami"},
     .tick = &FormOptions::AdvOfficeCheckBoxTrzSkladniki},
    {.key = "AdvOfficeCheckBoxNawiasy",
     .readOrder = 1,
     .caption = "Zadania z nawiasami   np.   44 - ( 4 * 7 )",
     .flag = {FlagGroup::kTaskOptions, "--brackets", "zadania z nawiasami (tylko z --three)"},
     .tick = &FormOptions::AdvOfficeCheckBoxNawiasy},
    {.key = "AdvOfficeCheckBoxNiewiadoma",
     .readOrder = 2,
     .caption = "Zadania z jednym brakującym argumentem  np.   3  +  __  =  34",
     .flag = {FlagGroup::kPrintOptions, "--missing",
              "zadania z jednym brakującym argumentem\n(to samo co --form argument)"},
     .tick = &FormOptions::AdvOfficeCheckBoxNiewiadoma},
    {.key = "AdvOfficeCheckBoxPominZeroIJeden",
     .readOrder = 3,
     .caption = "Pomiń dla argumentów wartości jeden i zero",
     .flag = {FlagGroup::kTaskOptions, "--skip-zero-one",
              "pomiń dla argumentów wartości jeden i zero"},
     .tick = &FormOptions::AdvOfficeCheckBoxPominZeroIJeden},
    {.key = "ComboZakresDodawanie",
     .readOrder = 4,
     .caption = "Dodawanie i odejmowanie w zakresie",
     .entries = kAddRangeEntries,
     .flag = {FlagGroup::kTaskOptions,
              "--add-range",
              "dodawanie i odejmowanie w zakresie N, bez --three do 200",
              {},
              0,
              300},
     .position = &FormOptions::ComboZakresDodawanie},
    {.key = "ComboZakresOdejmowanie",
     .readOrder = 5,
     .caption = "Mnożenie i dzielenie w zakresie",
     .entries = kMulRangeEntries,
     .flag =
         {FlagGroup::kTaskOptions, "--mul-range", "mnożenie i dzielenie w zakresie N", {}, 0, 100},
     .position = &FormOptions::ComboZakresOdejmowanie},
    {.key = "AdvComboBoxLiczbaZadan",
     .readOrder = 6,
     .caption = "Liczba zadań w zestawie",
     .entries = kProblemsPerSetEntries,
     .defaultValue = 1,
     .flag = {FlagGroup::kPrintOptions, "--problems", "liczba zadań w zestawie", {}, 1, 18},
     .position = &FormOptions::AdvComboBoxLiczbaZadan},
    {.key = "AdvComboBoxLiczbaZestawow",
     .readOrder = 7,
     .caption = "Liczba zestawów",
     .entries = kSetCountEntries,
     .defaultValue = 1,
     .flag = {FlagGroup::kPrintOptions, "--sets", "liczba zestawów", {}, 1, 10},
     .position = &FormOptions::AdvComboBoxLiczbaZestawow},
    {.key = "AdvComboBoxLiczbaNaStronie",
     .readOrder = 8,
     .caption = "Liczba zestawów na stronie",
     .entries = kSetsPerPageEntries,
     .defaultValue = 1,
     .flag = {FlagGroup::kPrintOptions, "--per-page", "liczba zestawów na stronie (domyślnie 2)",
              kSetsPerPageEntries},
     .position = &FormOptions::AdvComboBoxLiczbaNaStronie},
    {.key = "AdvComboBoxPrzekraczanie",
     .section = Section::kExtra,
     .readOrder = 13,
     .caption = "Przekraczanie progu dziesiątkowego",
     .entries = kCrossingEntries,
     .flag = {FlagGroup::kTaskOptions, "--crossing",
              "przekraczanie progu dziesiątkowego: dowolnie (domyślnie),\n"
              "bez przekraczania albo z przekraczaniem",
              kCrossingWords},
     .position = &FormOptions::AdvComboBoxPrzekraczanie},
    {.key = "AdvComboBoxPowtorzenia",
     .section = Section::kExtra,
     .readOrder = 14,
     .caption = "Powtórzenia zadań",
     .entries = kRepeatEntries,
     .flag = {FlagGroup::kPrintOptions, "--no-repeats",
              "bez powtórzeń zadań w zestawie albo w całym arkuszu", kRepeatWords},
     .position = &FormOptions::AdvComboBoxPowtorzenia},
    {.key = "AdvOfficeCheckBoxLiniaUcznia",
     .section = Section::kExtra,
     .readOrder = 15,
     .caption = "Linia na imię, datę i wynik",
     .flag = {FlagGroup::kPrintOptions, "--pupil-line",
              "linia na imię, datę i wynik nad zadaniami każdego zestawu"},
     .tick = &FormOptions::AdvOfficeCheckBoxLiniaUcznia},
    // Kept in step with the missing-argument box (PickForm, TickMissingArgument).
    {.key = "AdvComboBoxFormaZadania",
     .section = Section::kExercises,
     .readOrder = 16,
     .caption = "Forma zadania",
     .entries = kFormEntries,
     .flag = {FlagGroup::kPrintOptions, "--form",
              "forma zadania: wynik (domyślnie), brakujący argument,\n"
              "wynik lub argument losowo albo porównanie z liczbą",
              kFormWords},
     .position = &FormOptions::AdvComboBoxFormaZadania},
    {.key = "AdvSpinEditNajmniejszaLiczba",
     .section = Section::kExercises,
     .readOrder = 17,
     .caption = "Najmniejsza liczba w zadaniu",
     .flag = {FlagGroup::kTaskOptions, "--min-argument",
              "najmniejsza liczba w zadaniu: każdy argument\nco najmniej N"},
     .least = 0,
     .most = 100,
     .number = &FormOptions::AdvSpinEditNajmniejszaLiczba},
    {.key = "AdvSpinEditNajmniejszyWynik",
     .section = Section::kExercises,
     .readOrder = 18,
     .caption = "Najmniejszy wynik",
     .flag = {FlagGroup::kTaskOptions, "--min-result", "najmniejszy wynik zadania"},
     .least = 0,
     .most = 100,
     .number = &FormOptions::AdvSpinEditNajmniejszyWynik},
    {.key = "AdvOfficeCheckGroupTabliczka",
     .section = Section::kExercises,
     .readOrder = 19,
     .caption = "Tabliczka mnożenia: przez",
     .defaultValue = kAllTimesTables,
     .flag = {FlagGroup::kTaskOptions, "--tables",
              "tabliczka mnożenia przez liczby z LISTY, np. 2,5,10:\n"
              "jeden z czynników każdego mnożenia i dzielnik\n"
              "każdego dzielenia"},
     .least = 0,
     .most = 10,
     .numbers = &FormOptions::AdvOfficeCheckGroupTabliczka},
    // Holds the problems list to "10" (ApplyLargePrintRule).
    {.key = "AdvOfficeCheckBoxDuzyDruk",
     .section = Section::kPrint,
     .readOrder = 20,
     .caption = "Duży druk",
     .flag = {FlagGroup::kPrintOptions, "--large",
              "duży druk dla najmłodszych: jeden zestaw na stronie,\n"
              "najwyżej 10 zadań, okienko na każdą odpowiedź"},
     .tick = &FormOptions::AdvOfficeCheckBoxDuzyDruk},
    // The window's alone: no flag (the command line has --groups and --pupils), and a sheet the
    // command line makes from a settings file is for one person whatever these hold.
    {.key = "AdvComboBoxArkuszDla",
     .section = Section::kClass,
     .readOrder = 21,
     .caption = "Arkusz dla",
     .entries = kAudienceEntries,
     .flag = {FlagGroup::kPrintOptions, "", ""},
     .position = &FormOptions::AdvComboBoxArkuszDla},
    {.key = "AdvSpinEditLiczbaGrup",
     .section = Section::kClass,
     .readOrder = 22,
     .caption = "Liczba grup",
     .defaultValue = kLeastGroups,
     .flag = {FlagGroup::kPrintOptions, "", ""},
     .least = kLeastGroups,
     .most = kMostGroups,
     .number = &FormOptions::AdvSpinEditLiczbaGrup},
    // Lines, as sheets always had them, or boxes as large print draws them; large print has boxes
    // whatever this says.
    {.key = "AdvComboBoxPusteMiejsca",
     .section = Section::kBlanks,
     .readOrder = 23,
     .caption = "Puste miejsca",
     .entries = kBlankEntries,
     .flag = {FlagGroup::kPrintOptions, "--blanks",
              "puste miejsca: kreski (domyślnie) albo okienka", kBlankWords},
     .position = &FormOptions::AdvComboBoxPusteMiejsca},
}};

constexpr int32_t OptionDefault(std::string_view key) {
    for (const Option& option : kOptions) {
        if (option.key == key) return option.defaultValue;
    }
    throw "no option has this key";  // a compile-time error where it is evaluated so
}

// Brackets are only in force together with three arguments: clears brackets when three
// arguments are off.
inline void ApplyBracketsRule(FormOptions& options) {
    if (!options.AdvOfficeCheckBoxTrzSkladniki) options.AdvOfficeCheckBoxNawiasy = false;
}

// Large print holds a set to 10 problems, the problems list's first entry: with the box ticked,
// a larger entry (as a file may keep it) becomes that one, and the window offers no other.
inline constexpr int32_t kLargePrintProblemsPosition = 0;
static_assert(kProblemsPerSetEntries[kLargePrintProblemsPosition] == "10");

inline void ApplyLargePrintRule(FormOptions& options) {
    if (options.AdvOfficeCheckBoxDuzyDruk &&
        options.AdvComboBoxLiczbaZadan > kLargePrintProblemsPosition) {
        options.AdvComboBoxLiczbaZadan = kLargePrintProblemsPosition;
    }
}

// The form list and the missing-argument box say one thing two ways and are kept in step: the
// box is ticked exactly when the form is the argument form. Files written before the list have
// only the box, so a ticked box with the result form stands for the argument form.
inline constexpr int32_t kResultFormPosition = 0;
inline constexpr int32_t kArgumentFormPosition = 1;

// Picks a form; the box follows it.
inline void PickForm(FormOptions& options, int32_t position) {
    options.AdvComboBoxFormaZadania = position;
    options.AdvOfficeCheckBoxNiewiadoma = position == kArgumentFormPosition;
}

// Ticks or clears the box; the form follows it: the argument form, or the result form.
inline void TickMissingArgument(FormOptions& options, bool ticked) {
    PickForm(options, ticked ? kArgumentFormPosition : kResultFormPosition);
}

// Brings the two in step as loaded: a ticked box with the result form is the argument form.
inline void ApplyFormRule(FormOptions& options) {
    if (options.AdvOfficeCheckBoxNiewiadoma &&
        options.AdvComboBoxFormaZadania == kResultFormPosition) {
        options.AdvComboBoxFormaZadania = kArgumentFormPosition;
    }
    PickForm(options, options.AdvComboBoxFormaZadania);
}

}  // namespace dudedur::settings
