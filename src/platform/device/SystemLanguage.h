#pragma once
// The device's language as a lower-case ISO 639-1 code ("ru", "de"), from the locale variables a
// desktop session sets (LC_ALL, then LC_MESSAGES, then LANG); empty when they name none. Tests set it.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class SystemLanguage {
public:
    static std::string Code();
    static void SetOverride(std::optional<std::string> code);

    // The language part of a locale name such as "pt_BR.UTF-8@euro"; empty for "C", "POSIX" or "".
    static std::string FromLocaleName(std::string_view name);
};

}  // namespace platform
