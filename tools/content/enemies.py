"""Enemies: base stats (before a map's balance), one resistance and one weakness, spells, passives, texts.

Resistances steer the squad: the graveyard resists what is not holy, the volcano fears cold, the snow
fears fire, stone and slime shrug off blades but not magic.
"""

# kind, type, phys, magic, action speed, health, defence, resistance, weakness
ENEMIES = [
    ("en_wolf", "normal", 16, 0, 115, 220, 15, "", "fire"),
    ("en_goblin", "normal", 14, 0, 100, 260, 20, "", "physical"),
    ("en_treant", "boss", 30, 0, 80, 1500, 60, "poison", "fire"),
    ("en_toad", "normal", 0, 16, 95, 300, 25, "poison", "cold"),
    ("en_mosquito", "normal", 18, 0, 125, 180, 10, "physical", "cold"),
    ("en_ooze", "boss", 0, 30, 85, 1500, 50, "physical", "fire"),
    ("en_scorpion", "normal", 20, 0, 105, 280, 40, "poison", "cold"),
    ("en_mummy", "elite", 0, 30, 90, 760, 40, "physical", "fire"),
    ("en_cactus", "normal", 18, 0, 90, 340, 50, "cold", "physical"),
    ("en_yeti", "elite", 36, 0, 90, 900, 60, "cold", "fire"),
    ("en_snowman", "normal", 0, 18, 95, 300, 30, "cold", "fire"),
    ("en_owl", "normal", 0, 20, 110, 220, 15, "magical", "physical"),
    ("en_bat", "normal", 16, 0, 130, 200, 10, "poison", "magical"),
    ("en_kobold", "normal", 20, 0, 100, 300, 35, "fire", "cold"),
    ("en_golem", "elite", 32, 0, 75, 1100, 100, "physical", "magical"),
    ("en_skeleton", "normal", 20, 0, 100, 280, 30, "poison", "holy"),
    ("en_ghost", "normal", 0, 22, 105, 240, 10, "physical", "holy"),
    ("en_lich", "boss", 0, 44, 90, 1700, 50, "magical", "holy"),
    ("en_imp", "normal", 0, 20, 115, 240, 20, "fire", "cold"),
    ("en_hellhound", "elite", 38, 0, 115, 820, 45, "fire", "cold"),
    ("en_dragon", "boss", 48, 20, 85, 2200, 80, "fire", "cold"),
    ("en_gargoyle", "normal", 22, 0, 95, 320, 70, "physical", "magical"),
    ("en_darkknight", "elite", 26, 16, 95, 950, 70, "magical", "holy"),
    ("en_ogre", "elite", 42, 0, 80, 1200, 50, "cold", "poison"),
]

ES = []


def espell(kind, skill, template, area, mana, speed, targeting, distance, stype, hit, actions, en, ru, en_desc,
           ru_desc, table="enemy_spells"):
    ES.append(dict(kind=kind, skill=skill, template=template, area=area, rarity="common", mana=mana, speed=speed,
                   targeting=targeting, distance=distance, type=stype, power=10, hit=hit, actions=actions, en=en,
                   ru=ru, en_desc=en_desc, ru_desc=ru_desc, table=table, hero=""))


def melee(kind, hit, en, ru, mult="100", mana=20, magic=False):
    word = "target_magical_damage" if magic else "target_physical_damage"
    espell(kind, "attack", "target", "", mana, "normal", "enemy", 1, "magic" if magic else "physical", hit,
           [(word, mult)], en, ru, "Hits the nearest foe for __VALUE1__ damage.",
           "Бьёт ближайшего врага на __VALUE1__ урона.")


def ranged(kind, hit, distance, en, ru, magic=True, mult="100", mana=20):
    word = "target_magical_damage" if magic else "target_physical_damage"
    espell(kind, "attack", "projectile", "", mana, "normal", "enemy", distance, "magic" if magic else "physical", hit,
           [(word, mult)], en, ru, "Shoots at a foe for __VALUE1__ damage.",
           "Стреляет во врага на __VALUE1__ урона.")


# Whisperwood
melee("sp_wolf_bite", "physical", "Bite", "Укус")
melee("sp_goblin_club", "physical", "Club", "Дубинка")
melee("sp_treant_slam", "poison", "Root Slam", "Удар корнями", mana=25)
espell("sp_treant_spores", "ultimate", "area", "self_ring", 100, "long", "enemy", 1, "magic", "poison",
       [("area_eot", "4 magical_dot_poison 25 2")],
       "Spore Cloud", "Облако спор",
       "Spores surround the Treant for __VALUE1__ s and poison for __VALUE2__ per second.",
       "Споры окружают Древня на __VALUE1__ с и травят на __VALUE2__ в секунду.")
