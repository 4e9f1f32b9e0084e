/*
 * Finds the language code in a fixed order: an override if one is set, else the first non-empty
 * locale variable, cut down to its language part. A mutex guards the override.
 */
#include "platform/device/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <mutex>

namespace platform {
namespace {

std::mutex g_mutex;
std::optional<std::string> g_override;

}  // namespace

// "de_DE.UTF-8" is cut at the underscore to "de". Without a separator the whole name is taken, so
// "POSIX" fails on its length of five, as "C" does with one.
std::string SystemLanguage::FromLocaleName(std::string_view name) {
    std::size_t end = name.find_first_of("_.@-");
    std::string_view language = name.substr(0, end);
    if (language.size() < 2 || language.size() > 3) {
        return {};
    }
    std::string code;
    for (char c : language) {
        // The cast is needed because isalpha is undefined for negative char values.
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            return {};
        }
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}

std::string SystemLanguage::Code() {
    {
        std::lock_guard lock(g_mutex);
        if (g_override) {
            return *g_override;
        }
    }
    // The first variable that is set decides, as it does for the programs of the session.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            // Returns even when the name yields no language: LC_ALL=C gives an empty code although
            // LANG may say de_DE.
            return FromLocaleName(value);
        }
    }
    return {};
}

// An empty optional brings back the lookup in the environment.
void SystemLanguage::SetOverride(std::optional<std::string> code) {
    std::lock_guard lock(g_mutex);
    g_override = std::move(code);
}

}  // namespace platform
