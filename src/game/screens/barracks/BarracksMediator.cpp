/*
 * Runs the barracks screen: it holds the current hero with its courtyard figure, skills and level
 * data, fills the dialog from them and answers the taps. Picking a hero goes through
 * InitCurrentObj, which sets that state as a whole; AssignDialog then passes a snapshot to the
 * view and Assign3DView puts the figure on the picture. The skill hint, upgrade hint, story and
 * storage handlers work from the same state, so it must be refreshed before the dialog is assigned
 * again. OnInit wires the view, OnShow fills it, and OnRemove undoes the wiring and clears the
 * figure.
 */
#include "game/screens/barracks/BarracksMediator.h"

#include "game/app/TutorialManager.h"
#include "game/combat/board/CombatTemplates.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitSource.h"
#include "game/config/Conf.h"
#include "game/config/EquipmentRecords.h"
#include "game/config/HeroRecords.h"
#include "game/config/References.h"
#include "game/screens/barracks/HeroUpgrade.h"
#include "game/screens/barracks/StoragePanel.h"
#include "game/screens/barracks/UpgradePanel.h"
#include "game/screens/castle/Castle.h"
#include "game/screens/castle/CastleManager.h"
#include "game/screens/castle/CastleUI.h"
#include "game/screens/castle/MainBottomMenu.h"
#include "game/state/BarracksEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/Equipment.h"
#include "game/state/Hero.h"
#include "game/state/UserEnv.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/EquipmentSlot.h"
#include "game/ui/Object3D.h"
#include "game/ui/PressWidgets.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Picture.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

// Null when there is no tutorial manager, so callers test the pointer and skip their tutorial
// steps.
TutorialManager* Tutorial() { return TutorialManager::HasInstance() ? &TutorialManager::Instance() : nullptr; }

}  // namespace

// An item fits when its class is "all" or equals the hero's class; an item without its config row
// fits nobody.
bool BarracksMediator::CanUseItem(const Equipment& item, const std::string& heroKind) {
    if (!item.EquipmentData) return false;
    const std::string& itemClass = item.EquipmentData->Class;
    return itemClass == "all" || itemClass == Conf::GetHeroClass(heroKind);
}

// The handles come first because GetSortedHeroes and InitCurrentObj read CastleManager and
// BarracksEnv. MainBottomMenu stays empty when there is no castle or no castle UI, so its users
// check it.
BarracksMediator::BarracksMediator(const std::string& heroKind) {
    UserEnv = Handle<Game::UserEnv>(&Game::UserEnv::Instance());
    BarracksEnv = Handle<Game::BarracksEnv>(&Game::BarracksEnv::Instance());
    CastleManager = Handle<Game::CastleManager>(&Game::CastleManager::Instance());
    if (Castle::HasInstance())
        if (auto* hud = Castle::Instance().castleUI.TryGet()) MainBottomMenu = hud->mainMenu;
    std::string kind = heroKind;
    // An empty kind means the caller has no preference: the first hero in the courtyard's order is
    // taken.
    if (kind.empty()) {
        const auto sorted = GetSortedHeroes();
        if (!sorted.empty()) kind = sorted.front();
    }
    InitCurrentObj(kind);
}

// The reference points into the current hero, or to a static empty string when there is none. Code
// that goes on to change the hero or its state should take a copy, as OnHeroUpgrade does.
const std::string& BarracksMediator::CurrentKind() const {
    static const std::string none;
    return _unit.first ? _unit.first->Kind : none;
}

bool BarracksMediator::IsSoonInGame() const {
    const auto& hero = _unit.first;
    if (!hero) return false;
    // A hero without its own config row is judged by the level 1 row of its kind.
    const auto row = hero->HeroData ? hero->HeroData : Conf::GetHero(hero->Kind, 1);
    return row && row->SoonInGame;
}

// A hero marked as coming soon counts as locked whatever the roster says. The kind is read from
// the courtyard figure when it is alive, otherwise from the hero.
bool BarracksMediator::IsLockedHero() const {
    const auto* figure = _unit.second.TryGet();
    const std::string& kind = figure != nullptr ? CastleManager::KindOf(*figure) : CurrentKind();
    return IsSoonInGame() || !BarracksEnv->IsUnlockedHero(kind);
}

// The order of this list is the paging order of the previous and next buttons.
std::vector<std::string> BarracksMediator::GetSortedHeroes() const {
    std::vector<std::string> kinds;
    for (const auto* unit : CastleManager->SortedUnits()) kinds.push_back(CastleManager::KindOf(*unit));
    return kinds;
}

