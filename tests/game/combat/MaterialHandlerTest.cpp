/*
 * Checks which materials a figure's renderer shows as its handler moves between the base,
 * transparent, stealth and dissolve looks, and that effect loops end with their effects. The
 * fixture builds a figure with two material slots, one holding the toon material and one a foreign
 * material, and most checks compare the renderer's current materials with those two pointers. Some
 * tests set the handler's flags directly; others add combat effects to the unit and expect the
 * look to follow.
 */
#include "CombatFixture.h"

#include "game/combat/passives/UnitPassives.h"
#include "game/combat/units/DragableMaterialHandler.h"
#include "game/combat/units/UnitAnimator.h"
#include "game/combat/units/UnitMaterialHandler.h"
#include "game/combat/vfx/UnitVFXPrefabs.h"
#include "platform/render/MeshRenderer.h"

namespace {

using Game::DragableMaterialHandler;
using Game::DragableMaterialVariant;
using platform::Material;

int Id(const char* name) { return Material::PropertyToID(name); }

class MaterialHandlerTest : public combat_test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        registry = &platform::GameObject::Create("UnitVFX").AddComponent<Game::UnitVFXPrefabs>();
        registry->UseDefaults();
        // The tests recognise the figure's own look by this pointer, so a copy with equal values
        // would not pass for it.
        toon = std::make_shared<Material>("Ember/Toon", "Own");
        toon->SetColor(Id("_BaseColor"), {0.2f, 0.4f, 0.6f, 1.0f});
        // A shader from outside the render pipeline, as imported models may bring.
        auto shader = std::make_shared<platform::Shader>("Imported/Unlit", platform::VertexLayout::Mesh,
                                                         std::vector<platform::ShaderPass>{},
                                                         std::vector<platform::ShaderProperty>{}, 2000);
        foreign = std::make_shared<Material>(shader, "Foreign");
    }

    // A board object with one renderer of two slots: the figure's own toon material and one that is
    // not the pipeline's.
    platform::MeshRenderer& AddRenderer(platform::GameObject& object) {
        auto& part = platform::GameObject::Create("Body", object);
        auto& renderer = part.AddComponent<platform::MeshRenderer>();
        renderer.SetSharedMaterials({toon, foreign});
        return renderer;
    }

    // The renderer and the animator are attached before the unit is initialised, so both are in
    // place when Init runs. The renderer member follows the figure added last, and the tests read
    // the shown materials through it.
    Game::Unit& AddFigureUnit(Game::UnitTeam team, std::shared_ptr<Game::AbstractUnitPassive> passive = nullptr) {
        auto& object = platform::GameObject::Create("Figure", units->GetGameObject());
        renderer = &AddRenderer(object);
        auto& animator = object.AddComponent<Game::UnitAnimator>();
        // The dissolve takes its length from the entry with the requested tag. Only Death is
        // listed, with 1.0 second, so any other tag has no duration to find.
        animator.tagDurations.items = {{"Death", 1.0f, 0.0f, 0.0f, 0.0f}};
        auto& unit = object.AddComponent<Game::Unit>();
        Game::UnitSource source;
        source.ObjectIndex = nextIndex++;
        source.Position = {3, 3};
        source.Passive1 = std::move(passive);
        source.Data = std::make_shared<Game::UnitData>(
            "hr_test", team, 1000, 100, 100, 0, 100, 1, 0.0f, 0.0f, std::vector<Game::EffectPtr>{},
            std::vector<Game::EffectPtr>{}, std::vector<Game::VOSpellHitType>{}, std::vector<Game::VOSpellHitType>{});
        unit.Init(source, false, false, false);
        unit.SyncUnit(true);
        return unit;
    }

    Game::UnitVFXPrefabs* registry = nullptr;
    std::shared_ptr<Material> toon;
    std::shared_ptr<Material> foreign;
    platform::MeshRenderer* renderer = nullptr;
};

