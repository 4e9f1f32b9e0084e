/*
 * Builds the two mastery dialogs out of themed widgets and drives the one that offers a choice. A
 * static Build makes the object tree and keeps handles to the parts that change; Assign fills
 * those parts later, so Build has to come first. In the choice dialog a tap travels from the
 * card's button through ItemClicked to the mediator, which closes the dialog, passes the card's
 * index to CombatManager and raises MasterySelected. The advert button takes another path: when
 * the advert calls back, the manager generates new masteries and the mediator fills the same
 * dialog again. GetMasteryLang words a mastery for both dialogs.
 */
#include "game/screens/combat/MasteryDialogs.h"

#include "game/app/AdsHelper.h"
#include "game/combat/effects/EffectDesc.h"
#include "game/combat/run/CombatManager.h"
#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "game/config/QuestRecords.h"
#include "game/screens/combat/CombatWidgets.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/DialogAnimator.h"
#include "game/ui/LangHelper.h"
#include "game/ui/StatBlock.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Game {

using platform::GameObject;
using platform::Handle;
using platform::Picture;

namespace {

constexpr float PanelWidth = 984;
constexpr float CardHeight = 264;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127. Only single bytes are changed, which is enough for the
// enum names that go into language keys.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

const Hollowgate::Lang& L() { return Hollowgate::Lang::Instance(); }

// A centred panel with a title ribbon, sized to what it holds.
Picture& DialogPanel(GameObject& root, const std::string& titleKey) {
    auto& panel = Theme::Panel("Panel", root);
    auto& rect = panel.GetRectTransform();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The width is fixed and the height starts at 0; the size fitter added below takes the height
    // from the column's content, so a dialog may add rows without working out a total.
    rect.SetSizeDelta({PanelWidth, 0});
    Theme::Column(panel.GetGameObject(), Theme::Gap, {Theme::Inset, Theme::Inset, Theme::Step, Theme::Inset});
    panel.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    Theme::Title("Title", panel.GetGameObject(), titleKey);
    return panel;
}

// What a card shows on its tile: the kind of help the mastery gives; an effect mastery shows its effect's icon.
std::string MarkOf(const VOCombatMastery& mastery) {
    // An effect mastery gets its own icon only if it carries an effect, the config knows that
    // effect's kind and the icon name is not empty. If one of these fails, control goes on to the
    // switch and ends at the general mastery mark.
    if (mastery.Type == MasteryType::Effect && mastery.Effect) {
        const auto effect = Conf::GetCombatEffect(mastery.Effect->Kind);
        if (effect && !effect->Icon.empty())
            return AddressableImage::GetAtlasedSpritePath(StatBlock::StatIconsAtlas, effect->Icon);
    }
    switch (mastery.Type) {
        case MasteryType::Coins: return AddressableImage::GetAtlasedSpritePath("Rares/Rares", "coin_combat");
        case MasteryType::Stars: return AddressableImage::GetAtlasedSpritePath("UI/Markers/Markers", "star_filled");
        case MasteryType::UpgradePull:
            return AddressableImage::GetAtlasedSpritePath("Combat/HudIcons/HudIcons", "pull");
        // Reached by an effect mastery that has no icon of its own. The break leads to the general
        // mark below, as does a type value that matches no case.
        case MasteryType::Effect: break;
    }
    return AddressableImage::GetAtlasedSpritePath("Combat/HudIcons/HudIcons", "mastery");
}

}  // namespace

// --- SelectMasteryItem -----------------------------------------------------------------------------

