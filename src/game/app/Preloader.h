#pragma once
// The start-up chain, the one component of the first scene "Preload". Behind the loading screen it brings
// the asset catalogue up to date, loads every balance table, hands the player-state stores to the save
// manager and starts the framework's save storage, loads the sound banks, chooses, loads and prepares
// the first main scene, removes the loading screen and lets the scene play. Any failure puts its message
// on the loading screen beside a retry button that runs the chain again; steps that a failed run already
// completed are safe to run again, and the retry works until the loading screen goes, even after the
// chain's own scene has been unloaded.

#include "game/app/MainScene.h"
#include "game/app/SoundEvents.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "platform/scene/Component.h"

#include <exception>
#include <string>

namespace Game {

class Loader;

class Preloader : public platform::Component {
public:
    static constexpr const char* SceneName = "Preload";
    static constexpr float IntroDuration = 3.0f;

    // The sound banks' master bank, an address in the asset catalogue.
    std::string m_AudioMasterBankReference{SoundEvents::MasterBank};
    // The loading screen of the running chain; the catalogue's exception handler writes through it.
    static inline platform::Handle<Loader> m_LoaderScene;

    // Starts a run of the chain without waiting for it; a press of the retry button calls it too. A run
    // asked for while one is going is ignored.
    static void RunStartup();
    static platform::Task<void> Preload();
    static bool IsRunning() { return _running; }

    static platform::Task<void> WrapAssetCatalogInit();
    static platform::Task<void> TrackDownloadProgress(platform::DownloadHandle handle);
    static platform::Task<void> WrapCSV();
    static platform::Task<void> WrapStorageLoading();
    static platform::Task<void> WrapAudioInit();
    static platform::Task<void> WrapIntro(double loaderStartTime);
    // False unless the stored game needs a newer program; then it throws.
    static bool TryShowAppUpdateRequired();
    static void CustomExceptionHandler(const std::exception& error);

protected:
    void Start() override;

private:
    static platform::Task<void> Run();
    static platform::Task<void> RunSteps(double loaderStartTime);
    static platform::Task<IMainSceneComponent*> LoadFirstScene(SceneVariance scene);
    static void Fail(const std::exception_ptr& error);

    static inline std::string _bankReference{SoundEvents::MasterBank};
    static inline bool _running = false;
    static inline std::uint64_t _retryId = 0;
    // The run's listener for the storage's notice that the save needs a newer program.
    static inline platform::Subscription _appUpdateRequired;
};

}  // namespace Game