TEST_F(MaterialHandlerTest, TransparencySwitchesToAFadedCopyAndBack) {
    auto& object = platform::GameObject::Create("Item");
    auto& shown = AddRenderer(object);
    DragableMaterialHandler handler(object, true);
    handler.SetTransparent(true);
    EXPECT_EQ(handler.ActiveVariant(), DragableMaterialVariant::Transparent);
    const auto& faded = shown.SharedMaterials();
    ASSERT_EQ(faded.size(), 2u);
    EXPECT_NE(faded[0], toon);
    // Only alpha drops, from 1.0 to 0.35; the blue of 0.6 checked next shows that the colour
    // itself is kept.
    EXPECT_FLOAT_EQ(faded[0]->GetColor(Id("_BaseColor")).a, 0.35f);
    EXPECT_FLOAT_EQ(faded[0]->GetColor(Id("_BaseColor")).b, 0.6f);
    EXPECT_FLOAT_EQ(faded[0]->GetFloat(Id("_Surface")), 1.0f);
    EXPECT_FLOAT_EQ(faded[0]->GetFloat(Id("_ZWrite")), 0.0f);
    EXPECT_EQ(faded[0]->GetRenderQueue(), platform::RenderQueue::Transparent);
    EXPECT_TRUE(faded[0]->IsKeywordEnabled("_ALPHABLEND_ON"));
    // A material that is not the pipeline's is copied as it is, so that part never fades.
    EXPECT_NE(faded[1], foreign);
    EXPECT_EQ(faded[1]->GetRenderQueue(), foreign->GetRenderQueue());
    EXPECT_FLOAT_EQ(toon->GetColor(Id("_BaseColor")).a, 1.0f);  // the own material is untouched
    handler.SetTransparent(false);
    EXPECT_EQ(shown.SharedMaterials(), (Game::MaterialArray{toon, foreign}));
    // The transparent variant owns a copy for each of the two slots, the foreign one included. The
    // base variant refers to the figure's own materials and so owns none.
    EXPECT_EQ(handler.GetVariantMaterials(DragableMaterialVariant::Transparent).OwnedCount(), 2u);
    EXPECT_EQ(handler.GetVariantMaterials(DragableMaterialVariant::Base).OwnedCount(), 0u);
    handler.Dispose();
    EXPECT_FALSE(handler.HasVariant(DragableMaterialVariant::Transparent));
    // Disposing drops the base variant too, so asking for its materials throws and does not return
    // an empty set.
    EXPECT_THROW((void)handler.GetVariantMaterials(DragableMaterialVariant::Base), std::out_of_range);
}

TEST_F(MaterialHandlerTest, EnemiesNeverTurnTransparent) {
    auto& unit = AddFigureUnit(Game::UnitTeam::TeamEnemy);
    auto& handler = *unit.MaterialHandler();
    EXPECT_FALSE(handler.HasVariant(DragableMaterialVariant::Transparent));
    handler.SetTransparent(true);
    // A request for a missing transparent variant is not even remembered. Stealth differs: its
    // flag is kept although the look stays the same.
    EXPECT_FALSE(handler.IsTransparent());
    EXPECT_EQ(renderer->SharedMaterials()[0], toon);
}

TEST_F(MaterialHandlerTest, StealthShowsOverTransparencyAndDissolveOverEverything) {
    // The stealth passive is what gives this figure a stealth variant; a figure of the same team
    // without a passive has none.
    auto stealthy = std::make_shared<Game::ApplyEffectPassive>("pa_stealth", "stealth 2");
    auto& unit = AddFigureUnit(Game::UnitTeam::TeamPlayer, stealthy);
    auto& handler = *unit.MaterialHandler();
    ASSERT_TRUE(handler.HasVariant(DragableMaterialVariant::Stealth));
    handler.SetTransparent(true);
    handler.SetStealth(true);
    EXPECT_EQ(handler.ActiveVariant(), DragableMaterialVariant::Stealth);
    const auto& stealth = renderer->SharedMaterials();
    EXPECT_EQ(stealth[0]->GetShader()->Name(), "Ember/Stealth");
    EXPECT_EQ(stealth[1], foreign);  // the foreign slot keeps its own look in template variants
    handler.SetStealth(false);
    // The transparent flag stayed set underneath, so ending stealth uncovers it and does not go
    // back to the base look.
    EXPECT_EQ(handler.ActiveVariant(), DragableMaterialVariant::Transparent);

    auto dissolve = handler.PlayDissolveEffect("Death");
    auto again = handler.PlayDissolveEffect("Death");
    // The second call returns a task that is already complete and leaves the running dissolve
    // alone, so awaiting it does not wait for the burn to end.
    EXPECT_TRUE(again.IsCompleted());  // only one dissolve runs
    EXPECT_EQ(handler.ActiveVariant(), DragableMaterialVariant::Dissolve);
    // Copying the shared pointer keeps hold of the burning material, so its final amount can be
    // read after the frames below.
    const auto burning = renderer->SharedMaterials()[0];
    EXPECT_EQ(burning->GetShader()->Name(), "Ember/Dissolve");
    // Both flags change during the dissolve, yet the variant stays, because dissolve outranks
    // them.
    handler.SetStealth(true);
    handler.SetTransparent(false);
    EXPECT_EQ(handler.ActiveVariant(), DragableMaterialVariant::Dissolve);
    // 70 frames of 1/60 second are about 1.17 seconds, just past the Death duration of 1.0.
    RunFrames(70, 1.0 / 60.0);
    EXPECT_TRUE(dissolve.IsCompleted());
    EXPECT_FLOAT_EQ(burning->GetFloat(Game::UnitMaterialHandler::DissolveAmount), 1.0f);
}

