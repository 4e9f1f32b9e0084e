#pragma once
// A combat item lying on the board, and the description from which it is put there and saved.

#include "game/combat/board/AbstractDragableObject.h"
#include "game/combat/units/IBuffData.h"
#include "game/combat/units/UnitSave.h"
#include "game/combat/units/UnitSource.h"

#include <memory>

namespace Game {

class DragableMaterialHandler;
struct BuffTemplate;

class BuffSource : public AbstractObjectSource {
public:
    std::shared_ptr<IBuffData> Data;
    // The board object's template for the item's type and rarity.
    std::shared_ptr<const Game::BuffTemplate> BuffTemplate;

    BuffSave GetSave() const;
};

class Buff : public AbstractDragableObject<Buff> {
public:
    Buff();
    ~Buff() override;
    void Init(const BuffSource& source);
    const std::shared_ptr<IBuffData>& Data() const { return _data; }
    // Switches the item's look to see-through while something it cannot join is dragged; made at start.
    DragableMaterialHandler* MaterialHandler() const { return _materialHandler.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<IBuffData> _data;
    std::unique_ptr<DragableMaterialHandler> _materialHandler;
};

}  // namespace Game
