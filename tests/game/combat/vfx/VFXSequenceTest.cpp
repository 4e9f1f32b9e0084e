/*
 * Plays visual-effect sequences frame by frame and checks when they show, finish and disappear.
 * The timing tests build a template, instantiate a copy of it, start that copy with PlaySequence
 * and step frames until the returned task completes, so durations are compared as counts of 0.1
 * second frames. Handles taken before the run tell afterwards whether an object was destroyed. The
 * last tests turn to the registry that hands out copies by name and to the warm-up handler that
 * prepares effects and materials before they are played.
 */
#include "game/combat/vfx/VFXSequence.h"

#include "../CombatFixture.h"

#include "game/combat/board/HexagonalCell.h"
#include "game/combat/vfx/UnitVFXPrefabs.h"
#include "game/combat/vfx/VFXPresets.h"
#include "game/combat/vfx/VFXWarmupHandler.h"
#include "platform/core/Log.h"

#include <stdexcept>

namespace {

using namespace Game::VFX;

// Both ends of the lifetime range get the same value, so the particles live equally long and a
// test can predict when the last one dies. Each call makes a new effect object, even for equal
// arguments, and the warm-up test relies on that when it counts assets.
std::shared_ptr<const platform::ParticleEffect> Puff(float lifetime, int count = 4) {
    platform::ParticleSettings s;
    s.duration = 0.1f;
    s.bursts = {{0.0f, count, 1, 0.1f}};
    s.lifetime = {lifetime, lifetime};
    return std::make_shared<platform::ParticleEffect>("Puff", s);
}

// A single element with a single effect at the unit's root leaves delay and lifetime as the two
// inputs that decide the timing.
VFXSequenceTemplate OneGroup(float delay, float lifetime) {
    VFXElementTemplate element;
    element.name = "Group";
    element.settings = {UnitAnchor::Root, delay};
    element.effects = {Puff(lifetime)};
    return {"Test", {element}};
}

// A spot on the board to play effects at, as skills play their area hits on cells.
class Spot : public Game::PositionObject {};

class VFXSequenceTest : public combat_test::CombatFixture {
protected:
    Spot& MakeSpot(Game::CellPosition cell) {
        auto& spot = platform::GameObject::Create("Spot").AddComponent<Spot>();
        spot.SetPosition(cell);
        return spot;
    }

