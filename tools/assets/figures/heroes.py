"""The heroes: ten playable and six announced. Each reads at board size by its headgear, its
weapon and one main colour."""

from parts import (Figure, arms, axe, back_hair, bow, cape, cheeks, crown, dagger, dome, ears, eyes, flame, fringe, hair_cap, hammer,
                   head, hood, horns, legs, orb, pointed_hat, robe, shield, spear, staff, sword, torso, animal_ears)

SKIN = "#FFD3A8"
BLUSH = "#F7A38E"


def knight(name="hr_knight"):
    f = Figure(name, "humanoid", {
        "steel": "#B3C0E2", "steel_dark": "#7884B4", "gold": "#FFC94D", "skin": SKIN, "blue": "#3F6FE0",
        "leather": "#8A5A3C", "red": "#F0524F", "blade": "#F4F8FF", "trousers": "#4F5680", "blush": BLUSH,
        "hair": "#8A4E2A"})
    f.bones = {"head": {"rotation": [-8, 0, 0]}}
    torso(f, "steel", belt="leather", buckle="gold")
    f.box("body", "blue", (0.32, 0.34, 0.06), (0, 0.16, 0.16), r=0.03)
    f.extrude("body", "gold", [(-0.05, 0), (0.05, 0), (0.05, 0.1), (-0.05, 0.1)], 0.03, (0, 0.12, 0.2), (0, 0, 45))
    cape(f, "blue")
    head(f, "skin", spread=0.11, height=-0.01)
    back_hair(f, "hair")
    dome(f, "steel", rim="gold")
    f.cone("head", "red", 0.075, 0.4, (0, 0.73, -0.12), (-62, 0, 0), seg=8)
    f.ball("head", "red", 0.11, (0, 0.65, 0.0), seg=8, rings=4)
    arms(f, "steel_dark", "leather", shoulder="steel")
    legs(f, "trousers", "steel_dark")
    sword(f, "blade", "leather", "gold", length=0.82, width=0.18)
    f.box("handR", "steel_dark", (0.035, 0.64, 0.056), (0, 0.56, 0))
    shield(f, "blue", "gold", boss="gold")
    f.anchors = [{"name": "weapon", "bone": "handR", "position": [0, 0.98, 0]}]
    return f


def nerida():
    f = Figure("hr_nerida", "humanoid", {
        "skin": "#FFDCC8", "hair": "#33C9DD", "hair_dark": "#1E8FB8", "dress": "#2B6FD6", "foam": "#E9FBFF",
        "coral": "#FF6F61", "ice": "#BFF4FF", "ice_deep": "#6FD6FF", "gold": "#FFC94D", "blush": "#FF9E9E",
        "eye": "#164A7A"})
    torso(f, "dress", size=(0.42, 0.38, 0.32), belt="gold")
    f.ball("body", "coral", (0.12, 0.1, 0.05), (0, 0.22, 0.165), seg=8, rings=4)
    robe(f, "dress", trim="foam", bottom=0.32)
    # Hair: a cap, a great wave curling up behind, and locks to the shoulders.
    hair_cap(f, "hair", y=0.32, size=(0.64, 0.54, 0.62), back=0.04)
    head(f, "skin", colour="eye", spread=0.11, height=-0.03)
    fringe(f, "hair", y=0.47, z=0.19, count=3, width=0.4)
    f.ball("head", "hair", (0.34, 0.42, 0.3), (0, 0.42, -0.28), (30, 0, 0), seg=10, rings=6)
    f.ball("head", "hair_dark", (0.2, 0.2, 0.2), (0, 0.58, -0.36), seg=8, rings=5)
    for side in (-1, 1):
        f.capsule("head", "hair", 0.085, 0.42, (side * 0.27, 0.08, -0.05), (0, 0, side * 8), seg=6)
    # Coral tiara.
    for x, h, tilt in ((-0.12, 0.12, 25), (0.0, 0.17, 0), (0.12, 0.12, -25)):
        f.cone("head", "coral", 0.035, h, (x, 0.56 + h * 0.3, 0.1), (0, 0, tilt), seg=5)
    arms(f, "dress", "skin", hand_size=0.15)
    legs(f, "dress", "foam", show_legs=False)
    top = staff(f, "gold", length=1.1, y0=-0.3)
    f.extrude("handR", "ice", [(0, -0.14), (0.14, 0.03), (0, 0.26), (-0.14, 0.03)], 0.1, (0, top + 0.12, 0), bevel=0.035, flat=True)
    f.extrude("handR", "ice_deep", [(0, -0.06), (0.06, 0.0), (0, 0.08), (-0.06, 0)], 0.06, (0.12, top + 0.02, 0), (0, 0, -30), flat=True)
    f.extrude("handR", "ice_deep", [(0, -0.06), (0.06, 0.0), (0, 0.08), (-0.06, 0)], 0.06, (-0.12, top + 0.02, 0), (0, 0, 30), flat=True)
    f.anchors = [{"name": "weapon", "bone": "handR", "position": [0, top + 0.1, 0]}]
    return f


