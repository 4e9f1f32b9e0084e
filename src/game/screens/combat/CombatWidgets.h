#pragma once
// Pieces that the run's dialogs share: the rewarded-advert button, a cost cell (an icon on its tile with
// the count below it), and the text of an effect with its numbers filled in.

#include <glm/glm.hpp>

#include <optional>
#include <string>

namespace platform {
class GameObject;
}

namespace Game {

class AdsButton;
class AddressableImage;
class EffectDesc;
class UIText;
class VOCost;

namespace CombatWidgets {

// An advert button: the video mark and a label on the advert colour.
AdsButton& BuildAdsButton(const std::string& name, platform::GameObject& parent, const std::string& key,
                          float width = 0);

// A cost's tile: its icon and count.
struct CostCell {
    platform::GameObject* root = nullptr;
    AddressableImage* icon = nullptr;
    UIText* count = nullptr;
};
CostCell BuildCostCell(const std::string& name, platform::GameObject& parent, float size);
void AssignCostCell(const CostCell& cell, const VOCost& cost);

// "__VALUE1__" and the following placeholders of the effect's text filled with its values, coloured when a
// colour is given.
std::string EffectText(const EffectDesc& desc, std::optional<glm::vec4> valueColor);
std::string ValueString(const std::string& value, std::optional<glm::vec4> valueColor);

}  // namespace CombatWidgets

}  // namespace Game
