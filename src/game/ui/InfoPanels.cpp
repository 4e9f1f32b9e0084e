/*
 * Builds and fills the info panels for items, spells, passives and units. The Build methods create
 * the widget tree in code and keep handles to the parts that change; the Assign methods read the
 * data and write it through those handles, skipping parts that no longer exist. The unit panel
 * combines the rest: it sets its name, bars and stats from the unit's balance, then refreshes the
 * spells, stars and resistance icons, reusing list views through pools. The unit panel copies
 * values when assigned, so later changes of the unit show up after another Assign.
 */
#include "game/ui/InfoPanels.h"

#include "game/combat/effects/AbstractEffect.h"
#include "game/combat/passives/AbstractUnitPassive.h"
#include "game/combat/skills/AbstractSkill.h"
#include "game/combat/units/IBuffData.h"
#include "game/combat/units/Unit.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "game/config/References.h"
#include "game/config/SpellRecords.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/EquipmentSlot.h"
#include "game/ui/LangHelper.h"
#include "game/ui/StatBlock.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/core/Numbers.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"

#include <fmt/format.h>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

// Used in two ways: as the atlas name for sprite paths, and as the middle of the full asset path
// put together in UnitInfoPanel::Build.
constexpr const char* ThemeAtlas = "UI/Theme/Theme";
// Indexed by star tier. UnitInfoPanel::Build makes one star row per entry, and RefreshStars
// matches the calculated tier against the same index, so the order must not change on its own.
constexpr std::array<const char*, 5> TierRarity = {"common", "rare", "epic", "legend", "ancient"};

std::optional<glm::vec4> ValueColor() { return CanvasManager::SkillDescValueColor(); }

// Searching backwards from position 0 can match only at the start, so "hr_x" passes for "hr_" and
// "my_hr_x" does not.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// A fully transparent picture draws nothing visible but still gives the object an area that
// touches can hit.
platform::Picture& HitArea(GameObject& object) {
    auto& hit = object.AddComponent<platform::Picture>();
    hit.SetColor({1, 1, 1, 0});
    return hit;
}

// Callers that fetch the HorizontalLayoutGroup from the result without a null check depend on
// having passed false for vertical.
GameObject& Group(const std::string& name, GameObject& parent, bool vertical, float spacing = Theme::Step) {
    auto& rect = Theme::Rect(name, parent);
    if (vertical) Theme::Column(rect.GetGameObject(), spacing);
    else
        Theme::Row(rect.GetGameObject(), spacing);
    return rect.GetGameObject();
}

// Sets no description, so the text hint shows a title alone. The key is resolved when the trigger
// is pressed, which means the hint follows the language in use at that moment.
std::shared_ptr<TextHintTriggerData> TitleHint(const std::string& key) {
    auto hint = std::make_shared<TextHintTriggerData>();
    hint->TitleText = key;
    hint->TitleTextType = HintTextType::LangKey;
    hint->PreferredSide = HintPanel::HintSide::Above;
    return hint;
}

// A bar of the info panel: a frame, a fill clipped by a mask, and the numbers over it.
struct MaskedBar {
    // These pointers lead into the tree just built and are meant for immediate use;
    // UnitInfoPanel::Build turns the ones it keeps into handles.
    GameObject* root;
    platform::RectMask* mask;
    AddressableImage* fill;
    UIText* text;
};

MaskedBar MakeMaskedBar(const std::string& name, GameObject& parent, glm::vec4 fillColor, float height = 52) {
    auto& frame = Theme::Rect(name, parent);
    Theme::Size(frame.GetGameObject(), 0, height);
    auto& frameImage = frame.GetGameObject().AddComponent<AddressableImage>();
    frameImage.SetType(platform::Picture::Type::Sliced);
    frameImage.SetColor(glm::vec4(1.0f));
    frameImage.Load(AddressableImage::GetAtlasedSpritePath(ThemeAtlas, "bar_frame"));
    frameImage.SetRaycastTarget(false);
    // The inset of 6 keeps the fill inside the frame's border. Progress is later applied to this
    // mask, which clips the fill, and not to the fill itself.
    auto& maskRect = Theme::Fill("Mask", frame.GetGameObject(), 6);
    auto& mask = maskRect.GetGameObject().AddComponent<platform::RectMask>();
    auto& fillRect = Theme::Fill("Filler", maskRect.GetGameObject());
    auto& fill = fillRect.GetGameObject().AddComponent<AddressableImage>();
    fill.SetType(platform::Picture::Type::Sliced);
    fill.SetColor(fillColor);
    fill.SetRaycastTarget(false);
    fill.Load(AddressableImage::GetAtlasedSpritePath(ThemeAtlas, "bar_fill"));
    // The label hangs on the frame and not on the mask, so the numbers stay whole when the bar is
    // nearly empty.
    auto& text = Theme::Label("Text", frame.GetGameObject(), "", TextRole::Button);
    text.SetFontSize(Theme::SmallSize);
    text.SetAutoSize(true, 22, Theme::SmallSize);
    text.SetOutline(4, Theme::Outline);
    return {&frame.GetGameObject(), &mask, &fill, &text};
}

}  // namespace

