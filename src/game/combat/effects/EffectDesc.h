#pragma once
// The text form of an effect: a kind word followed by its values, separated by blanks, with single
// quotes grouping a value that holds blanks (a nested descriptor). Values stay text until an effect
// reads them. Descriptors are shared and never change after parsing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

enum class EffectSourceType : std::int32_t { Attack = 0, Ultimate = 1, Active = 2, Proc = 3, Buff = 4 };

std::string ToString(EffectSourceType type);

class EffectDesc {
public:
    std::string Kind;
    // None and empty differ: a copy of a descriptor without a list has none either.
    std::optional<std::vector<std::string>> Values;

    static std::shared_ptr<EffectDesc> Parse(const std::string& text);
    // The first word is the kind, the rest the values.
    static std::shared_ptr<EffectDesc> Parse(const std::vector<std::string>& words);
    // Splits at the separator outside groups; the group character is dropped. The last word is always
    // taken, so an empty text gives one empty word.
    static std::vector<std::string> SplitEffectDesc(const std::string& text, char separator, char groupChar);

    std::shared_ptr<EffectDesc> GetCopy() const;
};

// Where an effect came from.
class EffectSource {
public:
    explicit EffectSource(EffectSourceType type) : Type(type) {}

    EffectSourceType Type;
    // The source unit's board object index, absent without a unit.
    std::optional<std::int32_t> SourceIndex;

    // Buff sources are never the same source; unit sources are when the same unit applied them through
    // the same kind of skill.
    bool IsEqual(const EffectSource& other) const;
};

}  // namespace Game
