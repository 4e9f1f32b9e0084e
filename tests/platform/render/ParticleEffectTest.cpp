/*
 * Steps emitters by hand through fixed time slices and compares the number of live particles with
 * what burst times, lifetimes and duration predict. Settings are wrapped into a shared effect, the
 * emitter is built on it, Play arms it and Update moves its clock, so the expected counts depend
 * on the running sum of the steps. The last test puts the same kind of effect on a scene object
 * and lets engine frames supply the time. Changing a step length or a lifetime shifts the sums
 * that later expectations in that test rest on.
 */
#include "platform/render/ParticleEffect.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

std::shared_ptr<ParticleEffect> Effect(ParticleSettings s) {
    return std::make_shared<ParticleEffect>("test", std::move(s));
}

// The lifetime range has equal ends, so the whole burst expires at one moment and the count drops
// straight from full to zero. The burst entry reads time, count, cycles, interval.
ParticleSettings Burst(int count, float lifetime) {
    ParticleSettings s;
    s.duration = 1.0f;
    s.bursts = {{0.0f, count, 1, 0.1f}};
    s.lifetime = {lifetime, lifetime};
    return s;
}

}  // namespace

TEST(ParticleEmitter, BurstLivesItsLifetimeThenTheEmitterIsDone) {
    ParticleEmitter e(Effect(Burst(40, 0.5f)));
    EXPECT_FALSE(e.IsAlive());
    e.Play();
    e.Update(0.01f);
    EXPECT_EQ(e.ParticleCount(), 40u);
    // The clock stands at 0.46, just short of the 0.5 lifetime; the next step takes it to 0.56 and
    // the burst expires.
    e.Update(0.45f);
    EXPECT_EQ(e.ParticleCount(), 40u);
    e.Update(0.1f);
    EXPECT_EQ(e.ParticleCount(), 0u);
    e.Update(0.5f);  // past the duration: no longer emitting
    EXPECT_FALSE(e.IsAlive());
    e.Play();  // a finished emitter plays again
    e.Update(0.01f);
    EXPECT_EQ(e.ParticleCount(), 40u);
}

TEST(ParticleEmitter, RateEmitsOverTheDurationAndLoopsRepeatBursts) {
    ParticleSettings rate;
    rate.duration = 1.0f;
    // Ten a second for one second gives ten particles. They live 5 s, so none expires within the
    // 1.5 s that are played.
    rate.rateOverTime = 10.0f;
    rate.lifetime = {5.0f, 5.0f};
    ParticleEmitter e(Effect(rate));
    e.Play();
    for (int i = 0; i < 30; ++i) e.Update(0.05f);  // 1.5 s, but only 1 s of emission
    EXPECT_EQ(e.ParticleCount(), 10u);

    // Particles live 10 s, far beyond the 2.01 s played here, so the count is a running total of
    // what was emitted.
    ParticleSettings loop = Burst(3, 10.0f);
    loop.looping = true;
    loop.duration = 0.5f;
    // Fires at 0.25 and again 0.1 later, two particles each time, which with the opening three
    // makes seven a loop.
    loop.bursts.push_back({0.25f, 2, 2, 0.1f});  // twice per loop
    ParticleEmitter l(Effect(loop));
    l.Play();
    l.Update(0.01f);
    EXPECT_EQ(l.ParticleCount(), 3u);
    l.Update(0.4f);  // 0.41: both cycles of the second burst
    EXPECT_EQ(l.ParticleCount(), 7u);
    l.Update(0.1f);  // 0.51: the next loop's first burst
    EXPECT_EQ(l.ParticleCount(), 10u);
    // From 0.51 to 2.01: four more from the loop begun at 0.5, seven each from those at 1.0 and
    // 1.5, and three at 2.0, which is 21 new particles.
    l.Update(1.5f);  // one long step still plays every loop it spans
    EXPECT_EQ(l.ParticleCount(), 10u + 7u * 3u);
}