// ---------------------------------------------------------------------------------------------------

ItemInfoPanel& ItemInfoPanel::Build(GameObject& parent, const std::string& name) {
    auto& bg = Theme::Panel(name, parent, PanelKind::Raised);
    Theme::Column(bg.GetGameObject(), Theme::Step, {Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap});
    // The panel's height follows its content, so it grows with the bonus text and shrinks when
    // that text is hidden.
    bg.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    auto& panel = bg.GetGameObject().AddComponent<ItemInfoPanel>();
    auto& header = Group("Header", bg.GetGameObject(), false, Theme::Gap);
    Theme::Size(header, 0, 168);
    header.GetComponent<platform::HorizontalLayoutGroup>()->SetChildAlignment(platform::Alignment::MiddleLeft);
    auto& slot = ItemSlot::Build(header, 168);
    auto& titles = Group("Titles", header, true, Theme::Step);
    // The flexible width gives the titles the room left between the slot and the delete button.
    Theme::Size(titles, 0, 168).SetFlexibleWidth(1);
    auto& nameText = Theme::Label("Name", titles, "", TextRole::Heading, platform::Alignment::MiddleLeft);
    Theme::Size(nameText.GetGameObject(), 0, 72);
    nameText.SetAutoSize(true, 28, Theme::HeadingSize);
    auto& stat = StatBlock::Build(titles, 72, "BaseEffect");
    auto& del = Theme::IconButton("DeleteButton", header, ButtonKind::Danger, "✕", 108);
    auto& bonus = Theme::Label("BonusEffects", bg.GetGameObject(), "", TextRole::Body, platform::Alignment::UpperLeft);
    // The font keeps its size and the label grows downwards instead, so a long list of effects
    // makes the panel taller rather than the letters smaller.
    bonus.SetAutoSize(false);
    bonus.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    panel.m_ContentBg = Handle<GameObject>(&bg.GetGameObject());
    panel.m_NameText = Handle<UIText>(&nameText);
    panel.m_ItemSlot = Handle<Game::ItemSlot>(&slot);
    panel.m_DeleteButton = Handle<UIButton>(&del);
    panel.m_BaseEffectStatBlock = Handle<StatBlock>(&stat);
    panel.m_BonusEffectsText = Handle<UIText>(&bonus);
    // An Awake that ran when the component was added found no delete button yet and could not
    // subscribe. Calling it again, now that the handles are set, connects the button.
    panel.Awake();
    return panel;
}

void ItemInfoPanel::Awake() {
    UIBehaviour::Awake();
    auto* button = m_DeleteButton.TryGet();
    // A listener id other than 0 means the click is already connected; without this test a second
    // Awake would raise the delete event twice for one press.
    if (button == nullptr || _deleteListener != 0) return;
    // The button's click is passed on with this panel as the argument, so a subscriber can tell
    // which item it concerns.
    _deleteListener = button->Clicked().Add(*this, [this] { _deleteButtonClicked.Raise(*this); });
}

void ItemInfoPanel::OnDestroy() {
    // The listener captures this panel, so it has to go before the panel does if the button is
    // still there.
    if (auto* button = m_DeleteButton.TryGet()) button->Clicked().Remove(_deleteListener);
    UIBehaviour::OnDestroy();
}

std::string ItemInfoPanel::GetBonusEffectsText(
    const std::shared_ptr<const std::vector<std::shared_ptr<const EffectDesc>>>& bonusEffects) {
    if (!bonusEffects) return {};
    std::string text;
    for (const auto& desc : *bonusEffects) {
        if (!desc) continue;
        // The break is written before an effect and only when there is text already, so null
        // entries leave no blank lines: A, null, B becomes A and B on two lines.
        if (!text.empty()) text += "\n";
        text += LangHelper::GetEffectDesc(*desc, ValueColor());
    }
    return text;
}