// Sets hero, figure, skills and level data together, so that they always describe the same kind.
void BarracksMediator::InitCurrentObj(const std::string& heroKind) {
    const auto hero = BarracksEnv->Heroes.at(heroKind);
    Game::Unit* figure = nullptr;
    for (auto* unit : CastleManager->SortedUnits())
        if (CastleManager::KindOf(*unit) == heroKind) figure = unit;
    // Returning before any member is touched leaves the previous hero whole, rather than mixing
    // its skills and levels with a new name.
    if (figure == nullptr) {
        Hollowgate::Hollowgate::ReportError("BarracksMediator",
                                            "InitCurrentObj: null castleUnit, heroKind: '" + heroKind + "'");
        return;
    }
    _unit = {hero, Handle<Game::Unit>(figure)};
    _skillDatas.clear();
    // Coming-soon heroes take their skills from a reference list: the first entry is the attack
    // and the second the ultimate. With fewer than two entries the combat templates are used
    // instead, leaving out the Active type and empty spells.
    if (const auto* soon = References::SoonInGameUnits.TryGet(heroKind); soon != nullptr && soon->size() >= 2) {
        _skillDatas.push_back({_unit.second, Conf::GetSpellConf(heroKind, (*soon)[0]), SkillType::Attack});
        _skillDatas.push_back({_unit.second, Conf::GetSpellConf(heroKind, (*soon)[1]), SkillType::Ultimate});
    } else {
        for (const auto& [type, spell] : CombatEnv::Instance().CombatTemplates().GetSkillTemplateKinds(heroKind))
            if (type != SkillType::Active && spell && !spell->empty())
                _skillDatas.push_back({_unit.second, Conf::GetSpellConf(heroKind, *spell), type});
    }
    // Must follow the assignment of _unit, which IsSoonInGame reads. Without level data
    // OnHeroUpgradeClick does nothing, so a coming-soon hero can't be upgraded from here.
    _levelHeroData = IsSoonInGame() ? std::nullopt : BarracksEnv->CreateLevelHeroData(heroKind);
}

// The skills and level data are copied, so a later change in the mediator reaches the view only
// through another AssignDialog.
BarracksDialogData BarracksMediator::GetDialogData() const {
    BarracksDialogData data;
    data.Hero = _unit.first;
    data.Unit = _unit.second;
    data.UnitLevelData = _levelHeroData;
    data.Skills = _skillDatas;
    data.IsSoonInGame = IsSoonInGame();
    data.IsLockedHero = IsLockedHero();
    return data;
}

// The args carry a comparison of two level rows for the stats; leaving them out shows the hero's
// stats without one.
void BarracksMediator::AssignDialog(const std::optional<HeroStats::CustomArgs>& args) {
    if (auto* dialog = Dialog.TryGet()) dialog->Assign(GetDialogData(), args);
}

void BarracksMediator::ChangeHero(int dir) {
    const auto heroes = GetSortedHeroes();
    if (heroes.empty()) return;
    const auto at = std::find(heroes.begin(), heroes.end(), CurrentKind());
    const int count = static_cast<int>(heroes.size());
    // A hero missing from the list is treated as standing at the first place.
    const int index = at == heroes.end() ? 0 : static_cast<int>(at - heroes.begin());
    // The remainder of a negative number is negative in C++, hence the added count. With 5 heroes,
    // going back from index 0 gives -1, then 4, the last hero; going forward from 4 gives 5, then
    // 0.
    InitCurrentObj(heroes[static_cast<std::size_t>(((index + dir) % count + count) % count)]);
    AssignDialog();
    Assign3DView();
    auto* dialog = Dialog.TryGet();
    auto* storage = dialog != nullptr ? dialog->StoragePanel() : nullptr;
    // If the storage has been filled for a slot, it is filled again for the same equipment type,
    // since which items fit depends on the hero's class.
    if (storage != nullptr && storage->Data) AssignStoragePanel(false, false, storage->Data->EquipmentType);
}

// The drag target is dropped before the picture is cleared, so a drag has no model left to turn.
void BarracksMediator::Clear3DView() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    if (auto* rotate = dialog->Object3DDragRotate()) rotate->target.Reset();
    if (auto* image = dialog->Object3DImage(); image != nullptr && Object3D::HasInstance())
        Object3D::Instance().Clear(*image);
}

