/*
 * Drives the static audio system through bank loading, buses, music instances and one-shot sounds,
 * using generated tones and a bank file written to a temp folder. Loading finishes only as frames
 * run, so the tests start a load, run frames and then look at the callback, the task or the state.
 * Volumes are read back as computed numbers, so nothing has to be heard. The fixture picks the
 * audio driver through an environment variable, and a derived fixture names one that doesn't exist
 * to run the same system without a device.
 */
#include "platform/audio/AudioSystem.h"

#include "support/TestSupport.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace platform;
using testing_support::EngineTest;

namespace {

namespace fs = std::filesystem;

constexpr const char* MusicBusId = "{97a84c91-a389-4d15-a129-daead1cf2aeb}";
constexpr const char* SoundBusId = "{f28e9a04-3cc0-4ea3-91f3-12d1f41d905e}";

// Gives each test a folder with four tones and a master bank, and shuts the audio system down
// afterwards so that banks, buses and instances don't carry over. The bank is only written here; a
// test loads it with LoadMaster() or by its own call.
class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SDL reads this variable when its audio subsystem starts, so it must be set before
        // anything opens the device. The fixture is fully constructed by now, so the call reaches
        // an overriding Driver().
        setenv("SDL_AUDIODRIVER", Driver(), 1);
        dir = fs::temp_directory_path() / ("ember-audio-" + std::to_string(getpid()));
        fs::create_directories(dir / "Music");
        fs::create_directories(dir / "Sounds");
        testing_support::WriteTone(dir / "Music" / "castle.wav", 2.0f);
        testing_support::WriteTone(dir / "Music" / "combat.wav", 2.0f);
        testing_support::WriteTone(dir / "Sounds" / "press.wav", 5.0f);
        testing_support::WriteTone(dir / "Sounds" / "hit.wav", 5.0f);
        // Fields are left out on purpose to show the defaults: Combat has no volume and plays at
        // 1, and Hit has no voice limit and gets 4.
        bank = Write("Master.bank.json", std::string(R"({
          "buses": {"music": ")") + MusicBusId +
                                             R"(", "sounds": ")" + SoundBusId + R"("},
          "events": [
            {"name": "event:/Music/Castle", "file": "Music/castle.wav", "kind": "music", "volume": 0.8, "fadeOut": 1.0},
            {"name": "event:/Music/Combat", "file": "Music/combat.wav", "kind": "music"},
            {"name": "event:/UI/Press", "file": "Sounds/press.wav", "volume": 0.5, "voices": 2},
            {"name": "event:/Unit/Hit", "file": "Sounds/hit.wav"}
          ]})");
    }
    void TearDown() override {
        AudioSystem::Shutdown();
        std::error_code ignored;
        // The overload with an error code doesn't throw, so a failed clean-up can't keep the base
        // teardown from running.
        fs::remove_all(dir, ignored);
        EngineTest::TearDown();
    }
    virtual const char* Driver() const { return "dummy"; }

    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
    // Runs frames until the callback arrives, at most 20, so a load that never ends fails instead
    // of hanging. The final ASSERT leaves only this helper; the calling test still goes on.
    void LoadMaster() {
        bool done = false;
        AudioSystem::LoadBank(bank, true, [&](bool ok, const std::string& error) {
            EXPECT_TRUE(ok) << error;
            done = true;
        });
        for (int i = 0; i < 20 && !done; ++i) RunFrames(1);
        ASSERT_TRUE(done);
    }

    fs::path dir;
    std::string bank;
};

TEST_F(AudioTest, BankLoadsInALaterFrameAndItsSoundsDecodeAfterIt) {
    ASSERT_TRUE(AudioSystem::Initialize());
    int calls = 0;
    AudioSystem::LoadBank(bank, false, [&](bool ok, const std::string& error) {
        EXPECT_TRUE(ok) << error;
        ++calls;
    });
    // The callback must not run inside LoadBank() itself, so callers can finish their own setup
    // first.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(AudioSystem::AllBanksLoaded());
    RunFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(AudioSystem::AllBanksLoaded());
    EXPECT_TRUE(AudioSystem::HasEvent("event:/UI/Press"));
    // Without sample data the bank counts as loaded while its sounds are still being decoded; the
    // next four frames are enough for its four files.
    EXPECT_TRUE(AudioSystem::AnySampleDataLoading());
    RunFrames(4);
    EXPECT_FALSE(AudioSystem::AnySampleDataLoading());

    // Loading it again (a retried start-up) succeeds without loading anything twice.
    bool again = false;
    AudioSystem::LoadBank(bank, false, [&](bool ok, const std::string&) { again = ok; });
    RunFrames(1);
    EXPECT_TRUE(again);

    // With sample data the callback waits until the bank's sounds are decoded.
    testing_support::WriteTone(dir / "Sounds" / "a.wav", 0.2f);
    testing_support::WriteTone(dir / "Sounds" / "b.wav", 0.2f);
    const auto second = Write("Second.bank.json", R"({"events": [
        {"name": "a", "file": "Sounds/a.wav"}, {"name": "b", "file": "Sounds/b.wav"}]})");
    bool loaded = false;
    // Starts as true so that the check below fails if the callback never runs or runs too early.
    bool decodingAtCallback = true;
    AudioSystem::LoadBank(second, true, [&](bool ok, const std::string&) {
        loaded = ok;
        decodingAtCallback = AudioSystem::AnySampleDataLoading();
    });
    RunFrames(1);
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(AudioSystem::AllBanksLoaded());
    RunFrames(2);
    EXPECT_TRUE(loaded);
    EXPECT_FALSE(decodingAtCallback);
    EXPECT_TRUE(AudioSystem::AllBanksLoaded());
}

