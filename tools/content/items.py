"""Combat items, item bonuses, masteries, castle equipment, its upgrades, forging and fusion."""

RARITIES = ["common", "rare", "epic", "legend"]

# Combat items: base effect per rarity; shop weight and coin price per rarity.
COMBAT_ITEMS = {
    "sword": ["inc_phys_damage 10", "inc_phys_damage 20", "inc_phys_damage 35", "inc_phys_damage 55"],
    "staff": ["inc_magic_damage 10", "inc_magic_damage 20", "inc_magic_damage 35", "inc_magic_damage 55"],
    "bow": ["inc_crit_chance 5", "inc_crit_chance 10", "inc_crit_chance 16", "inc_crit_chance 24"],
    "armor": ["inc_health 10", "inc_health 20", "inc_health 35", "inc_health 55"],
    "shield": ["inc_defence 15", "inc_defence 30", "inc_defence 50", "inc_defence 75"],
}
SHOP_WEIGHT = {"common": 10, "rare": 5, "epic": 2, "legend": 0}
SHOP_PRICE = {"common": 3, "rare": 6, "epic": 12, "legend": 24}
# Books raise a hero's stars; a common book up to 2 stars, a rare one up to 4.
BOOKS = [("common", 4, 5), ("rare", 2, 10)]

ITEM_TEXTS = {
    "sword": ("Sword", "Меч"), "staff": ("Staff", "Посох"), "bow": ("Bow", "Лук"), "armor": ("Armour", "Доспех"),
    "shield": ("Shield", "Щит"), "book": ("Book of Stars", "Книга звёзд"),
}
RARITY_TEXTS = {"common": ("Common", "Обычный"), "rare": ("Rare", "Редкий"), "epic": ("Epic", "Эпический"),
                "legend": ("Legendary", "Легендарный"), "ancient": ("Ancient", "Древний")}

# Random bonuses drawn for epic (1) and legendary (3) items from the run's shop.
ITEM_BONUSES = {
    "sword_epic": ["inc_crit_damage 20", "on_hit_lifesteal 8", "inc_action_speed 8"],
    "sword_legend": ["inc_crit_damage 35", "on_hit_lifesteal 12", "mult_crit_chance 30", "inc_action_speed 12",
                     "on_hit_apply_effect 15 'stun 1'"],
    "staff_epic": ["inc_mana_on_hit 15", "inc_buff_efficacy 15", "inc_dot_damage 20"],
    "staff_legend": ["inc_mana_on_hit 25", "inc_buff_efficacy 25", "inc_dot_damage 35",
                     "on_hit_apply_effect 20 'dec_magic_damage 20 3'"],
    "bow_epic": ["inc_evasion 10", "inc_crit_damage 20", "inc_action_speed 8"],
    "bow_legend": ["mult_evasion 40", "inc_crit_damage 35", "inc_action_speed 15",
                   "on_hit_apply_effect 20 'dec_action_speed 20 2'"],
    "armor_epic": ["inc_defence 15", "inc_health 10", "inc_evasion 8"],
    "armor_legend": ["inc_shield 30", "pa_emergency_shield 40 150 10", "inc_health 20", "on_kill_coin 1"],
    "shield_epic": ["inc_health 10", "inc_shield 15", "on_hit_apply_effect 10 'dec_phys_damage 15 3'"],
    "shield_legend": ["inc_health 20", "shield_shatter 40", "pa_emergency_shield 35 120 8",
                      "on_hit_apply_effect 15 'stun 1'"],
}

