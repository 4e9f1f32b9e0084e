// The start-up chain on the real loading screen, scene switch, stores, framework storage and tables, with
// two small main scenes of the test's own standing for the castle and combat.

#include "game/app/GameScenes.h"
#include "game/app/IntroSave.h"
#include "game/app/Loader.h"
#include "game/app/MainManager.h"
#include "game/app/Preloader.h"
#include "game/app/SoundEvents.h"
#include "game/app/SoundManager.h"
#include "game/app/TutorialManager.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/SaveManager.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/FrameworkTest.h"
#include "hollowgate/lang/Lang.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Time.h"
#include "platform/device/Preferences.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;
using namespace Game;
using platform::SceneManager;

// What the test's main scenes saw.
struct SceneLog {
    // Counted in the scene's builder, so it rises with each load of the scene, also when the Init
    // that follows fails.
    int builds = 0;
    int inits = 0;
    int plays = 0;
    std::shared_ptr<ISceneArgs> initArgs;
    std::shared_ptr<ISceneArgs> playArgs;
    std::string failInit;  // the next Init throws this, once
};

// The map lives as long as the process, so counts would run on from one test to the next if
// RegisterMainScene did not reset them. References into a std::map stay valid when other entries
// are added, which lets Init keep one across its wait.
SceneLog& LogOf(const std::string& scene) {
    static std::map<std::string, SceneLog> logs;
    return logs[scene];
}

// Stands in for a main scene: it records how often the chain initialises and plays it and with
// which arguments, and can be told through failInit to refuse one Init.
class TestMainScene : public platform::Component, public IMainSceneComponent {
public:
    // Filled in by the builder right after AddComponent, so it is not yet known in the
    // constructor.
    std::string scene;
    platform::Task<void> Init(std::shared_ptr<ISceneArgs> args) override {
        auto& log = LogOf(scene);
        // Counted before the possible throw, so a failed Init counts as well.
        ++log.inits;
        log.initArgs = args;
        // Init ends a frame later than it begins, so a caller that did not await it would reach
        // Play too early and miss the exception.
        co_await platform::NextFrame();
        // std::exchange empties the text as it takes it, so the next try gets through.
        if (!log.failInit.empty()) throw std::runtime_error(std::exchange(log.failInit, {}));
    }
    platform::Task<void> Play(std::shared_ptr<ISceneArgs> args) override {
        ++LogOf(scene).plays;
        LogOf(scene).playArgs = args;
        co_return;
    }
};

// Starts a scene's log afresh and registers its builder. The builder keeps its own copy of the
// name, since it runs long after this call has returned.
void RegisterMainScene(const std::string& name) {
    LogOf(name) = {};
    SceneManager::Register(name, [name](platform::Scene&) {
        ++LogOf(name).builds;
        auto& object = platform::GameObject::Create(name);
        object.AddComponent<TestMainScene>().scene = name;
    });
}

// A scene can be known to the manager and still be loading; both conditions have to hold.
bool SceneLoaded(const std::string& name) {
    auto* scene = SceneManager::GetScene(name);
    return scene != nullptr && scene->IsLoaded();
}