# Murkmire
ranged("sp_toad_spit", "poison", 3, "Toxic Spit", "Ядовитый плевок")
espell("sp_toad_tongue", "ultimate", "projectile", "", 100, "normal", "enemy", 3, "magic", "poison",
       [("target_magical_damage", "120"), ("target_effect", "magical_dot_poison 25 4")],
       "Sticky Tongue", "Липкий язык",
       "Deals __VALUE1__ poison damage and poisons for __VALUE2__ per second for __VALUE3__ s.",
       "Наносит __VALUE1__ урона ядом и травит на __VALUE2__ в секунду в течение __VALUE3__ с.")
melee("sp_mosquito_sting", "physical", "Sting", "Жало")
melee("sp_ooze_engulf", "poison", "Engulf", "Поглощение", magic=True, mana=25)
espell("sp_ooze_splash", "ultimate", "area", "ring", 100, "long", "enemy", 3, "magic", "poison",
       [("area_magical_dot", "60 4")],
       "Slime Splash", "Брызги слизи",
       "Covers the target and its neighbours in slime: __VALUE1__ poison damage per second for __VALUE2__ s.",
       "Заливает цель и соседей слизью: __VALUE1__ урона ядом в секунду в течение __VALUE2__ с.")
# Sunscorch Dunes
melee("sp_scorpion_sting", "poison", "Sting", "Жало")
espell("sp_scorpion_venom", "ultimate", "target", "", 100, "fast", "enemy", 1, "physical", "poison",
       [("target_physical_damage", "110"), ("target_effect", "physical_dot_poison 35 4")],
       "Venom Tail", "Ядовитый хвост",
       "Deals __VALUE1__ poison damage and poisons for __VALUE2__ per second for __VALUE3__ s.",
       "Наносит __VALUE1__ урона ядом и травит на __VALUE2__ в секунду в течение __VALUE3__ с.")
ranged("sp_mummy_curse", "magical", 3, "Ancient Curse", "Древнее проклятие")
espell("sp_mummy_wither", "ultimate", "projectile", "", 100, "normal", "enemy", 3, "magic", "magical",
       [("target_magical_damage", "110"), ("target_effect", "dec_health 15 5"), ("target_effect", "dec_phys_damage 20 5")],
       "Withering", "Увядание",
       "Deals __VALUE1__ damage; the foe loses __VALUE2__% health for __VALUE3__ s and deals __VALUE4__% less physical damage for __VALUE5__ s.",
       "Наносит __VALUE1__ урона; враг теряет __VALUE2__% здоровья на __VALUE3__ с и наносит на __VALUE4__% меньше физического урона __VALUE5__ с.")
melee("sp_cactus_prick", "physical", "Prick", "Укол")
# Frostpeak
melee("sp_yeti_smash", "cold", "Ice Fist", "Ледяной кулак", mana=25)
espell("sp_yeti_frost", "ultimate", "area", "self_ring", 100, "normal", "enemy", 1, "physical", "cold",
       [("target_physical_damage", "140"), ("target_effect", "dec_action_speed 30 4")],
       "Avalanche", "Лавина",
       "Pounds the ground: __VALUE1__ cold damage to foes around and __VALUE2__% slower attacks for __VALUE3__ s.",
       "Бьёт по земле: __VALUE1__ урона холодом врагам вокруг, атаки медленнее на __VALUE2__% на __VALUE3__ с.")
ranged("sp_snowman_snowball", "cold", 4, "Snowball", "Снежок")
ranged("sp_owl_feather", "magical", 4, "Frost Feather", "Морозное перо")
espell("sp_owl_glare", "ultimate", "projectile", "", 100, "normal", "enemy", 4, "magic", "magical",
       [("target_magical_damage", "100"), ("target_effect", "disable_crit 6")],
       "Blinding Glare", "Слепящий взгляд",
       "Deals __VALUE1__ damage; the foe cannot land critical hits for __VALUE2__ s.",
       "Наносит __VALUE1__ урона; враг не может наносить критические удары __VALUE2__ с.")
# Glimmer Mines
melee("sp_bat_bite", "physical", "Bite", "Укус")
espell("sp_bat_screech", "ultimate", "target", "", 100, "fast", "ranged_enemy", 6, "magic", "magical",
       [("target_magical_damage", "80"), ("target_burn_mana", "40")],
       "Screech", "Визг",
       "Dives at a ranged foe for __VALUE1__ damage and drains __VALUE2__ mana.",
       "Пикирует на стрелка или мага: __VALUE1__ урона и минус __VALUE2__ маны.")
