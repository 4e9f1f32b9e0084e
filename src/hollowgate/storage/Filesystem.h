#pragma once
// The save as normal play keeps it: a backend-mirrored filesystem that also writes the whole save to one
// encrypted local file per save id in the data folder's "saves", with a copy written after it and a
// backup refreshed at start-up. A file is the metadata block, the payload length, the payload (the
// named files and the resource counters, encrypted) and the CRC-32 of the payload as stored.
#include "hollowgate/storage/FilesystemServer.h"
#include "platform/device/DataFiles.h"

#include <filesystem>

namespace Hollowgate::HGStorage {

class FileSerializationHelper {
public:
    // The plain payload: the files section, then the resource section.
    static platform::Bytes SerializeFilesToBinary(const FileMap& files, const ResourceList& resources);
};

class Filesystem : public FilesystemServer {
public:
    static constexpr const char* DirectoryName = "saves";
    static constexpr const char* DataFileExt = "data";
    static constexpr const char* DataFileCopyExt = "copy";
    static constexpr const char* DataFileBakExt = "bak";

    Filesystem(FSMeta meta, std::optional<ResourceList> resources);
    // Reads a whole local file.
    explicit Filesystem(platform::ByteView fileBytes);
    explicit Filesystem(const GameSave& save);

    static std::shared_ptr<Filesystem> Create(std::optional<ResourceList> initialResources);
    static std::shared_ptr<Filesystem> CreateEmpty(std::optional<ResourceList> initialResources);
    static bool SelectFSFromFiles(std::shared_ptr<Filesystem>& selected);
    static std::shared_ptr<Filesystem> TryCheckLocalFile(const std::string& id, std::int64_t serverSaveCounter,
                                                         std::int64_t serverProgress);
    static bool IsLocalSaveMoreActual(const FSMeta& local, std::int64_t serverSaveCounter, std::int64_t serverProgress);
    static std::string GetLocalFilePath(const std::string& id);
    static std::uint32_t GetCRC32(platform::ByteView bytes);

    void SaveData(std::int64_t progress, const ServerRecords::SaveChanges& changes, bool force) override;
    void CommitData(std::function<void(bool)> callback, std::int64_t progress,
                    const ServerRecords::SaveChanges& changes, bool force) override;
    void _SaveToFile(const FileMap& files);
    std::string ToString() const override;

    std::string FileName() const { return ID() + "." + DataFileExt; }
    std::string FileNameCopy() const { return ID() + "." + DataFileCopyExt; }
    std::string FileNameBak() const { return ID() + "." + DataFileBakExt; }

    // The folder files are read from and written to (the data folder unless a test chose another).
    static platform::DataFiles Disk();
    static void SetRootForTests(std::optional<std::filesystem::path> root);

private:
    void ParseDataFromFile(BinaryReader& reader);
    void ParseResources(BinaryReader& reader);
    bool WriteOneFile(const std::string& name, const platform::Bytes& bytes);
};

}  // namespace Hollowgate::HGStorage