// Gives each test an asset folder of its own, which it may damage before calling
// GameScenes::Start. The tests then run frames until the chain has either started a main scene or
// stopped at the retry button.
class StartupChainTest : public hollowgate_tests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // SDL's dummy driver plays without a sound device. It has to be chosen before the chain
        // starts the audio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The shipped tables and texts and a small sound bank of the test's own.
        static int counter = 0;
        // The process id keeps test programs running side by side apart, the counter the tests
        // within one program.
        root =
            fs::temp_directory_path() / ("ev_startup_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        // Process ids come round again, so a folder left by an earlier run that broke off may have
        // the same name.
        fs::remove_all(root);
        fs::create_directories(root);
        // A real copy and not a link, because tests overwrite tables in it and must not touch the
        // source tree.
        fs::copy(fs::path(EV_SOURCE_DIR) / "Assets/conf", root / "conf", fs::copy_options::recursive);
        fs::copy(fs::path(EV_SOURCE_DIR) / "Assets/Resources", root / "Resources", fs::copy_options::recursive);
        fs::create_directories(root / "Audio");
        testing_support::WriteTone(root / "Audio/tone.wav", 0.5f);
        // The stream is a temporary, so the file is written out and closed when the statement
        // ends, before anything can read it. The bus ids come from SoundManager, so the bank
        // cannot drift from the ids the game looks up.
        std::ofstream(root / SoundEvents::MasterBank)
            << R"({"buses": {"music": ")" << SoundManager::MusicBusId << R"(", "sounds": ")" << SoundManager::SoundBusId
            << R"("}, "events": [
            {"name": "event:/Music/Castle", "file": "tone.wav", "kind": "music"},
            {"name": "event:/Music/Combat", "file": "tone.wav", "kind": "music"},
            {"name": "event:/UI/PressButton", "file": "tone.wav"}]})";
        // The loading screen's fonts and backdrop, as the build made them.
        const auto built = platform::AssetCatalogue::DefaultRoot();
        fs::copy(built / "Fonts", root / "Fonts", fs::copy_options::recursive);
        fs::create_directories(root / "2D/Backdrops");
        fs::copy_file(built / "2D/Backdrops/loading.png", root / "2D/Backdrops/loading.png");
        // The figures and item models, which the combat warm-up makes its hidden templates from.
        fs::create_directory_symlink(built / "Models", root / "Models");
        // The folder is complete by now. It becomes the asset root before the framework is
        // activated and the scenes are registered, so neither sees the default root.
        platform::AssetCatalogue::SetRoot(root.string());
        Hollowgate::Hollowgate::Activate();
        GameScenes::Register();
        // These names are also the keys for LogOf and SceneLoaded.
        RegisterMainScene("Castle");
        RegisterMainScene("Combat");
    }
    // Scenes go first, while audio and assets are still there for what their objects do on
    // leaving. The folder goes last; remove_all deletes the link to the models but not what it
    // points to, and the error code keeps a failed removal from throwing.
    void TearDown() override {
        SceneManager::UnloadAllNow();
        platform::AudioSystem::Shutdown();
        platform::AssetCatalogue::Reset();
        FrameworkTest::TearDown();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // Runs frames, noting every text the loading screen shows, until the condition holds.
    bool RunUntil(const std::function<bool()>& condition, int frames = 600) {
        // The condition is tested before each frame and once more after the last, so one that
        // already holds costs no frame. Texts are noted after a frame, so a text replaced within
        // the same frame is not seen. The limit turns a chain that hangs into a failed test.
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            RunFrames(1);
            if (Loader::HasInstance()) texts.insert(Loader::Instance().Text());
        }
        return condition();
    }
    // Until a main scene plays with the loading screen gone.
    bool Started() {
        // Plays are compared with the count at the call, so a scene that played earlier does not
        // satisfy a later wait.
        const int before = LogOf("Castle").plays + LogOf("Combat").plays;
        return RunUntil(
            [before] { return LogOf("Castle").plays + LogOf("Combat").plays > before && !Loader::HasInstance(); });
    }
    // The visible retry button is the sign that a try has ended in failure; a text alone could
    // belong to a step still running.
    bool Failed() {
        return RunUntil([] { return Loader::HasInstance() && Loader::Instance().RetryButtonVisible(); });
    }
    // Raises the button's click event directly, with no pointer input or hit test.
    void PressRetry() { Loader::Instance().m_RetryButton->Clicked().Raise(); }
    // Replaces the whole table. The path is relative to conf and has no extension; binary mode
    // keeps the line ends as given.
    void WriteTable(const std::string& path, const std::string& text) {
        std::ofstream(root / "conf" / (path + ".csv"), std::ios::binary | std::ios::trunc) << text;
    }

    fs::path root;
    std::set<std::string> texts;
};

