"""Maps, their levels and layouts, balance, rewards, and the dungeon.

Layout rows count from the enemy side's first row (0, nearest the player) to 6; columns 0..6. Melee
enemies stand in front, casters behind, obstacles give cover without closing anyone in.
"""

# map id, region biome, EN name, RU name, level count, energy
MAPS = [
    (1, "forest_adventures", "Whisperwood Edge", "Опушка Шепчущего леса", 3, 2),
    (2, "forest_exile", "Murkmire", "Трясина", 4, 3),
    (3, "desert_adventures", "Sunscorch Dunes", "Знойные дюны", 5, 3),
    (4, "ice_adventures", "Frostpeak", "Морозный пик", 5, 4),
    (5, "ice_exile", "Glimmer Mines", "Мерцающие шахты", 6, 4),
    (6, "desert_exile", "Hollow Graves", "Пустые могилы", 6, 4),
    (7, "fire_adventures", "Ember Caldera", "Огненная кальдера", 7, 5),
    (8, "fire_exile", "The Fallen Keep", "Павшая крепость", 7, 5),
    (9, "forest_adventures", "Deep Whisperwood", "Чаща Шепчущего леса", 8, 5),
    (10, "ice_exile", "Frozen Depths", "Ледяные глубины", 8, 6),
    (11, "desert_exile", "Tomb of Kings", "Гробница царей", 9, 6),
    (12, "fire_exile", "Heart of Cinders", "Сердце пепла", 10, 6),
]