def knight_holy():
    f = Figure("hr_knight_holy", "humanoid", {
        "white": "#F6F2E4", "ivory": "#D9D2BC", "gold": "#FFC94D", "sky": "#4FB3FF", "skin": SKIN, "blush": BLUSH,
        "glow": "#FFF3A6", "wing": "#FFFFFF", "hair": "#FFD95A"})
    torso(f, "white", belt="gold", buckle="sky")
    f.extrude("body", "gold", [(-0.1, 0.06), (0.1, 0.06), (0.1, -0.02), (0.03, -0.02), (0.03, -0.16), (-0.03, -0.16), (-0.03, -0.02), (-0.1, -0.02)],
              0.03, (0, 0.3, 0.175))
    cape(f, "sky", width=0.5)
    head(f, "skin", spread=0.11, height=-0.01)
    back_hair(f, "hair")
    dome(f, "white", rim="gold", radius=0.32)
    for side in (-1, 1):
        f.extrude("head", "wing", [(0, 0), (0.14, 0.0), (0.3, 0.1), (0.38, 0.3), (0.26, 0.22), (0.28, 0.34), (0.16, 0.2),
                                   (0.14, 0.3), (0.04, 0.14)], 0.035,
                  (side * 0.31, 0.36, 0.02), (0, 90, side * 12), bevel=0.012)
    arms(f, "ivory", "gold", shoulder="gold")
    legs(f, "ivory", "gold")
    sword(f, "glow", "sky", "gold", length=1.0, width=0.22)
    f.box("handR", "gold", (0.04, 0.8, 0.056), (0, 0.6, 0), r=0.014)
    f.anchors = [{"name": "weapon", "bone": "handR", "position": [0, 1.1, 0]}]
    return f


def mage_forest():
    f = Figure("hr_mage_forest", "humanoid", {
        "cloak": "#3FAE4A", "cloak_dark": "#2A7A3A", "leaf": "#9BE35A", "skin": SKIN, "blush": BLUSH,
        "hair": "#8A4E2A", "wood": "#8A5A3C", "bud": "#FFE45C", "bud_glow": "#C6FF6A", "robe": "#F2E3B3"})
    torso(f, "cloak_dark", size=(0.42, 0.38, 0.32), belt="wood")
    f.extrude("body", "leaf", [(0, 0), (0.07, 0.1), (0, 0.22), (-0.07, 0.1)], 0.03, (0, 0.12, 0.165))
    robe(f, "cloak", trim="leaf")
    hood(f, "cloak", size=(0.7, 0.64, 0.68))
    head(f, "skin", spread=0.11, height=-0.04, size=(0.56, 0.52, 0.52))
    hair_cap(f, "hair", y=0.34, size=(0.6, 0.46, 0.58), back=0.02)
    # Leaves sprouting from the hood.
    for x, tilt, y in ((-0.2, 35, 0.58), (0.0, 0, 0.64), (0.2, -35, 0.58)):
        f.extrude("head", "leaf", [(0, 0), (0.07, 0.1), (0, 0.24), (-0.07, 0.1)], 0.03, (x, y, 0.02), (0, 0, tilt))
    arms(f, "cloak", "skin", hand_size=0.15)
    legs(f, "cloak_dark", "wood", show_legs=False)
    top = staff(f, "wood", length=1.1, y0=-0.3)
    for a in (-50, 50):
        f.extrude("handR", "leaf", [(0, 0), (0.06, 0.08), (0, 0.2), (-0.06, 0.08)], 0.03, (0, top - 0.05, 0), (0, 0, a))
    orb(f, "bud_glow", top, size=0.2)
    f.ball("handR", "bud", 0.1, (0, top + 0.09, 0.06), seg=8, rings=4, outlined=0)
    f.anchors = [{"name": "weapon", "bone": "handR", "position": [0, top + 0.1, 0]}]
    return f