TEST_F(MaterialHandlerTest, UnitsThatCannotStealthKeepTheirLook) {
    auto& unit = AddFigureUnit(Game::UnitTeam::TeamPlayer);
    auto& handler = *unit.MaterialHandler();
    EXPECT_FALSE(handler.HasVariant(DragableMaterialVariant::Stealth));
    handler.SetStealth(true);
    EXPECT_TRUE(handler.IsStealth());
    EXPECT_EQ(renderer->SharedMaterials()[0], toon);
}

TEST_F(MaterialHandlerTest, ADissolveWithoutTheTagsDurationFailsAndChangesNothing) {
    auto& unit = AddFigureUnit(Game::UnitTeam::TeamPlayer);
    auto task = unit.MaterialHandler()->PlayDissolveEffect("Vanish");
    // The failure is stored in the task and not thrown by the call. It must be asserted first,
    // since rethrowing needs a stored exception.
    ASSERT_TRUE(task.IsFaulted());
    try {
        std::rethrow_exception(task.Exception());
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Can't get Vanish state animation duration");
    }
    EXPECT_FALSE(unit.MaterialHandler()->IsDissolving());
    EXPECT_EQ(renderer->SharedMaterials()[0], toon);
}

TEST_F(MaterialHandlerTest, TheStealthLookEndsWithItsMechanicHoweverItEnds) {
    auto stealthy = std::make_shared<Game::ApplyEffectPassive>("pa_stealth", "stealth 2");
    auto& unit = AddFigureUnit(Game::UnitTeam::TeamPlayer, stealthy);
    // The renderer is read anew on each call, so the same check serves before and after every
    // change of look.
    const auto stealthShader = [&] { return renderer->SharedMaterials()[0]->GetShader()->Name() == "Ember/Stealth"; };
    // Running out.
    unit.AddCombatEffect(Effect("stealth 0.5"), false, false);
    unit.SyncVFX();
    EXPECT_TRUE(stealthShader());
    // Six ticks are enough for a stealth of 0.5 to run out, and no SyncVFX call follows, so the
    // expiry itself has to restore the look.
    RunTicks(6);
    EXPECT_FALSE(stealthShader());
    // Taken away by an attack.
    unit.AddCombatEffect(Effect("stealth"), false, false);
    unit.SyncVFX();
    EXPECT_TRUE(stealthShader());
    unit.RemoveStealth();
    // No tick runs between the removal and this check, so the look must change within the call.
    // The cleanse below is held to the same rule.
    EXPECT_FALSE(stealthShader());
    // Cleansed.
    unit.AddCombatEffect(Effect("stealth 5"), false, false);
    unit.SyncVFX();
    EXPECT_TRUE(stealthShader());
    unit.ApplyCleanse(false, true);
    EXPECT_FALSE(stealthShader());
}

TEST_F(MaterialHandlerTest, EffectLoopsFollowTheEffectsAUnitCarries) {
    auto& unit = AddFigureUnit(Game::UnitTeam::TeamPlayer);
    unit.AddCombatEffect(Effect("stun 0.5"), false, false);
    auto& caster = AddUnit({Game::UnitTeam::TeamEnemy, {4, 4}});
    unit.AddCombatEffect(Effect("physical_dot_poison 10 0.5", Game::EffectSourceType::Attack, &caster), false, false);
    // The loops are listed in the order in which their effects were added, and each is named by
    // its effect kind.
    ASSERT_EQ(unit.EffectLoops().size(), 2u);
    EXPECT_EQ(unit.EffectLoops()[0].first, "stun");
    EXPECT_EQ(unit.EffectLoops()[1].first, "physical_dot_poison");
    RunTicks(7);
    EXPECT_TRUE(unit.EffectLoops().empty());
    // The stopped loops let their particles die out and then go.
    RunFrames(120, 1.0 / 60.0);
    // The list of loops empties as soon as the effects end, while the sequence objects live on
    // under the unit for a while. Two seconds of frames let them go as well.
    EXPECT_EQ(unit.GetGameObject().GetComponentsInChildren<Game::VFX::VFXSequence>(true).size(), 0u);
}

}  // namespace
