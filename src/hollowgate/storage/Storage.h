#pragma once
// The player's save as the game sees it: one current filesystem and one listener (the save manager).
// InitializeAsync loads the save at start-up from the backend's answer, the local files or a new empty
// save, and always finishes; later the storage replaces the current filesystem when the backend reports
// a newer game, the signed-in account changes or an administrator loads another save, and tells the
// listener each time.
#include "hollowgate/server/Server.h"
#include "hollowgate/storage/File.h"
#include "hollowgate/storage/IStorageListener.h"
#include "platform/core/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace Hollowgate::HGStorage {

class FilesystemBase;
class Filesystem;
class IFilesystem;

class IAdminSaveLoadProxy {
public:
    virtual ~IAdminSaveLoadProxy() = default;
    virtual void
    GetSaveData(std::function<void(const platform::OrderedMap<std::string, std::shared_ptr<File>>&)> callback) = 0;
    virtual void LoadSaveData(platform::ByteView bytes) = 0;
    virtual void LoadGameSave(const GameSave& save) = 0;
};

class Storage {
public:
    enum class InitializationStatus : int { NotInitialized = 0, InProgress = 1, Initialized = 2 };

    static void InitializeAsync(IStorageListener& listener);
    static bool IsInitialized();
    static bool RequestUserEventsFromGameSave();
    static IFilesystem* CurrentFS();
    static std::shared_ptr<FilesystemBase> CurrentFSShared();
    static std::optional<Guid> CurrentFSGuid();
    static std::optional<std::string> CurrentFSID();
    static void SetCurrentFS(std::shared_ptr<FilesystemBase> filesystem);
    static void SyncGame();
    static void ChangeSocialId(const std::optional<std::string>& socialId);
    static void OnFsOnNeedReload(const std::optional<GameSave>& save);
    static void ResetCurrentFS();
    static void LogError(const std::string& message, const std::string& stackTrace, bool stop);
    static std::shared_ptr<Filesystem> ChooseServerOrLocalSave(const GameSave& save);
    static IAdminSaveLoadProxy& AdminSaveLoadProxy();
    static platform::Event<const Server::GameInfo&>& GameSaveLoaded();
    static bool Stopped();

    static void ResetForTests();

private:
    static void LoadGame(const Server::GameInfo& info);
    static bool OnGameLoadFailed(const ServerError& error);
    static void Replace(std::shared_ptr<FilesystemBase> filesystem);
};

}  // namespace Hollowgate::HGStorage