void ItemInfoPanel::Assign(const std::shared_ptr<ItemInfoPanelData>& data) {
    // Null data is reported and the panel keeps showing what it had.
    if (!data) {
        Hollowgate::Hollowgate::ReportError("ItemInfoPanel", "Assign: null data arg");
        return;
    }
    Data = data;
    const auto& slotData = data->ItemSlot;
    // An item without slot data is allowed: the name is looked up with an empty kind, and the slot
    // widget is given the null.
    if (auto* label = m_NameText.TryGet()) label->SetText(LangHelper::GetItemName(slotData ? slotData->Kind : ""));
    if (auto* slot = m_ItemSlot.TryGet()) slot->Assign(slotData);
    if (auto* button = m_DeleteButton.TryGet()) button->GetGameObject().SetActive(data->ShowDeleteButton);
    if (auto* stat = m_BaseEffectStatBlock.TryGet()) {
        // The stat line is shown only for items with a base effect. The percent sign is added
        // here, so the data carries the bare value: "15" is shown as "15%".
        stat->GetGameObject().SetActive(data->BaseEffectConf != nullptr);
        if (data->BaseEffectConf) stat->Assign(*data->BaseEffectConf, data->BaseEffectMechanicValue + "%");
    }
    std::string bonus;
    // Books take their text from the language table by rarity and ignore the effect list: if the
    // rarity word is "rare", the key is "book_rare_effect".
    if (slotData && slotData->Type == BuffType::Book)
        bonus = Hollowgate::Lang::Instance().GetString("book_" + ItemSlot::RarityWord(slotData->Rarity) + "_effect");
    else
        bonus = GetBonusEffectsText(data->BonusEffects);
    if (auto* label = m_BonusEffectsText.TryGet()) {
        label->SetText(bonus);
        // An empty label would still take up a gap in the column, so it is switched off.
        label->GetGameObject().SetActive(!bonus.empty());
    }
}

// ---------------------------------------------------------------------------------------------------

std::string SpellInfoPanelData::SpellKind() const { return SpellConf ? SpellConf->Kind : std::string(); }

// Looks the passive up on the unit at the time of the call, and returns an empty kind when the
// unit is gone or has no passive in that place.
std::string PassiveInfoPanelData::SpellKind() const {
    auto* unit = Unit.TryGet();
    if (unit == nullptr) return {};
    const auto& passive = IsPassive1 ? unit->Passive1() : unit->Passive2();
    return passive ? passive->PassiveKind : std::string();
}

SpellInfoPanel& SpellInfoPanel::Build(GameObject& parent) {
    auto& rect = Theme::Rect("SpellInfoPanel", parent);
    Theme::Row(rect.GetGameObject(), Theme::Gap).SetChildAlignment(platform::Alignment::MiddleLeft);
    rect.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    // The icon frame and icon take no touches themselves, so this invisible area makes the whole
    // row pressable for the hint trigger added below.
    HitArea(rect.GetGameObject());
    auto& panel = rect.GetGameObject().AddComponent<SpellInfoPanel>();
    auto& frame = Theme::Cell("IconFrame", rect.GetGameObject());
    Theme::Size(frame.GetGameObject(), 120, 120);
    frame.SetRaycastTarget(false);
    auto& iconRect = Theme::Fill("Icon", frame.GetGameObject(), 6);
    auto& icon = iconRect.GetGameObject().AddComponent<AddressableImage>();
    icon.SetRaycastTarget(false);
    icon.SetFittingMode(STRETCH_RATIO);
    auto& text = Theme::Label("Text", rect.GetGameObject(), "", TextRole::Body, platform::Alignment::MiddleLeft);
    text.SetFontSize(Theme::SmallSize);
    text.SetAutoSize(false);
    // A preferred width of 0 with flexible width 1 lets the text fill whatever the icon leaves.
    Theme::Size(text.GetGameObject(), 0, 0).SetFlexibleWidth(1);
    auto& trigger = rect.GetGameObject().AddComponent<HintTrigger>();
    panel.m_Icon = Handle<AddressableImage>(&icon);
    panel.m_Text = Handle<UIText>(&text);
    panel.m_HintTrigger = Handle<HintTrigger>(&trigger);
    panel.m_HintTriggerClickArea = Handle<GameObject>(&rect.GetGameObject());
    return panel;
}