// Nothing is stored beforehand, so this walks the chain from empty storage. Step 2/4 is not looked
// for, since no download is simulated here.
TEST_F(StartupChainTest, ANewPlayerGoesFromTheLoadingScreenIntoTheFirstFight) {
    GameScenes::Start();
    ASSERT_TRUE(Started());

    for (const char* text :
         {"1/4 - Initializing", "3/4 - Loading Resources", "4/4 - Loading Game", "Warming up shaders", ""})
        EXPECT_TRUE(texts.contains(text)) << text;
    EXPECT_TRUE(SceneLoaded("Combat"));
    EXPECT_FALSE(SceneLoaded("Castle"));
    EXPECT_FALSE(SceneLoaded(Preloader::SceneName));
    // One Init and one Play show that the chain neither repeats the scene's start nor skips a part
    // of it.
    EXPECT_EQ(LogOf("Combat").inits, 1);
    EXPECT_EQ(LogOf("Combat").plays, 1);
    EXPECT_EQ(MainManager::Instance().CurrentScene(), SceneVariance::Combat);
    // A new run on the first map, not yet saved; the services outlive the first scene.
    EXPECT_TRUE(CastleEnv::Instance().InCombat());
    EXPECT_TRUE(CombatEnv::Instance().HasSeed());
    EXPECT_TRUE(SaveManager::Instance().IsLoaded());
    EXPECT_TRUE(SoundManager::Instance().IsInitialized());
    // The very first run is quick, so the screen stayed up for the full intro time.
    EXPECT_GE(platform::Time::Now(), Preloader::IntroDuration);
    // The chain has already used up the one "new" answer; on untouched preferences this call would
    // return true.
    EXPECT_FALSE(IntroSave::TryNew());
}

TEST_F(StartupChainTest, TheLoadingStepsAreShownInThePlayersLanguage) {
    Hollowgate::Lang::SetLocale(Hollowgate::Lang::Locale::RU);
    GameScenes::Start();
    const bool started = Started();
    // The language is set back before the first assertion, because a failing ASSERT leaves the
    // test at once and would hand Russian on to later tests.
    Hollowgate::Lang::SetLocale(Hollowgate::Lang::Locale::EN);
    ASSERT_TRUE(started);
    for (const char* text :
         {"1/4 - Подготовка", "3/4 - Загрузка ресурсов", "4/4 - Загрузка игры", "Подготовка графики"})
        EXPECT_TRUE(texts.contains(text)) << text;
    // Guards against a step that shows its English text first and the translation afterwards.
    EXPECT_FALSE(texts.contains("1/4 - Initializing"));
}

TEST_F(StartupChainTest, ABrokenTableShowsItsMessageAndARetrySucceedsOnceItIsRepaired) {
    testing_support::ExpectLoggedError("Preload failed");
    // Written after SetUp copied the good table and before the chain starts, so the first try
    // already reads the broken one.
    WriteTable("rewards_scaling", "min_lvl,max_lvl\n2,10\n");
    GameScenes::Start();
    ASSERT_TRUE(Failed());
    const std::string message = Loader::Instance().Text();
    EXPECT_NE(message.find("ValidateRewardsScaling: failed"), std::string::npos) << message;
    // The chain stopped at the tables and did not go on to load the main scene.
    EXPECT_EQ(LogOf("Combat").builds, 0);

    // Pressing again while nothing changed fails the same way.
    PressRetry();
    ASSERT_TRUE(Failed());
    EXPECT_EQ(Loader::Instance().Text(), message);

    // No restart follows the repair: the retry succeeds only because it reads the table from disk
    // again.
    fs::copy_file(fs::path(EV_SOURCE_DIR) / "Assets/conf/rewards_scaling.csv", root / "conf/rewards_scaling.csv",
                  fs::copy_options::overwrite_existing);
    PressRetry();
    ASSERT_TRUE(Started());
    // The two failed tries added no scene, so this is the first build.
    EXPECT_EQ(LogOf("Combat").builds, 1);
    EXPECT_EQ(LogOf("Combat").plays, 1);
}

