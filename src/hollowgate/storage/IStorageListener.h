#pragma once
// What the storage tells the game's save manager: the save is ready, failed, was replaced, must be saved
// now, needs a newer program, or the player is banned.
#include <cstdint>

namespace Hollowgate::HGStorage {

class IFilesystem;

class IStorageListener {
public:
    enum class ErrorCode : int { Halt = 0, Conflict = 1, AlreadyInitialized = 2 };
    virtual ~IStorageListener() = default;
    virtual bool RequestNickname() const { return false; }
    virtual bool RequestUserEvents() const { return false; }
    virtual void InitializationSuccess(IFilesystem&) {}
    virtual void InitializationFailed(ErrorCode) {}
    virtual void NeedToUpdateApp(std::uint32_t) {}
    virtual void NeedToSync() {}
    virtual void CurrentFSChanged(IFilesystem&) {}
    virtual void Banned() {}
};

}  // namespace Hollowgate::HGStorage
