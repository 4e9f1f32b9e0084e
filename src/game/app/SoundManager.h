#pragma once
// The game's one door to its sound: it keeps the player's sound and music settings in the stored
// preferences and applies them to the two buses, runs the castle and combat music as two long-lived
// instances of which at most one plays, and plays the one-shot sounds of units, skills, buttons, dialogs
// and the board. It is set up once the sound banks have loaded and lives for the rest of the process.

#include "game/app/Singleton.h"
#include "game/app/SoundEvents.h"
#include "platform/audio/AudioSystem.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Game {

enum class BackgroundMusic : std::uint8_t { None = 0, Castle = 1, Combat = 2 };

enum class GeneralSound : std::uint8_t { PressButton = 0 };

class SoundManager : public Singleton<SoundManager> {
public:
    // The preference keys of the player's settings. A switch is on when it holds 1, whatever else it holds.
    static constexpr std::string_view SoundVolumeKey = "DEVICE_SOUND";
    static constexpr std::string_view SoundSwitchKey = "DEVICE_SOUND_SWITCH";
    static constexpr std::string_view MusicVolumeKey = "DEVICE_MUSIC";
    static constexpr std::string_view MusicSwitchKey = "DEVICE_MUSIC_SWITCH";
    // The identifiers by which the banks know the sound-effects bus and the music bus.
    static constexpr std::string_view SoundBusId = "{f28e9a04-3cc0-4ea3-91f3-12d1f41d905e}";
    static constexpr std::string_view MusicBusId = "{97a84c91-a389-4d15-a129-daead1cf2aeb}";

    SoundManager() { m_DontDestroy = true; }

    // Event references, set where the service is placed in its scene.
    std::string m_BackgroundMusicCastleEvent{SoundEvents::MusicCastle};
    std::string m_BackgroundMusicCombatEvent{SoundEvents::MusicCombat};
    std::string m_GeneralPressButtonEvent{SoundEvents::PressButton};

    // Creates the two music instances, finds the buses and applies the stored settings; no music starts.
    // Needs the banks loaded: without them it throws and may be called again once they are. Called again
    // after it succeeded it throws "Already Initialized" and changes nothing.
    void Init();
    bool IsInitialized() const { return isInitialized; }

    // Reads the four stored settings and applies them to the buses.
    void UpdateAudioSettings();
    void SetSoundSwitch(bool on);
    void SetMusicSwitch(bool on);

    // Asks for the music of the scene being shown; asking again for the same music restarts nothing.
    void ChangeBackground(BackgroundMusic music);
    BackgroundMusic CurrentMusic() const { return currentMusic; }
    // Plays the music that is asked for, if music is on, and stops the other.
    void UpdateBackground();
    void SwitchBackground(platform::AudioEventInstance& instance, bool play);
    // Holds the music while an advert plays. Does nothing while music is off, since the settings keep
    // the bus paused then.
    void PauseMusic(bool paused);

    // Plays an event once, while sound is on; an empty reference plays nothing.
    void PlayOneShot(std::string_view eventReference);
    // The shared sounds of the interface. Throws std::out_of_range naming "sound" for a value it does not
    // know, but only while sound is on.
    void PlayGeneral(GeneralSound sound);

    bool SoundSwitch() const { return _soundSwitch; }
    float SoundVolume() const { return _soundVolume; }
    bool SoundEnabled() const { return _soundEnabled; }
    bool MusicSwitch() const { return _musicSwitch; }
    float MusicVolume() const { return _musicVolume; }
    bool MusicEnabled() const { return _musicEnabled; }

    const platform::AudioEventInstance& CastleMusic() const { return m_BackgroundMusicCastleInstance; }
    const platform::AudioEventInstance& CombatMusic() const { return m_BackgroundMusicCombatInstance; }

protected:
    void ReleaseInstance() override;

private:
    platform::AudioEventInstance m_BackgroundMusicCastleInstance;
    platform::AudioEventInstance m_BackgroundMusicCombatInstance;
    bool isInitialized = false;
    BackgroundMusic currentMusic = BackgroundMusic::None;
    platform::AudioBus* soundBus = nullptr;
    platform::AudioBus* musicBus = nullptr;

    bool _soundSwitch = false;
    float _soundVolume = 0.0f;
    bool _soundEnabled = false;
    bool _musicSwitch = false;
    float _musicVolume = 0.0f;
    bool _musicEnabled = false;
};

}  // namespace Game