void BarracksMediator::Assign3DView() {
    // Clearing first means that an early return below leaves an empty picture, not the previous
    // hero under the new name.
    Clear3DView();
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    const std::string& kind = CurrentKind();
    const auto* settings = CombatEnv::Instance().CombatTemplates().GetUnitTemplates(kind);
    if (settings == nullptr || !settings->UnitTemplate) {
        Hollowgate::Hollowgate::ReportError("BarracksMed", "Assign3DView: null unitSettings, kind: '" + kind + "'");
        return;
    }
    auto* image = dialog->Object3DImage();
    if (image == nullptr || !Object3D::HasInstance()) return;
    // The stage renders at the image's laid-out size.
    UIHelper::ForceRebuildLayouts(dialog->GetRectTransform());
    auto& stage = Object3D::Instance();
    stage.Assign(*image, Object3D::UnitModel(kind), glm::vec3(0.0f), "BarracksDialog", 1.0f);
    // The target is taken after Assign, so that dragging turns the model just placed on the stage.
    if (auto* rotate = dialog->Object3DDragRotate()) rotate->target = Handle<platform::Transform>(stage.Target());
}

// True means the hero is locked and the player has been told, so a caller can stop there.
bool BarracksMediator::TryShowLockedHero() {
    if (!IsLockedHero()) return false;
    UIHelper::FlightText(Hollowgate::Lang::Instance().GetString("lb_closed_hero"));
    return true;
}

// Gives the skill texts a unit with up-to-date numbers. It lives under the dialog, one at a time:
// each call destroys the previous one, so the pointer shouldn't be kept past the next call or
// OnRemove. With no dialog or no unit source, the courtyard figure stands in.
Unit* BarracksMediator::DescribingUnit() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return _unit.second.TryGet();
    if (auto* old = _describingUnit.TryGet()) platform::Object::Destroy(old->GetGameObject());
    // Reset before the source is checked, so the early return doesn't leave the handle on a
    // destroyed unit.
    _describingUnit.Reset();
    const auto source = CombatEnv::Instance().GetUnitSource(CurrentKind(), 1);
    if (!source) return _unit.second.TryGet();
    // The courtyard's figure keeps the numbers it was made with; this one reads the roster as it is now.
    auto& object = GameObject::Create("SkillTextUnit", dialog->GetGameObject());
    auto& unit = object.AddComponent<Game::Unit>();
    unit.Init(*source, false, false, false);
    unit.SyncUnit(true);
    _describingUnit = Handle<Game::Unit>(&unit);
    return &unit;
}

// --- Skills and the story ------------------------------------------------------------------------

void BarracksMediator::OnSkillItemClick(SkillItem& cell) {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    // A cell with nothing in it answers with a short text and leaves an open hint as it is.
    if (!cell.Data || cell.Data->IsEmpty()) {
        UIHelper::FlightText(Hollowgate::Lang::Instance().GetString("soon_in_game"));
        return;
    }
    auto* hint = dialog->SkillHint();
    if (hint == nullptr) return;
    // A second tap on the same cell closes the hint; a tap on another cell goes on and shows that
    // one in it.
    if (hint->IsActive() && hint->Item() == &cell) {
        hint->Hide();
        return;
    }
    // The skill hint and the upgrade hint are not shown together; OnHeroUpgradeClick does the same
    // the other way round.
    if (auto* upgradeHint = dialog->HeroUpgradeHint(); upgradeHint != nullptr && upgradeHint->IsActive())
        upgradeHint->Hide();
    // The callback may run much later than this tap, so it holds a handle and checks it instead of
    // keeping a reference to the cell.
    Handle<SkillItem> tapped(&cell);
    const auto onHide = [tapped] {
        if (auto* live = tapped.TryGet()) live->AssignSelection(false);
    };
    if (cell.Data->IsSkill()) {
        const auto type = std::static_pointer_cast<SkillItemData>(cell.Data)->SkillType;
        const auto found = std::find_if(_skillDatas.begin(), _skillDatas.end(),
                                        [type](const auto& data) { return data.SkillType == type; });
        // Cells are filled from the same _skillDatas, so a type not found here means view and
        // mediator have come apart.
        if (found == _skillDatas.end()) throw std::logic_error("OnSkillItemClick: no skill of the cell's type");
        // A copy, so that the stored entry keeps the courtyard figure while the hint reads the
        // freshly made unit.
        SpellInfoPanelData data = *found;
        data.Unit = Handle<Game::Unit>(DescribingUnit());
        hint->Show(cell, data, onHide, AllowedTargets());
    } else {
        PassiveInfoPanelData data;
        data.Unit = Handle<Game::Unit>(DescribingUnit());
        data.IsPassive1 = std::static_pointer_cast<PassiveSkillItemData>(cell.Data)->IsPassive1;
        hint->ShowPassive(cell, data, onHide, AllowedTargets());
    }
    // Every cell is set, not just the tapped one, so the cell chosen before loses its mark. It
    // runs after Show, so the tapped cell ends up selected.
    for (auto* item : dialog->SkillItems())
        if (item != nullptr) item->AssignSelection(item == &cell);
}