def paladin():
    f = Figure("hr_paladin", "humanoid", {
        "silver": "#D6DCEB", "silver_dark": "#8E97B8", "gold": "#FFC94D", "red": "#E0463F", "white": "#FFF4DC",
        "ink": "#1B1730", "hammer": "#F2F4FA"})
    torso(f, "silver", size=(0.5, 0.42, 0.36), belt="gold")
    f.box("body", "white", (0.34, 0.36, 0.06), (0, 0.16, 0.175), r=0.03)
    f.cyl("body", "gold", 0.08, 0.08, 0.03, (0, 0.2, 0.21), (90, 0, 0), seg=10)
    cape(f, "red", width=0.5, length=0.6)
    # A great bucket helm with a cross-shaped visor and a gold crest.
    f.lathe("head", "silver", [(0.27, -0.02), (0.29, 0.1), (0.29, 0.36), (0.26, 0.46), (0.16, 0.52), (0, 0.53)], (0, 0.02, 0), seg=14)
    f.box("head", "ink", (0.32, 0.05, 0.04), (0, 0.28, 0.27), outlined=0)
    f.box("head", "ink", (0.05, 0.24, 0.04), (0, 0.22, 0.27), outlined=0)
    f.lathe("head", "gold", [(0.293, 0.0), (0.31, 0.02), (0.31, 0.06), (0.293, 0.08)], (0, 0.02, 0), seg=14)
    f.extrude("head", "gold", [(-0.03, 0), (0.03, 0), (0.02, 0.2), (-0.02, 0.2)], 0.25, (0, 0.5, -0.04))
    arms(f, "silver_dark", "silver", shoulder="gold", glove_box=True, shoulder_size=0.28)
    legs(f, "silver_dark", "silver")
    hammer(f, "hammer", "gold", band="gold", length=0.85, size=(0.24, 0.4, 0.24))
    f.anchors = [{"name": "weapon", "bone": "handR", "position": [0, 0.64, 0]}]
    return f


def elven_archer():
    f = Figure("hr_elven_archer", "humanoid", {
        "skin": "#FFE0BD", "blush": BLUSH, "hair": "#FFD95A", "tunic": "#C98A4B", "cloak": "#1FB59A",
        "cloak_dark": "#14806D", "leather": "#6E4526", "wood": "#A8673A", "string": "#FFF4DC", "feather": "#F0524F",
        "eye": "#1E6B4A"})
    torso(f, "tunic", size=(0.42, 0.38, 0.32), belt="leather", buckle="hair")
    cape(f, "cloak", width=0.44, length=0.6)
    hair_cap(f, "hair", y=0.32, size=(0.62, 0.52, 0.6))
    head(f, "skin", colour="eye", spread=0.11, height=-0.03)
    fringe(f, "hair", y=0.46, z=0.19, count=2, width=0.4)
    f.capsule("head", "hair", 0.11, 0.5, (0, 0.12, -0.25), (15, 0, 0), seg=8)
    ears(f, "skin", length=0.2, y=0.27, x=0.27, angle=75, width=0.055)
    # Cap with a long red feather.
    f.lathe("head", "cloak", [(0.3, 0), (0.31, 0.05), (0.22, 0.16), (0.0, 0.2)], (0, 0.44, -0.02), seg=12)
    f.extrude("head", "feather", [(0, 0), (0.05, 0.1), (0.04, 0.36), (0, 0.42), (-0.03, 0.2)], 0.03, (0.2, 0.52, -0.05), (0, -70, -30))
    # Quiver on the back.
    f.cyl("body", "leather", 0.07, 0.07, 0.42, (0.08, 0.28, -0.22), (20, 0, -25), seg=8)
    for x in (-0.02, 0.05, 0.12):
        f.cone("body", "feather", 0.035, 0.1, (x + 0.12, 0.55, -0.3), (20, 0, -25), seg=4)
    arms(f, "tunic", "skin", hand_size=0.15)
    legs(f, "cloak_dark", "leather")
    bow(f, "wood", "string", size=0.5)
    f.anchors = [{"name": "weapon", "bone": "handL", "position": [0, 0, 0.2]},
                 {"name": "projectile", "bone": "handL", "position": [0, 0, 0.25]}]
    return f


def pyromancer():
    f = Figure("hr_pyromancer", "humanoid", {
        "robe": "#D8322A", "robe_dark": "#9A1F2A", "trim": "#FFB02E", "skin": SKIN, "blush": BLUSH, "beard": "#F4F1E6",
        "wood": "#5A3A2A", "fire": "#FF8A1F", "core": "#FFE45C"})
    torso(f, "robe", size=(0.44, 0.38, 0.34), belt="trim")
    robe(f, "robe", trim="trim")
    head(f, "skin", spread=0.11, height=0.0)
    back_hair(f, "beard")
    # A white beard to the chest and a great pointed hat with a flame band.
    f.ball("head", "beard", (0.42, 0.36, 0.3), (0, 0.02, 0.14), seg=10, rings=6)
    f.ball("head", "skin", (0.09, 0.07, 0.07), (0, 0.18, 0.29), seg=6, rings=4)
    pointed_hat(f, "robe", band="trim", brim=0.44, height=0.7, y=0.45)
    arms(f, "robe", "skin", hand_size=0.15)
    legs(f, "robe_dark", "robe_dark", show_legs=False)
    top = staff(f, "wood", length=1.3, y0=-0.3)
    f.cyl("handR", "trim", 0.07, 0.1, 0.08, (0, top - 0.02, 0), seg=8)
    flame(f, "handR", (0, top + 0.14, 0), 0.26)
    f.anchors = [{"name": "weapon", "bone": "handR", "position": [0, top + 0.12, 0]}]
    return f


