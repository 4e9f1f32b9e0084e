/*
 * Shows unit and item stats as rows of icon, value and hint, optionally with the change against a
 * lower and a higher item. Values travel as StatValue, which may be empty or hold an int, float or
 * double, and GetValueStr turns them into text for the rows. The list classes get their rows from
 * a shared item pool helper, so a row can be assigned many times and must reset whatever an
 * earlier stat left on it. Equipment is first reduced to stat lists by EquipmentSlot and then
 * takes the same path.
 */
#include "game/ui/StatBlock.h"

#include "game/config/CombatRecords.h"
#include "game/config/References.h"
#include "game/config/SpellRecords.h"
#include "game/state/Equipment.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/EquipmentSlot.h"
#include "game/ui/Hints.h"
#include "game/ui/Theme.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/core/Numbers.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"

#include <fmt/format.h>

#include <cfloat>
#include <cmath>
#include <typeinfo>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

// Works on a copy, because the theme's style is shared and colouring it directly would tint other
// labels that use it.
std::shared_ptr<const UITextStyle> Tinted(glm::vec4 color) {
    auto style = std::make_shared<UITextStyle>(*Theme::Style(TextRole::Value));
    style->color = color;
    return style;
}

// A fully transparent picture gives pointer rays something to hit, so the hint reacts over the
// whole rectangle and not just over the icon or text.
platform::Picture& HitArea(GameObject& object) {
    auto& hit = object.AddComponent<platform::Picture>();
    hit.SetColor({1, 1, 1, 0});
    return hit;
}

// A positive width is fixed; a width of 0 makes the label flexible, so it takes the space left in
// its row. Wrapping is off and the font size adapts, so a long number shrinks instead of breaking
// into two lines.
UIText& MakeValueLabel(const std::string& name, GameObject& parent, float width, platform::Alignment alignment) {
    auto& label = Theme::Label(name, parent, "", TextRole::Value, alignment);
    label.SetWrap(false);
    label.SetAutoSize(true, 24, Theme::HeadingSize);
    Theme::Size(label.GetGameObject(), width, 0).SetFlexibleWidth(width > 0 ? 0 : 1);
    return label;
}

// The pointer form of any_cast returns null on a type mismatch instead of throwing. The match is
// exact: a stored long is not found as int, nor a float as double.
template <typename T>
const T* As(const StatValue& value) {
    return std::any_cast<T>(&value);
}

}  // namespace

// 12.34 becomes 123.4, rounds to 123 and gives 12.3. Ties go to the even digit, so 0.25 gives 0.2.
// A small negative such as -0.04 rounds to negative zero, which equals 0.0 and is replaced by it,
// so no minus sign can show before a zero.
std::string StatBlock::FormatOneDecimal(double value) {
    const double rounded = platform::Numbers::RoundHalfEven(value * 10.0) / 10.0;
    return platform::Numbers::Format(rounded == 0.0 ? 0.0 : rounded);
}

StatBlock& StatBlock::Build(GameObject& parent, float height, const std::string& name) {
    auto& rect = Theme::Rect(name, parent);
    Theme::Size(rect.GetGameObject(), 0, height);
    Theme::Row(rect.GetGameObject(), Theme::Step).SetChildAlignment(platform::Alignment::MiddleLeft);
    // The hit area sits on the same object as the hint trigger added below, which covers the whole
    // row.
    HitArea(rect.GetGameObject());
    auto& block = rect.GetGameObject().AddComponent<StatBlock>();
    auto& icon = Theme::Icon("Icon", rect.GetGameObject(), "", height);
    auto& text = MakeValueLabel("Value", rect.GetGameObject(), 0, platform::Alignment::MiddleLeft);
    text.SetColor(Theme::TextColor);
    auto& trigger = rect.GetGameObject().AddComponent<HintTrigger>();
    block.m_Icon = Handle<AddressableImage>(&icon);
    block.m_Text = Handle<UIText>(&text);
    block.m_HintTrigger = Handle<HintTrigger>(&trigger);
    block.m_HintTriggerClickArea = Handle<GameObject>(&rect.GetGameObject());
    return block;
}