void BarracksMediator::OnHeroHistoryClick() {
    auto* dialog = Dialog.TryGet();
    auto* history = dialog != nullptr ? dialog->HistoryPanel() : nullptr;
    if (history == nullptr) return;
    Handle<Game::MainBottomMenu> menu = MainBottomMenu;
    Handle<Game::HistoryPanel> panel(history);
    // Both are held as handles because the menu belongs to the castle and may not live as long as
    // the story panel.
    history->Show(CurrentKind(), [menu, panel] {
        if (auto* live = menu.TryGet()) live->HideBlocker(panel.TryGet());
    });
    if (auto* live = MainBottomMenu.TryGet()) live->ShowBlocker(history);
}

// Closes one layer per tap, topmost first: the story, then the item upgrade, then the storage.
// With the upgrade open over the storage, the first tap closes the upgrade and the second the
// storage.
void BarracksMediator::OnMainMenuBlockerClicked() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    if (auto* history = dialog->HistoryPanel(); history != nullptr && history->IsActive()) {
        history->Hide();
        return;
    }
    if (auto* upgrade = dialog->UpgradePanel(); upgrade != nullptr && upgrade->IsShown()) {
        upgrade->Hide();
        return;
    }
    if (auto* storage = dialog->StoragePanel(); storage != nullptr && storage->IsShown()) HideStoragePanel();
}

void BarracksMediator::OnStatItemsButtonClick() { CanvasManager::Instance().ShowStatsInfoDialog(true); }

void BarracksMediator::OnBarracksNewIconChange() {
    if (auto* dialog = Dialog.TryGet()) dialog->SyncHeroPanelNotifications();
}

// --- Hero upgrade --------------------------------------------------------------------------------

void BarracksMediator::OnHeroUpgradeClick() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr || IsSoonInGame() || !_levelHeroData) return;
    auto* hint = dialog->HeroUpgradeHint();
    auto* card = dialog->HeroCard();
    if (hint == nullptr) return;
    // The card's button is a toggle. OnHeroUpgrade relies on this branch to close the hint.
    if (hint->IsActive()) {
        hint->Hide();
        return;
    }
    if (auto* skillHint = dialog->SkillHint(); skillHint != nullptr && skillHint->IsActive()) skillHint->Hide();
    for (auto* item : dialog->SkillItems())
        if (item != nullptr) item->AssignSelection(false);
    // At the top level there is nothing to offer, yet the skill hint and the cell marks above have
    // already been cleared.
    if (_levelHeroData->IsMaxLevel) return;
    if (card != nullptr) card->AssignSelection(true);
    Handle<BarracksDialog> view = Dialog;
    hint->Show(
        CurrentKind(), *_levelHeroData,
        [this, view] {
            // The view owns this mediator: while it lives, so does the mediator.
            auto* live = view.TryGet();
            if (live == nullptr) return;
            // Takes the next-level comparison off the stats. A hero still to be unlocked never got
            // one from this method, so its stats are left alone.
            if (_levelHeroData && !_levelHeroData->IsUnlockRequired()) live->SyncHeroStats(std::nullopt);
            if (auto* liveCard = live->HeroCard()) liveCard->AssignSelection(false);
        },
        [this] { OnHeroUpgrade(); }, AllowedTargets());
    // The next step is shown only when the matching one has just been completed, so outside the
    // tutorial a tap changes nothing here.
    if (auto* tutorial = Tutorial()) {
        if (tutorial->TryCompleteCastleStep(CastleTutorialStep::OpenUpgradeHint))
            tutorial->TryShowCastleStep(CastleTutorialStep::UpgradeHero);
        if (tutorial->TryCompleteCastle2Step(Castle2TutorialStep::OpenUpgradeHint))
            tutorial->TryShowCastle2Step(Castle2TutorialStep::UpgradeHero);
    }
    // Sets the hero's own row against the one a level up: at level 3, the row for level 4. The
    // return for the top level above keeps Level + 1 from running past the last row.
    if (!_levelHeroData->IsUnlockRequired())
        dialog->SyncHeroStats(HeroStats::CustomArgs(_unit.first->HeroData,
                                                    Conf::GetHero(CurrentKind(), _levelHeroData->Level + 1), nullptr));
}

