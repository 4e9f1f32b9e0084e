/*
 * Carries a save's metadata between the backend record, the binary block and the current format.
 * Read keeps the version it finds, because ApplyMigrations decides by it what to convert; the
 * version may be raised only after that.
 */
#include "hollowgate/storage/FSMeta.h"

#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/server/ServerRecords.h"
#include "hollowgate/social/SocialManager.h"

#include <fmt/format.h>

namespace Hollowgate::HGStorage {

FSMeta::FSMeta(const Guid& id, std::optional<std::string> deviceId, std::optional<std::string> socialId,
               std::int64_t saveCounter, std::int64_t progress, std::uint32_t version, std::uint8_t flags)
    : Id(id),
      DeviceId(deviceId.value_or("")),
      SocialId(socialId.value_or("")),
      Progress(progress),
      Version(version),
      SaveCounter(saveCounter),
      Flags(flags) {}

// Marking the metadata as remote exempts its counter from the correction in ApplyMigrations.
FSMeta::FSMeta(const GameSave& save)
    : Id(save._id),
      DeviceId(save.device_id.value_or("")),
      SocialId(save.social_id.value_or("")),
      Progress(save.progress),
      Version(save.version),
      SaveCounter(save.save_counter),
      Flags(0),
      _remote(true) {}

void FSMeta::Write(BinaryWriter& writer) const {
    writer.Raw(Id.bytes);
    writer.Text(DeviceId);
    writer.Text(SocialId);
    writer.I64(Progress);
    // The current format number is written whatever Version holds, so old fields must be migrated
    // before this.
    writer.U32(FS_VERSION);
    writer.U8(Flags);
    writer.I64(SaveCounter);
    writer.Text(Nickname.value_or(""));
}

FSMeta FSMeta::Read(BinaryReader& reader) {
    FSMeta meta;
    auto id = reader.Raw(16);
    std::copy(id.begin(), id.end(), meta.Id.bytes.begin());
    meta.DeviceId = reader.Text();
    meta.SocialId = reader.Text();
    meta.Progress = reader.I64();
    meta.Version = reader.U32();
    meta.Flags = reader.U8();
    // Fields missing from older blocks keep their defaults: a version 3 block has a counter but no
    // nickname.
    if (meta.Version >= 2) meta.SaveCounter = reader.I64();
    if (meta.Version >= 4) meta.Nickname = reader.Text();
    return meta;
}

// Does not test the flag itself, and a second run would prefix the ids again, so callers run it
// once per object. A local version 4 save with id "123", prefix "g_" and counter 5 ends with
// "g_123" and 4.
void FSMeta::ApplyMigrations() {
    if (Version <= 4) {
        if (!SocialId.empty()) SocialId = HGSocial::SocialManager::SoclialPlatformPrefix() + SocialId;
        if (!DeviceId.empty()) DeviceId = Hollowgate::PlatformPrefix() + DeviceId;
    }
    if (!_remote && Version <= 6) SaveCounter -= 1;
    _migrationsApplied = true;
}

void FSMeta::SyncVersion() {
    if (!_migrationsApplied) ApplyMigrations();
    Version = FS_VERSION;
}

std::string FSMeta::ToString() const {
    return fmt::format("id='{0}',device_id='{1}',social_id='{2}',progress={3}", GuidExt::Stringify(Id), DeviceId,
                       SocialId, Progress);
}

}  // namespace Hollowgate::HGStorage
