#pragma once
// The base of board objects that stand on a hex cell and carry a run-wide index: units and combat
// items. It holds the index and the placement-mode and draggable switches, and turns the engine's
// drag and click callbacks into four typed events. While dragged the object follows the ground under
// the finger; a drop that no subscriber accepts puts it back on its own cell.

#include "game/combat/board/PositionObject.h"
#include "platform/core/Event.h"
#include "platform/input/PointerEventData.h"
#include "platform/input/PointerHandlers.h"
#include "platform/render/Camera.h"

#include <optional>

namespace Game {

class IDragableObject {
public:
    virtual ~IDragableObject() = default;
    virtual CellPosition Position() const = 0;
    virtual void SetPosition(CellPosition cell) = 0;
    virtual void SetPlacementMode(bool value) = 0;
    virtual int ObjectIndex() const = 0;
    virtual void DestroyObject() = 0;
};

class BaseDragableObject : public PositionObject {
public:
    // Shared by every draggable object: at most one is dragged at a time.
    static inline bool IsDragging = false;

protected:
    // Drags and clicks wait while a dialog is open.
    static bool IsAnyDialogOpen();
    // How far above the finger, in pixels, a dragged object floats.
    static float DragLift();
};

// Created for each finished drag; a subscriber that takes the drop sets Result.
struct DragResult {
    bool Result = false;
};

template <typename T>
class AbstractDragableObject : public BaseDragableObject,
                               public IDragableObject,
                               public platform::IBeginDragHandler,
                               public platform::IDragHandler,
                               public platform::IEndDragHandler,
                               public platform::IPointerClickHandler {
public:
    CellPosition Position() const override { return PositionObject::Position(); }
    void SetPosition(CellPosition cell) override { PositionObject::SetPosition(cell); }
    int ObjectIndex() const override { return _objectIndex; }
    bool IsPlacementMode() const { return _isPlacementMode; }
    bool IsDraggable() const { return _isDraggable; }
    void SetPlacementMode(bool value) override { _isPlacementMode = value; }
    void SetDragable(bool value) { _isDraggable = value; }
    // Destroys the scene object the first time; later calls do nothing.
    void DestroyObject() override {
        if (_isDestroyed) return;
        _isDestroyed = true;
        if (HasGameObject()) platform::Object::Destroy(GetGameObject());
        else
            platform::Object::Destroy(this);
    }
    bool IsObjectDestroyed() const { return _isDestroyed; }

    platform::Event<T&> OnBeginDragEvent;
    platform::Event<T&> OnDragEvent;
    platform::Event<T&, DragResult&> OnEndDragEvent;
    platform::Event<T&> OnPointerClickEvent;

    // Whether this object's drag is running.
    bool IsBeingDragged() const { return _activePointerId != -1; }

    void OnBeginDrag(platform::PointerEventData& data) override {
        if (IsDragging || !_isPlacementMode || !_isDraggable || IsAnyDialogOpen()) return;
        OnBeginDragEvent.Raise(Self());
        IsDragging = true;
        _activePointerId = data.pointerId;
        _dragOffsetScreen = {0.0f, 0.0f};
        if (const auto* camera = CameraOf(data)) {
            const glm::vec3 screen = camera->WorldToScreenPoint(GetTransform().Position());
            _dragOffsetScreen = {screen.x - data.position.x, 0.0f};
        }
    }

    void OnDrag(platform::PointerEventData& data) override {
        if (!OwnsDrag(data)) return;
        const auto point = TryGetLocalPointUnderCursor(data);
        if (!point) return;
        GetTransform().SetLocalPosition(*point);
        OnDragEvent.Raise(Self());
    }

    void OnEndDrag(platform::PointerEventData& data) override {
        if (!OwnsDrag(data)) return;
        FinishDrag();
    }

    // Ends a running drag of this object as a drop on nothing: the subscribers hear the end with no
    // taker and the object goes back to its cell. Screens call it when something interrupts the drag.
    void CancelDrag() {
        if (!IsBeingDragged()) return;
        FinishDrag();
    }

    void OnPointerClick(platform::PointerEventData&) override {
        if (IsDragging || IsAnyDialogOpen()) return;
        OnPointerClickEvent.Raise(Self());
    }

protected:
    void SetObjectIndex(int index) { _objectIndex = index; }

private:
    T& Self() { return static_cast<T&>(*this); }

    static const platform::Camera* CameraOf(const platform::PointerEventData& data) {
        if (const auto* camera = data.PressEventCamera()) return camera;
        return platform::Camera::Main();
    }

    bool OwnsDrag(const platform::PointerEventData& data) const {
        return IsDragging && _isPlacementMode && _isDraggable && !IsAnyDialogOpen() &&
               data.pointerId == _activePointerId;
    }

    void FinishDrag() {
        IsDragging = false;
        _dragOffsetScreen = {0.0f, 0.0f};
        DragResult result;
        OnEndDragEvent.Raise(Self(), result);
        if (!result.Result && HasGameObject())
            GetTransform().SetLocalPosition(Hexagonal::ConvertToLocalPosition(Position()));
        _activePointerId = -1;
    }

    // The ground point under the finger, in the parent's space: the object floats a fixed distance
    // above the finger and keeps its sideways offset from it.
    std::optional<glm::vec3> TryGetLocalPointUnderCursor(const platform::PointerEventData& data) const {
        const auto* camera = CameraOf(data);
        if (camera == nullptr) return std::nullopt;
        const glm::vec2 screen = data.position + _dragOffsetScreen + glm::vec2(0.0f, DragLift());
        const platform::Ray ray = camera->ScreenPointToRay(screen);
        const auto distance = platform::Plane::Through({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f}).Raycast(ray);
        if (!distance || *distance <= 0.0f) return std::nullopt;
        const glm::vec3 world = ray.GetPoint(*distance);
        if (const auto* parent = GetTransform().Parent()) return parent->InverseTransformPoint(world);
        return world;
    }

    int _objectIndex = 0;
    bool _isPlacementMode = false;
    bool _isDestroyed = false;
    bool _isDraggable = false;
    glm::vec2 _dragOffsetScreen{0.0f};
    int _activePointerId = -1;
};

}  // namespace Game
