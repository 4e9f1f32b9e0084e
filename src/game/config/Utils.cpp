#include "game/config/Utils.h"

#include "game/config/ModelUtils.h"
#include "platform/core/Environment.h"

#include <limits>

namespace Game {

std::int32_t Utils::CreateSeed() {
    constexpr std::uint64_t range = 2147483647ULL;
    // Rejection keeps the draw uniform: only whole multiples of the range are accepted.
    constexpr std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % range;
    while (true) {
        const std::uint64_t value = platform::Environment::Entropy64();
        if (value < limit) return static_cast<std::int32_t>(value % range);
    }
}

std::string Utils::ConvertNumberToPrettyString(float number, std::int32_t largestPlain) {
    return Model::Utils::ConvertNumberToPrettyString(number, largestPlain);
}

std::string Utils::GetTimeLeftFormat1String(double seconds) { return Model::Utils::GetTimeLeftFormat1String(seconds); }

}  // namespace Game
