"""Heroes: stats, spells, passives and their texts in English and Russian.

Every hero has an attack (gives mana), an ultimate (spends a full bar) and up to two passives; passives of
the casting kinds (cooldown, distance, attack count, melee hit, kill, death) cast the hero's active skill,
whose row is keyed by the passive's kind in the passive spell table.
"""

# Level curve: each level above the first adds HERO_GROWTH of the level-1 health, damage and defence.
HERO_LEVELS = 10
HERO_GROWTH = 0.10
# Cards for levels 2..10 (level 1's cards unlock the hero).
LEVEL_CARDS = [10, 20, 30, 50, 70, 100, 140, 190, 250]

# kind, class, phys, magic, action speed, health, defence, crit chance, crit damage, unlock cards, soon
HEROES = [
    ("hr_knight", "warrior", 22, 0, 90, 440, 80, 5.0, 50.0, 0, 0),
    ("hr_nerida", "mage", 0, 28, 100, 240, 20, 5.0, 50.0, 0, 0),
    ("hr_knight_holy", "paladin", 24, 8, 100, 360, 50, 8.0, 50.0, 0, 0),
    ("hr_mage_forest", "druid", 0, 22, 100, 270, 30, 5.0, 50.0, 20, 0),
    ("hr_paladin", "paladin", 16, 14, 95, 400, 60, 5.0, 50.0, 20, 0),
    ("hr_elven_archer", "ranger", 30, 0, 115, 220, 20, 15.0, 60.0, 30, 0),
    ("hr_pyromancer", "mage", 0, 34, 90, 210, 15, 8.0, 50.0, 30, 0),
    ("hr_assassin", "rogue", 34, 0, 125, 250, 25, 20.0, 80.0, 40, 0),
    ("hr_berserker", "warrior", 30, 0, 105, 400, 40, 10.0, 50.0, 40, 0),
    ("hr_bard", "bard", 0, 18, 105, 260, 25, 5.0, 50.0, 40, 0),
    ("hr_paladin_crystal", "paladin", 20, 10, 90, 480, 100, 5.0, 50.0, 40, 1),
    ("hr_capitan_guard", "warrior", 26, 0, 100, 460, 90, 8.0, 50.0, 40, 1),
    ("hr_monk", "bard", 14, 20, 120, 300, 35, 10.0, 50.0, 40, 1),
    ("hr_nekro", "mage", 0, 30, 95, 240, 20, 5.0, 50.0, 40, 1),
    ("hr_cow", "warrior", 32, 0, 100, 420, 50, 10.0, 60.0, 40, 1),
    ("hr_cat", "ranger", 32, 0, 110, 220, 20, 15.0, 70.0, 40, 1),
]

CLASS_TEXTS = {
    "warrior": ("Warrior", "Воин"),
    "paladin": ("Paladin", "Паладин"),
    "mage": ("Mage", "Маг"),
    "druid": ("Druid", "Друид"),
    "ranger": ("Ranger", "Следопыт"),
    "rogue": ("Rogue", "Разбойник"),
    "bard": ("Bard", "Бард"),
}

# Spell rows: kind, hero (subclass), skill (attack/ultimate/active), template, area, rarity, mana, speed,
# targeting, distance, type, power, hit type, actions [(word, value)], EN name, RU name, EN desc, RU desc.
# Templates: target, projectile, chain, area, area_projectile; area: the cells it covers.
S = []


def spell(kind, hero, skill, template, area, rarity, mana, speed, targeting, distance, stype, power, hit,
          actions, en, ru, en_desc, ru_desc, table="spells"):
    S.append(dict(kind=kind, hero=hero, skill=skill, template=template, area=area, rarity=rarity, mana=mana,
                  speed=speed, targeting=targeting, distance=distance, type=stype, power=power, hit=hit,
                  actions=actions, en=en, ru=ru, en_desc=en_desc, ru_desc=ru_desc, table=table))


def passive_spell(kind, hero, template, area, targeting, distance, stype, power, hit, actions, en, ru, en_desc,
                  ru_desc):
    spell(kind, hero, "active", template, area, "rare", 0, "fast", targeting, distance, stype, power, hit, actions,
          en, ru, en_desc, ru_desc, table="passive_spells")


# --- Knight: the wall. Taunts, shields himself, stuns whoever strikes him in melee.
spell("sp_knight_attack", "hr_knight", "attack", "target", "", "common", 25, "normal", "enemy", 1,
      "physical", 10, "physical", [("target_physical_damage", "100")],
      "Sword Strike", "Удар мечом",
      "Strikes the nearest foe for __VALUE1__ physical damage.",
      "Бьёт ближайшего врага на __VALUE1__ физического урона.")
spell("sp_knight_shield_wall", "hr_knight", "ultimate", "target", "", "rare", 100, "normal", "enemy", 1,
      "physical", 30, "physical",
      [("target_physical_damage", "120"), ("target_taunt", ""), ("self_shield", "250")],
      "Shield Wall", "Стена щитов",
      "Hits for __VALUE1__ damage, makes the foe attack the Knight and raises a __VALUE2__ shield.",
      "Бьёт на __VALUE1__ урона, заставляет врага атаковать Рыцаря и поднимает щит на __VALUE2__.")