def assassin():
    f = Figure("hr_assassin", "humanoid", {
        "hood": "#5B3A8C", "hood_dark": "#3B2560", "mask": "#2A2140", "skin": "#F2C9A0", "eye": "#7CFF6B",
        "blade": "#A6FF5A", "leather": "#4A3040", "scarf": "#E0463F"})
    torso(f, "hood_dark", size=(0.4, 0.38, 0.3), belt="leather")
    f.box("body", "leather", (0.06, 0.4, 0.05), (0.05, 0.2, 0.155), (0, 0, -35), r=0.02)
    hood(f, "hood", size=(0.68, 0.66, 0.66))
    head(f, "skin", size=(0.54, 0.5, 0.5), spread=0.1, height=0.03, colour="eye", eye=(0.1, 0.08), glint=False)
    f.ball("head", "mask", (0.5, 0.24, 0.46), (0, 0.16, 0.05), seg=10, rings=5)
    # Scarf tails flying back.
    f.extrude("body", "scarf", [(-0.06, 0), (0.06, 0), (0.1, -0.4), (0.0, -0.34)], 0.03, (0.08, 0.38, -0.18), (20, 0, 15))
    f.cyl("body", "scarf", 0.2, 0.2, 0.08, (0, 0.39, 0), seg=10)
    arms(f, "hood_dark", "leather", hand_size=0.15)
    legs(f, "hood_dark", "leather")
    dagger(f, "blade", "leather", "handR", length=0.38)
    dagger(f, "blade", "leather", "handL", length=0.38)
    f.anchors = [{"name": "weapon", "bone": "handR", "position": [0, 0.4, 0]}]
    return f


def berserker():
    f = Figure("hr_berserker", "brute", {
        "skin": "#F2B98A", "beard": "#E2572B", "fur": "#8A6A4E", "iron": "#9AA3BF", "horn": "#FFF1D0",
        "leather": "#6E4526", "blade": "#E8ECF8", "trousers": "#3F6FE0", "blush": BLUSH})
    f.bones = {"handR": {"rotation": [60, 0, 0]}, "handL": {"rotation": [60, 0, 0]}}
    # Bare-chested under a fur mantle, with a great braided beard.
    f.box("body", "skin", (0.66, 0.58, 0.44), (0, 0.27, 0), r=0.18)
    f.cyl("body", "leather", 0.35, 0.35, 0.1, (0, 0.04, 0), seg=12)
    f.box("body", "horn", (0.12, 0.1, 0.05), (0, 0.04, 0.22), r=0.02)
    f.ball("body", "fur", (0.78, 0.28, 0.5), (0, 0.52, -0.02), seg=10, rings=5)
    f.ball("head", "skin", (0.5, 0.46, 0.46), (0, 0.2, 0.02), seg=12, rings=8)
    eyes(f, "head", (0, 0.2, 0.02), (0.5, 0.46, 0.46), spread=0.1, height=0.04, eye=(0.08, 0.09))
    f.ball("head", "beard", (0.46, 0.38, 0.28), (0, 0.0, 0.17), seg=10, rings=6)
    f.ball("head", "blush", (0.1, 0.08, 0.08), (0, 0.12, 0.26), seg=6, rings=4)
    f.lathe("head", "iron", [(0.26, 0), (0.27, 0.06), (0.22, 0.17), (0.12, 0.23), (0, 0.25)], (0, 0.34, -0.01), seg=12)
    horns(f, "horn", x=0.24, y=0.46, length=0.3, radius=0.065, out=60, up=-10)
    for side, arm, hand in ((-1, "armL", "handL"), (1, "armR", "handR")):
        f.ball(arm, "fur", 0.3, (0, 0.02, 0), seg=8, rings=5)
        f.capsule(arm, "skin", 0.1, 0.44, (0, -0.2, 0), seg=6)
        f.cyl(arm, "leather", 0.11, 0.11, 0.1, (0, -0.34, 0), seg=8)
        f.ball(hand, "skin", 0.24, (0, -0.04, 0), seg=8, rings=5)
        axe(f, "blade", "leather", length=0.7, blade=0.26, bone=hand)
    for leg, foot in (("legL", "footL"), ("legR", "footR")):
        f.capsule(leg, "trousers", 0.11, 0.26, (0, -0.1, 0), seg=6)
        f.ball(foot, "fur", (0.22, 0.14, 0.28), (0, -0.02, 0.04), seg=8, rings=5)
    f.anchors = [{"name": "weapon", "bone": "handR", "position": [0, 0.5, 0.2]}]
    return f


