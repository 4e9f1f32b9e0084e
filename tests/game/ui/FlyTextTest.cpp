/*
 * Follows floating texts from the call that shows them to their return to a pool, first through
 * the canvas manager and UIHelper and then through real combat between units. Each text rises and
 * fades for a short flight, is switched off and waits in the pool of its kind for the next call.
 * The tests therefore look at active texts to see what is on screen and at hidden ones too when
 * they check reuse. Progress bars are tested here as well, since they share the helper.
 */
#include "UiFixture.h"

#include "game/combat/CombatFixture.h"
#include "game/ui/DialogAnimator.h"
#include "game/ui/FlyTextPanel.h"
#include "game/ui/TutorialPanel.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIText.h"
#include "hollowgate/lang/Lang.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Game;

namespace ui_game_test {

namespace {

// Shows 19.2 world units over the canvas height, so one world unit is 100 canvas units; the
// positions expected below rest on this.
void AddCamera() {
    auto& object = platform::GameObject::Create("Camera");
    object.GetTransform().SetPosition({0, 0, -10});
    auto& camera = object.AddComponent<platform::Camera>();
    camera.isMain = true;
    camera.orthographic = true;
    camera.orthographicSize = 9.6f;
}

// Pooled texts are inactive, so the default lists those in flight, while includeHidden lists every
// text made so far.
std::vector<UIText*> FlyTexts(const CanvasManager& manager, bool includeHidden = false) {
    return manager.flyTextPanel->GetGameObject().GetComponentsInChildren<UIText>(includeHidden);
}

float AlphaOf(const UIText& text) { return text.GetComponent<platform::CanvasGroup>()->Alpha(); }

}  // namespace

class FlyTextTest : public DialogTest {
protected:
    void BeforeCanvas() override { AddCamera(); }
};

TEST_F(FlyTextTest, APlainNoteRisesFadesAndGoesBackToItsPool) {
    UIHelper::FlightText("Not enough gold");
    auto shown = FlyTexts(*manager);
    ASSERT_EQ(shown.size(), 1u);
    UIText& text = *shown.front();
    EXPECT_EQ(text.GetText(), "Not enough gold");
    EXPECT_EQ(text.GetRectTransform().AnchoredPosition(), glm::vec2(0, 0));
    EXPECT_EQ(text.GetTransform().LocalScale(), glm::vec3(1));
    EXPECT_FLOAT_EQ(AlphaOf(text), 1.0f);
    // It lies over the dialogs and the tutorial's dim, and takes no taps.
    EXPECT_GT(manager->flyTextRect->GetGameObject().SiblingIndex(),
              manager->dialogRect->GetGameObject().SiblingIndex());
    EXPECT_GT(manager->flyTextRect->GetGameObject().GetComponent<platform::Canvas>()->EffectiveSortOrder(),
              manager->tutorialPanel->GetGameObject().GetComponent<platform::Canvas>()->EffectiveSortOrder());
    EXPECT_FALSE(text.RaycastTarget());

    RunFrames(36);  // 0.6 s of the 0.75 s flight
    const float midway = text.GetRectTransform().AnchoredPosition().y;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, FlyTextPanel::RiseHeight);
    EXPECT_GT(AlphaOf(text), 0.0f);
    EXPECT_LT(AlphaOf(text), 1.0f);

    // 48 frames in total are 0.8 s, just past the 0.75 s flight, so the text must be back in its
    // pool.
    RunFrames(12);
    EXPECT_FALSE(text.GetGameObject().ActiveSelf());
    EXPECT_EQ(manager->flyTextPanel->PooledCount(FlyTextType::None), 1u);

    // The next note takes the same text again, back at full strength where it starts.
    UIHelper::FlightText("Second");
    EXPECT_TRUE(text.GetGameObject().ActiveSelf());
    EXPECT_EQ(text.GetText(), "Second");
    EXPECT_FLOAT_EQ(AlphaOf(text), 1.0f);
    EXPECT_EQ(text.GetRectTransform().AnchoredPosition(), glm::vec2(0, 0));
    EXPECT_EQ(manager->flyTextPanel->PooledCount(FlyTextType::None), 0u);
    // Hidden texts count here, so a total of one proves that the second note reused the first
    // object.
    EXPECT_EQ(FlyTexts(*manager, true).size(), 1u);
}