melee("sp_kobold_pick", "physical", "Pickaxe", "Кирка")
melee("sp_golem_crush", "physical", "Crush", "Сокрушение", mana=20)
espell("sp_golem_quake", "ultimate", "area", "self_ring", 100, "long", "enemy", 1, "physical", "physical",
       [("target_physical_damage", "150"), ("target_effect", "stun 1")],
       "Quake", "Землетрясение",
       "Shakes the floor: __VALUE1__ damage to foes around and a __VALUE2__ s stun.",
       "Сотрясает пол: __VALUE1__ урона врагам вокруг и оглушение на __VALUE2__ с.")
# Hollow Graves
melee("sp_skeleton_slash", "physical", "Rusty Blade", "Ржавый клинок")
ranged("sp_ghost_wail", "magical", 3, "Wail", "Вой")
espell("sp_ghost_dread", "ultimate", "projectile", "", 100, "normal", "enemy", 3, "magic", "magical",
       [("target_magical_damage", "90"), ("target_effect", "dec_all_damage 20 4")],
       "Dread", "Ужас",
       "Deals __VALUE1__ damage; the foe deals __VALUE2__% less damage for __VALUE3__ s.",
       "Наносит __VALUE1__ урона; враг наносит на __VALUE2__% меньше урона __VALUE3__ с.")
espell("sp_lich_bolt", "attack", "chain", "", 25, "normal", "enemy", 4, "magic", "magical",
       [("target_magical_chain", "100 3 2 60")],
       "Soul Chain", "Цепь душ",
       "A bolt that jumps between __VALUE2__ foes within __VALUE3__ cells: __VALUE1__ damage, __VALUE4__% of it on each jump.",
       "Заряд прыгает между __VALUE2__ врагами в пределах __VALUE3__ клеток: __VALUE1__ урона, __VALUE4__% от прежнего с каждым прыжком.")
espell("sp_lich_plague", "ultimate", "area_projectile", "ring", 100, "long", "enemy", 4, "magic", "magical",
       [("target_magical_damage", "140"), ("area_eot", "4 dec_magic_damage 30 2")],
       "Grave Plague", "Могильная чума",
       "Deals __VALUE1__ damage to the target and its neighbours; for __VALUE2__ s foes inside deal __VALUE3__% less magic damage.",
       "Наносит __VALUE1__ урона цели и соседям; __VALUE2__ с враги внутри наносят на __VALUE3__% меньше магического урона.")
# Ember Caldera
espell("sp_imp_trident", "attack", "target", "", 20, "normal", "enemy", 1, "magic", "fire",
       [("target_magical_damage", "90"), ("target_effect", "physical_dot_ignite 20 2")],
       "Flaming Trident", "Огненный трезубец",
       "Deals __VALUE1__ fire damage and burns for __VALUE2__ per second for __VALUE3__ s.",
       "Наносит __VALUE1__ урона огнём и жжёт на __VALUE2__ в секунду в течение __VALUE3__ с.")
melee("sp_hellhound_bite", "fire", "Burning Bite", "Жгучий укус", mana=25)
espell("sp_dragon_claw", "attack", "target", "", 25, "normal", "enemy", 1, "physical", "fire",
       [("target_physical_damage", "100")],
       "Claw", "Коготь", "Slashes the nearest foe for __VALUE1__ fire damage.",
       "Рвёт ближайшего врага на __VALUE1__ урона огнём.")
espell("sp_dragon_inferno", "ultimate", "area", "cone", 100, "long", "enemy", 2, "magic", "fire",
       [("target_magical_damage", "200"), ("area_eot", "3 magical_dot_ignite 30 3")],
       "Inferno", "Инферно",
       "Breathes fire: __VALUE1__ fire damage in a cone, and the ground burns for __VALUE2__ s at __VALUE3__ per second.",
       "Дышит огнём: __VALUE1__ урона огнём конусом, и земля горит __VALUE2__ с, обжигая на __VALUE3__ в секунду.")
# The Fallen Keep
melee("sp_gargoyle_claw", "physical", "Stone Claw", "Каменный коготь")
espell("sp_darkknight_blade", "attack", "target", "", 25, "normal", "enemy", 1, "physical", "magical",
       [("target_physical_damage", "100")],
       "Void Blade", "Клинок пустоты", "Hits the nearest foe for __VALUE1__ damage.",
       "Бьёт ближайшего врага на __VALUE1__ урона.")
