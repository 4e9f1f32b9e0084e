/*
 * Carries one drag from press to release. OnBeginDrag records the pointer that owns the drag and
 * raises the shared IsDragging flag, OnDrag moves the object for that pointer alone, and both a
 * normal release and a cancelled drag end in FinishDrag. The flag blocks other objects, while the
 * pointer id tells which object the drag belongs to, so the two must be set and cleared together
 * with care for their order.
 */
#include "game/combat/board/AbstractDragableObject.h"

#include "game/ui/BaseDialog.h"
#include "game/ui/CanvasManager.h"
#include "platform/input/PointerEventData.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/LayerMask.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/glm.hpp>

#include <cmath>

namespace Game {

namespace {

constexpr float GroundRayDistance = 100.0f;
// Lifts the dragged object slightly off the surface, along the normal of the hit.
constexpr float GroundLift = 0.01f;

bool AnyDialogOpen() { return !BaseDialog::List().empty(); }

// Can still return null when there is no main camera either, so both callers check.
const platform::Camera* CameraOf(const platform::PointerEventData& eventData) {
    if (const platform::Camera* camera = eventData.PressEventCamera()) return camera;
    return platform::Camera::Main();
}

float DragableObjectOffset() {
    return CanvasManager::HasInstance()
               ? static_cast<float>(CanvasManager::Instance().UISettings().DragableObjectOffset)
               : 0.0f;
}

}  // namespace

platform::Transform& DragableObjectBase::SceneTransform() { return GetTransform(); }

platform::GameObject& DragableObjectBase::SceneObject() { return GetGameObject(); }

void DragableObjectBase::Destroy() {
    if (_isDestroyed) return;
    // Set before the drag is abandoned, because that raises the end-drag event and a subscriber
    // may call Destroy again.
    _isDestroyed = true;
    AbandonDrag();
    if (HasGameObject()) platform::Object::Destroy(GetGameObject());
    else
        platform::Object::Destroy(this);
}

void DragableObjectBase::OnDestroy() {
    // Gone with its scene in the middle of a drag (Destroy ends the drag first): whoever listened goes
    // with the scene too, but every other object must stay draggable.
    if (_activePointerId && IsDragging) IsDragging = false;
    _activePointerId.reset();
}

// IsDragging may belong to another object, so OnDrag compares the pointer id as well.
bool DragableObjectBase::CanDrag() const { return IsDragging && _isPlacementMode && _isDraggable && !AnyDialogOpen(); }

void DragableObjectBase::ReturnToCell() {
    if (HasGameObject()) GetTransform().SetLocalPosition(Hexagonal::ConvertToLocalPosition(Position()));
}

void DragableObjectBase::AbandonDrag() {
    // Inside its own end-drag event (a drop that sells or merges the object away) the drag is already
    // ending.
    if (!_activePointerId || _isFinishingDrag) return;
    FinishDrag(true);
}

void DragableObjectBase::FinishDrag(bool interrupted) {
    // Cleared before the event is raised, so subscribers already see the board as free; the
    // pointer id is kept until after it.
    IsDragging = false;
    _dragOffsetScreen = glm::vec2(0.0f);
    // A drag cut short lands where it came from, so that whatever the subscribers look at says no drop.
    if (interrupted) ReturnToCell();
    _isFinishingDrag = true;
    DragResult result;
    result.Interrupted = interrupted;
    try {
        RaiseEndDrag(result);
    } catch (...) {
        // Without this reset a throwing subscriber would leave the object marked as finishing, and
        // its later drags could not be ended.
        _isFinishingDrag = false;
        _activePointerId.reset();
        throw;
    }
    _isFinishingDrag = false;
    // Position() is read only now, so a cell assigned by a subscriber that left Result unset is
    // the one the object returns to.
    if (!result.Result) ReturnToCell();
    _activePointerId.reset();
}

void DragableObjectBase::OnBeginDrag(platform::PointerEventData& eventData) {
    if (IsDragging || !_isPlacementMode || !_isDraggable || AnyDialogOpen()) return;
    // Raised before any drag state is set, so an exception from a subscriber leaves no
    // half-started drag.
    RaiseBeginDrag();
    IsDragging = true;
    _activePointerId = eventData.pointerId;
    const platform::Camera* camera = CameraOf(eventData);
    if (camera != nullptr && HasGameObject()) {
        const glm::vec3 screen = camera->WorldToScreenPoint(GetTransform().Position());
        // Keeps the sideways gap between finger and object: an object at screen x 300 pressed at
        // 280 stays 20 to the right. The vertical shift comes from the UI settings instead.
        _dragOffsetScreen = glm::vec2(screen.x - eventData.position.x, 0.0f);
    } else {
        _dragOffsetScreen = glm::vec2(0.0f);
    }
}

void DragableObjectBase::OnDrag(platform::PointerEventData& eventData) {
    // An empty pointer id equals no event's id, so an object that is not being dragged ignores the
    // move.
    if (!CanDrag() || eventData.pointerId != _activePointerId) return;
    const auto point = TryGetLocalPointUnderCursor(eventData);
    if (!point) return;
    GetTransform().SetLocalPosition(*point);
    RaiseDrag();
}

void DragableObjectBase::OnEndDrag(platform::PointerEventData& eventData) {
    if (_activePointerId != eventData.pointerId) return;
    if (_isFinishingDrag) return;
    // A drag cut short (a dialog opened, the fight began) still ends when its finger lifts, with the drop
    // refused.
    FinishDrag(!CanDrag());
}

void DragableObjectBase::OnPointerClick(platform::PointerEventData& /*eventData*/) {
    if (IsDragging || AnyDialogOpen()) return;
    RaisePointerClick();
}

std::optional<glm::vec3>
DragableObjectBase::TryGetLocalPointUnderCursor(const platform::PointerEventData& eventData) const {
    const platform::Camera* camera = CameraOf(eventData);
    if (camera == nullptr) return std::nullopt;
    const glm::vec2 screen = eventData.position + _dragOffsetScreen + glm::vec2(0.0f, DragableObjectOffset());
    const platform::Ray ray = camera->ScreenPointToRay(screen);

    std::optional<glm::vec3> world;
    const int ground = platform::LayerMask::NameToLayer("Ground");
    if (ground >= 0) {
        if (auto hit = platform::Physics::Raycast(ray, GroundRayDistance, platform::LayerMask::Bit(ground)))
            world = hit->point + hit->normal * GroundLift;
    }
    // With no Ground layer or no hit, the plane y = 0 stands in. A ray starting at height 10 with
    // a downward slope of -0.5 meets it at distance 20; a level ray, or one that meets it behind
    // its start, gives no point.
    if (!world) {
        const glm::vec3 up(0.0f, 1.0f, 0.0f);
        const float facing = glm::dot(ray.direction, up);
        if (std::fabs(facing) < 1e-6f) return std::nullopt;
        const float distance = -glm::dot(ray.origin, up) / facing;
        if (distance <= 0.0f) return std::nullopt;
        world = ray.GetPoint(distance);
    }
    if (!HasGameObject()) return world;
    if (const platform::Transform* parent = GetTransform().Parent()) return parent->InverseTransformPoint(*world);
    return world;
}

}  // namespace Game