TEST_F(FlyTextTest, NumbersOverATargetPopByTheirShareAndTwoAtOnceUseTwoTexts) {
    auto& target = platform::GameObject::Create("Target");
    target.GetTransform().SetPosition({2, 3, 0});
    manager->ShowFlyText("50", FlyTextType::Damage, &target.GetTransform(), false, 0.5f);
    // The true asks for a random offset around the target, which is why this text is checked
    // against a range and the other against a point.
    manager->ShowFlyText("7", FlyTextType::Damage, &target.GetTransform(), true, 0.0f);
    auto shown = FlyTexts(*manager);
    ASSERT_EQ(shown.size(), 2u);
    // Found by their words, so the test does not depend on the order of the children.
    const auto big = std::find_if(shown.begin(), shown.end(), [](UIText* t) { return t->GetText() == "50"; });
    ASSERT_NE(big, shown.end());
    EXPECT_NEAR((*big)->GetRectTransform().AnchoredPosition().x, 200.0f, 0.5f);
    EXPECT_NEAR((*big)->GetRectTransform().AnchoredPosition().y, 300.0f, 0.5f);
    // The last argument of ShowFlyText sets the pop: a share of 0.5 starts at 1 + 0.6 = 1.6 times
    // the size, and a share of 0 at plain size.
    EXPECT_FLOAT_EQ((*big)->GetTransform().LocalScale().x, 1.0f + 1.2f * 0.5f);
    const auto small = std::find_if(shown.begin(), shown.end(), [](UIText* t) { return t->GetText() == "7"; });
    ASSERT_NE(small, shown.end());
    const glm::vec2 offset = (*small)->GetRectTransform().AnchoredPosition() - glm::vec2(200, 300);
    // Up to 25 units of random offset, plus the half unit allowed for the conversion from world to
    // canvas.
    EXPECT_LE(std::abs(offset.x), 25.5f);
    EXPECT_LE(std::abs(offset.y), 25.5f);
    EXPECT_FLOAT_EQ((*small)->GetTransform().LocalScale().x, 1.0f);

    RunFrames(50);
    EXPECT_EQ(manager->flyTextPanel->PooledCount(FlyTextType::Damage), 2u);
    EXPECT_TRUE(FlyTexts(*manager).empty());
    // Each kind keeps its own pool: a heal makes a text of its own look.
    manager->ShowFlyText("12", FlyTextType::Heal, nullptr, false, 0.0f);
    // Two damage texts resting in their pool and one new heal text make three; with a shared pool
    // the total would have stayed at two.
    EXPECT_EQ(FlyTexts(*manager, true).size(), 3u);
}

TEST_F(FlyTextTest, DamageOverTimeKindsMapToTheirTexts) {
    EXPECT_EQ(FlyTextPanel::GetDotType(DOTType::Default), FlyTextType::Damage);
    EXPECT_EQ(FlyTextPanel::GetDotType(DOTType::Ignite), FlyTextType::DotIgnite);
    EXPECT_EQ(FlyTextPanel::GetDotType(DOTType::Poison), FlyTextType::DotPoison);
    // A value outside the known kinds must throw instead of quietly taking the look of ordinary
    // damage.
    EXPECT_THROW(FlyTextPanel::GetDotType(static_cast<DOTType>(7)), std::out_of_range);
}

// A bar filled while its dialog pops in (drawn smaller for a moment) shows the same fill once the
// dialog stands at its full size.
TEST_F(FlyTextTest, ABarSetDuringThePopInShowsItsFillAfterIt) {
    auto& dialog = MakeRect("Dialog", manager->dialogRect->GetGameObject(), {0, 0}, {600, 200});
    dialog.GetGameObject().SetActive(false);
    dialog.GetGameObject().AddComponent<DialogAnimator>();
    auto& bar = MakeRect("Bar", dialog.GetGameObject(), {0, 0}, {400, 40});
    auto& mask = bar.GetGameObject().AddComponent<platform::RectMask>();
    DialogAnimatorExtensions::TryShow(&dialog.GetGameObject());
    RunFrames(3);
    // Guards the test itself: if the dialog already stood at full size, the check after the
    // animation would prove nothing.
    ASSERT_LT(dialog.LocalScale().x, 0.99f);
    UIHelper::UpdateProgress(mask, 0.5f);
    RunFrames(30);
    ASSERT_FLOAT_EQ(dialog.LocalScale().x, 1.0f);
    // Half of the bar's 400 units. A fill worked out from the shrunken size on screen would come
    // out wrong once the dialog has grown.
    EXPECT_NEAR(mask.ClipRectInRoot().width, 200.0f, 0.01f);
    // A maximum of zero gives an empty bar and not a division by zero.
    UIHelper::UpdateProgress(mask, 3, 0);
    EXPECT_NEAR(mask.ClipRectInRoot().width, 0.0f, 0.01f);
    // 5 of 4 would be 1.25, or 500 units; the fill is held at the full 400.
    UIHelper::UpdateProgress(mask, 5, 4);
    EXPECT_NEAR(mask.ClipRectInRoot().width, 400.0f, 0.01f);
}

