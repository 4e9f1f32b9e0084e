#pragma once
// One hex of the level editor's grid: the tile that marks it as a place for an enemy, the outline and
// fill that colour it by what it holds, and the marker shown while it carries drops. It takes clicks
// only inside its hexagon, so neighbouring cells never steal each other's taps.

#include "game/combat/board/CellPosition.h"
#include "platform/core/Event.h"
#include "platform/input/PointerHandlers.h"
#include "platform/input/PointerHitFilter.h"
#include "platform/scene/Component.h"

#include <glm/vec4.hpp>

#include <string>

namespace platform {
class GameObject;
class Picture;
}  // namespace platform

namespace Game {

class UIText;

class EditorCell : public platform::Component,
                   public platform::IPointerClickHandler,
                   public platform::IPointerHitFilter {
public:
    // A new cell under the parent, `size` canvas units across its corners, with its tile, overlays and
    // marker.
    static EditorCell& Create(platform::GameObject& parent, float size);

    // Places the cell at its spot of the grid; the grid's unit is one hex's outer radius.
    void Init(CellPosition position, float unit);
    CellPosition Position() const { return _position; }

    // The drop marker shows exactly while the cell carries drops; the tile always shows.
    void SyncQuads(bool isSelected);
    // Shows or hides the outline and the fill, tinted with the colour. The grid is drawn on the canvas,
    // which takes colours as they are given, so no conversion to linear light is needed as on the board.
    void SetHighlight(bool isHighlight, bool isFill, glm::vec4 colour);

    // The enemy kind written across the cell; empty for none.
    void SetCaption(const std::string& text);
    std::string Caption() const;

    bool IsHighlightShown() const;
    bool IsFillShown() const;
    bool IsSpawnShown() const;
    glm::vec4 HighlightColor() const { return _mpbHighlight; }
    glm::vec4 FillColor() const { return _mpbFill; }

    void OnPointerClick(platform::PointerEventData& eventData) override;
    bool AcceptsPointerHit(glm::vec2 screenPoint, const platform::Camera* camera) const override;

    platform::Event<EditorCell&> OnCellClicked;

    platform::Handle<platform::GameObject> highlight;
    platform::Handle<platform::Picture> highlightRenderer;
    platform::Handle<platform::GameObject> fill;
    platform::Handle<platform::Picture> fillRenderer;
    platform::Handle<platform::GameObject> spawn;
    platform::Handle<platform::GameObject> placement;
    platform::Handle<UIText> caption;

private:
    static void Apply(const platform::Handle<platform::GameObject>& overlay,
                      const platform::Handle<platform::Picture>& renderer, glm::vec4& override, bool show,
                      glm::vec4 colour);

    glm::vec4 _mpbHighlight{1.0f};
    glm::vec4 _mpbFill{1.0f};
    CellPosition _position;
};

}  // namespace Game