// The type does double duty: it names the sprite in the stat atlas and is the middle part of the
// hint's text key.
void StatBlock::Assign(const std::string& type, const std::string& value) {
    if (auto* text = m_Text.TryGet()) text->SetText(value);
    if (auto* icon = m_Icon.TryGet()) icon->Load(AddressableImage::GetAtlasedSpritePath(StatIconsAtlas, type));
    AssignHintTrigger(type);
}

void StatBlock::Assign(const std::string& type, const StatValue& value) { Assign(type, GetValueStr(type, value)); }

// The effect's icon name stands in for the stat type, so the hint key is built from it as well.
void StatBlock::Assign(const VOCombatEffect& effect, const std::string& value) { Assign(effect.Icon, value); }

// Leaves the icon as it is, for blocks whose picture does not depend on the value.
void StatBlock::AssignValue(const std::string& value, const std::string& hintKind) {
    if (auto* text = m_Text.TryGet()) text->SetText(value);
    AssignHintTrigger(hintKind);
}

void StatBlock::AssignValue(int value, const std::string& hintKind) { AssignValue(std::to_string(value), hintKind); }

// An empty kind clears the hint, so a reused block does not keep the one of its former stat. A
// kind "armor" gives the key "info_stat_armor_title", which is passed on as a language key and not
// as finished text.
void StatBlock::AssignHintTrigger(const std::string& hintKind) {
    auto* trigger = m_HintTrigger.TryGet();
    if (trigger == nullptr) return;
    if (hintKind.empty()) {
        trigger->Assign(nullptr);
        return;
    }
    auto hint = std::make_shared<TextHintTriggerData>();
    hint->TitleText = "info_stat_" + hintKind + "_title";
    hint->TitleTextType = HintTextType::LangKey;
    hint->PreferredSide = HintPanel::HintSide::Above;
    trigger->Assign(hint);
}

// An empty value is a normal case and gives an empty string. Another type than the three tested
// here is reported and shown as "?", so a new value type needs its own branch, and one in
// RefreshChangeLabel too.
std::string StatBlock::GetValueStr(const std::string& type, const StatValue& value) {
    if (!value.has_value()) return {};
    if (const auto* i = As<int>(value)) return std::to_string(*i);
    if (const auto* f = As<float>(value)) return FormatOneDecimal(*f);
    if (const auto* d = As<double>(value)) return FormatOneDecimal(*d);
    return HandleUnknownValue(type, value);
}

std::string StatBlock::HandleUnknownValue(const std::string& type, const StatValue& value) {
    Hollowgate::Hollowgate::ReportError(
        "StatBlock", fmt::format("Assign: unexpected value type '{}' for '{}'", value.type().name(), type));
    return "?";
}

StatBlocks& StatBlocks::Build(GameObject& parent) {
    auto& rect = Theme::Rect("StatBlocks", parent);
    Theme::Column(rect.GetGameObject(), Theme::Step);
    rect.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    auto& blocks = rect.GetGameObject().AddComponent<StatBlocks>();
    blocks.m_Container = Handle<GameObject>(&rect.GetGameObject());
    return blocks;
}

// An empty list hides the container itself. The rows stay in _items between calls, which lets the
// pool helper use them again.
void StatBlocks::Assign(const StatList& stats) {
    auto* container = m_Container.TryGet();
    if (container == nullptr) return;
    container->SetActive(!stats.empty());
    ItemPoolUtils::RefreshItemPool<StatBlock, std::pair<std::string, StatValue>>(
        _items, stats, [](GameObject& at) -> StatBlock& { return StatBlock::Build(at); }, *container,
        [](StatBlock& row, const std::pair<std::string, StatValue>& stat) {
            row.Assign(stat.first, StatBlock::GetValueStr(stat.first, stat.second));
        });
}

void StatBlocks::Assign(const Equipment& equipment) { Assign(EquipmentSlot::GetStatsList(equipment)); }

// Hides the rows but keeps them in _items, ready for a later Assign.
void StatBlocks::Clear() {
    for (auto& row : _items)
        if (auto* view = row.TryGet()) view->GetGameObject().SetActive(false);
    if (auto* container = m_Container.TryGet()) container->SetActive(false);
}

