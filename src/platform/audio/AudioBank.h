#pragma once
// A sound bank file: the named sound events of the game, each a sound file with its bus, volume and
// whether it loops, and the identifiers the game knows the two buses by. The bank is JSON:
//   { "buses":  { "music": "{97a8...}", "sounds": "{f28e...}" },
//     "events": [ { "name": "event:/Music/Castle", "file": "Music/castle.ogg", "kind": "music",
//                   "volume": 0.8, "loop": true, "fadeOut": 1.5 },
//                 { "name": "event:/UI/Press", "file": "Sounds/press.ogg", "volume": 0.6, "voices": 3 } ] }
// Files are relative to the bank file's folder. "kind" is "music" (one long-lived instance, on the music
// bus, looping and fading out when stopped, by default) or "oneshot" (the default: fire and forget on the
// sounds bus, at most "voices" of it at once, 4 by default).

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// A bank that cannot be read: the message names the bank and what is wrong.
class AudioBankError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct AudioEventDescription {
    std::string name;
    std::string file;  // resolved against the bank's folder
    std::string bus;   // "music" or "sounds"
    float volume = 1.0f;
    bool loop = false;
    bool music = false;
    int voices = 4;
    float fadeOut = 0.0f;  // seconds
};

struct AudioBank {
    std::string path;
    std::string musicBusId;
    std::string soundBusId;
    std::vector<AudioEventDescription> events;

    // Reads and checks a bank file; every sound file it names must exist. Throws AudioBankError.
    static AudioBank Load(const std::string& path);
    static AudioBank Parse(const std::string& text, const std::string& path);
};

}  // namespace platform
