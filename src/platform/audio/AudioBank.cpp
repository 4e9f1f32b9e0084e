/*
 * Turns a bank's JSON text into an AudioBank, or throws AudioBankError at the first thing found
 * wrong. Load reads the whole file and hands its text to Parse, which fills in defaults, checks
 * the events in list order and resolves their sound files against the bank's folder. The result is
 * local to Parse until every event has passed, so a caller never sees a half-read bank.
 */
#include "platform/audio/AudioBank.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw AudioBankError("Audio bank " + path + ": " + what);
}

}  // namespace

AudioBank AudioBank::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw AudioBankError("Audio bank not found: " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

// The path is not opened here: it serves the messages and gives the base folder. The sound files
// are still looked up on disk, so a bank parsed from memory needs them too.
AudioBank AudioBank::Parse(const std::string& text, const std::string& path) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        Fail(path, std::string("not valid JSON: ") + e.what());
    }
    if (!document.is_object()) Fail(path, "the bank is not a JSON object");

    AudioBank bank;
    bank.path = path;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // Fail throws AudioBankError, which the handler below does not catch, so its messages pass
    // through unchanged. The handler rewords only the JSON library's own errors, such as a
    // "volume" given as text.
    try {
        if (const auto buses = document.find("buses"); buses != document.end()) {
            if (!buses->is_object()) Fail(path, "\"buses\" is not an object");
            bank.musicBusId = buses->value("music", std::string());
            bank.soundBusId = buses->value("sounds", std::string());
        }
        const auto events = document.find("events");
        if (events == document.end() || !events->is_array()) Fail(path, "\"events\" is missing or not a list");
        for (const auto& entry : *events) {
            if (!entry.is_object()) Fail(path, "an event is not an object");
            AudioEventDescription event;
            event.name = entry.value("name", std::string());
            const std::string file = entry.value("file", std::string());
            if (event.name.empty()) Fail(path, "an event has no name");
            if (file.empty()) Fail(path, "event " + event.name + " has no file");
            // Names must be unique within the bank here, because LoadRequest compares a new bank
            // only with events loaded before it.
            for (const auto& known : bank.events)
                if (known.name == event.name) Fail(path, "event " + event.name + " is listed twice");
            const std::string kind = entry.value("kind", std::string("oneshot"));
            if (kind != "music" && kind != "oneshot")
                Fail(path, "event " + event.name + " has the unknown kind " + kind);
            // The kind only picks defaults for the fields below; a music event may still name the
            // sounds bus or set "loop" to false.
            event.music = kind == "music";
            event.bus = entry.value("bus", std::string(event.music ? "music" : "sounds"));
            if (event.bus != "music" && event.bus != "sounds")
                Fail(path, "event " + event.name + " names the unknown bus " + event.bus);
            event.volume = entry.value("volume", 1.0f);
            // Written as a negated range so that a NaN would be refused as well.
            if (!(event.volume >= 0.0f && event.volume <= 1.0f))
                Fail(path, "event " + event.name + " has a volume outside 0..1");
            event.loop = entry.value("loop", event.music);
            event.voices = entry.value("voices", 4);
            if (event.voices < 1) Fail(path, "event " + event.name + " allows no voices");
            event.fadeOut = entry.value("fadeOut", event.music ? 1.0f : 0.0f);
            if (!(event.fadeOut >= 0.0f)) Fail(path, "event " + event.name + " has a negative fade-out");
            // With the bank at Audio/main.json, the file "../Shared/hit.ogg" becomes
            // Shared/hit.ogg.
            event.file = (folder / file).lexically_normal().string();
            if (!std::filesystem::is_regular_file(event.file))
                Fail(path, "sound file not found: " + event.file + " (event " + event.name + ")");
            bank.events.push_back(std::move(event));
        }
    } catch (const nlohmann::json::exception& e) {
        Fail(path, std::string("a field has the wrong type: ") + e.what());
    }
    return bank;
}

}  // namespace platform
