// Transactions: the workspace rules, conflicts, time-outs and what an applied change set does.
#include "hollowgate/FrameworkTest.h"
#include "hollowgate/storage/Filesystem.h"
#include "hollowgate/storage/FilesystemGame.h"
#include "hollowgate/storage/Storage.h"

using namespace Hollowgate;
using namespace Hollowgate::HGStorage;

namespace {

// Every test starts from a save in which one finished transaction has written "user" as "v1", so
// reading "v1" later shows that nothing since then was applied.
class TransactionTest : public hollowgate_tests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        fs = Filesystem::CreateEmpty(std::nullopt);
        auto t = fs->CreateTransaction();
        t->Write("user", platform::ToBytes("v1"));
        t->End();
    }
    std::string Text(const std::string& path) {
        auto file = fs->Load(path);
        return file ? platform::ToText(file->Data()) : "<none>";
    }
    std::shared_ptr<Filesystem> fs;
};

// The last call on a path decides its fate when the transaction ends: write then delete removes
// the file, write, delete, write keeps "again".
TEST_F(TransactionTest, WritesAndDeletesInOneTransactionCombine) {
    {
        auto t = fs->CreateTransaction();
        t->Write("user", platform::ToBytes("v2"));
        t->Delete("user");
        t->End();
    }
    EXPECT_EQ(Text("user"), "<none>");
    {
        auto t = fs->CreateTransaction();
        // The block above removed "user", so this write has to come first: deleting a path that
        // neither the save nor the transaction holds throws.
        t->Write("user", platform::ToBytes("back"));
        t->Delete("user");
        t->Write("user", platform::ToBytes("again"));
        t->End();
    }
    EXPECT_EQ(Text("user"), "again");
    auto t = fs->CreateTransaction();
    t->Write("never", platform::ToBytes("x"));
    t->Delete("never");
    // The deletion stays in the change set although the save never held the file, so End must
    // accept deleting a path that is absent.
    EXPECT_EQ(t->GenerateSaveChanges().DeletedFiles, std::vector<std::string>{"never"});
    t->End();
    EXPECT_FALSE(fs->Exists("never"));
}

TEST_F(TransactionTest, APendingWriteIsSeenOnlyThroughTheTransaction) {
    auto t = fs->CreateTransaction();
    t->Write("user", platform::ToBytes("pending"));
    auto pending = t->Load("user");
    EXPECT_EQ(platform::ToText(pending->Data()), "pending");
    EXPECT_EQ(pending->Version(), 0);
    EXPECT_EQ(Text("user"), "v1");
    t->Dispose();
}

TEST_F(TransactionTest, TheSecondOfTwoTransactionsOnOneFileConflicts) {
    // One path is in the save and the other is not, so both a changed and a newly created file are
    // covered.
    for (const std::string path : {"user", "brand-new"}) {
        auto first = fs->CreateTransaction();
        // Both must be open before the first one ends; opened afterwards, the second would start
        // from the first one's result and have nothing to conflict with.
        auto second = fs->CreateTransaction();
        first->Write(path, platform::ToBytes("first"));
        second->Write(path, platform::ToBytes("second"));
        first->End();
        try {
            second->End();
            FAIL() << "no conflict on " << path;
        } catch (const TransactionConflictException& conflict) {
            EXPECT_EQ(conflict.ConflictedFiles, std::vector<std::string>{path});
        }
        EXPECT_EQ(Text(path), "first");
    }
}

TEST_F(TransactionTest, ATransactionPastItsTimeoutRefusesWork) {
    auto t = fs->CreateTransaction();
    // The clock jumps 301 seconds, one past the five-minute limit, so the test need not wait.
    clock->SetWallClock(clock->WallClockUnixSeconds() + 5 * 60 + 1);
    EXPECT_THROW(t->Write("user", platform::ToBytes("late")), TransactionTimeoutException);
    // Timing out refuses the write but does not complete the transaction; Dispose does that.
    EXPECT_FALSE(t->IsCompleted());
    t->Dispose();
    EXPECT_TRUE(t->IsCompleted());
    EXPECT_TRUE(testing_support::Logged("disposed without completion - auto-rollback"));
}

TEST_F(TransactionTest, RefusalsLeaveTheSaveUnchanged) {
    auto t = fs->CreateTransaction();
    EXPECT_THROW(t->Delete("missing"), std::filesystem::filesystem_error);
    EXPECT_THROW(t->Write("bad#name", {}), std::invalid_argument);
    EXPECT_THROW(t->SetProgress(-1), std::invalid_argument);
    EXPECT_FALSE(t->HasChanges());
    // The three refused calls left no changes, so the transaction can still end normally; only a
    // second End is an error.
    t->End();
    EXPECT_THROW(t->End(), std::logic_error);
}

TEST_F(TransactionTest, AnEmptyEndRaisesTheVersionButWritesNothing) {
    const auto path = SavesFolder() / (fs->ID() + ".data");
    const auto written = std::filesystem::last_write_time(path);
    const auto version = fs->CurrentVersion();
    int saves = 0;
    // Listeners are told of a save even when the change set is empty, while the file on disk keeps
    // its write time.
    auto subscription = fs->OnSave.Subscribe([&saves](const FSMeta&, const FileMap&) { ++saves; });
    fs->CreateTransaction()->End();
    EXPECT_EQ(fs->CurrentVersion(), version + 1);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(std::filesystem::last_write_time(path), written);
}

TEST_F(TransactionTest, AStoppedStorageRefusesNewTransactions) {
    testing_support::ExpectLoggedError("[Filesystem] broken");
    Storage::SetCurrentFS(fs);
    Storage::LogError("broken", "here", true);
    EXPECT_THROW(fs->CreateTransaction(), std::logic_error);
    // Stopping blocks new transactions, yet the save can still be read.
    EXPECT_EQ(Text("user"), "v1");
}

TEST_F(TransactionTest, AnAdministratorsGameGathersItsChangesUntilSent) {
    GameSave save;
    save._id = Guid::NewGuid();
    save.version = 7;
    // The file map is optional and must be created before it is filled.
    save.files.emplace();
    save.files->Set("user", platform::ToBytes("theirs"));
    auto game = std::make_shared<FilesystemGame>(save);
    for (const char* text : {"one", "two"}) {
        auto t = game->CreateTransaction();
        t->Write("user", platform::ToBytes(text));
        t->End();
    }
    EXPECT_EQ(platform::ToText(game->Load("user")->Data()), "two");
    EXPECT_TRUE(game->meta().IsAdminSave);
    // Both transactions are already applied locally, as "two" shows, but nothing is queued until
    // Save, which turns the two into a single entry.
    EXPECT_EQ(game->QueueLength(), 0u);
    game->Save();
    EXPECT_EQ(game->QueueLength(), 1u);
}

}  // namespace
