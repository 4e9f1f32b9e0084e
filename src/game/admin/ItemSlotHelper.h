#pragma once
// Rows of reward cells filled from a list of records, a row at a time, and the sample rewards that the
// administrator's result dialogs show.

#include "game/ui/ItemSlot.h"

#include <functional>
#include <vector>

namespace platform {
class GameObject;
}

namespace Game {

class ItemSlotHelper {
public:
    using Prototype = std::function<ItemSlot&(platform::GameObject&)>;
    using InitItem = std::function<void(ItemSlot&)>;

    static void RefreshRewardRows(const Prototype& prototype, int itemsPerRow,
                                  const std::vector<ItemSlotDataPtr>& rewards,
                                  const std::vector<platform::GameObject*>& rows,
                                  std::vector<std::vector<platform::Handle<ItemSlot>>>& rowCells,
                                  const InitItem& onInitItem = {});
    static void RefreshRewardRow(const Prototype& prototype, platform::GameObject& container,
                                 std::vector<platform::Handle<ItemSlot>>& cells,
                                 const std::vector<ItemSlotDataPtr>& records, const InitItem& onInitItem = {});
    // count records cycling through one crystal, five to ten energy and 123 gold at 3 %.
    static std::vector<ItemSlotDataPtr> Test_CreateDataCost(int count, bool detailedCount, bool detailedHint);
};

}  // namespace Game