std::string SelectMasteryItem::GetMasteryLang(const VOCombatMastery& mastery, bool colored) {
    // Stays empty for uncoloured text, and the language helpers receive the empty optional in that
    // case. One switch therefore serves both the choice cards and the list.
    std::optional<glm::vec4> color;
    if (colored) color = CanvasManager::SkillDescValueColor();
    switch (mastery.Type) {
        case MasteryType::Effect:
            return mastery.Effect ? LangHelper::GetEffectDesc(*mastery.Effect, color) : std::string();
        // The rarity is part of the language key and IntValue plays no part: a rarity whose name
        // is "Rare" would look up "mastery_stars_rare_effect". A new rarity therefore needs its
        // own string under such a key.
        case MasteryType::Stars: return L().GetString("mastery_stars_" + Lower(ToString(mastery.Rarity)) + "_effect");
        case MasteryType::Coins:
            return L().getReplaceString("mastery_coins_effect", "__VALUE__",
                                        LangHelper::GetValueString(std::to_string(mastery.IntValue), color));
        case MasteryType::UpgradePull:
            return L().getReplaceString("mastery_upgrade_pull_effect", "__VALUE__",
                                        LangHelper::GetValueString(std::to_string(mastery.IntValue), color));
    }
    // The named types have all returned by now, so this is reached only by a value outside the
    // switch. A new MasteryType has to be given a case above, or showing such a mastery throws.
    throw ArgumentOutOfRangeError("Type", "");
}

// The card itself is the button, with its panel as the target graphic, so a tap anywhere on it
// counts. Texts and mark are left empty here and the tile has the colour of rarity 0 until Assign
// runs.
SelectMasteryItem& SelectMasteryItem::Build(GameObject& parent) {
    auto& card = Theme::Panel("MasteryCard", parent, PanelKind::Raised);
    Theme::Size(card.GetGameObject(), 0, CardHeight);
    auto& item = card.GetGameObject().AddComponent<SelectMasteryItem>();
    // Five colours for rarities 0 to 4. Assign clamps to the same range, so another rarity means
    // changing both places.
    for (int rarity = 0; rarity < 5; ++rarity) item.m_RareBgList.push_back(Theme::RarityColor(rarity));
    auto& button = card.GetGameObject().AddComponent<UIButton>();
    button.SetTargetGraphic(&card);
    button.SetPressSink(Theme::PressSink);
    item.m_Button = Handle<UIButton>(&button);
    Theme::Row(card.GetGameObject(), Theme::Gap, {Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap});
    // The rarity tile with the mastery's mark.
    auto& tile = Theme::Cell("Rarity", card.GetGameObject(), Theme::RarityColor(0));
    Theme::Size(tile.GetGameObject(), 192, 192);
    item.m_BgImage = Handle<Picture>(&tile);
    auto& mark = Theme::Icon("Mark", tile.GetGameObject(), "", 144);
    mark.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    item.m_Mark = Handle<AddressableImage>(&mark);
    auto& words = Theme::Rect("Words", card.GetGameObject());
    Theme::Column(words.GetGameObject(), Theme::Step);
    // The two labels below take 56 + 136 = 192 of these 204 units, which leaves 12 for the spacing
    // between them. The flexible width lets the words fill the row beside the 192 wide tile.
    Theme::Size(words.GetGameObject(), 0, 204).SetFlexibleWidth(1);
    auto& name = Theme::Label("Name", words.GetGameObject(), "", TextRole::Heading, platform::Alignment::MiddleLeft);
    Theme::Size(name.GetGameObject(), 0, 56);
    item.m_NameText = Handle<UIText>(&name);
    auto& text = Theme::Label("Text", words.GetGameObject(), "", TextRole::Body, platform::Alignment::UpperLeft);
    // The text box has a fixed height, so the font size may vary between 30 and the normal body
    // size to let a long description fit.
    text.SetAutoSize(true, 30, Theme::BodySize);
    Theme::Size(text.GetGameObject(), 0, 136);
    item.m_Text = Handle<UIText>(&text);
    return item;
}

