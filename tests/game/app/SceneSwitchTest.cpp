// The loading screen and the scene switch, on the real scene manager with two small main scenes.

#include "game/app/GameScenes.h"
#include "game/app/Loader.h"
#include "game/app/MainManager.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "platform/core/Time.h"
#include "platform/device/Preferences.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using platform::SceneManager;

// What the scenes report is kept outside them, because their components are destroyed on unload
// while the tests still need the events.
struct Seen {
    std::vector<std::string> events;  // "Castle init", "Combat play", ...
    std::shared_ptr<ISceneArgs> initArgs, playArgs;
    // A non-empty text makes the next Init throw it as its error, once.
    std::string failInit;
};
// The record is a function-local static and outlives a test, so SetUp has to clear it.
Seen& Log() {
    static Seen seen;
    return seen;
}

// A minimal main scene that records its calls. Both scenes are of this type and differ only in the
// name set by their builder.
class SwitchScene : public platform::Component, public IMainSceneComponent {
public:
    std::string name;
    // The event is logged before the wait, so it marks the start of Init. Waiting for a frame
    // makes Init finish later than its call, as a switch must be able to handle.
    platform::Task<void> Init(std::shared_ptr<ISceneArgs> args) override {
        Log().events.push_back(name + " init");
        Log().initArgs = args;
        co_await platform::NextFrame();
        // The exchange empties failInit before the throw, so only one Init fails and a following
        // switch can succeed.
        if (!Log().failInit.empty()) throw std::runtime_error(std::exchange(Log().failInit, {}));
    }
    platform::Task<void> Play(std::shared_ptr<ISceneArgs> args) override {
        Log().events.push_back(name + " play");
        Log().playArgs = args;
        co_return;
    }
    void OnDestroy() override { Log().events.push_back(name + " unloaded"); }
};

class SceneSwitchTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::Preferences::Reset();
        Log() = {};
        // Images resolve at once to a null sprite, so the loading screen does not wait for picture
        // files.
        SpriteItem::Loader() = [](const std::string&) {
            return platform::AssetHandle<platform::Sprite>(
                platform::Task<std::shared_ptr<platform::Sprite>>::FromResult(nullptr));
        };
        GameScenes::Register();
        // The builder runs later, when the scene loads, so it captures its own copy of the name;
        // the loop variable is gone by then.
        for (std::string name : {"Castle", "Combat"})
            SceneManager::Register(name, [name](platform::Scene&) {
                platform::GameObject::Create(name).AddComponent<SwitchScene>().name = name;
            });
        manager = &platform::GameObject::Create("Services").AddComponent<MainManager>();
        RunFrames(1);
    }
    void TearDown() override {
        SceneManager::UnloadAllNow();
        platform::Preferences::Reset();
        EngineTest::TearDown();
    }
    template <typename T>
    T Await(platform::Task<T> task, int frames = 120) {
        // Frames run until the task completes or the limit is reached, so a stuck switch cannot
        // hang the test. Result() then passes on the task's value or rethrows its error.
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) RunFrames(1);
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    bool Loaded(const std::string& name) {
        // GetScene can give null, which counts as not loaded.
        auto* scene = SceneManager::GetScene(name);
        return scene != nullptr && scene->IsLoaded();
    }

    MainManager* manager = nullptr;
};

TEST_F(SceneSwitchTest, TheLoadingScreenIsSharedUntilItIsHiddenAndStartsAfreshAfterwards) {
    Loader* first = Await(Loader::Show());
    first->SetText("Initialize storage error code Halt");
    first->ChangeRetryButton(true);
    // Showing the screen while it is up gives the same Loader with its text and button untouched,
    // so a second caller does not wipe the first one's message.
    Loader* second = Await(Loader::Show());
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->Text(), "Initialize storage error code Halt");
    EXPECT_TRUE(second->RetryButtonVisible());

    Await(Loader::Hide());
    EXPECT_FALSE(Loader::HasInstance());
    EXPECT_FALSE(Loaded(Loader::SceneName));
    // Hiding twice does not throw at the call: the error is stored in the returned task and comes
    // out of Result(). The inner catch checks the message and rethrows, so that EXPECT_THROW can
    // check the type as well.
    auto again = Loader::Hide();
    ASSERT_TRUE(again.IsFaulted());
    EXPECT_THROW(
        try { again.Result(); } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Loader already removed");
            throw;
        },
        std::runtime_error);

    Loader* third = Await(Loader::Show());
    EXPECT_FALSE(third->RetryButtonVisible());
    EXPECT_EQ(third->Text(), "");
}