espell("sp_darkknight_unmake", "ultimate", "target", "", 100, "normal", "enemy", 1, "magic", "magical",
       [("target_magical_damage", "150"), ("target_cleanse", "buffs"), ("target_effect", "dec_magic_damage 30 5")],
       "Unmaking", "Развеивание",
       "Deals __VALUE1__ damage, strips every blessing and lowers the foe's magic damage by __VALUE2__% for __VALUE3__ s.",
       "Наносит __VALUE1__ урона, снимает все благословения и снижает магический урон врага на __VALUE2__% на __VALUE3__ с.")
melee("sp_ogre_club", "physical", "Big Club", "Большая дубина", mana=20)
espell("sp_ogre_smash", "ultimate", "target", "", 100, "long", "enemy", 1, "physical", "physical",
       [("target_physical_damage", "220"), ("target_effect", "stun 2")],
       "Smash", "Сокрушительный удар",
       "Smashes for __VALUE1__ damage and stuns for __VALUE2__ s.",
       "Бьёт на __VALUE1__ урона и оглушает на __VALUE2__ с.")
# Casting passives of enemies
espell("pa_dragon_wingbeat", "active", "area", "self_ring", 0, "fast", "closest_enemy", 1, "physical", "fire",
       [("target_physical_damage", "90")],
       "Wingbeat", "Взмах крыльев",
       "Every __VALUE2__ s beats its wings for __VALUE1__ fire damage to every foe around.",
       "Каждые __VALUE2__ с бьёт крыльями, нанося __VALUE1__ урона огнём всем врагам вокруг.",
       table="passive_enemy_spells")
espell("pa_hellhound_pounce", "active", "target", "", 0, "fast", "ranged_enemy", 3, "physical", "fire",
       [("target_physical_damage", "120"), ("target_effect", "physical_dot_ignite 25 3")],
       "Pounce", "Прыжок",
       "When a foe is within __VALUE4__ cells, leaps at a ranged foe: __VALUE1__ fire damage and a burn of __VALUE2__ per second for __VALUE3__ s. Every __VALUE5__ s.",
       "Когда враг ближе __VALUE4__ клеток, прыгает на стрелка или мага: __VALUE1__ урона огнём и ожог на __VALUE2__ в секунду на __VALUE3__ с. Раз в __VALUE5__ с.",
       table="passive_enemy_spells")
espell("pa_ogre_stomp", "active", "area", "self_ring", 0, "fast", "closest_enemy", 1, "physical", "physical",
       [("target_physical_damage", "80")],
       "Stomp", "Топот",
       "Every __VALUE2__ attacks stomps for __VALUE1__ damage to every foe around.",
       "Каждые __VALUE2__ атаки топает, нанося __VALUE1__ урона всем врагам вокруг.",
       table="passive_enemy_spells")

# Enemy passives: kind -> [(passive kind, type, value, EN name, RU name, EN desc or None, RU desc or None)]
EPASSIVES = {
    "en_treant": [("pa_treant_bark", "on_start_shield", "60", "Thick Bark", "Толстая кора",
                   "Starts each fight behind a shield of __VALUE__.", "Начинает каждый бой за щитом в __VALUE__.")],
    "en_ooze": [("pa_ooze_jelly", "apply_effect", "pa_emergency_shield 40 150 10", "Jelly Wall", "Желейная стена",
                 None, None)],
    "en_lich": [("pa_lich_phylactery", "apply_effect", "pa_resurrect 50", "Phylactery", "Филактерия", None, None),
                ("pa_lich_focus", "on_start_mana", "40", "Cold Focus", "Холодный расчёт",
                 "Starts each fight with __VALUE__ mana.", "Начинает каждый бой с __VALUE__ маны.")],
    "en_dragon": [("pa_dragon_wingbeat", "on_cooldown_active", "6", None, None, None, None),
                  ("pa_dragon_scales", "apply_effect", "inc_defence 30", "Dragon Scales", "Драконья чешуя", None,
                   None)],
    "en_golem": [("pa_golem_crystal", "on_start_shield", "80", "Crystal Shell", "Хрустальный панцирь",
                  "Starts each fight behind a shield of __VALUE__.", "Начинает каждый бой за щитом в __VALUE__.")],
    "en_hellhound": [("pa_hellhound_pounce", "on_distance_active", "3;7", None, None, None, None)],
    "en_ogre": [("pa_ogre_stomp", "on_attack_count_active", "3", None, None, None, None)],
    "en_ghost": [("pa_ghost_fade", "apply_effect", "inc_evasion 25", "Fade", "Призрачность", None, None)],
    "en_mosquito": [("pa_mosquito_drink", "apply_effect", "on_hit_lifesteal 20", "Blood Drinker", "Кровопийца",
                     None, None)],
    "en_darkknight": [("pa_darkknight_oath", "apply_effect", "pa_emergency_heal 25", "Dark Oath",
                       "Тёмная клятва", None, None)],
    "en_wolf": [("pa_wolf_pack", "apply_effect", "inc_action_speed 10", "Pack Hunter", "Стайный охотник", None,
                 None)],
}

