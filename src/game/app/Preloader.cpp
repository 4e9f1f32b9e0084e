#include "game/app/Preloader.h"

#include "game/app/IntroSave.h"
#include "game/app/Loader.h"
#include "game/app/MainManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StatisticsManager.h"
#include "game/app/TutorialManager.h"
#include "game/config/Conf.h"
#include "game/state/BarracksEnv.h"
#include "game/state/BlessingEnv.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/DailyQuestsEnv.h"
#include "game/state/DailyRewardEnv.h"
#include "game/state/DungeonEnv.h"
#include "game/state/SaveManager.h"
#include "game/state/ShopEnv.h"
#include "game/state/UserEnv.h"
#include "hollowgate/lang/Lang.h"
#include "hollowgate/storage/Storage.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace Game {

using platform::Task;

namespace {

constexpr std::int64_t Megabyte = 1048576;

Loader* CurrentLoader() { return Preloader::m_LoaderScene.TryGet(); }

void SetText(const std::string& text) {
    if (auto* loader = CurrentLoader()) loader->SetText(text);
}

// A step's text in the player's language.
std::string StepText(const std::string& key) { return Hollowgate::Lang::Instance().GetString(key); }

void SetProgress(float fraction) {
    if (auto* loader = CurrentLoader()) loader->SetProgress(fraction);
}

// Whether every service and store that the chain hands to the save manager has woken.
bool StoresReady() {
    return SaveManager::HasInstance() && UserEnv::HasInstance() && ShopEnv::HasInstance() &&
           BarracksEnv::HasInstance() && DungeonEnv::HasInstance() && CombatEnv::HasInstance() &&
           CastleEnv::HasInstance() && TutorialManager::HasInstance() && DailyQuestsEnv::HasInstance() &&
           DailyRewardEnv::HasInstance() && BlessingEnv::HasInstance() && StatisticsManager::HasInstance();
}

}  // namespace

void Preloader::Start() {
    _bankReference = m_AudioMasterBankReference;
    RunStartup();
}

void Preloader::RunStartup() {
    if (_running) return;
    Run().Forget();
}

Task<void> Preloader::Run() {
    _running = true;
    std::exception_ptr failure;
    try {
        co_await Preload();
    } catch (...) {
        failure = std::current_exception();
    }
    _running = false;
    if (failure) std::rethrow_exception(failure);
}

Task<void> Preloader::Preload() {
    // Step 1, before the first text: a failure here has no screen to show it on.
    platform::AssetCatalogue::SetExceptionHandler([](const std::exception& error) { CustomExceptionHandler(error); });
    platform::Time::SetTargetFrameRate(60);
    Loader* loader = co_await Loader::Show();
    m_LoaderScene = platform::Handle<Loader>(loader);
    const double loaderStartTime = platform::Time::Now();
    if (_retryId == 0) _retryId = loader->RetryPressed().Add([] { RunStartup(); });
    loader->ChangeRetryButton(false);

    std::exception_ptr failure;
    try {
        co_await RunSteps(loaderStartTime);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) Fail(failure);
}

void Preloader::Fail(const std::exception_ptr& error) {
    platform::AssetCatalogue::SetExceptionHandler(nullptr);
    std::string message = "Start-up failed";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    platform::Log::Error("Preload failed: {}", message);
    if (auto* loader = CurrentLoader()) {
        loader->SetText(message);
        loader->ChangeRetryButton(true);
        loader->SetProgress(0.0f);
    }
}