StatItem& StatItem::Build(GameObject& parent, const std::string& name) {
    auto& rect = Theme::Rect(name, parent);
    Theme::Row(rect.GetGameObject(), Theme::Step).SetChildAlignment(platform::Alignment::MiddleLeft);
    Theme::Size(rect.GetGameObject(), 0, 60);
    auto& item = rect.GetGameObject().AddComponent<StatItem>();
    auto& value = MakeValueLabel("Value", rect.GetGameObject(), 0, platform::Alignment::MiddleLeft);
    value.SetColor(Theme::TextColor);
    auto& inc = MakeValueLabel("Inc", rect.GetGameObject(), 0, platform::Alignment::MiddleRight);
    // Setting uiStyle only stores the style; SyncStyle has to follow for the label to take it
    // over.
    inc.uiStyle = Tinted(Theme::ConfirmColor);
    inc.SyncStyle();
    auto& dec = MakeValueLabel("Dec", rect.GetGameObject(), 0, platform::Alignment::MiddleRight);
    dec.uiStyle = Tinted(Theme::DangerColor);
    dec.SyncStyle();
    item.m_ValueLabel = Handle<UIText>(&value);
    item.m_IncValueLabel = Handle<UIText>(&inc);
    item.m_DecValueLabel = Handle<UIText>(&dec);
    return item;
}

namespace {

// Writes the value and at most one of the two change labels. With percent on, a value of 20 and a
// delta of 5 give "20%" and "▲5%" in the increase label.
template <typename T>
void AssignStatItem(StatItem& item, T value, std::optional<T> delta, bool isPercent,
                    const std::function<std::string(T)>& write) {
    const std::string suffix = isPercent ? "%" : "";
    if (auto* label = item.ValueLabel()) label->SetText(write(value) + suffix);
    auto* inc = item.IncValueLabel();
    auto* dec = item.DecValueLabel();
    // Both labels are hidden before the delta is looked at, so a missing or zero delta, or a
    // change of direction, leaves no old arrow visible.
    if (inc != nullptr) inc->GetGameObject().SetActive(false);
    if (dec != nullptr) dec->GetGameObject().SetActive(false);
    if (!delta || *delta == T{}) return;
    const bool down = *delta < T{};
    UIText* label = down ? dec : inc;
    if (label == nullptr) return;
    label->SetText(std::string(down ? "▼" : "▲") + write(*delta) + suffix);
    label->GetGameObject().SetActive(true);
}

}  // namespace

void StatItem::Assign(int value, std::optional<int> delta, bool isPercent) {
    // The template argument is spelled out because it cannot be deduced from a lambda passed as a
    // std::function.
    AssignStatItem<int>(*this, value, delta, isPercent, [](int v) { return std::to_string(v); });
}

void StatItem::Assign(double value, std::optional<double> delta, bool isPercent) {
    AssignStatItem<double>(*this, value, delta, isPercent, [](double v) { return StatBlock::FormatOneDecimal(v); });
}

// Puts a stat block and two change columns in one row. The StatItem component has no labels of its
// own here: it points at the block's text and the two change labels, and Assign reaches the change
// labels through it.
GradeStatBlock& GradeStatBlock::Build(GameObject& parent) {
    auto& rect = Theme::Rect("GradeStatBlock", parent);
    Theme::Row(rect.GetGameObject(), Theme::Step).SetChildAlignment(platform::Alignment::MiddleLeft);
    Theme::Size(rect.GetGameObject(), 0, 72);
    auto& grade = rect.GetGameObject().AddComponent<GradeStatBlock>();
    auto& block = StatBlock::Build(rect.GetGameObject(), 72);
    Theme::Size(block.GetGameObject(), 0, 72).SetFlexibleWidth(1);
    auto& item = rect.GetGameObject().AddComponent<StatItem>();
    // Wraps the label in a box of fixed width. Hiding only the label keeps the column's space,
    // while hiding the box gives it up; Assign chooses between the two.
    const auto change = [&rect](const std::string& name, glm::vec4 color) -> UIText& {
        auto& box = Theme::Rect(name, rect.GetGameObject());
        Theme::Size(box.GetGameObject(), 168, 72);
        auto& label = Theme::Label("Label", box.GetGameObject(), "", TextRole::Value, platform::Alignment::MiddleRight);
        label.SetWrap(false);
        label.uiStyle = Tinted(color);
        label.SyncStyle();
        return label;
    };
    auto& dec = change("Downgrade", Theme::DangerColor);
    auto& inc = change("Upgrade", Theme::ConfirmColor);
    // Shared with the stat block, so a text written through either one lands in the same label.
    item.m_ValueLabel = block.m_Text;
    item.m_DecValueLabel = Handle<UIText>(&dec);
    item.m_IncValueLabel = Handle<UIText>(&inc);
    grade.m_StatBlock = Handle<StatBlock>(&block);
    grade.m_StatItem = Handle<StatItem>(&item);
    grade.m_StatBlockDowngradeContainer = Handle<GameObject>(dec.GetGameObject().Parent());
    grade.m_StatBlockUpgradeContainer = Handle<GameObject>(inc.GetGameObject().Parent());
    return grade;
}

