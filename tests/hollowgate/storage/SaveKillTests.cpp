// The save survives the program being killed at any moment, also in the middle of a write, and a disk
// that fills up: the next start always finds the last save that completed, or the one before it.
//
// A child process plays the game's part: it starts as the game starts (choosing among the local files),
// then saves a growing counter as fast as it can and tells the parent each save that completed. The parent
// kills it at a random moment and starts again on the same folder.
#include "hollowgate/FrameworkTest.h"
#include "hollowgate/storage/Filesystem.h"
#include "hollowgate/storage/Transaction.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Hollowgate::HGStorage;

namespace {

class SaveKillTest : public hollowgate_tests::FrameworkTest {
protected:
    static void Save(Filesystem& fs, std::int64_t counter, std::size_t padding) {
        auto transaction = fs.CreateTransaction();
        transaction->Write("counter", platform::ToBytes(std::to_string(counter)));
        transaction->Write("padding", platform::Bytes(padding, 'x'));
        transaction->End();
    }

    static std::int64_t CounterOf(Filesystem& fs) {
        const auto file = fs.Load("counter");
        return file ? std::stoll(platform::ToText(file->Data())) : -1;
    }

    // Whether a saved file reads, without the messages of a start-up that falls back.
    bool Readable(const std::string& extension) const {
        for (const auto& entry : std::filesystem::directory_iterator(SavesFolder())) {
            if (entry.path().extension() != extension) continue;
            try {
                const auto bytes = ReadAll(entry.path());
                Filesystem read{platform::ByteView(bytes)};
                return true;
            } catch (const std::exception&) {
                return false;
            }
        }
        return false;
    }

    // Starts as the game does and returns the save it chose; a start that falls back says so in the log.
    std::shared_ptr<Filesystem> Start() {
        if (!Readable(".data")) {
            ExpectOnce("HGStorage.Filesystem: Error load file");
            ExpectOnce(Readable(".copy") ? "FS.Transaction: use a copy of the file"
                                         : "FS.Transaction: use a backup of the file");
        }
        std::shared_ptr<Filesystem> chosen;
        EXPECT_TRUE(Filesystem::SelectFSFromFiles(chosen));
        return chosen;
    }

    void ExpectOnce(const std::string& fragment) {
        if (expected.insert(fragment).second) testing_support::ExpectLoggedError(fragment);
    }

    // Runs a child that starts, then saves counter after counter (each padding bytes larger when growing)
    // and writes each completed counter to the pipe. It ends when killed, or by itself after `saves`.
    pid_t SpawnSaver(int pipeOut, std::size_t padding, bool growing, rlim_t fileSizeLimit, int saves) {
        const pid_t child = ::fork();
        if (child != 0) return child;
        // The child's own messages are not the test's: its log is silent, and it never returns to the test.
        platform::Log::SetEcho(false);
        platform::Log::SetMinimumLevel(
            static_cast<platform::LogLevel>(static_cast<int>(platform::LogLevel::Error) + 1));
        if (fileSizeLimit != RLIM_INFINITY) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        std::shared_ptr<Filesystem> fs;
        if (!Filesystem::SelectFSFromFiles(fs)) ::_exit(3);
        std::int64_t counter = CounterOf(*fs);
        for (int i = 0; i < saves; ++i) {
            ++counter;
            Save(*fs, counter, growing ? padding * static_cast<std::size_t>(i + 1) : padding);
            if (::write(pipeOut, &counter, sizeof counter) != sizeof counter) ::_exit(4);
        }
        ::_exit(0);
    }

    // The last counter the child reported as saved.
    static std::int64_t LastReported(int pipeIn, std::int64_t before) {
        std::int64_t value = before;
        std::int64_t read = 0;
        for (;;) {
            const auto got = ::read(pipeIn, &read, sizeof read);
            if (got < 0 && errno == EINTR) continue;
            if (got != sizeof read) break;
            value = read;
        }
        return value;
    }

    static platform::Bytes ReadAll(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return platform::Bytes(std::istreambuf_iterator<char>(in), {});
    }

