#include "game/combat/run/CombatManager.h"

#include "game/app/TutorialManager.h"
#include "game/combat/board/ArenaManager.h"
#include "game/combat/run/Combat.h"
#include "game/combat/units/Buff.h"
#include "game/screens/combat/CombatUI.h"
#include "game/state/CombatEnv.h"
#include "platform/core/Numbers.h"

namespace Game {

bool CombatManager::RandomTestPercent(float percent) {
    if (percent <= 0.0f) return false;
    return Random.NextDouble() * 100.0 < static_cast<double>(percent);
}

void CombatManager::ChangeCoins(int delta) {
    if (CombatEnv::HasInstance()) {
        CombatEnv::Instance().ChangeCoins(delta);
        _coins = CombatEnv::Instance().Coins();
    } else {
        _coins = platform::Numbers::SaturatingAdd(_coins, delta);
    }
    CoinsChanged.Raise(_coins);
    if (Combat::HasInstance())
        if (auto* hud = Combat::Instance().CombatUI()) hud->SetCoins(_coins);
    SyncCanvasButtons();
}

// Items waiting in the drop buffer come onto the free bench cells, oldest first; during the tutorial's
// equip step the one item goes to the tutorial's cell.
void CombatManager::FillFromBuffBuffer() {
    auto& env = CombatEnv::Instance();
    while (!env.DropBuffer().empty()) {
        CellPosition cell{};
        if (TutorialManager::HasInstance() &&
            TutorialManager::Instance().CombatCurrentStep() == CombatTutorialStep::EquipBuff) {
            cell = TutorialManager::CombatTutorialStartPosition;
        } else if (!SelectSpawnPosition(false, cell)) {
            break;
        }
        auto item = env.PullFromDropBuffer(cell);
        AddBuff(*item);
    }
    if (Combat::HasInstance())
        if (auto* hud = Combat::Instance().CombatUI()) hud->SetBuffBuffer(static_cast<int>(env.DropBuffer().size()));
    SyncCanvasButtons();
    if (ArenaManager::HasInstance()) ArenaManager::Instance().SyncInactiveHighlights();
}

}  // namespace Game
