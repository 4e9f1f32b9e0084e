"""A rough balance probe: squad against each map's final fight, ignoring skills, movement and items.

Time for a side to wear the other down is its total effective health (health + defence) over the other's
damage per second; a ratio above 1 means the squad outlasts the fight.
"""
import sys

import enemies
import heroes
import maps

HERO = {h[0]: h for h in heroes.HEROES}
ENEMY = {e[0]: e for e in enemies.ENEMIES}
STAR_HP = {1: 1.0, 2: 1.8, 3: 3.0}


def squad(kinds, level, stars):
    g = 1 + heroes.HERO_GROWTH * (level - 1)
    hp = sum((HERO[k][5] * STAR_HP[stars] + HERO[k][6]) * g for k in kinds)
    dps = {k: (HERO[k][2] + HERO[k][3]) * g * STAR_HP[stars] * HERO[k][4] / 100 for k in kinds}
    return hp, dps


def fight(m, index, kinds, level, stars, hit_types):
    i = m - 1
    groups = maps.LAYOUTS[m][index]
    ehp = edps = 0.0
    mult = 0.0
    for g in groups:
        kind = g.split(";")[2]
        if kind == "obstacle":
            continue
        e = ENEMY[kind]
        h = (e[5] * maps.BASE_HEALTH[i] * (1 + maps.ADD_HEALTH * index) + e[6] * maps.BASE_DEFENCE[i])
        ehp += h
        edps += (e[2] + e[3]) * maps.BASE_DAMAGE[i] * (1 + maps.ADD_DAMAGE * index) * e[4] / 100
        # the squad's damage against this enemy, resistances and weaknesses counted
        f = sum(1.3 if hit_types[k] == e[8] else 0.7 if hit_types[k] == e[7] else 1.0 for k in kinds) / len(kinds)
        mult += f * h
    mult /= ehp
    hp, dps = squad(kinds, level, stars)
    return (hp / edps) / (ehp / (sum(dps.values()) * mult))


HIT = {"hr_knight": "physical", "hr_nerida": "cold", "hr_knight_holy": "holy", "hr_mage_forest": "magical",
       "hr_paladin": "holy", "hr_elven_archer": "physical", "hr_pyromancer": "fire", "hr_assassin": "poison",
       "hr_berserker": "physical", "hr_bard": "magical"}

if __name__ == "__main__":
    base = ["hr_knight", "hr_nerida", "hr_knight_holy"]
    five = base + ["hr_mage_forest", "hr_paladin"]
    print("map  final fight: 3 starters lv1 1-star | 5 heroes lv1 2-star | 5 heroes lv5 2-star")
    for m, *_ in maps.MAPS:
        last = len(maps.LAYOUTS[m]) - 1
        r1 = fight(m, last, base, 1, 1, HIT)
        r2 = fight(m, last, five, 1, 2, HIT)
        r3 = fight(m, last, five, 5, 2, HIT)
        print("%3d  %6.2f  %6.2f  %6.2f" % (m, r1, r2, r3))
    sys.exit(0)
