"""Effect rows and texts, resource names, and the screen texts of the game in English and Russian."""

from collections import OrderedDict

EFFECT_CATEGORY = OrderedDict([
    ("inc_phys_damage", "positive"), ("inc_magic_damage", "positive"), ("inc_all_damage", "positive"),
    ("inc_health", "positive"), ("inc_defence", "positive"), ("inc_shield", "positive"),
    ("inc_evasion", "positive"), ("inc_action_speed", "positive"), ("inc_crit_chance", "positive"),
    ("inc_crit_damage", "positive"), ("inc_buff_efficacy", "positive"), ("inc_mana_on_hit", "positive"),
    ("inc_dot_damage", "positive"), ("mult_evasion", "positive"), ("mult_crit_chance", "positive"),
    ("dec_phys_damage", "negative"), ("dec_magic_damage", "negative"), ("dec_all_damage", "negative"),
    ("dec_health", "negative"), ("dec_action_speed", "negative"), ("disable_crit", "negative"),
    ("stealth", "positive"), ("low_priority_target", "positive"),
    ("physical_dot_ignite", "negative"), ("physical_dot_poison", "negative"), ("magical_dot_ignite", "negative"),
    ("magical_dot_poison", "negative"), ("heal_over_time", "positive"), ("stun", "negative"),
    ("block", "positive"), ("on_hit_lifesteal", "positive"), ("on_hit_apply_effect", "positive"),
    ("on_kill_coin", "positive"), ("pa_on_kill_heal", "positive"), ("pa_emergency_heal", "positive"),
    ("pa_emergency_shield", "positive"), ("pa_elven_archer_dexterity", "positive"), ("pa_resurrect", "positive"),
    ("shield_shatter", "positive"), ("holy_stack", "negative"), ("combat_timeout_effect", "positive"),
])

# Stat icon of each effect (the sprite names of the combat stat icons).
EFFECT_ICON = {
    "inc_phys_damage": "damage", "inc_magic_damage": "magic_damage", "inc_all_damage": "damage", "inc_health": "heal",
    "inc_defence": "shield", "inc_shield": "shield", "inc_evasion": "speed_attack", "inc_action_speed": "speed_attack",
    "inc_crit_chance": "crit_rate", "inc_crit_damage": "crit", "inc_buff_efficacy": "magic", "inc_mana_on_hit": "magic",
    "inc_dot_damage": "poison", "mult_evasion": "speed_attack", "mult_crit_chance": "crit_rate",
    "dec_phys_damage": "damage", "dec_magic_damage": "magic_damage", "dec_all_damage": "damage", "dec_health": "heal",
    "dec_action_speed": "freezing", "disable_crit": "crit", "stealth": "magic", "low_priority_target": "shield",
    "physical_dot_ignite": "fire", "physical_dot_poison": "poison", "magical_dot_ignite": "fire",
    "magical_dot_poison": "poison", "heal_over_time": "heal", "stun": "damage", "block": "shield",
    "on_hit_lifesteal": "heal", "on_hit_apply_effect": "magic", "on_kill_coin": "damage", "pa_on_kill_heal": "heal",
    "pa_emergency_heal": "heal", "pa_emergency_shield": "shield", "pa_elven_archer_dexterity": "crit_rate",
    "pa_resurrect": "holy_damage", "shield_shatter": "shield", "holy_stack": "holy_damage",
    "combat_timeout_effect": "damage",
}

