"""Shop items, loot boxes, daily offers, quests and their rewards, login rewards and blessings."""

# kind, rewards, price, price type, rarity, start requirement, stop requirement, hidden, category
SHOP_ITEMS = [
    ("sh_building_resource_1", "gold_coin 500", "crystal 50", "", "common", "level 2", "", "0", "resources"),
    ("sh_building_resource_2", "gold_coin 1200", "crystal 100", "", "rare", "level 2", "", "0", "resources"),
    ("sh_building_resource_3", "gold_coin 3000", "crystal 220", "", "epic", "level 2", "", "0", "resources"),
    ("sh_chest_starter", "crystal 100;gold_coin 1000;key_lb_chest_2 1", "crystal 99", "", "legend", "level 2",
     "level 5", "0", "resources"),
    ("sh_chest_metals", "steel 60;silver 30;mithril 10", "crystal 120", "", "rare", "level 3", "", "0",
     "resources"),
    ("sh_chest_heroes", "hero_card_random 30;hr_bard 20", "crystal 150", "", "epic", "level 4", "", "0", "hero"),
    ("sh_chest_armoury", "equip_random_rare 2;equip_random_epic 1;shard_rare 10", "crystal 250", "", "epic",
     "level 5", "", "0", "equip"),
    ("sh_ads_bonuses", "gold_coin 150;energy 5;steel 15;silver 5;shard_common 3;crystal 5;hero_card_random 2", "",
     "ads", "common", "level 2", "", "0", "resources"),
]

# Loot boxes: kind, group, type, big view, init reward, rewards, probabilities, count, limit drop, cool reward,
# cool open count, price 1, price 2, adverts, advert timeouts.
LOOT_BOXES = [
    ("lb_chest_0", "sh_lbgr_ammunition", "default", "0", "", "gold_coin 60;steel 8;shard_common 2;equip_random_common 1",
     "40;30;20;10", "2", "0", "", "0", "key_lb_chest_0 1", "crystal 20", "1", "10M", "4H"),
    ("lb_chest_1", "sh_lbgr_ammunition", "default", "0", "", "gold_coin 120;steel 15;silver 5;shard_common 4;equip_random 1",
     "30;25;15;20;10", "2", "0", "equip_random_rare 1", "5", "key_lb_chest_1 1", "crystal 40", "0", "", ""),
    ("lb_chest_2", "sh_lbgr_ammunition", "default", "1", "", "gold_coin 250;silver 10;shard_rare 3;hero_card_random 5;equip_random_rare 1",
     "30;25;20;15;10", "3", "0", "equip_random_epic 1", "5", "key_lb_chest_2 1", "crystal 90", "0", "", ""),
    ("lb_chest_3", "sh_lbgr_ammunition", "default", "1", "", "gold_coin 500;mithril 8;shard_rare 6;hero_card_random 10;equip_random_epic 1",
     "30;20;20;20;10", "3", "0", "equip_random_legend 1", "5", "key_lb_chest_3 1", "crystal 180", "0", "", ""),
    ("lb_chest_4", "sh_lbgr_ammunition", "default", "1", "equip_random_epic 1",
     "gold_coin 1000;duranium 10;shard_epic 4;hero_card_random 20;equip_random_legend 1",
     "30;20;20;20;10", "3", "0", "", "0", "key_lb_chest_4 1", "crystal 350", "0", "", ""),
    ("lb_gold", "sh_lbgr_gold_coins", "gold_coin", "0", "", "gold_coin 200;gold_coin 500;gold_coin 1200", "60;30;10", "1", "0", "",
     "0", "crystal 30", "", "1", "30M", "6H"),
    ("lb_heroes", "sh_lbgr_hero_cards", "hero_card", "1", "hr_mage_forest 5", "hero_card_random 3;hero_card_random 6;hero_card_random 12",
     "60;30;10", "2", "0", "hero_card_random 20", "10", "crystal 60", "crystal 150", "0", "", ""),
]

# Daily offers: slots, reward, crystal price, weight, type, hidden.
DAILY_OFFERS = [
    ("1;2", "gold_coin 400", "20", "50", "", "0"),
    ("1;2", "steel 40", "15", "40", "", "0"),
    ("1;2;3", "energy 10", "10", "40", "", "0"),
    ("2;3", "silver 20", "25", "30", "", "0"),
    ("3;4", "shard_common 10", "30", "30", "", "0"),
    ("3;4", "equip_random_common 1", "20", "30", "", "0"),
    ("4;5", "equip_random_rare 1", "60", "20", "", "0"),
    ("4;5", "shard_rare 5", "50", "20", "", "0"),
    ("5;6", "mithril 10", "70", "15", "", "0"),
    ("5;6", "hero_card_random 8", "60", "20", "", "0"),
    ("6", "equip_random_epic 1", "150", "10", "", "0"),
    ("6", "equip_random_rare 1", "", "10", "next_rarity_from_prev_slot", "0"),
]

