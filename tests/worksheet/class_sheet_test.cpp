// Versions of a sheet for a class: every version as hard as the first, row by row, with other
// exercises while the catalogue has them; their pages, answers and file names.
#include "worksheet/class_sheet.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "defined_sheet.h"
#include "indexed_catalogue.h"
#include "model/blank_position.h"
#include "model/catalogue.h"
#include "model/catalogue_index.h"
#include "model/random.h"
#include "model/ten_crossing.h"
#include "option_tables.h"
#include "pdf/Pdfhdr.h"
#include "pdf_text.h"
#include "temp_folder.h"
#include "worksheet/coded_sheet.h"
#include "worksheet/make_sheet.h"
#include "worksheet/sheet_definition.h"
#include "worksheet/sheet_versions.h"
#include "worksheet/write_sheet.h"

namespace dudedur {
namespace {

using testing::DefinedSheet;
using testing::IndexedCatalogue;
using testing::OperationsOnly;

using testing::PdfLine;
using testing::PdfPage;
using testing::ReadPdfPages;
using testing::TempFolder;

// How many problems of `kind` its group in `catalogue` holds.
int64_t KindSize(const Dudedur& catalogue, const RowKind& kind) {
    // Counts only problems that come out as exactly `kind` when placed in a row with the kind's
    // group, blank and part. For an argument blank the problem must also pass HasOneAnswer at that
    // blank; a result blank needs no such check.
    int64_t size = 0;
    // VisitProblems may hand the group over in more than one span, so the count adds up across
    // every call.
    catalogue.VisitProblems(kind.group, [&](std::span<const DudedurZadanie> problems) {
        for (const DudedurZadanie& problem : problems) {
            const WorksheetRow row{
                .problem = problem, .group = kind.group, .blank = kind.blank, .part = kind.part};
            if (KindOf(row) == kind &&
                (kind.blank == kBlankResult || HasOneAnswer(problem, kind.blank))) {
                ++size;
            }
        }
    });
    return size;
}

// Four cases cover each exercise form, and each repeat scope appears at least once. Every case
// draws the same 18 problems in two sets, so the rows line up by set and row across versions.
TEST(SheetVersionsTest, EveryRowKeepsItsKindAndDiffersWhileTheCatalogueAllows) {
    // Builds options for all four operations with three arguments and brackets, sums and products
    // up to 100, for the mixed case below.
    GenerationOptions three = OperationsOnly(true, true, true, true);
    three.threeArguments = true;
    three.brackets = true;
    three.addRange = 100;
    three.mulRange = 100;
    const struct {
        const char* what;
        GenerationOptions generation;
        ExerciseForm form;
        RepeatScope repeats;
    } cases[] = {
        {"sums with any crossing", OperationsOnly(true, true, false, false), ExerciseForm::kResult,
         RepeatScope::kAllowed},
        {"all four, argument blanks", OperationsOnly(true, true, true, true),
         ExerciseForm::kArgument, RepeatScope::kWithinSet},
        {"three arguments, brackets, mixed", three, ExerciseForm::kMixed,
         RepeatScope::kWithinSheet},
        {"comparisons", OperationsOnly(true, false, true, false), ExerciseForm::kCompare,
         RepeatScope::kAllowed},
    };
    for (const auto& c : cases) {
        Dudedur catalogue = IndexedCatalogue(c.generation);
        const PartSource part{
            &catalogue,
            {.threeArguments = c.generation.threeArguments, .form = c.form, .problems = 18}};
        // A fixed seed makes the drawing repeatable, so a failing row can be reproduced. The same
        // source feeds both the first sheet and its versions.
        RandomSource random(5);
        const Worksheet first =
            MakeWorksheet(std::span(&part, 1), {.setCount = 2, .repeats = c.repeats}, 0, random);
        // Six versions are asked for, and exactly six must come back.
        const std::vector<Worksheet> versions = MakeVersions(first, std::span(&part, 1), 6, random);
        ASSERT_EQ(versions.size(), 6u) << c.what;
        // Each row position of the first sheet fixes a kind that the same position must keep in
        // every version.
        for (std::size_t i = 0; i < first.sets.size(); ++i) {
            for (std::size_t j = 0; j < first.sets[i].rows.size(); ++j) {
                const RowKind kind = KindOf(first.sets[i].rows[j]);
                std::set<int32_t> shown;
                for (const Worksheet& version : versions) {
                    const WorksheetRow& row = version.sets[i].rows[j];
                    EXPECT_EQ(KindOf(row), kind) << c.what << ", set " << i << " row " << j;
                    // The stored index must point back to the very problem shown, in the row's own
                    // group.
                    EXPECT_EQ(row.problem, catalogue.ProblemAt(row.group, row.index)) << c.what;
                    if (c.form == ExerciseForm::kCompare) {
                        EXPECT_NE(row.sign, ComparisonSign::kNone) << c.what;
                    }
                    shown.insert(row.index);
                }
                // Six distinct indices mean every version differs here. Otherwise the kind must be
                // used up: for a kind of 4 problems over 6 versions, exactly 4 distinct indices
                // must appear.
                if (shown.size() == 6) continue;  // every version differs
                EXPECT_EQ(shown.size(), KindSize(catalogue, kind))
                    << c.what << ", set " << i << " row " << j;
            }
        }
        for (const Worksheet& version : versions) {
            // With repeats allowed, or once a version reports that its repeats ran out, no
            // uniqueness is required.
            if (c.repeats == RepeatScope::kAllowed || version.repeatsRanOut) continue;
            std::set<int32_t> inSheet;
            for (const WorksheetSet& set : version.sets) {
                std::set<int32_t> inSet;
                for (const WorksheetRow& row : set.rows) {
                    // Joins group and index into one key. It stays distinct per problem only while
                    // indices are below a million.
                    const int32_t key = row.group * 1000000 + row.index;
                    // Both remaining scopes forbid a repeat within a set. Only kWithinSheet also
                    // forbids one across the sets of a version.
                    EXPECT_TRUE(inSet.insert(key).second) << c.what << ": a repeat in a set";
                    if (c.repeats == RepeatScope::kWithinSheet) {
                        EXPECT_TRUE(inSheet.insert(key).second) << c.what << ": a repeat";
                    }
                }
            }
        }
    }
}

// Two products by 10 above 1 (10 • 2 and 2 • 10): the versions must share them, and each row
// still shows both before either comes again.
TEST(SheetVersionsTest, ASmallCatalogueSharesItsExercisesFairly) {
    // Only multiplication, without 0 and 1, and a table set with only bit 10 raised. The catalogue
    // is then left with exactly two problems.
    GenerationOptions tens = OperationsOnly(false, false, true, false);
    tens.skipZeroAndOne = true;
    tens.tables = TableSet{1} << 10;
    Dudedur catalogue = IndexedCatalogue(tens);
    ASSERT_EQ(catalogue.ProblemCount(), 2);
    // Both problems are of one kind, so the smallest kind holds 2.
    EXPECT_EQ(FewestOfAKind(catalogue), 2);  // what the window warns of for three versions
    const PartSource part{&catalogue, {.problems = 4}};
    RandomSource random(9);
    const Worksheet first = MakeWorksheet(std::span(&part, 1), {.setCount = 1}, 0, random);
    // Four versions of a sheet with four rows over two problems. Each row position must show both
    // problems across the versions.
    const std::vector<Worksheet> versions = MakeVersions(first, std::span(&part, 1), 4, random);
    for (std::size_t j = 0; j < 4; ++j) {
        std::map<int32_t, int32_t> times;
        for (const Worksheet& version : versions) ++times[version.sets[0].rows[j].index];
        EXPECT_EQ(times.size(), 2u) << "row " << j;
        // The second version takes the other one; after that either may come.
        EXPECT_NE(versions[0].sets[0].rows[j].index, versions[1].sets[0].rows[j].index);
    }
}

// Sums up to 11 of numbers from 2: the few that cross ten (2 + 9, 3 + 8 … 9 + 2) are the
// smallest kind.
TEST(SheetVersionsTest, FewestOfAKindCountsTheSmallestKind) {
    // Sums from 2 up to 11. The ten-crossing count is taken straight from AnyStepCrossesTen, and
    // the bool adds as 0 or 1.
    GenerationOptions sums = OperationsOnly(true, false, false, false);
    sums.skipZeroAndOne = true;
    sums.addRange = 11;
    Dudedur catalogue = IndexedCatalogue(sums);
    int64_t crossing = 0;
    catalogue.VisitProblems(0, [&](std::span<const DudedurZadanie> problems) {
        for (const DudedurZadanie& problem : problems) crossing += AnyStepCrossesTen(problem);
    });
    ASSERT_GT(crossing, 0);
    // The crossing problems must be the minority, so that they, and not the rest, are the smallest
    // kind.
    ASSERT_LT(crossing, catalogue.ProblemCount() - crossing);
    EXPECT_EQ(FewestOfAKind(catalogue), crossing);
    // An empty catalogue has no kinds and yields 0.
    EXPECT_EQ(FewestOfAKind(Dudedur{}), 0);
}

// A sheet of one part of every operation in the mixed form, for `audience`.
SheetDefinition MixedSpec(const SheetAudience& audience) {
    // One part of fifteen problems using all four operations in the mixed form; the audience is
    // left to the caller.
    SheetDefinition spec;
    spec.parts = {{.generation = OperationsOnly(true, true, true, true),
                   .form = ExerciseForm::kMixed,
                   .problems = 15}};
    spec.audience = audience;
    return spec;
}

// Four groups and three groups from seed 77 must agree on the first three versions. Adding a group
// must not change the versions before it.
TEST(SheetVersionsTest, TheSameSeedMakesTheSameVersions) {
    const Result<MadeSheet> made = DefinedSheet(
        MixedSpec({.audience = Audience::kGroups, .groups = 4, .pupils = {}}), {.seed = 77});
    const Result<MadeSheet> fewer = DefinedSheet(
        MixedSpec({.audience = Audience::kGroups, .groups = 3, .pupils = {}}), {.seed = 77});
    ASSERT_TRUE(made.ok() && fewer.ok()) << made.message() << fewer.message();
    const std::vector<Worksheet>& all = made.value().versions;
    const std::vector<Worksheet>& upToThird = fewer.value().versions;
    ASSERT_EQ(all.size(), 4u);
    ASSERT_EQ(upToThird.size(), 3u);
    for (std::size_t v = 0; v < 3; ++v) {
        // Versions are named in order by GroupName of their position.
        EXPECT_EQ(all[v].group, GroupName(static_cast<int32_t>(v)));
        for (std::size_t i = 0; i < all[v].sets.size(); ++i) {
            for (std::size_t j = 0; j < all[v].sets[i].rows.size(); ++j) {
                EXPECT_EQ(all[v].sets[i].rows[j].problem, upToThird[v].sets[i].rows[j].problem);
                EXPECT_EQ(all[v].sets[i].rows[j].blank, upToThird[v].sets[i].rows[j].blank);
            }
        }
    }
}

// Exercises of the first version drawn anew (in the window's preview) change those rows alone; the
// other versions follow the first as it is after them, and every version's code holds them, so
// that the code makes the version again.
TEST(SheetVersionsTest, RedrawnExercisesAreFollowedAndKeptInTheCodes) {
    const SheetDefinition spec =
        MixedSpec({.audience = Audience::kGroups, .groups = 3, .pupils = {}});
    // Row 2 of set 0 is redrawn twice. The list, duplicate included, must survive a round trip
    // through the code.
    const std::vector<RowRedraw> redraws = {
        {.set = 0, .row = 2}, {.set = 1, .row = 14}, {.set = 0, .row = 2}};
    const Result<MadeSheet> drawnSheet = DefinedSheet(spec, {.seed = 77});
    const Result<MadeSheet> redrawnSheet = DefinedSheet(spec, {.seed = 77, .redraws = redraws});
    ASSERT_TRUE(drawnSheet.ok()) << drawnSheet.message();
    ASSERT_TRUE(redrawnSheet.ok()) << redrawnSheet.message();
    const std::vector<Worksheet>& drawn = drawnSheet.value().versions;
    const std::vector<Worksheet>& redrawn = redrawnSheet.value().versions;
    ASSERT_EQ(redrawn.size(), 3u);
    ASSERT_EQ(redrawn[0].sets.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        for (std::size_t j = 0; j < 15; ++j) {
            // Only the two redrawn positions may differ from the sheet drawn without redraws;
            // every other row keeps its problem.
            const bool wasRedrawn = (i == 0 && j == 2) || (i == 1 && j == 14);
            EXPECT_EQ(redrawn[0].sets[i].rows[j].problem != drawn[0].sets[i].rows[j].problem,
                      wasRedrawn)
                << i << ' ' << j;
            // Versions 1 and 2 follow the redrawn first version: same kind at each row, different
            // problem.
            for (std::size_t v = 1; v < 3; ++v) {
                EXPECT_EQ(KindOf(redrawn[v].sets[i].rows[j]), KindOf(redrawn[0].sets[i].rows[j]));
                EXPECT_NE(redrawn[v].sets[i].rows[j].problem, redrawn[0].sets[i].rows[j].problem);
            }
        }
    }
    for (int32_t v = 0; v < 3; ++v) {
        const Worksheet& version = redrawn[static_cast<std::size_t>(v)];
        // The redraws change every version's code.
        EXPECT_NE(version.code, drawn[static_cast<std::size_t>(v)].code);
        const Result<CodedSheet> coded = SheetFromCode(version.code);
        ASSERT_TRUE(coded.ok()) << coded.message();
        EXPECT_EQ(coded.value().draw.redraws, redraws);
        ASSERT_TRUE(coded.value().draw.fromCode.has_value());
        // Rebuilding from the decoded definition and draw must end with this very version. Its
        // last version matches row by row and in its code, so each code remakes its own version.
        const Result<MadeSheet> again = DefinedSheet(coded.value().spec, coded.value().draw);
        ASSERT_TRUE(again.ok()) << again.message();
        const Worksheet& made = again.value().versions.back();
        for (std::size_t i = 0; i < 2; ++i) {
            for (std::size_t j = 0; j < 15; ++j) {
                EXPECT_EQ(made.sets[i].rows[j].problem, version.sets[i].rows[j].problem);
                EXPECT_EQ(made.sets[i].rows[j].blank, version.sets[i].rows[j].blank);
            }
        }
        EXPECT_EQ(made.code, version.code);
    }
}

TEST(ClassSheetTest, FileNamesAreSafeAndRepeatedNamesNumbered) {
    // The seven names expect: duplicates numbered in order, with "jan nowak" counting as a repeat
    // despite its case; path separators and the characters :, * and ? turned into "_"; leading
    // dots dropped; a name left with nothing usable falling back to "uczen"; and letters beyond
    // ASCII kept.
    std::vector<Worksheet> versions(7);
    const char* pupils[] = {"Jan Nowak", "jan nowak", "Jan Nowak", "../Ola/Kot",
                            ". .",       "Zoë: A*B?", "Łucja"};
    for (std::size_t v = 0; v < versions.size(); ++v) versions[v].pupil = pupils[v];
    EXPECT_EQ(
        VersionFileNames(versions),
        (std::vector<std::string>{"Jan Nowak.pdf", "jan nowak_2.pdf", "Jan Nowak_3.pdf",
                                  "_Ola_Kot.pdf", "uczen.pdf", "Zoë_ A_B_.pdf", "Łucja.pdf"}));
    std::vector<Worksheet> groups(3);
    // Group versions take their file names from their group names: A, B, C.
    for (int32_t v = 0; v < 3; ++v) groups[v].group = GroupName(v);
    EXPECT_EQ(VersionFileNames(groups), (std::vector<std::string>{"A.pdf", "B.pdf", "C.pdf"}));
}

// Each test gets a temporary folder for its PDF, one PDF writer, and a fixed time for every date.
class ClassSheetPagesTest : public ::testing::Test {
  protected:
    // The sheet of `definition` and `draw` written in one document at `path`.
    Result<std::string> Write(const SheetDefinition& spec, const SheetDraw& draw,
                              const std::string& path) {
        // The same fixed time dates both the made sheet and the written document, so the output
        // never depends on the clock.
        const Result<MadeSheet> made = DefinedSheet(spec, draw, kNow);
        if (!made.ok()) return made.status();
        return WriteSheet(made.value(), testing::AtPath(path), pdf_, kNow);
    }

