// When the save manager writes: never before the tutorial combat ends, requested writes spaced by 5 s and
// written by the frame's check, everything at least every 60 s, and never over a save that failed to load.
#include "StateFixture.h"

#include "game/app/GameScenes.h"
#include "game/app/Loader.h"
#include "game/app/MainManager.h"
#include "game/ui/UIText.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Game;
using namespace state_tests;

namespace {

// Puts the save manager under the rules that decide when it writes. A test changes the stores,
// moves time on in one-second frames and reads how many transactions the save has counted; the
// stored text is compared where the content matters as well as the moment.
class SaveManagerTest : public StateTest {
protected:
    // A started castle game past every tutorial and one minute old.
    void StartInCastle() {
        // The forced save gives the 5 s and 60 s spacings a known starting moment. The counter is
        // zeroed after it, so a test counts just the writes that it causes itself. Leaving the
        // tutorials and the run comes first, because in the tutorial combat even a forced save is
        // refused.
        StartGame();
        FinishTutorials();
        castle->SetCombat(false, false);
        saves->Save(true);
        fs->transactions = 0;
    }
};

TEST_F(SaveManagerTest, AFirstStartClearsEveryStoreAndSavesNothingBeforeTheTutorialCombatEnds) {
    StartGame();
    EXPECT_TRUE(saves->IsLoaded());
    EXPECT_TRUE(castle->InCombat());
    EXPECT_EQ(user->Resources().GetCount("crystal"), 100);
    saves->Save(true);
    saves->Save(false);
    // Seventy seconds go past the 60 s periodic write, so the zero below covers that path as well
    // as the two calls above.
    RunFrames(70, 1.0);
    EXPECT_EQ(fs->transactions, 0);
    // Refusing to save in the tutorial combat is normal and leaves no log line, unlike the lock
    // after a failed load.
    EXPECT_TRUE(testing_support::LogGuard::Instance().Lines().empty());
}

TEST_F(SaveManagerTest, AnUnforcedSaveWaitsForTheFramesCheckAndBurstsMerge) {
    StartInCastle();
    // Ten seconds outlast the 5 s spacing that began with the write in StartInCastle. Without them
    // the request below would still be waiting after its single frame.
    RunFrames(10, 1.0);
    user->Resources().Add("gold_coin", 5);  // the request alone writes nothing inside the operation
    EXPECT_TRUE(saves->NeedSave());
    EXPECT_EQ(fs->transactions, 0);
    RunFrames(1, 1.0);
    EXPECT_EQ(fs->transactions, 1);
    // Two requests before the next check end in one write: the count goes from 1 to 2, not to 3.
    saves->Save(false);
    saves->Save(false);
    RunFrames(5, 1.0);  // exactly 5 s after the write is not yet enough
    EXPECT_EQ(fs->transactions, 1);
    RunFrames(1, 1.0);
    EXPECT_EQ(fs->transactions, 2);
    // A new game starts with 100 gold coins, so 105 shows that the stored document holds the added
    // five.
    EXPECT_NE(fs->Text("user").find(R"({"Kind":"gold_coin","Count":105})"), std::string::npos);
}

TEST_F(SaveManagerTest, InARunOnlyForcedSavesAndTheMinuteWriteReachTheSave) {
    StartInCastle();
    // Entering the run writes at once, although no time has passed since the save in
    // StartInCastle.
    castle->SetCombat(true, true);
    EXPECT_EQ(fs->transactions, 1);
    saves->Save(false);
    // In a run an unforced request is dropped, not put off, so nothing stays pending for a later
    // frame.
    EXPECT_FALSE(saves->NeedSave());
    // The minute is counted from the write made on entering the run. After exactly 60 s nothing is
    // due yet; the 61st second brings the write.
    RunFrames(60, 1.0);
    EXPECT_EQ(fs->transactions, 1);
    RunFrames(1, 1.0);
    EXPECT_EQ(fs->transactions, 2);
    castle->SetCombat(true, true);  // unchanged: nothing
    EXPECT_EQ(fs->transactions, 2);
}

TEST_F(SaveManagerTest, DuringTheCastleTutorialsOnlyForcedAndPeriodicWritesHappen) {
    StartGame();
    // The combat tutorial is over but the castle ones are not. Writing is therefore allowed, while
    // unforced requests are still ignored.
    tutorial->SetSteps(CombatTutorialStep::Completed, CastleTutorialStep::ToLobby, Castle2TutorialStep::SelectPaladin);
    castle->SetCombat(false, false);
    saves->Save(false);
    EXPECT_FALSE(saves->NeedSave());
    RunFrames(30, 1.0);
    EXPECT_EQ(fs->transactions, 0);
    // 30 + 31 frames make 61 s, one past the periodic limit, so the single write here is the
    // minute's and not the dropped request.
    RunFrames(31, 1.0);
    EXPECT_EQ(fs->transactions, 1);
}

TEST_F(SaveManagerTest, PausingWritesARequestedSaveAtOnceAndQuittingForcesOne) {
    StartInCastle();
    // Six seconds put the pause beyond the 5 s spacing that began with the write in StartInCastle.
    RunFrames(6, 1.0);
    platform::FrameLoop::NotifyPause(true);
    EXPECT_EQ(fs->transactions, 1);
    // No frame has run since the write on pausing, so the second transaction shows that quitting
    // does not wait for the spacing.
    platform::FrameLoop::QuitNotice().Raise();
    EXPECT_EQ(fs->transactions, 2);
}

TEST_F(SaveManagerTest, ARestartedGameReadsWhatWasWrittenAndWritesItBackUnchanged) {
    StartInCastle();
    // The changes touch several parts of the user and castle documents, so that a field lost in
    // writing or reading shows up in the text comparison at the end.
    user->Resources().Add("hero_card_random", 3);
    user->Energy().Change(-7);
    user->OnMapDefeat();
    user->UpdateRateApp(std::nullopt);
    castle->TryCompleteMap(0);
    castle->SetMenuAlert(CastleSceneVariant::Forge, true);
    saves->Save(true);
    const std::string userText = fs->Text("user");
    const std::string castleText = fs->Text("castle");
    const std::string tutorialText = fs->Text("tutorial");

    // The stores are destroyed and built anew, but the save under them stays, so the values below
    // can only come from the stored documents.
    Restart();
    EXPECT_TRUE(user->SaveLoaded());
    EXPECT_EQ(user->Resources().GetCount("hero_card_random"), 3);
    EXPECT_EQ(castle->MaxMapCompletedIndex(), 0);
    EXPECT_EQ(tutorial->CombatCurrentStep(), CombatTutorialStep::Completed);
    saves->Save(true);
    // Comparing whole texts is stricter than comparing values: a field that loading drops,
    // defaults or reorders would change the second writing.
    EXPECT_EQ(fs->Text("user"), userText);
    EXPECT_EQ(fs->Text("castle"), castleText);
    EXPECT_EQ(fs->Text("tutorial"), tutorialText);
}

TEST_F(SaveManagerTest, AMissingDocumentClearsOnlyItsStore) {
    // Put writes through the inner save and so does not raise the transaction counter.
    // SelectedUnits needs its five places, empty ones as null; a list of one is refused as a load
    // error.
    fs->Put("castle", R"({"ContentVersion":1,"InCombat":false,"MaxMapCompleted":3,)"
                      R"("SelectedUnits":["hr_knight",null,null,null,null]})");
    StartGame();
    EXPECT_TRUE(castle->SaveLoaded());
    EXPECT_EQ(castle->MaxMapCompletedIndex(), 3);
    // A store without a document starts from its defaults and reports that no save was loaded,
    // while the castle beside it keeps its stored progress.
    EXPECT_FALSE(user->SaveLoaded());
    EXPECT_EQ(user->Resources().GetCount("gold_coin"), 100);
}

TEST_F(SaveManagerTest, ASaveInARunWithoutItsSeedResumesOnANewFirstMapRun) {
    // The castle document says that a run is on, but the run has no seed to rebuild it from. Map 4
    // and level 3 are stored so that the zeros expected below can only come from a new run.
    fs->Put("combat", R"({"ContentVersion":1,"Seed":null,"CurrentMap":4,"CurrentLevel":3})");
    fs->Put("castle", R"({"ContentVersion":1,"InCombat":true,"MaxMapCompleted":5,)"
                      R"("SelectedUnits":["hr_knight",null,null,null,null]})");
    StartGame();
    ASSERT_TRUE(combat->HasSeed());
    EXPECT_EQ(combat->CurrentMap(), 0);
    EXPECT_EQ(combat->CurrentLevel(), 0);
    EXPECT_EQ(combat->Tries(), 3);
}

TEST_F(SaveManagerTest, AStoreThatFailsToLoadLocksSavingAndReachesTheFailureHandler) {
    fs->Put("castle", R"({"ContentVersion":1,"SelectedUnits":["hr_knight"]})");
    fs->Put("tutorial", R"({"ContentVersion":2,"IsCombatTutorialComplete":true,)"
                        R"("IsCastleTutorialComplete":true,"IsCastle2TutorialComplete":true})");
    // The stores are made without loading, because loading runs inside InitializationSuccess and
    // reports its outcome there. Handlers subscribed after StartGame would miss it.
    CreateStores();
    std::string failure;
    int completed = 0;
    auto a = saves->LoadingFailed().Subscribe([&](std::exception_ptr error) {
        // An exception_ptr gives no access to its message, so the error is rethrown to read it.
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            failure = e.what();
        }
    });
    auto b = saves->LoadingComplete().Subscribe([&] { ++completed; });
    saves->InitializationSuccess(*fs);
    EXPECT_EQ(failure, "CastleEnv.LoadContent: error save selected units count 1");
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(saves->IsLoaded());
    saves->Save(true);
    // Two minutes take in the periodic write too, so neither a forced save nor the passing of time
    // gets round the lock.
    RunFrames(120, 1.0);  // the refusal is logged once, not every frame
    EXPECT_EQ(fs->transactions, 0);
    const auto lines = testing_support::LogGuard::Instance().Lines();
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& line) { return line.find("Save: Locked in loading") != std::string::npos; }),
              1);
}

