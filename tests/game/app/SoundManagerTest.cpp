/*
 * Tests the service that plays music and one-shots over the audio system, using a small bank
 * written to a temporary folder. A test loads the bank, creates the service and calls Init, in
 * that order, because Init throws without the events. What is heard depends on three things: the
 * music last chosen, the stored switches and volumes, and the pause state of the two buses. The
 * last test leaves the service aside and checks the shipped bank against the event names in the
 * code.
 */
#include "game/app/SoundManager.h"

#include "platform/device/Preferences.h"
#include "platform/scene/GameObject.h"
#include "support/TestSupport.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

using namespace platform;
using Game::BackgroundMusic;
using Game::GeneralSound;
using Game::SoundManager;
using State = AudioEventInstance::State;

namespace {

namespace fs = std::filesystem;

// The service over a small bank of its own, on the dummy sound driver so that one-shots really play.
class SoundManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SDL reads the driver's name from the environment when its audio starts, so it is set
        // before a test touches the audio system.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Preferences::Reset();
        // The process id in the name keeps test processes that run side by side out of each
        // other's files.
        dir = fs::temp_directory_path() / ("ember-sound-" + std::to_string(getpid()));
        fs::create_directories(dir);
        for (const char* name : {"castle.wav", "combat.wav", "press.wav", "hit.wav"})
            testing_support::WriteTone(dir / name, 3.0f);
        bank = (dir / "Master.bank.json").string();
        // The raw string is broken off to insert the bus ids the service looks up. Both tracks
        // carry a fadeOut, which makes the Stopping state visible to the tests. The stream is a
        // temporary, so the file is closed and complete at the end of this statement.
        std::ofstream(bank) << R"({
          "buses": {"music": ")"
                            << SoundManager::MusicBusId << R"(", "sounds": ")" << SoundManager::SoundBusId << R"("},
          "events": [
            {"name": "event:/Music/Castle", "file": "castle.wav", "kind": "music", "fadeOut": 0.5},
            {"name": "event:/Music/Combat", "file": "combat.wav", "kind": "music", "fadeOut": 0.5},
            {"name": "event:/UI/PressButton", "file": "press.wav"},
            {"name": "event:/Unit/Hit", "file": "hit.wav"}
          ]})";
    }
    void TearDown() override {
        // Audio is shut down before the folder with its sound files is removed. The error code
        // keeps a failed removal from throwing.
        AudioSystem::Shutdown();
        std::error_code ignored;
        fs::remove_all(dir, ignored);
        EngineTest::TearDown();
    }

    // Loading reports through a callback, so frames run until it arrives, at most 20. A failed
    // ASSERT leaves only this helper, not the calling test.
    void LoadBank() {
        bool done = false;
        AudioSystem::LoadBank(bank, true, [&](bool ok, const std::string& error) {
            EXPECT_TRUE(ok) << error;
            done = true;
        });
        for (int i = 0; i < 20 && !done; ++i) RunFrames(1);
        ASSERT_TRUE(done);
    }
    // Gives a service without Init, for tests that look at the time before it or load the bank
    // themselves.
    SoundManager& Service() { return GameObject::Create("SoundManager").AddComponent<SoundManager>(); }
    SoundManager& Ready() {
        LoadBank();
        auto& sound = Service();
        sound.Init();
        return sound;
    }

    fs::path dir;
    std::string bank;
};

TEST_F(SoundManagerTest, OnAFreshDeviceEverythingIsOnAndTheScenesChooseTheMusic) {
    auto& sound = Ready();
    EXPECT_TRUE(sound.IsInitialized());
    EXPECT_TRUE(sound.SoundEnabled());
    EXPECT_TRUE(sound.MusicEnabled());
    EXPECT_FLOAT_EQ(sound.SoundVolume(), 1.0f);
    EXPECT_FLOAT_EQ(sound.MusicVolume(), 1.0f);
    EXPECT_FALSE(AudioSystem::MusicBus().Paused());
    EXPECT_FALSE(AudioSystem::SoundBus().Paused());
    // Setting up starts no music.
    EXPECT_EQ(sound.CastleMusic().PlaybackState(), State::Stopped);
    EXPECT_EQ(sound.CombatMusic().PlaybackState(), State::Stopped);

    // Choosing a track starts it and lets the other one go; the choice itself is what
    // CurrentMusic() reports.
    sound.ChangeBackground(BackgroundMusic::Castle);
    EXPECT_EQ(sound.CastleMusic().PlaybackState(), State::Playing);
    EXPECT_EQ(sound.CombatMusic().PlaybackState(), State::Stopped);

    sound.ChangeBackground(BackgroundMusic::Combat);
    // The old track fades while the new one already plays, so for a while both are active. After
    // 40 frames the fade of 0.5 is over and the state is Stopped.
    EXPECT_EQ(sound.CastleMusic().PlaybackState(), State::Stopping);
    EXPECT_EQ(sound.CombatMusic().PlaybackState(), State::Playing);
    RunFrames(40);
    EXPECT_EQ(sound.CastleMusic().PlaybackState(), State::Stopped);

    sound.ChangeBackground(BackgroundMusic::None);
    RunFrames(40);
    EXPECT_EQ(sound.CastleMusic().PlaybackState(), State::Stopped);
    EXPECT_EQ(sound.CombatMusic().PlaybackState(), State::Stopped);
}

