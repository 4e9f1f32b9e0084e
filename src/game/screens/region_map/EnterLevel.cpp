/*
 * Shows one map of a region with its victory rewards and energy price, and sends the player into
 * it. The mediator holds the chosen level in _args; the arrows change that number and call Assign,
 * which gathers fresh data with GetDialogData and hands it to the dialog. The dialog keeps the
 * data and the price, and the enter handler reads both back, so the player is charged what was
 * displayed. Level numbers are one higher than the map numbers used by the one-time reward list
 * and the castle exit.
 */
#include "game/screens/region_map/EnterLevel.h"

#include "game/app/TutorialManager.h"
#include "game/config/Conf.h"
#include "game/config/LevelRecords.h"
#include "game/config/VOCost.h"
#include "game/screens/castle/Castle.h"
#include "game/state/BlessingEnv.h"
#include "game/state/CastleEnv.h"
#include "game/state/UserEnv.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/DialogAnimator.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace Game {

using platform::GameObject;
using platform::Handle;
using platform::Picture;

namespace {

// Side of a square cell. The icon inside is 36 smaller, 120, which leaves a rim of 18 on each side
// before its shift of 6.
constexpr float RewardCell = 156;

// One reward: its background and picture with the count in the corner.
void RewardCellView(GameObject& parent, const EnterLevelReward& reward, int index) {
    // The index serves only to name the cell. reward.Cost must point to a cost, which
    // GetDialogData ensures by dropping empty entries.
    auto& bg = Theme::Rect(fmt::format("Reward{}", index), parent);
    Theme::Size(bg.GetGameObject(), RewardCell, RewardCell);
    auto& background = bg.GetGameObject().AddComponent<AddressableImage>();
    background.SetRaycastTarget(false);
    background.Load(VOCost::GetBgPath(reward.Cost->Kind, false));
    auto& icon =
        Theme::Icon("Icon", bg.GetGameObject(), EnterLevelDialog::RewardIconPath(reward.Cost->Kind), RewardCell - 36);
    icon.GetRectTransform().SetAnchoredPosition({0, 6});
    auto& count = Theme::Label("Count", bg.GetGameObject(), "", TextRole::Value, platform::Alignment::LowerRight);
    count.SetOutline(5, Theme::Outline);
    // A long count shrinks from 40 down to 24 and, with wrapping off, stays on one line in its
    // corner.
    count.SetAutoSize(true, 24, 40);
    count.SetWrap(false);
    count.GetRectTransform().SetOffsetMin({8, 6});
    count.GetRectTransform().SetOffsetMax({-10, -8});
    count.SetText(reward.CountText);
}

}  // namespace

// --- EnterLevelDialog ----------------------------------------------------------------------------

std::string EnterLevelDialog::RewardIconPath(const std::string& kind) {
    // Every kind with this prefix shares one card picture and never reaches the generic lookup.
    // The dungeon's reward cells use the same rule, so a change here shows in both dialogs.
    if (kind.starts_with("hr_")) return VOCost::GetIconPath("hero_card_random");
    return VOCost::GetIconPath(VOCost::GetGenericKind(kind));
}