TEST_F(SceneSwitchTest, TheRetryButtonRaisesItsEventOnlyWhenSomeoneListens) {
    Loader* loader = Await(Loader::Show());
    loader->ChangeRetryButton(true);
    RunFrames(1);
    loader->OnRetryPressed();  // nobody listens: nothing happens
    int presses = 0;
    // The count must end at 1, from the click alone; the press made before anyone subscribed is
    // not kept and delivered later.
    auto subscription = loader->RetryPressed().Subscribe([&] { ++presses; });
    loader->m_RetryButton->Clicked().Raise();
    EXPECT_EQ(presses, 1);
}

TEST_F(SceneSwitchTest, ASwitchUnloadsTheShownSceneAndHandsTheSameArgumentsToInitAndPlay) {
    Await(manager->ChangeScene(SceneVariance::Combat, nullptr));
    EXPECT_TRUE(Loaded("Combat"));
    EXPECT_FALSE(Loader::HasInstance());

    auto args = std::make_shared<CastleSceneArgs>();
    Await(manager->ChangeScene(SceneVariance::Castle, args));
    // The whole sequence is compared, so it also shows that the old scene is gone before the new
    // one's Init starts.
    EXPECT_EQ(Log().events, (std::vector<std::string>{"Combat init", "Combat play", "Combat unloaded", "Castle init",
                                                      "Castle play"}));
    // These compare shared pointers: Init and Play must get the very object passed to ChangeScene,
    // not an equal copy.
    EXPECT_EQ(Log().initArgs, args);
    EXPECT_EQ(Log().playArgs, args);
    EXPECT_FALSE(Loaded("Combat"));
    EXPECT_EQ(manager->CurrentScene(), SceneVariance::Castle);

    // To no scene: the castle goes and the loading screen stays for the next switch, which unloads nothing.
    Await(manager->ChangeScene(SceneVariance::None, nullptr));
    EXPECT_FALSE(Loaded("Castle"));
    EXPECT_TRUE(Loader::HasInstance());
    EXPECT_EQ(manager->CurrentScene(), SceneVariance::None);
    Await(manager->ChangeScene(SceneVariance::Combat, nullptr));
    EXPECT_TRUE(Loaded("Combat"));
    EXPECT_FALSE(Loader::HasInstance());
}

TEST_F(SceneSwitchTest, SwitchesAskedForTogetherRunOneAfterTheOther) {
    auto toCastle = manager->ChangeScene(SceneVariance::Castle, nullptr);
    // The second switch is requested while the first is still under way. Only the second is
    // awaited; finding the first succeeded afterwards proves that they ran in order.
    auto toCombat = manager->ChangeScene(SceneVariance::Combat, nullptr);
    EXPECT_TRUE(manager->IsChanging());
    Await(std::move(toCombat));
    EXPECT_TRUE(toCastle.IsSucceeded());
    EXPECT_EQ(Log().events, (std::vector<std::string>{"Castle init", "Castle play", "Castle unloaded", "Combat init",
                                                      "Combat play"}));
    EXPECT_TRUE(Loaded("Combat"));
    EXPECT_FALSE(Loaded("Castle"));
    EXPECT_FALSE(manager->IsChanging());
}

TEST_F(SceneSwitchTest, AFailedSwitchLeavesItsMessageOnTheLoadingScreen) {
    Log().failInit = "The castle could not be built";
    auto change = manager->ChangeScene(SceneVariance::Castle, nullptr);
    // Await is not used here because its Result() would rethrow the expected failure and end the
    // test.
    for (int i = 0; i < 60 && !change.IsCompleted(); ++i) RunFrames(1);
    ASSERT_TRUE(change.IsFaulted());
    ASSERT_TRUE(Loader::HasInstance());
    EXPECT_EQ(Loader::Instance().Text(), "The castle could not be built");
    // The next switch goes on from there.
    Await(manager->ChangeScene(SceneVariance::Combat, nullptr));
    EXPECT_TRUE(Loaded("Combat"));
    EXPECT_FALSE(Loaded("Castle"));
}

}  // namespace
