#pragma once
// The level entry: one campaign map of a region with its number, its energy price and every reward
// that winning it can bring, arrows to the neighbouring open maps, and the button that pays the energy
// and leaves the castle for the fight.

#include "game/config/CSV.h"
#include "game/ui/BaseDialog.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

class EnergyBlock;
class UIButton;
class UIText;

struct EnterLevelRegionInfo {
    int RegionNumber = 1;
    int RegionMinLevel = 1;
    int RegionMaxLevel = 1;
};

struct EnterLevelArgs {
    int LevelNumber = 1;
    EnterLevelRegionInfo Region;
};

// One reward of the map as its cell shows it: the cost and the count text with the drop bonus in.
struct EnterLevelReward {
    CostPtr Cost;
    std::string CountText;
};

struct EnterLevelDialogData {
    int LevelNumber = 1;
    EnterLevelRegionInfo Region;
    std::vector<EnterLevelReward> Rewards;
};

class EnterLevelDialog : public BaseDialog {
public:
    platform::Handle<Game::EnergyBlock> m_EnergyBlock;
    platform::Handle<UIText> m_LevelLabel;
    platform::Handle<UIText> m_MapNameLabel;
    platform::Handle<UIButton> m_EnterButton;
    platform::Handle<UIText> m_EnterPriceLabel;
    platform::Handle<UIButton> m_PrevButton;
    platform::Handle<UIButton> m_NextButton;
    platform::Handle<platform::RectTransform> m_Grid;

    UIButton* EnterButton() const { return m_EnterButton.TryGet(); }
    UIButton* PrevButton() const { return m_PrevButton.TryGet(); }
    UIButton* NextButton() const { return m_NextButton.TryGet(); }
    const EnterLevelDialogData& Data() const { return _data; }
    int EnterPriceEnergy() const { return _enterPriceEnergy; }

    static EnterLevelDialog& Build(platform::GameObject& parent);
    void Assign(const EnterLevelDialogData& data);
    // The picture of a reward: a hero's cards show the hero card, any random item the random item.
    static std::string RewardIconPath(const std::string& kind);

private:
    void RebuildRewards();

    EnterLevelDialogData _data;
    int _enterPriceEnergy = 0;
};

class EnterLevelMediator : public DialogMediator<EnterLevelDialog> {
public:
    using Args = EnterLevelArgs;

    explicit EnterLevelMediator(Args args) : _args(std::move(args)) {}

    // The next map to play: one past the completed ones.
    static int CurrentLevel();
    static bool IsLocked(int level) { return level > CurrentLevel(); }
    static bool IsHighlight(int level) { return level == CurrentLevel(); }
    static EnterLevelDialogData GetDialogData(const Args& args);

    void OnInit(EnterLevelDialog& dialog) override;
    void OnShow() override;
    void OnRemove() override;
    void OnEnterButtonClicked();

private:
    void Assign();

    Args _args;
    // Set once the entry has been paid for: the scene change that follows closes the dialog, and a
    // second tap before it does must not pay again.
    bool _entered = false;
    std::vector<std::pair<platform::Handle<UIButton>, std::uint64_t>> _listeners;
};

}  // namespace Game
