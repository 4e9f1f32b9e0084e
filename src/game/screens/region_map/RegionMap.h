#pragma once
// The region map: one region of the campaign as a tall picture with a point per level. Each point
// shows its number and whether it is locked or the next one to play. Tapping an open point opens the
// level entry; tapping a locked one says which level comes next.

#include "game/ui/BaseDialog.h"
#include "platform/core/Event.h"

#include <functional>
#include <optional>
#include <vector>

namespace platform {
class ScrollRect;
}

namespace Game {

class EnergyBlock;
class FullScreenStretcher;
class UIButton;
class UIText;

struct LevelPointData {
    int LevelNumber = 0;
    bool IsLocked = false;
    bool IsHighlight = false;
};

class LevelPoint : public platform::UIBehaviour {
public:
    platform::Handle<UIButton> m_Button;
    platform::Handle<UIText> m_Label;
    platform::Handle<platform::GameObject> m_Lock;
    platform::Handle<platform::GameObject> m_Highlight;
    std::optional<LevelPointData> Data;

    UIButton* Button() const;
    static LevelPoint& Build(const std::string& name, platform::GameObject& parent);
    void Assign(const LevelPointData& data);
};

class RegionContent : public platform::UIBehaviour {
public:
    int m_RegionNumber = 1;
    int m_FromLevel = 1;
    int m_ToLevel = 1;
    platform::Handle<platform::RectTransform> m_LevelPointsContainer;
    std::vector<platform::Handle<LevelPoint>> m_LevelPoints;

    int RegionNumber() const { return m_RegionNumber; }
    int FromLevel() const { return m_FromLevel; }
    int ToLevel() const { return m_ToLevel; }
    platform::Event<LevelPoint&>& LevelPointClicked() { return _levelPointClicked; }

    void Assign();
    void CheckWithConf() const { CheckLevels(m_RegionNumber, m_FromLevel, m_ToLevel); }
    // Reports a region whose levels disagree with the region-levels table.
    static void CheckLevels(int regionNumber, int fromLevel, int toLevel);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Event<LevelPoint&> _levelPointClicked;
    std::vector<std::pair<platform::Handle<UIButton>, std::uint64_t>> _listeners;
};

// How a region's content is made under the scroll view's content.
struct RegionContentTemplate {
    int regionNumber = 1;
    int fromLevel = 1;
    int toLevel = 1;
    std::function<RegionContent&(platform::GameObject& parent)> build;
};

class RegionMapDialog : public BaseDialog {
public:
    platform::Handle<Game::EnergyBlock> m_EnergyBlock;
    platform::Handle<platform::ScrollRect> m_ScrollView;
    platform::Handle<FullScreenStretcher> m_ScrollViewStretcher;
    float m_FocusOnItemSpeed = 5;
    std::vector<RegionContentTemplate> m_RegionContentPrefabs;
    platform::Handle<UIButton> m_CheatIncMaxLevelButton;

    Game::EnergyBlock* EnergyBlock() const { return m_EnergyBlock.TryGet(); }
    UIButton* CheatIncMaxLevelButton() const { return m_CheatIncMaxLevelButton.TryGet(); }
    Game::RegionContent* RegionContent() const { return _regionContent.TryGet(); }
    platform::Event<LevelPoint&>& LevelPointClicked() { return _levelPointClicked; }

    static RegionMapDialog& Build(platform::GameObject& parent);

    void Assign(int regionNumber, bool scrollEnabled);
    void CheckWithConf();
    void RefreshRegionContent(int regionNumber, bool scrollEnabled);

private:
    // The normalised scroll position that brings the point to the middle of the view.
    float FocusPosition(const LevelPoint& point) const;

    platform::Handle<Game::RegionContent> _regionContent;
    std::uint64_t _contentListener = 0;
    platform::Event<LevelPoint&> _levelPointClicked;
};

class RegionMapMediator : public DialogMediator<RegionMapDialog> {
public:
    explicit RegionMapMediator(int regionNumber) : _regionNumber(regionNumber) {}
    static platform::Event<>& Showed();

    void OnInit(RegionMapDialog& dialog) override;
    void OnShow() override;
    void OnRemove() override;
    void OnLevelPointClicked(LevelPoint& point);

private:
    void Assign();
    void OnCheatIncMaxLevelButtonClick();

    int _regionNumber = 1;
    std::uint64_t _pointListener = 0;
    std::uint64_t _cheatListener = 0;
};

}  // namespace Game
