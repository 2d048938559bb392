// Loading and saving the settings file on disk, and what start-up prepares.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "options_printer.h"
#include "scoped_environment.h"
#include "settings/settings_store.h"
#include "temp_folder.h"

namespace dudedur::settings {
namespace {

using testing::ReadFile;
using testing::ScopedEnvironment;
using testing::TempFolder;

// Binary mode keeps "\r\n" line ends byte for byte, and the unnamed stream is closed at the end of
// the statement, so the file is complete before the next line of a test reads or examines it.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// lstat reports a symbolic link itself rather than its target, which the link test below needs;
// when the call fails, the expectation records it and the zeroed struct is still returned.
struct stat Stat(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return info;
}

// The names in a folder.
std::vector<std::string> Names(const std::string& folder) {
    // directory_iterator yields neither "." nor "..", and its order is unspecified, so the tests
    // compare its result only with lists of a single name.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// A layout no save would produce: CRLF line ends, a leading comment, other sections before and
// after Form, blanks around one "=", blank lines, and no line end after the last line.
// CBMnozenie=2 must load as ticked, and the Form key names under [Inne] must be ignored.
constexpr const char* kForeignFile =
    "; Dudedur\r\n[Okno]\r\nLeft=120\r\n\r\n[Form]\r\nCBMnozenie=2\r\nComboZakresDodawanie=4\r\n"
    "Wersja = 2.0\r\n\r\n[Inne]\r\nCBDodawanie=7";

TEST(SettingsFile, FirstRunLoadsDefaultsAndTheFirstSaveCreatesTheFile) {
    const TempFolder folder;
    const std::string path = folder / "dudedur.ini";
    // A missing file is not an error: it loads as the defaults, and nothing is created until the
    // save below.
    EXPECT_EQ(LoadSettings(path), FormOptions{});

    ASSERT_TRUE(SaveSettings(path, FormOptions{}).ok());
    const std::string text = ReadFile(path);
    EXPECT_TRUE(text.starts_with("[Form]\nCBDodawanie=1\nCBOdejmowanie=0\n")) << text;
    // Fourteen line ends: the [Form] header and its thirteen keys, one per line.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 14) << text;
    EXPECT_EQ(LoadSettings(path), FormOptions{});
}

TEST(SettingsFile, SaveKeepsEveryOtherByteAndLoadsBack) {
    const TempFolder folder;
    const std::string path = folder / "dudedur.ini";
    WriteFile(path, kForeignFile);
    const FormOptions loaded = LoadSettings(path);
    // Keys in [Okno] and [Inne] are not read, so only the two Form keys the file holds differ from
    // the defaults.
    EXPECT_EQ(loaded, (FormOptions{.CBMnozenie = true, .ComboZakresDodawanie = 4}));

    const FormOptions saved = {.CBMnozenie = true, .ComboZakresDodawanie = kNoEntry};
    ASSERT_TRUE(SaveSettings(path, saved).ok());
    // Keys already present change only their values, 2 becoming 1 and no entry -1. The eleven
    // missing keys follow the last key line of Form, "Wersja = 2.0", before the blank line, with
    // the file's CRLF. [Inne] keeps its missing final line end.
    EXPECT_EQ(ReadFile(path),
              "; Dudedur\r\n[Okno]\r\nLeft=120\r\n\r\n[Form]\r\nCBMnozenie=1\r\n"
              "ComboZakresDodawanie=-1\r\nWersja = 2.0\r\n"
              "CBDodawanie=1\r\nCBOdejmowanie=0\r\nCBDzielenie=0\r\n"
              "AdvOfficeCheckBoxTrzSkladniki=0\r\nAdvOfficeCheckBoxNawiasy=0\r\n"
              "AdvOfficeCheckBoxNiewiadoma=0\r\nAdvOfficeCheckBoxPominZeroIJeden=0\r\n"
              "ComboZakresOdejmowanie=0\r\nAdvComboBoxLiczbaZadan=1\r\n"
              "AdvComboBoxLiczbaZestawow=1\r\nAdvComboBoxLiczbaNaStronie=1\r\n"
              "\r\n[Inne]\r\nCBDodawanie=7");
    EXPECT_EQ(LoadSettings(path), saved);
}

TEST(SettingsFile, SaveReplacesTheFileByRenameKeepingItsPermissions) {
    const TempFolder folder;
    const std::string path = folder / "dudedur.ini";
    WriteFile(path, kForeignFile);
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    // A different inode after the save shows the file was replaced by a renamed copy rather than
    // rewritten through the old inode.
    const ino_t before = Stat(path).st_ino;

    ASSERT_TRUE(SaveSettings(path, FormOptions{}).ok());
    const struct stat after = Stat(path);
    EXPECT_NE(after.st_ino, before) << "written in place rather than replaced";
    // Masking with 07777 keeps the permission, set-id and sticky bits and drops the file-type
    // bits.
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"dudedur.ini"})
        << "a temporary file was left behind";
}

TEST(SettingsFile, NewFileGetsTheModeTheUmaskAllows) {
    const TempFolder folder;
    const std::string path = folder / "dudedur.ini";
    // Umask 027 clears group write and every bit for others, so the new file must come out as
    // 0640. The old umask is restored before any assertion, so a failure cannot leave it changed
    // for later tests.
    const mode_t previous = umask(027);
    const Status saved = SaveSettings(path, FormOptions{});
    umask(previous);
    ASSERT_TRUE(saved.ok()) << saved.message();
    EXPECT_EQ(Stat(path).st_mode & 07777, 0640u);
}

TEST(SettingsFile, SymbolicLinkStaysALinkToTheSavedFile) {
    const TempFolder folder;
    const std::string target = folder / "real.ini";
    const std::string path = folder / "dudedur.ini";
    WriteFile(target, "[Form]\nCBDodawanie=0\n");
    ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);

