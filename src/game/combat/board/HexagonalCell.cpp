#include "game/combat/board/HexagonalCell.h"

#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace Game {

void HexagonalCell::Init(CellPosition cell, platform::Random* random) {
    SetPosition(cell);
    if (random != nullptr) (void)random->Next(0, 6);
    SetPosition(cell);
}

namespace {

void Tint(platform::Renderer* renderer, bool shown, glm::vec4 color) {
    if (renderer == nullptr) return;
    renderer->GetGameObject().SetActive(shown);
    if (!shown) return;
    static const int baseColor = platform::Material::PropertyToID("_BaseColor");
    if (auto material = renderer->SharedMaterial()) material->SetColor(baseColor, color);
}

}  // namespace

void HexagonalCell::SetHighlight(bool highlight, bool fill, glm::vec4 color) {
    Tint(highlightOutline.TryGet(), highlight, color);
    Tint(highlightFill.TryGet(), highlight && fill, color);
}

}  // namespace Game
