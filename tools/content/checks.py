"""Content rules the loader does not check, run by build.py before it writes anything."""

import re

import economy
import enemies
import heroes
import items
import maps
import texts

FACTORY_KINDS = set(texts.EFFECT_CATEGORY)
ACTION_WORDS = {"target_physical_damage", "target_magical_damage", "target_physical_chain", "target_magical_chain",
                "target_effect", "target_holy_damage", "target_burn_mana", "target_taunt", "target_cleanse",
                "area_physical_dot", "area_magical_dot", "area_eot", "target_heal", "self_shield",
                "target_heal_from_max_health", "mana_on_kill"}
PASSIVE_TYPES = {"on_start_mana", "on_start_shield", "on_distance_active", "on_cooldown_active",
                 "on_attack_count_active", "apply_effect", "on_death_full_mana_active", "buff_extra_effect",
                 "on_melee_damage_taken_active", "on_kill_active"}
CASTING = {"on_distance_active", "on_cooldown_active", "on_attack_count_active", "on_death_full_mana_active",
           "on_melee_damage_taken_active", "on_kill_active"}
DOT = {"physical_dot_ignite", "physical_dot_poison", "magical_dot_ignite", "magical_dot_poison"}
NEVER_ON_ITEMS = DOT | {"block", "pa_resurrect", "pa_emergency_heal", "stealth"}


def effect_kinds(desc):
    """The kind of a descriptor and of any nested one."""
    if not desc:
        return []
    found = [desc.split(" ")[0]]
    for nested in re.findall(r"'([^']*)'", desc):
        found += effect_kinds(nested)
    return found


def neighbours(x, y):
    if x % 2 == 0:
        offsets = [(0, 1), (1, 0), (1, -1), (0, -1), (-1, -1), (-1, 0)]
    else:
        offsets = [(0, 1), (1, 1), (1, 0), (0, -1), (-1, 0), (-1, 1)]
    return [(x + dx, y + dy) for dx, dy in offsets]


def check_layout(name, groups):
    cells = {}
    for g in groups:
        parts = g.split(";")
        x, y, kind, words = int(parts[0]), int(parts[1]), parts[2], parts[3:]
        assert 0 <= x <= 6 and 0 <= y <= 6, (name, g)
        assert (x, y) not in cells, (name, g)
        assert len(words) <= 3 and "book" not in words, (name, g)
        for w in words:
            assert w in items.COMBAT_ITEMS, (name, w)
        cells[(x, y)] = kind
    # Every enemy must be reachable from the player's rows around the obstacles.
    blocked = {(x, y + 5) for (x, y), k in cells.items() if k == "obstacle"}
    seen = {(x, y) for x in range(7) for y in range(5)}
    todo = list(seen)
    while todo:
        c = todo.pop()
        for n in neighbours(*c):
            if 0 <= n[0] <= 6 and 0 <= n[1] <= 11 and n not in seen and n not in blocked:
                seen.add(n)
                todo.append(n)
    kinds = {e[0] for e in enemies.ENEMIES}
    for (x, y), k in cells.items():
        if k != "obstacle":
            assert k in kinds, (name, k)
            assert (x, y + 5) in seen, ("walled off", name, x, y)