def bard():
    f = Figure("hr_bard", "humanoid", {
        "tunic": "#FFB02E", "tunic_dark": "#D98A1A", "hat": "#D94FCB", "feather": "#FFE45C", "skin": SKIN,
        "blush": BLUSH, "hair": "#6E3B2A", "wood": "#B5733A", "wood_dark": "#7A4A24", "string": "#FFF4DC",
        "trousers": "#8A3FC7"})
    torso(f, "tunic", size=(0.42, 0.38, 0.32), belt="wood_dark")
    f.box("body", "hat", (0.1, 0.3, 0.05), (0, 0.2, 0.16), r=0.02)
    hair_cap(f, "hair", y=0.3, size=(0.62, 0.5, 0.6))
    head(f, "skin", spread=0.11, height=-0.02)
    # A floppy beret with a long plume.
    f.ball("head", "hat", (0.66, 0.2, 0.62), (0.05, 0.52, -0.02), (0, 0, -12), seg=12, rings=6)
    f.extrude("head", "feather", [(0, 0), (0.07, 0.12), (0.06, 0.45), (0, 0.55), (-0.04, 0.25)], 0.03, (0.22, 0.55, -0.05),
              (0, -80, -40))
    arms(f, "tunic_dark", "skin", hand_size=0.15)
    legs(f, "trousers", "wood_dark")
    # The lute, held across the body in the left hand.
    f.ball("handL", "wood", (0.34, 0.4, 0.14), (0.2, 0.06, 0.14), (0, 0, -50), seg=10, rings=6)
    f.ball("handL", "wood_dark", (0.1, 0.1, 0.04), (0.22, 0.08, 0.21), seg=6, rings=4, outlined=0)
    f.box("handL", "wood_dark", (0.07, 0.42, 0.05), (0.42, 0.3, 0.14), (0, 0, -50), r=0.02)
    f.box("handL", "wood", (0.12, 0.12, 0.07), (0.58, 0.44, 0.14), (0, 0, -50), r=0.03)
    f.anchors = [{"name": "weapon", "bone": "handL", "position": [0.2, 0.06, 0.2]},
                 {"name": "projectile", "bone": "handL", "position": [0.2, 0.1, 0.25]}]
    return f


# ---------------------------------------------------------------- announced heroes


def paladin_crystal():
    f = Figure("hr_paladin_crystal", "humanoid", {
        "armour": "#5FB8F0", "armour_dark": "#3A7FC4", "crystal": "#D9FBFF", "crystal_pink": "#FF9BE0", "skin": SKIN,
        "blush": BLUSH, "silver": "#E8F2FF", "hair": "#FFD27A"})
    torso(f, "armour", size=(0.5, 0.42, 0.36), belt="armour_dark", buckle="crystal_pink")
    head(f, "skin", spread=0.11, height=-0.02)
    back_hair(f, "hair")
    dome(f, "armour", rim="silver")
    # Crystals grow from the helm and the shoulders.
    for x, h, tilt in ((-0.1, 0.26, 20), (0.04, 0.36, -5), (0.16, 0.22, -30)):
        f.cone("head", "crystal", 0.07, h, (x, 0.66 + h * 0.25, -0.02), (0, 0, tilt), seg=5, flat=True)
    arms(f, "armour_dark", "silver", shoulder="armour", glove_box=True, shoulder_size=0.28)
    for arm, side in (("armL", -1), ("armR", 1)):
        f.cone(arm, "crystal_pink", 0.06, 0.22, (side * 0.05, 0.15, 0), (0, 0, -side * 25), seg=5, flat=True)
    legs(f, "armour_dark", "armour")
    # A crystal blade and a six-sided crystal shield.
    f.cyl("handR", "silver", 0.03, 0.03, 0.22, (0, 0, 0), seg=6)
    f.box("handR", "armour_dark", (0.3, 0.07, 0.08), (0, 0.13, 0), r=0.03)
    f.extrude("handR", "crystal", [(-0.09, 0), (0.09, 0), (0.11, 0.6), (0, 0.86), (-0.11, 0.6)], 0.08, (0, 0.16, 0), flat=True, bevel=0.03)
    hexagon = [(0.2 * __import__("math").cos(a * 3.14159 / 3), 0.2 * __import__("math").sin(a * 3.14159 / 3)) for a in range(6)]
    f.extrude("armL", "crystal_pink", hexagon, 0.06, (-0.11, -0.2, 0.02), (0, -90, 0), bevel=0.02, flat=True)
    f.extrude("armL", "silver", [(x * 1.15, y * 1.15) for x, y in hexagon], 0.03, (-0.09, -0.2, 0.02), (0, -90, 0))
    f.anchors = [{"name": "weapon", "bone": "handR", "position": [0, 0.9, 0]}]
    return f


