#include "game/state/SaveManager.h"

#include "game/app/Loader.h"
#include "game/app/MainManager.h"
#include "game/app/TutorialManager.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/Equipment.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/storage/Transaction.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/FrameLoop.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

namespace {
const char* ErrorCodeName(Hollowgate::HGStorage::IStorageListener::ErrorCode code) {
    using Code = Hollowgate::HGStorage::IStorageListener::ErrorCode;
    switch (code) {
        case Code::Halt: return "Halt";
        case Code::Conflict: return "Conflict";
        case Code::AlreadyInitialized: return "AlreadyInitialized";
    }
    return "Unknown";
}
}  // namespace

void SaveManager::OnAwake() {
    _subscriptions.push_back(platform::FrameLoop::PauseNotice().Subscribe(*this, [this](bool) {
        // The player may leave for good from here, so the check runs now instead of next frame.
        Save(false);
        AutosaveCheck();
    }));
    _subscriptions.push_back(platform::FrameLoop::QuitNotice().Subscribe(*this, [this] { Save(true); }));
}

void SaveManager::ReleaseInstance() {
    _subscriptions.clear();
    Singleton<SaveManager>::ReleaseInstance();
}

void SaveManager::AddStorage(IStorage& storage) {
    if (std::find(_storageList.begin(), _storageList.end(), &storage) != _storageList.end()) return;
    storage.RegisterFileName();
    _storageList.push_back(&storage);
}

void SaveManager::LoadAll() {
    _isLoaded = false;
    if (_filesystem == nullptr) throw std::logic_error("SaveManager: no filesystem to load from");
    for (IStorage* storage : _storageList) {
        const std::string name = storage->FileName();
        if (_filesystem->Exists(name)) {
            auto file = _filesystem->Load(name);
            if (!file) throw std::runtime_error("SaveManager: save file '" + name + "' exists but cannot be read");
            storage->LoadBytes(file->Data());
        } else {
            storage->Clear();
        }
    }
    // A stored run flag without a run would fail every combat start; the game resumes on a new first-map run.
    // (A new player's first run is started by the start-up chain.)
    if (CastleEnv::HasInstance() && CastleEnv::Instance().SaveLoaded() && CastleEnv::Instance().InCombat() &&
        CombatEnv::HasInstance())
        CombatEnv::Instance().EnsureRun();
    _isLoaded = true;
    _lastSave = platform::Time::RealtimeSinceStartup();
    _needSave = false;
    _lastRefusal = Refusal::None;
    _loadingComplete.Raise();
}

void SaveManager::TryLoadAll() {
    try {
        LoadAll();
    } catch (...) {
        // The start-up chain shows the failure; saving stays locked so the stored game is never overwritten.
        const auto error = std::current_exception();
        if (_loadingFailed.HasHandlers()) _loadingFailed.Raise(error);
        else
            std::rethrow_exception(error);
    }
}

bool SaveManager::Refuse(Refusal cause) {
    if (_lastRefusal == cause) return true;
    _lastRefusal = cause;
    switch (cause) {
        case Refusal::NoTutorial: platform::Log::Error("Save: TutorialManager instance is null"); break;
        case Refusal::NoCastle: platform::Log::Error("Save: CastleEnv instance is null"); break;
        case Refusal::AppUpdate: platform::Log::Warning("Save: IsAppUpdateRequired"); break;
        case Refusal::Loading: platform::Log::Warning("Save: Locked in loading"); break;
        case Refusal::None: break;
    }
    return true;
}

void SaveManager::Save(bool force) {
    if (!TutorialManager::HasInstance()) {
        Refuse(Refusal::NoTutorial);
        return;
    }
    if (!CastleEnv::HasInstance()) {
        Refuse(Refusal::NoCastle);
        return;
    }
    if (_isAppUpdateRequired) {
        Refuse(Refusal::AppUpdate);
        return;
    }
    if (!_isLoaded) {
        Refuse(Refusal::Loading);
        return;
    }
    const auto& tutorial = TutorialManager::Instance();
    if (tutorial.CombatCurrentStep() != CombatTutorialStep::Completed) return;
    if (force) {
        Write();
        return;
    }
    if (CastleEnv::Instance().InCombat()) return;
    if (tutorial.CastleTutorialStep() == CastleTutorialStep::Completed &&
        tutorial.Castle2TutorialStep() == Castle2TutorialStep::Completed)
        _needSave = true;
}