// Each broken bank is loaded through both the callback and the task, and both must report the
// failure after one frame.
TEST_F(AudioTest, AMissingOrBrokenBankFailsForTheCallerAndNothingElse) {
    struct Case {
        std::string text;  // empty: no file at all
        std::string error;
    };
    const Case cases[] = {
        {"", "Audio bank not found"},
        {"{ not json", "not valid JSON"},
        {R"({"events": [{"name": "x", "file": "Sounds/missing.ogg"}]})", "sound file not found"},
        {R"({"events": [{"name": "x", "file": "Sounds/hit.wav", "kind": "jingle"}]})", "unknown kind"},
        {R"({"events": [{"name": "x", "file": "Sounds/hit.wav", "volume": "loud"}]})", "wrong type"},
        {R"({"events": [{"name": "x", "file": "Sounds/hit.wav"}, {"name": "x", "file": "Sounds/hit.wav"}]})",
         "listed twice"},
        {R"({"buses": {}})", "\"events\" is missing"},
    };
    int index = 0;
    for (const auto& c : cases) {
        const std::string name = "Broken" + std::to_string(index++) + ".bank.json";
        const std::string path = c.text.empty() ? (dir / name).string() : Write(name, c.text);
        std::string error;
        // Starts as true, so a callback that never comes is caught as well as one that reports
        // success.
        bool ok = true;
        AudioSystem::LoadBank(path, true, [&](bool result, const std::string& message) {
            ok = result;
            error = message;
        });
        auto task = AudioSystem::LoadBankAsync(path, false);
        RunFrames(1);
        EXPECT_FALSE(ok) << c.error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        ASSERT_TRUE(task.IsFaulted());
        EXPECT_THROW(task.Result(), AudioBankError);
        // A bank is taken whole or not at all: in the "listed twice" case the first entry is valid
        // by itself, yet it must not be registered.
        EXPECT_FALSE(AudioSystem::HasEvent("x"));
    }
    // Failed banks must not stay counted as pending, or a start-up that waits for all banks would
    // never end.
    EXPECT_TRUE(AudioSystem::AllBanksLoaded());
    EXPECT_FALSE(AudioSystem::AnySampleDataLoading());
}

TEST_F(AudioTest, BusesScalePauseAndMuteWhatTheyCarry) {
    LoadMaster();
    EXPECT_EQ(&AudioSystem::GetBus(MusicBusId), &AudioSystem::MusicBus());
    EXPECT_EQ(&AudioSystem::GetBus(SoundBusId), &AudioSystem::SoundBus());
    EXPECT_THROW(AudioSystem::GetBus("{00000000}"), std::out_of_range);
    EXPECT_THROW(AudioSystem::CreateInstance("event:/Music/Nowhere"), std::out_of_range);

    auto castle = AudioSystem::CreateInstance("event:/Music/Castle");
    EXPECT_EQ(castle.PlaybackState(), AudioEventInstance::State::Stopped);
    EXPECT_FLOAT_EQ(castle.AudibleVolume(), 0.0f);
    castle.Start();
    EXPECT_EQ(castle.PlaybackState(), AudioEventInstance::State::Playing);
    EXPECT_FLOAT_EQ(castle.AudibleVolume(), 0.8f);
    auto& music = AudioSystem::MusicBus();
    music.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(castle.AudibleVolume(), 0.4f);
    castle.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(castle.AudibleVolume(), 0.2f);
    music.SetMute(true);
    EXPECT_FLOAT_EQ(castle.AudibleVolume(), 0.0f);
    music.SetMute(false);
    music.SetPaused(true);
    EXPECT_FLOAT_EQ(castle.AudibleVolume(), 0.0f);
    // A paused bus silences the instance but leaves its state alone, so code that asks whether
    // music is playing still gets yes.
    EXPECT_EQ(castle.PlaybackState(), AudioEventInstance::State::Playing);
    music.SetPaused(false);
    castle.SetPaused(true);
    EXPECT_FLOAT_EQ(castle.AudibleVolume(), 0.0f);
    castle.SetPaused(false);
    EXPECT_FLOAT_EQ(castle.AudibleVolume(), 0.2f);
    // Bus volume is clamped to 1, which makes the last check 0.8 * 1 * 0.5 = 0.4.
    music.SetVolume(7.0f);
    EXPECT_FLOAT_EQ(music.Volume(), 1.0f);
    // The sounds bus leaves music alone.
    AudioSystem::SoundBus().SetVolume(0.0f);
    EXPECT_FLOAT_EQ(castle.AudibleVolume(), 0.4f);
}