def capitan_guard():
    f = Figure("hr_capitan_guard", "humanoid", {
        "coat": "#C8322E", "coat_dark": "#8E1F25", "gold": "#FFC94D", "skin": SKIN, "blush": BLUSH, "hat": "#2A2140",
        "plume": "#FFF4DC", "moustache": "#5A3A2A", "steel": "#D6DCEB", "wood": "#8A5A3C", "trousers": "#F4F1E6",
        "boots": "#2A2140", "hair": "#5A3A2A"})
    torso(f, "coat", size=(0.48, 0.42, 0.36), belt="hat", buckle="gold")
    for y in (0.1, 0.2, 0.3):
        f.ball("body", "gold", 0.045, (0, y, 0.18), seg=6, rings=3)
    f.lathe("hips", "coat", [(0.27, -0.2), (0.25, 0.0), (0.22, 0.08)], seg=12)
    head(f, "skin", spread=0.11, height=0.0)
    back_hair(f, "hair")
    for side in (-1, 1):
        f.ball("head", "moustache", (0.17, 0.06, 0.07), (side * 0.07, 0.17, 0.265), (0, 0, side * 15), seg=8, rings=4)
    # A black bicorne worn side to side, with a white plume.
    f.ball("head", "hat", (0.78, 0.26, 0.34), (0, 0.5, 0.0), seg=12, rings=6)
    f.lathe("head", "gold", [(0.14, 0), (0.145, 0.02), (0.14, 0.04)], (0, 0.5, 0.0), (90, 0, 0), seg=10)
    f.ball("head", "plume", (0.18, 0.26, 0.18), (0.1, 0.66, -0.04), (0, 0, -25), seg=8, rings=5)
    arms(f, "coat", "plume", shoulder="gold", shoulder_size=0.24)
    legs(f, "trousers", "boots")
    # A halberd: a long shaft with a spike and an axe blade.
    spear(f, "wood", "steel", length=1.3, y0=-0.35, tip_len=0.24)
    f.extrude("handR", "steel", [(0.02, -0.1), (0.2, -0.14), (0.24, 0.0), (0.2, 0.12), (0.02, 0.08)], 0.04, (0.0, 0.8, 0), (0, -90, 0), bevel=0.012)
    shield(f, "gold", "coat_dark", boss="steel", round_=True, size=0.17)
    f.anchors = [{"name": "weapon", "bone": "handR", "position": [0, 1.0, 0]}]
    return f


def monk():
    f = Figure("hr_monk", "humanoid", {
        "robe": "#FF8A2A", "robe_dark": "#D9641A", "sash": "#C8322E", "skin": "#F2C08A", "blush": BLUSH, "beads": "#7A4A24",
        "light": "#FFF4DC", "dark": "#3B2560", "glow": "#FFE45C"})
    torso(f, "robe", size=(0.44, 0.4, 0.34), belt="sash")
    f.extrude("body", "robe_dark", [(-0.2, 0.4), (-0.1, 0.4), (0.2, 0.0), (0.1, 0.0)], 0.36, (0, -0.0, -0.18))
    robe(f, "robe", trim="sash", bottom=0.3)
    # Bald, with a bead necklace and a golden mark on the brow.
    head(f, "skin", spread=0.11, height=-0.03)
    f.ball("head", "glow", (0.06, 0.06, 0.03), (0, 0.42, 0.245), seg=6, rings=3, outlined=0)
    import math
    for i in range(10):
        a = math.pi * (0.15 + 0.7 * i / 9)
        f.ball("body", "beads", 0.06, (0.2 * math.cos(a), 0.36 - 0.12 * math.sin(a), 0.14 + 0.06 * math.sin(a)), seg=6, rings=3)
    arms(f, "robe", "skin", hand_size=0.16)
    legs(f, "robe_dark", "beads", show_legs=False)
    # Two floating spheres, one light and one dark, above the open hands.
    f.ball("handR", "light", 0.26, (0.04, 0.12, 0.24), seg=10, rings=6)
    f.ball("handR", "glow", 0.1, (0.07, 0.18, 0.35), seg=6, rings=3, outlined=0)
    f.ball("handL", "dark", 0.26, (-0.04, 0.12, 0.24), seg=10, rings=6)
    f.ball("handL", "light", 0.1, (-0.01, 0.18, 0.35), seg=6, rings=3, outlined=0)
    f.anchors = [{"name": "weapon", "bone": "handR", "position": [0, 0.05, 0.22]},
                 {"name": "projectile", "bone": "handR", "position": [0, 0.05, 0.3]}]
    return f