    // Frames of a tenth of a second, one game tick each, until the task completes.
    int TicksUntilDone(const platform::Task<void>& task, int limit = 600) {
        // The frame runs before the task is looked at, so the smallest result is 1, even for a
        // task that was complete on entry. A test that expects zero ticks has to look at the task
        // or the object itself first, as the delay test does.
        for (int ticks = 1; ticks <= limit; ++ticks) {
            RunFrames(1, 0.1);
            if (task.IsCompleted()) return ticks;
        }
        // -1 marks a task still running after the limit, which is 60 seconds with the default of
        // 600 frames. Callers that need just an end within the limit can therefore test for a
        // result above 0.
        return -1;
    }
};

// With no elements there is nothing to wait for, so the task has succeeded by the time
// PlaySequence returns. The copy's own removal is checked a frame later, through the handle,
// because the reference must not be used once the object is gone.
TEST_F(VFXSequenceTest, AnEmptySequenceCompletesAtOnceAndGoes) {
    auto& spot = MakeSpot({1, 1});
    auto& sequence = VFXSequenceTemplate{"Empty", {}}.Instantiate();
    const platform::Handle<VFXSequence> handle(sequence);
    auto task = sequence.PlaySequence(VFXSequenceProperties::Create(spot, 1.0f));
    EXPECT_TRUE(task.IsSucceeded());
    RunFrames(1);
    EXPECT_FALSE(handle);
}

TEST_F(VFXSequenceTest, ElementDelaysCountGameTicks) {
    struct Case {
        float delay;
        float rate;
        int ticks;
    };
    // The expected tick is the delay divided by the rate, rounded up to whole ticks of 0.1 s: 0.25
    // at rate 1 needs 3 ticks, while at rate 2 it shrinks to 0.125 and needs 2. A delay of 0 shows
    // the element within the PlaySequence call, before any frame runs.
    const Case cases[] = {{0.05f, 1.0f, 1}, {0.25f, 1.0f, 3}, {0.25f, 2.0f, 2}, {0.0f, 1.0f, 0}};
    for (const auto& c : cases) {
        auto& spot = MakeSpot({1, 1});
        auto& sequence = OneGroup(c.delay, 0.3f).Instantiate();
        auto* element = sequence.sequenceElements.front().vfx.TryGet();
        ASSERT_NE(element, nullptr);
        // The element can be destroyed while frames run, so the later checks test this handle
        // before they go through it.
        const platform::Handle<platform::GameObject> elementObject(element->GetGameObject());
        auto task = sequence.PlaySequence(VFXSequenceProperties::Create(spot, c.rate));
        int shownAfter = elementObject->ActiveSelf() ? 0 : -1;
        // The loop is skipped when the element already showed at tick 0. An element that stays
        // hidden for 10 ticks leaves shownAfter at -1, which matches no case.
        for (int tick = 1; shownAfter < 0 && tick <= 10; ++tick) {
            RunFrames(1, 0.1);
            if (elementObject && elementObject->ActiveSelf()) shownAfter = tick;
        }
        EXPECT_EQ(shownAfter, c.ticks) << c.delay << " at " << c.rate;
        // The element plays under its root while it shows.
        if (elementObject) EXPECT_EQ(elementObject->Parent(), &spot.GetGameObject());
        // Plays the sequence out so that it does not run on into the next case.
        TicksUntilDone(task);
    }
}

TEST_F(VFXSequenceTest, AGroupLastsAsLongAsItsParticlesLive) {
    struct Case {
        float lifetime;
        float rate;
        int minTicks;
        int maxTicks;
    };
    // The particles' life on the frame clock, scaled by the play rate, and a frame to notice it.
    const Case cases[] = {{0.5f, 1.0f, 5, 6}, {1.0f, 1.0f, 10, 11}, {1.0f, 2.0f, 5, 6}};
    for (const auto& c : cases) {
        auto& spot = MakeSpot({1, 1});
        auto& sequence = OneGroup(0.0f, c.lifetime).Instantiate();
        const platform::Handle<VFXSequence> handle(sequence);
        auto task = sequence.PlaySequence(VFXSequenceProperties::Create(spot, c.rate));
        const int ticks = TicksUntilDone(task);
        EXPECT_GE(ticks, c.minTicks) << c.lifetime << " at " << c.rate;
        EXPECT_LE(ticks, c.maxTicks) << c.lifetime << " at " << c.rate;
        RunFrames(1);
        EXPECT_FALSE(handle) << "a played copy destroys itself";
    }
}

TEST_F(VFXSequenceTest, ParticlesThatNeverAppearTimeOut) {
    std::vector<std::string> warnings;
    // The subscription is declared after the vector it writes to, so it is destroyed first and
    // cannot call into a dead vector. Each text is copied into a string of its own.
    platform::ScopedLogSubscription watch([&](const platform::LogLine& line) {
        if (line.level == platform::LogLevel::Warning) warnings.emplace_back(line.text);
    });
    auto& spot = MakeSpot({1, 1});
    VFXElementTemplate element;
    element.settings = {UnitAnchor::Root, 0.0f};
    platform::ParticleSettings empty;
    // Without a burst the effect has no particles to show, so the sequence waits for an appearance
    // that does not come.
    empty.bursts.clear();
    element.effects = {std::make_shared<platform::ParticleEffect>("Nothing", empty)};
    auto task =
        VFXSequenceTemplate{"Silent", {element}}.Instantiate().PlaySequence(VFXSequenceProperties::Create(spot, 1.0f));
    const int ticks = TicksUntilDone(task);
    // The wait is given up after about 5 seconds, 50 frames of 0.1 s, with two frames of slack.
    // The task still completes, so a silent effect delays a skill but does not block it.
    EXPECT_GE(ticks, 50);
    EXPECT_LE(ticks, 52);
    ASSERT_EQ(warnings.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test and the rest of
    // the message may vary.
    EXPECT_EQ(warnings[0].rfind("VFX appear timeout Nothing", 0), 0u) << warnings[0];
}

TEST_F(VFXSequenceTest, DestroyingTheRootEndsALoopSilently) {
    std::size_t errors = platform::Log::Count(platform::LogLevel::Error);
    auto& unit = AddUnit({});
    // The loop is created under the unit's own object, so destroying the unit takes away both the
    // root it plays at and the sequence itself. Its task must then end as succeeded, not faulted
    // or left pending.
    auto& loop = VFXPresets::EffectLoops().front().second.Instantiate(&unit.GetGameObject());
    auto task = loop.PlaySequence(VFXSequenceProperties::Create(unit, 1.0f));
    RunFrames(5, 0.1);
    EXPECT_FALSE(task.IsCompleted());
    platform::Object::Destroy(unit.GetGameObject());
    RunFrames(3, 0.1);
    EXPECT_TRUE(task.IsSucceeded());
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), errors);
}

