/*
 * Exercises file access confined to one root directory: writing in place, copying, listing by
 * pattern and resolving relative paths. Each test that touches the disk builds a DataFiles on its
 * own TempDirectory, so nothing is shared between tests. Failures arrive as exceptions,
 * std::system_error for a missing file and std::invalid_argument for a path that is refused.
 */
#include "platform/device/DataFiles.h"
#include "platform/device/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform;
using testing_support::TempDirectory;

TEST(DataFiles, WritingOverKeepsTheTailOfALongerFile) {
    TempDirectory data;
    DataFiles files(data.Path());
    files.CreateDirectory("saves");
    files.WriteOver("saves/a.data", AsBytes("long first content"));
    // WriteOver does not truncate: the 5 new bytes replace "long " and the remaining 13 stay,
    // which gives "SHORTfirst content".
    files.WriteOver("saves/a.data", AsBytes("SHORT"));
    EXPECT_EQ(ToText(files.Read("saves/a.data")), "SHORTfirst content");
}

TEST(DataFiles, CopyReplacesTheTargetWhole) {
    TempDirectory data;
    DataFiles files(data.Path());
    files.WriteOver("a.data", AsBytes("new"));
    files.WriteOver("a.bak", AsBytes("older and longer"));
    // Copy must shorten the target. Writing the 3 bytes in place, as WriteOver does, would leave
    // "newer and longer".
    files.Copy("a.data", "a.bak");
    EXPECT_EQ(ToText(files.Read("a.bak")), "new");
    EXPECT_TRUE(files.Exists("a.bak"));
    EXPECT_FALSE(files.Exists("b.bak"));
    EXPECT_THROW(files.Read("b.bak"), std::system_error);
    EXPECT_THROW(files.Copy("b.data", "a.bak"), std::system_error);
    // The copy from a missing source must fail before it touches the target, so the earlier
    // content is still there.
    EXPECT_EQ(ToText(files.Read("a.bak")), "new");
}

TEST(DataFiles, ListsMatchingFilesOnly) {
    TempDirectory data;
    DataFiles files(data.Path());
    // A folder that does not exist lists as empty and does not throw.
    EXPECT_TRUE(files.List("saves", "*.data").empty());
    // This also creates "saves". The inner directory's name fits the pattern, so only its being a
    // directory keeps it out of the result.
    files.CreateDirectory("saves/inner.data");
    for (auto name : {"one.data", "two.data", "one.copy", "data", "x.data.bak"}) {
        files.WriteOver(std::filesystem::path("saves") / name, AsBytes("x"));
    }
    auto entries = files.List("saves", "*.data");
    std::vector<std::string> names;
    for (const auto& entry : entries) {
        names.push_back(entry.name);
    }
    // Sorted first, so the test does not depend on the order in which the folder is listed.
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"one.data", "two.data"}));
}

TEST(DataFiles, PatternsMatchLikeTheFolderListing) {
    // The pattern has to cover the whole name, so "a.data.copy" fails "*.data", while the star may
    // stand for nothing, as in ".data".
    const std::tuple<std::string_view, std::string_view, bool> cases[] = {
        {"a.data", "*.data", true},
        {".data", "*.data", true},
        {"a.data.copy", "*.data", false},
        {"a.copy", "*.data", false},
        {"a.b.data", "*.data", true},
        {"anything", "*", true},
        {"", "*", true},
        {"abc", "a*c", true},
        {"abd", "a*c", false},
    };
    for (const auto& [name, pattern, matches] : cases) {
        EXPECT_EQ(DataFiles::Matches(name, pattern), matches) << name << " " << pattern;
    }
}

TEST(DataFiles, PathsMayNotLeaveTheDataDirectory) {
    TempDirectory data;
    DataFiles files(data.Path() / "root");
    for (auto bad : {"../escape.data", "saves/../../escape.data", "/etc/passwd", ""}) {
        EXPECT_THROW(files.WriteOver(bad, AsBytes("x")), std::invalid_argument) << bad;
    }
    // The root is one level below the temporary directory, so both climbing paths would land here,
    // where an escaped write can be seen.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "escape.data"));
    EXPECT_EQ(files.Resolve("saves/a.data"), data.Path() / "root" / "saves" / "a.data");
}