    static constexpr std::time_t kNow = 1733749507;
    TempFolder home_;
    TRolePDF pdf_;
};

// The operators and brackets of a row, its numbers left out: what must agree across versions.
std::string Shape(const std::string& compact) {
    // Drops everything up to the first ')' (the row label) and then every digit, e.g. "1)7+5=__"
    // gives "+=__". With no ')' at all, npos + 1 wraps to 0 and the whole text is kept.
    std::string shape;
    const std::size_t paren = compact.find(')');
    for (char c : compact.substr(paren + 1)) {
        if (c < '0' || c > '9') shape += c;
    }
    return shape;
}

// Three groups read back from the PDF: each version's pages headed by its group, its rows of the
// same shapes as the first group's with other numbers, then answers blocks headed by group and
// set.
TEST_F(ClassSheetPagesTest, GroupsFollowOneAnotherWithAlikeRowsAndOneKey) {
    // Two sets of ten rows with two sets to a page, so each group fits on a single page.
    SheetDefinition spec;
    GenerationOptions& generation = spec.parts.front().generation;
    generation = OperationsOnly(true, true, true, true);
    generation.threeArguments = true;
    generation.addRange = 100;
    generation.mulRange = 100;
    spec.parts.front().problems = 10;
    spec.print = {.setCount = 2, .problemsPerSet = 10, .twoSetsPerPage = true};
    spec.audience = {.audience = Audience::kGroups, .groups = 3, .pupils = {}};
    const Result<std::string> written =
        Write(spec, DrawForRunSeed(spec, 3), home_.path() + "grupy.pdf");
    ASSERT_TRUE(written.ok()) << written.message();
    const std::vector<PdfPage> pages = ReadPdfPages(written.value());
    // Three group pages, then one page of answers.
    ASSERT_EQ(pages.size(), 4u);  // a page per group, then the answers

    std::vector<std::vector<std::string>> rows(3);  // per group, both sets' rows
    for (int32_t g = 0; g < 3; ++g) {
        const PdfPage& page = pages[g];
        // Reads the page as two columns, one starting at 0 and one at width / 2 − 35, each width /
        // 2 − 35 wide. Each column must carry its group's heading.
        for (const double left : {0.0, page.width / 2 - 35}) {
            const std::vector<PdfLine> lines = page.Lines(left, left + page.width / 2 - 35);
            bool headed = false;
            for (const PdfLine& line : lines) {
                const std::string text = line.Text();
                if (text.starts_with(GroupName(g))) headed = true;
                // Only lines with a baseline between 100 and the page height − 50 count as rows.
                // Each group must yield exactly 20 of them, ten per column.
                if (line.baseline > 100 && line.baseline < page.height - 50) {
                    rows[g].push_back(line.Compact());
                }
            }
            EXPECT_TRUE(headed) << "group " << g << " from " << left;
        }
        ASSERT_EQ(rows[g].size(), 20u) << "group " << g;
    }
    int32_t differing = 0;
    for (std::size_t k = 0; k < 20; ++k) {
        EXPECT_EQ(Shape(rows[1][k]), Shape(rows[0][k])) << rows[1][k] << " vs " << rows[0][k];
        EXPECT_EQ(Shape(rows[2][k]), Shape(rows[0][k])) << rows[2][k] << " vs " << rows[0][k];
        // A position counts only if all three groups show pairwise different rows there, and all
        // 20 positions must.
        differing +=
            rows[1][k] != rows[0][k] && rows[2][k] != rows[0][k] && rows[2][k] != rows[1][k];
    }
    EXPECT_EQ(differing, 20);

    std::vector<std::string> headings;
    for (const PdfLine& line : pages[3].Lines()) {
        const std::string text = line.Text();
        // A line may hold several block headings side by side, so every "Grupa" in it is taken,
        // each cut to the length of one heading.
        for (std::size_t at = text.find("Grupa"); at != std::string::npos;
             at = text.find("Grupa", at + 1)) {
            headings.push_back(text.substr(at, std::string("Grupa A, Zestaw: 1").size()));
        }
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"Grupa A, Zestaw: 1", "Grupa A, Zestaw: 2",
                                                  "Grupa B, Zestaw: 1", "Grupa B, Zestaw: 2",
                                                  "Grupa C, Zestaw: 1", "Grupa C, Zestaw: 2"}));
}

