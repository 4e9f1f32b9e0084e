// The game's own template table: which figure, skills, item models and obstacles the fight is made of.

#include "game/app/SoundEvents.h"
#include "game/combat/board/ArenaLook.h"
#include "game/combat/board/CombatTemplates.h"
#include "game/combat/skills/AbstractSkill.h"
#include "game/combat/vfx/VFXPresets.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "game/config/HeroRecords.h"
#include "game/config/SpellRecords.h"
#include "platform/core/Log.h"
#include "platform/render/BoardLook.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Game {

namespace {

bool Uses(const VOCombatPlayerSpell& spell, std::initializer_list<SpellAction> actions) {
    return std::any_of(spell.UnsortedActions.begin(), spell.UnsortedActions.end(), [&](const auto& action) {
        return action && std::find(actions.begin(), actions.end(), action->Action) != actions.end();
    });
}

bool TargetsEnemies(const VOCombatPlayerSpell& spell) {
    return spell.Targeting == VOSpellTargeting::Enemy || spell.Targeting == VOSpellTargeting::ClosestEnemy ||
           spell.Targeting == VOSpellTargeting::RangedEnemy;
}

bool HasAreaAction(const VOCombatPlayerSpell& spell) {
    return Uses(spell, {SpellAction::AreaPhysicalDamageOverTime, SpellAction::AreaMagicalDamageOverTime,
                        SpellAction::AreaEffectOverTime});
}

// The ring of six cells round an area's anchor.
const std::vector<CellPosition> Ring{{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}};

// The colour a spell's effects take: the element of its hit, or, for a spell without one, healing light
// when it tends allies and otherwise its kind of damage.
VFX::VFXElement ElementOf(const VOCombatPlayerSpell& spell) {
    switch (spell.HitType) {
        case VOSpellHitType::Fire: return VFX::VFXElement::Fire;
        case VOSpellHitType::Cold: return VFX::VFXElement::Cold;
        case VOSpellHitType::Poison: return VFX::VFXElement::Poison;
        case VOSpellHitType::Physical: return VFX::VFXElement::Physical;
        case VOSpellHitType::Magical: return VFX::VFXElement::Magical;
        case VOSpellHitType::Holy: return VFX::VFXElement::Holy;
        case VOSpellHitType::None: break;
    }
    if (spell.Targeting == VOSpellTargeting::WoundedAlly) return VFX::VFXElement::Holy;
    return spell.Type == VOSpellType::Magic ? VFX::VFXElement::Magical : VFX::VFXElement::Physical;
}

// The presets live for the whole program; the templates only point at them.
AbstractSkill::VFXTemplate Shared(const VFX::VFXSequenceTemplate& sequence) {
    return {std::shared_ptr<const void>(), &sequence};
}

// What a skill sounds and looks like: the cast and hit sounds of its way of fighting, and the sequences
// of its spell's element for each moment its shape shows.
void Dress(AbstractSkill& skill, const VOCombatPlayerSpell& spell, SkillType type, bool ranged) {
    const bool magic = spell.Type == VOSpellType::Magic;
    if (type == SkillType::Ultimate) skill.onCastSoundEvent = SoundEvents::CastUltimate;
    else
        skill.onCastSoundEvent = magic    ? SoundEvents::CastMagic
                                 : ranged ? SoundEvents::CastRanged
                                          : SoundEvents::CastMelee;
    skill.onHitSoundEvent = magic ? SoundEvents::HitMagic : ranged ? SoundEvents::HitRanged : SoundEvents::HitMelee;

    const auto& look = VFX::VFXPresets::ForElement(ElementOf(spell));
    if (auto* target = dynamic_cast<TargetSkill*>(&skill)) {
        target->unitSkillVFXSequence = Shared(look.caster);
        target->targetHitVFXSequence = Shared(look.hit);
    } else if (auto* projectile = dynamic_cast<TargetProjectileSkill*>(&skill)) {
        projectile->unitSkillVFXSequence = Shared(look.caster);
        projectile->projectileVFXSequence = Shared(look.projectile);
        projectile->targetHitVFXSequence = Shared(look.hit);
    } else if (auto* chain = dynamic_cast<TargetChainSkill*>(&skill)) {
        chain->unitSkillVFXSequence = Shared(look.caster);
        chain->chainVFXSequence = Shared(look.chain);
        chain->targetHitVFXSequence = Shared(look.hit);
    } else if (auto* area = dynamic_cast<AreaSkill*>(&skill)) {
        area->unitSkillVFXSequence = Shared(look.caster);
        area->areaHighlightVFXSequence = Shared(look.areaHighlight);
        // Every cell of the area bursts; an area that lasts keeps its element lingering on each cell.
        area->isSpawnVFXPerHex = true;
        area->areaHitVFXSequence = Shared(HasAreaAction(spell) ? look.linger : look.areaHit);
        area->targetHitVFXSequence = Shared(look.hit);
        if (auto* thrown = dynamic_cast<AreaProjectileSkill*>(&skill))
            thrown->projectileVFXSequence = Shared(look.projectile);
    }
}

// The shape of a skill follows its spell: an area action makes an area skill (thrown from afar, or
// round the caster in melee), a chain a chain, a distant enemy a projectile, anything else a direct hit.
std::shared_ptr<AbstractSkill> SkillFor(const VOCombatPlayerSpell& spell, SkillType type) {
    const bool ranged = spell.Distance > 1 && TargetsEnemies(spell);
    std::shared_ptr<AbstractSkill> skill;
    if (HasAreaAction(spell)) {
        std::shared_ptr<AbstractAreaSkill> area;
        if (ranged) area = std::make_shared<AreaProjectileSkill>();
        else
            area = std::make_shared<AreaSkill>();
        area->rootIsCaster = !ranged;
        area->hexGrid.selectedHexes = Ring;
        skill = area;
    } else if (Uses(spell, {SpellAction::TargetPhysicalChain, SpellAction::TargetMagicalChain})) {
        skill = std::make_shared<TargetChainSkill>();
    } else if (ranged) {
        skill = std::make_shared<TargetProjectileSkill>();
    } else {
        skill = std::make_shared<TargetSkill>();
    }
    skill->kind = spell.Kind;
    skill->skillAnimation = type == SkillType::Attack ? UnitSkillAnimation::Attack1 : UnitSkillAnimation::Attack2;
    Dress(*skill, spell, type, ranged);
    return skill;
}

// The burst a death or a kill sets off: the passive's spell on the unit's cell (on death) or on the cell
// of the unit just killed, and on the ring round it. It is cast outside the unit's own swing, so it plays
// no animation of its own.
std::shared_ptr<AbstractSkill> BurstFor(const VOCombatPlayerSpell& spell, PassiveType passive) {
    auto burst = std::make_shared<AreaSkill>();
    burst->kind = spell.Kind;
    burst->skillAnimation = UnitSkillAnimation::None;
    burst->rootIsCaster = passive == PassiveType::OnDeathFullManaActive;
    burst->hexGrid.selectedHexes = Ring;
    Dress(*burst, spell, SkillType::Active, false);
    return burst;
}

bool CastsActive(PassiveType type) {
    switch (type) {
        case PassiveType::OnDistanceActive:
        case PassiveType::OnCooldownActive:
        case PassiveType::OnAttackCountActive:
        case PassiveType::OnDeathFullManaActive:
        case PassiveType::OnMeleeDamageTakenActive:
        case PassiveType::OnKillActive: return true;
        default: return false;
    }
}

// The active skill of a kind is the spell of its passive that casts one, named by that passive's kind.
std::shared_ptr<AbstractSkill> ActiveSkillFor(const std::string& unitKind) {
    for (const auto& row : Conf::CombatPassives) {
        if (!row || row->Kind != unitKind) continue;
        for (const auto& [passiveKind, type] :
             {std::pair{row->Passive1Kind, row->Passive1}, std::pair{row->Passive2Kind, row->Passive2}}) {
            if (passiveKind.empty() || !CastsActive(type)) continue;
            const auto spell = Conf::GetSpellConf(unitKind, passiveKind);
            if (!spell) {
                platform::Log::Error("CombatTemplates: no spell {} for the passive of {}", passiveKind, unitKind);
                continue;
            }
            const bool burst = type == PassiveType::OnDeathFullManaActive || type == PassiveType::OnKillActive;
            return burst ? BurstFor(*spell, type) : SkillFor(*spell, SkillType::Active);
        }
        return nullptr;
    }
    return nullptr;
}

UnitSettingsItem UnitEntry(const std::string& kind, const std::vector<std::shared_ptr<VOCombatPlayerSpell>>& spells) {
    UnitSettingsItem item;
    item.UnitKind = kind;
    auto figure = std::make_shared<UnitTemplate>();
    figure->Name = kind;
    item.UnitTemplate = figure;
    if (!spells.empty()) item.AttackSkillTemplate = SkillFor(*spells[0], SkillType::Attack);
    // A unit with a single spell casts it as its ultimate too.
    if (!spells.empty())
        item.UltimateSkillTemplate =
            SkillFor(*spells[std::min<std::size_t>(1, spells.size() - 1)], SkillType::Ultimate);
    item.ActiveSkillTemplate = ActiveSkillFor(kind);
    return item;
}

// A hero's spells are the level-1 rows made for its kind, in table order.
std::vector<std::shared_ptr<VOCombatPlayerSpell>> HeroSpells(const std::string& kind) {
    std::vector<std::shared_ptr<VOCombatPlayerSpell>> spells;
    for (const auto& spell : Conf::CombatPlayerSpells)
        if (spell && spell->Level == 1 &&
            std::find(spell->HeroSubclass.begin(), spell->HeroSubclass.end(), kind) != spell->HeroSubclass.end())
            spells.push_back(spell);
    return spells;
}

// An enemy's spells carry its name: "sp_wolf_bite" for "en_wolf".
std::vector<std::shared_ptr<VOCombatPlayerSpell>> EnemySpells(const std::string& kind) {
    std::vector<std::shared_ptr<VOCombatPlayerSpell>> spells;
    const std::string prefix = "sp_" + kind.substr(kind.starts_with("en_") ? 3 : 0) + "_";
    for (const auto& spell : Conf::CombatEnemySpells)
        if (spell && spell->Level == 1 && spell->Kind.starts_with(prefix)) spells.push_back(spell);
    return spells;
}

}  // namespace