TEST_F(VFXSequenceTest, StoppingALoopLetsItsParticlesDieOutButChainsCannotStop) {
    auto& spot = MakeSpot({1, 1});
    auto& loop = VFXPresets::ForElement(VFXElement::Fire).linger.Instantiate();
    auto task = loop.PlaySequence(VFXSequenceProperties::Create(spot, 1.0f));
    RunFrames(10, 0.1);
    // Stopping does not complete the task at once: the particles already out live to their end
    // first, and the task ends some frames later.
    loop.StopSequence();
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_GT(TicksUntilDone(task), 0);

    auto& chain = VFXPresets::ForElement(VFXElement::Magical).chain.Instantiate();
    EXPECT_THROW(chain.StopSequence(), std::logic_error);
}

TEST_F(VFXSequenceTest, AProjectileFliesCeilOfDistanceTimesRootThreeTicks) {
    // Each value is the distance times 1.732, rounded up: 1 gives 1.73 and so 2, 4 gives 6.93 and
    // so 7, 6 gives 10.39 and so 11.
    EXPECT_EQ(VFXProjectile::FlightTicks(1), 2);
    EXPECT_EQ(VFXProjectile::FlightTicks(2), 4);
    EXPECT_EQ(VFXProjectile::FlightTicks(3), 6);
    EXPECT_EQ(VFXProjectile::FlightTicks(4), 7);
    EXPECT_EQ(VFXProjectile::FlightTicks(5), 9);
    EXPECT_EQ(VFXProjectile::FlightTicks(6), 11);

    struct Case {
        Game::CellPosition to;
        int ticks;
    };
    // From cell (3, 3): a neighbour, three cells up the column, and the same cell.
    const Case cases[] = {{{3, 4}, 2}, {{3, 6}, 6}, {{3, 3}, 1}};
    for (const auto& c : cases) {
        auto& caster = AddUnit({Game::UnitTeam::TeamPlayer, {3, 3}});
        auto& target = AddUnit({Game::UnitTeam::TeamEnemy, c.to});
        auto& sequence = VFXPresets::ForElement(VFXElement::Fire).projectile.Instantiate();
        auto* projectile = dynamic_cast<VFXProjectile*>(sequence.sequenceElements.front().vfx.TryGet());
        ASSERT_NE(projectile, nullptr);
        const platform::Handle<VFXProjectile> flying(projectile);
        // The projectile is played directly, not through PlaySequence, so the count covers the
        // flight alone. The sequence is not started this way, which is why it is destroyed by hand
        // below.
        auto flight = projectile->PlayVFX(VFXSequenceProperties::Create(caster, &target, 1.0f),
                                          sequence.sequenceElements.front().settings);
        EXPECT_EQ(TicksUntilDone(flight), c.ticks) << c.to.x << "," << c.to.y;
        RunFrames(1, 0.1);
        // The units go before the next case, which places a new caster on the same cell (3, 3).
        platform::Object::Destroy(caster.GetGameObject());
        platform::Object::Destroy(target.GetGameObject());
        platform::Object::Destroy(sequence.GetGameObject());
        RunFrames(1, 0.1);
    }
}