ENEMY_TEXTS = {
    "en_wolf": ("Wolf", "Волк", "Quick and hungry; it runs in packs.", "Быстрый и голодный; ходит стаями."),
    "en_goblin": ("Goblin", "Гоблин", "Loud, greedy and not very brave.", "Шумный, жадный и не очень храбрый."),
    "en_treant": ("Old Treant", "Старый Древень", "The oldest tree of Whisperwood, woken in a bad mood. Fire frightens it.",
                  "Старейшее дерево Шепчущего леса, разбуженное не в духе. Боится огня."),
    "en_toad": ("Bog Toad", "Болотная жаба", "Spits poison and never misses a fly.", "Плюётся ядом и не упускает ни одной мухи."),
    "en_mosquito": ("Bloodsucker", "Кровосос", "Too small to hit with a sword; it drinks what it bites.",
                    "Слишком мал для меча; пьёт кровь тех, кого кусает."),
    "en_ooze": ("Ooze King", "Король Слизи", "A crowned slime that blades pass through. Hurt badly, it hardens into jelly.",
                "Слизень в короне, сквозь которого проходят клинки. Раненый, застывает желейной стеной."),
    "en_scorpion": ("Sand Scorpion", "Песчаный скорпион", "Its tail carries a slow poison.", "Его хвост несёт медленный яд."),
    "en_mummy": ("Mummy", "Мумия", "An old king's servant; its curse withers the strong.",
                 "Слуга древнего царя; его проклятие иссушает сильных."),
    "en_cactus": ("Prickler", "Колючка", "Tough and prickly; it laughs at frost.", "Крепкая и колючая; смеётся над морозом."),
    "en_yeti": ("Yeti", "Йети", "Lord of the slopes. Its avalanche slows a whole squad.",
                "Хозяин склонов. Его лавина замедляет весь отряд."),
    "en_snowman": ("Snowman", "Снеговик", "Throws snowballs with a stone inside.", "Кидает снежки с камнем внутри."),
    "en_owl": ("Frost Owl", "Морозная сова", "Its glare stops critical hits.", "Её взгляд лишает критических ударов."),
    "en_bat": ("Cave Bat", "Пещерная мышь", "Hunts mages and drains their mana.", "Охотится на магов и выпивает их ману."),
    "en_kobold": ("Kobold Miner", "Кобольд-шахтёр", "Used to the forge's heat; fears the cold.", "Привык к жару горна; боится холода."),
    "en_golem": ("Crystal Golem", "Хрустальный голем", "Stone that blades barely scratch. Magic cracks it.",
                 "Камень, который клинки едва царапают. Магия его раскалывает."),
    "en_skeleton": ("Skeleton", "Скелет", "Poison does nothing to bones; light does.", "Яд костям не страшен, а свет — страшен."),
    "en_ghost": ("Ghost", "Призрак", "Hard to hit and harder to see.", "По нему трудно попасть и ещё труднее заметить."),
    "en_lich": ("Lich", "Лич", "Master of the Hollow Graves. Beaten once, it rises again.",
                "Повелитель Пустых Могил. Побеждённый, встаёт ещё раз."),
    "en_imp": ("Imp", "Бесёнок", "Small, fast and always on fire.", "Маленький, быстрый и всегда в огне."),
    "en_hellhound": ("Hellhound", "Адская гончая", "Leaps over the front line at whoever shoots it.",
                     "Перепрыгивает строй и бросается на стрелков."),
    "en_dragon": ("Ember Dragon", "Огненный дракон", "The heart of the Caldera. Only cold cuts through its scales.",
                  "Сердце Кальдеры. Только холод пробивает его чешую."),
    "en_gargoyle": ("Gargoyle", "Горгулья", "Living stone; it shrugs off swords.", "Живой камень; мечи ей нипочём."),
    "en_darkknight": ("Dark Knight", "Тёмный рыцарь", "Strips blessings and fears the light. Once, near defeat, his oath makes him whole.", "Снимает благословения и боится света. Один раз, почти побеждённый, исцеляется клятвой."),
    "en_ogre": ("Ogre", "Огр", "Big, slow and stunning. Poison wears it down.", "Огромный, медленный и оглушает. Яд его изматывает."),
}