passive_spell("pa_knight_shield_bash", "hr_knight", "target", "", "closest_enemy", 1, "physical", 20, "physical",
              [("target_physical_damage", "80"), ("target_effect", "stun 1.5")],
              "Shield Bash", "Удар щитом",
              "When struck in melee, bashes back for __VALUE1__ damage and stuns for __VALUE2__ s. Every __VALUE3__ s at most.",
              "Получив удар вблизи, бьёт щитом на __VALUE1__ урона и оглушает на __VALUE2__ с. Не чаще раза в __VALUE3__ с.")

# --- Nerida: cold caster, slows whole lines with a bouncing wave.
spell("sp_nerida_attack", "hr_nerida", "attack", "projectile", "", "common", 20, "normal", "enemy", 4, "magic",
      10, "cold", [("target_magical_damage", "100")],
      "Ice Shard", "Ледяной осколок",
      "Throws an ice shard for __VALUE1__ cold damage.",
      "Бросает ледяной осколок на __VALUE1__ урона холодом.")
spell("sp_nerida_tide", "hr_nerida", "ultimate", "chain", "", "rare", 100, "normal", "enemy", 4, "magic", 30,
      "cold", [("target_magical_chain", "150 4 2 80"), ("target_effect", "dec_action_speed 30 3")],
      "Frozen Tide", "Ледяной прилив",
      "A wave that leaps between __VALUE2__ foes within __VALUE3__ cells: __VALUE1__ cold damage, __VALUE4__% of it kept on each leap, and __VALUE5__% slower attacks for __VALUE6__ s.",
      "Волна перескакивает между __VALUE2__ врагами в пределах __VALUE3__ клеток: __VALUE1__ урона холодом, с каждым прыжком __VALUE4__% от прежнего, и атаки медленнее на __VALUE5__% на __VALUE6__ с.")

# --- Holy Knight: holy stacks that burst on the fifth hit; heals from what he deals.
spell("sp_knight_holy_attack", "hr_knight_holy", "attack", "target", "", "common", 20, "normal", "enemy", 1,
      "physical", 10, "holy", [("target_holy_damage", "100 1")],
      "Radiant Blade", "Сияющий клинок",
      "Deals __VALUE1__ holy damage and adds __VALUE2__ holy mark. Five marks burst on the foe and its neighbours.",
      "Наносит __VALUE1__ священного урона и ставит __VALUE2__ метку света. Пять меток взрываются на враге и соседях.")
spell("sp_knight_holy_judgement", "hr_knight_holy", "ultimate", "target", "", "rare", 100, "normal",
      "enemy", 1, "physical", 30, "holy", [("target_holy_damage", "200 3")],
      "Judgement", "Правосудие",
      "Deals __VALUE1__ holy damage and adds __VALUE2__ holy marks at once.",
      "Наносит __VALUE1__ священного урона и сразу ставит __VALUE2__ метки света.")
passive_spell("pa_knight_holy_zeal", "hr_knight_holy", "area", "ring", "closest_enemy", 1, "physical", 20, "holy",
              [("target_holy_damage", "60 1")],
              "Zeal", "Рвение",
              "After a kill, light bursts around the fallen foe: __VALUE1__ holy damage and __VALUE2__ mark to each enemy nearby.",
              "После победы над врагом вокруг него вспыхивает свет: __VALUE1__ священного урона и __VALUE2__ метка каждому врагу рядом.")

# --- Forest Mage: thorns that poison an area, and healing buds for the weakest ally.
spell("sp_mage_forest_attack", "hr_mage_forest", "attack", "projectile", "", "common", 20, "normal", "enemy", 3,
      "magic", 10, "magical", [("target_magical_damage", "100")],
      "Seed Shot", "Семя-снаряд",
      "Shoots a glowing seed for __VALUE1__ magic damage.",
      "Стреляет светящимся семенем на __VALUE1__ магического урона.")
spell("sp_mage_forest_thorns", "hr_mage_forest", "ultimate", "area_projectile", "ring", "rare", 100, "normal",
      "enemy", 3, "magic", 30, "poison",
      [("area_magical_dot", "70 4"), ("area_eot", "4 dec_action_speed 20 1")],
      "Thorn Thicket", "Терновая чаща",
      "Grows thorns around the target: __VALUE1__ poison damage per second for __VALUE2__ s, and foes inside attack __VALUE4__% slower.",
      "Выращивает тернии вокруг цели: __VALUE1__ урона ядом в секунду в течение __VALUE2__ с, а враги внутри атакуют на __VALUE4__% медленнее.")
passive_spell("pa_mage_forest_bloom", "hr_mage_forest", "target", "", "wounded_ally", 4, "magic", 20, "",
              [("target_heal", "15"), ("target_effect", "heal_over_time 3 4")],
              "Healing Bloom", "Целебный цветок",
              "Every __VALUE4__ s heals the most wounded ally by __VALUE1__ of its health, then __VALUE2__% more each second for __VALUE3__ s.",
              "Каждые __VALUE4__ с лечит самого раненого союзника на __VALUE1__ здоровья, затем ещё на __VALUE2__% в секунду в течение __VALUE3__ с.")