TEST_F(SaveManagerTest, AfterAnUpdateNoticeNothingIsWrittenAndAStoreRegisteredTwiceKeepsOnePlace) {
    StartInCastle();
    // The user store is already registered by CreateStores, so this is its second registration
    // with the same manager.
    saves->AddStorage(*user);
    saves->Save(true);
    EXPECT_EQ(fs->transactions, 1);
    int notices = 0;
    auto s = saves->AppUpdateRequired().Subscribe([&] { ++notices; });
    saves->NeedToUpdateApp(7);
    EXPECT_EQ(notices, 1);
    // Quitting forces a save in other states, as the pause test shows; after the notice that is
    // refused too, and the count stays at 1.
    platform::FrameLoop::QuitNotice().Raise();
    EXPECT_EQ(fs->transactions, 1);
    EXPECT_TRUE(testing_support::Logged("Save: IsAppUpdateRequired"));
}

// The castle or combat scene that a replaced save or a new game switches to.
class SwitchedScene : public platform::Component, public IMainSceneComponent {
public:
    // Both steps finish without waiting for anything, so the switch needs only the frames that the
    // scene loading itself takes.
    platform::Task<void> Init(std::shared_ptr<ISceneArgs>) override { co_return; }
    platform::Task<void> Play(std::shared_ptr<ISceneArgs>) override { co_return; }
};