# Hand-made layouts: per map a list of levels, each a list of groups "x;y;kind[;item...]".
O = "obstacle"
LAYOUTS = {
    1: [
        ["3;2;en_goblin;sword"],
        ["2;1;en_wolf", "4;1;en_wolf;armor"],
        ["3;3;en_treant", "1;1;en_goblin", "5;1;en_goblin;staff"],
    ],
    2: [
        ["2;1;en_goblin", "4;1;en_goblin", "3;3;en_toad;bow"],
        ["1;1;en_mosquito", "5;1;en_mosquito", "3;2;en_toad", "3;0;" + O],
        ["2;1;en_wolf;sword", "4;1;en_wolf", "2;3;en_toad", "4;3;en_toad;shield"],
        ["3;4;en_ooze", "2;1;en_mosquito", "4;1;en_mosquito", "3;2;en_toad;armor"],
    ],
    3: [
        ["2;1;en_scorpion", "4;1;en_scorpion", "3;3;en_cactus;sword"],
        ["1;1;en_cactus", "5;1;en_cactus", "3;2;en_scorpion;bow", "3;0;" + O],
        ["2;1;en_scorpion", "4;1;en_scorpion;armor", "3;4;en_mummy"],
        ["1;0;en_cactus", "3;0;en_cactus", "5;0;en_cactus", "2;3;en_scorpion", "4;3;en_scorpion;staff",
         "3;2;" + O],
        ["3;4;en_mummy;shield", "1;4;en_mummy", "2;1;en_cactus", "4;1;en_scorpion;sword"],
    ],
    4: [
        ["2;1;en_snowman", "4;1;en_snowman", "3;4;en_owl;staff"],
        ["1;1;en_wolf", "5;1;en_wolf", "2;4;en_owl", "4;4;en_owl;bow", "3;2;" + O],
        ["2;1;en_snowman;armor", "4;1;en_snowman", "3;3;en_yeti"],
        ["1;0;en_wolf", "3;0;en_wolf;sword", "5;0;en_wolf", "2;4;en_snowman", "4;4;en_owl", "0;2;" + O,
         "6;2;" + O],
        ["3;3;en_yeti;shield", "1;2;en_yeti", "2;5;en_owl", "4;5;en_owl;staff", "5;1;en_snowman"],
    ],
    5: [
        ["2;1;en_kobold", "4;1;en_kobold", "3;3;en_bat;bow"],
        ["1;2;en_bat", "5;2;en_bat", "3;1;en_kobold;sword", "3;3;" + O],
        ["2;1;en_kobold", "4;1;en_kobold;armor", "1;4;en_bat", "5;4;en_bat", "3;0;" + O],
        ["3;3;en_golem", "2;1;en_kobold", "4;1;en_kobold;staff"],
        ["1;1;en_kobold", "3;1;en_kobold", "5;1;en_kobold", "2;4;en_bat;bow", "4;4;en_bat", "0;3;" + O,
         "6;3;" + O],
        ["3;4;en_golem;shield;armor", "1;3;en_golem", "2;1;en_kobold", "4;1;en_bat;sword", "5;2;en_bat"],
    ],
    6: [
        ["2;1;en_skeleton", "4;1;en_skeleton", "3;3;en_ghost;staff"],
        ["1;1;en_skeleton", "5;1;en_skeleton;sword", "2;4;en_ghost", "4;4;en_ghost", "3;2;" + O],
        ["2;1;en_skeleton", "3;1;en_skeleton;armor", "4;1;en_skeleton", "3;4;en_ghost;bow"],
        ["1;3;en_ghost", "3;3;en_ghost;staff", "5;3;en_ghost", "2;0;en_skeleton", "4;0;en_skeleton",
         "0;1;" + O, "6;1;" + O],
        ["2;1;en_skeleton;shield", "4;1;en_skeleton", "2;4;en_ghost", "4;4;en_ghost;bow", "3;2;en_bat"],
        ["3;5;en_lich;staff", "1;2;en_skeleton", "3;1;en_skeleton;shield", "5;2;en_skeleton", "2;4;en_ghost",
         "4;4;en_ghost"],
    ],
    7: [
        ["2;1;en_imp", "4;1;en_imp", "3;3;en_imp;staff"],
        ["1;1;en_imp", "5;1;en_imp;bow", "3;3;en_hellhound", "3;1;" + O],
        ["2;0;en_kobold", "4;0;en_kobold;armor", "1;3;en_imp", "3;3;en_imp", "5;3;en_imp"],
        ["2;2;en_hellhound;sword", "4;2;en_hellhound", "3;5;en_imp", "0;1;" + O, "6;1;" + O],
        ["1;1;en_kobold", "3;1;en_kobold;shield", "5;1;en_kobold", "2;4;en_imp;staff", "4;4;en_imp",
         "3;3;" + O],
        ["3;3;en_hellhound;sword;armor", "1;2;en_hellhound", "5;2;en_hellhound", "2;5;en_imp", "4;5;en_imp"],
        ["3;5;en_dragon;shield", "3;2;en_hellhound;bow", "1;1;en_imp", "5;1;en_imp"],
    ],
    8: [
        ["2;1;en_gargoyle", "4;1;en_gargoyle", "3;4;en_ghost;staff"],
        ["1;1;en_skeleton", "3;1;en_skeleton", "5;1;en_skeleton;sword", "3;4;en_darkknight"],
        ["2;1;en_gargoyle;armor", "4;1;en_gargoyle", "2;4;en_owl", "4;4;en_owl", "3;2;" + O],
        ["3;2;en_ogre", "1;1;en_gargoyle", "5;1;en_gargoyle;bow", "0;3;" + O, "6;3;" + O],
        ["2;2;en_darkknight;shield", "4;2;en_darkknight", "3;5;en_ghost", "1;5;en_ghost;staff"],
        ["2;1;en_ogre;sword", "4;1;en_gargoyle", "2;4;en_ghost", "4;4;en_ghost", "3;3;" + O],
        ["3;4;en_darkknight;sword;shield", "3;1;en_ogre;armor", "1;5;en_ghost", "5;5;en_ghost"],
    ],
    9: [
        ["1;1;en_wolf", "3;1;en_wolf", "5;1;en_wolf;sword", "3;3;en_goblin"],
        ["2;1;en_goblin;armor", "4;1;en_goblin", "2;4;en_toad", "4;4;en_toad", "3;2;" + O],
        ["2;1;en_mosquito", "4;1;en_mosquito;bow", "3;3;en_ogre", "1;4;en_toad"],
        ["1;0;en_wolf", "2;0;en_wolf", "4;0;en_wolf;sword", "5;0;en_wolf", "3;4;en_toad;staff", "0;2;" + O,
         "6;2;" + O],
        ["3;3;en_ooze;shield", "2;1;en_goblin", "4;1;en_goblin"],
        ["2;1;en_goblin;armor", "4;1;en_goblin", "1;4;en_toad", "3;4;en_toad", "5;4;en_toad;staff",
         "3;2;" + O],
        ["2;2;en_ogre", "4;2;en_ogre;sword", "3;5;en_toad", "1;1;en_mosquito", "5;1;en_mosquito"],
        ["3;5;en_treant;staff;armor", "1;2;en_wolf", "5;2;en_wolf", "2;1;en_goblin", "4;1;en_goblin;shield",
         "3;3;en_toad"],
    ],
    10: [
        ["2;1;en_kobold", "4;1;en_kobold", "3;3;en_snowman;staff"],
        ["1;1;en_snowman", "5;1;en_snowman;bow", "2;4;en_owl", "4;4;en_owl", "3;2;" + O],
        ["3;2;en_golem", "1;4;en_bat", "5;4;en_bat;sword"],
        ["2;1;en_kobold;armor", "4;1;en_kobold", "3;3;en_yeti", "0;2;" + O, "6;2;" + O],
        ["1;1;en_bat", "3;1;en_bat", "5;1;en_bat;bow", "2;4;en_owl", "4;4;en_owl;staff"],
        ["2;2;en_yeti;sword", "4;2;en_golem", "3;5;en_owl", "3;1;" + O],
        ["1;1;en_kobold", "3;1;en_kobold;shield", "5;1;en_kobold", "2;4;en_snowman", "4;4;en_snowman",
         "3;5;en_owl"],
        ["3;4;en_golem;shield;armor", "3;1;en_yeti;sword", "2;5;en_owl", "4;5;en_bat"],
    ],
    11: [
        ["2;1;en_scorpion", "4;1;en_scorpion", "3;3;en_skeleton;sword"],
        ["1;1;en_skeleton", "5;1;en_skeleton", "2;4;en_ghost;staff", "4;4;en_ghost", "3;2;" + O],
        ["2;1;en_cactus", "4;1;en_cactus;armor", "3;4;en_mummy"],
        ["1;0;en_skeleton", "3;0;en_skeleton", "5;0;en_skeleton;shield", "2;3;en_ghost", "4;3;en_ghost",
         "0;2;" + O, "6;2;" + O],
        ["2;2;en_mummy;staff", "4;2;en_mummy", "3;0;en_scorpion"],
        ["2;1;en_scorpion;bow", "4;1;en_scorpion", "3;3;en_darkknight", "1;4;en_ghost", "5;4;en_ghost"],
        ["1;1;en_cactus", "3;1;en_cactus;sword", "5;1;en_cactus", "2;4;en_mummy", "4;4;en_ghost",
         "3;2;" + O],
        ["2;2;en_darkknight;armor", "4;2;en_mummy", "3;5;en_ghost;staff", "1;1;en_skeleton", "5;1;en_skeleton"],
        ["3;5;en_lich;staff", "3;3;en_mummy", "1;1;en_skeleton", "3;1;en_skeleton",
         "5;1;en_skeleton"],
    ],
    12: [
        ["2;1;en_imp", "4;1;en_imp", "3;3;en_gargoyle;sword"],
        ["1;1;en_gargoyle", "5;1;en_gargoyle", "2;4;en_imp;staff", "4;4;en_imp", "3;2;" + O],
        ["3;2;en_hellhound", "1;4;en_imp", "5;4;en_imp;bow"],
        ["2;1;en_gargoyle;armor", "4;1;en_gargoyle", "3;4;en_darkknight", "0;2;" + O, "6;2;" + O],
        ["2;2;en_ogre", "4;2;en_hellhound;sword", "3;5;en_imp"],
        ["1;1;en_imp", "3;1;en_imp", "5;1;en_imp;shield", "2;4;en_ghost", "4;4;en_ghost", "3;2;" + O],
        ["2;2;en_darkknight;sword", "4;2;en_darkknight", "3;5;en_imp;staff", "3;0;en_gargoyle"],
        ["2;1;en_ogre;armor", "4;1;en_ogre", "2;4;en_imp", "4;4;en_imp", "3;3;" + O],
        ["2;2;en_hellhound", "4;2;en_imp;bow", "3;4;en_yeti", "1;5;en_imp", "5;5;en_imp"],
        ["3;5;en_dragon;sword", "3;2;en_imp", "1;1;en_imp", "5;1;en_imp"],
    ],
}