# --- Paladin: the healer; shields at the start, cleanses, mends and blocks.
spell("sp_paladin_attack", "hr_paladin", "attack", "target", "", "common", 25, "normal", "enemy", 1,
      "physical", 10, "holy", [("target_holy_damage", "80 1")],
      "Hammer Blow", "Удар молота",
      "Deals __VALUE1__ holy damage and adds __VALUE2__ holy mark.",
      "Наносит __VALUE1__ священного урона и ставит __VALUE2__ метку света.")
spell("sp_paladin_blessing", "hr_paladin", "ultimate", "target", "", "rare", 100, "normal", "wounded_ally", 5,
      "magic", 30, "holy",
      [("target_heal", "30"), ("target_cleanse", "debuffs"), ("target_effect", "heal_over_time 4 5")],
      "Blessing of Dawn", "Благословение зари",
      "Heals the most wounded ally by __VALUE1__ of its health, lifts every curse and heals __VALUE2__% more each second for __VALUE3__ s.",
      "Лечит самого раненого союзника на __VALUE1__ здоровья, снимает все проклятия и лечит ещё на __VALUE2__% в секунду в течение __VALUE3__ с.")
passive_spell("pa_paladin_mend", "hr_paladin", "target", "", "wounded_ally", 5, "magic", 20, "",
              [("target_heal_from_max_health", "12"), ("target_effect", "block 1")],
              "Mending Light", "Исцеляющий свет",
              "Every __VALUE3__ attacks heals the most wounded ally by __VALUE1__ and lets it block the next __VALUE2__ hit.",
              "Каждые __VALUE3__ атаки лечит самого раненого союзника на __VALUE1__ и позволяет ему блокировать __VALUE2__ следующий удар.")

# --- Elven Archer: long range, crits, a chain volley.
spell("sp_elven_archer_attack", "hr_elven_archer", "attack", "projectile", "", "common", 20, "fast", "enemy", 5,
      "physical", 10, "physical", [("target_physical_damage", "100")],
      "Arrow", "Стрела",
      "Shoots an arrow for __VALUE1__ physical damage.",
      "Стреляет стрелой на __VALUE1__ физического урона.")
spell("sp_elven_archer_volley", "hr_elven_archer", "ultimate", "chain", "", "rare", 100, "normal", "enemy", 5,
      "physical", 30, "physical", [("target_physical_chain", "130 4 3 85")],
      "Ricochet Volley", "Рикошет",
      "An arrow that ricochets between __VALUE2__ foes within __VALUE3__ cells: __VALUE1__ damage, __VALUE4__% of it kept on each bounce.",
      "Стрела рикошетит между __VALUE2__ врагами в пределах __VALUE3__ клеток: __VALUE1__ урона, с каждым отскоком __VALUE4__% от прежнего.")

# --- Pyromancer: fire in an area, and a last blaze when he falls with a full bar.
spell("sp_pyromancer_attack", "hr_pyromancer", "attack", "projectile", "", "common", 20, "normal", "enemy", 4,
      "magic", 10, "fire", [("target_magical_damage", "100")],
      "Firebolt", "Огненная стрела",
      "Hurls a firebolt for __VALUE1__ fire damage.",
      "Метает огненную стрелу на __VALUE1__ урона огнём.")
spell("sp_pyromancer_fireball", "hr_pyromancer", "ultimate", "area_projectile", "ring", "rare", 100, "normal",
      "enemy", 4, "magic", 30, "fire",
      [("target_magical_damage", "170"), ("area_eot", "3 magical_dot_ignite 25 3")],
      "Fireball", "Огненный шар",
      "A fireball bursts on the target and its neighbours for __VALUE1__ fire damage and leaves flames for __VALUE2__ s that burn for __VALUE3__ per second.",
      "Огненный шар взрывается на цели и соседях, нанося __VALUE1__ урона огнём, и оставляет пламя на __VALUE2__ с, которое жжёт на __VALUE3__ в секунду.")
passive_spell("pa_pyromancer_last_blaze", "hr_pyromancer", "area", "ring", "self", 0, "magic", 20, "fire",
              [("target_magical_damage", "200")],
              "Last Blaze", "Последнее пламя",
              "If he falls with a full bar, he explodes for __VALUE1__ fire damage to every foe next to him.",
              "Если падает с полной шкалой, взрывается и наносит __VALUE1__ урона огнём всем врагам рядом.")

# --- Shade: hides, leaps to the back row, poisons and recharges on a kill.
spell("sp_assassin_attack", "hr_assassin", "attack", "target", "", "common", 25, "fast", "enemy", 1,
      "physical", 10, "physical", [("target_physical_damage", "100")],
      "Dagger", "Кинжал",
      "Stabs for __VALUE1__ physical damage.",
      "Бьёт кинжалом на __VALUE1__ физического урона.")
