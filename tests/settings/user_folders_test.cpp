// The per-user folders, from the environment and the user-dirs file.
#include "platform/user_folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "child_process.h"
#include "scoped_environment.h"
#include "settings/settings_store.h"
#include "temp_folder.h"

namespace dudedur::settings {
namespace {

using testing::ScopedEnvironment;
using testing::TempFolder;

TEST(UserFolders, SettingsFolderFollowsTheConfigurationFolder) {
    struct Case {
        const char* name;
        std::optional<std::string> configHome;
        std::string expected;
    };
    const Case cases[] = {
        {"XDG_CONFIG_HOME", "/x/cfg", "/x/cfg/ruzerod/dudedur/"},
        {"XDG_CONFIG_HOME ending with a slash", "/x/cfg/", "/x/cfg/ruzerod/dudedur/"},
        {"relative XDG_CONFIG_HOME ignored", "cfg", "/h/.config/ruzerod/dudedur/"},
        {"empty XDG_CONFIG_HOME ignored", "", "/h/.config/ruzerod/dudedur/"},
        {"no XDG_CONFIG_HOME", std::nullopt, "/h/.config/ruzerod/dudedur/"},
    };
    for (const Case& c : cases) {
        ScopedEnvironment environment;
        environment.Set("HOME", "/h/");
        if (c.configHome) {
            environment.Set("XDG_CONFIG_HOME", *c.configHome);
        } else {
            environment.Unset("XDG_CONFIG_HOME");
        }
        EXPECT_EQ(SettingsFolder(), c.expected) << c.name;
        EXPECT_EQ(SettingsFile(), c.expected + "dudedur.ini") << c.name;
    }
}

TEST(UserFolders, OutputFolderFollowsTheDocumentsFolder) {
    struct Case {
        const char* name;
        std::optional<std::string> documentsDir;  // XDG_DOCUMENTS_DIR in the environment
        std::optional<std::string> userDirs;      // the user-dirs.dirs file
        std::string expected;                     // after the home folder "/h" is put for "~"
    };
    const Case cases[] = {
        {"environment", "/d", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n", "/d/Dudedur/"},
        {"relative environment ignored", "docs", std::nullopt, "~/Documents/Dudedur/"},
        {"user-dirs under $HOME", std::nullopt, "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n",
         "~/Dokumenty/Dudedur/"},
        {"user-dirs under ${HOME}", std::nullopt, "XDG_DOCUMENTS_DIR=\"${HOME}/Dok\"\n",
         "~/Dok/Dudedur/"},
        {"user-dirs absolute, escaped blank", std::nullopt,
         "# comment\nXDG_DESKTOP_DIR=\"$HOME/Pulpit\"\nXDG_DOCUMENTS_DIR=\"/srv/moje\\ dok\"\n",
         "/srv/moje dok/Dudedur/"},
        {"later user-dirs line wins", std::nullopt,
         "XDG_DOCUMENTS_DIR=\"$HOME/A\"\nXDG_DOCUMENTS_DIR=\"$HOME/B\"\r\n", "~/B/Dudedur/"},
        {"user-dirs relative path ignored", std::nullopt, "XDG_DOCUMENTS_DIR=\"docs\"\n",
         "~/Documents/Dudedur/"},
        {"user-dirs $HOMEX is not $HOME", std::nullopt, "XDG_DOCUMENTS_DIR=\"$HOMEX/d\"\n",
         "~/Documents/Dudedur/"},
        {"no user-dirs file", std::nullopt, std::nullopt, "~/Documents/Dudedur/"},
    };
    for (const Case& c : cases) {
        const TempFolder config;
        ScopedEnvironment environment;
        environment.Set("HOME", "/h");
        environment.Set("XDG_CONFIG_HOME", config.path());
        if (c.documentsDir) {
            environment.Set("XDG_DOCUMENTS_DIR", *c.documentsDir);
        } else {
            environment.Unset("XDG_DOCUMENTS_DIR");
        }
        if (c.userDirs) std::ofstream(config / "user-dirs.dirs") << *c.userDirs;
        std::string expected = c.expected;
        if (expected.starts_with('~')) expected.replace(0, 1, "/h");
        EXPECT_EQ(OutputFolder(), expected) << c.name;
    }
}

// Whatever stands at the user-dirs path, start-up goes on: a FIFO, a device or a folder is not read
// and gives the default, and a huge file is read in bounded memory. Each case runs in a child that
// an alarm ends should it hang, with its address space limited where the build allows.
TEST(UserFolders, UserDirsThatIsNoOrdinaryFileGivesTheDefaultWithoutHanging) {
    constexpr std::size_t kHuge = std::size_t{30} << 20;
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        std::string expected;  // after the home folder "/h" is put for "~"
        // Under a limit, a reader that keeps a whole line fails for want of memory and may stop
        // quietly; without one it would read /dev/zero until the alarm.
        bool limitMemory = true;
    };
    const Case cases[] = {
        {"a FIFO without a writer", [](const std::string& path) { mkfifo(path.c_str(), 0600); },
         "~/Documents/Dudedur/"},
        {"a link to /dev/zero",
         [](const std::string& path) { (void)symlink("/dev/zero", path.c_str()); },
         "~/Documents/Dudedur/", false},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); },
         "~/Documents/Dudedur/"},
        {"a line of 30 MB",
         [&](const std::string& path) {
             std::ofstream(path) << "XDG_DOCUMENTS_DIR=\"$HOME/" << std::string(kHuge, 'x') << "\"";
         },
         "~/Documents/Dudedur/"},
        {"a line of 30 MB before the setting",
         [&](const std::string& path) {
             std::ofstream(path) << std::string(kHuge, '#')
                                 << "\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n";
         },
         "~/Dokumenty/Dudedur/"},
        {"30 MB of lines before the setting",
         [&](const std::string& path) {
             std::ofstream(path) << std::string(kHuge, '\n')
                                 << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n";
         },
         "~/Dokumenty/Dudedur/"},
        {"an ordinary file",
         [](const std::string& path) {
             std::ofstream(path) << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n";
         },
         "~/Dokumenty/Dudedur/"},
    };
    for (const Case& c : cases) {
        const TempFolder config;
        ScopedEnvironment environment;
        environment.Set("HOME", "/h");
        environment.Set("XDG_CONFIG_HOME", config.path());
        environment.Unset("XDG_DOCUMENTS_DIR");
        c.make(config / "user-dirs.dirs");
        std::string expected = c.expected;
        expected.replace(0, 1, "/h");
        const std::string end = testing::RunInChild(
            [&] {
                if (c.limitMemory && !testing::kAddressSanitizer &&
                    !testing::LimitAddressSpaceGrowth(std::size_t{16} << 20)) {
                    return 10;
                }
                return OutputFolder() == expected ? 0 : 1;
            },
            5);
        // 1: another folder; signal 14 (SIGALRM): it hung; 125 or SIGABRT: out of memory.
        EXPECT_EQ(end, "exit 0") << c.name;
    }
}

