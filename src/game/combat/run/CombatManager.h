#pragma once
// The combat scene's board manager, as far as the rules of a fight reach it: whether a round is being
// played, the run's seeded generator and its percent test, the run's coins and the combat log.

#include "game/app/Singleton.h"
#include "game/combat/run/CombatLog.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Event.h"
#include "platform/core/Random.h"

#include <optional>

namespace Game {

class CombatManager : public Singleton<CombatManager> {
public:
    bool IsPlaying() const { return _isPlaying; }
    void SetPlaying(bool playing) { _isPlaying = playing; }

    platform::Random Random{0};
    // False for a chance of 0 or less; otherwise a draw of the run's generator below the chance.
    bool RandomTestPercent(float percent);

    int Coins() const { return _coins; }
    void ChangeCoins(int delta);
    platform::Event<int> CoinsChanged;

    CombatLog& GetCombatLog() { return _combatLog; }

    int GetUnitsInPlacementCount() const;
    bool CanAddUnitToPlacement() const;

private:
    bool _isPlaying = false;
    int _coins = 0;
    CombatLog _combatLog;
};

}  // namespace Game
