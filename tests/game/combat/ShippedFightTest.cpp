// A fight of the shipped heroes and enemies, made the way the run makes them: their passives cast their
// active skills, and their casts and hits are heard.

#include "run/BoardFixture.h"

#include "game/app/SoundManager.h"
#include "game/combat/ai/UnitController.h"
#include "platform/audio/AudioSystem.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

using namespace Game;
namespace fs = std::filesystem;

// Each test gets a BoardFixture board plus a sound bank written to a temporary folder. A test adds
// its units, calls StartRound, and then starts a controller for each unit with Run.
class ShippedFightTest : public board_test::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // A bank of the sounds a melee fight makes, on the dummy driver so that they really play.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The process id in the name keeps test processes that run side by side out of each
        // other's folder.
        dir = fs::temp_directory_path() / ("ember-fight-sound-" + std::to_string(getpid()));
        fs::create_directories(dir);
        testing_support::WriteTone(dir / "tone.wav", 3.0f);
        const auto bank = (dir / "Master.bank.json").string();
        std::ofstream out(bank);
        // The bus ids come from SoundManager itself, so the bank and the manager agree on them.
        out << R"({"buses": {"music": ")" << SoundManager::MusicBusId << R"(", "sounds": ")" << SoundManager::SoundBusId
            << R"("}, "events": [)";
        out << R"({"name": "event:/Music/Castle", "file": "tone.wav", "kind": "music"},)"
            << R"({"name": "event:/Music/Combat", "file": "tone.wav", "kind": "music"})";
        // Each entry starts with its own comma because the two music events above already fill the
        // array. All events share one tone file and are told apart by name alone.
        for (auto event :
             {SoundEvents::CastMelee, SoundEvents::CastUltimate, SoundEvents::HitMelee, SoundEvents::UnitHit})
            out << R"(, {"name": ")" << event << R"(", "file": "tone.wav"})";
        out << "]}";
        // Closing flushes the text to disk, so LoadBank below finds the whole file.
        out.close();
        bool loaded = false;
        // The callback writes to a local by reference, and the frames run below give the load time
        // to report back before that local is checked.
        platform::AudioSystem::LoadBank(bank, true, [&](bool ok, const std::string& error) {
            EXPECT_TRUE(ok) << error;
            loaded = true;
        });
        for (int i = 0; i < 20 && !loaded; ++i) RunFrames(1);
        ASSERT_TRUE(loaded);
        platform::GameObject::Create("SoundManager").AddComponent<SoundManager>().Init();
    }
    void TearDown() override {
        // Teardown takes the board down first, then the audio, and deletes the folder last, once
        // nothing should still be playing from it.
        BoardFixture::TearDown();
        platform::AudioSystem::Shutdown();
        std::error_code ignored;
        // With an error code passed in, a failed removal is ignored instead of throwing out of the
        // teardown.
        fs::remove_all(dir, ignored);
    }

    // The cell is set on the source before the source is registered and before the unit is made
    // from it.
    Unit& Enemy(const std::string& kind, CellPosition cell, int stars) {
        auto source = combat->GetUnitSource(kind, stars);
        source->Position = cell;
        combat->AddSourceObject(source);
        return manager->AddUnit(*source, false, false);
    }
    // Placement ends in both the scene and the arena before the manager starts to play.
    void StartRound() {
        scene->SetPlacementMode(false);
        arena->SetPlacementMode(false);
        manager->SetPlaying(true);
    }
    // The task goes into runs in call order, so in the test below index 0 is the knight's run and
    // index 1 the treant's. The caller holds the returned controller for as long as the run is
    // watched.
    std::shared_ptr<UnitController> Run(Unit& unit) {
        auto controller = std::make_shared<UnitController>();
        controller->Init(unit);
        runs.push_back(controller->RunController());
        return controller;
    }

    fs::path dir;
    std::vector<platform::Task<void>> runs;
};

TEST_F(ShippedFightTest, TheKnightBashesTheEnemyThatStrikesHimInMeleeAndTheFightIsHeard) {
    // Handles are used instead of references because a unit may be destroyed while frames run; a
    // handle can be tested before it is used.
    const platform::Handle<Unit> knight(Hero("hr_knight", {3, 4}));
    const platform::Handle<Unit> treant(Enemy("en_treant", {3, 5}, 3));
    ASSERT_NE(knight->ActiveSkillTemplate(), nullptr);
    StartRound();
    auto a = Run(*knight);
    auto b = Run(*treant);
    bool stunned = false;
    bool castHeard = false;
    bool hitHeard = false;
    bool hurtHeard = false;
    // The loop stops as soon as all four signs have been seen, and gives up after 200 frames.
    for (int tick = 0; tick < 200 && !(stunned && castHeard && hitHeard && hurtHeard); ++tick) {
        RunFrames(1, 0.1);
        if (!treant || !knight || treant->IsDead() || knight->IsDead()) break;
        // The stun and the voices come and go, so each flag keeps what any earlier frame saw; the
        // four need not occur together.
        stunned = stunned || treant->IsIncapacitated();
        castHeard = castHeard || platform::AudioSystem::ActiveVoices(SoundEvents::CastMelee) > 0;
        hitHeard = hitHeard || platform::AudioSystem::ActiveVoices(SoundEvents::HitMelee) > 0;
        hurtHeard = hurtHeard || platform::AudioSystem::ActiveVoices(SoundEvents::UnitHit) > 0;
    }
    // The shield bash stuns for a second and a half; nothing else in this fight stuns.
    EXPECT_TRUE(stunned);
    EXPECT_TRUE(castHeard);
    EXPECT_TRUE(hitHeard);
    EXPECT_TRUE(hurtHeard);
    // The round ends with the enemy gone; both controllers stop.
    if (treant) platform::Object::Destroy(treant->GetGameObject());
    // Up to 20 further frames let the controllers notice that the enemy is gone.
    for (int i = 0; i < 20 && !(runs[0].IsCompleted() && runs[1].IsCompleted()); ++i) RunFrames(1, 0.1);
    EXPECT_TRUE(runs[0].IsCompleted());
}

}  // namespace
