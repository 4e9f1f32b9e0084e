#pragma once
// Shows its object only while cheats may be shown: the player is an administrator, the tools are
// switched on by the gesture, and the "Set Show Cheats" switch has not hidden them.

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Game {

class DebugElement : public platform::Component {
public:
    static bool IsShowCheats();
    static void SetIsShowCheats(bool show);
    static platform::Event<>& ShowCheatsChanged();

    void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline bool _isShowCheats = true;
    std::uint64_t _showCheatsId = 0;
    std::uint64_t _featuresId = 0;
};

}  // namespace Game