_E = [
    ("inc_phys_damage", "+__VALUE1__% physical damage", "+__VALUE1__% к физическому урону"),
    ("inc_magic_damage", "+__VALUE1__% magic damage", "+__VALUE1__% к магическому урону"),
    ("inc_all_damage", "+__VALUE1__% damage", "+__VALUE1__% к урону"),
    ("inc_health", "+__VALUE1__% health", "+__VALUE1__% к здоровью"),
    ("inc_defence", "+__VALUE1__% defence", "+__VALUE1__% к защите"),
    ("inc_shield", "+__VALUE1__% armour", "+__VALUE1__% к броне"),
    ("inc_evasion", "+__VALUE1__% evasion", "+__VALUE1__% к уклонению"),
    ("inc_action_speed", "+__VALUE1__% attack speed", "+__VALUE1__% к скорости атаки"),
    ("inc_crit_chance", "+__VALUE1__% critical chance", "+__VALUE1__% к шансу крита"),
    ("inc_crit_damage", "+__VALUE1__% critical damage", "+__VALUE1__% к критическому урону"),
    ("inc_buff_efficacy", "+__VALUE1__% strength of blessings", "+__VALUE1__% к силе усилений"),
    ("inc_mana_on_hit", "+__VALUE1__% mana from attacks", "+__VALUE1__% маны за атаки"),
    ("inc_dot_damage", "+__VALUE1__% damage over time", "+__VALUE1__% к урону со временем"),
    ("mult_evasion", "Evasion ×(1 + __VALUE1__%)", "Уклонение ×(1 + __VALUE1__%)"),
    ("mult_crit_chance", "Critical chance ×(1 + __VALUE1__%)", "Шанс крита ×(1 + __VALUE1__%)"),
    ("dec_phys_damage", "-__VALUE1__% physical damage", "-__VALUE1__% к физическому урону"),
    ("dec_magic_damage", "-__VALUE1__% magic damage", "-__VALUE1__% к магическому урону"),
    ("dec_all_damage", "-__VALUE1__% damage", "-__VALUE1__% к урону"),
    ("dec_health", "-__VALUE1__% health", "-__VALUE1__% к здоровью"),
    ("dec_action_speed", "-__VALUE1__% attack speed", "-__VALUE1__% к скорости атаки"),
    ("disable_crit", "No critical hits for __VALUE1__ s", "Нет критических ударов __VALUE1__ с"),
    ("stealth", "Unseen for __VALUE1__ s; the first strike from hiding is critical",
     "Невидим __VALUE1__ с; первый удар из тени критический"),
    ("low_priority_target", "Foes pick other targets first for __VALUE1__ s",
     "Враги __VALUE1__ с выбирают другие цели в первую очередь"),
    ("physical_dot_ignite", "Burns for __VALUE1__ per second for __VALUE2__ s", "Жжёт на __VALUE1__ в секунду __VALUE2__ с"),
    ("physical_dot_poison", "Poisons for __VALUE1__ per second for __VALUE2__ s", "Травит на __VALUE1__ в секунду __VALUE2__ с"),
    ("magical_dot_ignite", "Burns for __VALUE1__ per second for __VALUE2__ s", "Жжёт на __VALUE1__ в секунду __VALUE2__ с"),
    ("magical_dot_poison", "Poisons for __VALUE1__ per second for __VALUE2__ s", "Травит на __VALUE1__ в секунду __VALUE2__ с"),
    ("heal_over_time", "Heals __VALUE1__% of health per second for __VALUE2__ s",
     "Лечит __VALUE1__% здоровья в секунду __VALUE2__ с"),
    ("stun", "Stunned for __VALUE1__ s", "Оглушён на __VALUE1__ с"),
    ("block", "Blocks the next __VALUE1__ hits", "Блокирует __VALUE1__ следующих ударов"),
    ("on_hit_lifesteal", "Heals for __VALUE1__% of the damage dealt", "Лечится на __VALUE1__% от нанесённого урона"),
    ("on_hit_apply_effect", "__VALUE1__% chance on hit to add an effect", "__VALUE1__% шанс при ударе наложить эффект"),
    ("on_hit_apply_effect", "__VALUE1__% chance on hit to add an effect", "__VALUE1__% шанс при ударе наложить эффект"),
    ("on_kill_coin", "Coins for every kill: +__VALUE1__", "Монеты за каждого врага: +__VALUE1__"),
    ("pa_on_kill_heal", "Heals __VALUE1__% of health on every kill", "Лечит __VALUE1__% здоровья за каждую победу"),
    ("pa_emergency_heal", "Once, below __VALUE1__% health, heals to full",
     "Один раз, когда здоровья меньше __VALUE1__%, лечится полностью"),
    ("pa_emergency_shield", "Below __VALUE1__% health gains a shield of __VALUE2__% defence, every __VALUE3__ s",
     "Когда здоровья меньше __VALUE1__%, получает щит в __VALUE2__% защиты, раз в __VALUE3__ с"),
    ("pa_elven_archer_dexterity", "+__VALUE1__% damage and +__VALUE2__% critical chance",
     "+__VALUE1__% к урону и +__VALUE2__% к шансу крита"),
    ("pa_resurrect", "Once, rises again with __VALUE1__% health", "Один раз встаёт снова с __VALUE1__% здоровья"),
    ("shield_shatter", "When the shield breaks, __VALUE1__% of the damage it took hits foes nearby",
     "Когда щит ломается, __VALUE1__% принятого им урона бьёт врагов рядом"),
    ("holy_stack", "Holy marks: five burst for holy damage", "Метки света: пять взрываются священным уроном"),
    ("combat_timeout_effect", "The fight runs long: everyone hits harder", "Бой затянулся: все бьют сильнее"),
    ("on_hit_apply_effect_dec_action_speed", "__CHANCE__ chance on hit: -__VALUE1__% attack speed for __VALUE2__ s",
     "__CHANCE__ шанс при ударе: -__VALUE1__% к скорости атаки на __VALUE2__ с"),
    ("on_hit_apply_effect_stun", "__CHANCE__ chance on hit to stun for __VALUE1__ s",
     "__CHANCE__ шанс при ударе оглушить на __VALUE1__ с"),
    ("on_hit_apply_effect_dec_magic_damage", "__CHANCE__ chance on hit: -__VALUE1__% magic damage for __VALUE2__ s",
     "__CHANCE__ шанс при ударе: -__VALUE1__% к магическому урону на __VALUE2__ с"),
    ("on_hit_apply_effect_dec_phys_damage", "__CHANCE__ chance on hit: -__VALUE1__% physical damage for __VALUE2__ s",
     "__CHANCE__ шанс при ударе: -__VALUE1__% к физическому урону на __VALUE2__ с"),
    # Passives that add an effect per carried item use their own kind for the text.
    ("pa_elven_archer_quiver", "Each bow she carries: +__VALUE1__% critical chance",
     "Каждый лук у неё: +__VALUE1__% к шансу крита"),
    ("pa_berserker_rage", "Each sword he carries: +__VALUE1__% attack speed",
     "Каждый меч у него: +__VALUE1__% к скорости атаки"),
]
EFFECT_TEXTS = OrderedDict((k + "_desc", (en, ru)) for k, en, ru in _E)

RESOURCES = [
    ("crystal", "Crystals", "Кристаллы"), ("gold_coin", "Gold", "Золото"), ("energy", "Energy", "Энергия"),
    ("steel", "Steel", "Сталь"), ("silver", "Silver", "Серебро"), ("mithril", "Mithril", "Мифрил"),
    ("duranium", "Duranium", "Дураний"), ("vibranium", "Vibranium", "Вибраний"),
    ("silver_coin", "Coins", "Монеты"),
    ("shard_common", "Common Shards", "Обычные осколки"), ("shard_rare", "Rare Shards", "Редкие осколки"),
    ("shard_epic", "Epic Shards", "Эпические осколки"), ("shard_legend", "Legendary Shards", "Легендарные осколки"),
    ("key_lb_chest_0", "Wooden Key", "Деревянный ключ"), ("key_lb_chest_1", "Iron Key", "Железный ключ"),
    ("key_lb_chest_2", "Silver Key", "Серебряный ключ"), ("key_lb_chest_3", "Golden Key", "Золотой ключ"),
    ("key_lb_chest_4", "Ember Key", "Огненный ключ"),
    ("hero_card_random", "Hero Cards", "Карты героев"), ("equip_random", "Random Item", "Случайный предмет"),
    ("equip_random_common", "Common Item", "Обычный предмет"), ("equip_random_rare", "Rare Item", "Редкий предмет"),
    ("equip_random_epic", "Epic Item", "Эпический предмет"),
    ("equip_random_legend", "Legendary Item", "Легендарный предмет"),
]