// Shows newValue minus value in one label and returns whether the label is visible. With hideMinus
// set, as for the downgrade label, a fall is the expected direction: 30 to 25 shows "▼5" in the
// label's own style, and 30 to 35 shows "▲5" in the other one. With it off, a rise gets the own
// style.
bool GradeStatBlock::RefreshChangeLabel(UIText& label, const std::shared_ptr<const UITextStyle>& style,
                                        const std::shared_ptr<const UITextStyle>& otherStyle, const std::string& type,
                                        const StatValue& value, const StatValue& newValue, bool hideMinus) {
    // A missing side counts as zero of the other side's type, because the comparisons below need
    // both types equal. No value against a float of 1.5 is thus a rise of 1.5.
    const auto zeroLike = [](const StatValue& like) -> StatValue {
        if (As<float>(like) != nullptr) return 0.0f;
        if (As<double>(like) != nullptr) return 0.0;
        return 0;
    };
    const StatValue a = value.has_value() ? value : zeroLike(newValue);
    // Uses a, not value, since a is never empty by now. If both sides are missing, both become the
    // int 0 and the label is hidden.
    const StatValue b = newValue.has_value() ? newValue : zeroLike(a);
    const auto show = [&](const std::string& text, const std::shared_ptr<const UITextStyle>& with, bool visible) {
        // The style is set on every call, because the previous stat may have left the opposite
        // style on this label.
        label.uiStyle = with;
        label.SyncStyle();
        label.SetText(text);
        label.GetGameObject().SetActive(visible);
        return visible;
    };
    const auto signed_ = [&](auto diff, bool isZero) {
        if (isZero) return show("", style, false);
        using T = decltype(diff);
        const T shown = hideMinus && diff < T{} ? -diff : diff;
        const std::string text = std::string(diff >= T{} ? "▲" : "▼") + StatBlock::GetValueStr(type, StatValue(shown));
        // The expected direction is a fall for the downgrade label and a rise for the upgrade
        // label, and hideMinus tells the two apart.
        const bool own = hideMinus ? diff < T{} : diff > T{};
        return show(text, own ? style : otherStyle, true);
    };
    if (const auto *x = As<int>(a), *y = As<int>(b); x != nullptr && y != nullptr) {
        // Subtracted in long long, as two ints of opposite sign can differ by more than an int
        // holds.
        const long long diff = static_cast<long long>(*y) - *x;
        return signed_(static_cast<int>(diff), diff == 0);
    }
    if (const auto *x = As<float>(a), *y = As<float>(b); x != nullptr && y != nullptr) {
        const float diff = *y - *x;
        return signed_(diff, std::abs(diff) <= std::max(1e-6f * std::abs(diff), 8 * FLT_TRUE_MIN));
    }
    if (const auto *x = As<double>(a), *y = As<double>(b); x != nullptr && y != nullptr) {
        const double diff = *y - *x;
        return signed_(diff, std::abs(diff) <= DBL_TRUE_MIN);
    }
    // Reached when the two sides hold different types, such as int against float, or a type not
    // handled above. The label then shows "?" and the case is reported.
    return show(StatBlock::HandleUnknownValue(type, newValue), style, true);
}