// A name without a scene counts as not shown, so a test can ask about a scene that was dropped or
// not yet loaded.
bool Shown(const std::string& name) {
    auto* scene = platform::SceneManager::GetScene(name);
    return scene != nullptr && scene->IsLoaded();
}

class SaveManagerSceneTest : public SaveManagerTest {
protected:
    // A started castle game with its castle scene shown.
    MainManager& ShowCastle() {
        // The loading screen draws with the built fonts and backdrop.
        platform::AssetCatalogue::SetRoot(platform::AssetCatalogue::DefaultRoot());
        GameScenes::Register();
        // The lambda copies the name, because it runs when the scene is loaded, after the loop
        // variable is gone.
        for (std::string name : {"Castle", "Combat"})
            platform::SceneManager::Register(
                name, [name](platform::Scene&) { platform::GameObject::Create(name).AddComponent<SwitchedScene>(); });
        StartInCastle();
        auto& scenes = platform::GameObject::Create("scenes").AddComponent<MainManager>();
        // The manager is told which scene is current and the scene itself is loaded separately.
        // Forget does not wait for the load, so the frames after it let the load finish before the
        // test goes on.
        scenes.SetCurrentScene(SceneVariance::Castle);
        platform::SceneManager::LoadSceneAsync("Castle").Forget();
        RunFrames(2);
        return scenes;
    }
};