def nekro():
    f = Figure("hr_nekro", "humanoid", {
        "hood": "#3E4452", "hood_dark": "#262A36", "skin": "#E4DDF2", "eye": "#2FC85A", "bone": "#F2EAD3",
        "green": "#5BE37A", "wood": "#4A3040", "trim": "#7CFF6B"})
    torso(f, "hood_dark", size=(0.42, 0.4, 0.32), belt="bone")
    robe(f, "hood", trim="trim")
    hood(f, "hood", size=(0.72, 0.68, 0.7))
    head(f, "skin", size=(0.54, 0.5, 0.5), spread=0.1, colour="eye", eye=(0.09, 0.11), glint=False)
    # Shoulders of bone: a little skull on each.
    for arm, side in (("armL", -1), ("armR", 1)):
        f.ball(arm, "bone", (0.2, 0.18, 0.2), (0, 0.06, 0), seg=8, rings=5)
        f.ball(arm, "hood_dark", (0.05, 0.05, 0.03), (side * 0.0 - 0.04, 0.07, 0.09), seg=5, rings=3, outlined=0)
        f.ball(arm, "hood_dark", (0.05, 0.05, 0.03), (0.04, 0.07, 0.09), seg=5, rings=3, outlined=0)
    arms(f, "hood", "skin", hand_size=0.14)
    legs(f, "hood_dark", "hood_dark", show_legs=False)
    top = staff(f, "wood", length=1.1, y0=-0.3)
    f.ball("handR", "bone", (0.22, 0.2, 0.22), (0, top + 0.08, 0), seg=10, rings=6)
    f.box("handR", "bone", (0.14, 0.07, 0.12), (0, top - 0.03, 0.04), r=0.03)
    for x in (-0.05, 0.05):
        f.ball("handR", "green", (0.06, 0.06, 0.03), (x, top + 0.08, 0.105), seg=6, rings=3, outlined=0)
    f.anchors = [{"name": "weapon", "bone": "handR", "position": [0, top + 0.1, 0]}]
    return f


def cow():
    f = Figure("hr_cow", "brute", {
        "hide": "#FFFFFF", "spot": "#2A2140", "snout": "#FFB3C1", "horn": "#FFE9B0", "leather": "#8A5A3C",
        "iron": "#9AA3BF", "blade": "#E8ECF8", "bell": "#FFC94D", "nostril": "#C46A7E"})
    f.bones = {"handR": {"rotation": [60, 0, 0]}, "handL": {"rotation": [60, 0, 0]}}
    f.box("body", "hide", (0.64, 0.58, 0.44), (0, 0.27, 0), r=0.18)
    f.ball("body", "spot", (0.24, 0.2, 0.06), (-0.12, 0.34, 0.21), (0, 0, 20), seg=8, rings=4, outlined=0)
    f.ball("body", "spot", (0.2, 0.18, 0.06), (0.16, 0.12, 0.215), seg=8, rings=4, outlined=0)
    f.cyl("body", "leather", 0.34, 0.34, 0.1, (0, 0.04, 0), seg=12)
    f.box("body", "leather", (0.08, 0.66, 0.05), (0, 0.3, 0.23), (0, 0, 40), r=0.02)
    f.ball("body", "bell", 0.12, (0, 0.5, 0.2), seg=8, rings=5)
    # A cow's head: round, with a wide pink snout, big horns and floppy ears.
    f.ball("head", "hide", (0.5, 0.46, 0.46), (0, 0.2, 0.0), seg=12, rings=8)
    f.ball("head", "spot", (0.16, 0.14, 0.08), (0.12, 0.36, 0.17), seg=8, rings=4, outlined=0)
    f.ball("head", "snout", (0.4, 0.22, 0.22), (0, 0.06, 0.2), seg=10, rings=5)
    for x in (-0.08, 0.08):
        f.ball("head", "nostril", (0.05, 0.04, 0.03), (x, 0.07, 0.31), seg=5, rings=3, outlined=0)
    eyes(f, "head", (0, 0.2, 0.0), (0.5, 0.46, 0.46), spread=0.11, height=0.07, eye=(0.075, 0.095))
    horns(f, "horn", x=0.2, y=0.38, length=0.3, radius=0.06, out=65, up=-15)
    for side in (-1, 1):
        f.ball("head", "hide", (0.2, 0.08, 0.12), (side * 0.3, 0.26, -0.02), (0, 0, side * -25), seg=8, rings=4)
    for arm, hand in (("armL", "handL"), ("armR", "handR")):
        f.ball(arm, "hide", 0.26, (0, 0.02, 0), seg=8, rings=5)
        f.capsule(arm, "hide", 0.1, 0.44, (0, -0.2, 0), seg=6)
        f.ball(hand, "spot", 0.22, (0, -0.04, 0), seg=8, rings=5)
    axe(f, "blade", "leather", length=0.9, blade=0.34, double=True)
    for leg, foot in (("legL", "footL"), ("legR", "footR")):
        f.capsule(leg, "hide", 0.11, 0.26, (0, -0.1, 0), seg=6)
        f.ball(foot, "spot", (0.2, 0.14, 0.24), (0, -0.02, 0.03), seg=8, rings=5)
    f.anchors = [{"name": "weapon", "bone": "handR", "position": [0, 0.6, 0.2]}]
    return f