void GradeStatBlock::Assign(const std::string& type, const StatValue& value, const StatValue& decValue,
                            const StatValue& incValue, bool hideEmptyContainers) {
    auto* item = m_StatItem.TryGet();
    if (item == nullptr) return;
    auto* dec = item->DecValueLabel();
    auto* inc = item->IncValueLabel();
    // The original styles are taken once, before the first refresh. RefreshChangeLabel may put the
    // increase style on the decrease label, and reading the styles again afterwards would make
    // that swap permanent.
    if (!_stylesTaken) {
        _defaultDecStyle = dec != nullptr ? dec->uiStyle : nullptr;
        _defaultIncStyle = inc != nullptr ? inc->uiStyle : nullptr;
        _stylesTaken = true;
    }
    if (auto* block = m_StatBlock.TryGet()) block->Assign(type, StatBlock::GetValueStr(type, value));
    if (dec != nullptr) {
        const bool shown = RefreshChangeLabel(*dec, _defaultDecStyle, _defaultIncStyle, type, value, decValue, true);
        // The box goes away only if empty boxes are to be hidden and the label has nothing to
        // show. Otherwise it keeps its width, so the columns of neighbouring rows stay aligned.
        if (auto* box = m_StatBlockDowngradeContainer.TryGet()) box->SetActive(!(hideEmptyContainers && !shown));
    }
    if (inc != nullptr) {
        const bool shown = RefreshChangeLabel(*inc, _defaultIncStyle, _defaultDecStyle, type, value, incValue, false);
        if (auto* box = m_StatBlockUpgradeContainer.TryGet()) box->SetActive(!(hideEmptyContainers && !shown));
    }
}

GradeStatBlocks& GradeStatBlocks::Build(GameObject& parent) {
    auto& rect = Theme::Rect("GradeStatBlocks", parent);
    Theme::Column(rect.GetGameObject(), Theme::Step);
    rect.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    auto& blocks = rect.GetGameObject().AddComponent<GradeStatBlocks>();
    blocks.m_Container = Handle<GameObject>(&rect.GetGameObject());
    return blocks;
}

void GradeStatBlocks::Assign(const std::vector<GradeStatEntry>& stats) {
    auto* container = m_Container.TryGet();
    if (container == nullptr) return;
    container->SetActive(!stats.empty());
    // Read once per call, so a change of the setting shows at the next Assign.
    const bool hide = m_HideEmptyContainers;
    ItemPoolUtils::RefreshItemPool<GradeStatBlock, GradeStatEntry>(
        _items, stats, [](GameObject& at) -> GradeStatBlock& { return GradeStatBlock::Build(at); }, *container,
        [hide](GradeStatBlock& row, const GradeStatEntry& stat) {
            row.Assign(stat.Type, stat.Value, stat.DecValue, stat.IncValue, hide);
        });
}

// Joins the stats of three items into rows by stat name. Rows follow the order of
// statPriorityList, and a stat missing from that list gets no row. A null item yields an empty
// list, so its values are missing and count as zeros in the comparison.
void GradeStatBlocks::Assign(const Equipment* equipment, const Equipment* decEquipment, const Equipment* incEquipment) {
    const auto list = [](const Equipment* item) { return item ? EquipmentSlot::GetStatsList(*item) : StatList{}; };
    const StatList current = list(equipment);
    const StatList decreased = list(decEquipment);
    const StatList increased = list(incEquipment);
    const auto find = [](const StatList& stats, const std::string& name) -> StatValue {
        for (const auto& [stat, value] : stats)
            if (stat == name) return value;
        // An empty value, unlike a stored zero, tells the caller that the item lacks the stat.
        return {};
    };
    std::vector<GradeStatEntry> rows;
    for (const auto& name : EquipmentSlot::statPriorityList()) {
        GradeStatEntry entry{name, find(current, name), find(decreased, name), find(increased, name)};
        // One item having the stat is enough for a row. If only the higher item has it, with 12,
        // the value stays blank and the upgrade column shows "▲12".
        if (entry.Value.has_value() || entry.DecValue.has_value() || entry.IncValue.has_value())
            rows.push_back(std::move(entry));
    }
    Assign(rows);
}

