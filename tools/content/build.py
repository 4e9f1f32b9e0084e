#!/usr/bin/env python3
"""Writes the balance tables under Assets/conf and the content texts of the language files.

The CSV files it writes are the shipped source of truth; run it again after changing the data here:
    python3 tools/content/build.py
"""

import json
import math
import os
import sys
from collections import OrderedDict

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
CONF = os.path.join(ROOT, "Assets", "conf")
LANG = os.path.join(ROOT, "Assets", "Resources", "Lang")

import checks  # noqa: E402
import economy  # noqa: E402
import enemies  # noqa: E402
import heroes  # noqa: E402
import items  # noqa: E402
import maps  # noqa: E402
import texts  # noqa: E402


def write(path, header, rows):
    full = os.path.join(CONF, path + ".csv")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    lines = [",".join(header)]
    for row in rows:
        cells = [str(c) for c in row]
        assert len(cells) == len(header), (path, row)
        for c in cells:
            assert "," not in c, (path, c)
            assert "; " not in c and " ;" not in c, (path, c)
        lines.append(",".join(cells))
    with open(full, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    return len(rows)


def fmt(value):
    if isinstance(value, float):
        return ("%.2f" % value).rstrip("0").rstrip(".") if value != int(value) else "%d.0" % value
    return str(value)


COUNTS = OrderedDict()
EN = OrderedDict()
RU = OrderedDict()


def text(group, key, en, ru):
    assert key not in EN.get(group, {}), key
    for g in EN:
        assert key not in EN[g], (g, key)
    EN.setdefault(group, OrderedDict())[key] = en
    RU.setdefault(group, OrderedDict())[key] = ru


# ---------------------------------------------------------------- heroes
def build_heroes():
    rows = []
    for kind, cls, phys, mag, speed, health, defence, cc, cd, unlock, soon in heroes.HEROES:
        for level in range(1, heroes.HERO_LEVELS + 1):
            g = 1 + heroes.HERO_GROWTH * (level - 1)
            cards = unlock if level == 1 else heroes.LEVEL_CARDS[level - 2]
            rows.append((kind, cls, level, round(phys * g), round(mag * g), speed, 100, round(health * g),
                         round(defence * g), fmt(cc), fmt(cd), cards, soon))
    COUNTS["hero"] = write("hero", ["kind", "class", "level", "damage_physical", "damage_magical", "action_speed",
                                    "move_speed", "health", "defence", "crit_chance", "crit_damage", "cards",
                                    "soon_in_game"], rows)
    merge = [(1, 1.0, 1.0, 1.0, 1.0), (2, 1.8, 1.3, 1.8, 1.8), (3, 3.0, 1.6, 3.0, 3.0), (4, 4.8, 2.0, 4.8, 4.8),
             (5, 7.2, 2.4, 7.2, 7.2)]
    COUNTS["hero_merge"] = write("hero_merge", ["stars", "health_scale", "defence_scale", "physical_damage_scale",
                                                "magical_damage_scale"],
                                 [(s, fmt(h), fmt(d), fmt(p), fmt(m)) for s, h, d, p, m in merge])
    for kind, (name, title, role, rname, rtitle, rrole, story, rstory) in heroes.HERO_TEXTS.items():
        # The display name is the roster's; the personal name lives in the story.
        text("heroes", kind, *heroes.ROSTER_NAMES[kind])
        text("heroes", "info_" + kind, role, rrole)
        text("heroes", "story_" + kind, story, rstory)
        text("heroes", kind + "_item", heroes.ROSTER_NAMES[kind][0] + " cards", "Карты: " + heroes.ROSTER_NAMES[kind][1])
    for cls, (en, ru) in heroes.CLASS_TEXTS.items():
        text("heroes", cls + "_heroclass", en, ru)


SPELL_HEADER = ["kind", "level", "rarity", "mana", "speed_cast", "class", "subclass", "requirement", "targeting",
                "distance", "type", "enabled", "power", "hit_type", "action1", "value1", "action2", "value2",
                "action3", "value3"]


def spell_rows(spells, hero_classes):
    out = {}
    for s in spells:
        cls = hero_classes.get(s["hero"], "")
        acts = list(s["actions"]) + [("", "")] * (3 - len(s["actions"]))
        row = [s["kind"], 1, s["rarity"], s["mana"], s["speed"], cls, s["hero"] if cls else "", "", s["targeting"],
               s["distance"], s["type"], 1, s["power"], s["hit"]]
        for a, v in acts:
            row += [a, v]
        out.setdefault(s["table"], []).append(row)
        text("spells", s["kind"], s["en"], s["ru"])
        text("spells", s["kind"] + "_desc", s["en_desc"], s["ru_desc"])
    return out


def with_values(template, desc):
    """An effect text with the numbers of an effect description (kind and values) in its placeholders."""
    values = desc.split(" ")[1:]
    for i, value in enumerate(values, 1):
        template = template.replace(f"__VALUE{i}__", value)
    return template.replace("__VALUE__", values[0] if values else "")


def build_spells():
    classes = {h[0]: h[1] for h in heroes.HEROES}
    tables = spell_rows(heroes.S, classes)
    etables = spell_rows(enemies.ES, {})
    COUNTS["combat/spells"] = write("combat/spells", SPELL_HEADER, tables["spells"])
    COUNTS["combat/passive_spells"] = write("combat/passive_spells", SPELL_HEADER, tables["passive_spells"])
    COUNTS["combat/enemy_spells"] = write("combat/enemy_spells", SPELL_HEADER, etables["enemy_spells"])
    COUNTS["combat/passive_enemy_spells"] = write("combat/passive_enemy_spells", SPELL_HEADER,
                                                  etables["passive_enemy_spells"])
    rows = []
    soon = {h[0] for h in heroes.HEROES if h[-1]}
    for table in (heroes.PASSIVES, enemies.EPASSIVES):
        for kind, plist in table.items():
            row = [kind]
            for p in plist + [("", "", "", None, None, None, None)] * (2 - len(plist)):
                row += [p[0], p[1], p[2]]
                if p[0] and p[3]:
                    text("passives", p[0], p[3], p[4])
                if p[0] and p[5]:
                    text("passives", p[0] + "_desc", p[5], p[6])
                elif p[0] and kind in soon and p[1] == "apply_effect":
                    # A hero still to come shows its passives' own texts as they stand: the effect's text
                    # with its numbers written in.
                    en, ru = texts.EFFECT_TEXTS[p[2].split(" ")[0] + "_desc"]
                    text("passives", p[0] + "_desc", with_values(en, p[2]), with_values(ru, p[2]))
            rows.append(row)
    COUNTS["combat/passives"] = write("combat/passives", ["kind", "passive1_kind", "passive1", "passive1_value",
                                                          "passive2_kind", "passive2", "passive2_value"], rows)


# ---------------------------------------------------------------- enemies and maps
def build_enemies():
    rows = []
    for kind, etype, phys, mag, speed, health, defence, res, weak in enemies.ENEMIES:
        rows.append((kind, etype, phys, mag, speed, health, defence, 100, 0, "", "", res, weak))
        en, ru, story, rstory = enemies.ENEMY_TEXTS[kind]
        text("enemies", kind, en, ru)
        text("enemies", "story_" + kind, story, rstory)
    COUNTS["combat/enemy"] = write("combat/enemy", ["kind", "type", "damage_physical", "damage_magical",
                                                    "action_speed", "health", "defence", "move_speed", "special_hit",
                                                    "special", "special_rarity", "resistance", "weakness"], rows)


def stage_rows(preset):
    rows = []
    for c in range(1, preset + 1):
        if c == 1 or c == preset:
            stage = ""
        elif c % 2 == 0:
            stage = "mastery"
        else:
            stage = "shop_gain"
        rows.append((preset, c, 3 + c, stage, 1))
    return rows


def build_maps():
    level_rows = []
    for m, biome, en, ru, count, energy in maps.MAPS:
        layouts = maps.LAYOUTS[m]
        assert len(layouts) == count, m
        for index, groups in enumerate(layouts):
            level_rows.append((m, index, "".join("[" + g + "]" for g in groups)))
        text("maps", "map_%d" % m, en, ru)
    COUNTS["combat/levels"] = write("combat/levels", ["map", "index", "level"], level_rows)
    presets = sorted({m[4] for m in maps.MAPS})
    rows = []
    for p in presets:
        rows += stage_rows(p)
    COUNTS["combat/level_stage"] = write("combat/level_stage", ["preset", "combat_number", "win_coin_reward", "stage",
                                                                "stars"], rows)
    COUNTS["combat/region_levels"] = write("combat/region_levels", ["region", "level", "energy", "biome"],
                                           [(1, m[0], m[5], m[1]) for m in maps.MAPS])
    rows = []
    for i, m in enumerate(maps.MAPS):
        rows.append((m[0], fmt(maps.BASE_DAMAGE[i]), fmt(maps.BASE_HEALTH[i]), fmt(maps.BASE_DEFENCE[i]),
                     fmt(maps.ADD_DAMAGE), fmt(maps.ADD_HEALTH), fmt(maps.ADD_DEFENCE)))
    COUNTS["combat_difficulties/normal/level_difficulties"] = write(
        "combat_difficulties/normal/level_difficulties",
        ["map_id", "base_damage", "base_health", "base_defence", "add_damage", "add_health", "add_defence"], rows)
    COUNTS["combat_difficulties/normal/map_rewards"] = write(
        "combat_difficulties/normal/map_rewards",
        ["map_id", "one_time_reward", "step_prize", "map_prize", "map_chance_prize"],
        [(m, *maps.REWARDS[m]) for m in sorted(maps.REWARDS)])
    COUNTS["rewards_scaling"] = write("rewards_scaling", ["min_lvl", "max_lvl", "gold_multi", "equip_multi",
                                                          "shard_common_multi", "shard_rare_multi", "steel_multi",
                                                          "silver_multi"],
                                      [tuple(fmt(v) for v in r) for r in maps.SCALING])
    # Dungeon
    rows = []
    for stage in range(1, 31):
        layout = maps.dungeon_layout(stage)
        for index, groups in enumerate((layout, maps.mirrored(layout))):
            rows.append((stage, index, "".join("[" + g + "]" for g in groups)))
    COUNTS["dungeon/dungeon_levels"] = write("dungeon/dungeon_levels", ["map", "index", "level"], rows)
    rows = []
    for c in range(1, 31):
        stage = "" if c % 5 == 0 else ("mastery" if c % 2 == 0 else "shop_gain")
        rows.append((30, c, 5, stage, 1))
    COUNTS["dungeon/dungeon_stage"] = write("dungeon/dungeon_stage", ["preset", "combat_number", "win_coin_reward",
                                                                      "stage", "stars"], rows)
    COUNTS["dungeon/dungeon_effects"] = write(
        "dungeon/dungeon_effects", ["index", "upside_target", "upside_effect", "downside_target", "downside_effect"],
        [(i, e[0], e[1], e[2], e[3]) for i, e in enumerate(maps.DUNGEON_EFFECTS)])
    for i, e in enumerate(maps.DUNGEON_EFFECTS):
        text("dungeon", "dungeon_effect_%d" % i, e[4], e[5])


# ---------------------------------------------------------------- items and equipment
def build_items():
    rows = []
    for t, effects in items.COMBAT_ITEMS.items():
        for r, e in zip(items.RARITIES, effects):
            rows.append((t, r, e, items.SHOP_WEIGHT[r], items.SHOP_PRICE[r]))
    for r, w, p in items.BOOKS:
        rows.append(("book", r, "", w, p))
    COUNTS["combat/items"] = write("combat/items", ["item_type", "item_rarity", "effect", "shop_drop_weight",
                                                    "shop_price_coins"], rows)
    rows = [(k, e) for k, lst in items.ITEM_BONUSES.items() for e in lst]
    COUNTS["combat/item_bonuses"] = write("combat/item_bonuses", ["item_kind", "candidate_bonus_effect"], rows)
    for t, (en, ru) in items.ITEM_TEXTS.items():
        text("items", t + "_item", en, ru)
        for r in items.RARITIES:
            if t == "book" and r not in ("common", "rare"):
                continue
            ren, rru = items.RARITY_TEXTS[r]
            text("items", "%s_%s_item" % (t, r), "%s %s" % (ren, en), "%s: %s" % (ru, rru.lower()))
    COUNTS["combat/mastery"] = write("combat/mastery", ["kind", "rarity", "type", "value"], items.MASTERIES)
    for k, (en, ru) in items.MASTERY_TEXTS.items():
        text("masteries", k, en, ru)


def equipment_stats(slot, rarity, cls, level):
    base = items.SLOTS[slot][1]
    f = items.RARITY_FACTOR[rarity] * (1 + items.EQUIP_GROWTH * (level - 1))
    health, defence, phys, mag, speed, cc, cd = base
    if slot in ("weapon", "gloves", "special") and cls != "all":
        if cls in items.MAGIC_CLASSES:
            phys = 0
        else:
            mag = 0
    elif slot in ("weapon", "gloves", "special"):
        # Items for everyone split their damage between both kinds.
        phys, mag = phys * 0.5, mag * 0.5
    return (round(health * f), round(defence * f), round(phys * f), round(mag * f), round(speed * f),
            fmt(round(cc * f, 1) * 1.0), fmt(round(cd * f, 1) * 1.0))


def build_equipment():
    header = ["kind", "level", "rarity", "class", "health", "defence", "damage_physical", "damage_magical",
              "action_speed", "crit_chance", "crit_damage", "special", "special_2", "set"]
    files = {"amulet": "amulet", "armor": "armor", "boots": "boots", "gloves": "gloves", "helmet": "helmet",
             "special": "special", "weapon": "weapon"}
    fusion = []
    for slot, kinds in items.EQUIPMENT.items():
        rows = []
        s1, s2 = items.SLOT_SPECIAL[slot]
        for kind, rarity, cls, en, ru in kinds:
            assert kind.startswith(items.SLOTS[slot][0]), kind
            sp1 = s1 if rarity != "common" else ""
            sp2 = s2 if rarity in ("epic", "legend") else ""
            for level in range(1, items.EQUIP_LEVELS + 1):
                rows.append((kind, level, rarity, cls, *equipment_stats(slot, rarity, cls, level), sp1, sp2, ""))
            fusion.append((kind, *items.SLOT_FUSION[slot]))
            text("equipment", kind + "_item", en, ru)
            text("equipment", kind, en, ru)
        COUNTS["equipments/" + files[slot]] = write("equipments/" + files[slot], header, rows)
    COUNTS["equipments/equip_merge"] = write("equipments/equip_merge",
                                             ["kind", "special1", "special2", "special3", "special4"], fusion)
    rows = []
    for r in items.RARITIES:
        metal, base = items.UPTURN_METAL[r]
        for level in range(1, 30):
            g = items.UPTURN_GROWTH ** (level - 1)
            price = "gold_coin %d;%s %d" % (round(items.UPTURN_GOLD[r] * g), metal, round(base * g))
            # The top levels of legendary items also take the rarest metal.
            if r == "legend" and level >= items.VIBRANIUM_FROM:
                price += ";vibranium %d" % (level - items.VIBRANIUM_FROM + 1)
            rows.append((r, level, price))
    COUNTS["equipments/upturn"] = write("equipments/upturn", ["rarity", "level", "resources"], rows)
    COUNTS["equipments/forging"] = write("equipments/forging", ["type", "rarity", "cost"], items.FORGING)


# ---------------------------------------------------------------- economy
def build_economy():
    COUNTS["shop_items"] = write("shop_items", ["kind", "rewards", "price", "price_type", "rarity",
                                                "start_requirement", "stop_requirement", "hidden", "category"],
                                 economy.SHOP_ITEMS)
    COUNTS["shop_loot_boxes"] = write("shop_loot_boxes", [
        "kind", "group", "lootbox_type", "is_big_view", "init_reward", "normal_reward", "reward_probability",
        "normal_reward_count", "limit_drop", "cool_reward", "cool_reward_open_count", "open_price_1",
        "open_price_2", "open_ads_enabled", "open_ads_init_timeout", "open_ads_normal_timeout"], economy.LOOT_BOXES)
    for lb in economy.LOOT_BOXES:
        probs = [float(p) for p in lb[6].split(";")]
        assert len(probs) == len(lb[5].split(";")) and abs(sum(probs) - 100) < 1e-6, lb[0]
    COUNTS["shop_daily_offers"] = write("shop_daily_offers", ["slot_number", "possible_reward",
                                                              "possible_reward_price", "possible_reward_weight",
                                                              "type", "hidden"], economy.DAILY_OFFERS)
    qh = ["task", "count", "scale_count", "requirement"]
    COUNTS["daily_quests/daily_quests"] = write("daily_quests/daily_quests", qh, economy.DAILY_QUESTS)
    COUNTS["daily_quests/weekly_quests"] = write("daily_quests/weekly_quests", qh, economy.WEEKLY_QUESTS)
    rh = ["id", "rarity", "reward"]
    COUNTS["daily_quests/daily_quest_rewards"] = write("daily_quests/daily_quest_rewards", rh,
                                                       economy.DAILY_QUEST_REWARDS)
    COUNTS["daily_quests/weekly_quest_rewards"] = write("daily_quests/weekly_quest_rewards", rh,
                                                        economy.WEEKLY_QUEST_REWARDS)
    COUNTS["daily_quests/daily_rewards"] = write("daily_quests/daily_rewards", ["day", "rewards"],
                                                 economy.daily_rewards())
    COUNTS["combat/blessings"] = write("combat/blessings", ["kind", "level", "effect", "drops_bonus", "requirement"],
                                       economy.BLESSINGS)
    for k, (en, ru) in economy.BLESSING_TEXTS.items():
        text("blessings", k, en, ru)


def build_effects():
    rows = [(k, cat, texts.EFFECT_ICON[k]) for k, cat in texts.EFFECT_CATEGORY.items()]
    COUNTS["combat/effects"] = write("combat/effects", ["kind", "category", "icon"], rows)
    for k, (en, ru) in texts.EFFECT_TEXTS.items():
        text("effects", k, en, ru)


def build_lang():
    for group, entries in texts.UI_GROUPS.items():
        for k, (en, ru) in entries.items():
            text(group, k, en, ru)
    for code, data in (("EN", EN), ("RU", RU)):
        path = os.path.join(LANG, "Lang%s.json" % code)
        with open(path, encoding="utf-8") as f:
            current = json.load(f, object_pairs_hook=OrderedDict)
        for group in data:
            current[group] = data[group]
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            json.dump(current, f, ensure_ascii=False, indent=2)
            f.write("\n")


def main():
    checks.run()
    build_heroes()
    build_spells()
    build_enemies()
    build_maps()
    build_items()
    build_equipment()
    build_economy()
    build_effects()
    build_lang()
    total = sum(len(v) for v in EN.values())
    for k, v in COUNTS.items():
        print("%-48s %5d rows" % (k, v))
    print("language keys written: %d per language" % total)


if __name__ == "__main__":
    main()