def cat():
    f = Figure("hr_cat", "humanoid", {
        "fur": "#FF9E3D", "fur_light": "#FFE3C2", "stripe": "#D9641A", "nose": "#FF7A9A", "coat": "#3F6FE0",
        "coat_dark": "#2A4FA8", "hat": "#2A4FA8", "feather": "#FFF4DC", "steel": "#5A6282", "wood": "#8A5A3C",
        "gold": "#FFC94D", "eye": "#2E7A1E", "bomb": "#2A2140"})
    torso(f, "coat", size=(0.42, 0.38, 0.32), belt="wood", buckle="gold")
    f.ball("body", "feather", (0.18, 0.16, 0.1), (0, 0.34, 0.15), seg=8, rings=4)
    f.ball("body", "feather", (0.12, 0.12, 0.08), (0, 0.24, 0.16), seg=8, rings=4)
    f.ball("body", "bomb", 0.12, (0.2, 0.02, 0.12), seg=8, rings=5)
    f.cone("body", "gold", 0.02, 0.08, (0.22, 0.1, 0.14), (0, 0, -20), seg=4)
    head(f, "fur", spread=0.12, height=0.0, colour="eye", whites=True, eye=(0.07, 0.1))
    f.ball("head", "fur_light", (0.3, 0.18, 0.2), (0, 0.14, 0.19), seg=10, rings=5)
    f.ball("head", "nose", (0.06, 0.04, 0.04), (0, 0.19, 0.29), seg=6, rings=3, outlined=0)
    for side in (-1, 1):
        for dy in (0.0, 0.035):
            f.box("head", "ink", (0.14, 0.012, 0.012), (side * 0.2, 0.15 + dy, 0.23), (0, side * 20, side * (8 - dy * 400)), outlined=0)
    f.box("head", "stripe", (0.05, 0.12, 0.05), (0, 0.5, 0.14), (30, 0, 0), r=0.02)
    animal_ears(f, "fur", inner="nose", y=0.62, x=0.27, size=0.1, height=0.2, tilt=22)
    # A wide-brimmed musketeer hat, cocked to one side, with a plume.
    f.cyl("head", "hat", 0.36, 0.34, 0.04, (0.03, 0.52, -0.02), (0, 0, -12), seg=14)
    f.lathe("head", "hat", [(0.22, 0), (0.2, 0.12), (0.12, 0.17), (0, 0.18)], (0.04, 0.53, -0.02), (0, 0, -12), seg=10)
    f.extrude("head", "feather", [(0, 0), (0.07, 0.12), (0.06, 0.42), (0, 0.5), (-0.04, 0.22)], 0.03, (-0.16, 0.56, -0.06), (0, -80, 40))
    arms(f, "coat_dark", "fur_light", hand_size=0.15)
    legs(f, "coat_dark", "wood")
    # The musket, held upright: a long dark barrel on a wooden stock.
    f.box("handR", "wood", (0.08, 0.42, 0.1), (0, -0.02, 0), r=0.03)
    f.cyl("handR", "steel", 0.035, 0.03, 0.7, (0, 0.52, 0.02), seg=8)
    f.cyl("handR", "gold", 0.045, 0.045, 0.04, (0, 0.86, 0.02), seg=8)
    f.anchors = [{"name": "weapon", "bone": "handR", "position": [0, 0.88, 0.02]},
                 {"name": "projectile", "bone": "handR", "position": [0, 0.9, 0.02]}]
    return f


def all_heroes():
    return [knight(), nerida(), knight_holy(), mage_forest(), paladin(), elven_archer(), pyromancer(), assassin(), berserker(),
            bard(), paladin_crystal(), capitan_guard(), monk(), nekro(), cow(), cat()]
