// The castle tutorials' steps inside the barracks: the hero card, the upgrade hint's button, the armour
// slot, the storage's equip and upgrade buttons and the item upgrade panel's button of the open screen.

#include "game/app/TutorialManager.h"
#include "game/screens/barracks/BarracksDialog.h"
#include "game/screens/barracks/HeroPanel.h"
#include "game/screens/barracks/HeroUpgrade.h"
#include "game/screens/barracks/StoragePanel.h"
#include "game/screens/barracks/UpgradePanel.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/PressWidgets.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"

namespace Game {

namespace {

// Gives the first barracks dialog in the list's order. A handle that yields null is passed over,
// because dynamic_cast of a null pointer is null.
BarracksDialog* OpenBarracks() {
    for (const auto& handle : BaseDialog::List())
        if (auto* dialog = dynamic_cast<BarracksDialog*>(handle.TryGet())) return dialog;
    return nullptr;
}

// Accepts null and turns it into an empty handle, so the lookups below can pass on a missing
// control without a check of their own.
platform::Handle<platform::RectTransform> RectOf(const platform::UIBehaviour* widget) {
    return platform::Handle<platform::RectTransform>(widget != nullptr ? &widget->GetRectTransform() : nullptr);
}

}  // namespace

// Looks the control up afresh on each call and keeps nothing, so the answer reflects the screen as
// it is at that moment. The panel that owns a control is tested before the control is asked for,
// since either may be absent while the dialog is open.
platform::Handle<platform::RectTransform> TutorialManager::BarracksTarget(BarracksTutorialTarget target) {
    auto* barracks = OpenBarracks();
    if (barracks == nullptr) return nullptr;
    switch (target) {
        case BarracksTutorialTarget::HeroCard:
            return RectOf(barracks->HeroCard() != nullptr ? barracks->HeroCard()->Button() : nullptr);
        case BarracksTutorialTarget::HeroUpgradeButton:
            return RectOf(barracks->HeroUpgradeHint() != nullptr ? barracks->HeroUpgradeHint()->UpgradeButton()
                                                                 : nullptr);
        case BarracksTutorialTarget::ArmorSlot:
            return RectOf(barracks->HeroPanel() != nullptr ? barracks->HeroPanel()->ArmorSlot() : nullptr);
        case BarracksTutorialTarget::EquipButton:
            return RectOf(barracks->StoragePanel() != nullptr ? barracks->StoragePanel()->EquipButton() : nullptr);
        case BarracksTutorialTarget::StorageUpgradeButton:
            return RectOf(barracks->StoragePanel() != nullptr ? barracks->StoragePanel()->UpgradeButton() : nullptr);
        case BarracksTutorialTarget::ItemUpgradeButton:
            return RectOf(barracks->UpgradePanel() != nullptr ? barracks->UpgradePanel()->UpgradeButton() : nullptr);
    }
    // Reached only by a value outside the enumerators, as the cases above all return.
    return nullptr;
}

}  // namespace Game