// As in StatBlocks, the rows are only hidden and remain in _items.
void GradeStatBlocks::Clear() {
    for (auto& row : _items)
        if (auto* view = row.TryGet()) view->GetGameObject().SetActive(false);
    if (auto* container = m_Container.TryGet()) container->SetActive(false);
}

// Stacks both decorations at full size, and Assign leaves just one visible. The pictures on top
// ignore pointer rays, so these reach the hit area on the root, where the hint trigger sits.
ResistanceWeaknessIcon& ResistanceWeaknessIcon::Build(GameObject& parent, float size) {
    auto& rect = Theme::Rect("ResistanceWeaknessIcon", parent);
    rect.SetSizeDelta({size, size});
    Theme::Size(rect.GetGameObject(), size, size);
    HitArea(rect.GetGameObject());
    auto& view = rect.GetGameObject().AddComponent<ResistanceWeaknessIcon>();
    auto& resist = Theme::Cell("ResistanceDecor", rect.GetGameObject(), Theme::ConfirmColor);
    resist.GetRectTransform().Stretch();
    resist.SetRaycastTarget(false);
    auto& weak = Theme::Cell("WeaknessDecor", rect.GetGameObject(), Theme::DangerColor);
    weak.GetRectTransform().Stretch();
    weak.SetRaycastTarget(false);
    auto& iconRect = Theme::Fill("Icon", rect.GetGameObject(), size * 0.14f);
    auto& icon = iconRect.GetGameObject().AddComponent<AddressableImage>();
    icon.SetRaycastTarget(false);
    icon.SetFittingMode(STRETCH_RATIO);
    auto& trigger = rect.GetGameObject().AddComponent<HintTrigger>();
    view.resistanceDecor = Handle<GameObject>(&resist.GetGameObject());
    view.weaknessDecor = Handle<GameObject>(&weak.GetGameObject());
    view.icon = Handle<AddressableImage>(&icon);
    view.m_HintTrigger = Handle<HintTrigger>(&trigger);
    return view;
}

// Turns a damage multiplier into the percentage for the hint. A resistance multiplier of 0.8 means
// 20 percent less damage, a weakness multiplier of 1.5 means 50 percent more. Rounding matters,
// since 1 - 0.8 in float times 100 comes out just below 20 and would be cut to 19.
int ResistanceWeaknessIcon::DamageChangePercent(bool isResistance) {
    const float percent = isResistance ? (1.0f - References::RESISTANCE_DAMAGE_MULTIPLIER) * 100.0f
                                       : (References::WEAKNESS_DAMAGE_MULTIPLIER - 1.0f) * 100.0f;
    return platform::Numbers::RoundToInt(percent);
}

void ResistanceWeaknessIcon::Assign(const ResistanceWeaknessData& data) {
    if (auto* decor = resistanceDecor.TryGet()) decor->SetActive(data.IsResistance);
    if (auto* decor = weaknessDecor.TryGet()) decor->SetActive(!data.IsResistance);
    // The name serves as the sprite name and as the start of the language key below; a hit type
    // without an icon gives an empty name.
    const std::string name = VOCombatSpell::GetSpellHitTypeIcon(data.Type).value_or("");
    if (auto* image = icon.TryGet())
        image->Load(AddressableImage::GetAtlasedSpritePath(StatBlock::StatIconsAtlas, name));
    auto* trigger = m_HintTrigger.TryGet();
    if (trigger == nullptr) return;
    // Set on every call, so a reused icon gets its hint back after showing data without one. When
    // the hint is off, the old hint data stays on the disabled trigger.
    trigger->SetEnabled(data.HasHint);
    if (!data.HasHint) return;
    auto hint = std::make_shared<TextHintTriggerData>();
    hint->TitleText = Hollowgate::Lang::Instance().getReplaceString(
        name + (data.IsResistance ? "_resistance" : "_weakness"), "__VALUE__",
        std::to_string(DamageChangePercent(data.IsResistance)));
    // The percentage is already filled in, so the title is finished text; treating it as a
    // language key, as StatBlock does, would look up the whole sentence.
    hint->TitleTextType = HintTextType::Raw;
    hint->PreferredSide = HintPanel::HintSide::Above;
    trigger->Assign(hint);
}

}  // namespace Game