// Fills the card for one place in the offer. The mastery must not be null, as it is dereferenced
// at once. The index is kept because it is what the mediator later hands to CombatManager as the
// choice.
void SelectMasteryItem::Assign(int index, std::shared_ptr<VOCombatMastery> mastery) {
    Data = {index, std::move(mastery)};
    // Read from Data and not from the parameter, which is empty after the move above.
    const auto& row = *Data.MasteryConf;
    // Keeps an unexpected rarity inside the colour list: 7 becomes 4 and -1 becomes 0. The size
    // check below still matters for a card whose list was never filled by Build, which keeps its
    // present tile colour.
    const auto rarity = static_cast<std::size_t>(std::clamp(static_cast<int>(row.Rarity), 0, 4));
    if (auto* bg = m_BgImage.TryGet(); bg != nullptr && rarity < m_RareBgList.size())
        bg->SetColor(m_RareBgList[rarity]);
    if (auto* name = m_NameText.TryGet()) {
        name->SetText(L().GetString(row.Kind));
        name->SetColor(Theme::RarityColor(static_cast<int>(rarity)));
    }
    if (auto* text = m_Text.TryGet()) text->SetText(GetMasteryLang(row, false));
    if (auto* mark = m_Mark.TryGet()) mark->Load(MarkOf(row));
    if (auto* button = m_Button.TryGet()) button->SetInteractable(true);
    // The object's name follows the place in the offer, so the first card is MasteryCard0 even if
    // the object was filled for another place before.
    GetGameObject().SetName(fmt::format("MasteryCard{}", index));
}

// --- SelectMasteryDialog ---------------------------------------------------------------------------

SelectMasteryDialog& SelectMasteryDialog::Build(GameObject& parent) {
    auto& root = Theme::Fill("SelectMasteryDialog", parent);
    auto& dialog = root.GetGameObject().AddComponent<SelectMasteryDialog>();
    dialog.ShowBackground = true;
    root.GetGameObject().AddComponent<DialogAnimator>();
    auto& panel = DialogPanel(root.GetGameObject(), "lb_select_mastery");
    auto& level = Theme::Label("Level", panel.GetGameObject(), "", TextRole::Quiet);
    Theme::Size(level.GetGameObject(), 0, 48);
    dialog.m_LevelText = Handle<UIText>(&level);
    auto& cards = Theme::Rect("Cards", panel.GetGameObject());
    Theme::Column(cards.GetGameObject(), Theme::Gap);
    // The card container takes its height from its cards, and the panel around it does the same
    // with its own content, so the dialog grows and shrinks with the number of masteries offered.
    cards.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    dialog.m_ItemsContainer = Handle<GameObject>(&cards.GetGameObject());
    auto& ads = CombatWidgets::BuildAdsButton("UpdateListAdsButton", panel.GetGameObject(), "lb_new_masteries");
    dialog.m_UpdateListAdsButton = Handle<AdsButton>(&ads);
    return dialog;
}

// Makes one card and wires its tap. The listener is added here and not where a card is filled, so
// filling the same card again after a reroll does not make one tap raise ItemClicked twice.
SelectMasteryItem& SelectMasteryDialog::MakeItem(GameObject& container) {
    auto& item = SelectMasteryItem::Build(container);
    // The click handler holds a handle and not a reference, so a tap that arrives after the card
    // is gone finds null and does nothing. The card's Data is read at the time of the tap, which
    // gives the index from the latest Assign.
    Handle<SelectMasteryItem> handle(&item);
    if (auto* button = item.Button())
        button->Clicked().Add(item, [this, handle] {
            if (auto* held = handle.TryGet()) ItemClicked.Raise(*held);
        });
    return item;
}

