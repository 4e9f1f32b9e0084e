/*
 * Builds and drives one hexagonal cell of the editor grid. Create assembles the picture layers,
 * the spawn marker and the caption, then stores handles to them in the component; Init afterwards
 * gives the cell its position and name. The setters only switch or recolour those existing
 * objects, and each handle is tested before use because it can yield nothing. A pointer position
 * is first tested against the hexagon's outline, and a click is passed on through OnCellClicked
 * with the cell itself as argument.
 */
#include "game/editor/EditorCell.h"

#include "game/combat/board/Hexagonal.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/Theme.h"
#include "game/ui/UIText.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

namespace Game {

namespace {

constexpr const char* Atlas = "UI/Editor/Editor";

// The sprite keeps its proportions inside a rectangle that fills the parent, so the layers line up
// with one another.
platform::Picture& Layer(const std::string& name, platform::GameObject& parent, const char* sprite, bool raycast) {
    auto& rect = Theme::Fill(name, parent);
    auto& image = rect.GetGameObject().AddComponent<AddressableImage>();
    image.SetRaycastTarget(raycast);
    image.SetPreserveAspect(true);
    image.Load(AddressableImage::GetAtlasedSpritePath(Atlas, sprite));
    return image;
}

}  // namespace

EditorCell& EditorCell::Create(platform::GameObject& parent, float size) {
    auto& rect = Theme::Rect("EditorCell", parent);
    // A flat-topped hexagon is √3/2 as tall as it is wide.
    rect.SetSizeDelta({size, size * Hexagonal::InnerRadius});
    auto& root = rect.GetGameObject();
    // Of the three layers only the tile takes raycasts; the overlays leave the pointer to it.
    auto& tile = Layer("Placement", root, "hex_tile", true);
    auto& fill = Layer("Fill", root, "hex_fill", false);
    auto& outline = Layer("Highlight", root, "hex_outline", false);
    auto& markerRect = Theme::Rect("Spawn", root);
    // Anchored and pivoted at the top right corner, so the negative offsets move it inwards. A
    // cell 100 wide gets a marker of 36 by 36, moved 20 left and 4 down.
    markerRect.SetAnchors({1, 1}, {1, 1});
    markerRect.SetPivot({1, 1});
    markerRect.SetSizeDelta({size * 0.36f, size * 0.36f});
    markerRect.SetAnchoredPosition({-size * 0.2f, -size * 0.04f});
    auto& marker = markerRect.GetGameObject().AddComponent<AddressableImage>();
    marker.SetRaycastTarget(false);
    marker.SetPreserveAspect(true);
    marker.Load(AddressableImage::GetAtlasedSpritePath(Atlas, "drop"));

    auto& caption = Theme::Label("Kind", root, "", TextRole::Heading);
    // The cell wakes only when the grid is first shown; without a style to go back to, it keeps this look.
    caption.uiStyle = nullptr;
    caption.SetFontSize(size * 0.19f);
    // Long kinds shrink on a single line, down to about half of the full size, since wrapping is
    // off.
    caption.SetAutoSize(true, size * 0.1f, size * 0.19f);
    caption.SetWrap(false);
    caption.SetColor(Theme::TextColor);
    caption.SetOutline(3, Theme::Outline);
    caption.GetRectTransform().SetOffsetMin({size * 0.12f, size * 0.08f});
    caption.GetRectTransform().SetOffsetMax({-size * 0.12f, -size * 0.3f});

    auto& cell = root.AddComponent<EditorCell>();
    cell.caption = platform::Handle<UIText>(&caption);
    cell.placement = platform::Handle<platform::GameObject>(&tile.GetGameObject());
    cell.fill = platform::Handle<platform::GameObject>(&fill.GetGameObject());
    cell.fillRenderer = platform::Handle<platform::Picture>(&fill);
    cell.highlight = platform::Handle<platform::GameObject>(&outline.GetGameObject());
    cell.highlightRenderer = platform::Handle<platform::Picture>(&outline);
    cell.spawn = platform::Handle<platform::GameObject>(&markerRect.GetGameObject());
    // Starts with both overlays hidden. The white is not applied, because Apply returns before
    // colouring a hidden overlay.
    cell.SetHighlight(false, false, glm::vec4(1.0f));
    cell.SyncQuads(false);
    return cell;
}

void EditorCell::Init(CellPosition position, float unit) {
    _position = position;
    GetGameObject().SetName("EditorCell_" + std::to_string(position.x) + "_" + std::to_string(position.y));
    // Rows grow away from the player, who sits below the grid, as on the board.
    const glm::vec3 local = Hexagonal::ConvertToLocalPosition(position);
    // The board's x and z become the interface's x and y, scaled by unit. Without a RectTransform
    // the cell is named but not moved.
    if (auto* rect = dynamic_cast<platform::RectTransform*>(&GetGameObject().GetTransform()))
        rect->SetAnchoredPosition({local.x * unit, local.z * unit});
}

// Only the spawn marker follows the selection; the tile is switched on in either case, so an
// unselected cell stays visible and clickable.
void EditorCell::SyncQuads(bool isSelected) {
    if (auto* marker = spawn.TryGet()) marker->SetActive(isSelected);
    if (auto* tile = placement.TryGet()) tile->SetActive(true);
}

void EditorCell::Apply(const platform::Handle<platform::GameObject>& overlay,
                       const platform::Handle<platform::Picture>& renderer, glm::vec4& override, bool show,
                       glm::vec4 colour) {
    if (auto* object = overlay.TryGet()) object->SetActive(show);
    // Hiding leaves the last colour in place, both in the stored value and in the picture; the
    // next show replaces it.
    if (!show) return;
    override = colour;
    if (auto* picture = renderer.TryGet()) picture->SetColor(colour);
}

void EditorCell::SetHighlight(bool isHighlight, bool isFill, glm::vec4 colour) {
    Apply(highlight, highlightRenderer, _mpbHighlight, isHighlight, colour);
    Apply(fill, fillRenderer, _mpbFill, isFill, colour);
}

void EditorCell::SetCaption(const std::string& text) {
    auto* label = caption.TryGet();
    if (label == nullptr) return;
    // Kinds read without their family prefix: "goblin" for "en_goblin".
    label->SetText(text.rfind("en_", 0) == 0 ? text.substr(3) : text);
    // Empty text hides the label, which Caption then reports as an empty string.
    label->GetGameObject().SetActive(!text.empty());
}

// Returns the text as displayed, "goblin" and not "en_goblin", so it cannot serve as a lookup key
// for the kind.
std::string EditorCell::Caption() const {
    const auto* label = caption.TryGet();
    return label != nullptr && label->GetGameObject().ActiveSelf() ? label->GetText() : std::string();
}

bool EditorCell::IsHighlightShown() const {
    const auto* object = highlight.TryGet();
    return object != nullptr && object->ActiveSelf();
}

bool EditorCell::IsFillShown() const {
    const auto* object = fill.TryGet();
    return object != nullptr && object->ActiveSelf();
}

bool EditorCell::IsSpawnShown() const {
    const auto* object = spawn.TryGet();
    return object != nullptr && object->ActiveSelf();
}

void EditorCell::OnPointerClick(platform::PointerEventData& /*eventData*/) { OnCellClicked.Raise(*this); }

// Narrows the rectangular hit area to the hexagon, so that the corners, where neighbouring cells'
// rectangles overlap, do not catch the wrong click. Without a RectTransform there is no shape to
// test and the hit is accepted.
bool EditorCell::AcceptsPointerHit(glm::vec2 screenPoint, const platform::Camera* camera) const {
    const auto* rect = dynamic_cast<const platform::RectTransform*>(&GetGameObject().GetTransform());
    if (rect == nullptr) return true;
    glm::vec2 local{0.0f};
    if (!platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, camera, local))
        return false;
    const auto bounds = rect->GetRect();
    // Inside a flat-topped hexagon of this width: within the height, and within the slanted sides.
    const float radius = bounds.width * 0.5f;
    const float halfHeight = bounds.height * 0.5f;
    // The centre is worked out from the rectangle, whose origin depends on the pivot, so the test
    // holds for any pivot.
    const glm::vec2 centre{bounds.x + radius, bounds.y + halfHeight};
    const float dx = std::abs(local.x - centre.x);
    const float dy = std::abs(local.y - centre.y);
    if (dy > halfHeight || dx > radius) return false;
    // The allowed half width shrinks evenly from the full radius at mid height to half of it at
    // the flat edges. For a cell 100 wide and 86.6 high, that is 50 at dy 0, 37.5 at dy 21.65 and
    // 25 at dy 43.3.
    return dx <= radius - dy * (radius * 0.5f) / halfHeight;
}

}  // namespace Game
