/*
 * Declares the two dialogs, the card and the mediator of the choice. The dialogs only show data
 * and report taps; SelectMasteryMediator holds the offer, decides whether a tap counts and talks
 * to the combat. It fills its dialog from OnShow and disconnects in OnRemove.
 */
#pragma once
// The run's masteries on screen: the choice among the offered cards after a won level, with one advert
// that replaces the offer, and the list of everything that changes the run (blessing effects, the
// dungeon's upside and downside, the masteries already chosen).

#include "game/screens/combat/DialogAdvert.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/UIGrid.h"
#include "platform/ui/Picture.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Picture;
}

namespace Game {

class AdsButton;
class AddressableImage;
class EffectDesc;
class UIButton;
class UIText;
class VOCombatMastery;
class VODungeonEffect;

// Index is the card's place in the offer and is what identifies the choice; the shared pointer
// keeps the mastery alive while the card shows it.
struct SelectMasteryItemData {
    int Index = 0;
    std::shared_ptr<VOCombatMastery> MasteryConf;
};

class SelectMasteryItem : public platform::UIBehaviour {
public:
    std::vector<glm::vec4> m_RareBgList;
    platform::Handle<UIButton> m_Button;
    platform::Handle<platform::Picture> m_BgImage;
    platform::Handle<UIText> m_Text;
    platform::Handle<UIText> m_NameText;
    platform::Handle<AddressableImage> m_Mark;
    SelectMasteryItemData Data;

    UIButton* Button() const { return m_Button.TryGet(); }
    static SelectMasteryItem& Build(platform::GameObject& parent);
    void Assign(int index, std::shared_ptr<VOCombatMastery> mastery);
    // The card's text: uncoloured on the choice cards, with coloured numbers in the list.
    static std::string GetMasteryLang(const VOCombatMastery& mastery, bool colored);
};

class SelectMasteryDialog : public BaseDialog {
public:
    platform::Handle<platform::GameObject> m_ItemsContainer;
    platform::Handle<UIText> m_LevelText;
    platform::Handle<AdsButton> m_UpdateListAdsButton;
    // Handed to the item pool again on each Assign, so it has to live as long as the dialog.
    std::vector<platform::Handle<SelectMasteryItem>> _masteryItems;
    int _masteryLevel = 0;
    // A copy of the offer on screen, still usable when the mediator's own list has become empty.
    std::vector<std::shared_ptr<VOCombatMastery>> _masteryConfs;
    // Carries the tapped card by reference; a listener should copy what it needs before closing
    // the dialog.
    platform::Event<SelectMasteryItem&> ItemClicked;

    AdsButton* UpdateListAdsButton() const { return m_UpdateListAdsButton.TryGet(); }
    static SelectMasteryDialog& Build(platform::GameObject& parent);
    void Assign(int level, const std::vector<std::shared_ptr<VOCombatMastery>>& masteries);

private:
    SelectMasteryItem& MakeItem(platform::GameObject& container);
};

class SelectMasteryMediator : public DialogMediator<SelectMasteryDialog> {
public:
    // Keeps the pointer without copying the vector, so the vector must stay alive until OnRemove.
    // Either argument may be missing; the dialog then reports and closes when shown.
    SelectMasteryMediator(std::optional<int> masteryLevel,
                          const std::vector<std::shared_ptr<VOCombatMastery>>* masteryConfs);

    platform::Event<> MasterySelected;

    void OnInit(SelectMasteryDialog& dialog) override;
    void OnShow() override { TryAssignOrClose(); }
    void OnRemove() override;

private:
    void TryAssignOrClose();
    void OnItemClicked(SelectMasteryItem& item);
    void OnAdsClicked();
    void AfterReroll();

    std::optional<int> _masteryLevel;
    const std::vector<std::shared_ptr<VOCombatMastery>>* _masteryConfs;
    platform::Subscription _itemClicked;
    std::uint64_t _adsListener = 0;
    // Goes from false to true once and is never reset, so one mediator serves one choice.
    bool _selected = false;
    DialogAdvert _advert;
};

class MasteryListDialog : public BaseDialog {
public:
    platform::Handle<platform::GameObject> contentPanel;
    platform::Handle<platform::GameObject> downsidesPanel;
    platform::Handle<UIText> downsidesLabel;
    platform::Handle<UIText> upsidesLabel;
    platform::Handle<UIText> masteryLevelLabel;

    static MasteryListDialog& Build(platform::GameObject& parent);
    // The pointers are read during the call and not kept. Throws if there is nothing to list.
    void Assign(int level, const std::vector<std::shared_ptr<VOCombatMastery>>* masteries,
                const VODungeonEffect* dungeonEffect, const std::vector<std::shared_ptr<EffectDesc>>* blessingEffects);
};

}  // namespace Game
