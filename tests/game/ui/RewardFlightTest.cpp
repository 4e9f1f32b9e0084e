/*
 * Tests the two effects that send reward icons to a counter. A tap on a reward button reads the
 * amount text, turns it into a number of icons and hands them to a shared runner, which flies them
 * on its own layer and takes them back into a pool. The coin effect spawns its coins one after
 * another, flies them to a target and makes that target pop. The first runs on even when the game
 * is paused, the second stops with game time, and the tests drive both frame by frame.
 */
#include "UiFixture.h"

#include "game/ui/CoinEffectNoAddons.h"
#include "game/ui/RewardAnimationMobileManager.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

using namespace Game;

namespace ui_game_test {

namespace {

// A reward panel: a button, a coin icon with its amount beside it, and a counter up in the corner.
struct RewardBench {
    // Plain pointers to objects that the scene owns; the bench itself frees nothing.
    UIButton* button = nullptr;
    UniversalRewardButton* rewards = nullptr;
    platform::Picture* icon = nullptr;
    UIText* amount = nullptr;
    platform::RectTransform* counter = nullptr;
};

}  // namespace

class RewardFlightTest : public DialogTest {
protected:
    RewardBench MakeBench(const std::string& amountText) {
        RewardBench bench;
        auto& panel = MakeRect("RewardPanel", manager->dialogRect->GetGameObject(), {0, -200}, {600, 400});
        bench.icon = &MakeImage("Icon", panel.GetGameObject(), {-100, 0}, {96, 96});
        // A sprite is needed even in a test, since a batch without a picture sends no icons.
        bench.icon->SetSprite(std::make_shared<platform::Sprite>());
        bench.amount = &Theme::Label("Amount", panel.GetGameObject(), "");
        bench.amount->SetText(amountText);
        // The counter hangs on the canvas and not on the panel, so the icons have to cross from
        // one parent to another.
        bench.counter = &MakeRect("CoinCounter", UI(), {400, 800}, {160, 64});
        bench.button = &Theme::Button("TakeButton", panel.GetGameObject(), ButtonKind::Confirm, "", 300);
        // The reward groups are set before the component wakes, as a template would have them.
        auto& object = bench.button->GetGameObject();
        object.SetActive(false);
        bench.rewards = &object.AddComponent<UniversalRewardButton>();
        bench.rewards->rewardsList.push_back({"gold_coin", platform::Handle<platform::Picture>(bench.icon),
                                              platform::Handle<UIText>(bench.amount),
                                              platform::Handle<platform::RectTransform>(bench.counter), 1.0f});
        object.SetActive(true);
        return bench;
    }
    platform::GameObject& UI() const { return manager->canvas->GetGameObject(); }
    std::vector<platform::RectTransform*> Flying() const {
        std::vector<platform::RectTransform*> icons;
        // The true takes in inactive objects as well: icons still waiting for their turn are
        // hidden, yet they count as in flight.
        for (auto* image : UI().GetComponentsInChildren<platform::Picture>(true))
            if (image->GetGameObject().Name() == "RewardIcon_gold_coin") icons.push_back(&image->GetRectTransform());
        return icons;
    }
};

TEST_F(RewardFlightTest, TheAmountSaysHowManyIconsFly) {
    auto bench = MakeBench("");
    // Spaces and a leading + or x, in either case, are skipped, so " X 4 " gives 4. Text without a
    // number gives 8, as a missing text does. The result is kept between 1 and 20: "-5" gives 1
    // and "250" gives 20.
    const std::vector<std::pair<std::string, int>> cases{{"+15", 15}, {"x3", 3}, {" X 4 ", 4}, {"abc", 8},
                                                         {"0", 1},    {"-5", 1}, {"250", 20}};
    for (const auto& [text, count] : cases) {
        bench.amount->SetText(text);
        EXPECT_EQ(bench.rewards->CloneCount(bench.amount), count) << text;
    }
    EXPECT_EQ(bench.rewards->CloneCount(nullptr), 8);
}

TEST_F(RewardFlightTest, TheRunnersLimitOnlyGrowsAndBoundsABatch) {
    auto& runner = RewardAnimationMobileManager::Instance();
    runner.Configure(0, 8);
    // A limit of 8 leaves the runner at 16, so it does not go below that.
    EXPECT_EQ(runner.MaxGlobalIcons(), 16);
    runner.Configure(40, 96);
    // The lower limit of 32 does not bring 96 down, and asking for 0 icons does not shrink the
    // pool of 40 made by the call before.
    runner.Configure(0, 32);
    EXPECT_EQ(runner.MaxGlobalIcons(), 96);
    EXPECT_EQ(runner.PooledCount(), 40u);

    RewardAnimationMobileManager::Batch batch;
    batch.animationParent = &Root().GetTransform();
    batch.sprite = std::make_shared<platform::Sprite>();
    batch.clonesCount = 90;
    runner.PlayBatch(batch);
    // The first batch takes 90 of the 96 places, so only 6 icons of the second one fly.
    runner.PlayBatch(batch);
    EXPECT_EQ(runner.ActiveCount(), 96u);
    // Nothing flies without a parent, a picture or a count.
    batch.clonesCount = 0;
    runner.PlayBatch(batch);
    EXPECT_EQ(runner.ActiveCount(), 96u);
}

TEST_F(RewardFlightTest, ATapSendsTheIconsOutAndOnToTheCounterEvenWhenTheGameIsPaused) {
    auto bench = MakeBench("+5");
    // At time scale 0 game time stands still, so the icons can move in the frames below only if
    // the flight runs on unscaled time.
    platform::Time::SetTimeScale(0.0f);
    TapOn(*bench.button);
    // The icons fly on a layer of their own over the whole canvas.
    platform::GameObject* layer = nullptr;
    for (const auto& child : UI().Children())
        if (child->Name() == RewardAnimationMobileManager::LayerName) layer = child.get();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetComponent<platform::Canvas>()->SortOrder(), manager->canvas->SortOrder() + 100);
    EXPECT_EQ(layer->SiblingIndex(), static_cast<int>(UI().ChildCount()) - 1);
    // "+5" asks for five icons, and all five exist right after the tap, although they set out one
    // after another.
    EXPECT_EQ(Flying().size(), 5u);

