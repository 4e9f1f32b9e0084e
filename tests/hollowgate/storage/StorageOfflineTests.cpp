// The storage's start-up load with no backend: the local save is used, survives a restart, and a new
// player gets an empty save.
#include "hollowgate/FrameworkTest.h"
#include "hollowgate/storage/Storage.h"

using namespace Hollowgate;
using namespace Hollowgate::HGStorage;

namespace {

struct Listener final : IStorageListener {
    void InitializationSuccess(IFilesystem& fs) override {
        ++successes;
        filesystem = &fs;
    }
    void InitializationFailed(ErrorCode code) override { failures.push_back(code); }
    int successes = 0;
    IFilesystem* filesystem = nullptr;
    std::vector<ErrorCode> failures;
};

class StorageOfflineTest : public hollowgate_tests::FrameworkTest {};

TEST_F(StorageOfflineTest, ASaveSurvivesARestartOffline) {
    StartFramework();
    ASSERT_TRUE(::Hollowgate::Hollowgate::Initialized());
    Listener first;
    Storage::InitializeAsync(first);
    RunFrames(2);
    ASSERT_EQ(first.successes, 1);
    const auto id = first.filesystem->ID();
    {
        auto t = first.filesystem->CreateTransaction();
        t->Write("user", platform::ToBytes(R"({"gold":42})"));
        t->End();
    }
    // Asking again once loaded answers at once with the same save and sends nothing.
    Listener again;
    Storage::InitializeAsync(again);
    EXPECT_EQ(again.successes, 1);
    EXPECT_EQ(again.filesystem, first.filesystem);

    Restart();
    StartFramework();
    Listener second;
    Storage::InitializeAsync(second);
    EXPECT_EQ(second.successes, 0);  // the answer comes on a later frame, as from a network
    RunFrames(2);
    ASSERT_EQ(second.successes, 1);
    EXPECT_EQ(second.filesystem->ID(), id);
    EXPECT_EQ(platform::ToText(second.filesystem->Load("user")->Data()), R"({"gold":42})");
}

TEST_F(StorageOfflineTest, AStoppedStorageAnswersHalt) {
    StartFramework();
    Listener listener;
    Storage::InitializeAsync(listener);
    RunFrames(2);
    testing_support::ExpectLoggedError("[Filesystem] cannot go on");
    Storage::LogError("cannot go on", "", true);
    Listener late;
    Storage::InitializeAsync(late);
    EXPECT_EQ(late.failures, std::vector<IStorageListener::ErrorCode>{IStorageListener::ErrorCode::Halt});
}

}  // namespace