TEST_F(SoundManagerTest, AskingForTheMusicThatIsAlreadyChosenRestartsNothing) {
    auto& sound = Ready();
    sound.ChangeBackground(BackgroundMusic::Castle);
    // Something else stopped the track meanwhile; asking for the same music again must not touch it.
    auto castle = sound.CastleMusic();
    // Stopping with a fade leaves the state at Stopping. Had the repeated request acted on the
    // track, it would read Playing again.
    castle.Stop(true);
    sound.ChangeBackground(BackgroundMusic::Castle);
    EXPECT_EQ(castle.PlaybackState(), State::Stopping);
    EXPECT_EQ(sound.CurrentMusic(), BackgroundMusic::Castle);
}

TEST_F(SoundManagerTest, SwitchingMusicOffFadesTheTrackAndOnStartsItAgain) {
    auto& sound = Ready();
    sound.ChangeBackground(BackgroundMusic::Castle);

    sound.SetMusicSwitch(false);
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(Preferences::GetInt("DEVICE_MUSIC_SWITCH", -1), 0);
    EXPECT_FALSE(sound.MusicSwitch());
    EXPECT_FALSE(sound.MusicEnabled());
    EXPECT_TRUE(AudioSystem::MusicBus().Paused());
    EXPECT_EQ(sound.CastleMusic().PlaybackState(), State::Stopping);
    RunFrames(40);
    EXPECT_EQ(sound.CastleMusic().PlaybackState(), State::Stopped);
    // A scene change while music is off chooses the music but plays none.
    sound.ChangeBackground(BackgroundMusic::Combat);
    EXPECT_EQ(sound.CombatMusic().PlaybackState(), State::Stopped);
    // Two choices are made while music is off. Switching it on must start only the last one, so
    // the castle plays and the combat track stays stopped.
    sound.ChangeBackground(BackgroundMusic::Castle);

    sound.SetMusicSwitch(true);
    EXPECT_EQ(Preferences::GetInt("DEVICE_MUSIC_SWITCH", -1), 1);
    EXPECT_FALSE(AudioSystem::MusicBus().Paused());
    EXPECT_EQ(sound.CastleMusic().PlaybackState(), State::Playing);
    EXPECT_EQ(sound.CombatMusic().PlaybackState(), State::Stopped);

    // Sound effects are switched apart from music.
    sound.SetSoundSwitch(false);
    EXPECT_EQ(Preferences::GetInt("DEVICE_SOUND_SWITCH", -1), 0);
    EXPECT_TRUE(AudioSystem::SoundBus().Paused());
    EXPECT_FALSE(AudioSystem::MusicBus().Paused());
    EXPECT_EQ(sound.CastleMusic().PlaybackState(), State::Playing);
    sound.SetSoundSwitch(true);
    EXPECT_FALSE(AudioSystem::SoundBus().Paused());
}

