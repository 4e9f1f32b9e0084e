#pragma once
// The short numbers and notes that rise and fade: damage, heals and damage over time over the units,
// "miss" and "block", and plain messages in the middle of the screen. The panel lies over everything
// on the dialog service's canvas and keeps the texts it showed, one pool per kind, for the next ones.

#include "game/combat/effects/EffectTypes.h"
#include "platform/core/Task.h"
#include "platform/ui/UIBehaviour.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {
class GameObject;
}

namespace Game {

class UIText;

enum class FlyTextType { None = 0, Damage = 1, DotIgnite = 2, DotPoison = 3, Heal = 4 };

class FlyTextPanel : public platform::UIBehaviour {
public:
    // How a text of one kind is made under the panel.
    using Template = std::function<UIText&(platform::GameObject& parent)>;

    static constexpr float FlyTextDuration = 0.75f;
    // How far a text rises while it fades, in canvas units.
    static constexpr float RiseHeight = 100.0f;
    // The texts draw over the dialogs, the tutorial's dim and the administrators' panel, whose actions
    // they confirm.
    static constexpr int SortOrder = 10500;

    Template defaultPrefab;
    Template healPrefab;
    Template poisonPrefab;
    Template ignitePrefab;

    // The panel with the game's own four kinds of text, stretched over the parent.
    static FlyTextPanel& Build(platform::GameObject& parent);
    static FlyTextType GetDotType(DOTType type);

    // Starts one text at a point of the panel and returns at once.
    void FlyTextAsync(const std::string& text, FlyTextType type, glm::vec3 position, bool randomPos, float punchSize);

    // Hidden texts of a kind, ready for reuse.
    std::size_t PooledCount(FlyTextType type) const;

protected:
    void Awake() override;

private:
    platform::Task<void> Fly(platform::Handle<UIText> instance, FlyTextType type);
    UIText& Take(FlyTextType type);
    const Template& TemplateOf(FlyTextType type) const;

    std::map<FlyTextType, std::vector<platform::Handle<UIText>>> _inactiveDict;
};

}  // namespace Game
