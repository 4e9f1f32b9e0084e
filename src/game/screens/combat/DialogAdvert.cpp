/*
 * Lets one rewarded advert run at a time for a dialog: a shared flag is raised before the request
 * and lowered by either callback.
 */
#include "game/screens/combat/DialogAdvert.h"

#include "game/app/AdsHelper.h"
#include "game/ui/BaseDialog.h"
#include "platform/core/Log.h"

namespace Game {

void DialogAdvert::Show(BaseDialog& dialog, const std::string& placement, std::function<void()> onReward) {
    if (IsOut() || dialog.IsClosed) return;
    *_out = true;
    const platform::Handle<BaseDialog> view(&dialog);
    // Held weakly because the callbacks may outlive this object; the flag is then gone and release
    // does nothing.
    const std::weak_ptr<bool> out = _out;
    const auto release = [out] {
        if (auto flag = out.lock()) *flag = false;
    };
    AdsHelper::ShowRewardedVideo(
        [view, release, placement, onReward = std::move(onReward)] {
            // Lowered first, so the reward handler already finds IsOut() false.
            release();
            auto* open = view.TryGet();
            if (open == nullptr || open->IsClosed) {
                platform::Log::Warning("Advert '{}' paid after its dialog had gone with the scene", placement);
                return;
            }
            if (onReward) onReward();
        },
        placement, release);
}

}  // namespace Game