TEST_F(VFXSequenceTest, AProjectileWhoseTargetDiesStopsAndTheSkillGoesOn) {
    auto& caster = AddUnit({Game::UnitTeam::TeamPlayer, {3, 1}});
    // Six cells from the caster, a flight of 11 ticks, so the target destroyed after three frames
    // is gone well before the projectile could arrive.
    auto& target = AddUnit({Game::UnitTeam::TeamEnemy, {3, 7}});
    auto& sequence = VFXPresets::ForElement(VFXElement::Cold).projectile.Instantiate();
    auto* projectile = dynamic_cast<VFXProjectile*>(sequence.sequenceElements.front().vfx.TryGet());
    ASSERT_NE(projectile, nullptr);
    auto task = sequence.PlaySequence(VFXSequenceProperties::Create(caster, &target, 1.0f));
    RunFrames(3, 0.1);
    ASSERT_NE(projectile->ProjectileRoot(), nullptr);
    const platform::Handle<platform::GameObject> moving(*projectile->ProjectileRoot());
    // Read now because the moving object no longer exists when the position is compared at the
    // end.
    const float z = moving->GetTransform().Position().z;
    platform::Object::Destroy(target.GetGameObject());
    EXPECT_GT(TicksUntilDone(task), 0);
    EXPECT_FALSE(moving);
    EXPECT_GT(z, caster.GetTransform().Position().z);  // it had left the caster
}

TEST_F(VFXSequenceTest, EveryElementHasItsOwnLookAndTheRegistryHandsOutCopies) {
    // Each element's hit burst differs from every other's in colour or in shape.
    const auto& elements = VFXPresets::Elements();
    for (std::size_t a = 0; a < elements.size(); ++a) {
        // Starting at a + 1 takes each pair once and keeps an element from being compared with
        // itself.
        for (std::size_t b = a + 1; b < elements.size(); ++b) {
            const auto& one = VFXPresets::ForElement(elements[a]).hit.elements.front().effects.back()->Settings();
            const auto& two = VFXPresets::ForElement(elements[b]).hit.elements.front().effects.back()->Settings();
            const bool sameLook = one.texture == two.texture && one.look == two.look && one.gravity == two.gravity;
            const bool sameColour = one.colourOverLife.Evaluate(0.5f) == two.colourOverLife.Evaluate(0.5f);
            // Two elements may share a shape or a colour, but not both. Colours are compared at
            // the middle of the particle's life.
            EXPECT_FALSE(sameLook && sameColour)
                << VFXPresets::ElementName(elements[a]) << " and " << VFXPresets::ElementName(elements[b]);
        }
    }
    auto& registry = platform::GameObject::Create("UnitVFX").AddComponent<Game::UnitVFXPrefabs>();
    registry.UseDefaults();
    EXPECT_TRUE(registry.HasVFX("stun"));
    EXPECT_FALSE(registry.HasVFX("on_kill_coin"));
    EXPECT_EQ(registry.GetVFXInstance("on_kill_coin"), nullptr);
    auto* one = registry.GetVFXInstance("stun");
    auto* two = registry.GetVFXInstance("stun");
    ASSERT_TRUE(one && two);
    EXPECT_NE(one, two);
    const auto prewarm = registry.GetPrewarmList();
    // Six entries come on top of those in vfxList, so a change to the fixed part of the prewarm
    // list has to change this number too.
    EXPECT_EQ(prewarm.size(), 6u + registry.vfxList.size());
    EXPECT_EQ(prewarm.front()->Name(), "Resurrect");
    EXPECT_EQ(prewarm.back()->Name(), registry.vfxSpawn->name);
}