UI_GROUPS = OrderedDict()
UI_GROUPS["resources"] = OrderedDict()
for k, en, ru in RESOURCES:
    UI_GROUPS["resources"][k] = (en, ru)
    UI_GROUPS["resources"][k + "_item"] = (en, ru)
    UI_GROUPS["resources"]["lb_not_enough_" + k] = ("Not enough: " + en.lower(), "Не хватает: " + ru.lower())
    UI_GROUPS["resources"][k + "_range"] = (en + ": __MIN__ to __MAX__", ru + ": от __MIN__ до __MAX__")
    UI_GROUPS["resources"][k + "_chance"] = (en + ": __CHANCE__% chance", ru + ": шанс __CHANCE__%")
for r, en, ru in [("common", "Common item", "Обычный предмет"), ("rare", "Rare item", "Редкий предмет"),
                  ("epic", "Epic item", "Эпический предмет"), ("legend", "Legendary item", "Легендарный предмет")]:
    UI_GROUPS["resources"]["sh_lb_equip_" + r] = (en, ru)
    UI_GROUPS["resources"]["sh_lb_equip_" + r + "_short"] = (en.split()[0], ru.split()[0])

UI_GROUPS["shop"] = OrderedDict([
    ("sh_building_resource_1", ("Pouch of Gold", "Кошель золота")),
    ("sh_building_resource_2", ("Sack of Gold", "Мешок золота")),
    ("sh_building_resource_3", ("Chest of Gold", "Сундук золота")),
    ("sh_chest_starter", ("Starter Bundle", "Набор новичка")),
    ("sh_chest_metals", ("Smith's Bundle", "Набор кузнеца")),
    ("sh_chest_heroes", ("Heroes' Bundle", "Набор героев")),
    ("sh_chest_armoury", ("Armoury Bundle", "Набор оружейника")),
    ("sh_ads_bonuses", ("Free Gifts", "Бесплатные подарки")),
    ("sh_lbgr_hero_cards", ("Hero Cards", "Карты героев")),
    ("sh_lbgr_ammunition", ("Chests", "Сундуки")),
    ("sh_lbgr_gold_coins", ("Gold", "Золото")),
    ("sh_lbgr_spell_cards", ("Spell Cards", "Карты заклинаний")),
    ("lb_chest_0", ("Wooden Chest", "Деревянный сундук")),
    ("lb_chest_1", ("Iron Chest", "Железный сундук")),
    ("lb_chest_2", ("Silver Chest", "Серебряный сундук")),
    ("lb_chest_3", ("Golden Chest", "Золотой сундук")),
    ("lb_chest_4", ("Ember Chest", "Огненный сундук")),
    ("lb_gold", ("Gold Pile", "Груда золота")),
    ("lb_heroes", ("Heroes' Chest", "Сундук героев")),
    ("sh_lb_chest_contains", ("Contains __COUNT__ items", "Внутри предметов: __COUNT__")),
    ("sh_lb_cool_reward_desc", ("__ITEM__ guaranteed every __OPEN__ openings", "__ITEM__ за каждые __OPEN__ открытий")),
    ("sh_lb_gold_coins_desc", ("Each pile holds from __REWARD__ gold. Every __COOL_COUNT__ openings: __COOL_REWARD__ gold more.", "В каждой груде от __REWARD__ золота. Каждые __COOL_COUNT__ открытий: ещё __COOL_REWARD__ золота.")),
    ("sh_lb_gold_coins_desc_plain", ("Each pile holds from __REWARD__ gold.", "В каждой груде от __REWARD__ золота.")),
    ("sh_lb_ads_timeout_alert", ("The next free opening is not ready yet", "Следующее бесплатное открытие ещё не готово")),
    ("lb_card_lootbox_bonus", ("Bonus:__ITEM__ cards every __OPEN__ openings", "Бонус:__ITEM__ карт каждые __OPEN__ открытий")),
    ("lb_gold_lootbox_reward_simple", ("From __ITEM__gold a pile", "От __ITEM__золота за груду")),
    ("lb_gold_lootbox_reward_cool", ("__ITEM__gold every __OPEN__ openings", "__ITEM__золота каждые __OPEN__ открытий")),
    ("lb_chest_0_desc", ("Gold, steel and shards, sometimes an item", "Золото, сталь и осколки, иногда предмет")),
    ("lb_chest_1_desc", ("Metals, shards and a chance of an item", "Металлы, осколки и шанс на предмет")),
    ("lb_chest_2_desc", ("Silver, hero cards and rare items", "Серебро, карты героев и редкие предметы")),
    ("lb_chest_3_desc", ("Mithril, hero cards and epic items", "Мифрил, карты героев и эпические предметы")),
    ("lb_chest_4_desc", ("The finest loot, legendary items inside", "Лучшая добыча, внутри легендарные предметы")),
    ("sh_lb_cards_count", ("__COUNT__ hero cards in every chest", "__COUNT__ карт героев в каждом сундуке")),
    ("sh_gold_packs", ("Gold", "Золото")),
    ("sh_offers", ("Special Offers", "Особые предложения")),
    ("sh_new", ("New!", "Новое!")),
    ("sh_claim", ("Claim", "Забрать")),
    ("sh_taken", ("Claimed", "Получено")),
    ("rarity_common", ("Common", "Обычные")),
    ("rarity_rare", ("Rare", "Редкие")),
    ("rarity_epic", ("Epic", "Эпические")),
    ("rarity_legend", ("Legend", "Легенд.")),
    ("lb_contains", ("Contains", "Содержит")),
    ("new_rewards_timer", ("New gifts in __TIME__", "Новые подарки через __TIME__")),
    ("you_received_title", ("You received", "Вы получили")),
    ("you_received_ok_bt", ("Great!", "Отлично!")),
])
for i in range(1, 8):
    UI_GROUPS["shop"]["sh_ads_bonus_%d" % i] = ("Gift %d" % i, "Подарок %d" % i)