TEST(ParticleEmitter, StopPauseRateAndSimulate) {
    ParticleEmitter e(Effect(Burst(5, 1.0f)));
    e.Play();
    e.Update(0.1f);
    e.Stop();  // live particles play out
    EXPECT_EQ(e.ParticleCount(), 5u);
    EXPECT_TRUE(e.IsAlive());
    e.Update(1.0f);
    EXPECT_FALSE(e.IsAlive());

    e.Play();
    e.Update(0.1f);
    // With true the live particles are removed at once instead of playing out, and the next Play
    // starts a new burst.
    e.Stop(true);
    EXPECT_EQ(e.ParticleCount(), 0u);

    e.Play();
    e.Update(0.01f);
    e.Pause();
    e.Update(5.0f);  // a paused emitter does not age
    EXPECT_EQ(e.ParticleCount(), 5u);
    e.Simulate(0.5f, 5);  // explicit simulation still advances it
    EXPECT_EQ(e.ParticleCount(), 5u);
    // Simulated time adds up across calls: 0.01 + 0.5 leaves the burst alive, another 0.6 makes
    // 1.11 and passes its 1 s lifetime.
    e.Simulate(0.6f, 6);
    EXPECT_EQ(e.ParticleCount(), 0u);

    ParticleEmitter fast(Effect(Burst(5, 1.0f)));
    fast.SetPlayRate(2.0f);
    fast.Play();
    fast.Update(0.3f);
    EXPECT_EQ(fast.ParticleCount(), 5u);
    // At double rate the first step counts as 0.6 s and this one as 0.5 s more, so the burst ends
    // after 0.55 s of real steps.
    fast.Update(0.25f);  // 1.1 s of effect time
    EXPECT_EQ(fast.ParticleCount(), 0u);
}

TEST(ParticleEmitter, WarmUpStyleSimulationOfAPausedFreshEmitter) {
    ParticleEmitter e(Effect(Burst(8, 2.0f)));
    e.Pause();
    e.Reinitialise();
    // Play was never called, yet the burst at time zero must still fire. At 1 s the particles are
    // halfway through their 2 s life.
    e.Simulate(1.0f, 10);
    EXPECT_EQ(e.ParticleCount(), 8u);
}

TEST(ParticleEmitter, CapsAtMaxParticlesAndMovesUnderGravity) {
    ParticleSettings s = Burst(500, 2.0f);
    s.maxParticles = 64;
    s.speed = {0.0f, 0.0f};
    // Without starting speed the drop is 10 * 1 * 1 / 2 = 5 units, from y = 5 to about 0. The
    // bounds checked below leave room for the error of moving in steps of a tenth.
    s.gravity = {0.0f, -10.0f, 0.0f};
    ParticleEmitter e(Effect(s));
    e.SetOrigin({1.0f, 5.0f, 0.0f});
    e.Play();
    e.Update(0.001f);
    EXPECT_EQ(e.ParticleCount(), 64u);
    for (int i = 0; i < 10; ++i) e.Update(0.1f);
    for (const auto& p : e.Particles()) {
        EXPECT_NEAR(p.position.x, 1.0f, 1e-4f);
        EXPECT_LT(p.position.y, 0.5f);  // fell about 5 units in a second
        EXPECT_GT(p.position.y, -1.0f);
    }
}

TEST(ParticleEmitter, LifeCurvesInterpolate) {
    // A quarter lies midway between the keys 1 and 3, hence 2. Past the last key its value holds,
    // and a curve without keys gives 1, which leaves a multiplied value as it was.
    LifeCurve c{{{0.0f, 1.0f}, {0.5f, 3.0f}, {1.0f, 0.0f}}};
    EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 2.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.75f), 1.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(2.0f), 0.0f);
    EXPECT_FLOAT_EQ(LifeCurve{}.Evaluate(0.3f), 1.0f);
    LifeGradient g{{{0.0f, glm::vec4(0.0f)}, {1.0f, glm::vec4(1.0f)}}};
    EXPECT_FLOAT_EQ(g.Evaluate(0.5f).a, 0.5f);
}

class ParticleSystemInScene : public testing_support::EngineTest {};

TEST_F(ParticleSystemInScene, PlaysOnTheFrameClockWithRenderingOff) {
    auto& object = GameObject::Create("Sparks");
    object.GetTransform().SetLocalPosition({2.0f, 0.0f, 0.0f});
    auto& system = object.AddComponent<ParticleSystem>();
    system.SetEffect(Effect(Burst(12, 0.5f)));
    system.Play();
    RunFrames(1, 0.1);
    EXPECT_EQ(system.ParticleCount(), 12u);
    // The bounds follow the object's position, x = 2; the tolerance allows for particles spreading
    // out from it.
    EXPECT_NEAR(system.WorldBounds().Centre().x, 2.0f, 0.6f);
    RunFrames(5, 0.1);
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_TRUE(system.IsAlive());  // still within its one second of emission
    RunFrames(5, 0.1);
    EXPECT_FALSE(system.IsAlive());
}
