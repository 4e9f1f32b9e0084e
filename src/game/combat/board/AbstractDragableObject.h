#pragma once
// Board objects that stand on a hex cell and that the player may move with a finger: the units and combat
// items of the combat board and the hero figures of the castle. They turn the pointer's begin-drag, drag,
// end-drag and click into four typed events, follow the finger over the ground while dragged, and go back
// to their own cell when no subscriber takes the drop. What a drop means is up to the subscribers.

#include "game/combat/board/PositionObject.h"
#include "platform/core/Event.h"
#include "platform/input/PointerHandlers.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>

namespace platform {
class Camera;
class GameObject;
class Transform;
}  // namespace platform

namespace Game {

// How the board registry and the arena handle units and items alike.
class IDragableObject {
public:
    virtual ~IDragableObject() = default;
    virtual CellPosition Position() const = 0;
    virtual void SetPosition(CellPosition cell) = 0;
    virtual void SetPlacementMode(bool value) = 0;
    virtual platform::Transform& SceneTransform() = 0;
    virtual platform::GameObject& SceneObject() = 0;
    virtual void Destroy() = 0;
};

// Handed to every end-drag subscriber of one finished drag; the one that takes the drop sets Result.
// Interrupted marks a drag that was cut short (a dialog opened, the fight began, the object went): the
// object is already back on its cell, and the subscribers tidy up after the drag but take no drop.
struct DragResult {
    bool Result = false;
    bool Interrupted = false;
};

class BaseDragableObject : public PositionObject {
public:
    // Shared by every draggable object of every board: at most one is dragged at a time.
    static inline bool IsDragging = false;
};

// The drag rules shared by every kind of board object; AbstractDragableObject<T> raises them as events
// typed for its concrete class.
class DragableObjectBase : public BaseDragableObject,
                           public IDragableObject,
                           public platform::IBeginDragHandler,
                           public platform::IDragHandler,
                           public platform::IEndDragHandler,
                           public platform::IPointerClickHandler {
public:
    DragableObjectBase() = default;

    CellPosition Position() const override { return PositionObject::Position(); }
    void SetPosition(CellPosition cell) override { PositionObject::SetPosition(cell); }

    int ObjectIndex() const { return _objectIndex; }
    bool IsPlacementMode() const { return _isPlacementMode; }
    // Set by Destroy (and true once the scene object is gone).
    bool IsDestroyed() const { return _isDestroyed || platform::Object::IsDestroyed(); }
    bool IsDraggable() const { return _isDraggable; }
    void SetDragable(bool value) { _isDraggable = value; }
    // The pointer that owns this object's running drag, none between drags. Any id can own one: the mouse's
    // are negative.
    std::optional<int> ActivePointerId() const { return _activePointerId; }
    // Ends a running drag of this object with the drop refused, for whatever cuts it short.
    void CancelDrag() { AbandonDrag(); }

    platform::Transform& SceneTransform() override;
    platform::GameObject& SceneObject() override;
    // Destroys the scene object the first time; later calls do nothing.
    void Destroy() override;
    void SetPlacementMode(bool value) override { _isPlacementMode = value; }

    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;
    void OnPointerClick(platform::PointerEventData& eventData) override;

    // The point on the ground under the finger, in the local space of the object's parent; none when the
    // finger's ray meets no ground.
    std::optional<glm::vec3> TryGetLocalPointUnderCursor(const platform::PointerEventData& eventData) const;

protected:
    void SetObjectIndex(int index) { _objectIndex = index; }
    void OnDestroy() override;

    virtual void RaiseBeginDrag() = 0;
    virtual void RaiseDrag() = 0;
    virtual void RaiseEndDrag(DragResult& result) = 0;
    virtual void RaisePointerClick() = 0;

private:
    bool CanDrag() const;
    // Ends this object's drag with the drop refused: the object goes back to its cell.
    void AbandonDrag();
    // The end of every drag: the end-drag event, then back to the cell unless a subscriber took the drop.
    void FinishDrag(bool interrupted);
    void ReturnToCell();

    int _objectIndex = 0;
    bool _isPlacementMode = false;
    bool _isDestroyed = false;
    bool _isDraggable = false;
    glm::vec2 _dragOffsetScreen{0.0f};
    std::optional<int> _activePointerId;
    // Set while the end-drag event of this object's drag is being raised.
    bool _isFinishingDrag = false;
};

template <typename T>
class AbstractDragableObject : public DragableObjectBase {
public:
    platform::Event<T&> OnBeginDragEvent;
    platform::Event<T&> OnDragEvent;
    platform::Event<T&, DragResult&> OnEndDragEvent;
    platform::Event<T&> OnPointerClickEvent;

protected:
    void RaiseBeginDrag() override { OnBeginDragEvent.Raise(Self()); }
    void RaiseDrag() override { OnDragEvent.Raise(Self()); }
    void RaiseEndDrag(DragResult& result) override { OnEndDragEvent.Raise(Self(), result); }
    void RaisePointerClick() override { OnPointerClickEvent.Raise(Self()); }

private:
    T& Self() { return static_cast<T&>(*this); }
};

}  // namespace Game