# Masteries: kind, rarity, type, value.
MASTERIES = [
    ("ms_sharpness", "common", "effect", "inc_phys_damage 8"), ("ms_sharpness", "rare", "effect", "inc_phys_damage 15"),
    ("ms_sharpness", "epic", "effect", "inc_phys_damage 25"),
    ("ms_arcana", "common", "effect", "inc_magic_damage 8"), ("ms_arcana", "rare", "effect", "inc_magic_damage 15"),
    ("ms_arcana", "epic", "effect", "inc_magic_damage 25"),
    ("ms_vigour", "common", "effect", "inc_health 8"), ("ms_vigour", "rare", "effect", "inc_health 15"),
    ("ms_vigour", "legend", "effect", "inc_health 30"),
    ("ms_stoneskin", "common", "effect", "inc_defence 10"), ("ms_stoneskin", "rare", "effect", "inc_defence 20"),
    ("ms_haste", "common", "effect", "inc_action_speed 6"), ("ms_haste", "rare", "effect", "inc_action_speed 12"),
    ("ms_haste", "epic", "effect", "inc_action_speed 20"),
    ("ms_precision", "common", "effect", "inc_crit_chance 5"), ("ms_precision", "rare", "effect", "inc_crit_chance 10"),
    ("ms_ferocity", "rare", "effect", "inc_crit_damage 25"), ("ms_ferocity", "epic", "effect", "inc_crit_damage 40"),
    ("ms_nimble", "common", "effect", "inc_evasion 5"), ("ms_nimble", "rare", "effect", "inc_evasion 10"),
    ("ms_focus", "rare", "effect", "inc_mana_on_hit 15"), ("ms_focus", "epic", "effect", "inc_mana_on_hit 25"),
    ("ms_venom", "rare", "effect", "inc_dot_damage 20"), ("ms_venom", "epic", "effect", "inc_dot_damage 35"),
    ("ms_harmony", "rare", "effect", "inc_buff_efficacy 20"),
    ("ms_leech", "rare", "effect", "on_hit_lifesteal 6"), ("ms_leech", "epic", "effect", "on_hit_lifesteal 10"),
    ("ms_might", "epic", "effect", "inc_all_damage 15"), ("ms_might", "legend", "effect", "inc_all_damage 25"),
    ("ms_bounty", "rare", "effect", "on_kill_coin 1"),
    ("ms_rally", "epic", "effect", "pa_on_kill_heal 10"),
    ("ms_aegis", "legend", "effect", "pa_emergency_shield 40 200 10"),
    ("ms_guardian", "common", "effect", "inc_shield 15"), ("ms_guardian", "rare", "effect", "inc_shield 25"),
    ("ms_deadeye", "rare", "effect", "mult_crit_chance 20"), ("ms_deadeye", "epic", "effect", "mult_crit_chance 35"),
    ("ms_shadowstep", "rare", "effect", "mult_evasion 25"),
    ("ms_anthem", "epic", "effect", "inc_buff_efficacy 35"),
    ("ms_second_wind", "rare", "effect", "pa_on_kill_heal 5"),
    ("ms_windfall", "epic", "coins", "15"),
    ("ms_stars", "epic", "stars", ""), ("ms_stars", "legend", "stars", ""),
    ("ms_coins", "common", "coins", "5"), ("ms_coins", "rare", "coins", "10"),
    ("ms_pull", "rare", "upgrade_pull", "1"), ("ms_pull", "epic", "upgrade_pull", "2"),
]
MASTERY_TEXTS = {
    "ms_sharpness": ("Sharpness", "Острота"), "ms_arcana": ("Arcana", "Тайное знание"), "ms_vigour": ("Vigour", "Бодрость"),
    "ms_stoneskin": ("Stoneskin", "Каменная кожа"), "ms_haste": ("Haste", "Спешка"), "ms_precision": ("Precision", "Точность"),
    "ms_ferocity": ("Ferocity", "Свирепость"), "ms_nimble": ("Nimble Feet", "Лёгкий шаг"), "ms_focus": ("Focus", "Сосредоточенность"),
    "ms_venom": ("Venom", "Отрава"), "ms_harmony": ("Harmony", "Гармония"), "ms_leech": ("Leech", "Пиявка"),
    "ms_might": ("Might", "Мощь"), "ms_bounty": ("Bounty", "Награда"), "ms_rally": ("Rally", "Сплочение"),
    "ms_aegis": ("Aegis", "Эгида"), "ms_stars": ("Rising Star", "Восходящая звезда"), "ms_coins": ("Purse", "Кошель"),
    "ms_pull": ("Better Recruits", "Лучшие новобранцы"), "ms_guardian": ("Guardian", "Страж"),
    "ms_deadeye": ("Deadeye", "Меткий глаз"), "ms_shadowstep": ("Shadowstep", "Шаг тени"),
    "ms_anthem": ("Anthem", "Гимн"), "ms_second_wind": ("Second Wind", "Второе дыхание"),
    "ms_windfall": ("Windfall", "Нежданная удача"),
}