UI_GROUPS["requirements"] = OrderedDict([
    ("req_region", ("Complete map __VALUE__", "Пройдите карту __VALUE__")),
    ("req_hero", ("Unlock __KIND__", "Откройте героя: __KIND__")),
    ("req_hero_level", ("__KIND__ at level __VALUE__", "__KIND__ на уровне __VALUE__")),
    ("req_any_hero_level", ("Any hero at level __VALUE__", "Любой герой на уровне __VALUE__")),
    ("req_unknown", ("Locked", "Закрыто")),
    ("or", ("or", "или")),
    ("msg_level_locked", ("Complete map __VALUE__ first", "Сначала пройдите карту __VALUE__")),
    ("sel_locked", ("Locked", "Закрыто")),
])

UI_GROUPS["castle"] = OrderedDict([
    ("menu_shop", ("Shop", "Лавка")),
    ("menu_lobby", ("Barracks", "Казармы")),
    ("menu_battle", ("Castle", "Замок")),
    ("menu_library", ("Library", "Библиотека")),
    ("menu_forge", ("Forge", "Кузница")),
    ("lb_coming_soon", ("Coming soon", "Скоро")),
    ("lb_squad", ("Your squad", "Ваш отряд")),
    ("lb_hub", ("Daily", "Задания")),
    ("lb_dungeon", ("Dungeon", "Подземелье")),
    ("bt_play", ("Play", "Играть")),
    ("lb_region_1", ("Ember Vale", "Долина Углей")),
    ("lb_map_n", ("Map __VALUE__", "Карта __VALUE__")),
    ("lb_victory_rewards", ("Rewards for victory", "Награды за победу")),
    ("bt_enter", ("Fight!", "В бой!")),
    ("lb_dungeon_progress", ("Levels cleared today", "Пройдено сегодня")),
    ("bt_take_rewards", ("Collect", "Забрать")),
    ("lb_day_effects", ("Today's omens", "Знамения дня")),
    ("bt_reroll_effects", ("New omens", "Новые знамения")),
    ("bt_ads_try", ("One more try", "Ещё попытка")),
    ("lb_dungeon_resets", ("New dungeon in __TIME__", "Новое подземелье через __TIME__")),
])

UI_GROUPS["forge"] = OrderedDict([
    ("lb_forge_title", ("The forge", "Кузница")),
    ("lb_forge_fusion", ("Fusion", "Слияние")),
    ("lb_forge_fusion_desc", ("Three equal items become one of a higher fusion level.", "Три одинаковых предмета становятся одним, уровнем слияния выше.")),
    ("lb_forge_forging", ("Forging", "Ковка")),
    ("lb_forge_forging_desc", ("Shards buy a new item of the next rarity.", "Осколки превращаются в новый предмет следующей редкости.")),
    ("lb_forge_dismantle", ("Dismantle", "Разбор")),
    ("lb_forge_dismantle_desc", ("Items you do not wear break into shards.", "Ненадетые предметы разбираются на осколки.")),
    ("lb_forge_new", ("New!", "Новое!")),
    ("lb_fusion_hint", ("Pick three equal items of one fusion level", "Выберите три одинаковых предмета одного уровня слияния")),
    ("bt_fuse", ("Fuse", "Слить")),
    ("bt_fuse_all", ("Fuse all", "Слить все")),
    ("lb_forge_pick_rarity", ("Pick a rarity, then a type", "Выберите редкость, затем тип")),
    ("lb_forge_rarity_rare", ("Rare", "Редкий")),
    ("lb_forge_rarity_epic", ("Epic", "Эпический")),
    ("lb_forge_rarity_legend", ("Legendary", "Легендарный")),
    ("lb_forge_rarity_ancient", ("Ancient", "Древний")),
    ("bt_forge", ("Forge", "Выковать")),
    ("lb_dismantle_hint", ("Pick items to break into shards", "Выберите предметы для разбора")),
    ("lb_dismantle_all", ("All", "Все")),
    ("lb_dismantle_gives", ("You will get", "Вы получите")),
    ("bt_dismantle", ("Dismantle", "Разобрать")),
])

UI_GROUPS["masteries_ui"] = OrderedDict([
    ("mastery_coins_effect", ("+__VALUE__ coins now", "+__VALUE__ монет сразу")),
    ("mastery_upgrade_pull_effect", ("Heroes you pull come with +__VALUE__ star", "Новые герои приходят с +__VALUE__ звездой")),
    ("mastery_stars_epic_effect", ("A random hero on the board gains a star", "Случайный герой на поле получает звезду")),
    ("mastery_stars_legend_effect", ("Your strongest hero on the board gains a star", "Сильнейший герой на поле получает звезду")),
    ("drops_bonus_desc", ("+__VALUE__% gold from fights", "+__VALUE__% золота за бои")),
    ("lb_blessing", ("Blessing", "Благословение")),
])