    ASSERT_TRUE(SaveSettings(path, FormOptions{.CBDzielenie = true}).ok());
    // lstat still sees a link, so the save wrote to the link's target instead of putting a regular
    // file where the link was; the target then loads the saved options.
    EXPECT_TRUE(S_ISLNK(Stat(path).st_mode));
    EXPECT_EQ(LoadSettings(target), FormOptions{.CBDzielenie = true});
}

// Situations in which the save must fail even for root, leaving everything as it was.
TEST(SettingsFile, FailedSaveReportsAndLeavesTheDiskAsItWas) {
    const TempFolder folder;
    {
        const std::string path = folder / "gone/dudedur.ini";  // the settings folder has gone
        const Status saved = SaveSettings(path, FormOptions{});
        EXPECT_FALSE(saved.ok()) << "folder gone";
        EXPECT_NE(saved.message().find(path), std::string::npos) << saved.message();
        // The save does not create a missing parent folder.
        EXPECT_FALSE(std::filesystem::exists(folder / "gone"));
    }
    {
        const std::string path = folder / "dudedur.ini";  // a folder where the file should be
        std::filesystem::create_directory(path);
        // An entry inside keeps the folder from being empty; the check below shows the save
        // neither removed nor added anything in it.
        std::filesystem::create_directory(path + "/inside");
        const Status saved = SaveSettings(path, FormOptions{});
        EXPECT_FALSE(saved.ok()) << "path is a folder";
        EXPECT_NE(saved.message().find(path), std::string::npos) << saved.message();
        EXPECT_EQ(Names(path), std::vector<std::string>{"inside"});
        EXPECT_EQ(LoadSettings(path), FormOptions{}) << "a folder loads as defaults";
    }
    // Neither failed save left a temporary file beside the path.
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"dudedur.ini"});
}

// A pipe or a device at the settings path would block a reader or never end.
TEST(SettingsFile, OnlyARegularFileIsRead) {
    const TempFolder folder;
    const std::string fifo = folder / "fifo.ini";
    // No writer ever opens the FIFO, so a load that tried to read it could wait. The test expects
    // the defaults and a failed save instead.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(LoadSettings(fifo), FormOptions{});
    EXPECT_FALSE(SaveSettings(fifo, FormOptions{}).ok());

    const std::string device = folder / "device.ini";
    // The link leads to a device that never reaches end of file, and the load must still return
    // the defaults.
    ASSERT_EQ(symlink("/dev/zero", device.c_str()), 0);
    EXPECT_EQ(LoadSettings(device), FormOptions{});
}