# Castle equipment. Each slot: kinds with rarity, class, name; stats per level come from the slot's base
# stats times the rarity factor and the level growth (docs/content.md).
EQUIP_LEVELS = 30
EQUIP_GROWTH = 0.08
RARITY_FACTOR = {"common": 1.0, "rare": 1.6, "epic": 2.5, "legend": 3.8}
# slot table, kind prefix, base stats (health, defence, phys, magic, action speed, crit chance, crit damage)
SLOTS = {
    "amulet": ("am_", (20, 0, 0, 0, 0, 1.0, 5.0)),
    "armor": ("ar_", (50, 25, 0, 0, 0, 0.0, 0.0)),
    "boots": ("bt_", (20, 10, 0, 0, 4, 0.0, 0.0)),
    "gloves": ("gl_", (0, 10, 4, 4, 0, 1.0, 0.0)),
    "helmet": ("hl_", (30, 15, 0, 0, 0, 0.0, 0.0)),
    "special": ("spec_", (20, 10, 4, 4, 0, 0.0, 5.0)),
    "weapon": ("wp_", (0, 0, 8, 8, 0, 0.0, 0.0)),
}
# Class words that take physical damage from weapons and gloves; the rest take magic.
MAGIC_CLASSES = {"mage", "druid", "bard"}