// The result is the middle part of a language key: Ultimate gives "ult", and Assign builds
// "info_ult_skill_type" from it.
std::string SpellInfoPanel::GetLangSubstring(SkillType skillType) {
    switch (skillType) {
        case SkillType::Attack: return "attack";
        case SkillType::Ultimate: return "ult";
        case SkillType::Active: return "active";
    }
    // A value without a case is reported, and its number stands in for the word, so 7 would lead
    // to the key "info_7_skill_type".
    const std::string name = std::to_string(static_cast<int>(skillType));
    Hollowgate::Hollowgate::ReportError("GetLangSubstring", "not found by skillType: '" + name + "'");
    return name;
}

void SpellInfoPanel::Assign(const SpellInfoPanelData& data) {
    // The unit is held by handle and may be gone by now. The description needs both the unit and
    // the spell's config, and without either the text is cleared so that a reused row does not
    // keep the old one.
    auto* unit = data.Unit.TryGet();
    if (auto* icon = m_Icon.TryGet()) icon->Load(UIHelper::GetSpellIconPath(data.SpellKind()));
    if (auto* text = m_Text.TryGet())
        text->SetText(unit != nullptr && data.SpellConf ? LangHelper::GetSpellDesc(*unit, *data.SpellConf, ValueColor())
                                                        : std::string());
    if (auto* trigger = m_HintTrigger.TryGet())
        trigger->Assign(TitleHint("info_" + GetLangSubstring(data.SkillType) + "_skill_type"));
}

void SpellInfoPanel::AssignPassive(const PassiveInfoPanelData& data) {
    auto* unit = data.Unit.TryGet();
    const std::string unitKind = unit != nullptr && unit->Data() != nullptr ? unit->Data()->Kind() : "";
    std::string spellKind;
    std::string text;
    // Units on this list take their passives from the list instead of from the unit itself.
    // Entries 2 and 3 hold the kinds of the first and second passive, hence the test for at least
    // four entries, and the text is the language entry named after the kind with "_desc" added.
    if (const auto* soon = References::SoonInGameUnits.TryGet(unitKind); soon != nullptr && soon->size() >= 4) {
        spellKind = (*soon)[data.IsPassive1 ? 2 : 3];
        text = Hollowgate::Lang::Instance().GetString(spellKind + "_desc");
    } else if (unit != nullptr) {
        // Other units describe their own passive. If there is none, both strings stay empty and
        // the writes below clear what the view showed before.
        const auto& passive = data.IsPassive1 ? unit->Passive1() : unit->Passive2();
        if (passive) {
            spellKind = passive->PassiveKind;
            text = passive->GetPassiveDesc(*unit);
        }
    }
    if (auto* icon = m_Icon.TryGet()) icon->Load(UIHelper::GetSpellIconPath(spellKind));
    if (auto* label = m_Text.TryGet()) label->SetText(text);
    if (auto* trigger = m_HintTrigger.TryGet()) trigger->Assign(TitleHint("info_passive_skill_type"));
}

// ---------------------------------------------------------------------------------------------------

UIButton* UnitInfoPanel::ExtraInfoButton() const { return m_ExtraInfoButton.TryGet(); }

