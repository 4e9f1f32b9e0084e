/*
 * Builds a board cell as a scene object with a tile, two tinted overlays and two markers, then
 * drives what it shows. Instantiate creates the children and fills the cell's handles and role
 * meshes; Init must follow, since it stores the position and swaps the provisional combat tile for
 * the mesh of the cell's row role. Placement mode reads that stored position to choose markers.
 * SetHighlight tints through material copies owned by the cell, so colouring one cell leaves its
 * neighbours alone.
 */
#include "game/combat/board/HexagonalCell.h"

#include "game/combat/board/ArenaManager.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

float GammaToLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

platform::MeshRenderer& AddRenderer(platform::GameObject& object, const std::shared_ptr<const platform::Mesh>& mesh,
                                    const std::shared_ptr<platform::Material>& material) {
    auto& renderer = object.AddComponent<platform::MeshRenderer>();
    renderer.SetMesh(mesh);
    if (material) renderer.SetSharedMaterial(material);
    return renderer;
}

platform::GameObject& Overlay(platform::GameObject& parent, const char* name,
                              const std::shared_ptr<const platform::Mesh>& mesh,
                              const std::shared_ptr<platform::Material>& material,
                              platform::Handle<platform::MeshRenderer>* renderer = nullptr) {
    auto& object = platform::GameObject::Create(name, parent);
    auto& added = AddRenderer(object, mesh, material);
    if (renderer != nullptr) *renderer = platform::Handle<platform::MeshRenderer>(added);
    // Overlays and markers start hidden; SetHighlight and SetPlacementMode switch them on later.
    object.SetActive(false);
    return object;
}

}  // namespace

const int HexagonalCell::BaseColor = platform::Material::PropertyToID("_BaseColor");

HexagonalCell& HexagonalCellTemplate::Instantiate(platform::GameObject& parent, const std::string& name,
                                                  CellPosition position) const {
    auto& object = platform::GameObject::Create(name, parent);
    auto& cell = object.AddComponent<HexagonalCell>();
    // The table runs seven columns to a row, so column 3 of row 2 reads entry 17. A negative sum
    // is clamped to 0, and a place past the table's end takes shade 0.
    const std::size_t index = static_cast<std::size_t>(std::max(0, position.x + position.y * 7));
    const int shade = index < shadeOfCell.size() ? shadeOfCell[index] : 0;
    const auto pick = [shade](const std::vector<std::shared_ptr<const platform::Mesh>>& meshes) {
        // The remainder lets a role have fewer meshes than the look has shades: shade 5 with three
        // meshes takes mesh 2. A role with no meshes gives null.
        return meshes.empty() ? nullptr : meshes[static_cast<std::size_t>(shade) % meshes.size()];
    };
    cell.benchMesh = pick(benchMeshes);
    cell.placementMesh = pick(placementMeshes);
    cell.combatMesh = pick(combatMeshes);
    auto& tile = platform::GameObject::Create("Tile", object);
    cell.cellRenderer = platform::Handle<platform::MeshRenderer>(AddRenderer(tile, cell.combatMesh, tileMaterial));
    cell.highlight = platform::Handle<platform::GameObject>(
        Overlay(object, "Highlight", highlightMesh, overlayMaterial, &cell.highlightRenderer));
    cell.fill =
        platform::Handle<platform::GameObject>(Overlay(object, "Fill", fillMesh, fillMaterial, &cell.fillRenderer));
    cell.spawn = platform::Handle<platform::GameObject>(Overlay(object, "Spawn", spawnMarkerMesh, markerMaterial));
    cell.placement =
        platform::Handle<platform::GameObject>(Overlay(object, "Placement", placementMarkerMesh, markerMaterial));
    // A flat box over the tile takes taps on the cell; board objects standing on it lie nearer the camera.
    auto& collider = object.AddComponent<platform::Collider>();
    // With the default radius of 0.9 the box is 1.8 wide, 0.1 high and 1.53 deep.
    collider.size = {colliderRadius * 2.0f, 0.1f, colliderRadius * 1.7f};
    collider.center = {0.0f, 0.02f, 0.0f};
    return cell;
}

