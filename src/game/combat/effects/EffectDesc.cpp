/*
 * Cuts descriptor text into words, then takes the first as the kind and the rest as values, still
 * as text.
 */
#include "game/combat/effects/EffectDesc.h"

#include <stdexcept>

namespace Game {

// on_hit_apply_effect 25 'stun 2' gives three words, the last being stun 2 without quotes. Two
// blanks in a row give an empty word.
std::vector<std::string> EffectDesc::SplitEffectDesc(std::string_view text, char separator, char group) {
    std::vector<std::string> words;
    std::string buffer;
    bool inGroup = false;
    for (const char c : text) {
        if (c == group) {
            inGroup = !inGroup;
        } else if (c == separator && !inGroup) {
            words.push_back(std::move(buffer));
            // A moved-from string has unspecified content, so it is cleared before reuse.
            buffer.clear();
        } else {
            buffer.push_back(c);
        }
    }
    if (inGroup) throw std::invalid_argument("SplitEffectDesc: substringChar is not closed");
    words.push_back(std::move(buffer));
    return words;
}

std::shared_ptr<EffectDesc> EffectDesc::Parse(std::string_view text) { return Parse(SplitEffectDesc(text, ' ', '\'')); }

std::shared_ptr<EffectDesc> EffectDesc::Parse(const std::vector<std::string>& words) {
    auto desc = std::make_shared<EffectDesc>();
    if (!words.empty()) desc->Kind = words.front();
    desc->Values.emplace(words.begin() + (words.empty() ? 0 : 1), words.end());
    return desc;
}

}  // namespace Game