spell("sp_assassin_venom", "hr_assassin", "ultimate", "target", "", "rare", 100, "fast", "enemy", 1,
      "physical", 30, "poison",
      [("target_physical_damage", "160"), ("target_effect", "physical_dot_poison 40 4"), ("mana_on_kill", "")],
      "Venom Strike", "Ядовитый удар",
      "Deals __VALUE1__ poison damage and poisons for __VALUE2__ per second for __VALUE3__ s. A kill refills her bar.",
      "Наносит __VALUE1__ урона ядом и отравляет на __VALUE2__ в секунду в течение __VALUE3__ с. Победа над врагом заполняет шкалу.")
passive_spell("pa_assassin_ambush", "hr_assassin", "target", "", "ranged_enemy", 4, "physical", 20, "poison",
              [("target_physical_damage", "120"), ("target_effect", "dec_all_damage 25 3")],
              "Ambush", "Засада",
              "When a foe is within __VALUE4__ cells, strikes a ranged foe for __VALUE1__ damage and weakens its damage by __VALUE2__% for __VALUE3__ s. Every __VALUE5__ s.",
              "Когда враг ближе __VALUE4__ клеток, бьёт стрелка или мага на __VALUE1__ урона и ослабляет его урон на __VALUE2__% на __VALUE3__ с. Раз в __VALUE5__ с.")

# --- Berserker: spins in the crowd, heals on kills, faster with every sword.
spell("sp_berserker_attack", "hr_berserker", "attack", "target", "", "common", 20, "normal", "enemy", 1,
      "physical", 10, "physical", [("target_physical_damage", "100")],
      "Axe Chop", "Удар топором",
      "Chops for __VALUE1__ physical damage.",
      "Рубит на __VALUE1__ физического урона.")
spell("sp_berserker_whirlwind", "hr_berserker", "ultimate", "area", "self_ring", "rare", 100, "normal",
      "enemy", 1, "physical", 30, "physical",
      [("target_physical_damage", "130"), ("area_physical_dot", "40 3")],
      "Whirlwind", "Вихрь",
      "Spins with both axes: __VALUE1__ damage to every foe around him, then __VALUE2__ per second for __VALUE3__ s to foes who stay close.",
      "Кружится с двумя топорами: __VALUE1__ урона всем врагам вокруг, затем __VALUE2__ в секунду в течение __VALUE3__ с тем, кто остался рядом.")

# --- Bard: speeds and strengthens allies, drains the foes' mana.
spell("sp_bard_attack", "hr_bard", "attack", "projectile", "", "common", 25, "normal", "enemy", 3, "magic", 10,
      "magical", [("target_magical_damage", "90")],
      "Sour Note", "Фальшивая нота",
      "A sharp note for __VALUE1__ magic damage.",
      "Резкая нота на __VALUE1__ магического урона.")
spell("sp_bard_anthem", "hr_bard", "ultimate", "target", "", "rare", 100, "normal", "wounded_ally", 4, "magic", 30,
      "", [("target_effect", "inc_all_damage 25 6"), ("target_effect", "inc_action_speed 20 6")],
      "Battle Anthem", "Боевой гимн",
      "An ally deals __VALUE1__% more damage for __VALUE2__ s and acts __VALUE3__% faster for __VALUE4__ s.",
      "Союзник наносит на __VALUE1__% больше урона __VALUE2__ с и действует на __VALUE3__% быстрее __VALUE4__ с.")
passive_spell("pa_bard_lullaby", "hr_bard", "projectile", "", "enemy", 4, "magic", 20, "magical",
              [("target_magical_damage", "60"), ("target_burn_mana", "30")],
              "Lullaby", "Колыбельная",
              "Every __VALUE3__ s sings a foe to sleep: __VALUE1__ magic damage and __VALUE2__ mana drained.",
              "Каждые __VALUE3__ с убаюкивает врага: __VALUE1__ магического урона и минус __VALUE2__ маны.")

# --- Coming soon: announced skills, kept ready for their release.
spell("sp_paladin_crystal_wraith_attack", "hr_paladin_crystal", "attack", "target", "", "common", 20, "normal",
      "enemy", 1, "physical", 10, "holy", [("target_holy_damage", "90 1")],
      "Crystal Wrath", "Хрустальный гнев",
      "Deals __VALUE1__ holy damage and adds __VALUE2__ holy mark.",
      "Наносит __VALUE1__ священного урона и ставит __VALUE2__ метку света.")
spell("sp_paladin_crystal_saint_anger", "hr_paladin_crystal", "ultimate", "area", "self_ring", "epic", 100,
      "normal", "enemy", 1, "physical", 30, "holy", [("target_holy_damage", "150 2")],
      "Saint's Anger", "Гнев святого",
      "Crystals burst around him: __VALUE1__ holy damage and __VALUE2__ marks to every foe nearby.",
      "Вокруг него взрываются кристаллы: __VALUE1__ священного урона и __VALUE2__ метки каждому врагу рядом.")
spell("sp_capitan_guard_secret_slash", "hr_capitan_guard", "attack", "target", "", "common", 20, "normal",
      "enemy", 1, "physical", 10, "physical", [("target_physical_damage", "110")],
      "Secret Slash", "Тайный выпад",
      "A halberd slash for __VALUE1__ physical damage.",
      "Удар алебардой на __VALUE1__ физического урона.")
