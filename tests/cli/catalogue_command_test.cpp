/*
 * Checks the catalogue subcommand, both as a run of the program and through cli::PrintCatalogue
 * and cli::PrintCatalogueTsv on an index built by IndexCatalogue. Outputs are turned into
 * comparable forms by three helpers: Lines splits text, ReferenceTsv writes the reference sweep in
 * the command's tab-separated form, and LastNumbers pulls the counts from the human-readable
 * table. Several option sets are printed from the index and compared with what
 * testing::ReferenceSweep gives. Bad arguments must end with status 2 and an empty stdout, and
 * help must name every option.
 */
#include "cli/catalogue_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/catalogue_index.h"
#include "model/sweep.h"
#include "option_tables.h"
#include "reference_sweep.h"
#include "run_program.h"

namespace dudedur {
namespace {

using testing::RunDudedur;

// getline drops each '\n', and a trailing newline gives no empty last line, so "a\nb\n" gives two
// lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(CatalogueCommand, TsvGivesGroupsInOrderAndTheTotal) {
    const auto run = RunDudedur({"catalogue", "--add", "--sub", "--mul", "--div", "--add-range",
                                 "20", "--mul-range", "20", "--tsv"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Each group line holds its two operation numbers and its problem count, and the total line
    // sums the counts: 231 + 231 + 67 + 45 = 574.
    const std::vector<std::string> expected = {"group\t0\t2\t231", "group\t0\t1\t231",
                                               "group\t0\t3\t67", "group\t0\t4\t45", "total\t574"};
    EXPECT_EQ(Lines(run.out), expected);
}

TEST(CatalogueCommand, ListFollowsEachGroupWithItsProblems) {
    const auto run =
        RunDudedur({"catalogue", "--skip-zero-one", "--add-range", "5", "--tsv", "--list"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    // With --list, each group line is followed by one line per problem. Here there are three
    // problem lines after a group of size 3, and the total is 3.
    const std::vector<std::string> expected = {"group\t0\t1\t3", "0\t2\t2\t0\t1\t0\t4",
                                               "0\t2\t3\t0\t1\t0\t5", "0\t3\t2\t0\t1\t0\t5",
                                               "total\t3"};
    EXPECT_EQ(Lines(run.out), expected);
}

TEST(CatalogueCommand, HumanOutputShowsSignsCountsAndTotal) {
    const auto run = RunDudedur({"catalogue", "--three", "--mul", "--sub"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // The size is asserted first, since lines[5] is read below.
    ASSERT_EQ(lines.size(), 6u) << run.out;
    EXPECT_EQ(lines[1], "    1  a - b - c        286");
    EXPECT_EQ(lines[2], "    2  a • b • c        361");
    EXPECT_EQ(lines[5], "Razem                  1223");
}

// The option sets of the sweep's tests, with the four operations as flags.
GenerationOptions Options(bool add, bool sub, bool mul, bool div, bool three, bool brackets,
                          bool skip, int32_t addRange, int32_t mulRange,
                          TenCrossing crossing = TenCrossing::kAny) {
    // Packs the four operation flags into the shared testing::Options builder, keeping the call
    // sites of the tests short.
    return testing::Options({add, sub, mul, div}, three, brackets, skip, addRange, mulRange,
                            crossing);
}

// The listing of the reference sweep's groups in the command's tab-separated form: each group's
// pair and size, with `list` its problems, and the total.
std::string ReferenceTsv(const std::vector<testing::ReferenceGroup>& groups, bool list) {
    std::ostringstream out;
    size_t total = 0;
    for (const testing::ReferenceGroup& group : groups) {
        // The same field order as the command's --tsv output: "group", op1, op2, then the number
        // of problems.
        out << "group\t" << group.op1 << '\t' << group.op2 << '\t' << group.problems.size() << '\n';
        total += group.problems.size();
        // Without list, only the group lines and the total are written.
        if (!list) continue;
        for (const DudedurZadanie& p : group.problems) {
            out << p.a << '\t' << p.b << '\t' << p.c << '\t' << p.op1 << '\t' << p.op2 << '\t'
                << p.bracketMode << '\t' << p.result << '\n';
        }
    }
    // The total counts the problems of every group, whether or not they are listed.
    out << "total\t" << total << '\n';
    return out.str();
}

// The numbers that end the lines of the command's table: each group's size, then the total.
std::vector<int64_t> LastNumbers(const std::string& table) {
    std::vector<int64_t> numbers;
    for (const std::string& line : Lines(table)) {
        // Only the token after the last space is kept. Lines with no space, or that end in a
        // space, are skipped.
        const size_t space = line.find_last_of(' ');
        if (space == std::string::npos || space + 1 == line.size()) continue;
        const std::string last = line.substr(space + 1);
        // Only all-digit tokens count, so header lines and signs drop out. "    1  a - b - c
        // 286" gives 286, and "Razem  1223" gives 1223.
        if (last.find_first_not_of("0123456789") == std::string::npos) {
            numbers.push_back(std::stoll(last));
        }
    }
    return numbers;
}

// The command prints from an index of the catalogue: every form of its output gives the groups
// and problems of the reference sweep.
TEST(CatalogueCommand, PrintsFromTheIndexWhatTheReferenceSweepGives) {
    const struct {
        const char* name;
        GenerationOptions options;
        bool list;
    } cases[] = {
        {"two arguments, all, 100", Options(true, true, true, true, false, false, false, 100, 100),
         true},
        {"two arguments, crossing with",
         Options(true, true, false, false, false, false, true, 20, 20, TenCrossing::kWith), true},
        {"three arguments, brackets, skip, 37/53",
         Options(true, true, true, true, true, true, true, 37, 53), true},
        {"three arguments, crossing without, 30/30",
         Options(true, true, true, false, true, false, false, 30, 30, TenCrossing::kWithout), true},
        {"heaviest", Options(true, true, true, true, true, true, false, 100, 100), false},
        {"heaviest, crossing with",
         Options(true, true, true, true, true, true, false, 100, 100, TenCrossing::kWith), false},
    };
    for (const auto& c : cases) {
        const std::vector<testing::ReferenceGroup> groups = testing::ReferenceSweep(c.options);
        const Result<Dudedur> indexed = IndexCatalogue(c.options);
        ASSERT_TRUE(indexed.ok()) << c.name;
        // Every case checks the plain form. Cases with list false check it twice and skip the
        // --list form, whose output would be large for the heaviest option sets.
        for (bool list : {false, c.list}) {
            const std::string expected = ReferenceTsv(groups, list);
            std::ostringstream actual;
            cli::PrintCatalogueTsv(indexed.value(), list, actual);
            // EXPECT_TRUE on == is used instead of EXPECT_EQ, so a failure prints only the first
            // 300 characters of each text, not two whole listings.
            EXPECT_TRUE(actual.str() == expected)
                << c.name << (list ? ", --tsv --list" : ", --tsv") << ": "
                << actual.str().substr(0, 300) << "\nexpected\n"
                << expected.substr(0, 300);
        }
        std::vector<int64_t> sizes;
        int64_t total = 0;
        for (const testing::ReferenceGroup& group : groups) {
            sizes.push_back(static_cast<int64_t>(group.problems.size()));
            total += sizes.back();
        }
        // Group sizes followed by their total, the same order in which LastNumbers reads the
        // table.
        sizes.push_back(total);
        std::ostringstream table;
        cli::PrintCatalogue(indexed.value(), table);
        EXPECT_EQ(LastNumbers(table.str()), sizes) << c.name << ":\n" << table.str();
    }
}

// The command itself against the reference sweep's listing.
TEST(CatalogueCommand, ListIsTheReferenceSweepsListing) {
    const auto run = RunDudedur({"catalogue", "--add", "--sub", "--mul", "--div", "--three",
                                 "--brackets", "--add-range", "20", "--mul-range", "30",
                                 "--crossing", "with", "--tsv", "--list"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::string expected =
        ReferenceTsv(testing::ReferenceSweep(Options(true, true, true, true, true, true, false, 20,
                                                     30, TenCrossing::kWith)),
                     true);
    // Compared line by line, so a difference shows as the lines that differ.
    EXPECT_EQ(Lines(run.out), Lines(expected));
}

TEST(CatalogueCommand, BadInputPrintsOneLineAndNothingOnStdout) {
    const std::vector<std::vector<std::string>> cases = {
        {"catalogue", "--brackets"}, {"catalogue", "--add-range", "x"},
        {"catalogue", "--list"},     {"catalogue", "--nope"},
        {"nosuchcommand"},
    };
    for (const auto& args : cases) {
        const auto run = RunDudedur(args);
        // args.back() labels each failure by the argument that should be refused.
        EXPECT_EQ(run.exitStatus, 2) << args.back();
        EXPECT_EQ(run.out, "") << args.back();
        EXPECT_NE(run.err, "") << args.back();
    }
}

TEST(CatalogueCommand, HelpDescribesEveryOption) {
    const auto run = RunDudedur({"catalogue", "--help"});
    ASSERT_EQ(run.exitStatus, 0);
    for (const char* option :
         {"--add", "--sub", "--mul", "--div", "--three", "--brackets", "--skip-zero-one",
          "--add-range", "--mul-range", "--tsv", "--list", "--settings"}) {
        // Only the presence of each option's name in stdout is checked, not its description.
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace dudedur