# Balance curve: base factors of map m, add factors per level of the map (see docs/content.md).
BASE_HEALTH = [0.45, 0.6, 0.95, 1.5, 1.8, 2.15, 2.35, 2.45, 2.75, 3.15, 3.0, 3.1]
BASE_DAMAGE = [0.45, 0.6, 0.9, 1.25, 1.4, 1.65, 1.85, 1.95, 2.2, 2.5, 2.35, 2.45]
BASE_DEFENCE = [0.5, 0.7, 0.85, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.6, 1.6]
ADD_HEALTH = 0.06
ADD_DAMAGE = 0.05
ADD_DEFENCE = 0.03

# Map rewards: one-time reward, step prize, map prize, chance prizes.
REWARDS = {
    1: ("hr_mage_forest 20;ar_leaf_robe 1;gold_coin 40;steel 4", "gold_coin 5",
        "gold_coin 60;shard_common 1", "crystal 5 50"),
    2: ("hr_paladin 30;gold_coin 100", "gold_coin 6;steel 1", "gold_coin 80;equip_random_common 1",
        "shard_common 1 50;crystal 5 30"),
    3: ("hr_elven_archer 30;crystal 30;steel 20", "gold_coin 8;steel 1", "gold_coin 100;equip_random_common 1;hero_card_random 2 4",
        "shard_common 2 50;key_lb_chest_0 1 20"),
    4: ("hr_pyromancer 30;crystal 30;silver 10", "gold_coin 9;steel 2", "gold_coin 120;equip_random 1;hero_card_random 2 5",
        "shard_rare 1 25;key_lb_chest_1 1 15"),
    5: ("hr_berserker 40;crystal 40;silver 15", "gold_coin 10;steel 2", "gold_coin 140;equip_random 1;hero_card_random 3 5",
        "shard_rare 1 30;silver 5 40"),
    6: ("hr_assassin 40;crystal 40;mithril 5", "gold_coin 11;silver 1", "gold_coin 160;equip_random_rare 1;hero_card_random 3 6",
        "shard_rare 1 35;key_lb_chest_1 1 20"),
    7: ("hr_bard 40;crystal 50;mithril 8", "gold_coin 12;silver 1", "gold_coin 180;equip_random 1 2;hero_card_random 3 6",
        "shard_rare 2 30;mithril 3 30"),
    8: ("crystal 60;key_lb_chest_2 1;mithril 10", "gold_coin 13;silver 2", "gold_coin 200;equip_random_rare 1;hero_card_random 4 7",
        "shard_epic 1 15;key_lb_chest_2 1 10"),
    9: ("crystal 70;key_lb_chest_2 1;duranium 5", "gold_coin 14;silver 2", "gold_coin 220;equip_random 1 2;hero_card_random 4 8",
        "shard_epic 1 20;duranium 2 30"),
    10: ("crystal 80;key_lb_chest_3 1;duranium 8", "gold_coin 15;mithril 1", "gold_coin 240;equip_random_rare 1 2;hero_card_random 5 8",
         "shard_epic 1 25;key_lb_chest_3 1 10"),
    11: ("crystal 90;key_lb_chest_3 1;vibranium 5", "gold_coin 16;mithril 1", "gold_coin 260;equip_random_epic 1;hero_card_random 5 9",
         "shard_legend 1 10;vibranium 2 25"),
    12: ("crystal 120;key_lb_chest_4 1;vibranium 10", "gold_coin 18;mithril 2", "gold_coin 300;equip_random_epic 1;hero_card_random 6 10",
         "shard_legend 1 20;key_lb_chest_4 1 10"),
}