// Thirty pupils, one set each: their names in their pupil lines (the date on the line below),
// and the answers in blocks of
// ten to a landscape page, each headed by the pupil's place and name.
TEST_F(ClassSheetPagesTest, PupilsGetNamedSheetsAndTheKeyGoesOverPages) {
    // Thirty pupils with one set of fifteen each: one page per pupil, then three pages of answers.
    SheetDefinition spec;
    spec.print = {.setCount = 1, .problemsPerSet = 15, .twoSetsPerPage = true};
    spec.audience.audience = Audience::kPupils;
    for (int32_t p = 1; p <= 30; ++p)
        spec.audience.pupils.push_back("Uczeń Żółty " + std::to_string(p));
    const Result<std::string> written = Write(spec, {.seed = 1}, home_.path() + "klasa.pdf");
    ASSERT_TRUE(written.ok()) << written.message();
    const std::vector<PdfPage> pages = ReadPdfPages(written.value());
    ASSERT_EQ(pages.size(), 30u + 3u);
    for (int32_t p = 0; p < 30; ++p) {
        bool named = false;
        for (const PdfLine& line : pages[p].Lines()) {
            // A pupil's name must end one of the lines on that pupil's page.
            named = named ||
                    line.Text().ends_with("Imię i nazwisko: Uczeń Żółty " + std::to_string(p + 1));
        }
        EXPECT_TRUE(named) << "pupil " << p + 1;
    }
    int32_t blocks = 0;
    for (int32_t a = 30; a < 33; ++a) {
        for (const PdfLine& line : pages[a].Lines()) {
            const std::string text = line.Text();
            // Counts every answers-block heading on the three answer pages; there must be one per
            // pupil.
            for (std::size_t at = text.find(", Zestaw: 1"); at != std::string::npos;
                 at = text.find(", Zestaw: 1", at + 1)) {
                ++blocks;
            }
        }
    }
    EXPECT_EQ(blocks, 30);
}

