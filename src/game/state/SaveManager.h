#pragma once
// The one service that moves the player state between the stores and the save storage. It keeps the stores
// in their fixed order, loads them all from the storage's current filesystem, writes them all in one
// transaction, decides when a write may happen, and runs the autosave clock. Everything that changes
// persistent state calls Save afterwards; nothing else writes the save.

#include "game/app/Singleton.h"
#include "game/state/BaseStorageBehaviour.h"
#include "hollowgate/storage/IFilesystem.h"
#include "hollowgate/storage/IStorageListener.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace Game {

class SaveManager : public Singleton<SaveManager>, public Hollowgate::HGStorage::IStorageListener {
public:
    static constexpr double SAVE_INTERVAL = 60.0;
    static constexpr double SAVE_DELAY = 5.0;

    // Registers a store; the order of registration is the order of every load and every write. A store
    // registered twice keeps its first place.
    void AddStorage(IStorage& storage);
    // A save request. Forced writes at once when writing is allowed; unforced marks the state as changed,
    // and the frame's autosave check writes it, so an operation is never stored half done.
    void Save(bool force);
    // What every store holds now, under its file name and in registration order, whether or not the
    // saving rules would let it be written yet (nothing while a save is being loaded).
    std::vector<std::pair<std::string, platform::Bytes>> StoreContents();
    // Starts a new game with every store cleared.
    platform::Task<void> ResetGame();

    Hollowgate::HGStorage::IFilesystem* Filesystem() const { return _filesystem; }
    bool IsAppUpdateRequired() const { return _isAppUpdateRequired; }
    bool IsLoaded() const { return _isLoaded; }
    bool NeedSave() const { return _needSave; }

    platform::Event<>& LoadingComplete() { return _loadingComplete; }
    platform::Event<>& AppUpdateRequired() { return _appUpdateRequired; }
    // A store failed to load; saving stays locked so nothing is written over the stored game.
    platform::Event<std::exception_ptr>& LoadingFailed() { return _loadingFailed; }

    // The storage's listener.
    bool RequestNickname() const override { return false; }
    bool RequestUserEvents() const override { return false; }
    void InitializationSuccess(Hollowgate::HGStorage::IFilesystem& filesystem) override;
    void InitializationFailed(ErrorCode code) override;
    void NeedToUpdateApp(std::uint32_t gameVersion) override;
    void NeedToSync() override;
    void CurrentFSChanged(Hollowgate::HGStorage::IFilesystem& filesystem) override;
    void Banned() override;

protected:
    void OnAwake() override;
    void ReleaseInstance() override;
    void Update() override;

private:
    enum class Refusal { None, NoTutorial, NoCastle, AppUpdate, Loading };

    void LoadAll();
    void TryLoadAll();
    void Write();
    void AutosaveCheck();
    bool Refuse(Refusal cause);
    platform::Task<void> ChangeFilesystem(Hollowgate::HGStorage::IFilesystem* filesystem);
    static void ShowLoadFailure(const std::exception_ptr& failure);

    Hollowgate::HGStorage::IFilesystem* _filesystem = nullptr;
    bool _isAppUpdateRequired = false;
    std::vector<IStorage*> _storageList;
    bool _isLoaded = false;
    double _lastSave = 0.0;
    bool _needSave = false;
    Refusal _lastRefusal = Refusal::None;
    platform::Event<> _loadingComplete;
    platform::Event<> _appUpdateRequired;
    platform::Event<std::exception_ptr> _loadingFailed;
    std::vector<platform::Subscription> _subscriptions;
};

}  // namespace Game