UI_GROUPS["combat"] = OrderedDict([
    ("team_player", ("Your heroes", "Ваши герои")),
    ("team_enemy", ("Enemies", "Враги")),
    ("block", ("block", "блок")),
    ("miss", ("miss", "мимо")),
    ("attack", ("Attack", "Атака")),
    ("ult", ("Ultimate", "Суперудар")),
    ("active", ("Skill", "Умение")),
    ("info_passive_skill_type", ("Passive", "Пассивное")),
    ("lb_tries", ("Tries left: __VALUE__", "Осталось попыток: __VALUE__")),
    ("lb_battle_cur_max", ("Fight __CUR__ of __MAX__", "Бой __CUR__ из __MAX__")),
    ("lb_dungeon_complete", ("Dungeon stage complete!", "Этап подземелья пройден!")),
    ("lb_dungeon_failed", ("The dungeon wins this time", "На этот раз подземелье победило")),
    ("lb_day", ("Day __VALUE__", "День __VALUE__")),
    ("lb_exit", ("Progress in this run will be lost.", "Прогресс этого забега пропадёт.")),
    ("lb_exit_h", ("Leave the run?", "Покинуть забег?")),
    ("lb_alert", ("Attention", "Внимание")),
    ("soon_in_game", ("Coming soon", "Скоро в игре")),
    ("lb_closed_hero", ("Not unlocked yet", "Ещё не открыт")),
    ("fire", ("Fire", "Огонь")), ("freezing", ("Cold", "Холод")), ("poison", ("Poison", "Яд")),
    ("damage", ("Physical", "Физический")), ("magic", ("Magic", "Магия")), ("holy_damage", ("Holy", "Свет")),
    ("resistance", ("Resists", "Сопротивление")), ("weakness", ("Weak to", "Уязвимость")),
])
UI_GROUPS["combat_hud"] = OrderedDict([
    ("lb_fight", ("Fight!", "В бой!")),
    ("lb_final_stage", ("Final fight", "Последний бой")),
    ("lb_sell_one", ("Sell", "Продать")),
    ("lb_sell_all", ("Sell all alike", "Продать всех таких")),
    ("lb_damage_dealt", ("Dealt", "Нанесено")),
    ("lb_damage_taken", ("Taken", "Получено")),
    ("lb_select_mastery", ("Choose a mastery", "Выберите мастерство")),
    ("lb_mastery_level", ("Mastery __VALUE__", "Мастерство __VALUE__")),
    ("lb_new_masteries", ("Other masteries", "Другие мастерства")),
    ("lb_mastery_list", ("Run bonuses", "Бонусы забега")),
    ("lb_combat_shop", ("Wandering merchant", "Бродячий торговец")),
    ("lb_new_items", ("Other goods", "Другие товары")),
    ("lb_purchased", ("Bought", "Куплено")),
    ("lb_continue", ("Continue", "Дальше")),
    ("lb_resurrection", ("Second wind", "Второе дыхание")),
    ("lb_resurrection_desc", ("Bring your squad back and fight once more. Once a run.",
                              "Верните отряд и сразитесь ещё раз. Один раз за забег.")),
    ("lb_defeat_coins", ("The coins of the defeat stay yours", "Монеты за поражение остаются у вас")),
    ("lb_free", ("Free", "Бесплатно")),
    ("lb_give_up", ("Give up", "Сдаться")),
    ("lb_stage_victory", ("Victory!", "Победа!")),
    ("lb_stage_victory_desc", ("The way to the next fight is open.", "Путь к следующему бою открыт.")),
    ("lb_attempt_defeat", ("Defeat", "Поражение")),
    ("lb_attempt_defeat_desc", ("You lose a try. Make the squad stronger and fight again.",
                                "Вы теряете попытку. Усильте отряд и сразитесь снова.")),
    ("lb_level_victory", ("Map complete!", "Карта пройдена!")),
    ("lb_level_victory_desc", ("The valley is safe again. Here is your reward.",
                               "Долина снова в безопасности. Вот ваша награда.")),
    ("lb_full_defeat", ("The run is over", "Забег окончен")),
    ("lb_full_defeat_desc", ("Your heroes retreat with what they won.", "Герои отступают с добытым.")),
    ("lb_rewards", ("Rewards", "Награды")),
])
# Resistance and weakness hints, keyed by the hit type's icon name; __VALUE__ is the percentage.
for icon, en, ru in [("fire", "fire", "огню"), ("freezing", "cold", "холоду"), ("poison", "poison", "яду"),
                     ("damage", "physical damage", "физическому урону"), ("magic", "magic", "магии"),
                     ("holy_damage", "holy damage", "священному урону")]:
    UI_GROUPS["combat"][icon + "_resistance"] = ("Resists " + en + ": __VALUE__% less damage",
                                                 "Устойчив к " + ru + ": урона на __VALUE__% меньше")
    UI_GROUPS["combat"][icon + "_weakness"] = ("Weak to " + en + ": __VALUE__% more damage",
                                               "Уязвим к " + ru + ": урона на __VALUE__% больше")

UI_GROUPS["heroes_ui"] = OrderedDict([
    ("lb_hero_unlock", ("Unlock", "Открыть")),
    ("lb_hero_unlock_desc", ("Spend the hero's cards to bring them into your squad.", "Потратьте карты героя, чтобы принять его в отряд.")),
    ("lb_hero_upgrade", ("Upgrade", "Улучшить")),
    ("lb_hero_upgrade_desc", ("Each level adds a tenth of the first level's health, damage and defence.", "Каждый уровень добавляет десятую часть здоровья, урона и защиты первого уровня.")),
    ("hero_upgrade_no_cards", ("Not enough hero cards", "Не хватает карт героя")),
    ("bt_unlock", ("Unlock", "Открыть")),
    ("bt_upgrade", ("Upgrade", "Улучшить")),
    ("lb_fuse_hero_kinds", ("These heroes will lose an item they wear: __VALUE__. Fuse anyway?", "Эти герои лишатся надетого предмета: __VALUE__. Всё равно объединить?")),
    ("ask_equip_used_by_other_hero", ("Another hero wears this item. Take it?", "Этот предмет носит другой герой. Забрать?")),
    ("ask_transfer_level_equip_header", ("Move the level?", "Перенести уровень?")),
    ("ask_transfer_level_equip", ("Move the upgrade level to the new item?", "Перенести уровень улучшения на новый предмет?")),
    ("lb_skill_ultimate", ("Ultimate", "Суперудар")),
    ("lb_skill_passive", ("Passive", "Пассивка")),
    ("lb_hero_cards", ("Hero cards", "Карты героя")),
    ("bt_equip", ("Equip", "Надеть")),
    ("bt_unequip", ("Take off", "Снять")),
    ("bt_item_upgrade", ("Upgrade", "Улучшить")),
    ("bt_item_downgrade", ("Downgrade", "Понизить")),
    ("things_aligned", ("Every item is shown at the level of the one worn", "Все предметы показаны на уровне надетого")),
    ("lb_upgrade_cost", ("Next level", "Следующий уровень")),
    ("lb_item_max_level", ("Highest level reached", "Достигнут высший уровень")),
    ("lb_upgrade_hold", ("Tap for one level, hold to go as far as you can", "Нажмите — один уровень, удерживайте — сколько хватит")),
    ("equip_sort_best", ("Best first", "Сначала лучшие")),
    ("equip_sort_level", ("By level", "По уровню")),
    ("book_common_effect", ("Adds a star to a hero of up to 2 stars", "Добавляет звезду герою с 1-2 звёздами")),
    ("book_rare_effect", ("Adds a star to a hero of up to 4 stars", "Добавляет звезду герою с 1-4 звёздами")),
    ("book_epic_effect", ("Adds a star to a hero", "Добавляет герою звезду")),
    ("book_legend_effect", ("Adds a star to a hero", "Добавляет герою звезду")),
    ("info_attack_skill_type", ("Attack", "Атака")),
    ("info_ult_skill_type", ("Ultimate: cast at a full mana bar", "Суперудар: при полной шкале маны")),
    ("info_active_skill_type", ("Skill: cast when its passive says so", "Умение: срабатывает по условию пассивки")),
    ("info_stat_health_title", ("Health", "Здоровье")),
    ("info_stat_heal_title", ("Healing", "Лечение")),
    ("info_stat_damage_title", ("Physical damage", "Физический урон")),
    ("info_stat_magic_damage_title", ("Magic damage", "Магический урон")),
    ("info_stat_magic_title", ("Magic damage", "Магический урон")),
    ("info_stat_shield_title", ("Defence", "Защита")),
    ("info_stat_defence_title", ("Defence", "Защита")),
    ("info_stat_speed_attack_title", ("Attack speed", "Скорость атаки")),
    ("info_stat_crit_title", ("Critical damage", "Критический урон")),
    ("info_stat_crit_rate_title", ("Critical chance", "Шанс крита")),
    ("info_stat_evasion_title", ("Evasion", "Уклонение")),
    ("info_stat_holy_damage_title", ("Holy damage", "Священный урон")),
    ("info_stat_fire_title", ("Fire damage", "Урон огнём")),
    ("info_stat_freezing_title", ("Cold damage", "Урон холодом")),
    ("info_stat_poison_title", ("Poison damage", "Урон ядом")),
    ("info_stat_resources_title", ("Rewards", "Награды")),
])

