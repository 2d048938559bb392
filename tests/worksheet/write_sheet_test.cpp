// Where a made sheet goes: a split sheet's folder holds its own versions and nothing else.
#include "worksheet/write_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "defined_sheet.h"
#include "pdf/Pdfhdr.h"
#include "pdf_dates.h"
#include "temp_folder.h"
#include "worksheet/make_sheet.h"

namespace dudedur {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

constexpr std::time_t kSameSecond = 1733749507;

std::set<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

MadeSheet ClassSheet(std::vector<std::string> pupils) {
    SheetDefinition draft;
    draft.audience = {.audience = Audience::kPupils, .groups = kLeastGroups, .pupils = pupils};
    const Result<MadeSheet> made = testing::DefinedSheet(draft, {.seed = 3}, kSameSecond);
    EXPECT_TRUE(made.ok()) << made.message();
    return made.value();
}

// Two split sheets of the same second, as a script makes them: each takes a folder of its own,
// and the first one's documents stay as they were.
TEST(VersionFolderTest, SplitSheetsOfOneSecondTakeFoldersOfTheirOwn) {
    TempFolder home;
    SheetOutput output = testing::InFolder(home / "Dudedur/");
    output.split = true;
    TRolePDF pdf;
    const Result<std::string> first =
        WriteSheet(ClassSheet({"Anna Nowak", "Jan Kowalski"}), output, pdf, kSameSecond);
    ASSERT_TRUE(first.ok()) << first.message();
    const std::string annaBefore = testing::ReadFile(first.value() + "Anna Nowak.pdf");
    const Result<std::string> second =
        WriteSheet(ClassSheet({"Anna Nowak", "Piotr Zieliński"}), output, pdf, kSameSecond);
    ASSERT_TRUE(second.ok()) << second.message();

    EXPECT_NE(second.value(), first.value());
    EXPECT_EQ(second.value(), first.value().substr(0, first.value().size() - 1) + "_2/");
    EXPECT_EQ(NamesIn(first.value()),
              (std::set<std::string>{"Anna Nowak.pdf", "Jan Kowalski.pdf"}));
    EXPECT_EQ(NamesIn(second.value()),
              (std::set<std::string>{"Anna Nowak.pdf", "Piotr Zieliński.pdf"}));
    EXPECT_EQ(testing::ReadFile(first.value() + "Anna Nowak.pdf"), annaBefore);
}

// A folder given for a split sheet that holds anything is refused before anything is written:
// another sheet's versions, or a link that would be written through.
TEST(VersionFolderTest, AGivenFolderThatHoldsAnythingIsRefused) {
    TempFolder home;
    const std::string outside = home / "poza.txt";
    std::ofstream(outside) << "nie ruszać";
    const struct {
        const char* name;
        void (*fill)(const std::string& folder, const std::string& outside);
    } cases[] = {
        {"another sheet's version",
         [](const std::string& folder, const std::string&) {
             std::ofstream(folder + "C.pdf") << "%PDF-";
         }},
        {"a link to a file outside",
         [](const std::string& folder, const std::string& target) {
             fs::create_symlink(target, folder + "Anna Nowak.pdf");
         }},
    };
    for (const auto& c : cases) {
        const std::string folder = home / (std::string(c.name) + "/");
        fs::create_directory(folder);
        c.fill(folder, outside);
        const std::set<std::string> before = NamesIn(folder);
        SheetOutput output = testing::AtPath(folder);
        output.split = true;
        TRolePDF pdf;
        const Result<std::string> written =
            WriteSheet(ClassSheet({"Anna Nowak", "Jan Kowalski"}), output, pdf, kSameSecond);
        ASSERT_FALSE(written.ok()) << c.name;
        EXPECT_TRUE(written.status().IsRefusal()) << c.name;
        EXPECT_NE(written.message().find(folder), std::string::npos) << written.message();
        EXPECT_EQ(NamesIn(folder), before) << c.name;
        EXPECT_EQ(testing::ReadFile(outside), "nie ruszać") << c.name;
    }
    // A new folder, or an empty one, takes the versions.
    for (const std::string& folder : {home / "nowy/", home / "pusty/"}) {
        if (folder.ends_with("pusty/")) fs::create_directory(folder);
        SheetOutput output = testing::AtPath(folder);
        output.split = true;
        TRolePDF pdf;
        const Result<std::string> written =
            WriteSheet(ClassSheet({"Anna Nowak"}), output, pdf, kSameSecond);
        ASSERT_TRUE(written.ok()) << folder << ": " << written.message();
        EXPECT_EQ(NamesIn(folder), std::set<std::string>{"Anna Nowak.pdf"});
    }
}

// The document in memory is the one WriteSheet writes, byte for byte but its dates, and making it
// leaves nothing on disk, not even a temporary file beside the working folder.
TEST(SheetDocumentBytesTest, IsTheWrittenDocumentWithoutAFile) {
    TempFolder written;
    TempFolder working;
    const fs::path before = fs::current_path();
    fs::current_path(working.path());
    const MadeSheet sheet = ClassSheet({"Anna Nowak", "Jan Kowalski"});
    const Result<std::string> bytes = SheetDocumentBytes(sheet, kSameSecond);
    fs::current_path(before);
    ASSERT_TRUE(bytes.ok()) << bytes.message();
    EXPECT_TRUE(NamesIn(working.path()).empty());

    TRolePDF pdf;
    const Result<std::string> path =
        WriteSheet(sheet, testing::AtPath(written / "arkusz.pdf"), pdf, kSameSecond);
    ASSERT_TRUE(path.ok()) << path.message();
    const std::string file = testing::ReadFile(path.value());
    ASSERT_TRUE(file.starts_with("%PDF-"));
    EXPECT_EQ(testing::WithoutPdfDates(bytes.value()), testing::WithoutPdfDates(file));
}

}  // namespace
}  // namespace dudedur