UnitInfoPanel& UnitInfoPanel::Build(GameObject& parent) {
    auto& bg = Theme::Panel("UnitInfoPanel", parent, PanelKind::Raised);
    Theme::Column(bg.GetGameObject(), Theme::Gap, {Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap});
    bg.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    auto& panel = bg.GetGameObject().AddComponent<UnitInfoPanel>();

    // The portrait with its stars, and beside it the name, class and bars.
    auto& header = Group("Header", bg.GetGameObject(), false, Theme::Gap);
    header.GetComponent<platform::HorizontalLayoutGroup>()->SetChildAlignment(platform::Alignment::UpperLeft);
    auto& portrait = Theme::Cell("Portrait", header, Theme::RarityColor(1));
    Theme::Size(portrait.GetGameObject(), 216, 240);
    portrait.SetRaycastTarget(false);
    auto& avatarRect = Theme::Fill("Avatar", portrait.GetGameObject(), 8);
    // Raises the avatar's lower edge to 40 to leave room for the stars. The star row is 64 high
    // and starts at -12, so it reaches up to 52 and overlaps the avatar by 12.
    avatarRect.SetOffsetMin({8, 40});
    auto& avatar = avatarRect.GetGameObject().AddComponent<AddressableImage>();
    avatar.SetRaycastTarget(false);
    avatar.SetFittingMode(STRETCH_RATIO);
    // The rows for the different tiers are built in advance on the same spot and hidden;
    // RefreshStars later shows at most one of them.
    for (std::size_t tier = 0; tier < TierRarity.size(); ++tier) {
        auto& row = Theme::Rect(fmt::format("Stars{}", tier), portrait.GetGameObject());
        row.SetAnchors({0.5f, 0}, {0.5f, 0});
        row.SetPivot({0.5f, 0});
        row.SetSizeDelta({168, 64});
        row.SetAnchoredPosition({0, -12});
        Theme::Row(row.GetGameObject(), 0);
        // The decor has to be the row's first child, before the stars: that puts it behind them,
        // and RefreshStars counts on finding it at index 0.
        auto& decor = Theme::Badge("Decor", row.GetGameObject(), "", Theme::RarityColor(static_cast<int>(tier)));
        decor.GetRectTransform().Stretch();
        // Without this the row's layout would place the stretched decor beside the stars as if it
        // were a third one.
        decor.GetGameObject().AddComponent<platform::LayoutElement>().SetIgnoreLayout(true);
        decor.SetRaycastTarget(false);
        for (int i = 0; i < 2; ++i)
            Theme::Icon("Star", row.GetGameObject(), UIHelper::GetStarIconPath(TierRarity[tier]), 60);
        row.GetGameObject().SetActive(false);
        panel.m_StarPanels.emplace_back(&row.GetGameObject());
    }
    auto& titles = Group("Titles", header, true, Theme::Step);
    Theme::Size(titles, 0, 0).SetFlexibleWidth(1);
    auto& nameRow = Group("NameRow", titles, false, Theme::Step);
    Theme::Size(nameRow, 0, 72);
    auto& nameText = Theme::Label("Name", nameRow, "", TextRole::Heading, platform::Alignment::MiddleLeft);
    // The name stays on one line and shrinks towards size 28 instead of wrapping out of its fixed
    // row height.
    nameText.SetWrap(false);
    nameText.SetAutoSize(true, 28, Theme::HeadingSize);
    Theme::Size(nameText.GetGameObject(), 0, 72).SetFlexibleWidth(1);
    auto& info = Theme::IconButton("ExtraInfoButton", nameRow, ButtonKind::Advert, "i", 96);
    auto& classText = Theme::Label("Class", titles, "", TextRole::Quiet, platform::Alignment::MiddleLeft);
    Theme::Size(classText.GetGameObject(), 0, 44);
    const auto health = MakeMaskedBar("HealthBar", titles, Theme::ConfirmColor);
    // The shield bar's root is kept as well, unlike those of the other two bars, because Assign
    // hides the whole bar when there is no shield.
    const auto shield = MakeMaskedBar("ShieldBar", titles, Theme::RarityColor(0));
    const auto mana = MakeMaskedBar("ManaBar", titles, Theme::AdvertColor);

    // The five stats, three and two a row.
    auto& stats = Theme::Panel("Stats", bg.GetGameObject(), PanelKind::Well);
    Theme::Column(stats.GetGameObject(), Theme::Step, {Theme::Gap, Theme::Gap, Theme::Step, Theme::Step});
    auto& statRow1 = Group("Row1", stats.GetGameObject(), false, Theme::Step);
    // Together with the flexible width set on the blocks, this makes them share the width of the
    // row.
    statRow1.GetComponent<platform::HorizontalLayoutGroup>()->SetChildForceExpandWidth(true);
    auto& statRow2 = Group("Row2", stats.GetGameObject(), false, Theme::Step);
    statRow2.GetComponent<platform::HorizontalLayoutGroup>()->SetChildForceExpandWidth(true);
    const auto statBlock = [](GameObject& row, const std::string& name, const std::string& icon) -> StatBlock& {
        auto& block = StatBlock::Build(row, 64, name);
        Theme::Size(block.GetGameObject(), 0, 64).SetFlexibleWidth(1);
        if (auto* image = block.m_Icon.TryGet())
            image->Load(AddressableImage::GetAtlasedSpritePath(StatBlock::StatIconsAtlas, icon));
        return block;
    };
    auto& physical = statBlock(statRow1, "PhysicalDamage", "damage");
    auto& magical = statBlock(statRow1, "MagicalDamage", "magic_damage");
    auto& speed = statBlock(statRow1, "AttackSpeed", "speed_attack");
    auto& critChance = statBlock(statRow2, "CriticalChance", "crit_rate");
    auto& critDamage = statBlock(statRow2, "CriticalDamage", "crit");

    auto& resistances = Group("Resistances", bg.GetGameObject(), false, Theme::Step);
    resistances.GetComponent<platform::HorizontalLayoutGroup>()->SetChildAlignment(platform::Alignment::MiddleLeft);
    // The height matches the size of 84 that RefreshResistanceWeakness gives its icons; change the
    // two together.
    Theme::Size(resistances, 0, 84);
    auto& spells = Group("Spells", bg.GetGameObject(), true, Theme::Step);
    auto& passives = Group("Passives", bg.GetGameObject(), false, Theme::Gap);
    passives.GetComponent<platform::HorizontalLayoutGroup>()->SetChildAlignment(platform::Alignment::MiddleLeft);
    // Likewise tied to the size of 120 used for the skill items in RefreshSpells.
    Theme::Size(passives, 0, 120);

    panel.m_ContentBg = Handle<GameObject>(&bg.GetGameObject());
    panel.m_NameText = Handle<UIText>(&nameText);
    panel.m_ClassText = Handle<UIText>(&classText);
    panel.m_AvatarIcon = Handle<AddressableImage>(&avatar);
    panel.m_ExtraInfoButton = Handle<UIButton>(&info);
    panel.m_PhysicalDamageStatBlock = Handle<StatBlock>(&physical);
    panel.m_MagicalDamageStatBlock = Handle<StatBlock>(&magical);
    panel.m_CriticalChanceStatBlock = Handle<StatBlock>(&critChance);
    panel.m_CriticalDamageStatBlock = Handle<StatBlock>(&critDamage);
    panel.m_AttackSpeedStatBlock = Handle<StatBlock>(&speed);
    panel.m_HealthProgressText = Handle<UIText>(health.text);
    panel.m_HealthProgressMask = Handle<platform::RectMask>(health.mask);
    panel.m_HealthFiller = Handle<AddressableImage>(health.fill);
    // The path comes out as "Assets/2D/UI/Theme/Theme.spriteatlasv2". Player and enemy start with
    // the same fill sprite, and Assign tells them apart by colour; the separate fields leave room
    // for different sprites.
    panel.m_PlayerHealthFillerRefSprite = {std::string("Assets/2D/") + ThemeAtlas + ".spriteatlasv2", "bar_fill"};
    panel.m_EnemyHealthFillerRefSprite = {std::string("Assets/2D/") + ThemeAtlas + ".spriteatlasv2", "bar_fill"};
    panel.m_ShieldProgressPanel = Handle<GameObject>(shield.root);
    panel.m_ShieldProgressText = Handle<UIText>(shield.text);
    panel.m_ShieldProgressMask = Handle<platform::RectMask>(shield.mask);
    panel.m_ManaProgressText = Handle<UIText>(mana.text);
    panel.m_ManaProgressMask = Handle<platform::RectMask>(mana.mask);
    panel.m_SpellsContainer = Handle<GameObject>(&spells);
    panel.m_PassivesContainer = Handle<GameObject>(&passives);
    panel.m_ResistancesContainer = Handle<GameObject>(&resistances);
    return panel;
}

