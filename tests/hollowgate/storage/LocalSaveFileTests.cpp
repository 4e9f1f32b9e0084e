// The local save file: its layout, the copy and backup, damaged files and the choice among saves.
#include "hollowgate/FrameworkTest.h"
#include "hollowgate/social/SocialManager.h"
#include "hollowgate/storage/Filesystem.h"
#include "hollowgate/storage/Storage.h"
#include "platform/services/Aes256Cbc.h"
#include "platform/services/Crc32.h"

#include <fstream>

using namespace Hollowgate;
using namespace Hollowgate::HGStorage;

namespace {

// A missing file gives empty bytes rather than an error, so two missing files would compare equal.
// A test that compares files should first make sure that one of them has content.
platform::Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return platform::Bytes(std::istreambuf_iterator<char>(in), {});
}

// Truncates first, so that a shortened file really ends early. The save code's own rewrite behaves
// differently and leaves the old tail in place.
void WriteFile(const std::filesystem::path& path, const platform::Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Ending the transaction is what puts the save on disk; the tests read the files straight after
// this returns.
void Save(Filesystem& fs, const std::string& path, const std::string& text) {
    auto transaction = fs.CreateTransaction();
    transaction->Write(path, platform::ToBytes(text));
    transaction->End();
}

// A file as an older program wrote it: unencrypted, with the fields that its version had.
platform::Bytes LegacyFile(std::uint32_t version, const Guid& id, const std::string& deviceId, std::int64_t counter,
                           bool resources) {
    // The payload is a file count, then name, length and raw bytes for each file. The optional
    // resource section follows with a 16-bit count and, for each resource, its name and a 64-bit
    // amount.
    BinaryWriter payload;
    payload.U32(1);
    payload.Text("user");
    payload.U32(2);
    payload.Raw(platform::AsBytes("{}"));
    if (resources) {
        payload.U16(1);
        payload.Text("gold_coin");
        payload.U64(100);
    }
    BinaryWriter file;
    file.Raw(id.bytes);
    file.Text(deviceId);
    file.Text("");
    file.I64(0);
    // The version precedes the fields that depend on it, so a reader knows what follows. Version 1
    // has neither extra field, versions 2 and 3 have the counter, and from version 4 on there is
    // one more text.
    file.U32(version);
    file.U8(0);
    if (version >= 2) file.I64(counter);
    if (version >= 4) file.Text("");
    file.U32(static_cast<std::uint32_t>(payload.Bytes().size()));
    file.Raw(payload.Bytes());
    file.U32(platform::Crc32::Compute(payload.Bytes()));
    return file.Take();
}

class LocalSaveFileTest : public hollowgate_tests::FrameworkTest {
protected:
    // The leading :: is needed because the namespace holds a class of the same name, and the using
    // directive would make the bare name ambiguous.
    std::string DeviceId() const { return *::Hollowgate::Hollowgate::DeviceIdWithPrefix(); }
};

TEST_F(LocalSaveFileTest, WritesTheDataFileAndItsCopyAndReadsThemBack) {
    auto fs = Filesystem::CreateEmpty(ResourceList{{"gold_coin", 100}, {"energy", 20}});
    fs->SetNickname(std::nullopt);
    Save(*fs, "user", R"({"level":3})");
    Save(*fs, "shop", "{}");

    const auto dataPath = SavesFolder() / (fs->ID() + ".data");
    const auto data = ReadFile(dataPath);
    // Guards the comparison below, which would also succeed if neither file had been written.
    ASSERT_FALSE(data.empty());
    EXPECT_EQ(data, ReadFile(SavesFolder() / (fs->ID() + ".copy")));
    // The first sixteen bytes are the id in stored order, which is the file's name without dashes.
    auto name = fs->ID();
    std::erase(name, '-');
    std::string hex;
    for (int i = 0; i < 16; ++i) hex += fmt::format("{:02x}", data[static_cast<std::size_t>(i)]);
    EXPECT_EQ(hex, name);

    Filesystem read(data);
    EXPECT_EQ(read.ID(), fs->ID());
    EXPECT_EQ(read.meta().DeviceId, DeviceId());
    EXPECT_EQ(read.meta().Version, 7u);
    EXPECT_EQ(read.meta().Flags & FSMeta::FULLY_CRYPTED, FSMeta::FULLY_CRYPTED);
    // An absent nickname is stored as empty text, so it reads back as a present but empty string;
    // "none" would show up if it were absent.
    EXPECT_EQ(read.meta().Nickname.value_or("none"), "");
    ASSERT_EQ(read.Files().size(), 2u);
    // Files keep the order in which they were first written: "user" comes before "shop", although
    // it sorts after it.
    EXPECT_EQ(read.Files().begin()->first, "user");
    EXPECT_EQ(platform::ToText(read.Load("user")->Data()), R"({"level":3})");
    EXPECT_EQ(read.Resources(), (ResourceList{{"gold_coin", 100}, {"energy", 20}}));
}

TEST_F(LocalSaveFileTest, TheCrcCoversTheStoredPayloadOnly) {
    auto fs = Filesystem::CreateEmpty(std::nullopt);
    Save(*fs, "user", "abc");
    auto data = ReadFile(SavesFolder() / (fs->ID() + ".data"));
    BinaryReader reader(data);
    // Called for its effect on the reader, which then stands just behind the header, at the
    // payload's length.
    FSMeta::Read(reader);
    const auto length = reader.U32();
    const auto payload = reader.Raw(length);
    EXPECT_EQ(reader.U32(), platform::Crc32::Compute(payload));
    EXPECT_EQ(length % 16, 0u);  // encrypted whole blocks
}

TEST_F(LocalSaveFileTest, AShorterRewriteLeavesTheOldTailAndReadsTheNewContent) {
    auto fs = Filesystem::CreateEmpty(std::nullopt);
    Save(*fs, "user", std::string(400, 'x'));
    const auto path = SavesFolder() / (fs->ID() + ".data");
    const auto longSize = std::filesystem::file_size(path);
    {
        // The new payload is far shorter than the 400 characters before it, yet the file keeps its
        // size. Reading has to stop where the stored length says, not at the end of the file, or
        // the leftover bytes would spoil the result.
        auto transaction = fs->CreateTransaction();
        transaction->Delete("user");
        transaction->Write("tiny", platform::ToBytes("y"));
        transaction->End();
    }
    EXPECT_EQ(std::filesystem::file_size(path), longSize);
    Filesystem read(ReadFile(path));
    EXPECT_FALSE(read.Exists("user"));
    EXPECT_EQ(platform::ToText(read.Load("tiny")->Data()), "y");
}

TEST_F(LocalSaveFileTest, ADamagedDataFileFallsBackToItsCopy) {
    enum class Damage { FlipPayloadByte, CutShort, HugeFileCount };
    testing_support::ExpectLoggedError("HGStorage.Filesystem: Error load file");
    testing_support::ExpectLoggedError("FS.Transaction: use a copy of the file");
    for (auto damage : {Damage::FlipPayloadByte, Damage::CutShort, Damage::HugeFileCount}) {
        // Clears the saves of the previous round, which would otherwise be candidates for the
        // choice too.
        std::filesystem::remove_all(SavesFolder());
        auto fs = Filesystem::CreateEmpty(std::nullopt);
        Save(*fs, "user", "the player's save");
        const auto path = SavesFolder() / (fs->ID() + ".data");
        auto data = ReadFile(path);
        switch (damage) {
            // The last 4 bytes are the CRC and the payload before it is at least one 16-byte
            // block, so the tenth byte from the end lies inside the payload and the stored CRC no
            // longer matches.
            case Damage::FlipPayloadByte: data[data.size() - 10] ^= 0x01; break;
            case Damage::CutShort: data.resize(data.size() / 2); break;
            case Damage::HugeFileCount: {
                // A well-formed, correctly checksummed file that claims far more files than it holds.
                BinaryWriter payload;
                // The payload ends right after this count of 2,147,483,647. As its CRC is correct,
                // the refusal has to come from reading the entries, not from the checksum.
                payload.U32(0x7fffffff);
                const auto encrypted = Crypt::EncryptStringToBytes_Aes(payload.Bytes());
                BinaryWriter file;
                fs->meta().Write(file);
                file.U32(static_cast<std::uint32_t>(encrypted.size()));
                file.Raw(encrypted);
                file.U32(platform::Crc32::Compute(encrypted));
                data = file.Take();
                break;
            }
        }
        // Overwrites the data file alone; the copy written by Save stays intact and is what the
        // choice falls back to.
        WriteFile(path, data);
        std::shared_ptr<Filesystem> chosen;
        ASSERT_TRUE(Filesystem::SelectFSFromFiles(chosen));
        EXPECT_EQ(chosen->ID(), fs->ID());
        EXPECT_EQ(platform::ToText(chosen->Load("user")->Data()), "the player's save");
        // The damaged file is kept for a look, never removed.
        EXPECT_TRUE(std::filesystem::exists(path));
    }
}

TEST_F(LocalSaveFileTest, ChoosingTheDataFileRefreshesItsBackup) {
    auto fs = Filesystem::CreateEmpty(std::nullopt);
    Save(*fs, "user", "1");
    std::shared_ptr<Filesystem> chosen;
    ASSERT_TRUE(Filesystem::SelectFSFromFiles(chosen));
    EXPECT_EQ(ReadFile(SavesFolder() / (fs->ID() + ".bak")), ReadFile(SavesFolder() / (fs->ID() + ".data")));
}

TEST_F(LocalSaveFileTest, OlderFormatsReadWithTheirMigrations) {
    struct Case {
        std::uint32_t version;
        std::int64_t storedCounter;
        bool resources;
        std::int64_t expectedCounter;
        std::size_t expectedResources;
    };
    // A stored counter of 4 loads as 3 from versions 5 and 6 but stays 4 from version 7. The
    // resource section is present from version 6 on, so version 5 loads with an empty list.
    const Case cases[] = {
        {5, 4, false, 3, 0},  // no resource section; counters before 7 were one ahead
        {6, 4, true, 3, 1},
        {7, 4, true, 4, 1},
    };
    for (const auto& c : cases) {
        const auto id = Guid::NewGuid();
        Filesystem read(LegacyFile(c.version, id, DeviceId(), c.storedCounter, c.resources));
        EXPECT_EQ(read.meta().SaveCounter, c.expectedCounter) << "version " << c.version;
        EXPECT_EQ(read.Resources().size(), c.expectedResources) << "version " << c.version;
        // Whatever version was stored, the loaded save carries the current one, 7.
        EXPECT_EQ(read.meta().Version, 7u);
        EXPECT_TRUE(read.Exists("user"));
    }
    // A version 1 file has no save counter at all.
    const auto version1 = LegacyFile(1, Guid::NewGuid(), "dev", 0, false);
    // Reads the header alone; the payload of this file is not loaded.
    BinaryReader reader(version1);
    EXPECT_EQ(FSMeta::Read(reader).SaveCounter, 0);
}

TEST_F(LocalSaveFileTest, TheBestLocalSaveOfThisDeviceIsChosen) {
    // Progress 5 beats progress 3. The third save has progress 50 and is also written last, so it
    // loses on its account and not on progress or age.
    auto low = Filesystem::CreateEmpty(std::nullopt);
    {
        auto t = low->CreateTransaction();
        t->SetProgress(3);
        t->Write("user", platform::ToBytes("low"));
        t->End();
    }
    auto high = Filesystem::CreateEmpty(std::nullopt);
    {
        auto t = high->CreateTransaction();
        t->SetProgress(5);
        t->Write("user", platform::ToBytes("high"));
        t->End();
    }
    // Another account's save on this device is never taken, even with more progress.
    auto other = std::make_shared<Filesystem>(FSMeta(Guid::NewGuid(), DeviceId(), std::string("g_someone"), 0, 0, 7, 0),
                                              std::nullopt);
    {
        auto t = other->CreateTransaction();
        t->SetProgress(50);
        t->Write("user", platform::ToBytes("other"));
        t->End();
    }
    // Signing in after the saves were made shows that the two created through CreateEmpty remain
    // eligible for the new account, unlike the one made for g_someone.
    HGSocial::SocialManager::_SetSocialId(std::string("me"), nullptr, nullptr);
    std::shared_ptr<Filesystem> chosen;
    ASSERT_TRUE(Filesystem::SelectFSFromFiles(chosen));
    EXPECT_EQ(platform::ToText(chosen->Load("user")->Data()), "high");
}

TEST_F(LocalSaveFileTest, OfEqualProgressTheLatestSaveIsChosen) {
    namespace fs = std::filesystem;
    const auto write = [](const std::string& text) {
        auto save = Filesystem::CreateEmpty(std::nullopt);
        auto t = save->CreateTransaction();
        // Equal progress in both saves leaves the time of the files to decide.
        t->SetProgress(5);
        t->Write("user", platform::ToBytes(text));
        t->End();
        return save;
    };
    const auto first = write("first");
    write("second");
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(SavesFolder())) files.push_back(entry.path());
    ASSERT_GE(files.size(), 2u);
    const auto chosenText = [] {
        std::shared_ptr<Filesystem> chosen;
        EXPECT_TRUE(Filesystem::SelectFSFromFiles(chosen));
        return chosen ? platform::ToText(chosen->Load("user")->Data()) : std::string();
    };
    // Whichever was written last wins, by the files' times.
    const auto now = fs::file_time_type::clock::now();
    // The two saves are written in quick succession, so their times are set an hour apart by hand.
    // Comparing the stem, the name without its extension, catches the data file and the copy of a
    // save together.
    for (const auto& file : files) {
        const bool ofFirst = file.stem() == first->ID();
        fs::last_write_time(file, ofFirst ? now - std::chrono::hours(1) : now);
    }
    EXPECT_EQ(chosenText(), "second");
    // Swapping the times while the saves keep their content and progress is enough to turn the
    // choice around.
    for (const auto& file : files) {
        const bool ofFirst = file.stem() == first->ID();
        fs::last_write_time(file, ofFirst ? now : now - std::chrono::hours(1));
    }
    EXPECT_EQ(chosenText(), "first");
}

TEST_F(LocalSaveFileTest, AWriteThatCannotBeMadeLeavesTheCopyAlone) {
    auto fs = Filesystem::CreateEmpty(std::nullopt);
    Save(*fs, "user", "first");
    const auto copy = SavesFolder() / (fs->ID() + ".copy");
    const auto before = ReadFile(copy);
    const auto data = SavesFolder() / (fs->ID() + ".data");
    // The file has to go first, since a directory cannot be created under a name that is taken.
    // Opening that directory for writing then fails.
    std::filesystem::remove(data);
    std::filesystem::create_directory(data);  // the data file cannot be written now
    testing_support::ExpectLoggedError("while writing file");
    Save(*fs, "user", "second");
    // The copy is not touched once writing the data file has failed, so it still holds "first",
    // while the save in memory already holds "second".
    EXPECT_EQ(ReadFile(copy), before);
    EXPECT_EQ(platform::ToText(fs->Load("user")->Data()), "second");
}

}  // namespace