TEST_F(SaveManagerSceneTest, AReplacedSaveReloadsEveryStoreAndANewGameStartsInTheFirstRun) {
    auto& scenes = ShowCastle();
    // These crystals are in memory only. If the user store kept its state when the save is
    // replaced, the test would find 150 instead of 100.
    user->Resources().Add("crystal", 50);
    CountingFilesystem other(HG::Filesystem::CreateEmpty(std::nullopt));
    other.Put("castle", R"({"ContentVersion":1,"InCombat":false,"MaxMapCompleted":6,)"
                        R"("SelectedUnits":[null,null,null,null,null]})");
    int loads = 0;
    auto s = saves->LoadingComplete().Subscribe([&] { ++loads; });
    // The change of save takes effect over the following frames, which leaves a gap where the
    // stores still hold the old game. A write in that gap would put the old game into the new
    // save.
    saves->CurrentFSChanged(other);
    // Until the new save is loaded nothing is written, neither into the save that was let go nor over the
    // new one.
    saves->Save(true);
    EXPECT_EQ(fs->transactions, 0);
    EXPECT_EQ(other.transactions, 0);
    RunFrames(10);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(saves->Filesystem(), &other);
    EXPECT_EQ(castle->MaxMapCompletedIndex(), 6);
    EXPECT_EQ(user->Resources().GetCount("crystal"), 100);
    // The castle was shown again behind the loading screen, which is gone.
    EXPECT_TRUE(Shown("Castle"));
    EXPECT_FALSE(Loader::HasInstance());

    saves->ResetGame().Forget();
    RunFrames(10);
    // -1 means that no map is completed; 0 would already be the first map.
    EXPECT_EQ(castle->MaxMapCompletedIndex(), -1);
    EXPECT_TRUE(castle->InCombat());
    EXPECT_TRUE(combat->HasSeed());
    EXPECT_EQ(combat->CurrentMap(), 0);
    EXPECT_EQ(other.transactions, 0);  // a new game writes nothing by itself
    EXPECT_TRUE(Shown("Combat"));
    EXPECT_FALSE(Shown("Castle"));
    EXPECT_EQ(scenes.CurrentScene(), SceneVariance::Combat);
    EXPECT_FALSE(Loader::HasInstance());
}

TEST_F(SaveManagerSceneTest, AnEmptySaveInPlaceOfTheGameIsANewGameInItsFirstRun) {
    auto& scenes = ShowCastle();
    // The game must start outside a run, or being in combat afterwards would not prove that the
    // empty save was taken.
    ASSERT_FALSE(castle->InCombat());
    CountingFilesystem other(HG::Filesystem::CreateEmpty(std::nullopt));
    saves->CurrentFSChanged(other);
    RunFrames(10);
    EXPECT_TRUE(saves->IsLoaded());
    EXPECT_TRUE(castle->InCombat());
    EXPECT_TRUE(combat->HasSeed()) << "the fight of a new game would fail with \"Seed is not ready\"";
    EXPECT_EQ(combat->CurrentMap(), 0);
    EXPECT_EQ(scenes.CurrentScene(), SceneVariance::Combat);
    EXPECT_FALSE(Loader::HasInstance());
    EXPECT_EQ(other.transactions, 0);
}

TEST_F(SaveManagerSceneTest, AReplacedSaveThatCannotBeLoadedSaysSoAndWritesNothing) {
    ShowCastle();
    CountingFilesystem other(HG::Filesystem::CreateEmpty(std::nullopt));
    other.Put("castle", R"({"ContentVersion":1,"SelectedUnits":["hr_knight"]})");
    // The error is announced to the log guard before the load that logs it.
    testing_support::ExpectLoggedError("CastleEnv.LoadContent: error save selected units count 1");
    saves->CurrentFSChanged(other);
    RunFrames(10);
    EXPECT_FALSE(saves->IsLoaded());
    // Fatal on purpose, since the next line reads the text through the loader's instance. The
    // loading screen stays up to show the reason, whereas a successful load removes it.
    ASSERT_TRUE(Loader::HasInstance());
    EXPECT_EQ(Loader::Instance().m_ProgressText->GetText(),
              "The save cannot be loaded: CastleEnv.LoadContent: error save selected units count 1");
    platform::FrameLoop::QuitNotice().Raise();
    EXPECT_EQ(other.transactions, 0);
    EXPECT_EQ(fs->transactions, 0);
}

}  // namespace
