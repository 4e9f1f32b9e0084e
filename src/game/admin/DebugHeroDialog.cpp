/*
 * Shows a unit's live combat numbers, buffs and balance details as three blocks of plain text.
 * Build lays out the window and its labels, and the mediator then drives it: CheckUnit runs on
 * show and on each late tick of the combat, and either rebuilds the texts through Assign or closes
 * the dialog once the unit is gone or dead. The text functions only read the unit.
 */
#include "game/admin/DebugHeroDialog.h"

#include "game/admin/AdminWidgets.h"
#include "game/combat/board/CombatTemplates.h"
#include "game/combat/effects/AbstractEffect.h"
#include "game/combat/effects/EffectDesc.h"
#include "game/combat/effects/UnitBalance.h"
#include "game/combat/run/Combat.h"
#include "game/combat/units/IBuffData.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitData.h"
#include "game/state/CombatEnv.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "platform/core/Numbers.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"

#include <fmt/format.h>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

// Anything but the enemy team reads as the player's.
const char* TeamName(UnitTeam team) { return team == UnitTeam::TeamEnemy ? "TeamEnemy" : "TeamPlayer"; }

const char* SkillTypeName(SkillType type) {
    switch (type) {
        case SkillType::Attack: return "Attack";
        case SkillType::Ultimate: return "Ultimate";
        case SkillType::Active: return "Active";
    }
    return "?";
}

// The unit's skill slots as its kind's templates fill them; a kind without templates has none to show.
std::string SkillLines(const std::string& kind) {
    // Without a running combat environment there are no templates to ask, so the skill lines are
    // left out.
    if (!CombatEnv::HasInstance()) return {};
    const auto& templates = CombatEnv::Instance().CombatTemplates();
    if (templates.GetUnitTemplates(kind) == nullptr) return {};
    std::string text;
    // A slot without a skill shows a dash, for example 'Ultimate': '-'.
    for (const auto& [type, skill] : templates.GetSkillTemplateKinds(kind))
        text += fmt::format("'{0}': '{1}'\n", SkillTypeName(type), skill.value_or("-"));
    return text;
}