std::vector<std::pair<std::string, platform::Bytes>> SaveManager::StoreContents() {
    std::vector<std::pair<std::string, platform::Bytes>> contents;
    if (!_isLoaded) return contents;
    contents.reserve(_storageList.size());
    for (IStorage* storage : _storageList) contents.emplace_back(storage->FileName(), storage->SaveBytes());
    return contents;
}

void SaveManager::Write() {
    if (_filesystem == nullptr) throw std::logic_error("SaveManager: no filesystem to write to");
    auto transaction = _filesystem->CreateTransaction();
    for (IStorage* storage : _storageList) {
        auto bytes = storage->SaveBytes();
        transaction->Write(storage->FileName(), std::move(bytes));
    }
    transaction->End();
    transaction->Dispose();
    _needSave = false;
    _lastSave = platform::Time::RealtimeSinceStartup();
    _lastRefusal = Refusal::None;
}

void SaveManager::AutosaveCheck() {
    if (platform::Time::RealtimeSinceStartup() > _lastSave + (_needSave ? SAVE_DELAY : SAVE_INTERVAL)) Save(true);
}

void SaveManager::Update() { AutosaveCheck(); }

void SaveManager::InitializationSuccess(Hollowgate::HGStorage::IFilesystem& filesystem) {
    _filesystem = &filesystem;
    TryLoadAll();
}

void SaveManager::InitializationFailed(ErrorCode code) {
    throw std::runtime_error(std::string("Initialize storage error code ") + ErrorCodeName(code));
}

void SaveManager::NeedToUpdateApp(std::uint32_t /*gameVersion*/) {
    _isAppUpdateRequired = true;
    _appUpdateRequired.Raise();
}

void SaveManager::NeedToSync() { Save(false); }

void SaveManager::CurrentFSChanged(Hollowgate::HGStorage::IFilesystem& filesystem) {
    // The storage has already let the old save go, and the stores still hold the game it replaces: nothing
    // may be written until the new save is loaded.
    _filesystem = &filesystem;
    _isLoaded = false;
    ChangeFilesystem(&filesystem).Forget();
}

platform::Task<void> SaveManager::ChangeFilesystem(Hollowgate::HGStorage::IFilesystem* filesystem) {
    // The shown scene goes behind the loading screen before the stores it reads are replaced.
    co_await Loader::Show();
    co_await MainManager::Instance().ChangeScene(SceneVariance::None, nullptr);
    _filesystem = filesystem;
    std::exception_ptr failure;
    try {
        LoadAll();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Saving stays locked, so the stored game is left as it is. Without a handler of the start-up chain
        // the loading screen says why the game stopped, rather than waiting for ever.
        if (_loadingFailed.HasHandlers()) _loadingFailed.Raise(failure);
        else
            ShowLoadFailure(failure);
        co_return;
    }
    const bool inCombat = CastleEnv::HasInstance() && CastleEnv::Instance().InCombat();
    co_await MainManager::Instance().ChangeScene(inCombat ? SceneVariance::Combat : SceneVariance::Castle, nullptr);
}

void SaveManager::ShowLoadFailure(const std::exception_ptr& failure) {
    std::string message = "The save cannot be loaded";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        message += std::string(": ") + error.what();
    } catch (...) {
    }
    Hollowgate::Hollowgate::ReportError(failure, "SaveManager: " + message);
    if (Loader::HasInstance()) Loader::Instance().SetText(message);
}

void SaveManager::Banned() {
    // The storage finishes its own handling of a banned player after this returns.
    Hollowgate::Hollowgate::ReportError("SaveManager", "Banned: the backend refused this player");
}

platform::Task<void> SaveManager::ResetGame() {
    co_await Loader::Show();
    Equipment::ResetGlobalIndexCount();
    co_await MainManager::Instance().ChangeScene(SceneVariance::None, nullptr);
    for (IStorage* storage : _storageList) storage->Clear();
    if (CombatEnv::HasInstance()) CombatEnv::Instance().InitMap(0);
    if (CastleEnv::HasInstance()) CastleEnv::Instance().SetCombat(true, false);
    co_await MainManager::Instance().ChangeScene(SceneVariance::Combat, nullptr);
}

}  // namespace Game
