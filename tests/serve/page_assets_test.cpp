/*
 * Tests that FindPageAsset serves the page's files at "/" and under "/strona/<name>", byte for
 * byte as they sit in the folder named by DUDEDUR_PAGE_FILES_DIR, with a content type chosen by
 * the file's name. Any other path finds nothing. Expected bodies are read from disk, so each file
 * added to the folder must also be served.
 */
#include "serve/page/page_assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace dudedur::serve {
namespace {

// The macro must be defined when this test is compiled; every expected body comes from this
// folder.
const std::filesystem::path kFilesFolder = DUDEDUR_PAGE_FILES_DIR;

// Binary mode keeps bytes untranslated, so the comparison is exact for non-ASCII text too.
std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PageAssetsTest, ThePageIsAtTheRootAsHtml) {
    const std::optional<PageAsset> page = FindPageAsset("/");
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->contentType, "text/html; charset=utf-8");
    EXPECT_EQ(page->body, Bytes(kFilesFolder / "index.html"));
}

// Every file of the folder, byte for byte: Polish letters and all.
TEST(PageAssetsTest, EveryFileOfTheFolderIsServedUnchanged) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kFilesFolder)) {
        const std::string name = entry.path().filename().string();
        const std::optional<PageAsset> asset = FindPageAsset("/strona/" + name);
        ASSERT_TRUE(asset.has_value()) << name;
        EXPECT_EQ(asset->body, Bytes(entry.path())) << name;
        // An unreadable file makes Bytes return an empty string, and this keeps two empty strings
        // from passing as a match.
        EXPECT_FALSE(asset->body.empty()) << name;
        ++files;
    }
    // Without this, an empty or wrong folder would let the loop pass without checking anything.
    EXPECT_GT(files, 0);
}

TEST(PageAssetsTest, ContentTypesFollowTheNames) {
    const struct {
        std::string_view path;
        std::string_view type;
    } cases[] = {
        {"/strona/index.html", "text/html; charset=utf-8"},
        {"/strona/dudedur.css", "text/css; charset=utf-8"},
        {"/strona/dudedur.js", "text/javascript; charset=utf-8"},
        {"/strona/pl.ruzerod.Dudedur.svg", "image/svg+xml"},
    };
    for (const auto& c : cases) {
        const std::optional<PageAsset> asset = FindPageAsset(c.path);
        ASSERT_TRUE(asset.has_value()) << c.path;
        EXPECT_EQ(asset->contentType, c.type) << c.path;
    }
}

TEST(PageAssetsTest, OtherPathsFindNothing) {
    // Only an exact name directly under "/strona/" matches: traversal, nested folders, other
    // letter case, a trailing or doubled slash and a missing leading slash are all refused.
    const std::string_view paths[] = {
        "",
        "/index.html",
        "/strona",
        "/strona/",
        "/strona/../CMakeLists.txt",
        "/strona/files/index.html",
        "/strona/DUDEDUR.JS",
        "/strona/dudedur.js/",
        "//strona/dudedur.js",
        "/kod/ABC",
        "strona/dudedur.js",
    };
    for (const std::string_view path : paths) {
        EXPECT_FALSE(FindPageAsset(path).has_value()) << "\"" << path << "\"";
    }
}

}  // namespace
}  // namespace dudedur::serve