void UnitInfoPanel::Assign(const std::shared_ptr<UnitInfoPanelData>& data) {
    if (!data) {
        Hollowgate::Hollowgate::ReportError("UnitInfoPanel", "Assign: null data arg");
        return;
    }
    // The data is stored before the unit is checked. If the unit has gone, the panel remembers the
    // new data but its widgets keep their earlier content.
    Data = data;
    auto* unit = data->Unit.TryGet();
    if (unit == nullptr || unit->Data() == nullptr) return;
    const IUnitData& unitData = *unit->Data();
    const IUnitBalance& balance = unit->Balance();
    const std::string& kind = unitData.Kind();
    const bool player = unit->Team() == UnitTeam::TeamPlayer;

    if (auto* label = m_NameText.TryGet()) label->SetText(LangHelper::GetUnitName(kind));
    // Only kinds that begin with "hr_" are looked up as heroes; for other units the class line is
    // emptied, which also clears a hero shown before.
    if (auto* label = m_ClassText.TryGet())
        label->SetText(StartsWith(kind, "hr_") ? LangHelper::GetHeroClassName(Conf::GetHeroClass(kind)) : "");
    if (auto* avatar = m_AvatarIcon.TryGet()) avatar->Load(UIHelper::GetUnitAvatarIconPath(kind));
    if (auto* button = m_ExtraInfoButton.TryGet()) button->GetGameObject().SetActive(true);

    if (auto* label = m_HealthProgressText.TryGet())
        label->SetText(fmt::format("{}/{}", balance.Health(), balance.MaxHealth()));
    if (auto* mask = m_HealthProgressMask.TryGet())
        UIHelper::UpdateProgress(*mask, balance.Health(), balance.MaxHealth());
    if (auto* filler = m_HealthFiller.TryGet()) {
        filler->Load(player ? m_PlayerHealthFillerRefSprite : m_EnemyHealthFillerRefSprite);
        // The colour is set on every Assign, since one panel may show a player's unit and then an
        // enemy.
        filler->SetColor(player ? Theme::ConfirmColor : Theme::DangerColor);
    }
    const int shield = balance.Shield();
    // With no shield the bar disappears, and its text and mask are left as they were because
    // nobody sees them.
    if (auto* panel = m_ShieldProgressPanel.TryGet()) panel->SetActive(shield > 0);
    if (shield > 0) {
        if (auto* label = m_ShieldProgressText.TryGet()) label->SetText(std::to_string(shield));
        // The shield is measured against the maximum health and not against a maximum of its own,
        // so the two bars share a scale: 50 shield on a unit with 200 health is passed as 50 of
        // 200.
        if (auto* mask = m_ShieldProgressMask.TryGet()) UIHelper::UpdateProgress(*mask, shield, balance.MaxHealth());
    }
    if (auto* label = m_ManaProgressText.TryGet()) label->SetText(fmt::format("{}/{}", balance.Mana(), MaxMana));
    if (auto* mask = m_ManaProgressMask.TryGet()) UIHelper::UpdateProgress(*mask, balance.Mana(), MaxMana);

    if (auto* block = m_PhysicalDamageStatBlock.TryGet()) block->AssignValue(balance.PhysicalDamage(), "damage");
    if (auto* block = m_MagicalDamageStatBlock.TryGet()) block->AssignValue(balance.MagicalDamage(), "magic_damage");
    // The balance keeps the speed in hundredths, so 150 is shown as 1.5. The division is done in
    // floating point, as an integer one would lose the fraction.
    if (auto* block = m_AttackSpeedStatBlock.TryGet())
        block->AssignValue(StatBlock::FormatOneDecimal(static_cast<float>(balance.ActionSpeed()) / 100.0f),
                           "speed_attack");
    if (auto* block = m_CriticalChanceStatBlock.TryGet()) {
        // The two critical stats appear for the player's units only. The block is switched both
        // ways, so it returns when a player's unit follows an enemy.
        block->GetGameObject().SetActive(player);
        if (player) block->AssignValue(StatBlock::FormatOneDecimal(balance.CriticalChance()) + "%", "crit_rate");
    }
    if (auto* block = m_CriticalDamageStatBlock.TryGet()) {
        block->GetGameObject().SetActive(player);
        // The balance holds critical damage as a bonus on top of the normal hit, so a bonus of 50
        // is shown as 150 percent.
        if (player) block->AssignValue(StatBlock::FormatOneDecimal(balance.CriticalDamage() + 100.0f) + "%", "crit");
    }
    RefreshSpells(unit);
    RefreshStars(balance.Stars());
    RefreshResistanceWeakness(*unit);
}