EnterLevelDialog& EnterLevelDialog::Build(GameObject& parent) {
    auto& root = Theme::Fill("EnterLevelDialog", parent);
    auto& dialog = root.GetGameObject().AddComponent<EnterLevelDialog>();
    dialog.ShowBackground = true;
    // The map stays in sight behind the entry, dimmed.
    dialog.ShowNextSibling = true;
    root.GetGameObject().AddComponent<DialogAnimator>();

    auto& panel = Theme::DialogPanel(root.GetGameObject(), 960);

    auto& title = Theme::Title("Title", panel.GetGameObject(), "");
    dialog.m_LevelLabel = Handle<UIText>(&title);

    // The map's name between the arrows to its neighbours.
    auto& nav = Theme::Rect("Navigation", panel.GetGameObject());
    Theme::Size(nav.GetGameObject(), 860, 112);
    auto& prev = Theme::IconButton("PrevButton", nav.GetGameObject(), ButtonKind::Main, "\u25C0", 104);
    prev.GetRectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    prev.GetRectTransform().SetAnchoredPosition({52, 0});
    auto& next = Theme::IconButton("NextButton", nav.GetGameObject(), ButtonKind::Main, "\u25B6", 104);
    next.GetRectTransform().SetAnchors({1, 0.5f}, {1, 0.5f});
    next.GetRectTransform().SetAnchoredPosition({-52, 0});
    auto& name = Theme::Label("MapName", nav.GetGameObject(), "", TextRole::Heading);
    // The arrows are 104 wide and centred 52 from the edges, so each covers the outer 104 units.
    // Margins of 128 keep the name 24 clear of them, which leaves 604 of the 860 for the text.
    name.GetRectTransform().SetOffsetMin({128, 0});
    name.GetRectTransform().SetOffsetMax({-128, 0});
    name.SetAutoSize(true, 30, Theme::HeadingSize);
    dialog.m_PrevButton = Handle<UIButton>(&prev);
    dialog.m_NextButton = Handle<UIButton>(&next);
    dialog.m_MapNameLabel = Handle<UIText>(&name);

    auto& energy = EnergyBlock::Build("EnergyBlock", panel.GetGameObject());
    Theme::Size(energy.GetGameObject(), 300, 84);
    dialog.m_EnergyBlock = Handle<EnergyBlock>(&energy);

    auto& rewardsTitle = Theme::Label("RewardsTitle", panel.GetGameObject(), "lb_victory_rewards", TextRole::Quiet);
    Theme::Size(rewardsTitle.GetGameObject(), 860, 52);
    auto& well = Theme::Panel("Rewards", panel.GetGameObject(), PanelKind::Well);
    Theme::Size(well.GetGameObject(), 860, 0);
    auto& grid = well.GetGameObject().AddComponent<platform::GridLayoutGroup>();
    grid.SetCellSize({RewardCell, RewardCell});
    grid.SetSpacing({Theme::Step * 2, Theme::Step * 2});
    grid.SetPadding({Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap});
    grid.SetChildAlignment(platform::Alignment::UpperCenter);
    // The width is fixed at 860, but the height depends on how many rows of rewards the level has,
    // so the fitter takes it from the grid.
    well.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    dialog.m_Grid = Handle<platform::RectTransform>(&well.GetRectTransform());

    auto& enter = Theme::Button("EnterButton", panel.GetGameObject(), ButtonKind::Confirm, "bt_enter", 560);
    auto& price = Theme::Rect("Price", enter.GetGameObject());
    price.SetAnchors({1, 0.5f}, {1, 0.5f});
    price.SetPivot({1, 0.5f});
    price.SetSizeDelta({150, 80});
    price.SetAnchoredPosition({-28, 4});
    auto& priceIcon = Theme::Icon("Icon", price.GetGameObject(),
                                  AddressableImage::GetAtlasedSpritePath("TextIcons/TextIcons", "icon_energy"), 64);
    priceIcon.GetRectTransform().SetAnchors({1, 0.5f}, {1, 0.5f});
    priceIcon.GetRectTransform().SetAnchoredPosition({-32, 0});
    auto& priceLabel =
        Theme::Label("Value", price.GetGameObject(), "", TextRole::Button, platform::Alignment::MiddleRight);
    // The energy icon is 64 wide and flush with the right edge, so the number ends at 68 and keeps
    // a gap of 4.
    priceLabel.GetRectTransform().SetOffsetMax({-68, 0});
    // The caption gives up 170 units on its right to the price block pinned to that edge, so the
    // two do not run into each other.
    if (auto* label = enter.Label()) label->GetRectTransform().SetOffsetMax({-170, -4});
    dialog.m_EnterButton = Handle<UIButton>(&enter);
    dialog.m_EnterPriceLabel = Handle<UIText>(&priceLabel);

    dialog.CloseBt = Handle<platform::Button>(&Theme::CloseButton(panel.GetGameObject()));
    return dialog;
}

