/*
 * Thin entry points: the seed comes straight from the platform's random source, while both text
 * formats are forwarded unchanged to Model::Utils, where their rules are kept.
 */
#include "game/config/Utils.h"

#include "game/config/ModelUtils.h"
#include "platform/services/SecureRandom.h"

namespace Game {

std::int32_t Utils::CreateSeed() {
    return static_cast<std::int32_t>(platform::SecureRandom::UniformBelow(2147483647U));
}

std::string Utils::ConvertNumberToPrettyString(float number, std::int32_t largestPlain) {
    return Model::Utils::ConvertNumberToPrettyString(number, largestPlain);
}

std::string Utils::GetTimeLeftFormat1String(double seconds) { return Model::Utils::GetTimeLeftFormat1String(seconds); }

}  // namespace Game