UI_GROUPS["info_ui"] = OrderedDict([
    ("lb_equip_locked", ("This hero cannot wear it", "Этому герою не подходит")),
    ("lb_unequip_all", ("Take all off", "Снять всё")),
    ("lb_unit_items", ("Items", "Предметы")),
    ("lb_unit_story", ("Story", "История")),
])

UI_GROUPS["notifications"] = OrderedDict([
    ("push_notif_day1_1", ("Your heroes are rested and ready. The valley needs you!", "Герои отдохнули и готовы. Долина ждёт вас!")),
    ("push_notif_day1_2", ("Energy is full. Time for another fight!", "Энергия полна. Пора в новый бой!")),
    ("push_notif_day3_1", ("Roland polished his shield. Shall we march?", "Роланд начистил щит. Выступаем?")),
    ("push_notif_day3_2", ("New daily quests are waiting in the castle.", "В замке ждут новые ежедневные задания.")),
    ("push_notif_day7_1", ("A week of adventures! Your chest key is waiting.", "Неделя приключений! Вас ждёт ключ от сундука.")),
    ("push_notif_day7_2", ("The dungeon has a new day effect. Dare to enter?", "В подземелье новый день. Рискнёте войти?")),
    ("push_notif_day30_1", ("The valley misses you. Come back for a gift!", "Долина скучает. Возвращайтесь за подарком!")),
    ("push_notif_day30_2", ("Your heroes still stand at the gate. Will you lead them?", "Ваши герои всё ещё у ворот. Поведёте их?")),
    ("push_shop_awards", ("Free gifts are back in the shop!", "В магазине снова бесплатные подарки!")),
])

UI_GROUPS["tutorial"] = OrderedDict([
    ("tutorial_combat_pull_first", ("Tap here to call your first hero.", "Нажмите, чтобы призвать первого героя.")),
    ("tutorial_combat_drag_hero", ("Drag the Knight onto the glowing cell.", "Перетащите Рыцаря на светящуюся клетку.")),
    ("tutorial_combat_start", ("Press Fight! Your heroes fight on their own.", "Нажмите «В бой!» — герои сражаются сами.")),
    ("tutorial_combat_equip", ("A prize! Drag it onto your Knight to equip it.", "Трофей! Перетащите его на Рыцаря, чтобы надеть.")),
    ("tutorial_combat_pull_second", ("Call one more hero.", "Призовите ещё одного героя.")),
    ("tutorial_combat_merge", ("Drag the new Knight onto the first: two alike merge into a stronger hero.", "Перетащите нового Рыцаря на первого: два одинаковых героя сливаются в более сильного.")),
    ("tutorial_combat_start_again", ("Ready? Fight!", "Готовы? В бой!")),
    ("tutorial_castle_select_hero", ("Welcome home! The Forest Mage has joined you. Tap her.", "С возвращением! К вам присоединилась Лесная волшебница. Нажмите на неё.")),
    ("tutorial_castle_open_card", ("Tap the Forest Mage's card.", "Нажмите на карточку Лесной волшебницы.")),
    ("tutorial_castle_upgrade_hero", ("Unlock the Forest Mage with her cards.", "Откройте Лесную волшебницу её картами.")),
    ("tutorial_castle_armor_slot", ("Tap the armour slot.", "Нажмите на ячейку брони.")),
    ("tutorial_castle_equip", ("Put the armour on the Forest Mage.", "Наденьте броню на Лесную волшебницу.")),
    ("tutorial_castle_enter_upgrade", ("Now let's make it stronger.", "Теперь сделаем её прочнее.")),
    ("tutorial_castle_upgrade_armor", ("Upgrade the armour to make the Forest Mage tougher.", "Улучшите броню, чтобы Лесная волшебница стала крепче.")),
    ("tutorial_castle_to_lobby", ("Back to your squad.", "Вернитесь к отряду.")),
    ("tutorial_castle_set_hero", ("Drag the Forest Mage into your squad.", "Перетащите Лесную волшебницу в отряд.")),
    ("tutorial_castle_to_battle", ("On to the map!", "Вперёд, на карту!")),
    ("tutorial_castle_to_map2", ("Murkmire waits. Tap it.", "Трясина ждёт. Нажмите на неё.")),
    ("tutorial_castle_enter_battle", ("Into battle!", "В бой!")),
    ("tutorial_castle2_select_hero", ("The Paladin wants to help. Tap him.", "Паладин хочет помочь. Нажмите на него.")),
    ("tutorial_castle2_open_card", ("Tap the Paladin's card.", "Нажмите на карточку Паладина.")),
    ("tutorial_castle2_upgrade_hero", ("Unlock the Paladin with his cards.", "Откройте Паладина его картами.")),
    ("tutorial_castle2_set_hero", ("A fifth hero fits in your squad now. Drag the Paladin in.", "Теперь в отряд помещается пятый герой. Перетащите туда Паладина.")),
])

