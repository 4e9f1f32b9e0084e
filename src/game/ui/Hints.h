#pragma once
// Press-and-hold explanations: a HintTrigger on any widget shows its payload in a shared hint panel next
// to the widget while the finger stays down. The panel sits centred on the screen just above or below
// the widget, inside the safe area, and pops in and out with a short fade and scale.

#include "platform/core/Task.h"
#include "platform/input/PointerHandlers.h"
#include "platform/ui/UIBehaviour.h"

#include <memory>
#include <string>

namespace platform {
class CanvasGroup;
}

namespace Game {

class UIText;
class Equipment;
class ItemInfoPanel;
class MergeStatList;
class StatBlocks;
struct ItemInfoPanelData;

enum class HintTextType : int { LangKey = 0, Raw = 1 };

class HintPanel : public platform::UIBehaviour {
public:
    enum class HintSide : int { Above = 0, Below = 1 };

    glm::vec2 m_ExtraOffsetAbove{0, 12};
    glm::vec2 m_ExtraOffsetBelow{0, -12};
    bool m_AutoFlipIfNoSpace = true;
    float m_SafeAreaPadding = 24;
    float m_AnimDuration = 0.12f;
    float m_AnimStartScale = 0.92f;
    float m_AnimEndScale = 1.0f;

    void Hide(bool instant);
    bool IsShowing() const;
    // The side a hint of this height goes to next to the target, given the room in the safe area.
    HintSide ChooseSide(const platform::RectTransform& target, HintSide preferred);

protected:
    void InternalShow(const platform::RectTransform& target, HintSide preferredSide);

private:
    platform::CanvasGroup& Group();
    void Place(const platform::RectTransform& target, HintSide side);
    platform::Task<void> Animate(int version, bool forward);
    void ApplyProgress();

    float _progress = 0;
    int _version = 0;
    glm::vec3 _baseScale{1.0f};
    bool _baseTaken = false;
};

class TextHintPanel : public HintPanel {
public:
    platform::Handle<UIText> m_TitleText;
    platform::Handle<UIText> m_DescText;
    static TextHintPanel& Build(platform::GameObject& parent);
    void Show(const std::string& title, const std::string& desc, const platform::RectTransform& target,
              HintSide preferredSide);
};

struct HintTriggerData {
    virtual ~HintTriggerData() = default;
    HintPanel::HintSide PreferredSide = HintPanel::HintSide::Above;
};

struct TextHintTriggerData : HintTriggerData {
    std::string TitleText;
    HintTextType TitleTextType = HintTextType::LangKey;
    std::string DescriptionText;
    HintTextType DescriptionTextType = HintTextType::LangKey;
};

// One owned equipment item to explain, and whether the hero at hand may wear it.
struct EquipmentHintPanelData {
    std::shared_ptr<Game::Equipment> Equipment;
    bool CanUse = true;
};

struct ItemInfoHintTriggerData : HintTriggerData {
    std::shared_ptr<ItemInfoPanelData> ExternalObjectData;
};

struct EquipmentHintTriggerData : HintTriggerData {
    std::shared_ptr<EquipmentHintPanelData> ExternalObjectData;
};

// The description of a combat item, held next to the item's cell.
class ItemInfoHintPanel : public HintPanel {
public:
    platform::Handle<ItemInfoPanel> m_ItemInfoPanel;
    static ItemInfoHintPanel& Build(platform::GameObject& parent);
    void Show(const ItemInfoPanelData& data, const platform::RectTransform& target, HintSide preferredSide);
};

// One equipment item: its name, stats, special and fusion specials, and whether it is locked.
class EquipmentHintPanel : public HintPanel {
public:
    platform::Handle<UIText> m_LockedLabel;
    platform::Handle<UIText> m_TitleLabel;
    platform::Handle<StatBlocks> m_StatBlocks;
    platform::Handle<UIText> m_SpecialLabel;
    platform::Handle<MergeStatList> m_MergeStatList;
    static EquipmentHintPanel& Build(platform::GameObject& parent);
    void Show(const EquipmentHintPanelData& data, const platform::RectTransform& target, HintSide preferredSide);
};

class HintTrigger : public platform::UIBehaviour,
                    public platform::IPointerDownHandler,
                    public platform::IPointerUpHandler {
public:
    TextHintTriggerData m_TextHintTriggerData;
    void Assign(std::shared_ptr<HintTriggerData> overrideData) { _overrideData = std::move(overrideData); }
    const std::shared_ptr<HintTriggerData>& OverrideData() const { return _overrideData; }
    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;
    static std::string ResolveText(const std::string& text, HintTextType type);

protected:
    void OnDisable() override;

private:
    std::shared_ptr<HintTriggerData> _overrideData;
    platform::Handle<HintPanel> _activeHintPanel;
};

}  // namespace Game
