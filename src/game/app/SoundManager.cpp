#include "game/app/SoundManager.h"

#include "platform/device/Preferences.h"

#include <stdexcept>

namespace Game {

using platform::AudioSystem;
using platform::Preferences;

void SoundManager::Init() {
    // Once only: the start-up skips this step when the service is ready.
    if (isInitialized) throw std::logic_error("Already Initialized");
    // Everything is looked up before anything is kept, so a failure leaves the service as it was and a
    // later call can still succeed.
    auto combat = AudioSystem::CreateInstance(m_BackgroundMusicCombatEvent);
    auto castle = AudioSystem::CreateInstance(m_BackgroundMusicCastleEvent);
    auto& sounds = AudioSystem::GetBus(SoundBusId);
    auto& music = AudioSystem::GetBus(MusicBusId);
    m_BackgroundMusicCombatInstance = std::move(combat);
    m_BackgroundMusicCastleInstance = std::move(castle);
    soundBus = &sounds;
    musicBus = &music;
    UpdateAudioSettings();
    isInitialized = true;
}

void SoundManager::UpdateAudioSettings() {
    _soundVolume = Preferences::GetFloat(SoundVolumeKey, 1.0f);
    _soundSwitch = Preferences::GetInt(SoundSwitchKey, 1) == 1;
    _soundEnabled = _soundSwitch && _soundVolume > 0.0f;
    _musicVolume = Preferences::GetFloat(MusicVolumeKey, 1.0f);
    _musicSwitch = Preferences::GetInt(MusicSwitchKey, 1) == 1;
    _musicEnabled = _musicSwitch && _musicVolume > 0.0f;

    // A bus that is switched off keeps its last volume, so switching it on again sounds as before.
    if (soundBus != nullptr) {
        soundBus->SetPaused(!_soundEnabled);
        if (_soundEnabled) soundBus->SetVolume(_soundVolume);
    }
    if (musicBus != nullptr) {
        musicBus->SetPaused(!_musicEnabled);
        if (_musicEnabled) musicBus->SetVolume(_musicVolume);
    }
}

void SoundManager::SetSoundSwitch(bool on) {
    Preferences::SetInt(SoundSwitchKey, on ? 1 : 0);
    UpdateAudioSettings();
}

void SoundManager::SetMusicSwitch(bool on) {
    const bool wasEnabled = _musicEnabled;
    Preferences::SetInt(MusicSwitchKey, on ? 1 : 0);
    UpdateAudioSettings();
    if (_musicEnabled != wasEnabled) UpdateBackground();
}

void SoundManager::ChangeBackground(BackgroundMusic music) {
    if (music == currentMusic) return;
    currentMusic = music;
    UpdateBackground();
}

void SoundManager::UpdateBackground() {
    SwitchBackground(m_BackgroundMusicCastleInstance, _musicEnabled && currentMusic == BackgroundMusic::Castle);
    SwitchBackground(m_BackgroundMusicCombatInstance, _musicEnabled && currentMusic == BackgroundMusic::Combat);
}

void SoundManager::SwitchBackground(platform::AudioEventInstance& instance, bool play) {
    if (play) instance.Start();
    else
        instance.Stop(true);
}

void SoundManager::PauseMusic(bool paused) {
    if (!_musicEnabled || musicBus == nullptr) return;
    musicBus->SetPaused(paused);
}

void SoundManager::PlayOneShot(std::string_view eventReference) {
    if (!_soundEnabled || eventReference.empty()) return;
    AudioSystem::PlayOneShot(eventReference);
}

void SoundManager::PlayGeneral(GeneralSound sound) {
    if (!_soundEnabled) return;
    switch (sound) {
        case GeneralSound::PressButton: PlayOneShot(m_GeneralPressButtonEvent); return;
    }
    throw std::out_of_range("sound: " + std::to_string(static_cast<int>(sound)) + " is not a general sound");
}

void SoundManager::ReleaseInstance() {
    // The music belongs to the service: it does not play on without it.
    m_BackgroundMusicCastleInstance.Stop(false);
    m_BackgroundMusicCombatInstance.Stop(false);
    Singleton<SoundManager>::ReleaseInstance();
}

}  // namespace Game