# Quests: task, count, scale, requirement.
DAILY_QUESTS = [
    ("watch_ads", "1", "0", ""),
    ("combat_complete_level", "5", "0", ""),
    ("combat_enemies_killed", "20", "1", ""),
    ("combat_physical_damage", "3000", "1", ""),
    ("combat_magic_damage", "3000", "1", ""),
    ("combat_holy_damage", "1500", "1", ""),
    ("combat_heal", "800", "1", ""),
    ("combat_crit_strikes", "15", "0", ""),
    ("combat_pull_hero", "10", "0", ""),
    ("combat_stun", "5", "0", ""),
    ("castle_spend_energy", "10", "0", ""),
    ("combat_shield_damage", "500", "1", ""),
    ("combat_kill_en_wolf", "6", "0", ""),
    ("combat_kill_en_goblin", "6", "0", ""),
    ("combat_use_hr_knight", "3", "0", ""),
    ("combat_use_hr_nerida", "3", "0", ""),
    ("combat_poison_dot", "600", "1", "level 3"),
    ("combat_ignite_dot", "600", "1", "level 4"),
    ("combat_expand_squad", "2", "0", "level 2"),
    ("forge_merge_equipment", "1", "0", "level 3"),
    ("combat_crit_damage", "1500", "1", "level 2"),
]
WEEKLY_QUESTS = [
    ("combat_complete_map", "5", "0", ""),
    ("combat_complete_level", "30", "0", ""),
    ("combat_enemies_killed", "150", "1", ""),
    ("combat_physical_damage", "25000", "1", ""),
    ("combat_magic_damage", "25000", "1", ""),
    ("combat_heal", "6000", "1", ""),
    ("combat_crit_strikes", "100", "0", ""),
    ("combat_pull_hero", "60", "0", ""),
    ("castle_spend_energy", "80", "0", ""),
    ("combat_holy_damage", "12000", "1", ""),
    ("combat_merge_hero_epic", "3", "0", "level 3"),
    ("combat_merge_buff_legend", "2", "0", "level 4"),
    ("combat_resurrect", "3", "0", "level 6"),
    ("shop_open_chest", "3", "0", "level 2"),
    ("combat_kill_en_treant", "1", "0", ""),
    ("combat_use_hr_knight_holy", "10", "0", ""),
]
DAILY_QUEST_REWARDS = [
    ("1", "common", "gold_coin 100"), ("2", "common", "steel 10"), ("3", "common", "energy 5"),
    ("4", "common", "shard_common 2"),
    ("5", "rare", "crystal 5"), ("6", "rare", "silver 5"), ("7", "rare", "hero_card_random 2"),
    ("8", "epic", "crystal 10"), ("9", "epic", "shard_rare 2"), ("10", "epic", "mithril 3"),
    ("11", "legend", "crystal 20"), ("12", "legend", "key_lb_chest_1 1"),
]
WEEKLY_QUEST_REWARDS = [
    ("1", "common", "gold_coin 600"), ("2", "common", "steel 50"), ("3", "common", "energy 20"),
    ("4", "rare", "crystal 25"), ("5", "rare", "silver 25"), ("6", "rare", "hero_card_random 8"),
    ("7", "epic", "crystal 50"), ("8", "epic", "shard_rare 8"),
    ("9", "legend", "key_lb_chest_3 1"), ("10", "legend", "crystal 100"),
]


def daily_rewards():
    """28 days; every seventh day a chest key, the fourth week ending in a great one."""
    week = ["gold_coin 100", "energy 10", "steel 20;gold_coin 50", "shard_common 3", "crystal 10",
            "hero_card_random 3;silver 5", "key_lb_chest_1 1"]
    rows = []
    for w in range(4):
        for d, reward in enumerate(week):
            day = w * 7 + d + 1
            if d == 6:
                reward = ["key_lb_chest_1 1", "key_lb_chest_2 1", "key_lb_chest_2 1;crystal 20", "key_lb_chest_3 1"][w]
            elif reward.startswith("gold_coin"):
                reward = f"gold_coin {100 + 50 * w}"
            rows.append((str(day), reward))
    return rows


# Blessings: kind, level, effect, drop bonus, requirement (activations for extras).
BLESSINGS = []
for level in range(1, 6):
    BLESSINGS.append(("ad_damage", str(level), f"inc_all_damage {5 + 5 * level}", "0", "0"))
    BLESSINGS.append(("ad_defence", str(level), f"inc_health {5 + 5 * level}", "0", "0"))
    BLESSINGS.append(("ad_resources", str(level), "", str(10 + 10 * level), "0"))
BLESSINGS += [
    ("ad_life_bonus", "0", "inc_health 10", "0", "2"),
    ("ad_chancecrit_bonus", "0", "inc_crit_chance 8", "0", "4"),
    ("ad_armorboost_bonus", "0", "inc_shield 20", "0", "6"),
    ("ad_resources_bonus", "0", "", "15", "8"),
    ("ad_damagecrit_bonus", "0", "inc_crit_damage 30", "0", "10"),
    ("ad_evasion_bonus", "0", "inc_evasion 10", "0", "12"),
]
BLESSING_TEXTS = {
    "ad_damage": ("Blessing of Strength", "Благословение силы"),
    "ad_defence": ("Blessing of Vigour", "Благословение стойкости"),
    "ad_resources": ("Blessing of Fortune", "Благословение удачи"),
    "ad_life_bonus": ("Hearty Meal", "Сытный обед"),
    "ad_chancecrit_bonus": ("Keen Eye", "Зоркий глаз"),
    "ad_armorboost_bonus": ("Polished Armour", "Начищенные доспехи"),
    "ad_resources_bonus": ("Golden Touch", "Золотое касание"),
    "ad_damagecrit_bonus": ("Deadly Aim", "Смертельный удар"),
    "ad_evasion_bonus": ("Light Step", "Лёгкая поступь"),
}