TEST_F(AudioTest, MusicFadesOutWhenStoppedAndStartsOverWhenStarted) {
    LoadMaster();
    auto castle = AudioSystem::CreateInstance("event:/Music/Castle");
    auto combat = AudioSystem::CreateInstance("event:/Music/Combat");
    castle.Start();
    RunFrames(10);
    castle.Stop();
    combat.Start();  // the scene's new music starts while the old one fades
    EXPECT_EQ(castle.PlaybackState(), AudioEventInstance::State::Stopping);
    // The bank gives Castle a fade of 1.0 second. After 30 frames half of its 0.8 is left, so the
    // fade spans 60 frames, and the 31 run next go one past its end.
    RunFrames(30);
    EXPECT_NEAR(castle.AudibleVolume(), 0.4f, 0.02f);
    EXPECT_FLOAT_EQ(combat.AudibleVolume(), 1.0f);
    RunFrames(31);
    EXPECT_EQ(castle.PlaybackState(), AudioEventInstance::State::Stopped);
    EXPECT_FLOAT_EQ(castle.AudibleVolume(), 0.0f);

    // Starting again must restore the full volume, not continue from where the fade ended.
    castle.Start();
    EXPECT_EQ(castle.PlaybackState(), AudioEventInstance::State::Playing);
    EXPECT_FLOAT_EQ(castle.AudibleVolume(), 0.8f);
    // Passing false skips the fade, so the state is Stopped at once, with no Stopping phase and no
    // frame run.
    castle.Stop(false);
    EXPECT_EQ(castle.PlaybackState(), AudioEventInstance::State::Stopped);
    EXPECT_EQ(combat.PlaybackState(), AudioEventInstance::State::Playing);
}

// Each event has its own voice limit, so a burst of one sound takes no voices from another. Press
// is asked for 5 times and keeps its 2; Hit reaches 3, and 3 more requests stop at the default of
// 4.
TEST_F(AudioTest, OneShotsAreLimitedPerSound) {
    LoadMaster();
    ASSERT_TRUE(AudioSystem::HasDevice());
    for (int i = 0; i < 5; ++i) AudioSystem::PlayOneShot("event:/UI/Press");
    for (int i = 0; i < 3; ++i) AudioSystem::PlayOneShot("event:/Unit/Hit");
    EXPECT_EQ(AudioSystem::ActiveVoices("event:/UI/Press"), 2);
    EXPECT_EQ(AudioSystem::ActiveVoices("event:/Unit/Hit"), 3);
    for (int i = 0; i < 3; ++i) AudioSystem::PlayOneShot("event:/Unit/Hit");
    EXPECT_EQ(AudioSystem::ActiveVoices("event:/Unit/Hit"), 4);
    RunFrames(2);
    EXPECT_EQ(AudioSystem::ActiveVoices("event:/UI/Press"), 2);

    AudioSystem::PlayOneShot("");  // an event reference that was never set plays nothing
    // The expectation has to be registered before the call that logs the error. An unknown event
    // is logged, not thrown, unlike in CreateInstance().
    testing_support::ExpectLoggedError("Sound event not found: event:/UI/Nope");
    AudioSystem::PlayOneShot("event:/UI/Nope");
}

// Runs on the same files and bank, but with a driver name SDL can't find, so opening the device
// fails.
class SilentAudioTest : public AudioTest {
protected:
    const char* Driver() const override { return "no-such-driver"; }
};

TEST_F(SilentAudioTest, WithoutADeviceEverythingWorksSilently) {
    EXPECT_FALSE(AudioSystem::Initialize());
    EXPECT_FALSE(AudioSystem::HasDevice());
    LoadMaster();
    RunFrames(5);
    EXPECT_FALSE(AudioSystem::AnySampleDataLoading());
    auto castle = AudioSystem::CreateInstance("event:/Music/Castle");
    castle.Start();
    EXPECT_EQ(castle.PlaybackState(), AudioEventInstance::State::Playing);
    // State and volume are kept by the system itself, so game code sees the same values with or
    // without a device.
    EXPECT_FLOAT_EQ(castle.AudibleVolume(), 0.8f);
    castle.Stop();
    // Frames alone carry the fade to its end: 61 of them cover its 1.0 second, as they do with a
    // device.
    RunFrames(61);
    EXPECT_EQ(castle.PlaybackState(), AudioEventInstance::State::Stopped);
    AudioSystem::PlayOneShot("event:/UI/Press");
    // One-shots are different: with nothing to play them on, no voice is taken.
    EXPECT_EQ(AudioSystem::ActiveVoices("event:/UI/Press"), 0);
    AudioSystem::MusicBus().SetPaused(true);
    EXPECT_TRUE(AudioSystem::MusicBus().Paused());
    // A broken bank is still an error the caller sees.
    auto task = AudioSystem::LoadBankAsync((dir / "none.json").string(), true);
    RunFrames(1);
    EXPECT_TRUE(task.IsFaulted());
}

}  // namespace
