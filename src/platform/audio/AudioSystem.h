#pragma once
// The game's sound: banks of named events (AudioBank), long-lived event instances for music, one-shot
// sounds that play and forget with a limit on how many of each sound at once, and two buses, music and
// sounds, each with a volume, a pause and a mute.
//
// Without a sound device (none present, or the driver fails to open) the game runs silently: banks still
// load and are checked, instances still go through their states and fades, one-shots play nothing, and no
// call fails because of it. Everything runs on the main thread; fades and loading move once a frame.

#include "platform/audio/AudioBank.h"
#include "platform/core/Task.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

namespace detail {
struct AudioInstanceState;
struct AudioBusAccess;
}  // namespace detail

class AudioBus {
public:
    const std::string& Name() const { return _name; }
    // The identifier the bank gives the bus, or empty.
    const std::string& Id() const { return _id; }
    float Volume() const { return _volume; }
    // 0 to 1 (clamped).
    void SetVolume(float volume);
    bool Paused() const { return _paused; }
    void SetPaused(bool paused);
    bool Muted() const { return _muted; }
    void SetMute(bool muted);

private:
    friend class AudioSystem;
    friend struct detail::AudioBusAccess;
    std::string _name;
    std::string _id;
    float _volume = 1.0f;
    bool _paused = false;
    bool _muted = false;
};

// A handle to one playing copy of an event, kept by whoever plays music. Copies of a handle share it.
class AudioEventInstance {
public:
    enum class State : std::uint8_t { Stopped, Playing, Stopping };

    AudioEventInstance() = default;
    bool IsValid() const { return _state != nullptr; }
    const std::string& EventName() const;

    // Plays from the beginning; an instance already playing starts over.
    void Start();
    // With fade-out the instance fades over its event's fade-out time and then stops.
    void Stop(bool allowFadeOut = true);
    State PlaybackState() const;
    void SetVolume(float volume);
    float Volume() const;
    void SetPaused(bool paused);
    bool Paused() const;
    // The volume sent to the mixer now: the event's, the instance's, the fade's and the bus's together,
    // and 0 while it is paused (itself or by its bus) or stopped.
    float AudibleVolume() const;

private:
    friend class AudioSystem;
    explicit AudioEventInstance(std::shared_ptr<detail::AudioInstanceState> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::AudioInstanceState> _state;
};

class AudioSystem {
public:
    // Opens the sound device; false when there is none, and the game then runs silently. Called again
    // after success it does nothing. The other calls initialise on first use.
    static bool Initialize();
    // Stops every sound, forgets the banks and closes the device.
    static void Shutdown();
    static bool HasDevice();

    // Loads a bank from the next frame on. onLoaded(true, "") comes once its events can be used, or
    // onLoaded(false, message) when the bank or a file it names is missing or malformed. With
    // loadSampleData the sounds are decoded before the callback; without, they are decoded over the
    // following frames (AnySampleDataLoading), and an event used before then is decoded on the spot.
    // A bank that is already loaded loads again at once, successfully.
    using BankCallback = std::function<void(bool ok, const std::string& error)>;
    static void LoadBank(std::string path, bool loadSampleData, BankCallback onLoaded);
    // The same as a task, which fails with AudioBankError.
    static Task<void> LoadBankAsync(std::string path, bool loadSampleData);
    static bool AllBanksLoaded();
    static bool AnySampleDataLoading();
    static bool HasEvent(std::string_view event);

    // A bus by name ("music", "sounds") or by the identifier its bank gives it; std::out_of_range when
    // there is none.
    static AudioBus& GetBus(std::string_view nameOrId);
    static AudioBus& MusicBus();
    static AudioBus& SoundBus();

    // A new instance of an event, stopped; std::out_of_range when no loaded bank has the event.
    static AudioEventInstance CreateInstance(std::string_view event);
    // Plays an event once. An empty name plays nothing; an unknown one is logged as an error.
    static void PlayOneShot(std::string_view event);
    // How many one-shots of the event are sounding now.
    static int ActiveVoices(std::string_view event);

private:
    friend class AudioBus;
    friend class AudioEventInstance;
};

}  // namespace platform
