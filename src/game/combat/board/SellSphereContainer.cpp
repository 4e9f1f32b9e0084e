#include "game/combat/board/SellSphereContainer.h"

#include "game/app/SoundManager.h"
#include "game/ui/CanvasManager.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

#include <stdexcept>

namespace Game {

namespace {

float DragableObjectOffset() { return static_cast<float>(CanvasManager::Instance().UISettings().DragableObjectOffset); }

void PlaySound(const std::string& event) {
    if (!event.empty() && SoundManager::HasInstance()) SoundManager::Instance().PlayOneShot(event);
}

// The zone's centre as a point of the canvas. An anchor that is a widget of the HUD already lies in its
// canvas's space, so it reaches the screen through that canvas's own camera (none for an overlay), not
// through the board's camera as the hero's point does.
glm::vec3 AnchorOnCanvas(const CanvasManager& canvas, const platform::Transform* anchor) {
    if (anchor == nullptr) return canvas.WorldToScreenPosition(glm::vec3(0.0f));
    const auto* owner = anchor->GetGameObject().GetComponentInParent<platform::Canvas>();
    if (owner == nullptr) return canvas.WorldToScreenPosition(anchor->Position());
    const glm::vec2 screen =
        platform::RectTransformUtility::WorldToScreenPoint(owner->WorldCamera(), anchor->Position());
    const platform::Canvas* main = canvas.canvas.TryGet();
    auto* rect = canvas.canvasRect.TryGet();
    glm::vec2 local(0.0f);
    if (rect == nullptr || !platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                               *rect, screen, main != nullptr ? main->WorldCamera() : nullptr, local))
        throw std::runtime_error("Failed to convert world position to screen position");
    return {local.x, local.y, 0.0f};
}

}  // namespace

bool SellSphereContainer::TestZone(const glm::vec3& worldPoint, bool canActivate,
                                   const platform::Handle<platform::Transform>& anchor,
                                   const platform::Handle<platform::Renderer>& renderer, bool& flag, bool otherFlag) {
    // The two zones exclude each other: while one is lit the other answers no.
    if (otherFlag) return false;
    const auto& canvas = CanvasManager::Instance();
    const glm::vec3 hero = canvas.WorldToScreenPosition(worldPoint);
    const glm::vec3 centre = AnchorOnCanvas(canvas, anchor.TryGet());
    const float dx = hero.x - centre.x;
    const float dy = hero.y - DragableObjectOffset() - centre.y;
    const float nx = dx / radiusX;
    const float ny = dy / radiusY;
    const bool inside = nx * nx + ny * ny <= 1.0f;
    if ((!canActivate && flag) || flag != inside) {
        flag = canActivate && inside;
        if (auto* zone = renderer.TryGet())
            zone->SetSharedMaterial(flag ? sellSphereActiveMaterial : sellSphereMaterial);
    }
    return inside;
}

bool SellSphereContainer::IsSellOverlaps(const glm::vec3& worldPoint, bool canActivate) {
    return TestZone(worldPoint, canActivate, sellUiAnchor, sellSphereRenderer, isSellIntersecting,
                    isSellAllIntersecting);
}

bool SellSphereContainer::IsSellAllOverlaps(const glm::vec3& worldPoint, bool canActivate) {
    return TestZone(worldPoint, canActivate, sellAllUiAnchor, sellAllSphereRenderer, isSellAllIntersecting,
                    isSellIntersecting);
}

void SellSphereContainer::SellHeroSound() const { PlaySound(sellHeroSoundEvent); }

void SellSphereContainer::Start() {
    // Each zone stands where its HUD anchor shows it, once the HUD is laid out.
    _started = true;
    if (auto* zone = sellSphereRenderer.TryGet(); zone != nullptr && sellUiAnchor)
        zone->GetTransform().SetPosition(sellUiAnchor->Position());
    if (auto* zone = sellAllSphereRenderer.TryGet(); zone != nullptr && sellAllUiAnchor)
        zone->GetTransform().SetPosition(sellAllUiAnchor->Position());
}

void SellSphereContainer::OnEnable() { PlaySound(activationSoundEvent); }

void SellSphereContainer::OnDisable() { PlaySound(deactivationSoundEvent); }

}  // namespace Game