TEST_F(SoundManagerTest, StoredSettingsDecideWhatIsOnAndHowLoud) {
    // One row of stored settings and its result, applied to sound and music alike. Where
    // storeVolume or storeSwitch is false the key stays absent, and the value beside it is not
    // used.
    struct Case {
        const char* what;
        bool storeVolume;
        float volume;
        bool storeSwitch;
        int switchValue;
        bool enabled;
        float busVolume;  // what the bus is left at
    };
    // Only a switch of exactly 1, or none stored, counts as on, and the volume must also be above
    // 0. Volume 0.5 with switch 1 leaves the bus at 0.5; with switch 2 the bus is paused and stays
    // at the 0.3 set beforehand. With nothing stored the volume is 1.
    const Case cases[] = {
        {"absent", false, 0.0f, false, 0, true, 1.0f},
        {"half volume", true, 0.5f, true, 1, true, 0.5f},
        {"switch 2 counts as off", true, 0.5f, true, 2, false, 0.3f},
        {"switch 0", true, 0.8f, true, 0, false, 0.3f},
        {"volume 0 with the switch on", true, 0.0f, true, 1, false, 0.3f},
    };
    LoadBank();
    auto& sound = Service();
    sound.Init();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without stored keys, so that "absent" means absent and no value carries
        // over from the row before.
        for (auto key : {SoundManager::SoundVolumeKey, SoundManager::SoundSwitchKey, SoundManager::MusicVolumeKey,
                         SoundManager::MusicSwitchKey})
            Preferences::DeleteKey(key);
        // A bus that gets switched off keeps the volume it had.
        AudioSystem::SoundBus().SetVolume(0.3f);
        AudioSystem::MusicBus().SetVolume(0.3f);
        if (c.storeVolume) {
            // The key names are spelled out here instead of using the constants. Renaming a
            // constant's value would lose the settings players have stored, and this makes such a
            // change fail.
            Preferences::SetFloat("DEVICE_SOUND", c.volume);
            Preferences::SetFloat("DEVICE_MUSIC", c.volume);
        }
        if (c.storeSwitch) {
            Preferences::SetInt("DEVICE_SOUND_SWITCH", c.switchValue);
            Preferences::SetInt("DEVICE_MUSIC_SWITCH", c.switchValue);
        }
        // The settings are read again on the same service, because a second Init would throw.
        sound.UpdateAudioSettings();
        EXPECT_EQ(sound.SoundEnabled(), c.enabled);
        EXPECT_EQ(sound.MusicEnabled(), c.enabled);
        // The switch reports the stored setting alone, while enabled also takes in the volume. In
        // the last row the switch is on but sound is not enabled.
        EXPECT_EQ(sound.SoundSwitch(), !c.storeSwitch || c.switchValue == 1);
        EXPECT_EQ(AudioSystem::SoundBus().Paused(), !c.enabled);
        EXPECT_EQ(AudioSystem::MusicBus().Paused(), !c.enabled);
        EXPECT_FLOAT_EQ(AudioSystem::SoundBus().Volume(), c.busVolume);
        EXPECT_FLOAT_EQ(AudioSystem::MusicBus().Volume(), c.busVolume);
    }
}

TEST_F(SoundManagerTest, AdvertsPauseTheMusicOnlyWhileMusicIsOn) {
    auto& sound = Ready();
    sound.ChangeBackground(BackgroundMusic::Combat);
    sound.PauseMusic(true);
    EXPECT_TRUE(AudioSystem::MusicBus().Paused());
    // The pause acts on the bus, not on the track: its state stays Playing, so it can go on
    // without being started again.
    EXPECT_EQ(sound.CombatMusic().PlaybackState(), State::Playing);
    sound.PauseMusic(false);
    EXPECT_FALSE(AudioSystem::MusicBus().Paused());

    sound.SetMusicSwitch(false);
    sound.PauseMusic(false);  // an advert's end must not unpause music that the player switched off
    EXPECT_TRUE(AudioSystem::MusicBus().Paused());
}

TEST_F(SoundManagerTest, OneShotsPlayOnlyWhileSoundIsOnAndSetToSomething) {
    auto& sound = Ready();
    ASSERT_TRUE(AudioSystem::HasDevice());
    sound.PlayOneShot("event:/Unit/Hit");
    EXPECT_EQ(AudioSystem::ActiveVoices("event:/Unit/Hit"), 1);
    sound.PlayOneShot("");  // an event reference that was never set

    sound.PlayGeneral(GeneralSound::PressButton);
    EXPECT_EQ(AudioSystem::ActiveVoices("event:/UI/PressButton"), 1);
    try {
        // A value outside the enum must throw out_of_range. The failure on the next line is
        // reached only if it did not.
        sound.PlayGeneral(static_cast<GeneralSound>(7));
        ADD_FAILURE() << "an unknown general sound was accepted";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("sound"), std::string::npos) << e.what();
    }

    sound.SetSoundSwitch(false);
    sound.PlayOneShot("event:/Unit/Hit");
    sound.PlayGeneral(GeneralSound::PressButton);
    EXPECT_NO_THROW(sound.PlayGeneral(static_cast<GeneralSound>(7)));  // not even looked at
    // The counts are still 1 from the plays made before the switch went off: nothing was added,
    // and switching off does not end voices that are already active.
    EXPECT_EQ(AudioSystem::ActiveVoices("event:/Unit/Hit"), 1);
    EXPECT_EQ(AudioSystem::ActiveVoices("event:/UI/PressButton"), 1);
}