spell("sp_capitan_guard_provokator", "hr_capitan_guard", "ultimate", "target", "", "epic", 100, "normal",
      "enemy", 1, "physical", 30, "physical", [("target_taunt", ""), ("self_shield", "300")],
      "Provoker", "Провокатор",
      "Makes the foe attack the Captain and raises a __VALUE1__ shield.",
      "Заставляет врага атаковать Капитана и поднимает щит на __VALUE1__.")
spell("sp_monk_fatigue_sphere", "hr_monk", "attack", "projectile", "", "common", 25, "fast", "enemy", 3, "magic",
      10, "magical", [("target_magical_damage", "90"), ("target_effect", "dec_action_speed 10 2")],
      "Sphere of Fatigue", "Сфера усталости",
      "A dark sphere for __VALUE1__ magic damage; the foe acts __VALUE2__% slower for __VALUE3__ s.",
      "Тёмная сфера на __VALUE1__ магического урона; враг действует на __VALUE2__% медленнее __VALUE3__ с.")
spell("sp_monk_explode_sphere", "hr_monk", "ultimate", "area_projectile", "ring", "epic", 100, "normal", "enemy",
      3, "magic", 30, "magical", [("target_magical_damage", "180")],
      "Bursting Sphere", "Взрывная сфера",
      "A light sphere bursts for __VALUE1__ magic damage on the target and its neighbours.",
      "Светлая сфера взрывается, нанося __VALUE1__ магического урона цели и соседям.")
spell("sp_nekro_curse_spell", "hr_nekro", "attack", "projectile", "", "common", 20, "normal", "enemy", 4, "magic",
      10, "poison", [("target_magical_damage", "90"), ("target_effect", "dec_health 5 4")],
      "Curse", "Проклятие",
      "A curse for __VALUE1__ poison damage that lowers the foe's health by __VALUE2__% for __VALUE3__ s.",
      "Проклятие на __VALUE1__ урона ядом, которое снижает здоровье врага на __VALUE2__% на __VALUE3__ с.")
spell("sp_nekro_summon_skeleton", "hr_nekro", "ultimate", "area", "ring", "epic", 100, "long", "enemy", 4,
      "magic", 30, "poison", [("area_magical_dot", "60 4")],
      "Bone Field", "Костяное поле",
      "Bones rise around the target: __VALUE1__ poison damage per second for __VALUE2__ s.",
      "Вокруг цели встают кости: __VALUE1__ урона ядом в секунду в течение __VALUE2__ с.")
spell("sp_cow_fury_slash", "hr_cow", "attack", "target", "", "common", 20, "normal", "enemy", 1,
      "physical", 10, "physical", [("target_physical_damage", "105")],
      "Fury Slash", "Яростный взмах",
      "A double-axe slash for __VALUE1__ physical damage.",
      "Взмах двойным топором на __VALUE1__ физического урона.")
spell("sp_cow_charge", "hr_cow", "ultimate", "target", "", "epic", 100, "normal", "enemy", 1, "physical",
      30, "physical", [("target_physical_damage", "170"), ("target_effect", "stun 1")],
      "Charge", "Таран",
      "Charges for __VALUE1__ damage and stuns for __VALUE2__ s.",
      "Бросается вперёд на __VALUE1__ урона и оглушает на __VALUE2__ с.")
spell("sp_cat_musket_shot", "hr_cat", "attack", "projectile", "", "common", 20, "normal", "enemy", 5, "physical",
      10, "fire", [("target_physical_damage", "105")],
      "Musket Shot", "Выстрел мушкета",
      "A musket shot for __VALUE1__ fire damage.",
      "Выстрел мушкета на __VALUE1__ урона огнём.")
spell("sp_cat_grenade_throw", "hr_cat", "ultimate", "area_projectile", "ring", "epic", 100, "normal", "enemy", 5,
      "physical", 30, "fire", [("target_physical_damage", "150"), ("target_effect", "physical_dot_ignite 30 3")],
      "Grenade", "Граната",
      "A bomb bursts for __VALUE1__ fire damage on the target and its neighbours and burns for __VALUE2__ per second for __VALUE3__ s.",
      "Бомба взрывается на цели и соседях, нанося __VALUE1__ урона огнём, и жжёт на __VALUE2__ в секунду в течение __VALUE3__ с.")
passive_spell("pa_cat_rebound", "hr_cat", "chain", "", "enemy", 5, "physical", 20, "physical",
              [("target_physical_chain", "80 2 2 60")],
              "Rebound", "Рикошет пули",
              "Every 4 attacks a bullet bounces to 2 foes within 2 cells for 80% of attack damage, keeping 60% on each bounce.",
              "Каждые 4 атаки пуля отскакивает к 2 врагам в пределах 2 клеток на 80% урона атаки и сохраняет 60% силы при отскоке.")
