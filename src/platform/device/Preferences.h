#pragma once
// Stored preferences: a small key-value store of ints, floats and texts that survives restarts, kept as
// one JSON file in the data folder and written durably on Save (and at exit). A damaged file is reported,
// set aside, and the game starts with empty preferences.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Preferences {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the file if anything changed since the last write.
    static void Save();

    // Reads the file of the open data folder; called once at start-up.
    static void Load();
    // Forgets everything in memory without writing (tests).
    static void Reset();
};

}  // namespace platform