TEST_F(SoundManagerTest, InitNeedsTheBanksAndARepeatedInitChangesNothing) {
    auto& sound = Service();
    // Before the banks load nothing plays and setting up fails, leaving the service ready to try again.
    sound.PlayOneShot("event:/Unit/Hit");
    sound.ChangeBackground(BackgroundMusic::Castle);
    EXPECT_THROW(sound.Init(), std::out_of_range);
    EXPECT_FALSE(sound.IsInitialized());

    LoadBank();
    sound.Init();
    EXPECT_TRUE(sound.IsInitialized());
    EXPECT_EQ(sound.CastleMusic().PlaybackState(), State::Stopped);  // the music asked for early waits
    // Asking for the music already chosen does nothing, so going through None first makes the
    // second request for the castle a real change that starts the track.
    sound.ChangeBackground(BackgroundMusic::None);
    sound.ChangeBackground(BackgroundMusic::Castle);
    // This copy refers to the track's instance from before the refused Init. If that Init had
    // replaced the instance, a later change of music would no longer reach this one.
    const auto castle = sound.CastleMusic();
    RunFrames(30);

    // A second set-up is refused and keeps what the service has.
    try {
        sound.Init();
        ADD_FAILURE() << "a second Init went through";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Already Initialized");
    }
    EXPECT_EQ(sound.CastleMusic().PlaybackState(), State::Playing);
    EXPECT_EQ(castle.PlaybackState(), State::Playing);
    sound.ChangeBackground(BackgroundMusic::Combat);
    EXPECT_EQ(castle.PlaybackState(), State::Stopping);  // the same instance, not a new one
}

TEST_F(SoundManagerTest, TheMusicEndsWithTheService) {
    auto& sound = Ready();
    sound.ChangeBackground(BackgroundMusic::Castle);
    // The track is fetched before the service is destroyed, because the reference to the service
    // is dangling afterwards.
    const auto castle = sound.CastleMusic();
    Object::Destroy(sound.GetGameObject());
    RunFrames(1);
    EXPECT_FALSE(SoundManager::HasInstance());
    // One frame later the state is Stopped rather than Stopping: the end of the service cuts the
    // music without a fade.
    EXPECT_EQ(castle.PlaybackState(), State::Stopped);
}

// The game's own bank has every event the game refers to, on the buses the service looks up.
TEST(MasterBank, HasEveryEventTheGameNames) {
    // The bank is read as plain JSON, so this needs neither an audio device nor the service.
    std::ifstream file(fs::path(EV_SOURCE_ASSETS) / Game::SoundEvents::MasterBank);
    ASSERT_TRUE(file) << "no master bank";
    const auto bank = nlohmann::json::parse(file);
    EXPECT_EQ(bank.at("buses").at("music").get<std::string>(), SoundManager::MusicBusId);
    EXPECT_EQ(bank.at("buses").at("sounds").get<std::string>(), SoundManager::SoundBusId);
    std::set<std::string> names;
    std::set<std::string> music;
    for (const auto& event : bank.at("events")) {
        names.insert(event.at("name").get<std::string>());
        // "kind" is optional; an event without it counts as an ordinary sound.
        if (event.value("kind", "") == "music") music.insert(event.at("name").get<std::string>());
    }
    for (auto name : Game::SoundEvents::All) EXPECT_TRUE(names.contains(std::string(name))) << name;
    // Every name was found above, so equal counts mean that the bank holds no further ones. Names
    // go through a set, so an event listed twice in the bank counts once.
    EXPECT_EQ(names.size(), Game::SoundEvents::All.size()) << "an event of the bank is not named in the game";
    EXPECT_EQ(music, (std::set<std::string>{std::string(Game::SoundEvents::MusicCastle),
                                            std::string(Game::SoundEvents::MusicCombat)}));
}

}  // namespace
