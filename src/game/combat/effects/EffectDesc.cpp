#include "game/combat/effects/EffectDesc.h"

#include <stdexcept>

namespace Game {

std::string ToString(EffectSourceType type) {
    switch (type) {
        case EffectSourceType::Attack: return "Attack";
        case EffectSourceType::Ultimate: return "Ultimate";
        case EffectSourceType::Active: return "Active";
        case EffectSourceType::Proc: return "Proc";
        case EffectSourceType::Buff: return "Buff";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

std::vector<std::string> EffectDesc::SplitEffectDesc(const std::string& text, char separator, char groupChar) {
    std::vector<std::string> words;
    std::string word;
    bool inGroup = false;
    for (char c : text) {
        if (c == groupChar) {
            inGroup = !inGroup;
        } else if (c == separator && !inGroup) {
            words.push_back(std::move(word));
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    if (inGroup) throw std::invalid_argument("SplitEffectDesc: substringChar is not closed");
    words.push_back(std::move(word));
    return words;
}

std::shared_ptr<EffectDesc> EffectDesc::Parse(const std::string& text) {
    return Parse(SplitEffectDesc(text, ' ', '\''));
}

std::shared_ptr<EffectDesc> EffectDesc::Parse(const std::vector<std::string>& words) {
    auto desc = std::make_shared<EffectDesc>();
    if (words.empty()) return desc;
    desc->Kind = words.front();
    desc->Values = std::vector<std::string>(words.begin() + 1, words.end());
    return desc;
}

std::shared_ptr<EffectDesc> EffectDesc::GetCopy() const {
    auto copy = std::make_shared<EffectDesc>();
    copy->Kind = Kind;
    copy->Values = Values;
    return copy;
}

bool EffectSource::IsEqual(const EffectSource& other) const {
    if (Type == EffectSourceType::Buff || !SourceIndex || !other.SourceIndex || Type != other.Type) return false;
    return *SourceIndex == *other.SourceIndex;
}

}  // namespace Game