# kind, rarity, class, EN name, RU name; specials list extra effects.
EQUIPMENT = {
    "weapon": [
        ("wp_iron_sword", "common", "warrior", "Iron Sword", "Железный меч"),
        ("wp_oak_staff", "common", "mage", "Oak Staff", "Дубовый посох"),
        ("wp_willow_wand", "common", "druid", "Willow Wand", "Ивовая палочка"),
        ("wp_squire_mace", "common", "paladin", "Squire's Mace", "Булава оруженосца"),
        ("wp_hunting_bow", "common", "ranger", "Hunting Bow", "Охотничий лук"),
        ("wp_rusty_dagger", "common", "rogue", "Rusty Dagger", "Ржавый кинжал"),
        ("wp_old_lute", "common", "bard", "Old Lute", "Старая лютня"),
        ("wp_steel_blade", "rare", "warrior", "Steel Blade", "Стальной клинок"),
        ("wp_coral_staff", "rare", "mage", "Coral Staff", "Коралловый посох"),
        ("wp_thorn_staff", "rare", "druid", "Thorn Staff", "Терновый посох"),
        ("wp_silver_hammer", "rare", "paladin", "Silver Hammer", "Серебряный молот"),
        ("wp_elm_longbow", "rare", "ranger", "Elm Longbow", "Вязовый длинный лук"),
        ("wp_venom_dagger", "rare", "rogue", "Venom Dagger", "Ядовитый кинжал"),
        ("wp_silver_lute", "rare", "bard", "Silver Lute", "Серебряная лютня"),
        ("wp_ember_axe", "epic", "warrior", "Ember Axe", "Тлеющий топор"),
        ("wp_frost_staff", "epic", "mage", "Frost Staff", "Морозный посох"),
        ("wp_bloom_staff", "epic", "druid", "Blooming Staff", "Цветущий посох"),
        ("wp_dawn_hammer", "epic", "paladin", "Dawn Hammer", "Молот зари"),
        ("wp_wind_bow", "epic", "ranger", "Wind Bow", "Лук ветра"),
        ("wp_shadow_blades", "epic", "rogue", "Shadow Blades", "Клинки тени"),
        ("wp_golden_lute", "epic", "bard", "Golden Lute", "Золотая лютня"),
        ("wp_dragonfang", "legend", "warrior", "Dragonfang", "Клык дракона"),
        ("wp_tidecaller", "legend", "mage", "Tidecaller", "Зов прилива"),
        ("wp_heartwood", "legend", "druid", "Heartwood", "Сердце леса"),
        ("wp_sunforged", "legend", "paladin", "Sunforged Hammer", "Солнечный молот"),
        ("wp_starshot", "legend", "ranger", "Starshot", "Звёздный выстрел"),
        ("wp_nightfall", "legend", "rogue", "Nightfall", "Сумерки"),
        ("wp_harp_of_ages", "legend", "bard", "Harp of Ages", "Арфа веков"),
    ],
    "armor": [
        ("ar_leaf_robe", "common", "druid", "Leaf Robe", "Лиственная мантия"),
        ("ar_padded_vest", "common", "all", "Padded Vest", "Стёганая куртка"),
        ("ar_chain_mail", "common", "warrior", "Chain Mail", "Кольчуга"),
        ("ar_scale_mail", "rare", "all", "Scale Mail", "Чешуйчатый доспех"),
        ("ar_mystic_robe", "rare", "mage", "Mystic Robe", "Мистическая мантия"),
        ("ar_blessed_plate", "rare", "paladin", "Blessed Plate", "Освящённые латы"),
        ("ar_knight_plate", "epic", "all", "Knight's Plate", "Рыцарские латы"),
        ("ar_shadow_cloak", "epic", "rogue", "Shadow Cloak", "Плащ тени"),
        ("ar_dragon_scale", "legend", "all", "Dragonscale", "Драконья чешуя"),
        ("ar_archmage_robe", "legend", "mage", "Archmage Robe", "Мантия архимага"),
    ],
    "helmet": [
        ("hl_leather_cap", "common", "all", "Leather Cap", "Кожаная шапка"),
        ("hl_iron_helm", "common", "warrior", "Iron Helm", "Железный шлем"),
        ("hl_feathered_hat", "rare", "all", "Feathered Hat", "Шляпа с пером"),
        ("hl_great_helm", "rare", "paladin", "Great Helm", "Большой шлем"),
        ("hl_winged_helm", "epic", "all", "Winged Helm", "Крылатый шлем"),
        ("hl_crown_of_thorns", "epic", "druid", "Crown of Thorns", "Терновый венец"),
        ("hl_royal_crown", "legend", "all", "Royal Crown", "Королевская корона"),
        ("hl_horned_helm", "legend", "warrior", "Horned Helm", "Рогатый шлем"),
    ],
    "gloves": [
        ("gl_work_gloves", "common", "all", "Work Gloves", "Рабочие перчатки"),
        ("gl_silk_gloves", "common", "mage", "Silk Gloves", "Шёлковые перчатки"),
        ("gl_archer_bracers", "rare", "ranger", "Archer's Bracers", "Наручи лучника"),
        ("gl_iron_gauntlets", "rare", "all", "Iron Gauntlets", "Железные рукавицы"),
        ("gl_ember_gauntlets", "epic", "all", "Ember Gauntlets", "Тлеющие рукавицы"),
        ("gl_thief_gloves", "epic", "rogue", "Thief's Gloves", "Перчатки вора"),
        ("gl_titan_grip", "legend", "all", "Titan's Grip", "Хватка титана"),
        ("gl_spellweaver", "legend", "mage", "Spellweaver Gloves", "Перчатки чародея"),
    ],
    "boots": [
        ("bt_sandals", "common", "all", "Sandals", "Сандалии"),
        ("bt_leather_boots", "common", "all", "Leather Boots", "Кожаные сапоги"),
        ("bt_ranger_boots", "rare", "ranger", "Ranger Boots", "Сапоги следопыта"),
        ("bt_iron_greaves", "rare", "all", "Iron Greaves", "Железные поножи"),
        ("bt_swift_boots", "epic", "all", "Swift Boots", "Быстрые сапоги"),
        ("bt_dancer_shoes", "epic", "bard", "Dancer's Shoes", "Туфли танцора"),
        ("bt_windwalkers", "legend", "all", "Windwalkers", "Ходоки ветра"),
        ("bt_stone_treads", "legend", "warrior", "Stone Treads", "Каменная поступь"),
    ],
    "amulet": [
        ("am_copper_ring", "common", "all", "Copper Ring", "Медное кольцо"),
        ("am_bead_necklace", "common", "all", "Bead Necklace", "Ожерелье из бусин"),
        ("am_silver_ring", "rare", "all", "Silver Ring", "Серебряное кольцо"),
        ("am_holy_symbol", "rare", "paladin", "Holy Symbol", "Святой символ"),
        ("am_ruby_amulet", "epic", "all", "Ruby Amulet", "Рубиновый амулет"),
        ("am_moon_pendant", "epic", "mage", "Moon Pendant", "Лунный кулон"),
        ("am_ember_heart", "legend", "all", "Ember Heart", "Тлеющее сердце"),
        ("am_eye_of_storms", "legend", "ranger", "Eye of Storms", "Око бурь"),
    ],
    "special": [
        ("spec_war_horn", "common", "warrior", "War Horn", "Боевой рог"),
        ("spec_spell_tome", "common", "mage", "Spell Tome", "Книга заклинаний"),
        ("spec_prayer_beads", "rare", "paladin", "Prayer Beads", "Чётки"),
        ("spec_quiver", "rare", "ranger", "Quiver", "Колчан"),
        ("spec_smoke_bomb", "rare", "rogue", "Smoke Bomb", "Дымовая бомба"),
        ("spec_seed_pouch", "epic", "druid", "Seed Pouch", "Мешочек семян"),
        ("spec_drum", "epic", "bard", "War Drum", "Боевой барабан"),
        ("spec_banner", "epic", "warrior", "Banner", "Знамя"),
        ("spec_crystal_orb", "legend", "mage", "Crystal Orb", "Хрустальная сфера"),
        ("spec_relic", "legend", "paladin", "Sun Relic", "Солнечная реликвия"),
        ("spec_phoenix_feather", "legend", "ranger", "Phoenix Feather", "Перо феникса"),
        ("spec_cursed_coin", "legend", "rogue", "Lucky Coin", "Счастливая монета"),
        ("spec_ancient_seed", "legend", "druid", "Ancient Seed", "Древнее семя"),
        ("spec_golden_bell", "legend", "bard", "Golden Bell", "Золотой колокольчик"),
        ("spec_war_banner", "legend", "warrior", "Dragon Banner", "Драконье знамя"),
    ],
}