void HexagonalCell::Init(CellPosition cell, platform::Random* random) {
    SetPosition(cell);
    if (random != nullptr) (void)random->Next(0, 6);
    SetPosition(cell);
    // A role without a mesh keeps the combat tile given by Instantiate.
    if (auto* renderer = cellRenderer.TryGet())
        if (auto mesh = GetMeshVariance(cell)) renderer->SetMesh(mesh);
}

void HexagonalCell::SetPlacementMode(bool value) {
    _isPlacementMode = value;
    // Markers are chosen from the position held at this moment, so a cell moved afterwards needs
    // another call.
    if (auto* marker = spawn.TryGet()) marker->SetActive(value && ArenaManager::IsSpawnPos(Position()));
    if (auto* marker = placement.TryGet()) marker->SetActive(value && ArenaManager::IsPlacementPos(Position()));
}

// The role comes from the argument, not the stored position; the spawn test runs first and so wins
// over placement.
std::shared_ptr<const platform::Mesh> HexagonalCell::GetMeshVariance(CellPosition cell) const {
    if (ArenaManager::IsSpawnPos(cell)) return benchMesh;
    if (ArenaManager::IsPlacementPos(cell)) return placementMesh;
    return combatMesh;
}

void HexagonalCell::ApplyColor(const platform::Handle<platform::GameObject>& overlay,
                               const platform::Handle<platform::MeshRenderer>& renderer,
                               std::shared_ptr<platform::Material>& override, bool show, glm::vec4 color) {
    if (auto* object = overlay.TryGet()) object->SetActive(show);
    // Hiding stops here: the override keeps its last tint, which HighlightColor and FillColor go
    // on reporting.
    if (!show) return;
    auto* target = renderer.TryGet();
    if (target == nullptr) return;
    // The override starts again from the renderer's own material each time it is applied.
    if (!override) {
        // The shared material is copied on the first show and the copy is reused; setting a colour
        // on the shared one would tint whatever else uses it.
        auto shared = target->SharedMaterial();
        override = shared ? std::make_shared<platform::Material>(*shared)
                          : std::make_shared<platform::Material>("Ember/Toon", "Highlight");
    }
    // Alpha is coverage rather than light, so it skips the gamma conversion.
    override->SetColor(BaseColor, {GammaToLinear(color.r), GammaToLinear(color.g), GammaToLinear(color.b), color.a});
    target->SetSharedMaterial(override);
}

void HexagonalCell::SetHighlight(bool showHighlight, bool showFill, glm::vec4 color) {
    ApplyColor(highlight, highlightRenderer, _highlightOverride, showHighlight, color);
    ApplyColor(fill, fillRenderer, _fillOverride, showFill, color);
}

bool HexagonalCell::IsHighlightShown() const {
    const auto* object = highlight.TryGet();
    return object != nullptr && object->ActiveSelf();
}

bool HexagonalCell::IsFillShown() const {
    const auto* object = fill.TryGet();
    return object != nullptr && object->ActiveSelf();
}

// White stands for an overlay that has not been tinted yet.
glm::vec4 HexagonalCell::HighlightColor() const {
    return _highlightOverride ? _highlightOverride->GetColor(BaseColor) : glm::vec4(1.0f);
}

glm::vec4 HexagonalCell::FillColor() const {
    return _fillOverride ? _fillOverride->GetColor(BaseColor) : glm::vec4(1.0f);
}

void HexagonalCell::OnPointerClick(platform::PointerEventData& /*eventData*/) {
    if (_isPlacementMode && OnCellClicked.HandlerCount() > 0) OnCellClicked.Raise(*this);
}

}  // namespace Game
