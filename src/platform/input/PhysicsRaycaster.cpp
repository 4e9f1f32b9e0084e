/*
 * Casts a ray through the camera found on its own object and appends one result for each collider
 * hit, with no sorting against what other raycasters report.
 */
#include "platform/input/PhysicsRaycaster.h"

#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"

namespace platform {

const Camera* PhysicsRaycaster::EventCamera() const { return GetGameObject().GetComponent<Camera>(); }

void PhysicsRaycaster::Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) {
    const Camera* camera = EventCamera();
    if (camera == nullptr || !camera->IsActiveAndEnabled()) return;
    const glm::vec4 rect = camera->PixelRect();
    // The rectangle holds x, y, width and height, and its far edges are outside: with x 0 and
    // width 1080, a pointer at 1079 is tested and one at 1080 is not.
    if (pointer.position.x < rect.x || pointer.position.y < rect.y || pointer.position.x >= rect.x + rect.z ||
        pointer.position.y >= rect.y + rect.w)
        return;
    const Ray ray = camera->ScreenPointToRay(pointer.position);
    for (const RaycastHit& hit : Physics::RaycastAll(ray, maxDistance, eventMask & camera->cullingMask)) {
        RaycastResult result;
        result.gameObject = Handle<GameObject>(hit.collider->GetGameObject());
        result.module = Handle<PointerRaycaster>(*this);
        result.priority = Priority();
        result.sortingOrder = SortOrder();
        result.distance = hit.distance;
        result.worldPosition = hit.point;
        result.screenPosition = pointer.position;
        results.push_back(result);
    }
}

}  // namespace platform