void EnterLevelDialog::Assign(const EnterLevelDialogData& data) {
    // Stored first, because RebuildRewards and the mediator's enter handler read this copy and not
    // the argument.
    _data = data;
    const int level = data.LevelNumber;
    const int current = EnterLevelMediator::CurrentLevel();
    if (auto* energy = m_EnergyBlock.TryGet()) energy->Refresh();
    // The search goes on after a match, so that a level listed twice in the config is noticed
    // instead of the first row winning silently. A level with no row is an error as well, since it
    // would have no price.
    const VORegionLevel* row = nullptr;
    for (const auto& each : Conf::RegionLevels)
        if (each->Region == data.Region.RegionNumber && each->Level == level) {
            if (row != nullptr)
                throw std::logic_error(fmt::format("Region {} lists level {} twice", each->Region, level));
            row = each.get();
        }
    if (row == nullptr)
        throw std::logic_error(fmt::format("Region {} has no level {}", data.Region.RegionNumber, level));
    // Kept so that the enter handler charges the same amount as the label shows.
    _enterPriceEnergy = row->Energy;
    const auto& lang = Hollowgate::Lang::Instance();
    if (auto* label = m_LevelLabel.TryGet())
        label->SetText(lang.getReplaceString("lb_map_n", "__VALUE__", std::to_string(level)));
    if (auto* name = m_MapNameLabel.TryGet()) name->SetText(lang.GetString(fmt::format("map_{}", level)));
    if (auto* price = m_EnterPriceLabel.TryGet()) price->SetText(std::to_string(_enterPriceEnergy));
    // Levels up to the current one can be entered, and browsing forward stops there. In a region
    // of levels 1 to 10 with 5 as the current one, level 5 can be entered and has only the back
    // arrow, while level 4 has both.
    if (auto* enter = m_EnterButton.TryGet()) enter->SetInteractable(current >= level);
    if (auto* prev = m_PrevButton.TryGet()) prev->GetGameObject().SetActive(data.Region.RegionMinLevel < level);
    if (auto* next = m_NextButton.TryGet())
        next->GetGameObject().SetActive(level < data.Region.RegionMaxLevel && level < current);
    RebuildRewards();
}

void EnterLevelDialog::RebuildRewards() {
    auto* grid = m_Grid.TryGet();
    if (grid == nullptr) return;
    // The cells are made anew on each step between maps. Only the children go; the grid itself
    // stays, since m_Grid points to it.
    for (const auto& child : grid->GetGameObject().Children()) platform::Object::Destroy(*child);
    int index = 0;
    for (const auto& reward : _data.Rewards) RewardCellView(grid->GetGameObject(), reward, index++);
}

// --- EnterLevelMediator --------------------------------------------------------------------------

int EnterLevelMediator::CurrentLevel() { return CastleEnv::Instance().MaxMapCompletedNumber() + 1; }

EnterLevelDialogData EnterLevelMediator::GetDialogData(const Args& args) {
    const int level = args.LevelNumber;
    const auto row = Conf::GetRewards(CombatDifficulty::Normal, level);
    CostList all;
    // A level without a reward row is no error here: the list just stays empty.
    if (row) {
        // Starts from the prize of the level's last stage and adds the prizes of the map as a
        // whole.
        all = row->GetStepPrize(Conf::GetMaxStage(level));
        const auto map = row->GetAllMapPrize();
        all.insert(all.end(), map.begin(), map.end());
        // This list holds map numbers one below the level number: for level 5 the search is for 4.
        const auto& done = CastleEnv::Instance().OneTimeRewardsCompleted();
        // The first-clear reward shows until the map has been won once.
        if (row->OneTimeReward && std::find(done.begin(), done.end(), level - 1) == done.end())
            all.insert(all.end(), row->OneTimeReward->begin(), row->OneTimeReward->end());
    }
    CostList plain;
    CostList special;
    for (const auto& cost : all) {
        // Empty entries are dropped here because the type test below and later the cells need an
        // actual object.
        if (!cost) continue;
        const VOCost& entry = *cost;
        // The test is for the exact type, so an object of a class derived from VOCost goes to the
        // special list. Only the plain ones are passed to GroupRewards; the special ones keep an
        // entry each.
        if (typeid(entry) == typeid(VOCost)) plain.push_back(cost);
        else
            special.push_back(cost);
    }
    // Without a BlessingEnv the counts are shown with no bonus.
    const int dropBonus = BlessingEnv::HasInstance() ? BlessingEnv::Instance().DropsBonus() : 0;
    EnterLevelDialogData data;
    data.LevelNumber = level;
    data.Region = args.Region;
    const CostList grouped = UserEnv::GroupRewards(plain);
    const CostList& others = special;
    // Grouped rewards come first and special ones after them, in the order they were gathered. The
    // count text, drop bonus included, is settled here, so a cell only prints it.
    for (const auto* list : {&grouped, &others})
        for (const auto& cost : *list) data.Rewards.push_back({cost, cost->GetPreviewCountString(true, dropBonus)});
    return data;
}

