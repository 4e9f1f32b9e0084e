/*
 * Hit-tests a root canvas and the canvases below it against the pointer, appending one result for
 * each graphic that passes. A graphic must first contain the point in its own rectangle and
 * approve the spot itself; then FiltersAccept walks its ancestors. The tests run on the lists of
 * drawn graphics, so PrepareForRaycast has to come before Raycast for them to match the present
 * layout.
 */
#include "platform/ui/CanvasRaycaster.h"

#include "platform/input/PointerHitFilter.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

int CanvasRaycaster::Priority() const {
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas != nullptr && canvas->WorldCamera() != nullptr ? CameraCanvasPriority : OverlayCanvasPriority;
}

int CanvasRaycaster::SortOrder() const {
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas != nullptr ? canvas->SortOrder() : 0;
}

const Camera* CanvasRaycaster::EventCamera() const {
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas != nullptr ? canvas->WorldCamera() : nullptr;
}

void CanvasRaycaster::PrepareForRaycast() { CanvasUpdateRegistry::PerformUpdate(); }

bool CanvasRaycaster::FiltersAccept(const GameObject& hit, glm::vec2 screenPoint, const Camera* camera) {
    // Once a group that ignores its parents is met, groups further up are skipped, but masks and
    // other filters up there are still asked.
    bool groupsIgnored = false;
    for (const GameObject* object = &hit; object != nullptr; object = object->Parent()) {
        // Applied only after the object's whole filter loop, so a second group on the same object
        // still has its say.
        bool ignoreAbove = false;
        for (auto* filter : object->GetComponents<IPointerHitFilter>()) {
            auto* component = dynamic_cast<Component*>(filter);
            // A disabled group neither blocks the hit nor cuts off the groups above it.
            if (component != nullptr && !component->IsActiveAndEnabled()) continue;
            // A mask filters hits on what lies below it; its own frame takes hits anywhere on it.
            if (object == &hit && dynamic_cast<RectMask*>(filter) != nullptr) continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(filter)) {
                if (groupsIgnored) continue;
                if (group->IgnoreParentGroups()) ignoreAbove = true;
            }
            if (!filter->AcceptsPointerHit(screenPoint, camera)) return false;
        }
        if (ignoreAbove) groupsIgnored = true;
    }
    return true;
}

void CanvasRaycaster::Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) {
    Canvas* root = GetComponent<Canvas>();
    if (root == nullptr || !root->IsActiveAndEnabled()) return;
    const Camera* camera = root->WorldCamera();
    const int priority = Priority();
    for (auto* canvas : GetGameObject().GetComponentsInChildren<Canvas>()) {
        if (!canvas->IsActiveAndEnabled()) continue;
        const auto& graphics = canvas->DrawnGraphics();
        // Runs from the last drawn graphic to the first; testing before the decrement keeps the
        // unsigned index from wrapping on an empty list.
        for (std::size_t i = graphics.size(); i-- > 0;) {
            Graphic* graphic = graphics[i].TryGet();
            if (graphic == nullptr || !graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) continue;
            const RectTransform& rect = graphic->GetRectTransform();
            glm::vec3 world;
            if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, pointer.position, camera, world))
                continue;
            const glm::vec2 local = glm::vec2(rect.InverseTransformPoint(world));
            if (!rect.GetRect().Contains(local) || !graphic->IsRaycastLocationValid(local)) continue;
            // Asked last because it climbs the whole ancestor chain; filters get the screen point,
            // not the local one.
            if (!FiltersAccept(graphic->GetGameObject(), pointer.position, camera)) continue;
            RaycastResult result;
            result.gameObject = Handle<GameObject>(&graphic->GetGameObject());
            result.module = Handle<PointerRaycaster>(this);
            result.priority = priority;
            result.sortingOrder = canvas->EffectiveSortOrder();
            // An index into this canvas's own list, so depths compare only between hits of the
            // same canvas.
            result.depth = static_cast<int>(i);
            result.worldPosition = world;
            result.screenPosition = pointer.position;
            if (camera != nullptr) result.distance = camera->WorldToScreenPoint(world).z;
            results.push_back(result);
        }
    }
}

}  // namespace platform