# rewards_scaling: map ranges and multipliers for gold, equipment, common and rare shards, steel, silver.
SCALING = [(1, 4, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0), (5, 8, 1.25, 1.0, 1.2, 1.2, 1.25, 1.25),
           (9, 12, 1.5, 1.0, 1.5, 1.5, 1.5, 1.5)]

# --- The dungeon: 30 stages of one level each, climbing through every biome.
DUNGEON_POOLS = [
    ["en_wolf", "en_goblin"], ["en_toad", "en_mosquito"], ["en_scorpion", "en_cactus"],
    ["en_snowman", "en_owl"], ["en_kobold", "en_bat"], ["en_skeleton", "en_ghost"],
    ["en_imp", "en_kobold"], ["en_gargoyle", "en_skeleton"],
]
DUNGEON_ELITES = ["en_mummy", "en_yeti", "en_golem", "en_hellhound", "en_darkknight", "en_ogre"]
DUNGEON_BOSSES = ["en_treant", "en_ooze", "en_lich", "en_dragon"]
ITEM_WORDS = ["sword", "staff", "bow", "armor", "shield"]


def dungeon_layout(stage):
    """Stage 1..30: every fifth stage an elite or a boss fight, enemy count growing with the stage."""
    pool = DUNGEON_POOLS[(stage - 1) % len(DUNGEON_POOLS)]
    front, back = pool[0], pool[1]
    groups = []
    item = ITEM_WORDS[stage % len(ITEM_WORDS)]
    if stage % 10 == 0:
        boss = DUNGEON_BOSSES[(stage // 10 - 1) % len(DUNGEON_BOSSES)]
        groups.append(f"3;5;{boss};{item}")
        groups += [f"2;2;{front}", f"4;2;{front}"]
        if stage >= 20:
            groups += [f"1;1;{back}", f"5;1;{back}"]
        if stage == 30:
            groups.append(f"3;3;{DUNGEON_BOSSES[3]}")
        return groups
    if stage % 5 == 0:
        elite = DUNGEON_ELITES[(stage // 5 - 1) % len(DUNGEON_ELITES)]
        groups += [f"3;3;{elite};{item}", f"2;1;{front}", f"4;1;{front}"]
        if stage > 10:
            groups.append(f"3;5;{back}")
        return groups
    count = 2 + min(4, stage // 4)
    front_cells = ["2;1", "4;1", "3;0", "1;1", "5;1"]
    back_cells = ["3;4", "1;4", "5;4"]
    for i in range(count):
        if i % 2 == 0 and front_cells:
            cell = front_cells.pop(0)
            kind = front
        else:
            cell = back_cells.pop(0) if back_cells else front_cells.pop(0)
            kind = back
        groups.append(f"{cell};{kind}" + (f";{item}" if i == 0 else ""))
    if stage > 6 and stage % 3 == 0:
        groups.append("3;2;obstacle")
    return groups


def mirrored(groups):
    """The same stage seen in a mirror: a second layout the day can draw."""
    out = []
    for g in groups:
        parts = g.split(";")
        parts[0] = str(6 - int(parts[0]))
        out.append(";".join(parts))
    return out


# Day effects: an upside and a downside, each for the player's side or the enemy's.
DUNGEON_EFFECTS = [
    ("player", "inc_phys_damage 20", "enemy", "inc_health 20",
     "Sharp Blades", "Острые клинки"),
    ("player", "inc_magic_damage 20", "enemy", "inc_defence 25",
     "Starry Night", "Звёздная ночь"),
    ("player", "inc_health 20", "player", "dec_action_speed 10",
     "Heavy Armour", "Тяжёлые доспехи"),
    ("enemy", "dec_health 15", "enemy", "inc_all_damage 15",
     "Wild Foes", "Дикие враги"),
    ("player", "inc_action_speed 15", "player", "dec_health 10",
     "Quick March", "Быстрый марш"),
    ("player", "inc_crit_chance 15", "enemy", "inc_evasion 15",
     "Lucky Day", "Удачный день"),
    ("player", "on_hit_lifesteal 10", "enemy", "on_hit_lifesteal 10",
     "Blood Moon", "Кровавая луна"),
    ("player", "inc_defence 30", "player", "dec_all_damage 10",
     "Stone Skin", "Каменная кожа"),
]
