#pragma once
// One cell of a hex board: its position, whether units may walk through it and whether something stands
// on it, the bench and placement markers shown in placement mode, and the highlight and fill overlays that
// guide a drag. A cell is blocked when an obstacle makes it impassable or a board object stands on it (or
// has claimed it while moving).

#include "game/combat/board/PositionObject.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/input/PointerHandlers.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

namespace platform {
class GameObject;
class Material;
class Mesh;
class MeshRenderer;
class Random;
}  // namespace platform

namespace Game {

class HexagonalCell;

// What every cell of a board is made from: the tile meshes of the three row roles, the overlay and marker
// meshes and the materials they share. A cell copies the overlay materials so that each cell can colour
// its own highlight.
struct HexagonalCellTemplate {
    // Each role's tile in every shade of the look; a cell takes the shade its place picks.
    std::vector<std::shared_ptr<const platform::Mesh>> benchMeshes;
    std::vector<std::shared_ptr<const platform::Mesh>> placementMeshes;
    std::vector<std::shared_ptr<const platform::Mesh>> combatMeshes;
    std::vector<int> shadeOfCell;  // by column + row * 7, from the look
    std::shared_ptr<platform::Material> tileMaterial;
    std::shared_ptr<const platform::Mesh> highlightMesh;
    std::shared_ptr<const platform::Mesh> fillMesh;
    std::shared_ptr<platform::Material> overlayMaterial;
    std::shared_ptr<platform::Material> fillMaterial;
    std::shared_ptr<const platform::Mesh> spawnMarkerMesh;
    std::shared_ptr<const platform::Mesh> placementMarkerMesh;
    std::shared_ptr<platform::Material> markerMaterial;
    // The board's cells take the pointer through a flat box of this half width and height.
    float colliderRadius = 0.9f;

    // A new cell object under the parent, with its tile, overlays and markers in the cell's shade.
    HexagonalCell& Instantiate(platform::GameObject& parent, const std::string& name, CellPosition cell) const;
};

class HexagonalCell : public PositionObject, public platform::IPointerClickHandler {
public:
    // The shader colour the overlays are tinted through.
    static const int BaseColor;

    // Places the cell. A generator, when given, is drawn once; the value is not used, but the run's
    // sequence of draws counts it.
    void Init(CellPosition cell, platform::Random* random = nullptr);

    bool Passable() const { return _passable; }
    bool Occupied() const { return _occupied; }
    bool IsBlocked() const { return !_passable || _occupied; }
    bool IsPlacementMode() const { return _isPlacementMode; }
    void SetBlocked(bool blocked) { _passable = !blocked; }
    void SetOccupied(bool occupied) { _occupied = occupied; }
    void SetPlacementMode(bool value);
    // The tile of the cell's row role.
    std::shared_ptr<const platform::Mesh> GetMeshVariance(CellPosition cell) const;
    // Shows or hides the two overlays, tinted with a colour given in gamma space.
    void SetHighlight(bool showHighlight, bool showFill, glm::vec4 color);

    bool IsHighlightShown() const;
    bool IsFillShown() const;
    // The tint the overlays were last given, in linear space.
    glm::vec4 HighlightColor() const;
    glm::vec4 FillColor() const;

    void OnPointerClick(platform::PointerEventData& eventData) override;
    platform::Event<HexagonalCell&> OnCellClicked;

    // Set when the cell is made from its template.
    platform::Handle<platform::MeshRenderer> cellRenderer;
    std::shared_ptr<const platform::Mesh> benchMesh;
    std::shared_ptr<const platform::Mesh> placementMesh;
    std::shared_ptr<const platform::Mesh> combatMesh;
    platform::Handle<platform::GameObject> highlight;
    platform::Handle<platform::MeshRenderer> highlightRenderer;
    platform::Handle<platform::GameObject> fill;
    platform::Handle<platform::MeshRenderer> fillRenderer;
    platform::Handle<platform::GameObject> spawn;
    platform::Handle<platform::GameObject> placement;

private:
    static void ApplyColor(const platform::Handle<platform::GameObject>& overlay,
                           const platform::Handle<platform::MeshRenderer>& renderer,
                           std::shared_ptr<platform::Material>& override, bool show, glm::vec4 color);

    std::shared_ptr<platform::Material> _highlightOverride;
    std::shared_ptr<platform::Material> _fillOverride;
    bool _passable = true;
    bool _occupied = false;
    bool _isPlacementMode = false;
};

}  // namespace Game