// Shows an offer and remembers it, so that the mediator can put the same one back when a reroll
// brings nothing. Calling it again on an open dialog is expected; that is how a reroll reaches the
// screen.
void SelectMasteryDialog::Assign(int level, const std::vector<std::shared_ptr<VOCombatMastery>>& masteries) {
    _masteryLevel = level;
    // After an empty reroll the argument is this very member. Assigning a vector to itself leaves
    // it unchanged, so the loop and the lambda below still read valid entries.
    _masteryConfs = masteries;
    if (auto* label = m_LevelText.TryGet())
        label->SetText(L().getReplaceString("lb_mastery_level", "__VALUE__", std::to_string(level)));
    // The pool is fed positions instead of masteries, because a card needs to know its place as
    // well as its content. Three masteries give 0, 1, 2, and the callback looks each one up again
    // by that number.
    std::vector<int> indexes(masteries.size());
    for (std::size_t i = 0; i < indexes.size(); ++i) indexes[i] = static_cast<int>(i);
    if (auto* container = m_ItemsContainer.TryGet())
        ItemPoolUtils::RefreshItemPool<SelectMasteryItem, int>(
            _masteryItems, indexes, [this](GameObject& at) -> SelectMasteryItem& { return MakeItem(at); }, *container,
            [&masteries](SelectMasteryItem& item, const int& i) {
                item.Assign(i, masteries[static_cast<std::size_t>(i)]);
            });
    if (auto* ads = m_UpdateListAdsButton.TryGet())
        if (auto* button = ads->Button()) {
            // Without a manager the list of used buttons is empty and the advert button stays on.
            // The const reference keeps the resulting temporary alive until the end of the block.
            const auto& used = CombatManager::HasInstance() ? CombatManager::Instance().SelectMasteryAppliedButtons()
                                                            : std::vector<ExtraButtonType>{};
            // The advert reroll is offered only while GenerateForAds is not among the used
            // buttons. As this is worked out on every Assign, refilling the dialog also brings the
            // button up to date.
            button->SetInteractable(std::find(used.begin(), used.end(), ExtraButtonType::GenerateForAds) == used.end());
        }
}

// --- SelectMasteryMediator -------------------------------------------------------------------------

SelectMasteryMediator::SelectMasteryMediator(std::optional<int> masteryLevel,
                                             const std::vector<std::shared_ptr<VOCombatMastery>>* masteryConfs)
    : _masteryLevel(masteryLevel), _masteryConfs(masteryConfs) {}

// Both the subscription and the listener id are kept, because OnRemove needs them to disconnect.
// The handlers capture this mediator, so they must not stay connected after it is removed.
void SelectMasteryMediator::OnInit(SelectMasteryDialog& dialog) {
    _itemClicked = dialog.ItemClicked.Subscribe([this](SelectMasteryItem& item) { OnItemClicked(item); });
    if (auto* ads = dialog.UpdateListAdsButton()) _adsListener = ads->AddOnClickListener([this] { OnAdsClicked(); });
}

// Undoes OnInit and forgets the offer. The dialog may already be gone, in which case there is no
// button left to disconnect from. Clearing the pointer matters because the vector belongs to
// someone else and may not outlive this dialog.
void SelectMasteryMediator::OnRemove() {
    _itemClicked.Reset();
    if (auto* dialog = Dialog.TryGet())
        if (auto* ads = dialog->UpdateListAdsButton()) ads->RemoveOnClickListener(_adsListener);
    _masteryLevel.reset();
    _masteryConfs = nullptr;
}

// Fills the dialog, or reports and closes it when there is nothing to choose from. An empty offer
// would otherwise leave a dialog without a card to tap. A dialog that is gone or closed is left
// alone.
void SelectMasteryMediator::TryAssignOrClose() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr || dialog->IsClosed) return;
    if (_masteryLevel && _masteryConfs != nullptr && !_masteryConfs->empty()) {
        dialog->Assign(*_masteryLevel, *_masteryConfs);
        return;
    }
    // A missing value is printed as an empty string, so the report tells a missing list from an
    // empty one: level 3 with no list reads level: '3', confs: '', while an empty list reads
    // confs: '0'.
    Hollowgate::Hollowgate::ReportError(
        "SelectMasteryMediator",
        fmt::format("TryAssignOrClose, bad fields, level: '{}', confs: '{}'",
                    _masteryLevel ? std::to_string(*_masteryLevel) : std::string(),
                    _masteryConfs != nullptr ? std::to_string(_masteryConfs->size()) : std::string()));
    dialog->Close();
}