// A read-only settings file, or one in a read-only folder, loads, and a save fails and changes
// nothing. Root may write anything, so as root the check runs in a child that has become user 65534
// (nobody), who owns the folder and the file; any other user runs it as itself.
TEST(SettingsFile, ReadOnlyFileLoadsButIsNotChangedBySave) {
    constexpr uid_t kNobody = 65534;
    struct Case {
        const char* name;
        mode_t fileMode;
        mode_t folderMode;
    };
    // In the first case the folder is writable, so a rename over the read-only file would be
    // allowed; the save must refuse because of the file's own mode. In the second, no new file can
    // be made in the folder.
    const Case cases[] = {
        {"read-only file in a writable folder", 0444, 0700},
        {"writable file in a read-only folder", 0644, 0500},
    };
    const bool root = geteuid() == 0;
    for (const Case& c : cases) {
        const TempFolder folder;
        const std::string path = folder / "dudedur.ini";
        WriteFile(path, kForeignFile);
        ASSERT_EQ(chmod(path.c_str(), c.fileMode), 0) << c.name;
        if (root) {
            // The file and its folder both go to the user the child will become, so the modes set
            // here, not ownership, are what deny the write.
            ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0) << c.name;
            ASSERT_EQ(chown(folder.path().c_str(), kNobody, kNobody), 0) << c.name;
        }
        ASSERT_EQ(chmod(folder.path().c_str(), c.folderMode), 0) << c.name;

        const std::string end = testing::RunInChild([&] {
            // Groups are dropped and the group changed before the user, because once the user has
            // changed the process may no longer change them. Real, effective and saved IDs all
            // change, so none can be taken back.
            if (root && (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
                         setresuid(kNobody, kNobody, kNobody) != 0)) {
                // 77 reports that the identity could not be taken, and the parent turns that into
                // a skip.
                return 77;
            }
            if (LoadSettings(path) != FormOptions{.CBMnozenie = true, .ComboZakresDodawanie = 4}) {
                return 1;
            }
            return SaveSettings(path, FormOptions{}).ok() ? 2 : 0;
        });
        chmod(folder.path().c_str(), 0700);  // so that the folder can be removed
        if (end == "exit 77") GTEST_SKIP() << "root cannot become user 65534 here";
        // 1: loaded wrong; 2: the save succeeded.
        EXPECT_EQ(end, "exit 0") << c.name;
        // The parent checks the bytes, the mode and the folder's names after making the folder
        // writable again.
        EXPECT_EQ(ReadFile(path), kForeignFile) << c.name;
        EXPECT_EQ(Stat(path).st_mode & 07777, c.fileMode) << c.name;
        EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"dudedur.ini"}) << c.name;
    }
}

// Each test sets HOME and both XDG folders inside its own temporary folder, so start-up never
// touches the user's real folders. environment_ is declared after home_, so it is destroyed first.
class PrepareSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        environment_.Set("HOME", home_ / "home");
        environment_.Set("XDG_CONFIG_HOME", home_ / "config");
        environment_.Set("XDG_DOCUMENTS_DIR", home_ / "docs");
    }

    TempFolder home_;
    ScopedEnvironment environment_;
};