void BarracksMediator::OnHeroUpgrade() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    // A copy, because the upgrade and the refresh below work on the hero that CurrentKind refers
    // into.
    const std::string kind = CurrentKind();
    BarracksEnv->UpgradeHero(kind);
    // The stored level data is a snapshot from before the upgrade and has to be made again before
    // anything below reads it.
    _levelHeroData = BarracksEnv->CreateLevelHeroData(kind);
    bool tutorialStep = false;
    if (auto* tutorial = Tutorial()) {
        if (tutorial->TryCompleteCastleStep(CastleTutorialStep::UpgradeHero)) {
            tutorial->TryShowCastleStep(CastleTutorialStep::EnterArmors);
            tutorialStep = true;
        } else if (tutorial->TryCompleteCastle2Step(Castle2TutorialStep::UpgradeHero)) {
            tutorial->TryShowCastle2Step(Castle2TutorialStep::ToLobby);
            tutorialStep = true;
        }
    }
    // With levels left and no tutorial step just completed, the hint stays open for another
    // upgrade, showing the new level against the one after it.
    if (!tutorialStep && _levelHeroData && !_levelHeroData->IsMaxLevel) {
        if (auto* hint = dialog->HeroUpgradeHint()) hint->UpdateLevelData(kind, *_levelHeroData);
        AssignDialog(
            HeroStats::CustomArgs(_unit.first->HeroData, Conf::GetHero(kind, _levelHeroData->Level + 1), nullptr));
        return;
    }
    // The hint is still open here, so this call takes the closing branch. AssignDialog then
    // refills the view with no comparison, as after a tutorial step or on reaching the top level.
    OnHeroUpgradeClick();
    AssignDialog();
}

// --- Wiring --------------------------------------------------------------------------------------

void BarracksMediator::Listen(platform::Button* button, std::function<void()> handler) {
    auto* dialog = Dialog.TryGet();
    if (button == nullptr || dialog == nullptr) return;
    // The listener's id is kept with the button, since OnRemove needs both to take off this one
    // handler and no other.
    _listeners.push_back({Handle<platform::Button>(button), button->Clicked().Add(*dialog, std::move(handler))});
}

// Collects the skill cells and the card's button, the places that stay tappable while a hint is
// open. That is how a second tap can close a hint or switch to another.
void BarracksMediator::BuildAllowedTargets(BarracksDialog& dialog) {
    _skillHintAllowedTargets.clear();
    for (auto* item : dialog.SkillItems())
        if (item != nullptr) _skillHintAllowedTargets.emplace_back(&item->ItemRect());
    if (auto* card = dialog.HeroCard())
        if (auto* button = card->Button()) _skillHintAllowedTargets.emplace_back(&button->GetRectTransform());
}

// Parts destroyed since OnInit are left out, so the list holds live rectangles only.
std::vector<platform::RectTransform*> BarracksMediator::AllowedTargets() const {
    std::vector<platform::RectTransform*> targets;
    for (const auto& handle : _skillHintAllowedTargets)
        if (auto* rect = handle.TryGet()) targets.push_back(rect);
    return targets;
}