// Shows the result of a reroll. It reads through the pointer given at construction, so new
// masteries appear only if they were put into that same vector. An empty result is caught here
// first, since TryAssignOrClose would close the dialog.
void SelectMasteryMediator::AfterReroll() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr || dialog->IsClosed) return;
    // A reroll that found nothing new leaves the cards that are on screen, so the round can go on.
    if (_masteryConfs == nullptr || _masteryConfs->empty()) {
        // Passes the dialog its own stored offer. The cards stay the same, but Assign checks the
        // advert button again.
        dialog->Assign(dialog->_masteryLevel, dialog->_masteryConfs);
        return;
    }
    TryAssignOrClose();
}

void SelectMasteryMediator::OnItemClicked(SelectMasteryItem& item) {
    auto* dialog = Dialog.TryGet();
    // One choice per offer: a second tap on a card of a closing dialog chooses nothing. While the reroll's
    // advert is out the offer on screen may still change, so the choice waits.
    if (_selected || _advert.IsOut() || dialog == nullptr || dialog->IsClosed) return;
    // Set before Close, so anything that closing sets off and that leads back here finds the
    // choice already made.
    _selected = true;
    // Copied out first, because closing the dialog may take the card and its Data with it. The
    // card must not be touched after Close.
    const int index = item.Data.Index;
    dialog->Close();
    if (CombatManager::HasInstance()) CombatManager::Instance().SelectMastery(index);
    // Raised last, so listeners run after the manager has been told of the choice. It is raised
    // without a manager too.
    MasterySelected.Raise();
}

void SelectMasteryMediator::OnAdsClicked() {
    auto* dialog = Dialog.TryGet();
    if (_selected || dialog == nullptr) return;
    // The advert may call back long after the dialog is gone, so the callback holds only a weak
    // pointer and does nothing if the mediator no longer exists. The cast relies on the dialog's
    // Mediator being this class.
    std::weak_ptr<SelectMasteryMediator> self = std::static_pointer_cast<SelectMasteryMediator>(dialog->Mediator);
    _advert.Show(*dialog, "SelectMasteryDlg_UpdateListAdsButton", [self] {
        auto mediator = self.lock();
        if (!mediator || !CombatManager::HasInstance()) return;
        // Passes the same button type that Assign looks for among the used buttons. The offer has
        // to be generated before AfterReroll reads it.
        CombatManager::Instance().GenerateNewMasteries(ExtraButtonType::GenerateForAds);
        mediator->AfterReroll();
    });
}

// --- MasteryListDialog -----------------------------------------------------------------------------

MasteryListDialog& MasteryListDialog::Build(GameObject& parent) {
    auto& root = Theme::Fill("MasteryListDialog", parent);
    auto& dialog = root.GetGameObject().AddComponent<MasteryListDialog>();
    dialog.ShowBackground = true;
    root.GetGameObject().AddComponent<DialogAnimator>();
    auto& panel = DialogPanel(root.GetGameObject(), "lb_mastery_list");
    auto& level = Theme::Label("Level", panel.GetGameObject(), "", TextRole::Quiet);
    Theme::Size(level.GetGameObject(), 0, 48);
    dialog.masteryLevelLabel = Handle<UIText>(&level);
    auto& content = Theme::Panel("Content", panel.GetGameObject(), PanelKind::Well);
    Theme::Column(content.GetGameObject(), Theme::Step, {Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap});
    content.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    dialog.contentPanel = Handle<GameObject>(&content.GetGameObject());
    // One label holds the whole list of good effects as lines of text, so the well needs no rows
    // or pool and takes its height from that label.
    auto& upsides =
        Theme::Label("Upsides", content.GetGameObject(), "", TextRole::Body, platform::Alignment::UpperLeft);
    upsides.SetLineSpacing(1.15f);
    dialog.upsidesLabel = Handle<UIText>(&upsides);
    auto& downs = Theme::Panel("Downsides", panel.GetGameObject(), PanelKind::Raised);
    Theme::Column(downs.GetGameObject(), Theme::Step, {Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap});
    downs.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    downs.SetColor(Theme::DangerColor);
    dialog.downsidesPanel = Handle<GameObject>(&downs.GetGameObject());
    auto& downLabel = Theme::Label("Label", downs.GetGameObject(), "", TextRole::Body, platform::Alignment::UpperLeft);
    dialog.downsidesLabel = Handle<UIText>(&downLabel);
    auto& close = Theme::IconButton("CloseButton", panel.GetGameObject(), ButtonKind::Danger, "\u2715", 108);
    // The button is a child of the panel's column, which would otherwise place it as one more row.
    // Left out of the layout, it can be anchored to the top right corner, 12 units in from both
    // edges.
    close.GetGameObject().GetComponent<platform::LayoutElement>()->SetIgnoreLayout(true);
    close.GetRectTransform().SetAnchors({1, 1}, {1, 1});
    close.GetRectTransform().SetAnchoredPosition({-12, -12});
    dialog.CloseBt = Handle<platform::Button>(&close);
    return dialog;
}

