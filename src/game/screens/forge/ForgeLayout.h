#pragma once
// Small building blocks that the forge's panels share: placing a rectangle in its parent, a scrolling
// grid of item cells, and the glow pictures of the forge's own atlas.

#include "game/ui/UIGrid.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class GameObject;
class Picture;
class RectTransform;
}  // namespace platform

namespace Game {

class AddressableImage;
class EquipmentSlot;
class UIButton;

namespace ForgeLayout {

constexpr const char* Atlas = "Forge/Forge";
constexpr float CellSize = 168;
// The bottom menu covers this much of the screen's foot; the panels end above it.
constexpr float MenuHeight = 228;

// A rectangle spanning its parent's width, its top edge `top` below the parent's top, `height` tall.
platform::RectTransform& TopBand(const std::string& name, platform::GameObject& parent, float top, float height,
                                 float sideInset = 0);
// A rectangle spanning its parent's width, its bottom edge `bottom` above the parent's foot.
platform::RectTransform& BottomBand(const std::string& name, platform::GameObject& parent, float bottom, float height,
                                    float sideInset = 0);
// A rectangle of a size centred on a point of its parent, the point given from the parent's centre.
platform::RectTransform& At(const std::string& name, platform::GameObject& parent, glm::vec2 position, glm::vec2 size);
// A vertical scroll grid of equipment cells filling its parent.
UIGrid& ItemGrid(platform::GameObject& parent);
// A pressable tile in a colour of its own (a rarity's, say), as the theme's cells are drawn.
UIButton& TileButton(const std::string& name, platform::GameObject& parent, glm::vec4 tint, glm::vec2 size);
// A picture of the forge's atlas, not hit by the pointer.
AddressableImage& Sprite(const std::string& name, platform::GameObject& parent, const std::string& sprite,
                         glm::vec4 tint);

// The taps on an item grid's cells, each handed on with its cell: listened to as a cell is made, forgotten as
// it goes, and all at once when the panel goes.
class CellClicks {
public:
    void Listen(GridCell& cell, const platform::Object& owner, std::function<void(EquipmentSlot&)> onClick);
    void Forget(GridCell& cell);
    void Clear();

private:
    std::vector<std::pair<platform::Handle<UIButton>, std::uint64_t>> _listeners;
};

}  // namespace ForgeLayout

}  // namespace Game