Task<void> Preloader::RunSteps(double loaderStartTime) {
    SetText(StepText("loading_initializing"));
    SetProgress(0.0f);
    co_await WrapAssetCatalogInit();
    co_await WrapCSV();
    co_await WrapStorageLoading();

    // The storage tells of a required app update right after it handed over the save; a frame lets the
    // notice arrive.
    co_await platform::NextFrame();
    TryShowAppUpdateRequired();

    auto& statistics = StatisticsManager::Instance();
    statistics.TrySendStatisticsStage(StatisticsStage::Inited);
    SetText(StepText("loading_checking_update"));
    SetProgress(0.0f);
    statistics.TrySendStatisticsStage(StatisticsStage::Updated);
    SetText(StepText("loading_resources"));
    SetProgress(0.0f);
    co_await WrapAudioInit();

    SetText(StepText("loading_game"));
    SetProgress(0.0f);
    platform::AssetCatalogue::SetExceptionHandler(nullptr);
    auto& castle = CastleEnv::Instance();
    bool inCombat = castle.InCombat();
    if (TutorialManager::Instance().CombatCurrentStep() == CombatTutorialStep::PullFirstHero) {
        // The first tutorial fight is due: a new run on the first map. A retry after this point finds the
        // run already started and starts it afresh, which is the same.
        CombatEnv::Instance().InitMap(0);
        castle.SetCombat(true, false);
        inCombat = true;
    }
    const SceneVariance first = inCombat ? SceneVariance::Combat : SceneVariance::Castle;

    auto* component = co_await LoadFirstScene(first);
    co_await component->Init(nullptr);
    if (first == SceneVariance::Combat) statistics.TrySendStatisticsStage(StatisticsStage::Loaded);
    co_await Loader::PrewarmShaders(first);
    if (first == SceneVariance::Combat) statistics.TrySendStatisticsStage(StatisticsStage::Prewarmed);

    // The chain goes on without its scene; a retry from here on still runs, since it needs no object.
    if (auto* preload = platform::SceneManager::GetScene(SceneName); preload != nullptr && preload->IsLoaded())
        co_await platform::SceneManager::UnloadSceneAsync(SceneName);
    co_await WrapIntro(loaderStartTime);

    if (auto* loader = CurrentLoader(); loader != nullptr && _retryId != 0) loader->RetryPressed().Remove(_retryId);
    _retryId = 0;
    co_await Loader::Hide();
    m_LoaderScene = {};
    component->Play(nullptr).Forget();
}

Task<IMainSceneComponent*> Preloader::LoadFirstScene(SceneVariance scene) {
    // A main scene that a failed run had already loaded goes first, so the retry starts from a clean one.
    for (const char* name :
         {MainManager::SceneName(SceneVariance::Castle), MainManager::SceneName(SceneVariance::Combat)})
        if (auto* loaded = platform::SceneManager::GetScene(name); loaded != nullptr && loaded->IsLoaded())
            co_await platform::SceneManager::UnloadSceneAsync(name);
    auto& manager = MainManager::Instance();
    manager.SetCurrentScene(scene);
    if (scene == SceneVariance::Castle) co_return co_await Loader::LoadCastle();
    co_return co_await Loader::LoadCombat();
}

Task<void> Preloader::WrapAssetCatalogInit() {
    co_await platform::AssetCatalogue::InitializeAsync();
    auto changed = co_await platform::AssetCatalogue::CheckForCatalogUpdates();
    if (!changed.empty()) co_await platform::AssetCatalogue::UpdateCatalogs(std::move(changed));
    const std::int64_t size = co_await platform::AssetCatalogue::GetDownloadSizeAsync(SceneName);
    if (size <= 0) co_return;
    auto handle = platform::AssetCatalogue::DownloadDependenciesAsync(SceneName);
    co_await TrackDownloadProgress(handle);
    const auto task = handle.GetTask();
    handle.Release();
    // A download that failed leaves the game without its assets: the step fails with it.
    if (task.IsFaulted()) std::rethrow_exception(task.Exception());
}

Task<void> Preloader::TrackDownloadProgress(platform::DownloadHandle handle) {
    while (!handle.IsDone()) {
        const auto status = handle.GetDownloadStatus();
        const float fraction = status.Percent();
        SetProgress(fraction);
        SetText(Hollowgate::Lang::Instance().getReplaceString(
            "loading_downloading_update", {{"__DONE__", std::to_string(status.downloadedBytes / Megabyte)},
                                           {"__TOTAL__", std::to_string(status.totalBytes / Megabyte)},
                                           {"__PERCENT__", std::to_string(static_cast<int>(fraction * 100.0f))}}));
        co_await platform::Delay(0.1);
    }
}

