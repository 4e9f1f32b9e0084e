/*
 * Drives a store of temporary bonuses through activation, refusal and saving. Each test starts
 * from a component that was just created and reset, with a listener counting its change events.
 * Activating a kind raises that kind's level and a shared counter and fills the effect list;
 * deactivating empties the list but keeps level and counter, so later activations build on earlier
 * ones. A bonus has to be deactivated before another can start. State is saved and loaded both as
 * a struct and as JSON bytes.
 */
#include "game/state/BlessingEnv.h"

#include "RosterFixture.h"

#include "game/combat/effects/EffectDesc.h"
#include "platform/services/Bytes.h"

#include <gtest/gtest.h>

using namespace Game;

namespace {

class BlessingEnvTest : public roster_test::StateTest {
protected:
    // The listener is attached after ResetContent, so nothing the reset may raise is counted and
    // every test begins with changes at zero.
    void SetUp() override {
        StateTest::SetUp();
        blessing = &platform::GameObject::Create("blessing").AddComponent<BlessingEnv>();
        blessing->ResetContent();
        blessing->ActiveMainBonusChanged.Add([this] { ++changes; });
    }
    std::vector<std::string> EffectKinds() {
        std::vector<std::string> kinds;
        for (const auto& effect : blessing->BlessingEffectsList()) kinds.push_back(effect->DescKind());
        return kinds;
    }
    // Ends with no bonus active, which is what lets a test call it repeatedly: a second activation
    // on top of an active one throws.
    void RunOnce(const std::string& kind) {
        blessing->ActivateMainBonus(kind);
        blessing->DeactivateMainBonus();
    }

