// The music is held while a rewarded advert plays and comes back however the advert ends: paid at the end
// of its two seconds, or closed early for nothing.
#include "../ui/AdvertFixture.h"

#include "game/app/AdsHelper.h"
#include "game/app/SoundManager.h"
#include "game/ui/AdvertCard.h"
#include "game/ui/UIButton.h"
#include "hollowgate/advertisement/Advertisement.h"
#include "platform/audio/AudioSystem.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

using namespace Game;
namespace fs = std::filesystem;

// Builds a temporary sound bank of generated tones, loads it into the audio system, starts a
// SoundManager on it and then hands over to the advert fixture. The test moves adverts along by
// stepping frames, and reads the outcome from the music bus's paused flag and from two counters
// raised by the callbacks. The counters are not reset between the two passes of the test.
class AdsHelperMusicTest : public ui_game_test::AdvertTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The process id keeps test processes running at the same time out of each other's files.
        dir = fs::temp_directory_path() / ("ember-ads-music-" + std::to_string(getpid()));
        fs::create_directories(dir);
        for (const char* name : {"castle.wav", "combat.wav", "press.wav"}) testing_support::WriteTone(dir / name, 3.0f);
        const auto bank = (dir / "Master.bank.json").string();
        std::ofstream(bank) << R"({"buses": {"music": ")" << SoundManager::MusicBusId << R"(", "sounds": ")"
                            << SoundManager::SoundBusId << R"("},
          "events": [
            {"name": "event:/Music/Castle", "file": "castle.wav", "kind": "music"},
            {"name": "event:/Music/Combat", "file": "combat.wav", "kind": "music"},
            {"name": "event:/UI/PressButton", "file": "press.wav"}]})";
        bool loaded = false;
        // The result arrives through a callback, so the loop below steps up to twenty frames until
        // it has run. The flag only says that the callback came; success is checked separately
        // through ok.
        platform::AudioSystem::LoadBank(bank, true, [&](bool ok, const std::string& error) {
            EXPECT_TRUE(ok) << error;
            loaded = true;
        });
        for (int i = 0; i < 20 && !loaded; ++i) RunFrames(1);
        ASSERT_TRUE(loaded);
        sound = &platform::GameObject::Create("SoundManager").AddComponent<SoundManager>();
        sound->Init();

        StartWithAdverts();
    }
    void TearDown() override {
        StateTest::TearDown();
        // Audio shuts down before the tone files it was given are deleted, and the error code
        // keeps a failed removal from throwing.
        platform::AudioSystem::Shutdown();
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    bool MusicPaused() const { return platform::AudioSystem::GetBus(SoundManager::MusicBusId).Paused(); }

    fs::path dir;
    SoundManager* sound = nullptr;
    int rewards = 0;
    int ended = 0;
};

TEST_F(AdsHelperMusicTest, TheMusicIsHeldWhileTheAdvertPlaysAndComesBackHoweverItEnds) {
    for (const bool closeEarly : {false, true}) {
        SCOPED_TRACE(closeEarly ? "closed early" : "watched to the end");
        // Rewards carry over between passes: the first takes the count from 0 to 1, the second
        // must leave it at 1.
        const int paidBefore = rewards;
        AdsHelper::ShowRewardedVideo([this] { ++rewards; }, "Test", [this] { ++ended; });
        RunFrames(2, 0.01);
        ASSERT_NE(Card(), nullptr);
        EXPECT_TRUE(MusicPaused());
        if (closeEarly) {
            // Half a second in, well short of the advert's two seconds, so the close comes before
            // the reward is due.
            RunFrames(5, 0.1);
            Card()->m_CloseButton->Press();
        }
        // Three seconds, enough to outlast the advert in the pass that watches it through.
        RunFrames(30, 0.1);
        EXPECT_EQ(Card(), nullptr);
        EXPECT_EQ(rewards, paidBefore + (closeEarly ? 0 : 1));
        EXPECT_FALSE(MusicPaused());
        RunFrames(5, 0.1);
        // The second pass needs another advert ready, so the test stops here if there is none.
        ASSERT_TRUE(Hollowgate::Advertisement::IsRewardedVideoAvailable());
    }
    EXPECT_EQ(ended, 2) << "the screen hears once of each advert's end";
}

}  // namespace
