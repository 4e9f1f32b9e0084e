#pragma once
// The dungeon entry: the day's dungeon with its progress through the levels, the reward track, the
// day's upside and downside effect, the tries left, the advert offers of one more try and of a new
// effect, and the button that spends a try and leaves the castle for the dungeon.

#include "game/config/VOCost.h"
#include "game/ui/BaseDialog.h"

#include <memory>
#include <vector>

namespace platform {
class RectMask;
}

namespace Game {

class DungeonEnv;
class UIButton;
class UIText;
class VODungeonEffect;

struct EnterDungeonData {
    int Progress = 0;
    int Total = 0;
    int TriesLeft = 0;
    bool CanAdsGetTry = false;
    std::vector<std::int32_t> RewardsTaken;
    bool CanRerollEffects = false;
    std::shared_ptr<const VODungeonEffect> Effect;
    int BalanceId = 0;
};

class DungeonRewardItem : public platform::UIBehaviour {
public:
    platform::Handle<platform::GameObject> itemSlot;
    platform::Handle<UIText> requirementLabel;
    platform::Handle<platform::GameObject> incompleteDecor;
    platform::Handle<platform::GameObject> completeDecor;
    platform::Handle<platform::GameObject> takenDecor;
    platform::Handle<platform::GameObject> lockedDecor;

    static DungeonRewardItem& Build(const std::string& name, platform::GameObject& parent);
    void Assign(const VOCost& reward, int requirement, int progress, bool taken);
};

class EnterDungeonDialog : public BaseDialog {
public:
    platform::Handle<UIText> timerLabel;
    platform::Handle<UIText> progressLabel;
    platform::Handle<platform::RectMask> progressMask;
    platform::Handle<platform::RectTransform> progressMark;
    platform::Handle<UIText> progressMarkLabel;
    std::vector<platform::Handle<DungeonRewardItem>> rewardItems;
    platform::Handle<UIButton> TakeRewardsButton;
    platform::Handle<UIText> upsideTargetLabel;
    platform::Handle<UIText> upsideEffectLabel;
    platform::Handle<UIText> downsideTargetLabel;
    platform::Handle<UIText> downsideEffectLabel;
    platform::Handle<platform::GameObject> rerollEffectsPanel;
    platform::Handle<UIButton> RerollEffectsButton;
    platform::Handle<UIText> triesLeftLabel;
    platform::Handle<UIButton> AdsGetTryButton;
    platform::Handle<UIButton> EnterDungeonButton;
    platform::Handle<UIText> enterLockedLabel;
    platform::Handle<UIButton> CheatRerollDungeon;
    platform::Handle<UIText> CheatDungeonLevel;

    static EnterDungeonDialog& Build(platform::GameObject& parent);
    void Assign(const EnterDungeonData& data);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The bar's fill depends on its scale, which the dialog's opening animation changes: it is drawn
    // again whenever that scale moves.
    void LateUpdate() override;

private:
    void RefreshTimer();
    void ApplyProgress();
    platform::Subscription _ticker;
    float _progress = 0;
    float _barScale = 0;
};

class EnterDungeonMediator : public DialogMediator<EnterDungeonDialog> {
public:
    void OnInit(EnterDungeonDialog& dialog) override;
    void OnShow() override;
    void OnRemove() override;
    void EnterDungeon();

private:
    void AssignDialog();
    void TakeRewards();

    platform::Handle<DungeonEnv> _dungeonEnv;
    platform::Subscription _refresh;
    bool _entered = false;
    std::vector<std::pair<platform::Handle<UIButton>, std::uint64_t>> _listeners;
};

}  // namespace Game