    BlessingEnv* blessing = nullptr;
    int changes = 0;
};

TEST_F(BlessingEnvTest, ActivationRaisesTheLevelAndCounterAndExtrasUnlockByCount) {
    EXPECT_EQ(blessing->GetMaxActivations(), 4);
    blessing->ActivateMainBonus("ad_damage");
    EXPECT_EQ(blessing->GetMainBonus("ad_damage").Level, 1);
    EXPECT_EQ(blessing->ActivationsCounter(), 1);
    // With the counter at 1 the list holds only the bonus's own effect; no extra is unlocked yet.
    EXPECT_EQ(EffectKinds(), std::vector<std::string>{"inc_phys_damage"});
    EXPECT_TRUE(blessing->HasCombatEffectsActive());
    EXPECT_EQ(changes, 1);
    blessing->DeactivateMainBonus();
    EXPECT_TRUE(blessing->BlessingEffectsList().empty());
    EXPECT_TRUE(blessing->GetCombatEffects().empty());
    EXPECT_EQ(changes, 2);

    blessing->ActivateMainBonus("ad_damage");
    EXPECT_EQ(blessing->GetMainBonus("ad_damage").Level, 1);  // the top configured level
    // The second activation unlocks the first extra, which is listed after the bonus's own effect.
    EXPECT_EQ(EffectKinds(), (std::vector<std::string>{"inc_phys_damage", "inc_health"}));
    blessing->DeactivateMainBonus();
    for (int i = 0; i < 4; ++i) RunOnce("ad_resources");
    // Two runs of ad_damage and four of ad_resources make six activations, but the counter stops
    // at GetMaxActivations, which is 4.
    EXPECT_EQ(blessing->ActivationsCounter(), 4);
    blessing->ActivateMainBonus("ad_resources");
    EXPECT_EQ(blessing->DropsBonus(), 15);
    // ad_resources gives a drops bonus and no effect of its own, so both entries here are extras
    // unlocked by the counter.
    EXPECT_EQ(EffectKinds(), (std::vector<std::string>{"inc_health", "inc_health"}));
    std::vector<std::string> shown;
    for (const auto& desc : blessing->GetCombatEffects()) shown.push_back(desc->Kind);
    EXPECT_EQ(shown, (std::vector<std::string>{"inc_health", "inc_health"}));
    // Seven activations leave two entries, because a kind keeps one entry however often it runs.
    EXPECT_EQ(blessing->MainBonuses().size(), 2u);
}

TEST_F(BlessingEnvTest, RefusedActivationsChangeNothing) {
    blessing->ActivateMainBonus("ad_damage");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ad_resources", "main bonus cannot be activated because there is another active bonus: 'ad_damage', kind: "
                         "'ad_resources'"},
    };
    for (const auto& [kind, message] : cases) {
        try {
            blessing->ActivateMainBonus(kind);
            ADD_FAILURE() << kind;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
    blessing->DeactivateMainBonus();
    // The successful activation and deactivation above have already raised events, so the later
    // check compares against this count and not against zero.
    const int before = changes;
    // Nothing is active now, so these kinds are refused for themselves. The refusal must come
    // before any write: no entry is added for the kind and the counter stays at 1.
    for (const std::string kind : {"ad_nothing", "ad_damage_bonus"}) {
        EXPECT_THROW(blessing->ActivateMainBonus(kind), std::runtime_error) << kind;
        EXPECT_FALSE(blessing->HasActiveMainBonus());
        EXPECT_EQ(blessing->ActivationsCounter(), 1);
        EXPECT_EQ(blessing->MainBonuses().size(), 1u);
    }
    EXPECT_EQ(changes, before);
}

TEST_F(BlessingEnvTest, AnActiveBonusSurvivesTheSaveAndAnUnknownOneIsDropped) {
    blessing->ActivateMainBonus("ad_resources");
    BlessingSave save;
    blessing->SaveContent(save);
    // Clears the live state first, so the 15 checked after loading can come only from the save.
    blessing->ResetContent();
    EXPECT_EQ(blessing->DropsBonus(), 0);
    EXPECT_TRUE(blessing->BlessingEffectsList().empty());
    blessing->LoadContent(save);
    EXPECT_EQ(blessing->ActiveMainBonusKind(), "ad_resources");
    EXPECT_EQ(blessing->DropsBonus(), 15);

    BlessingSave broken;
    broken.ActiveMainBonusKind = "ad_damage_bonus";
    broken.MainBonuses = std::vector<BlessingMainBonusData>{{"ad_damage_bonus", 1}};
    blessing->ResetContent();
    // The expected error is announced before the load that logs it. The load itself succeeds and
    // just leaves no bonus active.
    testing_support::ExpectLoggedError("active bonus 'ad_damage_bonus' has no configured level 1");
    blessing->LoadContent(broken);
    EXPECT_FALSE(blessing->HasActiveMainBonus());
    EXPECT_TRUE(blessing->BlessingEffectsList().empty());
}

}  // namespace

namespace {

TEST_F(BlessingEnvTest, TheDocumentWritesNullForNoActiveBonusAndRejectsWrongTypes) {
    blessing->RegisterFileName();
    const auto empty = nlohmann::json::parse(platform::ToText(blessing->SaveBytes()));
    EXPECT_TRUE(empty["ActiveMainBonusKind"].is_null());
    EXPECT_EQ(empty["ContentVersion"], 1);
    blessing->ActivateMainBonus("ad_damage");
    const std::string text = platform::ToText(blessing->SaveBytes());
    EXPECT_EQ(nlohmann::json::parse(text)["MainBonuses"][0]["Kind"], "ad_damage");
    blessing->LoadBytes(platform::ToBytes(text));
    EXPECT_EQ(blessing->ActiveMainBonusKind(), "ad_damage");
    EXPECT_EQ(platform::ToText(blessing->SaveBytes()), text);
    // Neither a quoted number nor a boolean is coerced into an integer field: "2" is not read as
    // 2, nor true as level 1.
    EXPECT_THROW(blessing->LoadBytes(platform::ToBytes(R"({"ActivationsCounter":"2"})")), std::exception);
    EXPECT_THROW(blessing->LoadBytes(platform::ToBytes(R"({"MainBonuses":[{"Kind":"ad_damage","Level":true}]})")),
                 std::exception);
}

}  // namespace