    static void WriteAll(const std::filesystem::path& path, const platform::Bytes& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::set<std::string> expected;
};

TEST_F(SaveKillTest, TwoHundredKillsAtRandomMomentsNeverLoseMoreThanTheSaveInProgress) {
    {
        auto fs = Filesystem::CreateEmpty(ResourceList{{"gold_coin", 100}});
        Save(*fs, 0, 400000);
    }
    std::mt19937 random(7);
    std::int64_t last = 0;
    int fellBack = 0;
    for (int kill = 0; kill < 200; ++kill) {
        int pipe[2];
        ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
        const pid_t child = SpawnSaver(pipe[1], 400000, false, RLIM_INFINITY, 1 << 30);
        ::close(pipe[1]);
        // Anywhere from before the first save to well into the run of saves.
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 40000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended by itself with " << WEXITSTATUS(status);
        last = LastReported(pipe[0], last);
        ::close(pipe[0]);

        const std::string files = std::string("data ") + (Readable(".data") ? "reads" : "broken") + ", copy " +
                                  (Readable(".copy") ? "reads" : "broken") + ", backup " +
                                  (Readable(".bak") ? "reads" : "broken") + ", last reported " + std::to_string(last);
        if (!Readable(".data")) ++fellBack;
        const auto chosen = Start();
        ASSERT_TRUE(chosen) << "after kill " << kill << ": " << files;
        const auto found = CounterOf(*chosen);
        EXPECT_GE(found, last - 1) << "after kill " << kill << ": " << files;
        // The save in progress may have completed before its report reached the pipe.
        EXPECT_LE(found, last + 1) << "after kill " << kill << ": " << files;
        last = found;
    }
    // How often a kill broke a write off depends on the machine's disk; the test below breaks writes off
    // at chosen bytes.
    RecordProperty("kills inside a write", fellBack);
    std::printf("%d of 200 kills broke a data file off mid-write\n", fellBack);
}

// A write broken off at any byte leaves the new save's bytes up to there and the old file's after them,
// since a save is written over the old file in place; the copy still holds the old save.
TEST_F(SaveKillTest, AWriteBrokenOffAtAnyByteStartsFromTheCopy) {
    auto fs = Filesystem::CreateEmpty(ResourceList{{"gold_coin", 100}});
    Save(*fs, 1, 3000);
    const auto dataPath = SavesFolder() / fs->FileName();
    const auto copyPath = SavesFolder() / fs->FileNameCopy();
    const auto before = ReadAll(dataPath);
    Save(*fs, 2, 3500);
    const auto after = ReadAll(dataPath);
    ASSERT_GT(after.size(), before.size());
    fs.reset();

    for (std::size_t cut = 0; cut < after.size(); cut += 1 + cut / 4) {
        platform::Bytes broken(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(cut));
        if (cut < before.size())
            broken.insert(broken.end(), before.begin() + static_cast<std::ptrdiff_t>(cut), before.end());
        WriteAll(dataPath, broken);
        WriteAll(copyPath, before);
        Restart();
        const auto chosen = Start();
        ASSERT_TRUE(chosen) << "cut at byte " << cut;
        EXPECT_EQ(CounterOf(*chosen), 1) << "cut at byte " << cut;
    }
}

TEST_F(SaveKillTest, ADiskThatFillsUpKeepsTheLastSaveThatCompleted) {
    {
        auto fs = Filesystem::CreateEmpty(ResourceList{{"gold_coin", 100}});
        Save(*fs, 0, 1000);
    }
    int pipe[2];
    ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
    // Saves grow by 4 kB each; from the fifth on, a file cannot grow past 20 kB and the write breaks off.
    const pid_t child = SpawnSaver(pipe[1], 4000, true, 20000, 8);
    ::close(pipe[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ::close(pipe[0]);

    ASSERT_FALSE(Readable(".data")) << "the disk never filled up during a write";
    const auto chosen = Start();
    ASSERT_TRUE(chosen);
    // The saver reports every save it asked for (the game goes on after a failed write); the last one
    // that fitted is the fourth.
    EXPECT_EQ(CounterOf(*chosen), 4);
}

}  // namespace