TEST_F(StartupChainTest, ARetryAfterTheSceneFailedStartsFromAFreshSceneWithTheStoresAsLoaded) {
    testing_support::ExpectLoggedError("Preload failed");
    // Set after SetUp, which clears the log. It is used up by the first Init, so the second try
    // finds it empty.
    LogOf("Combat").failInit = "The board could not be built";
    GameScenes::Start();
    ASSERT_TRUE(Failed());
    EXPECT_EQ(Loader::Instance().Text(), "The board could not be built");
    // Sound was up before the scene failed, so the retry meets services that are already running.
    EXPECT_TRUE(SoundManager::Instance().IsInitialized());

    PressRetry();
    // gtest evaluates the streamed text only when the assertion fails. After a success the loader
    // is gone.
    ASSERT_TRUE(Started()) << Loader::Instance().Text();
    // The failed scene went before the new one came; sound and storage were not started twice.
    EXPECT_EQ(LogOf("Combat").builds, 2);
    // The first Init threw and the second ran through, hence two inits but one play.
    EXPECT_EQ(LogOf("Combat").inits, 2);
    EXPECT_EQ(LogOf("Combat").plays, 1);
    EXPECT_EQ(SceneManager::LoadedScenes().size(), 2u);  // combat and the persistent objects
    EXPECT_FALSE(testing_support::Logged("Already Initialized"));
}

TEST_F(StartupChainTest, AStoredGameThatNeedsANewerProgramStopsTheChainWithItsMessageOnEveryTry) {
    testing_support::ExpectLoggedError("Preload failed");
    const std::string message = "TryShow..: AppUpdateRequired not implemented";
    // The chain is run just far enough for its listener to be attached; a notice raised earlier
    // would reach nobody.
    GameScenes::Start();
    ASSERT_TRUE(RunUntil(
        [] { return SaveManager::HasInstance() && SaveManager::Instance().AppUpdateRequired().HasHandlers(); }));
    // The storage's notice, as it comes while the save is handed over: the listener answers it with the
    // refusal and goes.
    auto& saves = SaveManager::Instance();
    try {
        // The listener's exception comes back through this call, so the caller of the notice sees
        // the refusal as well.
        saves.NeedToUpdateApp(99);
        ADD_FAILURE() << "the notice was not refused";
    } catch (const std::exception& error) {
        EXPECT_EQ(error.what(), message);
    }
    // The listener is detached even though it left by an exception; otherwise a retry would add a
    // second one.
    EXPECT_FALSE(saves.AppUpdateRequired().HasHandlers());
    ASSERT_TRUE(Failed());
    EXPECT_EQ(Loader::Instance().Text(), message);
    EXPECT_EQ(LogOf("Combat").builds + LogOf("Castle").builds, 0);

    // The flag stays: a retry ends the same way, and listens for one notice again.
    PressRetry();
    ASSERT_TRUE(RunUntil([&] { return saves.AppUpdateRequired().HandlerCount() == 1; }));
    ASSERT_TRUE(Failed());
    EXPECT_EQ(Loader::Instance().Text(), message);
    // On this try no notice is raised, so the new listener stays. A count of two would mean that
    // the first try had left its own behind.
    EXPECT_EQ(saves.AppUpdateRequired().HandlerCount(), 1u);
    EXPECT_EQ(LogOf("Combat").builds + LogOf("Castle").builds, 0);
}

TEST_F(StartupChainTest, AMissingSoundBankFailsItsStep) {
    testing_support::ExpectLoggedError("Preload failed");
    // SetUp has just written the bank; it must be gone before Start, as the chain loads it on the
    // way.
    fs::remove(root / SoundEvents::MasterBank);
    GameScenes::Start();
    ASSERT_TRUE(Failed());
    // The message has to name the missing file, because the loading screen shows it as it is.
    EXPECT_NE(Loader::Instance().Text().find("Master.bank.json"), std::string::npos) << Loader::Instance().Text();
    EXPECT_EQ(LogOf("Combat").builds, 0);
}

TEST_F(StartupChainTest, ADownloadShowsItsProgressAndAFailedOneFailsTheStep) {
    // 3 << 20 is 3145728 bytes and 1 << 16 is 65536, so the download takes 48 frames, well inside
    // the 600 that RunUntil allows, and the text is sampled many times on the way.
    platform::AssetCatalogue::Simulate({.downloadBytes = 3 << 20, .bytesPerFrame = 1 << 16, .changedCatalogues = {}});
    GameScenes::Start();
    ASSERT_TRUE(Started());
    EXPECT_TRUE(texts.contains("2/4 - Downloading update - 0MB/3MB (0%)"));
    // The first megabyte is reached after 16 frames (1048576 / 65536). The percentage is left
    // open, so the test does not depend on which frame was sampled.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
        return text.starts_with("2/4 - Downloading update - 1MB/3MB (");
    }));
}