void EnterLevelMediator::OnInit(EnterLevelDialog& dialog) {
    auto wire = [this](UIButton* button, std::function<void()> action) {
        if (button != nullptr) _listeners.emplace_back(button, button->Clicked().Add(std::move(action)));
    };
    wire(dialog.EnterButton(), [this] { OnEnterButtonClicked(); });
    // The arrows do not test the range themselves: Assign hides an arrow when there is no level to
    // go to in its direction.
    wire(dialog.PrevButton(), [this] {
        _args.LevelNumber -= 1;
        Assign();
    });
    wire(dialog.NextButton(), [this] {
        _args.LevelNumber += 1;
        Assign();
    });
}

void EnterLevelMediator::OnRemove() {
    // A button can be gone before the mediator is, so only live ones are asked to drop their
    // listener.
    for (auto& [button, id] : _listeners)
        if (auto* live = button.TryGet()) live->Clicked().Remove(id);
    _listeners.clear();
}

void EnterLevelMediator::Assign() {
    if (auto* dialog = Dialog.TryGet()) dialog->Assign(GetDialogData(_args));
}

void EnterLevelMediator::OnShow() {
    Assign();
    // The next tutorial step appears only if this call completed the one before it, so opening the
    // dialog at any other time starts nothing. The dialog is already filled by then.
    if (TutorialManager::HasInstance() && TutorialManager::Instance().TryCompleteCastleStep(CastleTutorialStep::ToMap2))
        TutorialManager::Instance().TryShowCastleStep(CastleTutorialStep::EnterBattle);
}

void EnterLevelMediator::OnEnterButtonClicked() {
    // Set only once all checks below have passed, so a press that ends at the lock or at the
    // energy dialog can be repeated, while a second press after paying costs nothing.
    if (_entered) return;
    auto& dialog = *Dialog;
    const int level = dialog.Data().LevelNumber;
    const int price = dialog.EnterPriceEnergy();
    // The button is already inactive for such a level, so getting here means the view and the
    // progress disagree; it is reported and nothing is spent.
    if (level > CurrentLevel()) {
        Hollowgate::Hollowgate::ReportError("EnterLevelMed", fmt::format("OnEnterButtonClicked: IsLocked ({})", level));
        return;
    }
    auto& energy = UserEnv::Instance().Energy();
    // Too little energy opens the dialog for getting more and leaves the tutorial and the balance
    // as they were.
    if (!energy.IsEnough(price)) {
        CanvasManager::Instance().ShowGetEnergyDialog();
        return;
    }
    if (TutorialManager::HasInstance()) {
        auto& tutorial = TutorialManager::Instance();
        // Entering battle has to be the last castle step. Any other state after completing it is
        // an error, thrown before the energy is taken.
        if (tutorial.TryCompleteCastleStep(CastleTutorialStep::EnterBattle) &&
            tutorial.CastleTutorialStep() != CastleTutorialStep::Completed)
            throw std::logic_error("TutorialStep.Completed is expected");
    }
    energy.Change(-price);
    _entered = true;
    // The castle exit takes the map number, one below the level number: level 5 leads to map 4.
    Castle::Instance().ExitCastleToMap(level - 1);
}

}  // namespace Game
