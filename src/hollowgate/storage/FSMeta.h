#pragma once
// The metadata block of a save: its id, the device and account it belongs to, its progress, the format
// version it was read with, the count of saves the backend confirmed, its flags and nickname.
#include "hollowgate/core/Guid.h"
#include "hollowgate/storage/BinaryIO.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Hollowgate {
struct GameSave;
}

namespace Hollowgate::HGStorage {

class FSMeta {
public:
    static constexpr std::uint32_t FS_VERSION = 7;
    enum FlagMask : std::uint8_t { FULLY_CRYPTED = 1 };

    Guid Id;
    std::string DeviceId;
    std::string SocialId;
    std::int64_t Progress = 0;
    std::uint32_t Version = FS_VERSION;
    std::int64_t SaveCounter = 0;
    std::uint8_t Flags = 0;
    bool IsAdminSave = false;
    std::optional<std::string> Nickname;

    FSMeta() = default;
    FSMeta(const Guid& id, std::optional<std::string> deviceId, std::optional<std::string> socialId,
           std::int64_t saveCounter, std::int64_t progress, std::uint32_t version, std::uint8_t flags);
    explicit FSMeta(const GameSave& save);

    void Write(BinaryWriter& writer) const;
    static FSMeta Read(BinaryReader& reader);
    void ApplyMigrations();
    void SyncVersion();
    bool MigrationsApplied() const { return _migrationsApplied; }
    bool IsRemote() const { return _remote; }
    std::string ToString() const;

private:
    bool _remote = false;
    bool _migrationsApplied = false;
};

}  // namespace Hollowgate::HGStorage