    // Both points are read before any frame runs and serve as fixed marks for the distances below.
    const glm::vec3 start = bench.icon->GetRectTransform().Position();
    const glm::vec3 goal = bench.counter->Position();
    RunFrames(9);  // 0.15 s: the first icons are out round the icon, the last is still waiting
    auto icons = Flying();
    int shown = 0;
    for (auto* icon : icons)
        if (icon->GetGameObject().ActiveSelf()) {
            ++shown;
            // An icon that is out must still be closer to where it started than the counter is, so
            // it has not yet gone on to the goal.
            EXPECT_LT(glm::distance(icon->Position(), start), glm::distance(start, goal));
        }
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 5);

    RunFrames(38);  // 0.78 s of the first icon's 0.8 s: it is about to land
    // The search starts from the full distance, so the check fails if no icon is in flight,
    // instead of passing by default.
    float nearest = glm::distance(start, goal);
    for (auto* icon : Flying()) nearest = std::min(nearest, glm::distance(icon->Position(), goal));
    EXPECT_LT(nearest, 0.05f * glm::distance(start, goal));
    // This makes 67 frames, about 1.12 s, which also covers the icons that set out later than the
    // first.
    RunFrames(20);
    EXPECT_TRUE(Flying().empty());
    auto& runner = RewardAnimationMobileManager::Instance();
    EXPECT_EQ(runner.ActiveCount(), 0u);
    // At least five, not exactly five, because the pool may hold icons prepared earlier.
    EXPECT_GE(runner.PooledCount(), 5u);
    // The time scale is static state, so it is put back to normal at the end.
    platform::Time::SetTimeScale(1.0f);
}

TEST_F(RewardFlightTest, WithoutRewardsOrACanvasNothingFlies) {
    auto& lone = platform::GameObject::Create("LoneButton");
    lone.SetActive(false);
    auto& rewards = lone.AddComponent<UniversalRewardButton>();
    lone.SetActive(true);
    // The two refusals come in order: an empty list is reported first, and only with an entry in
    // the list does the effect get as far as missing a root canvas.
    rewards.TriggerRewardEffect();
    EXPECT_TRUE(testing_support::Logged("Rewards List"));
    rewards.rewardsList.push_back({"gold_coin", {}, {}, {}, 1.0f});
    rewards.TriggerRewardEffect();
    EXPECT_TRUE(testing_support::Logged("root Canvas"));
    EXPECT_EQ(RewardAnimationMobileManager::Instance().ActiveCount(), 0u);
}

TEST_F(RewardFlightTest, CoinsBurstOnGameTimeAndPopTheirTargetAsTheyLand) {
    auto& effectObject = platform::GameObject::Create<platform::RectTransform>("CoinEffect", Root());
    auto& effect = effectObject.AddComponent<CoinEffectNoAddons>();
    effect.coinPool = platform::Handle<platform::GameObject>(&effectObject);
    effect.coinPrefab = [](platform::GameObject& parent) -> platform::GameObject& {
        return MakeImage("Coin", parent, {0, 0}, {64, 64}).GetGameObject();
    };
    auto& target = MakeRect("Purse", Root(), {300, 700}, {100, 100});
    effect.target = platform::Handle<platform::RectTransform>(&target);
    effect.coinsAmount = 3;
    auto& button = Theme::Button("CoinButton", Root(), ButtonKind::Main, "", 300);
    // The button sleeps while the trigger is added, so the effect is already assigned when the
    // trigger wakes.
    button.GetGameObject().SetActive(false);
    button.GetGameObject().AddComponent<CoinButtonTrigger>().effectManager =
        platform::Handle<CoinEffectNoAddons>(&effect);
    button.GetGameObject().SetActive(true);
    TapOn(button);
    // One coin of the three exists after the tap, as they are spawned in turn. The count stays at
    // 1 through the 30 paused frames, so the spawning waits for game time too.
    ASSERT_EQ(effect.PooledCoins().size(), 1u);

    // Paused, the coins hold where they are.
    platform::Time::SetTimeScale(0.0f);
    RunFrames(30);
    EXPECT_EQ(effect.PooledCoins().size(), 1u);
    platform::Time::SetTimeScale(1.0f);

    bool popped = false;
    // The pop is short, so the scale is read after every frame and the loop ends at the first
    // value above 1.1. It gives up after 90 frames, or 1.5 s.
    for (int frame = 0; frame < 90 && !popped; ++frame) {
        RunFrames(1);
        popped = target.LocalScale().x > 1.1f;
    }
    EXPECT_TRUE(popped);
    // One more second lets the remaining coins land and the target settle back to exactly 1.
    RunFrames(60);
    EXPECT_EQ(target.LocalScale().x, 1.0f);
    EXPECT_EQ(effect.PooledCoins().size(), 3u);
    for (const auto& coin : effect.PooledCoins()) EXPECT_FALSE(coin->ActiveSelf());
    // A second burst reuses the coins that landed.
    effect.SpawnCoins(glm::vec3(0.0f));
    EXPECT_EQ(effect.PooledCoins().size(), 3u);
}

}  // namespace ui_game_test