CombatTemplates CombatTemplates::Shipped() {
    CombatTemplates templates;
    for (const auto& kind : Conf::HeroKindList)
        templates.unitSettingsItems.push_back(UnitEntry(kind, HeroSpells(kind)));
    for (const auto& enemy : Conf::CombatEnemies) {
        if (!enemy || templates.GetUnitTemplates(enemy->Kind) != nullptr) continue;
        templates.unitSettingsItems.push_back(UnitEntry(enemy->Kind, EnemySpells(enemy->Kind)));
    }
    // The item kinds of the tables, and the three books, which no table row lists.
    std::vector<std::pair<BuffType, BuffRarity>> items;
    for (const auto& item : Conf::CombatItems)
        if (item) items.emplace_back(item->Type, item->Rarity);
    for (auto rarity : {BuffRarity::Common, BuffRarity::Rare, BuffRarity::Legend})
        items.emplace_back(BuffType::Book, rarity);
    for (const auto& [type, rarity] : items) {
        const std::string kind = VOCombatItem::GetTypeStr(type) + "_" + VOCombatItem::GetRarityStr(rarity);
        const bool known = std::any_of(templates.buffSettingsItems.begin(), templates.buffSettingsItems.end(),
                                       [&](const BuffSettingsItem& entry) { return entry.Kind == kind; });
        if (known) continue;
        auto model = std::make_shared<BuffTemplate>();
        model->Name = kind;
        templates.buffSettingsItems.push_back({kind, model});
    }
    for (int value = 0; value <= static_cast<int>(RegionBiome::Dungeon); ++value) {
        const auto biome = static_cast<RegionBiome>(value);
        try {
            for (const auto& name : ArenaLook::ForBiome(biome).obstacles) {
                auto model = std::make_shared<ObstacleTemplate>();
                model->Name = name;
                templates.obstacleSettingsItems.push_back({biome, model});
            }
        } catch (const std::exception& e) {
            platform::Log::Error("CombatTemplates: {}", e.what());
        }
    }
    return templates;
}

}  // namespace Game
