/*
 * Finds, reads and writes save files on the local disk, and leaves the exchange with the backend
 * to FilesystemServer. A file is a readable metadata block, then the payload's length, the payload
 * and its CRC; the parsing constructor and _SaveToFile are the two ends of that layout and must
 * change together. Create picks a stored save that belongs to the player or starts an empty one.
 * Later changes reach the disk through SaveData, or through CommitData once the commit is
 * accepted.
 */
#include "hollowgate/storage/Filesystem.h"

#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/social/SocialManager.h"
#include "hollowgate/storage/Crypt.h"
#include "hollowgate/storage/Storage.h"
#include "platform/core/Log.h"
#include "platform/core/StableSort.h"
#include "platform/device/DataDirectory.h"
#include "platform/services/Crc32.h"

#include <fmt/format.h>

#include <algorithm>

namespace Hollowgate::HGStorage {
namespace {

// Disk looks here on every call, so a changed root takes effect at the next file access.
std::optional<std::filesystem::path>& RootOverride() {
    static std::optional<std::filesystem::path> root;
    return root;
}

std::string Folder() { return Filesystem::DirectoryName; }
std::string InFolder(const std::string& name) { return Folder() + "/" + name; }

}  // namespace

// Lays out the payload before encryption: the files first, then the resource counters, which
// ParseResources reads back in the same order.
platform::Bytes FileSerializationHelper::SerializeFilesToBinary(const FileMap& files, const ResourceList& resources) {
    BinaryWriter writer;
    writer.U32(static_cast<std::uint32_t>(files.size()));
    for (const auto& [path, file] : files) {
        writer.Text(path);
        writer.U32(static_cast<std::uint32_t>(file->Data().size()));
        writer.Raw(file->Data());
    }
    // The count is stored in 16 bits; without this check 65536 counters would be written as 0.
    if (resources.size() > 0xffff) throw std::length_error("more resource counters than the save format holds");
    writer.U16(static_cast<std::uint16_t>(resources.size()));
    for (const auto& [name, count] : resources) {
        writer.Text(name);
        writer.U64(count);
    }
    return writer.Take();
}

platform::DataFiles Filesystem::Disk() {
    if (RootOverride()) return platform::DataFiles(*RootOverride());
    return platform::DataFiles(platform::DataDirectory::Path());
}

void Filesystem::SetRootForTests(std::optional<std::filesystem::path> root) { RootOverride() = std::move(root); }

std::string Filesystem::GetLocalFilePath(const std::string& id) {
    return (Disk().Root() / Folder() / (id + ".data")).string();
}

std::uint32_t Filesystem::GetCRC32(platform::ByteView bytes) { return platform::Crc32::Compute(bytes); }

Filesystem::Filesystem(FSMeta meta, std::optional<ResourceList> resources)
    : FilesystemServer(std::move(meta), std::move(resources)) {}

Filesystem::Filesystem(const GameSave& save) : FilesystemServer(save) {}

// The base starts with blank metadata that is replaced by the block just read. The version is
// raised last because both the parsing and the migrations depend on the one in the file.
Filesystem::Filesystem(platform::ByteView fileBytes) : FilesystemServer(FSMeta{}, std::nullopt) {
    BinaryReader reader(fileBytes);
    _meta = FSMeta::Read(reader);
    ParseDataFromFile(reader);
    if (!_meta.MigrationsApplied()) _meta.ApplyMigrations();
    _meta.Version = FSMeta::FS_VERSION;
}

void Filesystem::ParseDataFromFile(BinaryReader& reader) {
    const auto length = reader.U32();
    const auto payload = reader.Raw(length);
    const auto storedCrc = reader.U32();
    // The CRC covers the payload as stored, so damage is found before any decryption is tried.
    if (GetCRC32(payload) != storedCrc) throw InvalidDataError("[Filesystem] CRC validation error");
    platform::Bytes plain;
    // A file without this flag holds its payload in plain form and is still read; the next
    // _SaveToFile sets the flag and encrypts it.
    if ((_meta.Flags & FSMeta::FULLY_CRYPTED) != 0) {
        try {
            plain = Crypt::DecryptStringFromBytes_Aes(payload);
        } catch (const std::exception&) {
            platform::Log::Error("[Filesystem] Failed to decrypt data");
            throw;
        }
    } else {
        plain.assign(payload.begin(), payload.end());
    }
    BinaryReader inner(plain);
    _ParseData(inner);
    // Files up to version 5 end after the file list, so their resources stay empty.
    if (_meta.Version > 5) ParseResources(inner);
}

void Filesystem::ParseResources(BinaryReader& reader) {
    const auto count = reader.U16();
    // An entry takes at least nine bytes, one for the length of an empty name and eight for the
    // value. With 20 bytes left, a count of 2 passes and 3 is refused.
    if (count > reader.Remaining() / 9) throw InvalidDataError("the resource count is larger than the data");
    for (std::uint16_t i = 0; i < count; ++i) {
        auto name = reader.Text();
        const auto value = reader.U64();
        _resources.emplace_back(std::move(name), value);
    }
}

std::string Filesystem::ToString() const { return fmt::format("Filesystem {0}:{1}", ID(), _meta.SaveCounter); }

std::shared_ptr<Filesystem> Filesystem::CreateEmpty(std::optional<ResourceList> initialResources) {
    Hollowgate::Log("[HGStorage] create new empty save");
    FSMeta meta(Guid::NewGuid(), Hollowgate::DeviceIdWithPrefix(), HGSocial::SocialManager::SocialIdWithPrefix(), 0, 0,
                FSMeta::FS_VERSION, 0);
    return std::make_shared<Filesystem>(std::move(meta), std::move(initialResources));
}

// The initial resources go only into a new save; a local one keeps the counters it was stored
// with.
std::shared_ptr<Filesystem> Filesystem::Create(std::optional<ResourceList> initialResources) {
    std::shared_ptr<Filesystem> selected;
    if (SelectFSFromFiles(selected)) {
        Hollowgate::Log("[HGStorage] Use local save: " + selected->meta().ToString());
        return selected;
    }
    return CreateEmpty(std::move(initialResources));
}

// Goes through the data files, then the copies, then the backups, and moves on only when a whole
// group gave no match. Within a group a matching social id wins at once, while matches by device
// id compete on progress.
bool Filesystem::SelectFSFromFiles(std::shared_ptr<Filesystem>& selected) {
    const auto deviceId = Hollowgate::DeviceIdWithPrefix().value_or("");
    const auto socialId = HGSocial::SocialManager::SocialIdWithPrefix().value_or("");
    auto files = Disk();
    for (const char* pattern : {"*.data", "*.copy", "*.bak"}) {
        auto entries = files.List(Folder(), pattern);
        // Newest first: of equal progress, the latest save wins.
        platform::StableSort(entries, [](const auto& a, const auto& b) { return a.modified > b.modified; });
        std::shared_ptr<Filesystem> candidate;
        std::string candidateName;
        bool chosenAtOnce = false;
        for (const auto& entry : entries) {
            const auto path = InFolder(entry.name);
            // The try is inside the loop, so one unreadable file is reported and the others are
            // still looked at.
            try {
                const auto bytes = files.Read(path);
                BinaryReader reader(bytes);
                auto meta = FSMeta::Read(reader);
                // The ids compared below carry the platform prefix, which files up to version 4
                // gain only through this step.
                meta.ApplyMigrations();
                if (!socialId.empty() && socialId == meta.SocialId) {
                    // The metadata was enough for the match, but the full parse can still throw;
                    // the candidate found before then stays.
                    candidate = std::make_shared<Filesystem>(bytes);
                    candidateName = entry.name;
                    chosenAtOnce = true;
                    break;
                }
                if (!deviceId.empty() && deviceId == meta.DeviceId) {
                    // Both sides have a social id and they differ, so this save belongs to another
                    // account on the same device. If either is empty, the device id decides.
                    if (!socialId.empty() && !meta.SocialId.empty()) continue;
                    // Strictly greater keeps the newer file on a tie: with progress 10, 10 and 12
                    // from newest to oldest the 12 wins, and without it the first 10.
                    if (!candidate || meta.Progress > candidate->meta().Progress) {
                        candidate = std::make_shared<Filesystem>(bytes);
                        candidateName = entry.name;
                    }
                }
            } catch (const std::exception& error) {
                Hollowgate::ReportError(
                    std::current_exception(),
                    fmt::format("HGStorage.Filesystem: Error load file {0} - {1}", path, error.what()));
            }
        }
        (void)chosenAtOnce;
        if (!candidate) continue;
        const std::string which = pattern;
        // The backup is refreshed only after a data file has been parsed in full, and a failed
        // copy does not stop the load.
        if (which == "*.data") {
            try {
                files.Copy(InFolder(candidate->FileName()), InFolder(candidate->FileNameBak()));
            } catch (const std::exception& error) {
                platform::Log::Warning("[HGStorage] could not refresh the backup: {}", error.what());
            }
        } else if (which == "*.copy") {
            Storage::LogError("FS.Transaction: use a copy of the file", "Filesystem::SelectFSFromFiles", false);
        } else {
            Storage::LogError("FS.Transaction: use a backup of the file", "Filesystem::SelectFSFromFiles", false);
        }
        selected = candidate;
        return true;
    }
    return false;
}

bool Filesystem::IsLocalSaveMoreActual(const FSMeta& local, std::int64_t serverSaveCounter,
                                       std::int64_t serverProgress) {
    // Progress outranks the counter: local 50 beats server 40 whatever the counters are. At equal
    // progress, counters 7 and 7 keep the local save, while 6 against 7 does not.
    return local.Progress > serverProgress ||
           (local.Progress == serverProgress && local.SaveCounter >= serverSaveCounter);
}

// Looks only at the data file for this id. Null covers a missing file, one that is behind the
// server and one that cannot be read.
std::shared_ptr<Filesystem> Filesystem::TryCheckLocalFile(const std::string& id, std::int64_t serverSaveCounter,
                                                          std::int64_t serverProgress) {
    auto files = Disk();
    const auto path = InFolder(id + ".data");
    if (!files.Exists(path)) return nullptr;
    Hollowgate::Log("[Storage] '" + id + "' local save exists");
    try {
        const auto bytes = files.Read(path);
        BinaryReader reader(bytes);
        auto meta = FSMeta::Read(reader);
        // Must precede the comparison, since it corrects the counter of older files: a version 6
        // file storing 8 is compared as 7.
        meta.ApplyMigrations();
        if (!IsLocalSaveMoreActual(meta, serverSaveCounter, serverProgress)) return nullptr;
        Hollowgate::Log(
            fmt::format("[{0}] {1} selected local save {2}:{3}", "Storage", id, meta.SaveCounter, serverSaveCounter));
        return std::make_shared<Filesystem>(bytes);
    } catch (const std::exception&) {
        platform::Log::Error("[Storage] Failed to parse local file");
        return nullptr;
    }
}

void Filesystem::SaveData(std::int64_t progress, const ServerRecords::SaveChanges& changes, bool force) {
    // The file is written before the changes go to the base class; without changes the disk is
    // left alone.
    if (changes.HasChanges()) _SaveToFile(_files);
    FilesystemServer::SaveData(progress, changes, force);
}

void Filesystem::CommitData(std::function<void(bool)> callback, std::int64_t progress,
                            const ServerRecords::SaveChanges& changes, bool force) {
    // The callback keeps this object alive until the answer comes, which requires that a shared
    // pointer already owns it.
    auto self = std::static_pointer_cast<Filesystem>(shared_from_this());
    FilesystemServer::CommitData(
        [self, callback, progress, changes](bool accepted) {
            if (accepted) {
                // One lock spans the change, the version step and the write, so the file matches a
                // single version. It is released before the caller's callback runs. A refused
                // commit skips the block and changes neither memory nor disk here.
                std::lock_guard lock(self->CommitLock());
                self->ApplyChangesToFilesystem(changes, progress);
                self->_version += 1;
                self->_SaveToFile(self->_files);
            }
            if (callback) callback(accepted);
        },
        progress, changes, force);
}

// Turns a failed write into a logged false, so the caller can decide whether to go on.
bool Filesystem::WriteOneFile(const std::string& name, const platform::Bytes& bytes) {
    const auto path = InFolder(name);
    try {
        Disk().WriteOver(path, bytes);
        return true;
    } catch (const std::exception& error) {
        Storage::LogError("HGStorage.Filesystem: Error '" + std::string(error.what()) + "' while writing file " + path,
                          "Filesystem::WriteOneFile", false);
        return false;
    }
}

// Builds and encrypts the payload before touching the disk, so a failure in either step leaves the
// existing files as they were.
void Filesystem::_SaveToFile(const FileMap& files) {
    Hollowgate::Log(fmt::format("[HGStorage] {0} -> {1}", ID(), _meta.SaveCounter));
    platform::Bytes payload;
    try {
        payload = FileSerializationHelper::SerializeFilesToBinary(files, _resources);
    } catch (const std::exception&) {
        Storage::LogError("HGStorage.FilesystemBase: Error creating data for recording", "Filesystem::_SaveToFile",
                          true);
        return;
    }
    platform::Bytes encrypted;
    try {
        encrypted = Crypt::EncryptStringToBytes_Aes(payload);
    } catch (const std::exception&) {
        platform::Log::Error("HGStorage.Filesystem: failed to crypt");
        return;
    }
    try {
        // Set before the metadata is written, because the reader decides by this flag whether to
        // decrypt.
        _meta.Flags |= FSMeta::FULLY_CRYPTED;
        _meta.Version = FSMeta::FS_VERSION;
        BinaryWriter writer;
        _meta.Write(writer);
        writer.U32(static_cast<std::uint32_t>(encrypted.size()));
        writer.Raw(encrypted);
        // Taken over the encrypted bytes, the same ones ParseDataFromFile checks.
        writer.U32(GetCRC32(encrypted));
        const auto bytes = writer.Take();
        Disk().CreateDirectory(Folder());
        // The copy is touched only once the data file is safely on disk.
        if (!WriteOneFile(FileName(), bytes)) return;
        // The result is not needed: the data file already holds the save, and WriteOneFile logs a
        // failure.
        WriteOneFile(FileNameCopy(), bytes);
    } catch (const std::exception&) {
        Storage::LogError("HGStorage.Filesystem: File write error", "Filesystem::_SaveToFile", true);
    }
}

}  // namespace Hollowgate::HGStorage