UI_GROUPS["help"] = OrderedDict([
    ("info_dlg_title_stats", ("Hero stats", "Характеристики героя")),
    ("info_dlg_content_stats", (
        '<group="stats"><icon="health">Health: how much damage a hero takes before falling.'
        '<icon="damage">Physical damage: the strength of blades, arrows and axes.'
        '<icon="magic">Magic damage: the strength of spells.'
        '<icon="shield">Defence: takes a part off every hit.'
        '<icon="speed_attack">Attack speed: 100 is normal; 120 attacks a fifth faster.'
        '<icon="crit_rate">Critical chance: how often a hit lands as a critical one.'
        '<icon="crit">Critical damage: how much extra a critical hit deals; 50 means half again.'
        '<group="types"><icon="fire">Each enemy resists one kind of damage (30% less) and is weak to one (30% more).'
        '<icon="">- Bring the heroes whose damage the enemies of a map fear.',
        '<group="stats"><icon="health">Здоровье: сколько урона герой выдержит, прежде чем упасть.'
        '<icon="damage">Физический урон: сила клинков, стрел и топоров.'
        '<icon="magic">Магический урон: сила заклинаний.'
        '<icon="shield">Защита: снижает урон от каждого удара.'
        '<icon="speed_attack">Скорость атаки: 100 — обычная; 120 — атаки на пятую часть быстрее.'
        '<icon="crit_rate">Шанс крита: как часто удар становится критическим.'
        '<icon="crit">Критический урон: насколько сильнее критический удар; 50 — в полтора раза.'
        '<group="types"><icon="fire">Каждый враг устойчив к одному виду урона (на 30% меньше) и уязвим к другому (на 30% больше).'
        '<icon="">- Берите героев, чей урон страшен врагам карты.')),
    ("info_dlg_title_card", ("Hero cards", "Карты героев")),
    ("info_dlg_content_card", (
        '<group="cards"><icon="hero_card">Hero cards unlock heroes and raise their level.'
        '<icon="hero_card_random">Random cards go to heroes you hold fewest cards of.'
        '<icon="">- Each level adds a tenth of the hero\'s first-level health, damage and defence.'
        '<group="where"><icon="chest">Win cards on maps, in chests and in the shop.',
        '<group="cards"><icon="hero_card">Карты героев открывают героев и повышают их уровень.'
        '<icon="hero_card_random">Случайные карты достаются героям, чьих карт у вас меньше всего.'
        '<icon="">- Каждый уровень добавляет десятую часть здоровья, урона и защиты первого уровня.'
        '<group="where"><icon="chest">Карты можно получить на картах, в сундуках и в магазине.')),
    ("info_dlg_title_forge", ("The forge", "Кузница")),
    ("info_dlg_content_forge", (
        '<group="fusion"><icon="fusion">Fusion: join three equal items into one with a fusion level; each level adds 35% of the base stats and a special.'
        '<group="forging"><icon="shard">Forging: turn shards into a new item of their rarity.'
        '<group="upgrade"><icon="gold_coin">Upgrade: spend gold and metal to raise an item\'s level, up to 30; each level adds 8% of its first-level stats.'
        '<group="dismantle"><icon="shard">Dismantle: break an item you do not need into shards of its rarity.',
        '<group="fusion"><icon="fusion">Слияние: три одинаковых предмета становятся одним с уровнем слияния; каждый уровень добавляет 35% базовых характеристик и особое свойство.'
        '<group="forging"><icon="shard">Ковка: превратите осколки в новый предмет их редкости.'
        '<group="upgrade"><icon="gold_coin">Улучшение: золото и металл повышают уровень предмета, до 30; каждый уровень добавляет 8% характеристик первого уровня.'
        '<group="dismantle"><icon="shard">Разбор: ненужный предмет можно разобрать на осколки его редкости.')),
    ("info_dlg_group_stats", ("Stats", "Характеристики")),
    ("info_dlg_group_types", ("Damage kinds", "Виды урона")),
    ("info_dlg_group_cards", ("Cards", "Карты")),
    ("info_dlg_group_where", ("Where to find them", "Где их найти")),
    ("info_dlg_group_fusion", ("Fusion", "Слияние")),
    ("info_dlg_group_forging", ("Forging", "Ковка")),
    ("info_dlg_group_upgrade", ("Upgrade", "Улучшение")),
    ("info_dlg_group_dismantle", ("Dismantle", "Разбор")),
    ("info_dlg_group_default", ("", "")),
])