TEST_F(VFXSequenceTest, WarmUpReportsProgressAndSkipsWhatItAlreadyWarmed) {
    auto& holder = platform::GameObject::Create("Templates");
    VFXSequenceTemplate three{"Three", {}};
    for (int i = 0; i < 3; ++i) {
        VFXElementTemplate element;
        // The three effects have equal names and settings but are separate objects, and they count
        // as three assets below.
        element.effects = {Puff(0.2f)};
        three.elements.push_back(element);
    }
    auto& copy = three.Instantiate(&holder);
    Game::VFXWarmupHandler handler;
    const std::vector<platform::Handle<platform::GameObject>> templates{
        platform::Handle<platform::GameObject>(copy.GetGameObject())};
    auto assets = handler.CollectUniqueAssetsFromTemplates(templates);
    ASSERT_EQ(assets.Count(), 3u);
    std::vector<float> progress;
    auto task = handler.WarmupAsync(assets, {}, [&](float p) { progress.push_back(p); });
    RunFrames(30);
    ASSERT_TRUE(task.IsSucceeded());
    // One report follows each asset, and the last is exactly 1. The floats are compared without
    // tolerance.
    EXPECT_EQ(progress, (std::vector<float>{1.0f / 3.0f, 2.0f / 3.0f, 1.0f}));
    EXPECT_FALSE(handler.HasHiddenObjects());
    // The handler remembers what it warmed, so collecting from the same templates again yields
    // nothing.
    EXPECT_EQ(handler.CollectUniqueAssetsFromTemplates(templates).Count(), 0u);
}

TEST_F(VFXSequenceTest, AFailedWarmUpLeavesNothingBehindForTheRetry) {
    Game::VFXWarmupHandler handler;
    Game::VFXAssetSet assets;
    assets.Add(Puff(0.2f));
    assets.Add(Puff(0.3f));
    // A second warm-up while one is under way is refused.
    auto first = handler.WarmupAssetsAsync(assets, {});
    // The refusal comes back as a faulted task, not as an exception from the call, and the warm-up
    // under way still succeeds.
    auto overlapping = handler.WarmupAssetsAsync(assets, {});
    ASSERT_TRUE(overlapping.IsFaulted());
    RunFrames(20);
    ASSERT_TRUE(first.IsSucceeded());
    handler.Dispose();
    // The loading screen's progress bar fails part-way: the warm-up fails, and the retry works.
    auto failing = handler.WarmupAsync(assets, {}, [](float) { throw std::runtime_error("progress bar gone"); });
    RunFrames(20);
    ASSERT_TRUE(failing.IsFaulted());
    EXPECT_FALSE(handler.HasHiddenObjects());
    Game::VFXAssetSet fresh;
    // An effect that no earlier run was given, so the retry has something new to warm.
    fresh.Add(Puff(0.4f));
    auto retry = handler.WarmupAssetsAsync(fresh, {});
    RunFrames(20);
    EXPECT_TRUE(retry.IsSucceeded());
    handler.Dispose();
    // Materials are drawn once each on a proxy cube, which goes afterwards.
    auto materials =
        handler.WarmupMaterialsOffscreenAsync({std::make_shared<platform::Material>("Ember/Dissolve"), nullptr,
                                               std::make_shared<platform::Material>("Ember/Stealth")});
    RunFrames(20);
    // The null entry between the two materials does not make the warm-up fail.
    EXPECT_TRUE(materials.IsSucceeded());
    EXPECT_EQ(platform::GameObject::FindByName("__Material_Offscreen_Warmup_Proxy__"), nullptr);
    handler.Dispose();
}

}  // namespace