// The names are looked up by the enum's numeric value, so their order must follow the enum: index
// 3 gives "Poison". A value past the end reads as "None", while the two buff tables below give
// "?".
const char* HitTypeName(VOSpellHitType type) {
    static constexpr const char* names[] = {"None", "Fire", "Cold", "Poison", "Physical", "Magical", "Holy"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(names) ? names[index] : "None";
}

const char* BuffTypeName(BuffType type) {
    static constexpr const char* names[] = {"Sword", "Staff", "Armor", "Bow", "Shield", "Book"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(names) ? names[index] : "?";
}

const char* BuffRarityName(BuffRarity rarity) {
    static constexpr const char* names[] = {"Common", "Rare", "Epic", "Legend"};
    const auto index = static_cast<std::size_t>(rarity);
    return index < std::size(names) ? names[index] : "?";
}

std::string JoinHitTypes(const std::vector<VOSpellHitType>& types) {
    std::string text;
    for (const auto type : types) {
        if (!text.empty()) text += ", ";
        text += HitTypeName(type);
    }
    return text;
}

// The font size is fixed and the height follows the text, so a long block grows and scrolls
// instead of shrinking. Rich text is off so that tags in the text are shown literally.
UIText& Block(const std::string& name, GameObject& parent) {
    auto& label = Theme::Label(name, parent, "", TextRole::Small, platform::Alignment::UpperLeft);
    label.SetFontSize(26);
    label.SetAutoSize(false);
    label.SetRichText(false);
    label.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    return label;
}

}  // namespace

std::string DebugHeroDialog::StatsText(const Unit& unit) {
    const auto& b = unit.Balance();
    const auto* data = unit.Data();
    const std::string kind = data != nullptr ? data->Kind() : std::string();
    // The cooldown is held as the tick at which it ends: an end at 130 with the counter at 120
    // leaves 10. The result is not clamped, so it turns negative once the cooldown is over.
    const double gcdLeft = unit.GlobalCooldown() - static_cast<double>(Combat::CurrentTickCounter());
    std::string text = "STATS\n";
    text += fmt::format("Unit: {0} ({1}), oindex={2}\n", kind, TeamName(unit.Team()), unit.ObjectIndex());
    text += SkillLines(kind);
    text += fmt::format("Stars: {0}\n", b.Stars());
    // Reads as health/maximum+shield, such as 80/100+20.
    text += fmt::format("HP: {0}/{1}+{2}\n", b.Health(), b.MaxHealth(), b.Shield());
    // The mana maximum is printed as a fixed 100, not read from the balance.
    text += fmt::format("MP: {0}/{1}\n", b.Mana(), 100);
    text += "Resistance: " + JoinHitTypes(b.ResistanceList()) + ", Weakness: " + JoinHitTypes(b.WeaknessList()) + "\n";
    text += fmt::format("Physical: {0}\n", b.PhysicalDamage());
    text += fmt::format("Magical: {0}\n", b.MagicalDamage());
    text += fmt::format("Defence: {0}\n", b.Defence());
    text += fmt::format("Evasion: {0}\n", platform::Numbers::Format(b.Evasion()));
    text += fmt::format("Action Speed: {0}\n", b.ActionSpeed());
    text += fmt::format("Current GCD Left: {0}\n", platform::Numbers::Format(gcdLeft));
    text += fmt::format("Movement Speed: {0}\n", b.MovementSpeed());
    text += fmt::format("Critical Chance: {0}\n", platform::Numbers::Format(b.CriticalChance()));
    text += fmt::format("Critical Damage: {0}\n", platform::Numbers::Format(b.CriticalDamage()));
    text += fmt::format("Buff Efficacy: {0}\n", b.BuffEfficacy());
    text += fmt::format("DOT Modifier: {0}\n", b.DamageOverTime());
    text += fmt::format("Mana On Hit Modifier: {0}\n", b.ManaOnHit());
    return text;
}

// Writes one type/rarity line per buff, such as "Sword/Rare", with its effects indented below, the
// base effect first. Empty entries and effects without a description are skipped; a unit without
// data gives just the heading.
std::string DebugHeroDialog::BuffsText(const Unit& unit) {
    std::string text = "BUFFS\n";
    const auto* data = unit.Data();
    if (data == nullptr) return text;
    for (const auto& item : data->Buffs()) {
        if (!item) continue;
        text += fmt::format("{0}/{1}\n", BuffTypeName(item->GetBuffType()), BuffRarityName(item->GetBuffRarity()));
        if (const auto& base = item->BaseEffect(); base && base->Desc()) text += "    " + base->DescKind() + "\n";
        for (const auto& effect : item->Effects())
            if (effect && effect->Desc()) text += "    " + effect->DescKind() + "\n";
    }
    return text;
}

// The blocks are created in the order they appear in the scrolled column: stats, buffs, debug.
DebugHeroDialog& DebugHeroDialog::Build(GameObject& parent) {
    auto& root = Theme::Fill("DebugHeroDialog", parent);
    auto& dialog = root.GetGameObject().AddComponent<DebugHeroDialog>();
    dialog.ShowBackground = true;
    const auto window = AdminUi::Window(root.GetGameObject(), "Panel", "Unit debug", "CloseButton", Theme::Inset * 2);
    auto& panel = *window.panel;
    dialog.CloseBt = Handle<platform::Button>(window.close);

    const auto scroll = AdminUi::ScrollColumn(panel.GetGameObject(), "DebugPanel", "Content", Theme::Gap);
    auto& view = *scroll.view;
    auto& content = *scroll.content;
    dialog.m_DebugPanel = Handle<GameObject>(&view.GetGameObject());
    dialog.statsLabel = Handle<UIText>(&Block("Stats", content.GetGameObject()));
    dialog.buffsLabel = Handle<UIText>(&Block("Buffs", content.GetGameObject()));
    dialog.debugLabel = Handle<UIText>(&Block("Debug", content.GetGameObject()));
    return dialog;
}

// Replaces the whole text of each label, so it can be called again at any time.
void DebugHeroDialog::Assign(Unit& unit) {
    _unit = Handle<Unit>(&unit);
    if (auto* label = statsLabel.TryGet()) label->SetText(StatsText(unit));
    if (auto* label = buffsLabel.TryGet()) label->SetText(BuffsText(unit));
    if (auto* label = debugLabel.TryGet()) {
        // The debug details exist only on UnitBalance. With another balance, or with no details,
        // the label is emptied so that no older text remains.
        const auto* balance = dynamic_cast<const UnitBalance*>(&unit.Balance());
        const auto info = balance != nullptr ? balance->GetDebugInfo() : std::nullopt;
        label->SetText(info.value_or(""));
    }
}

DebugHeroMediator::DebugHeroMediator(Unit& unit) : _unit(&unit) {}

void DebugHeroMediator::OnInit(DebugHeroDialog& dialog) {
    // Keeps the id for OnRemove, which ends the subscription.
    _tickId = Combat::GameLateTick.Add(dialog, [this](float) { CheckUnit(); });
    _subscribed = true;
}

// Fills the labels at once, without waiting for the next combat tick.
void DebugHeroMediator::OnShow() { CheckUnit(); }

void DebugHeroMediator::CheckUnit() {
    auto* dialog = Dialog.TryGet();
    // A tick can still arrive after the dialog was closed; returning here avoids closing it a
    // second time.
    if (dialog == nullptr || dialog->IsClosed) return;
    auto* unit = _unit.TryGet();
    // The handle is resolved anew on each check, because the unit may be destroyed between ticks
    // while the dialog is open.
    if (unit == nullptr || unit->IsDestroyed() || unit->IsDead()) {
        dialog->Close();
        return;
    }
    dialog->Assign(*unit);
}

void DebugHeroMediator::OnRemove() {
    // The flag guards against removing an id that was never obtained, when OnInit did not run, and
    // against removing it twice.
    if (_subscribed) Combat::GameLateTick.Remove(_tickId);
    _subscribed = false;
    _unit.Reset();
}

}  // namespace Game