// Dialog must be set before this runs: Listen reads the member, not the parameter, and silently
// adds nothing without it. Parts the view lacks are skipped.
void BarracksMediator::OnInit(BarracksDialog& dialog) {
    Listen(dialog.PrevHeroButton(), [this] { OnPrevHeroButtonClick(); });
    Listen(dialog.NextHeroButton(), [this] { OnNextHeroButtonClick(); });
    Listen(dialog.StatItemsButton(), [this] { OnStatItemsButtonClick(); });
    for (auto* item : dialog.SkillItems())
        if (item != nullptr) {
            Handle<SkillItem> cell(item);
            Listen(item->Button(), [this, cell] {
                if (auto* live = cell.TryGet()) OnSkillItemClick(*live);
            });
        }
    if (auto* card = dialog.HeroCard()) Listen(card->Button(), [this] { OnHeroUpgradeClick(); });
    if (auto* panel = dialog.HeroPanel()) {
        for (const auto& entry : panel->Slots())
            if (auto* slot = entry.Slot.TryGet()) {
                // Handle and type are captured by value because the handler outlives the loop.
                Handle<HeroEquipmentSlot> handle(slot);
                const EquipmentType type = entry.Type;
                slot->AddListener([this, handle, type] {
                    if (auto* live = handle.TryGet()) OnHeroSlotClick(*live, type);
                });
            }
        Listen(panel->HistoryButton(), [this] { OnHeroHistoryClick(); });
    }
    if (auto* storage = dialog.StoragePanel()) {
        Listen(storage->CloseButton(), [this] { OnStoragePanelCloseClick(); });
        Listen(storage->EquipButton(), [this] { OnStoragePanelEquipButtonClick(); });
        Listen(storage->UnequipButton(), [this] { OnStoragePanelUnequipButtonClick(); });
        Listen(storage->UpgradeButton(), [this] { OnStoragePanelUpgradeButtonClick(); });
        Listen(storage->SortingButton(), [this] { OnStoragePanelSortingButtonClick(); });
        Listen(storage->CompareEquipmentBt(), [this] { OnCompareEquipmentBtClick(); });
        _subscriptions.push_back(
            storage->CellClicked.Subscribe(dialog, [this](EquipmentSlot&) { OnStoragePanelCellClicked(); }));
        _subscriptions.push_back(
            storage->NewItemRendered.Subscribe(dialog, [this](int index) { OnStoragePanelNewItemRendered(index); }));
    }
    _subscriptions.push_back(
        BarracksEnv->OnBarracksNewIconChange.Subscribe(dialog, [this](std::int32_t) { OnBarracksNewIconChange(); }));
    if (auto* upgrade = dialog.UpgradePanel()) {
        Listen(upgrade->CloseButton(), [this] { OnUpgradeCloseClicked(); });
        // These buttons tell a short press from a long one and take both handlers at once, so they
        // don't go through Listen and OnRemove clears them separately.
        if (auto* button = upgrade->UpgradeButton())
            button->AddClicked([this] { OnUpgradeSimpleClicked(); }, [this] { OnUpgradeLongClicked(); });
        if (auto* button = upgrade->DowngradeButton())
            button->AddClicked([this] { OnDowngradeSimpleClicked(); }, [this] { OnDowngradeLongClicked(); });
    }
    if (auto* menu = MainBottomMenu.TryGet())
        _subscriptions.push_back(menu->BlockerClicked().Subscribe(dialog, [this] { OnMainMenuBlockerClicked(); }));
    // Has to come after the view is built, as it records the rectangles of the cells and the card.
    BuildAllowedTargets(dialog);
}

// The dialog is filled before the figure is placed, because Assign3DView measures the picture from
// the finished layout.
void BarracksMediator::OnShow() {
    AssignDialog();
    Assign3DView();
    if (auto* tutorial = Tutorial()) {
        tutorial->TryShowCastleStep(CastleTutorialStep::OpenUpgradeHint);
        tutorial->TryShowCastle2Step(Castle2TutorialStep::OpenUpgradeHint);
    }
}

// The handlers capture this mediator, so they must be gone before it is. Buttons wired through
// Listen lose just their own handler by id.
void BarracksMediator::OnRemove() {
    for (auto& listener : _listeners)
        if (auto* button = listener.Button.TryGet()) button->Clicked().Remove(listener.Id);
    _listeners.clear();
    _subscriptions.clear();
    if (auto* dialog = Dialog.TryGet()) {
        if (auto* panel = dialog->HeroPanel())
            for (const auto& entry : panel->Slots())
                if (auto* slot = entry.Slot.TryGet()) slot->RemoveAllListeners();
        if (auto* upgrade = dialog->UpgradePanel()) {
            if (auto* button = upgrade->UpgradeButton()) button->ClearClicked();
            if (auto* button = upgrade->DowngradeButton()) button->ClearClicked();
        }
    }
    _skillHintAllowedTargets.clear();
    // Needs the dialog still alive, since the picture and the drag target are reached through it.
    Clear3DView();
    if (auto* unit = _describingUnit.TryGet()) platform::Object::Destroy(unit->GetGameObject());
    _describingUnit.Reset();
    // The menu belongs to the castle and stays after this screen, so a blocker left on it would go
    // on covering the castle.
    if (auto* menu = MainBottomMenu.TryGet()) menu->ClearBlocker();
}

}  // namespace Game