def run():
    used_effects, used_actions, used_templates, used_passives = set(), set(), set(), set()
    spells = heroes.S + enemies.ES
    spell_kinds = {s["kind"] for s in spells}
    for s in spells:
        words = [a for a, _ in s["actions"]]
        used_actions.update(words)
        used_templates.add(s["template"])
        assert set(words) <= ACTION_WORDS, s["kind"]
        if s["template"] == "chain":
            assert any(w.endswith("_chain") for w in words), s["kind"]
        if any(w.startswith("area_") for w in words):
            assert s["template"].startswith("area"), s["kind"]
        for a, v in s["actions"]:
            if a == "target_effect":
                used_effects.update(effect_kinds(v))
            if a == "area_eot":
                used_effects.update(effect_kinds(v.split(" ", 1)[1]))
    for table in (heroes.PASSIVES, enemies.EPASSIVES):
        for unit, plist in table.items():
            for kind, ptype, value, *_ in plist:
                used_passives.add(ptype)
                assert ptype in PASSIVE_TYPES, kind
                if ptype in CASTING:
                    assert kind in spell_kinds, ("casting passive without a spell row", kind)
                if ptype == "apply_effect":
                    used_effects.update(effect_kinds(value))
                if ptype == "buff_extra_effect":
                    used_effects.update(effect_kinds(value.split(";")[1]))
    item_effects = set()
    for lst in items.COMBAT_ITEMS.values():
        for e in lst:
            item_effects.update(effect_kinds(e))
    for lst in items.ITEM_BONUSES.values():
        for e in lst:
            item_effects.update(effect_kinds(e))
    for s in list(items.SLOT_SPECIAL.values()) + list(items.SLOT_FUSION.values()):
        for e in s:
            item_effects.update(effect_kinds(e))
    for _, _, t, v in items.MASTERIES:
        if t == "effect":
            item_effects.update(effect_kinds(v))
    assert not (item_effects & NEVER_ON_ITEMS), item_effects & NEVER_ON_ITEMS
    used_effects |= item_effects
    for b in economy.BLESSINGS:
        used_effects.update(effect_kinds(b[2]))
    for e in maps.DUNGEON_EFFECTS:
        used_effects.update(effect_kinds(e[1]) + effect_kinds(e[3]))
    # Holy stacks come from holy damage and the time-out effect from every long round.
    used_effects |= {"holy_stack", "combat_timeout_effect"}
    assert used_effects <= FACTORY_KINDS, used_effects - FACTORY_KINDS
    assert used_effects == FACTORY_KINDS, ("unused effect kinds", FACTORY_KINDS - used_effects)
    assert used_actions == ACTION_WORDS, ("unused actions", ACTION_WORDS - used_actions)
    assert used_templates == {"target", "projectile", "chain", "area", "area_projectile"}, used_templates
    assert used_passives == PASSIVE_TYPES, ("unused passive types", PASSIVE_TYPES - used_passives)
    for t in items.COMBAT_ITEMS:
        assert len(items.ITEM_BONUSES[t + "_epic"]) >= 1
        assert len({e.split(" ")[0] for e in items.ITEM_BONUSES[t + "_legend"]}) >= 3, t
    for kind, rarity, typ, _ in items.MASTERIES:
        if typ == "stars":
            assert rarity in ("epic", "legend"), kind
    for m, groups in maps.LAYOUTS.items():
        for i, level in enumerate(groups):
            check_layout("map %d level %d" % (m, i), level)
    for s in range(1, 31):
        check_layout("dungeon %d" % s, maps.dungeon_layout(s))
        check_layout("dungeon %d mirrored" % s, maps.mirrored(maps.dungeon_layout(s)))
    # The combat tutorial: one enemy with exactly one item, not a book.
    first = [g for g in maps.LAYOUTS[1][0] if ";obstacle" not in g]
    assert len(first) == 1 and len(first[0].split(";")) == 4, first
    # The castle tutorial's armour fits the Forest Mage.
    robe = [k for k in items.EQUIPMENT["armor"] if k[0] == "ar_leaf_robe"][0]
    assert robe[2] in ("all", "druid")
    daily_open = [q for q in economy.DAILY_QUESTS if q[0] != "watch_ads" and not q[3]]
    weekly_open = [q for q in economy.WEEKLY_QUESTS if q[0] != "watch_ads" and not q[3]]
    assert len(daily_open) >= 9 and len(weekly_open) >= 9
    assert sum(1 for q in economy.DAILY_QUESTS if q[0] == "watch_ads") == 1
    for table in (economy.DAILY_QUEST_REWARDS, economy.WEEKLY_QUEST_REWARDS):
        for rarity, need in (("common", 3), ("rare", 3), ("epic", 2), ("legend", 1)):
            assert sum(1 for r in table if r[1] == rarity) >= need
    assert sum(1 for s in economy.SHOP_ITEMS if s[0] == "sh_ads_bonuses") == 1
    ads = [s for s in economy.SHOP_ITEMS if s[0] == "sh_ads_bonuses"][0]
    assert len({r.split(" ")[0] for r in ads[1].split(";")}) >= 6
    slots = set()
    for o in economy.DAILY_OFFERS:
        slots.update(int(s) for s in o[0].split(";"))
    assert slots == set(range(1, 7))
    for lb in economy.LOOT_BOXES:
        assert "card_random" not in lb[5].replace("hero_card_random", ""), lb[0]
    check_placeholders()


