#pragma once
// The base of board objects that stand on a hex cell and carry a run-wide index: units and combat
// items. It holds the index and the placement-mode and draggable switches.

#include "game/combat/board/PositionObject.h"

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
};

template <typename T>
class AbstractDragableObject : public BaseDragableObject, public IDragableObject {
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

protected:
    void SetObjectIndex(int index) { _objectIndex = index; }

private:
    int _objectIndex = 0;
    bool _isPlacementMode = false;
    bool _isDestroyed = false;
    bool _isDraggable = false;
};

}  // namespace Game
