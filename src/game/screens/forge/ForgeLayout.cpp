/*
 * Supplies the rectangles, grid, buttons and pictures from which the forge's panels are put
 * together, and keeps track of click listeners on grid cells. The placing helpers all create a
 * child rectangle and differ in where they anchor it, which decides what their numbers are
 * measured from. CellClicks pairs each cell button with its listener id, so that Forget can undo
 * one cell's Listen and Clear can undo the rest.
 */
#include "game/screens/forge/ForgeLayout.h"

#include "game/ui/AddressableImage.h"
#include "game/ui/EquipmentSlot.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"

namespace Game::ForgeLayout {

using platform::GameObject;
using platform::RectTransform;

RectTransform& TopBand(const std::string& name, GameObject& parent, float top, float height, float sideInset) {
    auto& rect = Theme::Rect(name, parent);
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    // Offsets count upwards from the parent's top edge, so going down is negative: top 36 and
    // height 100 give a band from -136 to -36.
    rect.SetOffsetMin({sideInset, -top - height});
    rect.SetOffsetMax({-sideInset, -top});
    return rect;
}

RectTransform& BottomBand(const std::string& name, GameObject& parent, float bottom, float height, float sideInset) {
    auto& rect = Theme::Rect(name, parent);
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    // Measured from the parent's foot, so both offsets are positive upwards: bottom 20 and height
    // 100 span 20 to 120.
    rect.SetOffsetMin({sideInset, bottom});
    rect.SetOffsetMax({-sideInset, bottom + height});
    return rect;
}

RectTransform& At(const std::string& name, GameObject& parent, glm::vec2 position, glm::vec2 size) {
    auto& rect = Theme::Rect(name, parent);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    // With both anchors on one point the size delta is the full size; with anchors apart it would
    // be added to the parent's span.
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

UIGrid& ItemGrid(GameObject& parent) {
    auto& view = Theme::Fill("Grid", parent);
    auto& grid = Theme::VerticalGrid(view);
    grid.Mode = UIGridMode::CENTER;
    grid.m_HorizontalSpacing = static_cast<int>(Theme::Gap);
    grid.m_VerticalSpacing = static_cast<int>(Theme::Gap);
    // Room above the first line for the new-item badges that stand out over the cells' corners.
    grid.m_Padding = {0, Theme::Gap, 0, Theme::Step};
    GridCellTemplate cell;
    // The return type has to be spelled out: a lambda without it would deduce a value and try to
    // copy the cell instead of passing on the reference.
    cell.build = [](GameObject& at) -> GridCell& { return EquipmentSlot::Build(at, CellSize); };
    // Must match the size the cell is built with above, or the grid would space its cells for a
    // different size than they have.
    cell.size = {CellSize, CellSize};
    grid.m_CellPrefab = cell;
    return grid;
}

UIButton& TileButton(const std::string& name, GameObject& parent, glm::vec4 tint, glm::vec2 size) {
    auto& tile = Theme::Cell(name, parent, tint);
    tile.GetRectTransform().SetSizeDelta(size);
    Theme::Size(tile.GetGameObject(), size.x, size.y);
    auto& button = tile.GetGameObject().AddComponent<UIButton>();
    button.SetTargetGraphic(&tile);
    button.SetPressSink(Theme::PressSink);
    platform::ColorBlock colors;
    colors.highlighted = glm::vec4(1.0f);
    colors.selected = glm::vec4(1.0f);
    colors.pressed = glm::vec4(0.86f, 0.86f, 0.86f, 1.0f);
    colors.disabled = glm::vec4(0.62f, 0.62f, 0.68f, 0.95f);
    colors.fadeDuration = 0.06f;
    button.SetColors(colors);
    return button;
}

AddressableImage& Sprite(const std::string& name, GameObject& parent, const std::string& sprite, glm::vec4 tint) {
    auto& rect = Theme::Rect(name, parent);
    auto& image = rect.GetGameObject().AddComponent<AddressableImage>();
    image.SetRaycastTarget(false);
    image.SetColor(tint);
    image.Load(AddressableImage::GetAtlasedSpritePath(Atlas, sprite));
    return image;
}

void CellClicks::Listen(GridCell& cell, const platform::Object& owner, std::function<void(EquipmentSlot&)> onClick) {
    auto* slot = dynamic_cast<EquipmentSlot*>(&cell);
    auto* button = slot != nullptr ? slot->Button() : nullptr;
    // A cell of another kind, or a slot without a button, is passed over, and Forget skips it in
    // the same way.
    if (button == nullptr) return;
    // The callback holds a handle and not a reference, so a click that arrives after the cell is
    // destroyed does nothing.
    platform::Handle<EquipmentSlot> held(slot);
    _listeners.emplace_back(button, button->Clicked().Add(owner, [held, onClick = std::move(onClick)] {
        if (auto* live = held.TryGet()) onClick(*live);
    }));
}

void CellClicks::Forget(GridCell& cell) {
    auto* slot = dynamic_cast<EquipmentSlot*>(&cell);
    auto* button = slot != nullptr ? slot->Button() : nullptr;
    if (button == nullptr) return;
    // The test also does the work: for each entry of this button it takes the listener off before
    // the entry goes. Dropping the entry alone would lose the id and leave the listener attached.
    std::erase_if(_listeners, [button](auto& entry) {
        if (entry.first.TryGet() != button) return false;
        button->Clicked().Remove(entry.second);
        return true;
    });
}

void CellClicks::Clear() {
    // Buttons that are already destroyed are skipped. Emptying the list afterwards makes a second
    // Clear harmless.
    for (auto& [button, id] : _listeners)
        if (auto* live = button.TryGet()) live->Clicked().Remove(id);
    _listeners.clear();
}

}  // namespace Game::ForgeLayout