void UnitInfoPanel::RefreshSpells(Unit* unit) {
    std::vector<SpellInfoPanelData> spells;
    std::vector<std::shared_ptr<PassiveSkillItemData>> passives;
    // A missing unit is reported, but the method goes on with both lists empty, so the containers
    // below are hidden and old spells do not stay on screen.
    if (unit == nullptr || unit->Data() == nullptr) {
        Hollowgate::Hollowgate::ReportError("UnitInfoPanel",
                                            fmt::format("RefreshSpells: null some var, unit: '{}', prefabs: '{}'",
                                                        unit != nullptr ? unit->DisplayText() : "null", "null"));
    } else {
        const std::string& kind = unit->Data()->Kind();
        // The unit carries the skill templates it was made from, in the order attack, ultimate, active.
        for (const SkillType type : {SkillType::Attack, SkillType::Ultimate}) {
            const auto& skill = unit->GetSkillTemplate(type);
            // A unit may lack a template or carry one without a kind; such a skill gets no row.
            if (!skill || skill->Kind().empty()) continue;
            spells.push_back({Handle<Unit>(unit), Conf::GetSpellConf(kind, skill->Kind()), type});
        }
        // The first passive is added before the second, so the order on screen is stable, and a
        // missing one leaves no empty place.
        for (const bool first : {true, false}) {
            const auto& passive = first ? unit->Passive1() : unit->Passive2();
            if (!passive) continue;
            auto item = std::make_shared<PassiveSkillItemData>();
            item->IsPassive1 = first;
            item->SpellKind = passive->PassiveKind;
            auto hint = std::make_shared<TextHintTriggerData>();
            hint->TitleText = "info_passive_skill_type";
            hint->TitleTextType = HintTextType::LangKey;
            hint->DescriptionText = passive->GetPassiveDesc(*unit);
            // The description is finished text made for this unit, so it is marked Raw; as a
            // LangKey it would be looked up as if it were a key. The title above really is a key.
            hint->DescriptionTextType = HintTextType::Raw;
            hint->PreferredSide = HintPanel::HintSide::Above;
            item->HintTriggerData = hint;
            passives.push_back(std::move(item));
        }
    }
    if (auto* container = m_SpellsContainer.TryGet()) {
        // An empty container is hidden so that the panel's column leaves no gap for it.
        container->SetActive(!spells.empty());
        // The pool gets the views kept so far, the new data, a way to build a view under the
        // container and a way to fill one. A reused view still shows its former spell until it is
        // filled, so SpellInfoPanel::Assign writes the icon, text and hint without relying on
        // earlier state.
        ItemPoolUtils::RefreshItemPool<SpellInfoPanel, SpellInfoPanelData>(
            _spells, spells, [](GameObject& at) -> SpellInfoPanel& { return SpellInfoPanel::Build(at); }, *container,
            [](SpellInfoPanel& view, const SpellInfoPanelData& data) { view.Assign(data); });
    }
    if (auto* container = m_PassivesContainer.TryGet()) {
        container->SetActive(!passives.empty());
        // Works like the spell list, with the views kept in a pool of their own because they are
        // of another type.
        ItemPoolUtils::RefreshItemPool<SkillItem, std::shared_ptr<PassiveSkillItemData>>(
            _passives, passives, [](GameObject& at) -> SkillItem& { return SkillItem::Build(at, 120); }, *container,
            [](SkillItem& view, const std::shared_ptr<PassiveSkillItemData>& data) { view.AssignPassive(data); });
    }
}