passive_spell("pa_capitan_guard_sharped_shield", "hr_capitan_guard", "target", "", "closest_enemy", 1, "physical",
              20, "physical", [("target_physical_damage", "90"), ("target_effect", "stun 1")],
              "Sharpened Shield", "Заточенный щит",
              "When struck in melee, strikes back for 90% of attack damage and stuns for 1 s. Every 5 s at most.",
              "Получив удар вблизи, отвечает на 90% урона атаки и оглушает на 1 с. Не чаще раза в 5 с.")
passive_spell("pa_cow_already_fight", "hr_cow", "area", "self_ring", "self", 0, "physical", 20, "physical",
              [("target_physical_damage", "120")],
              "Already Fighting", "Уже в бою",
              "After a kill, stamps for 120% of attack damage on every foe around.",
              "После победы над врагом топает, нанося 120% урона атаки всем врагам вокруг.")

# Passives: hero kind -> [(passive kind, type, value, EN name, RU name, EN desc or None, RU desc or None)].
# The descriptions of casting passives come from their spell rows; effect passives use the effect texts,
# start passives their own "_desc" with __VALUE__.
PASSIVES = {
    "hr_knight": [("pa_knight_guard", "on_start_shield", "40", "Guard", "Стойка",
                   "Starts each fight behind a shield of __VALUE__.", "Начинает каждый бой за щитом в __VALUE__."),
                  ("pa_knight_shield_bash", "on_melee_damage_taken_active", "6", None, None, None, None)],
    "hr_nerida": [("pa_nerida_focus", "on_start_mana", "30", "Tidal Focus", "Сила прилива",
                   "Starts each fight with __VALUE__ mana.", "Начинает каждый бой с __VALUE__ маны."),
                  ("pa_nerida_chill", "apply_effect", "on_hit_apply_effect 25 'dec_action_speed 20 2'",
                   "Chilling Touch", "Холодное касание", None, None)],
    "hr_knight_holy": [("pa_knight_holy_zeal", "on_kill_active", "", None, None, None, None),
                       ("pa_knight_holy_vow", "apply_effect", "on_hit_lifesteal 12", "Holy Vow", "Священный обет",
                        None, None)],
    "hr_mage_forest": [("pa_mage_forest_bloom", "on_cooldown_active", "8", None, None, None, None),
                       ("pa_mage_forest_veil", "apply_effect", "low_priority_target 6", "Leaf Veil",
                        "Лиственный покров", None, None)],
    "hr_paladin": [("pa_paladin_aura", "on_start_shield", "30", "Aura of Faith", "Аура веры",
                    "Starts each fight behind a shield of __VALUE__.", "Начинает каждый бой за щитом в __VALUE__."),
                   ("pa_paladin_mend", "on_attack_count_active", "4", None, None, None, None)],
    "hr_elven_archer": [("pa_elven_archer_dexterity", "apply_effect", "pa_elven_archer_dexterity 10 10",
                         "Elven Dexterity", "Эльфийская ловкость", None, None),
                        ("pa_elven_archer_quiver", "buff_extra_effect", "bow;inc_crit_chance 8", "Full Quiver",
                         "Полный колчан", None, None)],
    "hr_pyromancer": [("pa_pyromancer_kindling", "on_start_mana", "25", "Kindling", "Растопка",
                       "Starts each fight with __VALUE__ mana.", "Начинает каждый бой с __VALUE__ маны."),
                      ("pa_pyromancer_last_blaze", "on_death_full_mana_active", "", None, None, None, None)],
    "hr_assassin": [("pa_assassin_shadow", "apply_effect", "stealth 3", "Into the Shadows", "В тень", None, None),
                    ("pa_assassin_ambush", "on_distance_active", "3;6", None, None, None, None)],
    "hr_berserker": [("pa_berserker_bloodlust", "apply_effect", "pa_on_kill_heal 20", "Bloodlust", "Жажда крови",
                      None, None),
                     ("pa_berserker_rage", "buff_extra_effect", "sword;inc_action_speed 10", "Axe Rage",
                      "Ярость топора", None, None)],
    "hr_bard": [("pa_bard_lullaby", "on_cooldown_active", "7", None, None, None, None),
                ("pa_bard_tempo", "apply_effect", "inc_mana_on_hit 25", "Tempo", "Темп", None, None)],
    "hr_paladin_crystal": [("pa_paladin_crystal_holy_martyr", "apply_effect", "pa_emergency_shield 40 150 8",
                            "Holy Martyr", "Святой мученик", None, None),
                           ("pa_paladin_crystal_armored", "on_start_shield", "60", "Armored", "В броне",
                            "Starts each fight behind a shield of 60% of defence.",
                            "Начинает каждый бой за щитом в 60% защиты.")],
    "hr_capitan_guard": [("pa_capitan_guard_last_chance", "apply_effect", "pa_emergency_heal 20", "Last Chance",
                          "Последний шанс", None, None),
                         ("pa_capitan_guard_sharped_shield", "on_melee_damage_taken_active", "5", None, None, None,
                          None)],
    "hr_monk": [("pa_monk_ying_yang", "apply_effect", "inc_evasion 20", "Yin and Yang", "Инь и ян", None, None),
                ("pa_monk_sacred_health", "apply_effect", "heal_over_time 2 10", "Sacred Health",
                 "Священное здоровье", None, None)],
    "hr_nekro": [("pa_nekro_lich_resurection", "apply_effect", "pa_resurrect 40", "Lich's Return",
                  "Возвращение лича", None, None),
                 ("pa_nekro_unpoisoned", "apply_effect", "inc_dot_damage 25", "Unpoisoned", "Ядовитая кровь",
                  None, None)],
    "hr_cow": [("pa_cow_ally_buff", "apply_effect", "inc_health 15", "Herd Spirit", "Дух стада", None, None),
               ("pa_cow_already_fight", "on_kill_active", "", None, None, None, None)],
    "hr_cat": [("pa_cat_overheat", "apply_effect", "inc_crit_damage 30", "Overheat", "Перегрев", None, None),
               ("pa_cat_rebound", "on_attack_count_active", "4", None, None, None, None)],
}

