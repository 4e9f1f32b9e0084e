/*
 * Plays the events of loaded banks through SDL_mixer, keeping its data in one AudioState reached
 * through Audio(). Calls from the game change that state at once, except that banks are queued;
 * the per-frame Step then loads the queued banks, decodes at most one sound, moves the fades and
 * lets go of finished channels. Instances, voices and the decode queue refer to an event by its
 * index in a list that only grows until Shutdown, so an index stays good while banks are added.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/FrameLoop.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {

namespace detail {
// Shared by the copies of one handle. The event is an index into AudioState::events, set to -1 by
// Shutdown; the channel is -1 whenever the instance holds nothing in the mixer, even if its state
// is Playing.
struct AudioInstanceState {
    int event = -1;
    AudioEventInstance::State state = AudioEventInstance::State::Stopped;
    float volume = 1.0f;
    bool paused = false;
    int channel = -1;
    float fade = 1.0f;  // 1 while playing; falls to 0 while stopping
};

// LoadRequest is local to this file and so cannot be named as a friend in the header; this
// declared friend sets the private identifier for it.
struct AudioBusAccess {
    static void SetId(AudioBus& bus, std::string id) { bus._id = std::move(id); }
};
}  // namespace detail

namespace {

// Music instances play on channels of their own, so one-shots never take them.
constexpr int MusicChannels = 8;
// Leaves 40 - 8 = 32 channels for one-shots.
constexpr int TotalChannels = 40;

struct EventData {
    AudioEventDescription description;
    std::string bank;
    Mix_Chunk* chunk = nullptr;
    // True once decoding has been tried, even if it failed; a null chunk then tells the failure.
    // This keeps a bad file from being retried and lets a waiting bank complete.
    bool sampleLoaded = false;
};

struct Voice {
    int channel;
    int event;
    // Rises with each one-shot played, so the smallest number marks the oldest voice.
    std::uint64_t order;
};

struct BankRequest {
    std::string path;
    bool loadSampleData;
    AudioSystem::BankCallback callback;
};

struct WaitingBank {
    std::string path;
    AudioSystem::BankCallback callback;
};

struct AudioState {
    bool initialized = false;
    bool device = false;
    AudioBus music;
    AudioBus sounds;
    std::vector<EventData> events;
    std::vector<std::string> banks;
    std::vector<BankRequest> requests;
    // Event indexes still to be decoded, in load order. An event decoded early by use stays queued
    // and is skipped when its turn comes.
    std::deque<int> sampleQueue;
    std::vector<WaitingBank> waitingForSamples;
    std::vector<Voice> voices;
    std::uint64_t nextVoiceOrder = 0;
    // Weak, so that only the game's handles keep an instance alive; UpdateFades drops the expired
    // entries.
    std::vector<std::weak_ptr<detail::AudioInstanceState>> instances;
    Subscription hook;
};

AudioState& Audio() {
    // Never destroyed: a handle may outlive static destruction.
    static auto& state = *new AudioState();
    return state;
}

void Step();

void EnsureHook() {
    auto& state = Audio();
    if (!state.hook.IsActive()) state.hook = FrameLoop::AddHook(FramePhase::AfterUpdate, [] { Step(); });
}

void EnsureInitialized() {
    if (!Audio().initialized) AudioSystem::Initialize();
}

int FindEvent(std::string_view name) {
    const auto& events = Audio().events;
    for (std::size_t i = 0; i < events.size(); ++i)
        if (events[i].description.name == name) return static_cast<int>(i);
    return -1;
}

AudioBus& BusOf(const EventData& event) {
    auto& state = Audio();
    return event.description.bus == "music" ? state.music : state.sounds;
}

// Muting leaves the stored volume alone, so unmuting brings it back. Muted sounds keep advancing,
// unlike paused ones.
float BusGain(const AudioBus& bus) { return bus.Muted() ? 0.0f : bus.Volume(); }

// Maps 0..1 to the mixer's 0..128, rounding to nearest: an event at 0.8 with its instance at 0.5,
// no fade and the bus at 0.5 gives 0.2, and 0.2 * 128 = 25.6 becomes 26.
int MixerVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * static_cast<float>(MIX_MAX_VOLUME)));
}

// Decodes an event's sound now, if it has not been. Without a device there is nothing to decode into.
bool EnsureSample(int index) {
    auto& event = Audio().events[static_cast<std::size_t>(index)];
    if (event.sampleLoaded) return event.chunk != nullptr || !Audio().device;
    // Set before the attempt, so that every outcome below counts as done and the file is tried
    // once.
    event.sampleLoaded = true;
    if (!Audio().device) return false;
    event.chunk = Mix_LoadWAV(event.description.file.c_str());
    if (!event.chunk) {
        Log::Error("Sound file could not be loaded: {} ({})", event.description.file, Mix_GetError());
        return false;
    }
    return true;
}

std::shared_ptr<detail::AudioInstanceState> InstanceOnChannel(int channel) {
    for (const auto& weak : Audio().instances)
        if (auto instance = weak.lock(); instance && instance->channel == channel) return instance;
    return nullptr;
}

// Works from the states alone and never asks the mixer, so it gives the same answer in a silent
// run. The check for a negative event covers handles that outlive Shutdown.
float InstanceGain(const detail::AudioInstanceState& instance) {
    if (instance.event < 0 || instance.state == AudioEventInstance::State::Stopped) return 0.0f;
    const auto& event = Audio().events[static_cast<std::size_t>(instance.event)];
    const AudioBus& bus = BusOf(event);
    if (instance.paused || bus.Paused()) return 0.0f;
    return event.description.volume * instance.volume * instance.fade * BusGain(bus);
}

// Needs a valid event whenever a channel is held. Pausing goes through the mixer rather than the
// volume, so the sound keeps its position.
void ApplyInstance(detail::AudioInstanceState& instance) {
    if (!Audio().device || instance.channel < 0) return;
    const auto& event = Audio().events[static_cast<std::size_t>(instance.event)];
    Mix_Volume(instance.channel,
               MixerVolume(event.description.volume * instance.volume * instance.fade * BusGain(BusOf(event))));
    // Either pause is enough to hold the channel: resuming the bus leaves an instance paused if it
    // was paused itself.
    if (instance.paused || BusOf(event).Paused()) Mix_Pause(instance.channel);
    else
        Mix_Resume(instance.channel);
}

void ApplyVoice(const Voice& voice) {
    const auto& event = Audio().events[static_cast<std::size_t>(voice.event)];
    Mix_Volume(voice.channel, MixerVolume(event.description.volume * BusGain(BusOf(event))));
    if (BusOf(event).Paused()) Mix_Pause(voice.channel);
    else
        Mix_Resume(voice.channel);
}

void ApplyAll() {
    auto& state = Audio();
    if (!state.device) return;
    for (const auto& voice : state.voices) ApplyVoice(voice);
    for (const auto& weak : state.instances)
        if (auto instance = weak.lock()) ApplyInstance(*instance);
}

// Halts the channel before giving up its number, since nothing else would remember which one to
// stop. The fade goes back to 1 so that a later start is not heard at a faded level.
void StopInstanceNow(detail::AudioInstanceState& instance) {
    if (Audio().device && instance.channel >= 0) Mix_HaltChannel(instance.channel);
    instance.channel = -1;
    instance.state = AudioEventInstance::State::Stopped;
    instance.fade = 1.0f;
}

void RunCallback(const AudioSystem::BankCallback& callback, bool ok, const std::string& error) {
    if (!callback) return;
    FrameLoop::Guarded("audio bank callback", [&] { callback(ok, error); });
}

bool BankSamplesLoaded(const std::string& path) {
    for (const auto& event : Audio().events)
        if (event.bank == path && !event.sampleLoaded) return false;
    return true;
}

void LoadRequest(const BankRequest& request) {
    auto& state = Audio();
    // Paths are compared as written, so two spellings of one file count as different banks.
    if (std::find(state.banks.begin(), state.banks.end(), request.path) != state.banks.end()) {
        RunCallback(request.callback, true, {});
        return;
    }
    AudioBank bank;
    try {
        bank = AudioBank::Load(request.path);
    } catch (const std::exception& e) {
        RunCallback(request.callback, false, e.what());
        return;
    }
    // All names are checked before anything is stored, so a refused bank leaves no events, bus
    // identifiers or queue entries behind.
    for (const auto& description : bank.events) {
        if (FindEvent(description.name) >= 0) {
            RunCallback(request.callback, false,
                        "Audio bank " + request.path + ": event " + description.name +
                            " is already loaded by another bank");
            return;
        }
    }
    state.banks.push_back(request.path);
    // A bank without an identifier for a bus leaves the one set by an earlier bank in place.
    if (!bank.musicBusId.empty()) detail::AudioBusAccess::SetId(state.music, bank.musicBusId);
    if (!bank.soundBusId.empty()) detail::AudioBusAccess::SetId(state.sounds, bank.soundBusId);
    for (auto& description : bank.events) {
        // The size before the append is the index the event is about to get, so this line must
        // come before the next.
        state.sampleQueue.push_back(static_cast<int>(state.events.size()));
        state.events.push_back(EventData{std::move(description), request.path, nullptr, false});
    }
    // A bank with no events has nothing to wait for and reports success at once.
    if (request.loadSampleData && !BankSamplesLoaded(request.path)) {
        state.waitingForSamples.push_back(WaitingBank{request.path, request.callback});
        return;
    }
    RunCallback(request.callback, true, {});
}

// Decodes first and looks at the waiting banks afterwards, so a bank is reported in the same frame
// as its last sound. With nothing else queued, a bank of three sounds is reported in its third
// frame, counting the one that loaded it.
void LoadNextSample() {
    auto& state = Audio();
    while (!state.sampleQueue.empty()) {
        const int index = state.sampleQueue.front();
        state.sampleQueue.pop_front();
        if (state.events[static_cast<std::size_t>(index)].sampleLoaded) continue;
        EnsureSample(index);
        break;  // one decode a frame keeps frames short while the rest of the game loads
    }
    // The list is moved out so that banks still waiting can be put back into it while the loop
    // runs.
    auto waiting = std::move(state.waitingForSamples);
    state.waitingForSamples.clear();
    for (auto& bank : waiting) {
        if (BankSamplesLoaded(bank.path)) RunCallback(bank.callback, true, {});
        else
            state.waitingForSamples.push_back(std::move(bank));
    }
}

void UpdateFades(float dt) {
    auto& state = Audio();
    std::erase_if(state.instances, [](const auto& weak) { return weak.expired(); });
    for (const auto& weak : state.instances) {
        auto instance = weak.lock();
        if (!instance || instance->state != AudioEventInstance::State::Stopping) continue;
        const float fadeOut = state.events[static_cast<std::size_t>(instance->event)].description.fadeOut;
        // Falls by the frame's share of the fade: at 1.5 seconds and 0.03 seconds a frame that is
        // 0.02, about 50 frames in all. A fade-out of 0 takes off the whole 1 and avoids the
        // division. The fade moves on while the instance is paused.
        instance->fade -= fadeOut > 0.0f ? dt / fadeOut : 1.0f;
        if (instance->fade <= 0.0f) StopInstanceNow(*instance);
        else
            ApplyInstance(*instance);
    }
}

void ForgetFinishedChannels() {
    auto& state = Audio();
    if (!state.device) return;
    // Mix_Playing also counts paused channels, so a paused sound is not mistaken for a finished
    // one, here or in the loop below.
    std::erase_if(state.voices, [](const Voice& voice) { return Mix_Playing(voice.channel) == 0; });
    for (const auto& weak : state.instances) {
        auto instance = weak.lock();
        // A music event that does not loop ends by itself.
        if (instance && instance->channel >= 0 && Mix_Playing(instance->channel) == 0) {
            instance->channel = -1;
            instance->state = AudioEventInstance::State::Stopped;
            instance->fade = 1.0f;
        }
    }
}

// The order matters: banks load first so that their first sound can be decoded in the same frame,
// and finished channels are released last, after the fades have halted theirs.
void Step() {
    auto& state = Audio();
    // Moved out because a callback may call LoadBank, which appends to the list; such a request
    // waits for the next frame instead of disturbing this loop.
    auto requests = std::move(state.requests);
    state.requests.clear();
    for (const auto& request : requests) LoadRequest(request);
    LoadNextSample();
    UpdateFades(Time::UnscaledDeltaTime());
    ForgetFinishedChannels();
}

// Call only with a device open. A channel that has fallen silent can still belong to an instance
// until ForgetFinishedChannels runs; handing it out before then would leave two instances steering
// one channel.
int FreeMusicChannel() {
    for (int channel = 0; channel < MusicChannels; ++channel)
        if (Mix_Playing(channel) == 0 && !InstanceOnChannel(channel)) return channel;
    return -1;
}

}  // namespace

// ---- buses ------------------------------------------------------------------------------------------

void AudioBus::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    // Resends the levels of both buses' sounds, which is harmless for the bus that did not change.
    ApplyAll();
}

void AudioBus::SetPaused(bool paused) {
    _paused = paused;
    ApplyAll();
}

void AudioBus::SetMute(bool muted) {
    _muted = muted;
    ApplyAll();
}

// ---- instances --------------------------------------------------------------------------------------

const std::string& AudioEventInstance::EventName() const {
    static const std::string none;
    if (!_state || _state->event < 0) return none;
    return Audio().events[static_cast<std::size_t>(_state->event)].description.name;
}

void AudioEventInstance::Start() {
    if (!_state) return;
    auto& instance = *_state;
    // Gives back the old channel first, so a restart can take the same one again.
    StopInstanceNow(instance);
    // Set before anything can fail: without a device, a decoded sound or a free channel the
    // instance still counts as Playing, only without a channel.
    instance.state = State::Playing;
    instance.fade = 1.0f;
    if (!Audio().device || !EnsureSample(instance.event)) return;
    const auto& event = Audio().events[static_cast<std::size_t>(instance.event)];
    const int channel = FreeMusicChannel();
    if (channel < 0) {
        Log::Warning("No free music channel for {}", event.description.name);
        return;
    }
    // Paused before it is heard, so that a paused bus lets nothing through.
    Mix_Volume(channel, 0);
    if (Mix_PlayChannel(channel, event.chunk, event.description.loop ? -1 : 0) < 0) {
        Log::Warning("Could not play {}: {}", event.description.name, Mix_GetError());
        return;
    }
    instance.channel = channel;
    ApplyInstance(instance);
}

void AudioEventInstance::Stop(bool allowFadeOut) {
    if (!_state || _state->state == State::Stopped) return;
    const float fadeOut = Audio().events[static_cast<std::size_t>(_state->event)].description.fadeOut;
    if (allowFadeOut && fadeOut > 0.0f) {
        // Only marks the instance; UpdateFades lowers the level frame by frame and does the real
        // stop. A later call without fade-out cuts a running fade short.
        _state->state = State::Stopping;
        return;
    }
    StopInstanceNow(*_state);
}

AudioEventInstance::State AudioEventInstance::PlaybackState() const { return _state ? _state->state : State::Stopped; }

void AudioEventInstance::SetVolume(float volume) {
    if (!_state) return;
    _state->volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyInstance(*_state);
}

float AudioEventInstance::Volume() const { return _state ? _state->volume : 0.0f; }

void AudioEventInstance::SetPaused(bool paused) {
    if (!_state) return;
    _state->paused = paused;
    ApplyInstance(*_state);
}

bool AudioEventInstance::Paused() const { return _state && _state->paused; }

float AudioEventInstance::AudibleVolume() const { return _state ? InstanceGain(*_state) : 0.0f; }

// ---- the system -------------------------------------------------------------------------------------

bool AudioSystem::Initialize() {
    auto& state = Audio();
    if (state.initialized) return state.device;
    // Set before the device is tried, so a failed opening is not repeated on each call; only
    // Shutdown clears it.
    state.initialized = true;
    state.music._name = "music";
    state.sounds._name = "sounds";
    // Comes before the device so that silent runs also load banks and move fades.
    EnsureHook();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No sound device ({}); the game runs silently", SDL_GetError());
        return false;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) Log::Warning("Ogg sounds cannot be decoded: {}", Mix_GetError());
    // Stereo, 16-bit at 44100 Hz; a buffer of 1024 frames is about 23 ms of sound.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning("The sound device did not open ({}); the game runs silently", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(TotalChannels);
    // Keeps channels 0 to 7 out of the mixer's own choice when a one-shot asks for any free
    // channel; music names its channel explicitly.
    Mix_ReserveChannels(MusicChannels);
    state.device = true;
    return true;
}

void AudioSystem::Shutdown() {
    auto& state = Audio();
    // Done while the device is still open, since stopping halts mixer channels. The handles live
    // on in the game, so their event index is cleared before the event list goes.
    for (const auto& weak : state.instances)
        if (auto instance = weak.lock()) {
            StopInstanceNow(*instance);
            instance->event = -1;
        }
    if (state.device) {
        // The chunks must not be playing when they are freed, and they are freed before the mixer
        // closes.
        Mix_HaltChannel(-1);
        for (auto& event : state.events)
            if (event.chunk) Mix_FreeChunk(event.chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    state.hook.Reset();
    // Back to the initial values, including the initialized flag, so the next call that needs
    // sound opens the device afresh.
    state = AudioState();
}

bool AudioSystem::HasDevice() {
    EnsureInitialized();
    return Audio().device;
}

void AudioSystem::LoadBank(std::string path, bool loadSampleData, BankCallback onLoaded) {
    EnsureInitialized();
    // Step is the only reader of the request list, so the hook is checked again here; this does
    // nothing while it is active.
    EnsureHook();
    Audio().requests.push_back(BankRequest{std::move(path), loadSampleData, std::move(onLoaded)});
}

Task<void> AudioSystem::LoadBankAsync(std::string path, bool loadSampleData) {
    // Shared with the callback, which outlives this call and settles the task from a later Step.
    auto source = std::make_shared<TaskCompletionSource<void>>();
    LoadBank(std::move(path), loadSampleData, [source](bool ok, const std::string& error) {
        if (ok) source->TrySetResult();
        else
            source->TrySetException(std::make_exception_ptr(AudioBankError(error)));
    });
    return source->GetTask();
}

// A bank loaded without waiting for its sounds counts as loaded while they are still being
// decoded; AnySampleDataLoading tells about those.
bool AudioSystem::AllBanksLoaded() {
    const auto& state = Audio();
    return state.requests.empty() && state.waitingForSamples.empty();
}

bool AudioSystem::AnySampleDataLoading() {
    for (const auto& event : Audio().events)
        if (!event.sampleLoaded) return true;
    return false;
}

bool AudioSystem::HasEvent(std::string_view event) { return FindEvent(event) >= 0; }

AudioBus& AudioSystem::GetBus(std::string_view nameOrId) {
    // The buses get their names during initialization, so a lookup by name depends on it.
    EnsureInitialized();
    auto& state = Audio();
    for (AudioBus* bus : {&state.music, &state.sounds})
        if (bus->_name == nameOrId || (!bus->_id.empty() && bus->_id == nameOrId)) return *bus;
    throw std::out_of_range("Audio bus not found: " + std::string(nameOrId));
}

AudioBus& AudioSystem::MusicBus() { return GetBus("music"); }
AudioBus& AudioSystem::SoundBus() { return GetBus("sounds"); }

AudioEventInstance AudioSystem::CreateInstance(std::string_view event) {
    EnsureInitialized();
    const int index = FindEvent(event);
    if (index < 0) throw std::out_of_range("Sound event not found: " + std::string(event));
    auto instance = std::make_shared<detail::AudioInstanceState>();
    instance->event = index;
    Audio().instances.push_back(instance);
    return AudioEventInstance(instance);
}

void AudioSystem::PlayOneShot(std::string_view name) {
    if (name.empty()) return;
    EnsureInitialized();
    auto& state = Audio();
    const int index = FindEvent(name);
    if (index < 0) {
        Log::Error("Sound event not found: {}", name);
        return;
    }
    if (!state.device || !EnsureSample(index)) return;
    const auto& event = state.events[static_cast<std::size_t>(index)];
    // Clears finished voices now rather than waiting for Step, so they do not count towards the
    // limit below.
    std::erase_if(state.voices, [](const Voice& voice) { return Mix_Playing(voice.channel) == 0; });

    // At the limit the oldest voice of the sound makes way, so the newest event is always heard.
    auto haltOldest = [&state](auto matches) {
        auto oldest = state.voices.end();
        for (auto it = state.voices.begin(); it != state.voices.end(); ++it)
            if (matches(*it) && (oldest == state.voices.end() || it->order < oldest->order)) oldest = it;
        if (oldest == state.voices.end()) return false;
        Mix_HaltChannel(oldest->channel);
        state.voices.erase(oldest);
        return true;
    };
    const auto sounding = std::count_if(state.voices.begin(), state.voices.end(),
                                        [index](const Voice& voice) { return voice.event == index; });
    // Each call adds one voice at most, so halting one is enough to stay within the limit. With
    // "voices" at 3 and orders 4, 5 and 9 sounding, the voice numbered 4 is halted.
    if (sounding >= event.description.voices) haltOldest([index](const Voice& voice) { return voice.event == index; });

    int channel = Mix_PlayChannel(-1, event.chunk, event.description.loop ? -1 : 0);
    // No unreserved channel was free, so the oldest one-shot of whatever event gives way and the
    // sound is tried once more. Music is never taken, as instances are not in the voice list.
    if (channel < 0 && haltOldest([](const Voice&) { return true; }))
        channel = Mix_PlayChannel(-1, event.chunk, event.description.loop ? -1 : 0);
    if (channel < 0) return;  // every channel busy: the sound is dropped, as a full mixer would
    // A channel may finish after the clean-up above and be picked here; its old record must go, or
    // two voices would claim one channel and the counts would be wrong.
    std::erase_if(state.voices, [channel](const Voice& voice) { return voice.channel == channel; });
    state.voices.push_back(Voice{channel, index, state.nextVoiceOrder++});
    // Sets the level for this event and holds the sound at once if its bus is paused; it then
    // plays when the bus resumes.
    ApplyVoice(state.voices.back());
}

int AudioSystem::ActiveVoices(std::string_view event) {
    const int index = FindEvent(event);
    if (index < 0 || !Audio().device) return 0;
    int count = 0;
    // Asks the mixer as well, because a finished voice stays listed until the next Step or
    // one-shot. Voices held by a paused bus are counted.
    for (const auto& voice : Audio().voices)
        if (voice.event == index && Mix_Playing(voice.channel) != 0) ++count;
    return count;
}

}  // namespace platform