# Item specials (positive effects only) by slot for rare and better items; epic and legend add a second.
SLOT_SPECIAL = {
    "amulet": ("inc_crit_damage 10", "inc_buff_efficacy 10"),
    "armor": ("inc_health 5", "inc_shield 10"),
    "boots": ("inc_evasion 5", "inc_action_speed 5"),
    "gloves": ("inc_crit_chance 3", "inc_crit_damage 10"),
    "helmet": ("inc_defence 5", "inc_health 5"),
    "special": ("inc_mana_on_hit 10", "inc_all_damage 5"),
    "weapon": ("inc_all_damage 5", "on_hit_lifesteal 5"),
}
# Fusion specials 1..4 by slot.
SLOT_FUSION = {
    "amulet": ("inc_crit_chance 2", "inc_crit_damage 8", "inc_buff_efficacy 8", "mult_crit_chance 15"),
    "armor": ("inc_health 3", "inc_defence 5", "inc_shield 8", "pa_emergency_shield 30 100 12"),
    "boots": ("inc_evasion 3", "inc_action_speed 4", "mult_evasion 15", "inc_action_speed 8"),
    "gloves": ("inc_crit_chance 2", "inc_phys_damage 4", "inc_magic_damage 4", "inc_crit_damage 15"),
    "helmet": ("inc_defence 4", "inc_health 4", "inc_shield 6", "shield_shatter 30"),
    "special": ("inc_mana_on_hit 5", "inc_dot_damage 10", "inc_buff_efficacy 10", "inc_all_damage 8"),
    "weapon": ("inc_all_damage 3", "on_hit_lifesteal 3", "inc_crit_damage 10", "on_kill_coin 1"),
}

# Upgrade price from level L to L+1: gold_coin and the rarity's metal, growing 12% a level.
UPTURN_METAL = {"common": ("steel", 4), "rare": ("silver", 3), "epic": ("mithril", 2), "legend": ("duranium", 2)}
UPTURN_GOLD = {"common": 40, "rare": 80, "epic": 160, "legend": 320}
UPTURN_GROWTH = 1.12
VIBRANIUM_FROM = 10

# Forging buys an item of a rarity with the shards of the rarity below it; Ancient is priced, but the forge
# keeps it locked.
FORGING = [
    ("random", "rare", "shard_common 10"), ("random", "epic", "shard_rare 10"), ("random", "legend", "shard_epic 10"),
    ("random", "ancient", "shard_legend 10"),
    ("specific", "rare", "shard_common 20"), ("specific", "epic", "shard_rare 20"),
    ("specific", "legend", "shard_epic 20"), ("specific", "ancient", "shard_legend 20"),
    ("weapon", "rare", "shard_common 15"), ("weapon", "epic", "shard_rare 15"), ("weapon", "legend", "shard_epic 15"),
    ("weapon", "ancient", "shard_legend 15"),
]