// A long name in a pupil line beside another set, and heading answers blocks: smaller, cut short
// where it must be, and clear of its neighbours.
TEST_F(ClassSheetPagesTest, ALongNameStaysInItsColumn) {
    // Two pupils with two sets each: one page per pupil, then a page of answers.
    SheetDefinition spec;
    spec.parts.front().problems = 18;
    spec.print = {.setCount = 2, .problemsPerSet = 18, .twoSetsPerPage = true};
    spec.audience.audience = Audience::kPupils;
    spec.audience.pupils = {std::string(60, 'W'),
                            "Ala Kowalska-Wiśniewska z bardzo długim nazwiskiem"};
    const Result<std::string> written = Write(spec, {.seed = 1}, home_.path() + "dlugie.pdf");
    ASSERT_TRUE(written.ok()) << written.message();
    const std::vector<PdfPage> pages = ReadPdfPages(written.value());
    ASSERT_EQ(pages.size(), 3u);
    for (int32_t p = 0; p < 2; ++p) {
        // Overlaps must find no texts crossing each other on either pupil page.
        EXPECT_EQ(testing::Overlaps(pages[p]), std::vector<std::string>{}) << "page " << p + 1;
        int32_t names = 0;
        // Only the left half is read, where exactly one pupil line must stand.
        for (const PdfLine& line : pages[p].Lines(0, pages[p].width / 2 - 1)) {
            if (!line.Text().starts_with("Imię i nazwisko:")) continue;
            ++names;
            // The name's last character must end before the middle of the page. The 60-letter name
            // is cut to end in "…", while the second name fits whole.
            EXPECT_LT(line.characters.back().right, pages[p].width / 2) << line.Text();
            EXPECT_TRUE(line.Text().ends_with(p == 0 ? "…" : "nazwiskiem")) << line.Text();
        }
        EXPECT_EQ(names, 1) << "page " << p + 1;
    }
    // The answers' block headings keep the set whole, the name cut short.
    EXPECT_EQ(testing::Overlaps(pages[2]), std::vector<std::string>{});
    const std::string answers = testing::AllText({pages[2]});
    // Each answers heading keeps ", Zestaw: N" whole and shortens only the name before it.
    EXPECT_NE(answers.find("…, Zestaw: 1"), std::string::npos) << answers;
    EXPECT_NE(answers.find("…, Zestaw: 2"), std::string::npos) << answers;
}

}  // namespace
}  // namespace dudedur