UI_GROUPS["quests"] = OrderedDict([
    ("DailyWatchAds", ("Watch an advert", "Посмотрите рекламу")),
    ("DailyCombatCompleteMap", ("Complete maps", "Пройдите карты")),
    ("DailyCombatMergeHeroEpic", ("Merge a hero to 5 stars", "Соберите героя с 5 звёздами")),
    ("DailyCombatEnemiesKilled", ("Defeat enemies", "Победите врагов")),
    ("DailyCombatPhysicalDamage", ("Deal physical damage", "Нанесите физический урон")),
    ("DailyCombatMagicDamage", ("Deal magic damage", "Нанесите магический урон")),
    ("DailyCombatHolyDamage", ("Deal holy damage", "Нанесите священный урон")),
    ("DailyCombatPoisonDot", ("Deal poison damage", "Нанесите урон ядом")),
    ("DailyCombatIgniteDot", ("Deal burn damage", "Нанесите урон огнём")),
    ("DailyCombatHeal", ("Heal your heroes", "Лечите своих героев")),
    ("DailyCombatShieldDamage", ("Absorb damage with shields", "Поглотите урон щитами")),
    ("DailyCombatStun", ("Stun enemies", "Оглушите врагов")),
    ("DailyCombatMergeBuffLegend", ("Make legendary items in fights", "Соберите в бою легендарные предметы")),
    ("DailyCombatResurrect", ("Rise again in fights", "Воскресните в бою")),
    ("DailyCombatCompleteLevel", ("Win fights", "Выиграйте бои")),
    ("DailyCombatCritStrikes", ("Land critical hits", "Нанесите критические удары")),
    ("DailyCombatCritDamage", ("Deal critical damage", "Нанесите критический урон")),
    ("DailyCombatPullHero", ("Pull heroes in fights", "Призовите героев в бою")),
    ("DailyCombatExpandSquad", ("Widen your squad on the board", "Расширьте отряд на поле")),
    ("DailyCastleSpendEnergy", ("Spend energy", "Потратьте энергию")),
    ("DailyForgeMergeEquipment", ("Fuse items in the forge", "Объедините предметы в кузнице")),
    ("DailyShopOpenChest", ("Open chests", "Откройте сундуки")),
    ("DailyCombatUse", ("Win fights with __VALUE__", "Выиграйте бои с героем: __VALUE__")),
    ("DailyCombatKill", ("Defeat: __VALUE__", "Победите: __VALUE__")),
    ("daily_difficulty", ("Only the last __VALUE__ maps you completed count", "Засчитываются только __VALUE__ последних пройденных карт")),
])

UI_GROUPS["blessing_ui"] = OrderedDict([
    ("blessing_select", ("Choose a blessing for your next run", "Выберите благословение для следующего забега")),
    ("blessing_activated", ("The blessing stays with you until you leave the next run",
                            "Благословение с вами, пока вы не покинете следующий забег")),
    ("blessing_extra_title", ("Every blessing brings lasting bonuses closer",
                              "Каждое благословение приближает постоянные бонусы")),
    ("bt_bless_free", ("Bless for free", "Бесплатно")),
    ("bt_bless_ads", ("Bless", "Благословить")),
    ("ad_damage_hint", ("Your heroes deal more damage in the next run. Each blessing raises its level.",
                        "Ваши герои наносят больше урона в следующем забеге. Каждое благословение повышает уровень.")),
    ("ad_defence_hint", ("Your heroes have more health in the next run. Each blessing raises its level.",
                         "У ваших героев больше здоровья в следующем забеге. Каждое благословение повышает уровень.")),
    ("ad_resources_hint", ("You win more gold in the next run. Each blessing raises its level.",
                           "Вы получаете больше золота в следующем забеге. Каждое благословение повышает уровень.")),
    ("rewatch_time", ("No more adverts for now. Come back later", "Пока хватит рекламы. Загляните позже")),
])

UI_GROUPS["energy_ui"] = OrderedDict([
    ("lb_get_energy", ("More energy", "Ещё энергии")),
    ("lb_energy_next", ("Next energy in", "Следующая энергия через")),
    ("lb_energy_refill", ("Full refill", "Полный запас")),
    ("lb_energy_ads", ("For an advert", "За рекламу")),
    ("bt_watch", ("Watch", "Смотреть")),
])

UI_GROUPS["hub_ui"] = OrderedDict([
    ("lb_hub_title", ("Daily activities", "Ежедневные дела")),
    ("tab_daily_quests", ("Daily", "На день")),
    ("tab_daily_rewards", ("Login", "Вход")),
    ("tab_weekly_quests", ("Weekly", "На неделю")),
    ("lb_hub_renews", ("New quests in", "Новые задания через")),
    ("bt_quest_go", ("Go", "Вперёд")),
    ("bt_open_chest", ("Open", "Открыть")),
    ("lb_login_intro", ("Come back every day: each day of the week brings a gift, and the seventh a chest key.",
                        "Заходите каждый день: каждый день недели приносит подарок, а седьмой — ключ от сундука.")),
])

UI_GROUPS["rate_ui"] = OrderedDict([
    ("rate_title", ("Enjoying Ember Vale?", "Нравится Долина Углей?")),
    ("rate_desc", ("Tap a star to rate the game. Your rating helps other heroes find the valley.",
                   "Оцените игру звёздами. Ваша оценка поможет другим героям найти долину.")),
    ("bt_rate_later", ("Later", "Позже")),
    ("bt_rate", ("Rate", "Оценить")),
    ("bt_rate_thanks", ("Thank you!", "Спасибо!")),
])

# The combat HUD's count of won items that wait for a free bench cell.
UI_GROUPS["combat_hud_waiting"] = OrderedDict([
    ("lb_items_waiting", ("Items waiting: __VALUE__", "Предметы в очереди: __VALUE__")),
])

# The loading screen's steps, and the barracks storage when it holds nothing of a slot's type.
UI_GROUPS["loading_ui"] = OrderedDict([
    ("loading_initializing", ("1/4 - Initializing", "1/4 - Подготовка")),
    ("loading_checking_update", ("2/4 - Checking for update", "2/4 - Проверка обновлений")),
    ("loading_downloading_update", ("2/4 - Downloading update - __DONE__MB/__TOTAL__MB (__PERCENT__%)",
                                    "2/4 - Загрузка обновления - __DONE__ МБ/__TOTAL__ МБ (__PERCENT__%)")),
    ("loading_resources", ("3/4 - Loading Resources", "3/4 - Загрузка ресурсов")),
    ("loading_game", ("4/4 - Loading Game", "4/4 - Загрузка игры")),
    ("loading_shaders", ("Warming up shaders", "Подготовка графики")),
])

UI_GROUPS["storage_ui"] = OrderedDict([
    ("lb_storage_empty", ("Nothing for this slot yet. Runs and the forge bring items.",
                          "Для этой ячейки пока ничего нет. Предметы дают походы и кузница.")),
])