void UnitInfoPanel::RefreshStars(int stars) {
    const auto [tier, count] = UIHelper::CalcStars(stars);
    for (std::size_t t = 0; t < m_StarPanels.size(); ++t) {
        auto* row = m_StarPanels[t].TryGet();
        if (row == nullptr) continue;
        // The tier may be absent, in which case no row matches and they are all hidden. The value
        // is read only after that test.
        const bool active = tier.has_value() && static_cast<std::size_t>(*tier) == t;
        row->SetActive(active);
        if (!active) continue;
        // Child 0 is the decor and the stars start at 1, hence the comparison with "less or
        // equal": a count of 1 shows the decor and one star, a count of 2 the decor and both.
        for (std::size_t i = 0; i < row->ChildCount(); ++i) row->Child(i).SetActive(static_cast<int>(i) <= count);
    }
}

void UnitInfoPanel::RefreshResistanceWeakness(Unit& unit) {
    std::vector<ResistanceWeaknessData> icons;
    // Resistances come before weaknesses, and the first flag tells them apart: true for a
    // resistance, false for a weakness. A type found in both lists would get two icons.
    for (const auto type : unit.Balance().ResistanceList()) icons.push_back({type, true, true});
    for (const auto type : unit.Balance().WeaknessList()) icons.push_back({type, false, true});
    auto* container = m_ResistancesContainer.TryGet();
    if (container == nullptr) return;
    // A unit with neither hides the container, so the fixed height of the row is not left as an
    // empty strip.
    container->SetActive(!icons.empty());
    ItemPoolUtils::RefreshItemPool<ResistanceWeaknessIcon, ResistanceWeaknessData>(
        _resistanceWeaknessIcons, icons,
        [](GameObject& at) -> ResistanceWeaknessIcon& { return ResistanceWeaknessIcon::Build(at, 84); }, *container,
        [](ResistanceWeaknessIcon& view, const ResistanceWeaknessData& data) { view.Assign(data); });
}

}  // namespace Game