Task<void> Preloader::WrapCSV() {
    co_await Conf::InitWithDefaultAB();
    CastleEnv::Instance().ValidateUnits();
}

Task<void> Preloader::WrapStorageLoading() {
    auto& saves = SaveManager::Instance();
    // The storage gives this notice while it hands over the save; the listener goes after one notice, and
    // the refusal it throws goes back to the storage. The chain itself stops on the flag a frame later.
    _appUpdateRequired = saves.AppUpdateRequired().Subscribe([] {
        _appUpdateRequired.Reset();
        TryShowAppUpdateRequired();
    });
    co_await platform::WaitUntil(StoresReady);
    // Registration keeps the first place of a store, so a retry registers nothing twice.
    saves.AddStorage(StatisticsManager::Instance());
    saves.AddStorage(UserEnv::Instance());
    saves.AddStorage(ShopEnv::Instance());
    saves.AddStorage(BarracksEnv::Instance());
    saves.AddStorage(DungeonEnv::Instance());
    saves.AddStorage(BlessingEnv::Instance());
    saves.AddStorage(CombatEnv::Instance());
    saves.AddStorage(CastleEnv::Instance());
    saves.AddStorage(TutorialManager::Instance());
    saves.AddStorage(DailyQuestsEnv::Instance());
    saves.AddStorage(DailyRewardEnv::Instance());
    // The stores were loaded by an earlier run that failed later on; they hold the save as it is.
    if (saves.IsLoaded()) co_return;

    auto loaded = std::make_shared<platform::TaskCompletionSource<void>>();
    platform::Subscription complete = saves.LoadingComplete().Subscribe([loaded] {
        TutorialManager::Instance().LateMigrateTutorial();
        loaded->TrySetResult();
    });
    // A store that cannot read its document ends the step with that store's error.
    platform::Subscription failed =
        saves.LoadingFailed().Subscribe([loaded](std::exception_ptr error) { loaded->TrySetException(error); });
    Hollowgate::HGStorage::Storage::InitializeAsync(saves);
    co_await loaded->GetTask();
}

Task<void> Preloader::WrapAudioInit() {
    auto& sound = SoundManager::Instance();
    if (sound.IsInitialized()) co_return;
    const std::string bank = platform::AssetCatalogue::Resolve(_bankReference).string();
    // A bank that cannot be loaded fails the step with its message.
    co_await platform::AudioSystem::LoadBankAsync(bank, false);
    co_await platform::WaitUntil([] { return platform::AudioSystem::AllBanksLoaded(); });
    co_await platform::WaitUntil([] { return !platform::AudioSystem::AnySampleDataLoading(); });
    sound.Init();
}

Task<void> Preloader::WrapIntro(double loaderStartTime) {
    const double elapsed = platform::Time::Now() - loaderStartTime;
    const bool quick = elapsed < IntroDuration;
    const bool firstRun = IntroSave::TryNew();
    if (!quick || !firstRun) co_return;
    const double remaining = IntroDuration - elapsed;
    StatisticsManager::SendFactToStat("Preloader", "DelayIntroBegin", std::nullopt, false,
                                      {{"delay", fmt::format("{:.1f}", remaining)}});
    SetText("");
    co_await platform::Delay(remaining);
    StatisticsManager::SendFactToStat("Preloader", "DelayIntroEnd", std::nullopt, false, {});
}

bool Preloader::TryShowAppUpdateRequired() {
    if (!SaveManager::Instance().IsAppUpdateRequired()) return false;
    throw std::runtime_error("TryShow..: AppUpdateRequired not implemented");
}

void Preloader::CustomExceptionHandler(const std::exception& error) {
    SetText(error.what());
    // The catalogue fails its operation afterwards, which ends the step.
}

}  // namespace Game