DESC_VALUES = {"target_physical_damage": 1, "target_magical_damage": 1, "target_physical_chain": 4,
               "target_magical_chain": 4, "target_holy_damage": 2, "area_physical_dot": 2, "area_magical_dot": 2,
               "target_heal": 1, "target_heal_from_max_health": 1, "self_shield": 1, "target_burn_mana": 1,
               "target_taunt": 0, "target_cleanse": 0, "mana_on_kill": 0}
EXTRA_VALUES = {"on_attack_count_active": 1, "on_cooldown_active": 1, "on_distance_active": 2,
                "on_melee_damage_taken_active": 1, "on_death_full_mana_active": 0, "on_kill_active": 0}


def highest_placeholder(text):
    found = [int(n) for n in re.findall(r"__VALUE(\d+)__", text)]
    return max(found) if found else 0


def effect_value_count(desc):
    words = re.findall(r"'[^']*'|\S+", desc)
    return len(words) - 1


def check_placeholders():
    """No text asks for a number its spell or effect does not give."""
    extras = {}
    for table in (heroes.PASSIVES, enemies.EPASSIVES):
        for plist in table.values():
            for kind, ptype, *_ in plist:
                extras[kind] = EXTRA_VALUES.get(ptype, 0)
    for s in heroes.S + enemies.ES:
        count = extras.get(s["kind"], 0)
        for a, v in s["actions"]:
            if a == "target_effect":
                count += effect_value_count(v)
            elif a == "area_eot":
                count += 1 + effect_value_count(v.split(" ", 1)[1])
            else:
                count += DESC_VALUES[a]
        for text in (s["en_desc"], s["ru_desc"]):
            assert highest_placeholder(text) <= count, (s["kind"], text, count)
    # Effects shown on their own: items, bonuses, masteries, equipment, blessings, the dungeon, passives.
    shown = []
    for lst in list(items.COMBAT_ITEMS.values()) + list(items.ITEM_BONUSES.values()):
        shown += lst
    shown += [m[3] for m in items.MASTERIES if m[2] == "effect"]
    for pair in list(items.SLOT_SPECIAL.values()) + list(items.SLOT_FUSION.values()):
        shown += list(pair)
    shown += [b[2] for b in economy.BLESSINGS if b[2]]
    for e in maps.DUNGEON_EFFECTS:
        shown += [e[1], e[3]]
    for table in (heroes.PASSIVES, enemies.EPASSIVES):
        for plist in table.values():
            for kind, ptype, value, *_ in plist:
                if ptype == "apply_effect":
                    shown.append(value)
    effect_texts = texts.EFFECT_TEXTS
    for desc in shown:
        kind = desc.split(" ")[0]
        if kind == "on_hit_apply_effect":
            nested = re.findall(r"'([^']*)'", desc)[0]
            key, count = "on_hit_apply_effect_" + nested.split(" ")[0] + "_desc", effect_value_count(nested)
        else:
            key, count = kind + "_desc", effect_value_count(desc)
        for text in effect_texts[key]:
            assert highest_placeholder(text) <= count, (desc, text)
