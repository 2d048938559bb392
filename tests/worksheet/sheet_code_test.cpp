// The sheet code: every sheet round trips, a mistyped code is refused with the message that says
// why, a person's way of typing is read, and codes already printed keep their meaning.
#include "worksheet/sheet_code.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "option_tables.h"
#include "settings/form_options.h"

namespace dudedur {
namespace {

using testing::OperationsOnly;

// Thirty-two characters: the ten digits and the letters without I, L, O and U. The tests use it
// both as the set of characters a code may hold and, indexed by a number modulo 32, as the count
// character that Framed writes.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// A code as a message quotes it: at most its first 40 bytes, then "…".
std::string Quoted(std::string_view code) {
    // Codes of up to 40 bytes are quoted whole. The 1001-character case in the refusal table is
    // quoted as its first 40 bytes followed by "…", so a decoder message must shorten the same way
    // to match.
    if (code.size() <= 40) return "\"" + std::string(code) + "\"";
    return "\"" + std::string(code.substr(0, 40)) + "…\"";
}

// The exact text the decoder gives when the check character does not match. Tests compare whole
// messages, so any change to the decoder's wording must be made here too.
std::string BadCheckMessage(std::string_view code) {
    return "Kod arkusza " + Quoted(code) +
           " jest błędny: sprawdź, czy każdy znak jest przepisany dobrze.";
}

// The text for a code whose length is not the one its count character and fields call for. Like
// the check message, it quotes the code as typed, shortened by Quoted.
std::string WrongLengthMessage(std::string_view code) {
    return "Kod arkusza " + Quoted(code) +
           " ma złą liczbę znaków: sprawdź, czy żadnego nie brakuje i czy żaden nie jest "
           "wpisany dwa razy.";
}

// Unlike the two messages above, this one quotes no code. One constant therefore serves every
// format character past the known ones, '4' and 'Z' alike.
const std::string kNewerFormatMessage = "Kod arkusza pochodzi z nowszej wersji programu Dudedur.";

// The sheet the window makes with its options untouched, as group A.
SheetCode DefaultSheet(uint64_t seed) {
    // Every field except the seed comes from SheetCode's default member values. FixedCodes spells
    // its values out rather than relying on these defaults.
    SheetCode code;
    code.seed = seed;
    return code;
}

// A sheet with every field away from its default and most at their largest.
SheetCode LargestSheet() {
    // Each field is set away from its default so that a field the encoder drops or confuses
    // changes the decoded sheet and fails the equality check.
    SheetCode code;
    code.setCount = kMaxCodedSets;
    code.twoSetsPerPage = false;
    code.pupilLine = true;
    code.repeats = RepeatScope::kWithinSheet;
    code.largePrint = true;
    code.inParts = true;
    GenerationOptions every = OperationsOnly(true, true, true, true);
    every.threeArguments = true;
    every.brackets = true;
    every.skipZeroAndOne = true;
    every.addRange = kMaxCodedRange;
    // One less than the addition range, so the two ranges differ. A decoder that read them into
    // each other's fields would fail the comparison.
    every.mulRange = kMaxCodedRange - 1;
    every.crossing = TenCrossing::kWith;
    every.minArgument = 100;
    every.minResult = 100;
    // A bit mask of times tables, where bit n stands for the table of n. The refusal test takes
    // bit 11 (0x800) as past the last table.
    every.tables = 0x5A5;
    // Four parts with 15 + 1 + 1 + 1 = 18 rows together. 18 is the most a sheet takes, since the
    // refusal test turns down parts of 19 rows together.
    code.parts = {{every, ExerciseForm::kCompare, 15, InstructionKind::kOwnText},
                  {every, ExerciseForm::kMixed, 1, InstructionKind::kFormDefault},
                  {every, ExerciseForm::kArgument, 1, InstructionKind::kNone},
                  {every, ExerciseForm::kCompare, 1, InstructionKind::kOwnText}};
    // The whole unsigned 64-bit range, which takes the longest seed spelling.
    code.seed = std::numeric_limits<uint64_t>::max();
    code.audience = CodedAudience::kPupils;
    // Version is the group index, counting A as 0. The refusal test turns down 60, so this is the
    // last group the code holds.
    code.version = kMaxCodedVersions - 1;
    // Set indices cycle through the last three sets and row indices through the last five rows.
    // For example, i = 0 gives the last row of the last set, and i = 4 gives (kMaxCodedSets - 2,
    // kMaxRowsPerSet - 5).
    for (int32_t i = 0; i < kMaxCodedRedraws; ++i) {
        code.redraws.push_back({kMaxCodedSets - 1 - i % 3, kMaxRowsPerSet - 1 - i % 5});
    }
    return code;
}

// Every field at its least.
SheetCode SmallestSheet() {
    SheetCode code;
    code.setCount = 1;
    code.twoSetsPerPage = false;
    code.parts = {{OperationsOnly(true, false, false, false), ExerciseForm::kResult, 1,
                   InstructionKind::kNone}};
    // Ranges of zero and an empty table mask are the least values; the sheet only has to round
    // trip, not be drawable.
    code.parts[0].generation.addRange = 0;
    code.parts[0].generation.mulRange = 0;
    code.parts[0].generation.tables = 0;
    // A zero seed is the shortest seed spelling.
    code.seed = 0;
    return code;
}

// The sheet of the README's example in three parts, pupil 17 of a class, two exercises redrawn.
SheetCode ThreePartSheet() {
    SheetCode code;
    code.inParts = true;
    GenerationOptions sums = OperationsOnly(true, false, false, false);
    sums.addRange = 20;
    sums.crossing = TenCrossing::kWith;
    GenerationOptions products = OperationsOnly(false, false, true, false);
    // Bits 3 and 4 select the tables of 3 and 4, so the mask is 0x18.
    products.tables = (1 << 3) | (1 << 4);
    GenerationOptions mixed = OperationsOnly(true, true, false, false);
    mixed.addRange = 20;
    code.parts = {{sums, ExerciseForm::kResult, 6, InstructionKind::kFormDefault},
                  {products, ExerciseForm::kArgument, 6, InstructionKind::kFormDefault},
                  {mixed, ExerciseForm::kCompare, 6, InstructionKind::kFormDefault}};
    code.seed = 2718281828;
    code.audience = CodedAudience::kPupils;
    code.version = 16;
    // Each redraw is a set index followed by a row index. Here that is row 17 of set 1, then row 4
    // of set 0, given out of order so the order must survive the round trip.
    code.redraws = {{1, 17}, {0, 4}};
    return code;
}

// One named sheet. The name is printed with any failure, because the loops go on through many
// cases per test.
struct RoundTripCase {
    std::string name;
    SheetCode code;
};

// The table shared by the round-trip, format, typo, swap and length tests. It holds four whole
// sheets, then variants that each start from DefaultSheet(987654321) and change one or two fields.
std::vector<RoundTripCase> RoundTripCases() {
    std::vector<RoundTripCase> cases = {
        {"the window's default sheet, group A", DefaultSheet(123456789)},
        {"every field at its least", SmallestSheet()},
        {"every field at its largest, four parts, 30 redraws", LargestSheet()},
        {"three parts for a pupil, with redraws", ThreePartSheet()},
    };
    // The lambda captures cases by reference and copies the changed sheet into it, so every
    // variant starts from a fresh default sheet.
    const auto add = [&](std::string name, const std::function<void(SheetCode&)>& change) {
        SheetCode code = DefaultSheet(987654321);
        change(code);
        cases.push_back({std::move(name), code});
    };
    // Version 25 is the 26th group, counting A as 0. This is the last letter the window names.
    add("group Z", [](SheetCode& c) { c.version = 25; });
    // The seeds either side of 2^32, where TheDefaultSheetHasAShortCode shows the code growing.
    add("seed 2^32 - 1", [](SheetCode& c) { c.seed = 0xFFFFFFFFu; });
    add("seed 2^32", [](SheetCode& c) { c.seed = uint64_t{1} << 32; });
    // The largest signed 64-bit value. It is below the unsigned maximum that LargestSheet uses.
    add("the largest seed the command line takes",
        [](SheetCode& c) { c.seed = std::numeric_limits<int64_t>::max(); });
    // Values that no preset of the window holds. Every number in the field's range must be
    // carried, not just a list of choices.
    add("ranges between the window's entries", [](SheetCode& c) {
        c.parts[0].generation.addRange = 35;
        c.parts[0].generation.mulRange = 1234;
    });
    add("the window's largest ranges", [](SheetCode& c) {
        c.parts[0].generation.addRange = 100;
        c.parts[0].generation.mulRange = 100;
    });
    add("only the smallest argument narrowed",
        [](SheetCode& c) { c.parts[0].generation.minArgument = 11; });
    add("only the smallest result narrowed",
        [](SheetCode& c) { c.parts[0].generation.minResult = 20; });
    add("only the tables of 2 and 5",
        [](SheetCode& c) { c.parts[0].generation.tables = (1 << 2) | (1 << 5); });
    // Brackets alone are kept as set, so the encoder must not clear them when three arguments are
    // off.
    add("brackets without three arguments kept as given",
        [](SheetCode& c) { c.parts[0].generation.brackets = true; });
    add("division alone",
        [](SheetCode& c) { c.parts[0].generation = OperationsOnly(false, false, false, true); });
    add("repeats within a set", [](SheetCode& c) { c.repeats = RepeatScope::kWithinSet; });
    add("one part with its own instruction", [](SheetCode& c) {
        c.inParts = true;
        c.parts[0].instruction = InstructionKind::kOwnText;
    });
    add("one part without an instruction line", [](SheetCode& c) { c.inParts = true; });
    // Ten sets and 18 rows make set 9, row 17 the last place a redraw can go. The same redraw is
    // given twice, so duplicates must be kept as they are.
    add("a redraw of the last row of the last set", [](SheetCode& c) {
        c.setCount = 10;
        c.parts[0].problems = 18;
        c.redraws = {{9, 17}, {9, 17}};
    });
    // Boxes make the format character '3', as FormatCharacter shows. The version of 2 is group C.
    add("boxes for blanks, group C", [](SheetCode& c) {
        c.blanks = BlankStyle::kBoxes;
        c.version = 2;
    });
    add("boxes for blanks, one person", [](SheetCode& c) {
        c.blanks = BlankStyle::kBoxes;
        c.audience = CodedAudience::kOnePerson;
    });
    add("boxes for blanks in large print, one person", [](SheetCode& c) {
        c.blanks = BlankStyle::kBoxes;
        c.largePrint = true;
        c.audience = CodedAudience::kOnePerson;
    });
    // Added after the lambdas because it starts from LargestSheet, not the default sheet.
    // cases.back() changes the copy just pushed.
    cases.push_back({"boxes for blanks, every other field at its largest", LargestSheet()});
    cases.back().code.blanks = BlankStyle::kBoxes;
    return cases;
}

// The format a code of `code` is written in: the oldest that holds it.
char FormatCharacter(const SheetCode& code) {
    // Boxes decide the format before audience does. A box sheet for one person, like the last
    // printed code, starts with '3', not '2'. Groups and pupils share '1'.
    if (code.blanks == BlankStyle::kBoxes) return '3';
    return code.audience == CodedAudience::kOnePerson ? '2' : '1';
}

// The code without its hyphens.
std::string Ungrouped(std::string code) {
    // std::erase on a string is the C++20 erase of every equal character.
    std::erase(code, '-');
    return code;
}

// Encodes each sheet and decodes the result, which must equal the sheet by operator==. ASSERT
// stops at the first case that cannot be encoded or decoded.
TEST(SheetCodeTest, EverySheetOfTheTableRoundTrips) {
    for (const RoundTripCase& c : RoundTripCases()) {
        const Result<std::string> code = EncodeSheetCode(c.code);
        ASSERT_TRUE(code.ok()) << c.name << ": " << code.message();
        const Result<SheetCode> decoded = DecodeSheetCode(code.value());
        ASSERT_TRUE(decoded.ok()) << c.name << " " << code.value() << ": " << decoded.message();
        EXPECT_TRUE(decoded.value() == c.code) << c.name << " " << code.value();
    }
}

// A hyphen stands at every position where i % 5 == 4, and all other characters come from
// kAlphabet. In "1D13-SYTD-ZGPP-R0NB", positions 4, 9 and 14 are the hyphens. The last character
// must not be a hyphen, so no group ends in one.
TEST(SheetCodeTest, IsWrittenInGroupsOfFourAfterAFormatCharacter) {
    for (const RoundTripCase& c : RoundTripCases()) {
        const std::string code = EncodeSheetCode(c.code).value();
        EXPECT_EQ(code.front(), FormatCharacter(c.code)) << c.name << " " << code;
        for (std::size_t i = 0; i < code.size(); ++i) {
            if (i % 5 == 4) {
                EXPECT_EQ(code[i], '-') << c.name << " " << code << " at " << i;
            } else {
                EXPECT_NE(kAlphabet.find(code[i]), std::string_view::npos)
                    << c.name << " " << code << " at " << i;
            }
        }
        EXPECT_NE(code.back(), '-') << c.name << " " << code;
    }
}

TEST(SheetCodeTest, TheDefaultSheetHasAShortCode) {
    // Seeds below 2^32, which a class sheet can draw; a seed of 64 bits takes six characters
    // more.
    for (const uint64_t seed : {uint64_t{0}, uint64_t{1}, uint64_t{0xFFFFFFFF}}) {
        SheetCode sheet = DefaultSheet(seed);
        sheet.version = 25;
        // Hyphens are removed before counting, so 18 is the number of code characters.
        const std::string code = Ungrouped(EncodeSheetCode(sheet).value());
        // The first printed code, for seed 123456789, is 16 characters without hyphens. The
        // second, with a full 64-bit seed and group Z, is 24 characters, six more than this limit.
        EXPECT_LE(code.size(), 18u) << code;
    }
    // Audience pupils with the last version must fit in 18 characters as well.
    SheetCode pupil = DefaultSheet(0xFFFFFFFF);
    pupil.audience = CodedAudience::kPupils;
    pupil.version = kMaxCodedVersions - 1;
    EXPECT_LE(Ungrouped(EncodeSheetCode(pupil).value()).size(), 18u);
}

// Codes printed by formats 1, 2 and 3, each with every value it holds spelled out (no default of a
// struct, which may change): every later program must read them so. A change that fails here breaks
// codes already on paper; make a new format instead.
struct FixedCode {
    // The code exactly as printed, hyphens included. PrintedCodesKeepTheirMeaning compares the
    // encoder's output with it byte for byte.
    std::string_view text;
    // Every field is given by designated initializer, in declaration order.
    SheetCode values;
};

// The window's default operations and options: addition in 10, no filter.
constexpr GenerationOptions kAdditionTo10 = {.addition = true,
                                             .subtraction = false,
                                             .multiplication = false,
                                             .division = false,
                                             .threeArguments = false,
                                             .brackets = false,
                                             .skipZeroAndOne = false,
                                             .addRange = 10,
                                             .mulRange = 20,
                                             .crossing = TenCrossing::kAny,
                                             .minArgument = 0,
                                             .minResult = 0,
                                             .tables = 0x7FF};

// Each option set is kAdditionTo10 with a few fields changed. A change to the defaults of
// GenerationOptions therefore cannot shift what these codes mean.
std::vector<FixedCode> FixedCodes() {
    GenerationOptions sumsWith = kAdditionTo10;
    sumsWith.addRange = 20;
    sumsWith.crossing = TenCrossing::kWith;
    GenerationOptions products = kAdditionTo10;
    products.addition = false;
    products.multiplication = true;
    // Bits 3 and 4, the tables of 3 and 4, as in ThreePartSheet.
    products.tables = 0x18;
    GenerationOptions sumsAndDifferences = kAdditionTo10;
    sumsAndDifferences.subtraction = true;
    sumsAndDifferences.addRange = 20;
    GenerationOptions least = kAdditionTo10;
    least.addRange = 0;
    least.mulRange = 0;
    least.tables = 0;
    // The largest values: an addition range of 10000, one above the refused 10001, and a
    // multiplication range one below it so the two differ.
    const GenerationOptions every = {.addition = true,
                                     .subtraction = true,
                                     .multiplication = true,
                                     .division = true,
                                     .threeArguments = true,
                                     .brackets = true,
                                     .skipZeroAndOne = true,
                                     .addRange = 10000,
                                     .mulRange = 9999,
                                     .crossing = TenCrossing::kWith,
                                     .minArgument = 100,
                                     .minResult = 100,
                                     .tables = 0x5A5};
    std::vector<RowRedraw> thirtyRedraws;
    // The same pattern as the LargestSheet loop, written with 20 sets and 18 rows: set 19 - i % 3,
    // row 17 - i % 5.
    for (int32_t i = 0; i < 30; ++i) thirtyRedraws.push_back({19 - i % 3, 17 - i % 5});
    // Format 1 codes come first: the default sheet, a full 64-bit seed with group Z, three parts
    // for pupils, every field at its least, and every field at its largest. The format character
    // leads each code.
    return {
        {"1D13-SYTD-ZGPP-R0NB",
         {.setCount = 2,
          .twoSetsPerPage = true,
          .pupilLine = false,
          .repeats = RepeatScope::kAllowed,
          .largePrint = false,
          .blanks = BlankStyle::kLines,
          .inParts = false,
          .parts = {{kAdditionTo10, ExerciseForm::kResult, 15, InstructionKind::kNone}},
          .seed = 123456789,
          .audience = CodedAudience::kGroups,
          .version = 0,
          .redraws = {}}},
        {"1N7R-69A7-ZZZZ-ZZZZ-YXCJ-G0NB",
         {.setCount = 2,
          .twoSetsPerPage = true,
          .pupilLine = false,
          .repeats = RepeatScope::kAllowed,
          .largePrint = false,
          .blanks = BlankStyle::kLines,
          .inParts = false,
          .parts = {{kAdditionTo10, ExerciseForm::kResult, 15, InstructionKind::kNone}},
          .seed = 0xFFFFFFFFFFFFFFFF,
          .audience = CodedAudience::kGroups,
          .version = 25,
          .redraws = {}}},
        {"1ZJ9-M30Q-FQ2V-2JT1-54QE-PSNF-AHK3-SFZN-NK",
         {.setCount = 2,
          .twoSetsPerPage = true,
          .pupilLine = false,
          .repeats = RepeatScope::kAllowed,
          .largePrint = false,
          .blanks = BlankStyle::kLines,
          .inParts = true,
          .parts = {{sumsWith, ExerciseForm::kResult, 6, InstructionKind::kFormDefault},
                    {products, ExerciseForm::kArgument, 6, InstructionKind::kFormDefault},
                    {sumsAndDifferences, ExerciseForm::kCompare, 6, InstructionKind::kFormDefault}},
          .seed = 2718281828,
          .audience = CodedAudience::kPupils,
          .version = 16,
          .redraws = {{1, 17}, {0, 4}}}},
        {"1B37-5416-A94R-0K",
         {.setCount = 1,
          .twoSetsPerPage = false,
          .pupilLine = false,
          .repeats = RepeatScope::kAllowed,
          .largePrint = false,
          .blanks = BlankStyle::kLines,
          .inParts = false,
          .parts = {{least, ExerciseForm::kResult, 1, InstructionKind::kNone}},
          .seed = 0,
          .audience = CodedAudience::kGroups,
          .version = 0,
          .redraws = {}}},
        {"1XE5-329F-G8SA-Y57M-HYKE-BZ8Z-GK66-E9EF-HFMM-MME7-00AS-Z020-9SJW-PP4N-MT5H-HKHT-4F9X-"
         "ZQBH-CF0T-JMMT-10ZX-TZ2C-RYS5-5F90-G3XN-A6NH-02AD-CD7V-QSA2-48R4-MN88-5FBA",
         {.setCount = 20,
          .twoSetsPerPage = false,
          .pupilLine = true,
          .repeats = RepeatScope::kWithinSheet,
          .largePrint = true,
          .blanks = BlankStyle::kLines,
          .inParts = true,
          .parts = {{every, ExerciseForm::kCompare, 15, InstructionKind::kOwnText},
                    {every, ExerciseForm::kMixed, 1, InstructionKind::kFormDefault},
                    {every, ExerciseForm::kArgument, 1, InstructionKind::kNone},
                    {every, ExerciseForm::kCompare, 1, InstructionKind::kOwnText}},
          .seed = 0xFFFFFFFFFFFFFFFF,
          .audience = CodedAudience::kPupils,
          .version = 59,
          .redraws = thirtyRedraws}},
        // Format 2: one person's sheet.
        {"2E2E-ZGAT-DZGP-PR0N-A",
         {.setCount = 2,
          .twoSetsPerPage = true,
          .pupilLine = false,
          .repeats = RepeatScope::kAllowed,
          .largePrint = false,
          .blanks = BlankStyle::kLines,
          .inParts = false,
          .parts = {{kAdditionTo10, ExerciseForm::kResult, 15, InstructionKind::kNone}},
          .seed = 123456789,
          .audience = CodedAudience::kOnePerson,
          .version = 0,
          .redraws = {}}},
        {"2TDP-PQVB-S1SW-CFRP-GJHM-XZBK-HDH8-M",
         {.setCount = 1,
          .twoSetsPerPage = false,
          .pupilLine = true,
          .repeats = RepeatScope::kWithinSet,
          .largePrint = true,
          .blanks = BlankStyle::kLines,
          .inParts = true,
          .parts = {{sumsWith, ExerciseForm::kMixed, 6, InstructionKind::kFormDefault},
                    {products, ExerciseForm::kArgument, 4, InstructionKind::kOwnText}},
          .seed = 42,
          .audience = CodedAudience::kOnePerson,
          .version = 0,
          .redraws = {{0, 9}}}},
        // Format 3: boxes for blanks in normal print.
        {"3E7B-TQ1M-VZ5Q-V6FN-2",
         {.setCount = 2,
          .twoSetsPerPage = true,
          .pupilLine = false,
          .repeats = RepeatScope::kAllowed,
          .largePrint = false,
          .blanks = BlankStyle::kBoxes,
          .inParts = false,
          .parts = {{kAdditionTo10, ExerciseForm::kArgument, 15, InstructionKind::kNone}},
          .seed = 123456789,
          .audience = CodedAudience::kGroups,
          .version = 1,
          .redraws = {}}},
        {"3V4E-RQ5F-SMBM-XD02-S2GV-WZAE-J7EV-QG",
         {.setCount = 4,
          .twoSetsPerPage = true,
          .pupilLine = false,
          .repeats = RepeatScope::kAllowed,
          .largePrint = false,
          .blanks = BlankStyle::kBoxes,
          .inParts = true,
          .parts = {{sumsWith, ExerciseForm::kResult, 6, InstructionKind::kFormDefault},
                    {products, ExerciseForm::kArgument, 6, InstructionKind::kFormDefault}},
          .seed = 2718281828,
          .audience = CodedAudience::kOnePerson,
          .version = 0,
          .redraws = {{3, 11}}}},
    };
}

// Both directions are pinned. Decoding must give the spelled-out values, and encoding those values
// must give back the same text, hyphens included.
TEST(SheetCodeTest, PrintedCodesKeepTheirMeaning) {
    for (const FixedCode& f : FixedCodes()) {
        const Result<SheetCode> decoded = DecodeSheetCode(f.text);
        ASSERT_TRUE(decoded.ok()) << f.text << ": " << decoded.message();
        EXPECT_TRUE(decoded.value() == f.values) << f.text;
        // And this program writes them so.
        EXPECT_EQ(EncodeSheetCode(f.values).value(), f.text);
    }
}

// The codes the typo tests change.
std::vector<std::string> SampleCodes() {
    // One printed code for each sheet of RoundTripCases, so the typo tests cover every format and
    // length there.
    std::vector<std::string> codes;
    for (const RoundTripCase& c : RoundTripCases())
        codes.push_back(EncodeSheetCode(c.code).value());
    return codes;
}

// Each character except a hyphen is replaced in turn, the format and count characters included.
TEST(SheetCodeTest, EverySingleMistypedCharacterIsRefused) {
    for (const std::string& code : SampleCodes()) {
        for (std::size_t i = 0; i < code.size(); ++i) {
            if (code[i] == '-') continue;
            // Each of the 31 other alphabet characters keeps the code's length. Even a changed
            // count or format character must be reported as a failed check, so the check is read
            // before length or format.
            for (const char other : kAlphabet) {
                if (other == code[i]) continue;
                std::string typo = code;
                typo[i] = other;
                const Result<SheetCode> decoded = DecodeSheetCode(typo);
                EXPECT_FALSE(decoded.ok()) << code << " -> " << typo;
                EXPECT_EQ(decoded.message(), BadCheckMessage(typo)) << code << " -> " << typo;
            }
            // Characters outside the alphabet. U is a letter that no lenient reading maps, and ą
            // is two bytes of UTF-8, so the typo grows by a byte. The message must name the
            // character as typed.
            for (const std::string_view other : {"U", "*", ".", "ą"}) {
                std::string typo = code;
                typo.replace(i, 1, other);
                const Result<SheetCode> decoded = DecodeSheetCode(typo);
                EXPECT_EQ(decoded.message(), "Kod arkusza " + Quoted(typo) + " zawiera znak \"" +
                                                 std::string(other) +
                                                 "\", którego w kodach arkuszy nie ma.")
                    << code << " -> " << typo;
            }
        }
    }
}

// The swaps are made on the ungrouped code, which the decoder accepts as shown in
// ReadsACodeAsAPersonTypesIt.
TEST(SheetCodeTest, SwappedNeighboursAreRefused) {
    for (const std::string& code : SampleCodes()) {
        const std::string plain = Ungrouped(code);
        for (std::size_t i = 0; i + 1 < plain.size(); ++i) {
            // Swapping two equal characters leaves the code unchanged, so there is nothing to
            // refuse.
            if (plain[i] == plain[i + 1]) continue;
            // Luhn's one blind spot: 0 and the last character of the alphabet.
            if ((plain[i] == '0' && plain[i + 1] == 'Z') ||
                (plain[i] == 'Z' && plain[i + 1] == '0'))
                continue;
            std::string swapped = plain;
            std::swap(swapped[i], swapped[i + 1]);
            EXPECT_FALSE(DecodeSheetCode(swapped).ok()) << code << " -> " << swapped;
        }
    }
}

// Only refusal is required here, not a particular message. A changed length may be caught by the
// length or by the check.
TEST(SheetCodeTest, ADroppedOrDoubledCharacterOfThePrintedCodesIsRefused) {
    for (const std::string& code : SampleCodes()) {
        const std::string plain = Ungrouped(code);
        for (std::size_t i = 0; i < plain.size(); ++i) {
            std::string dropped = plain;
            dropped.erase(i, 1);
            EXPECT_FALSE(DecodeSheetCode(dropped).ok()) << code << " -> " << dropped;
            std::string doubled = plain;
            // Inserts a copy of the character before itself, so the string now holds it twice in a
            // row.
            doubled.insert(i, 1, plain[i]);
            EXPECT_FALSE(DecodeSheetCode(doubled).ok()) << code << " -> " << doubled;
        }
    }
}

TEST(SheetCodeTest, ReadsACodeAsAPersonTypesIt) {
    // ThreePartSheet's code, which must contain a '0' and a '1' for the lenient readings below to
    // change anything.
    const std::string code = EncodeSheetCode(ThreePartSheet()).value();
    // Replaces every occurrence, not just the first.
    const auto replaced = [&](char from, char to) {
        std::string text = code;
        std::replace(text.begin(), text.end(), from, to);
        return text;
    };
    const std::string lower = [&] {
        std::string text = code;
        // The cast to unsigned char keeps std::tolower defined for bytes above 127.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }();
    // Each text is a way a person may type or paste the same code. Every one must decode to
    // ThreePartSheet.
    const struct {
        std::string name;
        std::string text;
    } typed[] = {
        {"as printed", code},
        {"small letters", lower},
        {"without hyphens", Ungrouped(code)},
        {"blanks for hyphens", replaced('-', ' ')},
        {"blanks around", "  " + code + "\t\n"},
        {"O for 0", replaced('0', 'O')},
        {"o for 0", replaced('0', 'o')},
        {"I for 1", replaced('1', 'I')},
        {"L for 1", replaced('1', 'L')},
        {"l for 1", replaced('1', 'l')},
        {"hyphens doubled",
         [&] {
             std::string text;
             // Every hyphen becomes two, so a run of hyphens must count as one separator.
             for (const char c : code) text += c == '-' ? std::string("--") : std::string(1, c);
             return text;
         }()},
        {"copied with the footer's words", "Kod arkusza: " + code},
        {"copied with Unicode dashes",
         [&] {
             std::string text;
             for (const char c : code) text += c == '-' ? std::string("\u2010") : std::string(1, c);
             return text;
         }()},
    };
    // The code must hold the characters the lenient readings stand for.
    ASSERT_NE(code.find('0'), std::string::npos) << code;
    // Without a '1' in the code, the I, L and l readings would equal the printed code and prove
    // nothing.
    ASSERT_NE(code.find('1'), std::string::npos) << code;
    for (const auto& t : typed) {
        const Result<SheetCode> decoded = DecodeSheetCode(t.text);
        ASSERT_TRUE(decoded.ok()) << t.name << " \"" << t.text << "\": " << decoded.message();
        EXPECT_TRUE(decoded.value() == ThreePartSheet()) << t.name;
    }
}

// `body` with the check character that makes it pass, found as the one of the alphabet that the
// check does not refuse.
std::string WithPassingCheck(const std::string& body) {
    // Tries all 32 check characters and takes the first whose message is not the bad-check one.
    // The result may still be refused for its length or format, which is what the refusal cases
    // need. If the check refuses every character, the body is returned unchanged.
    for (const char check : kAlphabet) {
        const std::string text = body + check;
        // The bad-check message quotes the text, so it is built for each candidate text
        // separately.
        if (DecodeSheetCode(text).message() != BadCheckMessage(text)) return text;
    }
    return body;
}

// A code of `format` with the fields' characters `fields`: its count character, and the check
// character that passes.
std::string Framed(char format, const std::string& fields) {
    // The count character is kAlphabet[fields.size() % 32]. For 13 field characters it is
    // kAlphabet[13], 'D'. For 150 it wraps to 150 % 32 = 22, 'P', so the count alone cannot tell
    // the length of a long body.
    return WithPassingCheck(format + std::string(1, kAlphabet[fields.size() % 32]) + fields);
}

TEST(SheetCodeTest, RefusesWhatIsNoCodeWithTheReason) {
    // The default sheet with seed 42, without hyphens, so its parts can be taken apart by index.
    const std::string plain = Ungrouped(EncodeSheetCode(DefaultSheet(42)).value());
    // The fields' characters, between the format and count characters and the check.
    const std::string fields = plain.substr(2, plain.size() - 3);
    // Framed must rebuild the real code exactly. The refused texts built with it then differ from
    // a real code only where each case says.
    ASSERT_EQ(Framed('1', fields), plain);
    // Each refusal pairs a text with the exact message expected for it.
    const struct {
        std::string name;
        std::string text;
        std::string message;
    } refused[] = {
        {"nothing", "", "Kod arkusza jest pusty."},
        {"only blanks and hyphens", " - -  ", "Kod arkusza jest pusty."},
        {"only the footer's words", "Kod arkusza: ", "Kod arkusza jest pusty."},
        {"three characters", "11A", WrongLengthMessage("11A")},
        {"a letter no code has", "1U00-0",
         "Kod arkusza \"1U00-0\" zawiera znak \"U\", którego w kodach arkuszy nie ma."},
        {"a Polish letter", "1ó",
         "Kod arkusza \"1ó\" zawiera znak \"ó\", którego w kodach arkuszy nie ma."},
        // A message stays one line of UTF-8 whatever was pasted.
        {"a line end in the code", "1D13\nSYTU",
         "Kod arkusza \"1D13 SYTU\" zawiera znak \"U\", którego w kodach arkuszy nie ma."},
        {"a byte that is no UTF-8", "1D\xAE",
         "Kod arkusza \"1D\uFFFD\" zawiera znak \"\uFFFD\", którego w kodach arkuszy nie ma."},
        {"a control character", "1D\x01",
         "Kod arkusza \"1D\uFFFD\" zawiera znak \"\uFFFD\", którego w kodach arkuszy nie ma."},
        {"a code of a newer format", Framed('4', fields), kNewerFormatMessage},
        {"a code of the largest format", Framed('Z', fields), kNewerFormatMessage},
        {"format 0, which no program wrote", Framed('0', fields),
         BadCheckMessage(Framed('0', fields))},
        {"a count that is not the fields'", WithPassingCheck("1Z" + fields),
         WrongLengthMessage(WithPassingCheck("1Z" + fields))},
        {"zeros ahead of the fields", Framed('1', "00" + fields),
         BadCheckMessage(Framed('1', "00" + fields))},
        {"more fields than the largest sheet holds", Framed('1', std::string(150, 'Z')),
         WrongLengthMessage(Framed('1', std::string(150, 'Z')))},
        {"far too long", std::string(1001, '1'), WrongLengthMessage(std::string(1001, '1'))},
    };
    // Every case must be refused with the kRefusal kind, not some other failure.
    for (const auto& r : refused) {
        const Result<SheetCode> decoded = DecodeSheetCode(r.text);
        EXPECT_FALSE(decoded.ok()) << r.name;
        EXPECT_EQ(decoded.status().kind(), Status::Kind::kRefusal) << r.name;
        EXPECT_EQ(decoded.message(), r.message) << r.name;
    }
}

TEST(SheetCodeTest, RefusesToEncodeValuesOutsideItsFields) {
    // Each sheet starts from DefaultSheet(1) and changes one field, so the refusal can only come
    // from that field.
    const auto changed = [](const std::function<void(SheetCode&)>& change) {
        SheetCode code = DefaultSheet(1);
        change(code);
        return code;
    };
    const struct {
        std::string name;
        SheetCode code;
        std::string field;
    } refused[] = {
        {"no sets", changed([](SheetCode& c) { c.setCount = 0; }), "liczba zestawów"},
        {"21 sets", changed([](SheetCode& c) { c.setCount = 21; }), "liczba zestawów"},
        {"no operation", changed([](SheetCode& c) {
             c.parts[0].generation = OperationsOnly(false, false, false, false);
         }),
         "działania"},
        {"a sheet of one kind with two parts",
         changed([](SheetCode& c) { c.parts.push_back(c.parts[0]); }), "części"},
        {"a sheet in parts without parts", changed([](SheetCode& c) {
             c.inParts = true;
             c.parts.clear();
         }),
         "części"},
        {"five parts", changed([](SheetCode& c) {
             c.inParts = true;
             // Five parts of 2 rows each make 10 rows, under the limit, so only the part count is
             // out of range.
             c.parts.assign(5, CodedPart{.generation = {}, .problems = 2});
         }),
         "części"},
        {"parts of 19 rows together", changed([](SheetCode& c) {
             c.inParts = true;
             // Two parts of 9 and 10 rows make 19 together, one past the 18 that a sheet of four
             // parts reaches in LargestSheet.
             c.parts.assign(2, CodedPart{.generation = {}, .problems = 9});
             c.parts[1].problems = 10;
         }),
         "liczba zadań"},
        {"no rows", changed([](SheetCode& c) { c.parts[0].problems = 0; }), "liczba zadań"},
        {"an instruction on a sheet of one kind",
         changed([](SheetCode& c) { c.parts[0].instruction = InstructionKind::kFormDefault; }),
         "polecenie"},
        {"an addition range of 10001",
         changed([](SheetCode& c) { c.parts[0].generation.addRange = 10001; }), "zakres dodawania"},
        {"a negative multiplication range",
         changed([](SheetCode& c) { c.parts[0].generation.mulRange = -1; }), "zakres mnożenia"},
        {"a smallest argument of 101",
         changed([](SheetCode& c) { c.parts[0].generation.minArgument = 101; }),
         "najmniejsza liczba"},
        {"a table of 11", changed([](SheetCode& c) { c.parts[0].generation.tables = 0x800; }),
         "tabliczka mnożenia"},
        {"a repeat scope beyond the list",
         changed([](SheetCode& c) { c.repeats = static_cast<RepeatScope>(3); }), "powtórzenia"},
        {"version 60", changed([](SheetCode& c) { c.version = 60; }), "wersja"},
        {"a redraw in a set past the last", changed([](SheetCode& c) {
             // Set index 2 on the default sheet, past its last set.
             c.redraws = {{2, 0}};
         }),
         "wylosowane ponownie"},
        {"a redraw of a row past the last", changed([](SheetCode& c) {
             // Row index 15 on the default sheet, past the last of its rows.
             c.redraws = {{0, 15}};
         }),
         "wylosowane ponownie"},
        {"31 redraws", changed([](SheetCode& c) { c.redraws.assign(31, RowRedraw{}); }),
         "wylosowane ponownie"},
    };
    // The message names the field in Polish, as given in the table.
    for (const auto& r : refused) {
        const Result<std::string> code = EncodeSheetCode(r.code);
        EXPECT_FALSE(code.ok()) << r.name;
        // The whole sentence is compared, so only the field name differs from one case to the
        // next.
        EXPECT_EQ(code.message(), "Kod arkusza nie mieści wartości pola \"" + r.field + "\".")
            << r.name;
    }
}

// Every number the command line takes for an option a code holds, at both ends of its range.
TEST(SheetCodeTest, EveryValueTheCommandLineTakesHasACode) {
    using Setter = std::function<void(SheetCode&, int32_t)>;
    // Each command-line flag is paired with the SheetCode field it sets, to be driven at both ends
    // of its range.
    const struct {
        std::string_view flag;
        Setter set;
    } options[] = {
        {"--add-range", [](SheetCode& c, int32_t n) { c.parts[0].generation.addRange = n; }},
        {"--mul-range", [](SheetCode& c, int32_t n) { c.parts[0].generation.mulRange = n; }},
        {"--min-argument", [](SheetCode& c, int32_t n) { c.parts[0].generation.minArgument = n; }},
        {"--min-result", [](SheetCode& c, int32_t n) { c.parts[0].generation.minResult = n; }},
        {"--tables",
         [](SheetCode& c, int32_t n) {
             // For --tables, n is a table number, set as the single bit 1 << n.
             c.parts[0].generation.tables = static_cast<TableSet>(1 << n);
         }},
        {"--problems", [](SheetCode& c, int32_t n) { c.parts[0].problems = n; }},
        {"--sets", [](SheetCode& c, int32_t n) { c.setCount = n; }},
    };
    for (const auto& o : options) {
        const settings::Option* option = nullptr;
        // A linear scan of settings::kOptions, keeping the last option whose flag name matches.
        for (const settings::Option& candidate : settings::kOptions) {
            if (candidate.flag.name == o.flag) option = &candidate;
        }
        ASSERT_NE(option, nullptr) << o.flag;
        // When flag.most is above zero the flag's own limits are used, otherwise the option's.
        // Either way the test takes the range the command line accepts.
        const bool listNumber = option->flag.most > 0;
        const int32_t least = listNumber ? option->flag.least : option->least;
        const int32_t most = listNumber ? option->flag.most : option->most;
        // The least and the most accepted value must each encode and decode to the same sheet.
        for (const int32_t n : {least, most}) {
            SheetCode sheet = DefaultSheet(7);
            o.set(sheet, n);
            const Result<std::string> code = EncodeSheetCode(sheet);
            ASSERT_TRUE(code.ok()) << o.flag << " " << n << ": " << code.message();
            EXPECT_TRUE(DecodeSheetCode(code.value()).value() == sheet) << o.flag << " " << n;
        }
    }
}

// The form's own instruction names boxes only where the page draws them; any other text, the
// default of another form or of the other blanks included, is the part's own.
TEST(SheetCodeTest, TellsTheKindOfAPartsInstruction) {
    // Each case pairs a form, a blank style and an instruction text with the kind
    // InstructionKindOf must give.
    const struct {
        ExerciseForm form;
        BlankStyle blanks;
        std::string instruction;
        InstructionKind kind;
    } cases[] = {
        {ExerciseForm::kArgument, BlankStyle::kLines, "", InstructionKind::kNone},
        {ExerciseForm::kArgument, BlankStyle::kBoxes, "", InstructionKind::kNone},
        {ExerciseForm::kArgument, BlankStyle::kLines, "Uzupełnij.", InstructionKind::kFormDefault},
        {ExerciseForm::kArgument, BlankStyle::kLines, "Uzupełnij okienka.",
         InstructionKind::kOwnText},
        {ExerciseForm::kArgument, BlankStyle::kBoxes, "Uzupełnij okienka.",
         InstructionKind::kFormDefault},
        {ExerciseForm::kArgument, BlankStyle::kBoxes, "Uzupełnij.", InstructionKind::kOwnText},
        {ExerciseForm::kMixed, BlankStyle::kLines, "Uzupełnij.", InstructionKind::kFormDefault},
        {ExerciseForm::kMixed, BlankStyle::kBoxes, "Uzupełnij okienka.",
         InstructionKind::kFormDefault},
        {ExerciseForm::kResult, BlankStyle::kBoxes, "Oblicz.", InstructionKind::kFormDefault},
        {ExerciseForm::kCompare, BlankStyle::kBoxes, "Wpisz znak <, > lub =.",
         InstructionKind::kFormDefault},
        {ExerciseForm::kArgument, BlankStyle::kLines, "Oblicz.", InstructionKind::kOwnText},
    };
    // The part is built with only its form and instruction set. Only the blank style is passed
    // besides it.
    for (const auto& c : cases) {
        EXPECT_EQ(InstructionKindOf(
                      {.generation = {}, .form = c.form, .instruction = c.instruction}, c.blanks),
                  c.kind)
            << "form " << static_cast<int>(c.form) << ", boxes " << (c.blanks == BlankStyle::kBoxes)
            << ", \"" << c.instruction << "\"";
    }
}

}  // namespace
}  // namespace dudedur