TEST_F(PrepareSettingsTest, FirstRunCreatesBothFoldersAndGivesTheDefaults) {
    const PreparedSettings prepared = PrepareSettings();
    // The settings folder and file sit under XDG_CONFIG_HOME rather than HOME, and the output
    // folder under XDG_DOCUMENTS_DIR; both folder paths end in a slash.
    EXPECT_EQ(prepared.settingsFolder, home_ / "config/ruzerod/dudedur/");
    EXPECT_EQ(prepared.settingsFile, home_ / "config/ruzerod/dudedur/dudedur.ini");
    EXPECT_EQ(prepared.outputFolder, home_ / "docs/Dudedur/");
    EXPECT_TRUE(std::filesystem::is_directory(prepared.settingsFolder));
    EXPECT_TRUE(std::filesystem::is_directory(prepared.outputFolder));
    // Start-up creates both folders but not the file, which only a save writes.
    EXPECT_FALSE(std::filesystem::exists(prepared.settingsFile));
    EXPECT_EQ(prepared.options, FormOptions{});
}

TEST_F(PrepareSettingsTest, BracketsStoredWithoutThreeArgumentsAreClearedAndSavedAsZero) {
    const std::string folder = home_ / "config/ruzerod/dudedur/";
    std::filesystem::create_directories(folder);
    WriteFile(folder + "dudedur.ini",
              "[Form]\nAdvOfficeCheckBoxNawiasy=1\nAdvOfficeCheckBoxTrzSkladniki=0\n");

    // Brackets are stored ticked without three arguments, so start-up clears them and the options
    // equal the defaults. The save then rewrites the existing line in place, still second in the
    // file, with the value 0.
    const PreparedSettings prepared = PrepareSettings();
    EXPECT_EQ(prepared.options, FormOptions{});
    ASSERT_TRUE(SaveSettings(prepared.settingsFile, prepared.options).ok());
    EXPECT_TRUE(
        ReadFile(prepared.settingsFile).starts_with("[Form]\nAdvOfficeCheckBoxNawiasy=0\n"));
}

TEST_F(PrepareSettingsTest, BracketsWithThreeArgumentsStay) {
    const std::string folder = home_ / "config/ruzerod/dudedur/";
    std::filesystem::create_directories(folder);
    WriteFile(folder + "dudedur.ini",
              "[Form]\nAdvOfficeCheckBoxNawiasy=1\nAdvOfficeCheckBoxTrzSkladniki=1\n");
    EXPECT_EQ(PrepareSettings().options, (FormOptions{.AdvOfficeCheckBoxTrzSkladniki = true,
                                                      .AdvOfficeCheckBoxNawiasy = true}));
}

TEST_F(PrepareSettingsTest, PartsAreRestoredWithTheBracketsRule) {
    const std::string folder = home_ / "config/ruzerod/dudedur/";
    std::filesystem::create_directories(folder);
    WriteFile(folder + "dudedur.ini",
              "[Form]\nCBDodawanie=1\n[Część 1]\nCBMnozenie=1\nAdvOfficeCheckBoxNawiasy=1\n"
              "LiczbaZadan=4\n");
    const PreparedSettings prepared = PrepareSettings();
    // The [Część 1] section gives one part. Its brackets are cleared because three arguments are
    // not ticked in that section. LiczbaZadan gives its problem count, and with no instruction key
    // the instruction stays empty.
    ASSERT_EQ(prepared.parts.size(), 1u);
    EXPECT_EQ(prepared.parts[0].options, FormOptions{.CBMnozenie = true});
    EXPECT_EQ(prepared.parts[0].problems, 4);
    EXPECT_FALSE(prepared.parts[0].instruction.has_value());
}

TEST_F(PrepareSettingsTest, FoldersThatCannotBeCreatedCostOnlyTheDefaults) {
    WriteFile(home_ / "blocked", "a file where a folder should be");
    environment_.Set("XDG_CONFIG_HOME", home_ / "blocked");
    environment_.Set("XDG_DOCUMENTS_DIR", home_ / "blocked/docs");
    // A file stands where the config folder would be, so neither folder can be made. Start-up
    // still returns the defaults, and the save fails without touching that file.
    const PreparedSettings prepared = PrepareSettings();
    EXPECT_EQ(prepared.options, FormOptions{});
    EXPECT_FALSE(SaveSettings(prepared.settingsFile, prepared.options).ok());
    EXPECT_EQ(ReadFile(home_ / "blocked"), "a file where a folder should be");
}

}  // namespace
}  // namespace dudedur::settings
