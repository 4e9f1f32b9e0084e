/*
 * Checks that a data folder keeps its device id and preferences across a close and reopen, moves
 * damaged files aside, and admits one running game at a time. DataDirectory and Preferences are
 * used through static calls, so their state outlives a test object. The fixture therefore resets
 * them around each test and gives each test its own folder. Preferences calls come after
 * DataDirectory::Open, because their file lives in the opened folder.
 */
#include "platform/device/DataDirectory.h"

#include "platform/device/Preferences.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

class DataDirectoryTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id and the test name keep parallel runs and neighbouring tests out of each
        // other's folders.
        folder = fs::temp_directory_path() / ("ev-data-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        Preferences::Reset();
    }
    void TearDown() override {
        // Close comes before the folder is removed, and it also runs after a test whose Open
        // threw.
        DataDirectory::Close();
        Preferences::Reset();
        fs::remove_all(folder);
        EngineTest::TearDown();
    }
    fs::path folder;
};

TEST_F(DataDirectoryTest, DeviceIdIsMadeOnceAndKept) {
    DataDirectory::Open(folder);
    const std::string id = DataDirectory::DeviceId();
    EXPECT_EQ(id.size(), 32u);
    DataDirectory::Close();
    DataDirectory::Open(folder);
    EXPECT_EQ(DataDirectory::DeviceId(), id);
}

TEST_F(DataDirectoryTest, DamagedDeviceIdIsSetAsideAndReplaced) {
    fs::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the text is on disk before Open
    // reads it.
    std::ofstream(folder / "device-id") << "not an id";
    testing_support::ExpectLoggedError("device id file is damaged");
    DataDirectory::Open(folder);
    EXPECT_EQ(DataDirectory::DeviceId().size(), 32u);
    EXPECT_TRUE(fs::exists(folder / "device-id.damaged-1"));
}

TEST_F(DataDirectoryTest, ASecondGameOnTheSameFolderIsRefused) {
    DataDirectory::Open(folder);
    // A lock belongs to an open file description, so a second process sees it; a child process tries.
    const pid_t child = ::fork();
    // The child leaves through _exit, so it never reaches TearDown, which would delete the
    // parent's folder. Its exit code carries the result: 0 if the folder opened, 3 for the
    // expected refusal, 4 for another DataDirectoryError.
    if (child == 0) {
        try {
            DataDirectory::Open(folder);
            ::_exit(0);
        } catch (const DataDirectoryError& e) {
            ::_exit(std::string(e.what()).find("already running") != std::string::npos ? 3 : 4);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 3);
}

TEST_F(DataDirectoryTest, UnwritableFolderIsAClearError) {
    // Linux does not let a process create directories under /proc, not even as root.
    EXPECT_THROW(DataDirectory::Open("/proc/ember-vale-nowhere"), DataDirectoryError);
}

TEST_F(DataDirectoryTest, PreferencesSurviveARestartAndDamageIsSetAside) {
    DataDirectory::Open(folder);
    Preferences::SetString("Settings.Player.Language.v2", "ru");
    Preferences::SetInt("DEVICE_SOUND_SWITCH", 0);
    Preferences::SetFloat("DEVICE_MUSIC", 0.25f);
    Preferences::Save();
    // Dropping the values in memory forces Load to take them from the file.
    Preferences::Reset();
    Preferences::Load();
    EXPECT_EQ(Preferences::GetString("Settings.Player.Language.v2"), "ru");
    // The fallback 1 differs from the stored 0, so a lost value would show.
    EXPECT_EQ(Preferences::GetInt("DEVICE_SOUND_SWITCH", 1), 0);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("DEVICE_MUSIC"), 0.25f);
    EXPECT_EQ(Preferences::GetInt("missing", 7), 7);
    EXPECT_FALSE(fs::exists(folder / "preferences.json.new"));

    std::ofstream(folder / "preferences.json", std::ios::trunc) << "{\"broken\": ";
    // The expected error is announced before the Load that logs it.
    testing_support::ExpectLoggedError("preferences file was damaged");
    Preferences::Reset();
    Preferences::Load();
    EXPECT_FALSE(Preferences::HasKey("DEVICE_MUSIC"));
    EXPECT_TRUE(fs::exists(folder / "preferences.json.damaged-1"));
}

}  // namespace
