#pragma once
// The text form of an effect: a kind word and its values, as configuration cells, passives, skill data
// and the run's save write them. Values stay text until an effect reads them.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

class EffectDesc {
public:
    std::string Kind;
    // Absent and empty are different: a descriptor copied from one without values has none.
    std::optional<std::vector<std::string>> Values;

    EffectDesc() = default;
    EffectDesc(std::string kind, std::optional<std::vector<std::string>> values)
        : Kind(std::move(kind)), Values(std::move(values)) {}

    // Words separated by single blanks; a single quote groups a nested descriptor.
    static std::shared_ptr<EffectDesc> Parse(std::string_view text);
    static std::shared_ptr<EffectDesc> Parse(const std::vector<std::string>& words);
    static std::vector<std::string> SplitEffectDesc(std::string_view text, char separator, char group);

    std::shared_ptr<EffectDesc> GetCopy() const { return std::make_shared<EffectDesc>(Kind, Values); }
    std::size_t ValueCount() const { return Values ? Values->size() : 0; }
};

using EffectDescPtr = std::shared_ptr<const EffectDesc>;

}  // namespace Game