TEST(UserFolders, EnvironmentIsRestoredAfterATest) {
    ScopedEnvironment outer;
    outer.Set("XDG_CONFIG_HOME", "/before");
    {
        ScopedEnvironment inner;
        inner.Unset("XDG_CONFIG_HOME");
        inner.Set("XDG_CONFIG_HOME", "/during");
    }
    EXPECT_EQ(platform::ConfigFolder(), "/before/");
}

TEST(UserFolders, CreateFolderWithParents) {
    const TempFolder folder;
    EXPECT_TRUE(platform::CreateFolderWithParents(folder / "a/b/c/").ok());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "a/b/c"));
    EXPECT_TRUE(platform::CreateFolderWithParents(folder / "a/b/c/").ok()) << "already there";

    std::ofstream(folder / "file") << "x";
    const Status failed = platform::CreateFolderWithParents(folder / "file/sub/");
    EXPECT_FALSE(failed.ok());
    EXPECT_NE(failed.message().find(folder / "file/sub/"), std::string::npos) << failed.message();
}

// A folder that cannot be made is told with the folder that stops it and why, in Polish: never
// the "No such file or directory" of a write into the folder that is not there.
TEST(UserFolders, AFolderThatCannotBeMadeNamesWhatStopsIt) {
    const TempFolder folder;
    const std::string locked = folder / "zamknięty";
    ASSERT_TRUE(std::filesystem::create_directory(locked));
    std::ofstream(folder / "plik") << "x";
    ASSERT_EQ(chmod(locked.c_str(), 0555), 0);
    ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);  // so that user 65534 reaches it
    const struct {
        std::string folder;
        std::string reason;
    } cases[] = {
        {locked + "/Dokumenty/Dudedur/", "brak uprawnień do zapisu w folderze " + locked},
        {locked + "/Dudedur", "brak uprawnień do zapisu w folderze " + locked},
        {folder / "plik/Dudedur/", folder / "plik" + " nie jest folderem"},
    };
    for (const auto& c : cases) {
        const std::string end = testing::RunInChild([&] {
            if (!testing::DropRootToNobody()) return 77;
            const Status made = platform::CreateFolderWithParents(c.folder);
            if (made.ok()) return 1;
            const std::string expected = "Nie można utworzyć folderu " + c.folder + ": " + c.reason;
            if (made.message() == expected) return 0;
            std::fprintf(stderr, "%s\n", made.message().c_str());
            return 2;
        });
        if (end == "exit 77") GTEST_SKIP() << "root cannot become user 65534 here";
        // 1: made; 2: another message, printed above.
        EXPECT_EQ(end, "exit 0") << c.folder;
    }
    ASSERT_EQ(chmod(locked.c_str(), 0700), 0);  // so that the folder can be removed
}

}  // namespace
}  // namespace dudedur::settings