TEST_F(StartupChainTest, AFailedDownloadFailsItsStep) {
    testing_support::ExpectLoggedError("Preload failed");
    // Two errors are logged for the one failure: by the asset layer and by the chain that gives
    // up.
    testing_support::ExpectLoggedError("[Assets]");
    // With 1 << 19 bytes a frame the whole 3 MB would take 6 frames.
    platform::AssetCatalogue::Simulate(
        {.downloadBytes = 3 << 20, .bytesPerFrame = 1 << 19, .failDownload = true, .changedCatalogues = {}});
    GameScenes::Start();
    ASSERT_TRUE(Failed());
    EXPECT_EQ(LogOf("Combat").builds, 0);
}

TEST_F(StartupChainTest, QuittingAndStartingAgainKeepsTheSaveAndAWonTutorialStartsInTheCastle) {
    GameScenes::Start();
    ASSERT_TRUE(Started());
    // The first run ends in combat with the tutorials open. Marking them completed and leaving
    // combat makes the state that should lead the next start to the castle.
    TutorialManager::Instance().SetSteps(CombatTutorialStep::Completed, CastleTutorialStep::Completed,
                                         Castle2TutorialStep::Completed);
    CastleEnv::Instance().SetCombat(false, true);
    // Every store was handed to the save manager: the forced save wrote all eleven documents.
    auto* save = SaveManager::Instance().Filesystem();
    ASSERT_NE(save, nullptr);
    for (const char* document : {"statistics", "user", "shop", "barracks", "dungeonSave", "blessingSave", "combat",
                                 "castle", "tutorial", "dailyQuestSave", "dailyRewardSave"})
        EXPECT_TRUE(save->Exists(document)) << document;
    // Kept to tell a loaded save from a new run, which would also have a seed.
    const auto firstSeed = CombatEnv::Instance().Seed();

    // Plays a quit and a new launch within one process: the quit notice, then scenes and audio
    // taken down, Restart, and the later part of SetUp again. The asset folder is used as it
    // stands and is not built anew.
    platform::FrameLoop::QuitNotice().Raise();
    SceneManager::UnloadAllNow();
    platform::AudioSystem::Shutdown();
    Restart();
    platform::AssetCatalogue::SetRoot(root.string());
    Hollowgate::Hollowgate::Activate();
    GameScenes::Register();
    // Registering resets the logs, so the counts below belong to the second run alone.
    RegisterMainScene("Castle");
    RegisterMainScene("Combat");
    GameScenes::Start();
    ASSERT_TRUE(Started());
    EXPECT_TRUE(SceneLoaded("Castle"));
    EXPECT_EQ(LogOf("Castle").plays, 1);
    EXPECT_EQ(TutorialManager::Instance().CombatCurrentStep(), CombatTutorialStep::Completed);
    // The same seed shows that the run came back from the stored documents.
    EXPECT_EQ(CombatEnv::Instance().Seed(), firstSeed);
}

// Uses IntroSave alone, without running the chain. A missing key counts as new and is stored as 1.
TEST_F(StartupChainTest, IntroSaveTheFirstRunIsNewOnceAndALaterVersionIsNeverNew) {
    EXPECT_TRUE(IntroSave::TryNew());
    EXPECT_EQ(platform::Preferences::GetInt(IntroSave::VersionKey), 1);
    EXPECT_FALSE(IntroSave::TryNew());
    // A higher stored version is neither new nor written back down to 1.
    platform::Preferences::SetInt(IntroSave::VersionKey, 2);
    EXPECT_FALSE(IntroSave::TryNew());
    EXPECT_EQ(platform::Preferences::GetInt(IntroSave::VersionKey), 2);
    // A version below 1 is treated like a missing one.
    platform::Preferences::SetInt(IntroSave::VersionKey, -3);
    EXPECT_TRUE(IntroSave::TryNew());
}

}  // namespace