// Lists what changes the run. Each source may be null, and an empty list counts the same as a null
// one, but at least one source must be there or the call throws before a label is changed. Null
// entries inside the lists are skipped.
void MasteryListDialog::Assign(int level, const std::vector<std::shared_ptr<VOCombatMastery>>* masteries,
                               const VODungeonEffect* dungeonEffect,
                               const std::vector<std::shared_ptr<EffectDesc>>* blessingEffects) {
    const bool noMasteries = masteries == nullptr || masteries->empty();
    const bool noBlessing = blessingEffects == nullptr || blessingEffects->empty();
    if (noMasteries && dungeonEffect == nullptr && noBlessing) throw std::invalid_argument("list");
    const glm::vec4 color = CanvasManager::SkillDescValueColor();
    // Only TeamEnemy gets the enemy wording; any other value reads as the player's team.
    const auto teamText = [](UnitTeam team) {
        return L().GetString(team == UnitTeam::TeamEnemy ? "team_enemy" : "team_player");
    };
    // Set on each call, in both directions, so a dialog filled again without a dungeon effect
    // hides the panel that an earlier call had shown.
    if (auto* downs = downsidesPanel.TryGet()) downs->SetActive(dungeonEffect != nullptr);
    if (dungeonEffect != nullptr && dungeonEffect->DownsideEffect)
        if (auto* label = downsidesLabel.TryGet())
            label->SetText(teamText(dungeonEffect->DownsideTarget) + ": " +
                           LangHelper::GetEffectDesc(*dungeonEffect->DownsideEffect, color));
    // The order of the pushes is the order on screen: blessings first, then the dungeon's upside,
    // then the masteries.
    std::vector<std::string> lines;
    if (!noBlessing)
        for (const auto& effect : *blessingEffects)
            if (effect)
                lines.push_back(L().GetString("lb_blessing") + ": " + LangHelper::GetEffectDesc(*effect, color));
    if (dungeonEffect != nullptr && dungeonEffect->UpsideEffect)
        lines.push_back(teamText(dungeonEffect->UpsideTarget) + ": " +
                        LangHelper::GetEffectDesc(*dungeonEffect->UpsideEffect, color));
    if (!noMasteries)
        for (const auto& mastery : *masteries)
            if (mastery) lines.push_back(SelectMasteryItem::GetMasteryLang(*mastery, true));
    std::string text;
    // The line break goes before a line and only when text is already there, so nothing trails at
    // the end: lines A and B become a bullet with A, a break, and a bullet with B.
    for (const auto& line : lines) text += (text.empty() ? "" : "\n") + std::string("\u2022 ") + line;
    if (auto* label = upsidesLabel.TryGet()) label->SetText(text);
    if (auto* label = masteryLevelLabel.TryGet())
        label->SetText(L().getReplaceString("lb_mastery_level", "__VALUE__", std::to_string(level)));
}

}  // namespace Game
