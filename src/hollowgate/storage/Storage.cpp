/*
 * Keeps the one current filesystem and its listener in a single static state object and decides
 * which filesystem takes that place. Start-up sends a load request; an answer goes to LoadGame and
 * a failure to OnGameLoadFailed, and both install a filesystem through Replace before they report
 * InitializationSuccess. Later swaps come in through SetCurrentFS or OnFsOnNeedReload and end in
 * CurrentFSChanged. Replace is the one function that assigns the current filesystem, which keeps
 * the reload subscription matched to it.
 */
#include "hollowgate/storage/Storage.h"

#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/social/SocialManager.h"
#include "hollowgate/storage/Filesystem.h"
#include "hollowgate/storage/FilesystemGame.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

namespace Hollowgate::HGStorage {
namespace {

// Lets an administrator read the current save or put another in its place. Both loads go through
// SetCurrentFS, so the listener is told as for other replacements.
class AdminProxy final : public IAdminSaveLoadProxy {
public:
    void GetSaveData(std::function<void(const FileMap&)> callback) override;
    void LoadSaveData(platform::ByteView bytes) override;
    void LoadGameSave(const GameSave& save) override;
};

// Everything Storage remembers between calls, held in one object so that ResetForTests can drop it
// all with one assignment.
struct State {
    bool stop = false;
    // Becomes Initialized after a failed load too, because that path also installs a filesystem.
    Storage::InitializationStatus status = Storage::InitializationStatus::NotInitialized;
    std::shared_ptr<FilesystemBase> currentFS;
    // Not owned: the listener must outlive its use here. Null means that nobody is told.
    IStorageListener* listener = nullptr;
    platform::Event<const Server::GameInfo&> gameSaveLoaded;
    // Empty unless the current filesystem is a FilesystemServer.
    platform::Subscription needReload;
    AdminProxy adminProxy;
};

std::unique_ptr<State>& Held() {
    static auto state = std::make_unique<State>();
    return state;
}
State& S() { return *Held(); }

std::string GameIdOf(const std::optional<GameSave>& save) {
    return save ? GuidExt::Stringify(save->_id) : std::string();
}

ResourceList ToResources(const std::optional<std::vector<std::pair<std::string, std::uint64_t>>>& list) {
    return list.value_or(ResourceList{});
}

// Gets the files by listening to OnSave once and then ending an empty transaction to bring a save
// about. With no current filesystem the callback is not called.
void AdminProxy::GetSaveData(std::function<void(const FileMap&)> callback) {
    auto fs = S().currentFS;
    if (!fs) return;
    // Shared because the handler needs its own subscription id, which is known only after Add has
    // returned.
    auto id = std::make_shared<std::uint64_t>(0);
    *id = fs->OnSave.Add([fs, id, callback](const FSMeta&, const FileMap& files) {
        fs->OnSave.Remove(*id);
        callback(files);
    });
    auto transaction = fs->CreateTransaction();
    transaction->End();
    transaction->Dispose();
}

void AdminProxy::LoadSaveData(platform::ByteView bytes) {
    Storage::SetCurrentFS(std::make_shared<FilesystemAdmin>(bytes));
}

void AdminProxy::LoadGameSave(const GameSave& save) { Storage::SetCurrentFS(std::make_shared<FilesystemGame>(save)); }

}  // namespace

void Storage::ResetForTests() { Held() = std::make_unique<State>(); }

bool Storage::Stopped() { return S().stop; }

void Storage::InitializeAsync(IStorageListener& listener) {
    auto& s = S();
    Hollowgate::Log("[Storage] InitializeAsync");
    if (s.stop) {
        listener.InitializationFailed(IStorageListener::ErrorCode::Halt);
        return;
    }
    // Set before the initialized check, so a later call swaps the listener and the new one gets
    // the filesystem at once.
    s.listener = &listener;
    if (IsInitialized()) {
        listener.InitializationSuccess(*s.currentFS);
        return;
    }
    Hollowgate::SendEvent(HollowgateEvents::HG_START_GAME_LOAD);
    Server::LoadGame([](const Server::GameInfo& info) { LoadGame(info); },
                     [](const ServerError& error) { return OnGameLoadFailed(error); }, listener.RequestUserEvents(),
                     listener.RequestNickname());
    // Covers an answer that arrives inside the call above: setting InProgress then would undo
    // Initialized, and ChangeSocialId would go on refusing.
    if (!IsInitialized()) s.status = InitializationStatus::InProgress;
}

bool Storage::IsInitialized() { return S().status == InitializationStatus::Initialized; }

bool Storage::RequestUserEventsFromGameSave() { return S().listener != nullptr && S().listener->RequestUserEvents(); }

// The pointer is not owned and may dangle after a replacement; CurrentFSShared keeps the
// filesystem alive.
IFilesystem* Storage::CurrentFS() { return S().currentFS.get(); }
std::shared_ptr<FilesystemBase> Storage::CurrentFSShared() { return S().currentFS; }

std::optional<Guid> Storage::CurrentFSGuid() {
    if (!S().currentFS) return std::nullopt;
    return S().currentFS->GameId();
}

std::optional<std::string> Storage::CurrentFSID() {
    if (!S().currentFS) return std::nullopt;
    return S().currentFS->ID();
}

// Does not tell the listener. The callers do, because start-up reports InitializationSuccess and
// later swaps report CurrentFSChanged.
void Storage::Replace(std::shared_ptr<FilesystemBase> filesystem) {
    auto& s = S();
    // Dropped first, so the outgoing filesystem can no longer order a reload.
    s.needReload.Reset();
    if (auto* server = dynamic_cast<FilesystemServer*>(filesystem.get()))
        s.needReload =
            server->OnNeedReload.Subscribe([](const std::optional<GameSave>& save) { OnFsOnNeedReload(save); });
    s.currentFS = std::move(filesystem);
    if (s.currentFS) {
        Hollowgate::SetProfileData({{"GAME_ID", ProfileValue(s.currentFS->ID())}});
        Hollowgate::Log(fmt::format("[{0}] Current filesystem changed to {1}", "Storage", s.currentFS->ToString()));
    }
}

// Null empties the slot, and the listener then hears nothing.
void Storage::SetCurrentFS(std::shared_ptr<FilesystemBase> filesystem) {
    Replace(std::move(filesystem));
    if (S().listener != nullptr && S().currentFS) S().listener->CurrentFSChanged(*S().currentFS);
}

void Storage::LoadGame(const Server::GameInfo& info) {
    auto& s = S();
    if (info.Game) Hollowgate::SendEvent(HollowgateEvents::Event::HG_GAME_LOADED, {{"game_id", GameIdOf(info.Game)}});
    else
        Hollowgate::SendEvent(HollowgateEvents::Event::HG_GAME_LOADED, {});
    std::shared_ptr<Filesystem> filesystem;
    if (info.Game) filesystem = ChooseServerOrLocalSave(*info.Game);
    else
        filesystem = Filesystem::Create(ToResources(info.ResourcesInit));
    // ChooseServerOrLocalSave gives null when the server's game cannot be read; start-up then
    // still ends with a filesystem.
    if (!filesystem) filesystem = Filesystem::Create(ToResources(info.ResourcesInit));
    Replace(filesystem);
    filesystem->SetNickname(info.Nickname);
    // Set before the listener is called, so IsInitialized is already true inside its
    // InitializationSuccess.
    s.status = InitializationStatus::Initialized;
    if (s.listener != nullptr) s.listener->InitializationSuccess(*filesystem);
    s.gameSaveLoaded.Raise(info);
    // A save in a newer format than FS_VERSION is still installed; the listener learns its version
    // afterwards.
    if (info.Game && info.Game->version > FSMeta::FS_VERSION && s.listener != nullptr)
        s.listener->NeedToUpdateApp(info.Game->version);
}

// Turns a failed load into a usable start: a filesystem created without a resource list is
// installed and reported as a success. InitializationFailed is therefore kept for the stopped
// state.
bool Storage::OnGameLoadFailed(const ServerError& error) {
    auto& s = S();
    Hollowgate::Log("GameLoad failed!");
    s.status = InitializationStatus::Initialized;
    if (error.Kind == ServerErrorKind::Banned && s.listener != nullptr) s.listener->Banned();
    Hollowgate::SendEvent(HollowgateEvents::Event::HG_GAME_LOAD_FAILED, {{"error", error.ToString()}});
    auto filesystem = Filesystem::Create(std::nullopt);
    Replace(filesystem);
    if (s.listener != nullptr) s.listener->InitializationSuccess(*filesystem);
    return false;
}

// Prefers the local file when TryCheckLocalFile accepts it for the server's id, save counter and
// progress, and otherwise builds from the server's game. Null means the data could not be read,
// and the caller must supply another filesystem.
std::shared_ptr<Filesystem> Storage::ChooseServerOrLocalSave(const GameSave& save) {
    try {
        const auto id = GuidExt::Stringify(save._id);
        Hollowgate::Log(fmt::format("{0} remote save {1}:{2}", "Storage", id, save.save_counter));
        if (auto local = Filesystem::TryCheckLocalFile(id, save.save_counter, save.progress)) {
            // The social id is taken from the server even when the local file wins; none becomes
            // an empty string.
            local->meta().SocialId = save.social_id.value_or("");
            return local;
        }
        return std::make_shared<Filesystem>(save);
    } catch (const std::exception&) {
        Hollowgate::ReportError(std::current_exception(), "[Filesystem] invalid data from server");
        return nullptr;
    }
}

// No save means a new empty filesystem. The new one is complete before Replace runs, so a failure
// while building it leaves the current one in place.
void Storage::OnFsOnNeedReload(const std::optional<GameSave>& save) {
    auto& s = S();
    if (save) Hollowgate::SendEvent(HollowgateEvents::Event::HG_ON_FS_NEED_RELOAD, {{"game_id", GameIdOf(save)}});
    else
        Hollowgate::SendEvent(HollowgateEvents::Event::HG_ON_FS_NEED_RELOAD, {});
    std::shared_ptr<Filesystem> filesystem;
    try {
        filesystem = save ? std::make_shared<Filesystem>(*save) : Filesystem::CreateEmpty(std::nullopt);
    } catch (const std::exception&) {
        // An unreadable game from the backend must not cost the player the save in hand.
        Hollowgate::ReportError(std::current_exception(), "[Filesystem] invalid data from server");
        return;
    }
    Replace(filesystem);
    if (s.listener != nullptr) s.listener->CurrentFSChanged(*filesystem);
}

void Storage::SyncGame() {
    if (S().listener != nullptr) S().listener->NeedToSync();
}

// Refused while the start-up load is in flight, because that answer would install its own
// filesystem over the result. With a current filesystem that is not a FilesystemServer the call
// ends after the event is sent.
void Storage::ChangeSocialId(const std::optional<std::string>& socialId) {
    auto& s = S();
    if (s.status == InitializationStatus::InProgress) {
        Hollowgate::ReportError("[Filesystem]", "[Storage] ChangeSocialId called while initialization in progress");
        return;
    }
    Hollowgate::SendEvent("[Storage] ChangeSocialId: New social: '" + socialId.value_or("") + "'");
    if (!s.currentFS) {
        Hollowgate::ReportError("[Filesystem]", "[Storage] Current filesystem is null while ChangeSocialID");
        return;
    }
    if (dynamic_cast<FilesystemServer*>(s.currentFS.get()) == nullptr) return;
    HGSocial::SocialManager::_SetSocialId(
        socialId,
        [](const ServerError& error) {
            platform::Log::Error("[FS] Failed to change social ID. {0}", error.ToString());
            return error.Kind == ServerErrorKind::ConnectionError;
        },
        [](bool changed, const std::optional<GameSave>& save) {
            Hollowgate::Log(fmt::format("[FS] OnSetSocialIdResponse: {0}", changed));
            if (!changed) return;
            if (!save) {
                Hollowgate::ReportError("ASSERT", "The account change names no game");
                return;
            }
            // Takes the same path as a reload ordered by the backend, so the listener gets
            // CurrentFSChanged.
            OnFsOnNeedReload(save);
        });
}

// Sets progress to zero through a transaction that carries no file change of its own. The
// filesystem object stays the same, yet the listener is told as if it had been replaced.
void Storage::ResetCurrentFS() {
    auto& s = S();
    if (!s.currentFS) return;
    auto transaction = s.currentFS->CreateTransaction();
    transaction->ResetProgress();
    transaction->End();
    transaction->Dispose();
    if (s.listener != nullptr) s.listener->CurrentFSChanged(*s.currentFS);
}

// The stop is lasting: only ResetForTests clears it, and until then InitializeAsync answers Halt.
void Storage::LogError(const std::string& message, const std::string& stackTrace, bool stop) {
    Hollowgate::ReportError("Filesystem", message + "\nStackTrace:\n" + stackTrace);
    if (stop) {
        S().stop = true;
        if (S().currentFS) S().currentFS->Stop = true;
    }
}

IAdminSaveLoadProxy& Storage::AdminSaveLoadProxy() { return S().adminProxy; }

// Raised after the listener's InitializationSuccess, and only when the backend answered; a failed
// load does not raise it.
platform::Event<const Server::GameInfo&>& Storage::GameSaveLoaded() { return S().gameSaveLoaded; }

}  // namespace Hollowgate::HGStorage