// The numbers of a fight: what a hit took, what a heal gave, and the words for a blocked or missed hit,
// over the unit that they concern.
class UnitFlyTextTest : public combat_test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        AddCamera();
        // The screen's fonts and pictures are in the built assets, the tables in the sources.
        const auto tables = platform::AssetCatalogue::Root();
        // The root is switched for as long as the canvas is built and runs its first frame, then
        // put back, so combat goes on reading its tables from where the base fixture left it.
        platform::AssetCatalogue::SetRoot(platform::AssetCatalogue::DefaultRoot());
        manager = &CanvasManager::Create();
        RunFrames(1);
        platform::AssetCatalogue::SetRoot(tables);
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (auto* text : manager->flyTextPanel->GetGameObject().GetComponentsInChildren<UIText>())
            texts.push_back(text->GetText());
        return texts;
    }
    CanvasManager* manager = nullptr;
};

TEST_F(UnitFlyTextTest, HitsHealsBlocksAndMissesShowTheirTexts) {
    using combat_test::UnitSpec;
    auto& attacker = AddUnit({.team = UnitTeam::TeamEnemy});
    auto& unit = AddUnit({.health = 1000});
    auto hit = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, true, true, false, false, 250);
    attacker.ApplyDamage(&unit, hit);
    ASSERT_EQ(Shown(), std::vector<std::string>{"250!"});
    auto* number = manager->flyTextPanel->GetGameObject().GetComponentsInChildren<UIText>().front();
    // 250 of 1000 health is a share of 0.25, which gives a scale of 1 + 1.2 * 0.25 = 1.3.
    EXPECT_FLOAT_EQ(number->GetTransform().LocalScale().x, 1.0f + 1.2f * 0.25f);
    // Over the unit's head, a little above its health bar, give or take the random offset.
    const glm::vec2 bar(manager->WorldToScreenPosition(unit.HealthBarPosition()));
    const glm::vec2 at = number->GetRectTransform().AnchoredPosition();
    EXPECT_GT(at.y, bar.y);
    EXPECT_LE(std::abs(at.x - bar.x), 25.0f);
    // Lets the text finish its flight, so the next exact comparison of Shown() is not upset by a
    // leftover.
    RunFrames(50);

    unit.Heal(100, false, false, true);
    // Differs from the heal above in its last flag alone, and that flag decides whether a text
    // appears: two heals, one "100".
    unit.Heal(100, false, false, false);
    EXPECT_EQ(Shown(), std::vector<std::string>{"100"});
    RunFrames(50);

    unit.AddCombatEffect(Effect("block 1"), false, false);
    auto blocked = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, true, false, false, false, 30);
    attacker.ApplyDamage(&unit, blocked);
    // Compared with the language table's own entry, so a change of wording does not break the
    // test.
    EXPECT_EQ(Shown(), std::vector<std::string>{Hollowgate::Lang::Instance().GetString("block")});
    RunFrames(50);

    // A hit that is not direct (damage over time) waits to be summed up once a second.
    auto dot = UnitDamageData::Create(DamageScaling::Magical, VOSpellHitType::None, false, false, false, false, 23);
    dot.IsDot = true;
    dot.DotType = DOTType::Poison;
    attacker.ApplyDamage(&unit, dot);
    EXPECT_TRUE(Shown().empty());
    // Called directly in place of waiting for the summing up; the 23 held back until now appears.
    unit.ShowDotDamage();
    EXPECT_EQ(Shown(), std::vector<std::string>{"23"});
    // Zero because the text is still in flight; it joins the pool of its kind after landing.
    EXPECT_EQ(manager->flyTextPanel->PooledCount(FlyTextType::DotPoison), 0u);
}

}  // namespace ui_game_test
