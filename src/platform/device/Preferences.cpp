/*
 * Keeps the preferences in one JSON object held by a function-local static, and moves it to and
 * from disk as a whole. Reads and changes go through Values(), which loads the file on first use
 * once the data folder is open. Until then they work on memory alone. Changes only set a dirty
 * flag, and Save does the writing, so a run of setters costs one write.
 */
#include "platform/device/Preferences.h"

#include "platform/core/Log.h"
#include "platform/device/DataDirectory.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace platform {
namespace {

// Insertion-ordered, so that the file reads the same way every time it is written.
using Store = nlohmann::ordered_json;

struct PreferenceState {
    Store values = Store::object();
    bool loaded = false;
    bool dirty = false;
};

PreferenceState& State() {
    static PreferenceState state;
    return state;
}

// Load works on State() directly and never calls back here, so this lazy load cannot recurse.
Store& Values() {
    auto& state = State();
    if (!state.loaded && DataDirectory::IsOpen()) Preferences::Load();
    return state.values;
}

// The order matters: Values() may trigger Load, which clears the dirty flag. Were the flag set
// first, that load would wipe it and the next Save would skip the change.
void Put(std::string_view key, Store value) {
    Values()[std::string(key)] = std::move(value);
    State().dirty = true;
}

}  // namespace

bool Preferences::HasKey(std::string_view key) { return Values().contains(std::string(key)); }

int Preferences::GetInt(std::string_view key, int fallback) {
    auto& values = Values();
    auto it = values.find(std::string(key));
    if (it == values.end() || !it->is_number_integer()) return fallback;
    return it->get<int>();
}

// Accepts whole numbers too, so a key stored with SetInt as 3 reads back as 3.0.
float Preferences::GetFloat(std::string_view key, float fallback) {
    auto& values = Values();
    auto it = values.find(std::string(key));
    if (it == values.end() || !it->is_number()) return fallback;
    return it->get<float>();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    auto& values = Values();
    auto it = values.find(std::string(key));
    if (it == values.end() || !it->is_string()) return std::string(fallback);
    return it->get<std::string>();
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Put(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void Preferences::DeleteKey(std::string_view key) {
    if (Values().erase(std::string(key)) > 0) State().dirty = true;
}

void Preferences::DeleteAll() {
    // Going through Values() gets a pending first load done now; otherwise the next access would
    // read the deleted entries back from the file.
    Values() = Store::object();
    State().dirty = true;
}

void Preferences::Save() {
    auto& state = State();
    if (!state.dirty || !DataDirectory::IsOpen()) return;
    DataDirectory::WriteFileDurably(DataDirectory::File("preferences.json"), state.values.dump(2) + "\n");
    // Cleared only after the write has returned, so if it throws, the changes still count as
    // unsaved and a later Save tries again.
    state.dirty = false;
}

void Preferences::Load() {
    auto& state = State();
    state.loaded = true;
    state.dirty = false;
    // Starts from an empty object, so every early return below leaves valid, empty preferences.
    // Unsaved changes in memory are dropped.
    state.values = Store::object();
    const auto file = DataDirectory::File("preferences.json");
    if (!std::filesystem::exists(file)) return;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad text yields a discarded value. An empty file ends up there
    // too, while a file holding [1, 2] parses but fails the object check.
    auto parsed = Store::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        const auto aside = DataDirectory::SetAside(file);
        Log::Error("The preferences file was damaged and has been set aside as '{}'; starting with default settings",
                   aside.string());
        return;
    }
    state.values = std::move(parsed);
}

void Preferences::Reset() {
    auto& state = State();
    state.values = Store::object();
    // Makes the next access read the file again if the data folder is open.
    state.loaded = false;
    state.dirty = false;
}

}  // namespace platform