# Name, role line, story.
HERO_TEXTS = {
    "hr_knight": ("Sir Roland", "Knight", "Tank: holds the line, taunts and stuns",
                  "Сэр Роланд", "Рыцарь", "Танк: держит строй, провоцирует и оглушает",
                  "Roland has guarded the valley's gate for twenty winters. He is slow to speak and slower to step back. Children bring him apples; raiders bring him bruises, which he returns with interest.",
                  "Роланд двадцать зим стережёт ворота долины. Он не спешит говорить и ещё меньше спешит отступать. Дети носят ему яблоки, разбойники — синяки, которые он возвращает с лихвой."),
    "hr_nerida": ("Nerida", "Tide Mage", "Mage: cold waves that slow whole lines",
                  "Нерида", "Маг приливов", "Маг: волны холода замедляют целые ряды",
                  "Nerida came up the river from the sea with a staff of living ice. She misses the waves, so she makes her own, and anything caught in them moves like honey in winter.",
                  "Нерида поднялась по реке от самого моря с посохом из живого льда. Она скучает по волнам и потому создаёт свои: кто в них попал, движется как мёд зимой."),
    "hr_knight_holy": ("Aurelia", "Holy Knight", "Fighter: holy marks that burst, heals from damage",
                       "Аурелия", "Святой рыцарь", "Боец: метки света взрываются, урон лечит её",
                       "Aurelia swore her vow at dawn on the old shrine, and the sun seems to have kept an eye on her since. Every fifth blow of her blade ends in a flash of light.",
                       "Аурелия дала обет на рассвете у старого святилища, и с тех пор солнце будто приглядывает за ней. Каждый пятый удар её клинка заканчивается вспышкой света."),
    "hr_mage_forest": ("Willow", "Forest Mage", "Druid: poison thorns and healing blooms",
                       "Ива", "Лесная волшебница", "Друид: ядовитые тернии и целебные цветы",
                       "Willow grew up among the roots of Whisperwood and talks to trees more than to people. Her buds heal friends; her thorns teach everyone else to keep off the flowerbeds.",
                       "Ива выросла среди корней Шепчущего леса и говорит с деревьями чаще, чем с людьми. Её бутоны лечат друзей, а тернии учат остальных не топтать клумбы."),
    "hr_paladin": ("Brother Bram", "Paladin", "Healer: heals, cleanses and lets allies block",
                   "Брат Брам", "Паладин", "Лекарь: лечит, снимает проклятия, даёт блок",
                   "Bram carries a hammer big enough to ring a bell, and he says it has, more than once. He heals anyone who asks and plenty who do not.",
                   "Брам носит молот, которым можно звонить в колокол, и уверяет, что уже звонил. Он лечит всех, кто просит, и многих, кто не просит."),
    "hr_elven_archer": ("Lirael", "Elven Archer", "Ranger: longest range, critical hits, ricochets",
                        "Лираэль", "Эльфийская лучница", "Следопыт: дальше всех бьёт, криты, рикошет",
                        "Lirael can hit an acorn from the far end of the valley and has the acorns to prove it. More arrows in her quiver only make her sharper.",
                        "Лираэль попадает в жёлудь с другого конца долины, и у неё есть жёлуди в доказательство. Чем больше стрел в колчане, тем она метче."),
    "hr_pyromancer": ("Old Ignatius", "Pyromancer", "Mage: fireballs and burning ground",
                      "Старый Игнатий", "Пиромант", "Маг: огненные шары и горящая земля",
                      "Ignatius has singed his beard more times than he has birthdays. He keeps a fire in his staff and another in his temper, and both are best aimed at the enemy.",
                      "Игнатий опалял бороду чаще, чем праздновал дни рождения. Один огонь он держит в посохе, другой — в характере, и оба лучше направлять на врага."),
    "hr_assassin": ("Shade", "Assassin", "Rogue: hides, strikes the back row, poisons",
                    "Тень", "Убийца", "Разбойник: прячется, бьёт задний ряд, травит",
                    "No one knows Shade's real name, and those who tried to find out are still looking. She starts each fight unseen, and her first strike always lands hard.",
                    "Никто не знает настоящего имени Тени, а те, кто пытался узнать, всё ещё ищут. Каждый бой она начинает невидимой, и первый удар всегда бьёт наверняка."),
    "hr_berserker": ("Gorm", "Berserker", "Fighter: whirls in the crowd, heals on every kill",
                     "Горм", "Берсерк", "Боец: кружится в толпе, лечится с каждой победой",
                     "Gorm came down from the north with two axes and no coat. He fights best in the thick of things, and every foe he fells puts colour back in his cheeks.",
                     "Горм спустился с севера с двумя топорами и без куртки. Лучше всего он дерётся в самой гуще, и каждый поверженный враг возвращает румянец его щекам."),
    "hr_bard": ("Pip", "Bard", "Support: speeds allies up, drains foes' mana",
                "Пип", "Бард", "Поддержка: ускоряет союзников, выпивает ману врагов",
                "Pip knows a song for every occasion and three for battles. His anthem makes friends fight harder; his lullaby makes foes forget what they were about to cast.",
                "Пип знает песню на любой случай и целых три для битвы. От его гимна друзья бьются яростнее, а от колыбельной враги забывают, что собирались колдовать."),
    "hr_paladin_crystal": ("Crystal Paladin", "Crystal Paladin", "Tank: crystal armour and holy bursts",
                           "Хрустальный паладин", "Хрустальный паладин", "Танк: хрустальная броня и вспышки света",
                           "Deep in the Glimmer Mines the crystals grew around a fallen knight and made him whole again. He is coming to the valley soon.",
                           "В глубине Мерцающих шахт кристаллы обросли павшего рыцаря и вернули его к жизни. Скоро он придёт в долину."),
    "hr_capitan_guard": ("Captain Hale", "Guard Captain", "Tank: provokes foes and strikes back",
                         "Капитан Хейл", "Капитан стражи", "Танк: провоцирует врагов и отвечает ударом",
                         "Captain Hale drills the town guard at sunrise and trusts no lock he has not tried himself. He is packing his halberd for the valley.",
                         "Капитан Хейл муштрует стражу на рассвете и не верит ни одному замку, который не проверил сам. Он уже собирает алебарду в дорогу."),
    "hr_monk": ("Brother Tenzin", "Monk", "Fighter: spheres of light and dark",
                "Брат Тэнзин", "Монах", "Боец: сферы света и тьмы",
                "Tenzin balances a light sphere and a dark one and never drops either. He is walking to the valley, slowly, as monks do.",
                "Тэнзин удерживает светлую и тёмную сферы и никогда не роняет ни одной. Он идёт в долину — не спеша, как и положено монаху."),
    "hr_nekro": ("Morwen", "Necromancer", "Mage: curses, bone fields and a second life",
                 "Морвен", "Некромант", "Маг: проклятия, костяные поля и вторая жизнь",
                 "Morwen says the dead are the best listeners. Soon she will bring her skull staff to the valley, on our side this time.",
                 "Морвен говорит, что мёртвые — лучшие слушатели. Скоро она принесёт свой посох с черепом в долину, на этот раз на нашей стороне."),
    "hr_cow": ("Bessie", "Cow Warrior", "Fighter: charges and stamps",
               "Бурёнка", "Корова-воин", "Боец: таранит и топчет",
               "Bessie left the meadow the day wolves looked at her calf. Her cowbell rings before every charge. She is on her way.",
               "Бурёнка ушла с луга в тот день, когда волки посмотрели на её телёнка. Колокольчик звенит перед каждым тараном. Она уже в пути."),
    "hr_cat": ("Sir Whiskers", "Cat Musketeer", "Ranger: musket, bombs and ricochets",
               "Сэр Усатый", "Кот-мушкетёр", "Следопыт: мушкет, бомбы и рикошеты",
               "Sir Whiskers never misses, and when he does, the bullet bounces somewhere useful. He is polishing his musket for the valley.",
               "Сэр Усатый никогда не промахивается, а если промахнётся — пуля отскочит куда надо. Он уже чистит мушкет для долины."),
}

# Display names, as the roster names the figures.
ROSTER_NAMES = {
    "hr_knight": ("Knight", "Рыцарь"), "hr_nerida": ("Nerida", "Нерида"),
    "hr_knight_holy": ("Holy Knight", "Святой рыцарь"), "hr_mage_forest": ("Forest Mage", "Лесная волшебница"),
    "hr_paladin": ("Paladin", "Паладин"), "hr_elven_archer": ("Elven Archer", "Эльфийская лучница"),
    "hr_pyromancer": ("Pyromancer", "Пиромант"), "hr_assassin": ("Shade", "Тень"),
    "hr_berserker": ("Berserker", "Берсерк"), "hr_bard": ("Bard", "Бард"),
    "hr_paladin_crystal": ("Crystal Paladin", "Хрустальный паладин"), "hr_capitan_guard": ("Guard Captain", "Капитан стражи"),
    "hr_monk": ("Monk", "Монах"), "hr_nekro": ("Necromancer", "Некромант"), "hr_cow": ("Cow Warrior", "Корова-воин"),
    "hr_cat": ("Cat Musketeer", "Кот-мушкетёр"),
}
