/*
 * Projects a box around each active figure to the screen and reports each figure whose box holds
 * the pointer. It takes the figures from CastleManager and does not choose between overlapping
 * ones; each result carries the priority and the depth by which they can be ordered.
 */
#include "game/screens/castle/CastleFigurePicker.h"

#include "game/combat/units/Unit.h"
#include "game/screens/castle/CastleManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace Game {

const platform::Camera* CastleFigurePicker::EventCamera() const { return GetComponent<platform::Camera>(); }

void CastleFigurePicker::Raycast(const platform::PointerEventData& pointer,
                                 std::vector<platform::RaycastResult>& results) {
    const auto* camera = EventCamera();
    // Without a camera or a manager the results stay as they were.
    if (camera == nullptr || !CastleManager::HasInstance()) return;
    for (auto* unit : CastleManager::Instance().SortedUnits()) {
        // Figures off the current page are inactive and cannot be hit.
        if (!unit->GetGameObject().ActiveInHierarchy()) continue;
        const glm::vec3 feet = unit->GetTransform().Position();
        const glm::vec3 left = camera->WorldToScreenPoint(feet - glm::vec3(halfWidth, 0, 0));
        const glm::vec3 right = camera->WorldToScreenPoint(feet + glm::vec3(halfWidth, 0, 0));
        const glm::vec3 top = camera->WorldToScreenPoint(feet + glm::vec3(0, height, 0));
        // The box reaches 0.2 below the feet, so a touch just under the figure still counts.
        const glm::vec3 bottom = camera->WorldToScreenPoint(feet - glm::vec3(0, 0.2f, 0));
        const glm::vec2 at = pointer.position;
        if (at.x < left.x || at.x > right.x || at.y < bottom.y || at.y > top.y) continue;
        platform::RaycastResult result;
        result.gameObject = platform::Handle<platform::GameObject>(&unit->GetGameObject());
        result.module = platform::Handle<platform::PointerRaycaster>(this);
        result.priority = Priority();
        result.distance = camera->WorldToScreenPoint(feet).z;
        result.worldPosition = feet;
        result.screenPosition = at;
        results.push_back(result);
    }
}

}  // namespace Game
