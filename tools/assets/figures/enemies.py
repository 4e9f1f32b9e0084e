"""The enemies of the eight biomes: three a biome, four of them bosses (half as big again)."""

import math

from parts import (Figure, animal_ears, arms, axe, cape, crown, dome, eyes, flame, hammer, head, hood, horns, legs, orb, robe,
                   shield, spear, staff, sword, torso)

BOSS = 1.5


# ---------------------------------------------------------------- shared pieces per plan


def beast_legs(f, colour, paw, length=0.34, radius=0.075, front=None, paw_size=(0.14, 0.09, 0.17)):
    for leg in ("legFL", "legFR", "legBL", "legBR"):
        c = front if front and leg in ("legFL", "legFR") else colour
        f.capsule(leg, c, radius, length * 0.8, (0, -length * 0.42, 0), seg=6)
        f.ball(leg, paw, paw_size, (0, -length + paw_size[1] / 2, 0.03), seg=8, rings=4)


def beast_tail(f, colour, length=0.32, radius=0.06, tip=None, lift=-40):
    f.cone("tail", colour, radius, length, (0, length * 0.3, -length * 0.4), (lift, 0, 0), seg=6)
    if tip:
        f.ball("tail", tip, radius * 2, (0, length * 0.62, -length * 0.78), seg=6, rings=4)


def wings(f, colour, kind, span=0.55, membrane=None):
    """Wings spread sideways from the shoulders: bat, feathered, insect or dragon."""
    for side, wing in ((-1, "wingL"), (1, "wingR")):
        if kind == "feather":
            pts = [(0, 0.05), (span * 0.5, 0.12), (span, 0.04), (span * 0.95, -0.06), (span * 0.75, -0.1), (span * 0.55, -0.16),
                   (span * 0.3, -0.14), (0.02, -0.1)]
        elif kind == "insect":
            pts = [(0, 0.02), (span * 0.4, 0.12), (span * 0.9, 0.1), (span, 0.03), (span * 0.85, -0.05), (span * 0.3, -0.05)]
        else:  # bat and dragon: fingered membrane
            pts = [(0, 0.06), (span * 0.45, 0.16), (span, 0.12), (span * 0.92, -0.08), (span * 0.72, -0.02), (span * 0.55, -0.16),
                   (span * 0.36, -0.05), (span * 0.18, -0.14), (0.0, -0.08)]
        if side < 0:
            pts = [(-x, y) for x, y in reversed(pts)]
        f.extrude(wing, membrane or colour, pts, 0.035, (0, 0, 0), (90 - 15, 0, 0) if kind == "insect" else (8, 0, 0),
                  outlined=0.6 if kind == "insect" else 1.0)
        if kind in ("bat", "dragon"):
            f.capsule(wing, colour, 0.035, span * 0.95, (side * span * 0.47, 0.1, 0), (0, 0, 90 + side * -8), seg=5, rings=2)


def blob_eyes(f, size=(0.1, 0.13), spread=0.12, z=0.3, colour="ink", angry=False):
    for side in (-1, 1):
        f.ball("face", colour, (size[0], size[1], 0.05), (side * spread, 0, z), (0, side * 15, 0), seg=8, rings=4, outlined=0)
        f.ball("face", "glint", (size[0] * 0.38, size[1] * 0.3, 0.03), (side * spread + 0.02, size[1] * 0.2, z + 0.02), seg=5,
               rings=3, outlined=0)
        if angry:
            f.box("face", "ink", (size[0] * 1.5, 0.03, 0.03), (side * spread, size[1] * 0.85, z + 0.01), (0, side * 15, side * 20), outlined=0)


def brute_limbs(f, skin, hand, leg, foot, arm_r=0.1, hand_size=0.24, shoulder=None):
    for arm, hnd in (("armL", "handL"), ("armR", "handR")):
        if shoulder:
            f.ball(arm, shoulder, 0.3, (0, 0.02, 0), seg=8, rings=5)
        f.capsule(arm, skin, arm_r, 0.44, (0, -0.2, 0), seg=6)
        f.ball(hnd, hand, hand_size, (0, -0.04, 0), seg=8, rings=5)
    for lg, ft in (("legL", "footL"), ("legR", "footR")):
        f.capsule(lg, leg, 0.11, 0.26, (0, -0.1, 0), seg=6)
        f.ball(ft, foot, (0.22, 0.14, 0.27), (0, -0.02, 0.04), seg=8, rings=5)


# ---------------------------------------------------------------- forest


def wolf():
    f = Figure("en_wolf", "beast", {"fur": "#7E8AA8", "fur_light": "#D9DEEA", "fur_dark": "#4E5878", "nose": "#1B1730",
                                    "eye": "#FFC94D", "tongue": "#F07A8E"})
    f.ball("body", "fur", (0.42, 0.36, 0.66), (0, 0.02, 0), seg=12, rings=7)
    f.ball("body", "fur_light", (0.3, 0.22, 0.4), (0, -0.08, 0.12), seg=8, rings=5)
    f.ball("body", "fur_light", (0.46, 0.36, 0.3), (0, 0.06, 0.24), seg=10, rings=6)
    f.ball("head", "fur", (0.4, 0.36, 0.38), (0, 0.06, 0.02), seg=12, rings=7)
    f.ball("head", "fur_light", (0.2, 0.14, 0.26), (0, 0.0, 0.2), seg=8, rings=5)
    f.ball("head", "nose", (0.08, 0.06, 0.06), (0, 0.05, 0.33), seg=6, rings=3)
    f.box("jaw", "fur_light", (0.16, 0.05, 0.2), (0, -0.02, 0.1), r=0.02)
    f.cone("jaw", "white", 0.02, 0.05, (0.05, 0.02, 0.17), (180, 0, 0), seg=4, outlined=0)
    f.cone("jaw", "white", 0.02, 0.05, (-0.05, 0.02, 0.17), (180, 0, 0), seg=4, outlined=0)
    eyes(f, "head", (0, 0.06, 0.02), (0.4, 0.36, 0.38), spread=0.09, height=0.07, eye=(0.08, 0.09), colour="ink", whites=True)
    for side in (-1, 1):
        f.cone("head", "fur_dark", 0.08, 0.2, (side * 0.12, 0.28, -0.04), (-10, 0, -side * 18), seg=5)
    beast_legs(f, "fur", "fur_dark")
    f.ball("tail", "fur", (0.17, 0.17, 0.42), (0, -0.04, -0.17), (20, 0, 0), seg=8, rings=5)
    f.ball("tail", "fur_light", (0.11, 0.11, 0.14), (0, -0.11, -0.36), (20, 0, 0), seg=6, rings=4)
    return f


def goblin():
    f = Figure("en_goblin", "humanoid", {"skin": "#7BC043", "skin_dark": "#4E8A2E", "hood": "#D8322A", "tunic": "#8A5A3C",
                                         "leather": "#5A3A2A", "club": "#A8673A", "spike": "#D6DCEB", "eye": "#FFE45C"})
    f.scale = 0.9
    torso(f, "tunic", size=(0.4, 0.36, 0.3), belt="leather")
    head(f, "skin", size=(0.56, 0.5, 0.5), spread=0.12, height=0.0, colour="ink", whites=True, eye=(0.06, 0.08), angry=True)
    f.cone("head", "skin_dark", 0.05, 0.12, (0, 0.24, 0.27), (80, 0, 0), seg=6)
    for side in (-1, 1):
        f.cone("head", "skin", 0.09, 0.34, (side * 0.36, 0.3, -0.02), (0, 0, -side * 80), seg=6)
    f.ball("head", "hood", (0.5, 0.2, 0.48), (0, 0.48, -0.04), seg=10, rings=5)
    f.cone("head", "hood", 0.1, 0.22, (0, 0.56, -0.22), (-110, 0, 0), seg=6)
    arms(f, "skin", "skin_dark", hand_size=0.17)
    legs(f, "leather", "skin_dark")
    f.cyl("handR", "club", 0.04, 0.1, 0.6, (0, 0.3, 0), seg=8)
    for a in range(4):
        ang = a * math.pi / 2
        f.cone("handR", "spike", 0.03, 0.08, (0.1 * math.cos(ang), 0.5, 0.1 * math.sin(ang)),
               (math.degrees(math.sin(ang)) * 1.5, 0, -math.degrees(math.cos(ang)) * 1.5), seg=4)
    f.anchors = [{"name": "weapon", "bone": "handR", "position": [0, 0.55, 0]}]
    return f


def treant():
    f = Figure("en_treant", "brute", {"bark": "#8A5A3C", "bark_dark": "#5A3A2A", "leaf": "#5FCB5A", "leaf_dark": "#3F9A3F",
                                      "moss": "#B8E05A", "eye": "#FFE45C", "flower": "#FF8FC8"}, scale=BOSS)
    f.lathe("body", "bark", [(0.0, -0.05), (0.26, -0.05), (0.34, 0.05), (0.32, 0.3), (0.28, 0.55), (0.3, 0.62), (0.0, 0.64)], seg=10, flat=True)
    f.ball("body", "moss", (0.22, 0.1, 0.16), (-0.22, 0.08, 0.2), seg=8, rings=4)
    # The face is in the trunk; the crown of leaves is the head.
    f.bones = {"head": {"position": [0, 0.64, 0.04]}}
    eyes(f, "body", (0, 0.36, 0), (0.64, 0.7, 0.62), spread=0.12, height=0.02, eye=(0.12, 0.14), colour="eye", angry=True)
    f.ball("body", "bark_dark", (0.22, 0.08, 0.05), (0, 0.22, 0.3), seg=8, rings=3, outlined=0)
    for x, y, z, s in ((0, 0.3, 0, 0.62), (-0.24, 0.18, 0.02, 0.38), (0.24, 0.2, -0.02, 0.4), (0, 0.5, -0.08, 0.38), (0.08, 0.2, 0.2, 0.3)):
        f.ball("head", "leaf" if s > 0.35 else "leaf_dark", s, (x, y, z), seg=10, rings=6)
    for x, y in ((-0.2, 0.4), (0.2, 0.5), (0.05, 0.62)):
        f.ball("head", "flower", 0.08, (x, y, 0.2), seg=6, rings=3)
    for arm, hand in (("armL", "handL"), ("armR", "handR")):
        f.cyl(arm, "bark", 0.09, 0.12, 0.46, (0, -0.2, 0), seg=7, flat=True)
        f.ball(hand, "bark_dark", 0.2, (0, -0.02, 0), seg=7, rings=4, flat=True)
        for a in (-30, 0, 30):
            f.cone(hand, "bark_dark", 0.04, 0.16, (math.sin(math.radians(a)) * 0.08, -0.14, 0.04), (0, 0, 180 + a), seg=4)
        f.ball(arm, "leaf", 0.2, (0, 0.05, 0), seg=8, rings=5)
    for lg, ft in (("legL", "footL"), ("legR", "footR")):
        f.cyl(lg, "bark", 0.1, 0.13, 0.28, (0, -0.1, 0), seg=7, flat=True)
        f.lathe(ft, "bark_dark", [(0.17, -0.07), (0.14, 0.02), (0.1, 0.06)], (0, -0.01, 0.02), seg=7, flat=True)
    return f


# ---------------------------------------------------------------- swamp


def toad():
    f = Figure("en_toad", "beast", {"skin": "#9BD94A", "belly": "#F2E8A0", "spot": "#5E9E2E", "mouth": "#C8322E",
                                    "eye": "#FFB02E"})
    f.bones = {"head": {"position": [0, 0.02, 0.16]}, "body": {"position": [0, 0.28, 0]}}
    f.ball("body", "skin", (0.66, 0.42, 0.64), (0, 0.04, 0), seg=12, rings=7)
    f.ball("body", "belly", (0.5, 0.28, 0.4), (0, -0.05, 0.16), seg=10, rings=5)
    for x, z in ((-0.18, -0.1), (0.16, -0.16), (0.0, -0.24), (0.22, 0.05)):
        f.ball("body", "spot", (0.1, 0.05, 0.1), (x, 0.24, z), seg=6, rings=3, outlined=0)
    f.ball("head", "skin", (0.6, 0.32, 0.42), (0, 0.08, 0.06), seg=12, rings=6)
    f.box("jaw", "mouth", (0.46, 0.04, 0.22), (0, 0.02, 0.02), r=0.015, outlined=0)
    f.ball("jaw", "belly", (0.5, 0.12, 0.34), (0, -0.02, -0.01), seg=10, rings=4)
    for side in (-1, 1):
        f.ball("head", "skin", 0.2, (side * 0.17, 0.24, 0.02), seg=8, rings=5)
        f.ball("head", "eye", (0.14, 0.14, 0.08), (side * 0.17, 0.26, 0.1), seg=8, rings=4, outlined=0)
        f.ball("head", "ink", (0.1, 0.04, 0.04), (side * 0.17, 0.26, 0.14), seg=6, rings=3, outlined=0)
    beast_legs(f, "skin", "spot", length=0.22, radius=0.08, paw_size=(0.2, 0.07, 0.2))
    return f


def mosquito():
    f = Figure("en_mosquito", "flyer", {"body": "#B0452E", "stripe": "#3A2A2A", "wing": "#CFEFFF", "eye": "#F0524F",
                                        "leg": "#3A2A2A", "needle": "#2A2140", "belly": "#E8A05A"})
    f.ball("body", "body", (0.3, 0.28, 0.32), (0, 0, 0.02), seg=10, rings=6)
    f.ball("tail", "belly", (0.26, 0.24, 0.46), (0, -0.04, -0.12), (25, 0, 0), seg=10, rings=6)
    for i, z in enumerate((-0.02, -0.14)):
        f.lathe("tail", "stripe", [(0.125, -0.02), (0.13, 0.0), (0.125, 0.02)], (0, -0.04 - z * 0.45, -0.08 + z), (115, 0, 0), seg=10)
    f.ball("head", "body", (0.26, 0.24, 0.24), (0, 0.02, 0.04), seg=10, rings=6)
    for side in (-1, 1):
        f.ball("head", "eye", (0.12, 0.14, 0.12), (side * 0.09, 0.06, 0.1), seg=8, rings=5)
        f.ball("head", "glint", 0.03, (side * 0.09 + 0.02, 0.1, 0.16), seg=5, rings=3, outlined=0)
        f.cone("head", "needle", 0.012, 0.18, (side * 0.05, 0.22, 0.02), (-20, 0, -side * 25), seg=4)
    f.cone("head", "needle", 0.025, 0.36, (0, -0.06, 0.28), (110, 0, 0), seg=5)
    wings(f, "wing", "insect", span=0.5)
    for leg in ("legL", "legR"):
        f.cyl(leg, "leg", 0.015, 0.012, 0.34, (0, -0.15, 0.02), (15, 0, 0), seg=4)
    return f


def ooze():
    f = Figure("en_ooze", "blob", {"goo": "#8E5BD9", "goo_light": "#C59BFF", "goo_dark": "#5B3A8C", "bubble": "#B8FF6A",
                                   "bone": "#F2EAD3", "mouth": "#2A1A40", "crown": "#FFC94D", "gem": "#5FCB5A"}, scale=BOSS)
    f.lathe("body", "goo", [(0.0, 0.0), (0.46, 0.0), (0.5, 0.1), (0.46, 0.3), (0.34, 0.52), (0.18, 0.66), (0.0, 0.7)], seg=14)
    f.lathe("body", "goo_dark", [(0.52, 0.0), (0.54, 0.04), (0.5, 0.08)], seg=14)
    for x, y, z, s in ((-0.3, 0.16, 0.3, 0.12), (0.32, 0.3, 0.22, 0.1), (-0.1, 0.55, 0.14, 0.08), (0.2, 0.12, 0.38, 0.07)):
        f.ball("body", "bubble", s, (x, y, z), seg=6, rings=4)
    f.ball("body", "bone", (0.12, 0.08, 0.08), (0.28, 0.08, 0.33), (0, 0, 30), seg=6, rings=3, outlined=0.5)
    blob_eyes(f, size=(0.13, 0.16), spread=0.14, z=0.43, angry=True)
    f.ball("face", "mouth", (0.3, 0.1, 0.05), (0, -0.14, 0.45), seg=8, rings=4, outlined=0)
    for x in (-0.08, 0.08):
        f.cone("face", "bone", 0.025, 0.06, (x, -0.11, 0.475), (180, 0, 0), seg=4, outlined=0)
    crown(f, "crown", gem="gem", radius=0.15, y=0.0, bone="top", height=0.13)
    for side, arm in ((-1, "armL"), (1, "armR")):
        f.ball(arm, "goo_light", (0.22, 0.16, 0.2), (side * 0.15, -0.12, 0.08), seg=8, rings=5)
    return f


# ---------------------------------------------------------------- desert


def scorpion():
    f = Figure("en_scorpion", "beast", {"shell": "#F08A24", "shell_dark": "#B85A18", "sting": "#2A2140", "eye": "#1B1730",
                                        "belly": "#FFD08A"})
    f.bones = {"body": {"position": [0, 0.26, 0]}, "tail": {"position": [0, 0.06, -0.26], "rotation": [-70, 0, 0]}}
    f.ball("body", "shell", (0.5, 0.24, 0.6), (0, 0.02, 0), seg=10, rings=6, flat=True)
    for z in (-0.16, 0.0, 0.16):
        f.box("body", "shell_dark", (0.32, 0.04, 0.1), (0, 0.13 - abs(z) * 0.25, z), (z * -60, 0, 0), r=0.015, flat=True)
    f.ball("head", "shell", (0.34, 0.16, 0.24), (0, -0.08, -0.04), seg=8, rings=5, flat=True)
    for side in (-1, 1):
        f.ball("head", "eye", (0.06, 0.07, 0.05), (side * 0.06, 0.0, 0.05), seg=6, rings=3, outlined=0)
        f.ball("head", "glint", 0.02, (side * 0.06 + 0.01, 0.02, 0.075), seg=4, rings=3, outlined=0)
    # Tail: segments curling up over the back to a sting.
    for i in range(4):
        f.ball("tail", "shell" if i % 2 == 0 else "shell_dark", 0.15 - i * 0.012, (0, 0.08 + i * 0.12, 0.0), seg=8, rings=5)
    f.cone("tail", "shell_dark", 0.07, 0.12, (0, 0.56, 0.08), (80, 0, 0), seg=6)
    f.cone("tail", "sting", 0.04, 0.16, (0, 0.56, 0.18), (100, 0, 0), seg=5)
    # Front legs are pincers reaching forward.
    for side, leg in ((-1, "legFL"), (1, "legFR")):
        f.capsule(leg, "shell", 0.05, 0.28, (side * 0.06, 0.0, 0.14), (80, 0, side * 15), seg=6)
        f.ball(leg, "shell", (0.16, 0.1, 0.2), (side * 0.1, 0.0, 0.3), seg=8, rings=4)
        f.cone(leg, "shell_dark", 0.05, 0.14, (side * 0.06, 0.0, 0.42), (90, 0, 0), seg=5)
        f.cone(leg, "shell_dark", 0.04, 0.12, (side * 0.13, 0.0, 0.41), (90, 0, side * 10), seg=5)
    for leg in ("legBL", "legBR"):
        for dz in (-0.08, 0.08):
            f.capsule(leg, "shell_dark", 0.03, 0.3, (0, -0.04, dz), (0, 0, 0), seg=5, rings=2)
    f.anchors = [{"name": "weapon", "bone": "tail", "position": [0, 0.56, 0.2]}]
    return f


def mummy():
    f = Figure("en_mummy", "humanoid", {"wrap": "#EDE3C4", "wrap_dark": "#C9B98E", "eye": "#5FE0FF", "gold": "#FFC94D",
                                        "lapis": "#3F6FE0", "gap": "#3A2A2A"})
    torso(f, "wrap", belt="gold")
    for y, tilt in ((0.1, 10), (0.22, -12), (0.32, 8)):
        f.box("body", "wrap_dark", (0.5, 0.035, 0.36), (0, y, 0), (0, 0, tilt), r=0.015, outlined=0.3)
    f.ball("head", "wrap", (0.56, 0.54, 0.52), (0, 0.27, 0), seg=12, rings=8)
    for y, tilt in ((0.18, 8), (0.4, -10)):
        f.lathe("head", "wrap_dark", [(0.283, -0.02), (0.29, 0.0), (0.283, 0.02)], (0, y, 0), (0, 0, tilt), seg=12)
    f.box("head", "gap", (0.4, 0.1, 0.05), (0, 0.28, 0.23), r=0.03, outlined=0)
    # A pharaoh's striped headdress with flaps to the shoulders.
    f.lathe("head", "lapis", [(0.3, 0.0), (0.31, 0.1), (0.26, 0.22), (0.14, 0.29), (0.0, 0.3)], (0, 0.34, -0.02), seg=12)
    f.lathe("head", "gold", [(0.303, 0.0), (0.313, 0.02), (0.312, 0.05), (0.303, 0.06)], (0, 0.34, -0.02), seg=12)
    for side in (-1, 1):
        f.box("head", "lapis", (0.1, 0.36, 0.2), (side * 0.3, 0.16, -0.04), (0, 0, side * -8), r=0.03)
        for y in (0.06, 0.18):
            f.box("head", "gold", (0.104, 0.04, 0.204), (side * (0.3 + (0.18 - y) * 0.14), y, -0.04), (0, 0, side * -8))
    f.cone("head", "gold", 0.04, 0.1, (0, 0.66, 0.2), (20, 0, 0), seg=5)
    for side in (-1, 1):
        f.ball("head", "eye", (0.07, 0.06, 0.03), (side * 0.09, 0.28, 0.26), seg=6, rings=3, outlined=0)
    # A broad striped collar of gold and lapis.
    f.lathe("body", "gold", [(0.3, 0.34), (0.3, 0.37), (0.18, 0.43)], seg=12)
    f.lathe("body", "lapis", [(0.301, 0.35), (0.302, 0.36), (0.3, 0.365)], seg=12)
    arms(f, "wrap", "wrap_dark", hand_size=0.17)
    legs(f, "wrap", "wrap_dark")
    f.capsule("handR", "wrap_dark", 0.04, 0.3, (0, 0.0, 0.12), (80, 0, 0), seg=5)
    return f


def cactus():
    f = Figure("en_cactus", "blob", {"green": "#3FAE4A", "green_light": "#7FD36A", "spine": "#FFF4DC", "flower": "#FF5DA2",
                                     "centre": "#FFE45C", "pot": "#D9773A"})
    f.lathe("body", "green", [(0.0, 0.0), (0.26, 0.0), (0.3, 0.1), (0.3, 0.5), (0.24, 0.68), (0.0, 0.74)], seg=8)
    for i in range(8):
        a = 2 * math.pi * (i + 0.5) / 8
        f.box("body", "green_light", (0.03, 0.52, 0.03), (0.305 * math.sin(a), 0.34, 0.305 * math.cos(a)), outlined=0)
    for y in (0.2, 0.45):
        for i in range(6):
            a = 2 * math.pi * i / 6 + y
            f.cone("body", "spine", 0.012, 0.07, (0.32 * math.sin(a), y, 0.32 * math.cos(a)),
                   (math.degrees(math.cos(a)) * 1.57, 0, -math.degrees(math.sin(a)) * 1.57), seg=3, outlined=0)
    blob_eyes(f, size=(0.09, 0.12), spread=0.1, z=0.3, angry=True)
    f.ball("face", "ink", (0.12, 0.04, 0.03), (0, -0.12, 0.305), seg=6, rings=3, outlined=0)
    for i in range(5):
        a = 2 * math.pi * i / 5
        f.ball("top", "flower", (0.12, 0.05, 0.12), (0.08 * math.sin(a), 0.06, 0.08 * math.cos(a)), seg=6, rings=3)
    f.ball("top", "centre", 0.08, (0, 0.08, 0), seg=6, rings=3)
    for side, arm in ((-1, "armL"), (1, "armR")):
        f.capsule(arm, "green", 0.08, 0.26, (side * 0.06, 0.05, 0), (0, 0, side * 60), seg=7)
        f.capsule(arm, "green", 0.07, 0.22, (side * 0.14, 0.16, 0), seg=7)
    return f


# ---------------------------------------------------------------- snow


def yeti():
    f = Figure("en_yeti", "brute", {"fur": "#F4F8FF", "fur_shade": "#BCD6F2", "face": "#7FB8E8", "horn": "#5A6282",
                                    "mouth": "#2A4FA8", "tooth": "#FFFFFF", "ice": "#9BE8FF"})
    f.bones = {"handR": {"rotation": [60, 0, 0]}}
    f.ball("body", "fur", (0.72, 0.7, 0.52), (0, 0.28, 0), seg=12, rings=7)
    f.ball("body", "fur_shade", (0.42, 0.36, 0.2), (0, 0.22, 0.18), seg=10, rings=5)
    f.ball("head", "fur", (0.54, 0.48, 0.48), (0, 0.2, 0), seg=12, rings=8)
    f.ball("head", "face", (0.38, 0.3, 0.2), (0, 0.16, 0.17), seg=10, rings=6)
    eyes(f, "head", (0, 0.16, 0.17), (0.38, 0.3, 0.2), spread=0.08, height=0.04, eye=(0.06, 0.07), angry=True)
    f.ball("head", "mouth", (0.16, 0.08, 0.05), (0, 0.07, 0.26), seg=6, rings=3, outlined=0)
    for x in (-0.05, 0.05):
        f.cone("head", "tooth", 0.02, 0.06, (x, 0.1, 0.275), (180, 0, 0), seg=4, outlined=0)
    horns(f, "horn", x=0.2, y=0.38, length=0.22, radius=0.05, out=40, up=-10)
    brute_limbs(f, "fur", "face", "fur", "face", arm_r=0.12, hand_size=0.26, shoulder="fur")
    f.extrude("handR", "ice", [(-0.06, 0), (0.06, 0), (0.1, 0.3), (0, 0.42), (-0.08, 0.25)], 0.08, (0, 0.05, 0), flat=True)
    return f


def snowman():
    f = Figure("en_snowman", "blob", {"snow": "#F4F8FF", "carrot": "#FF8A1F", "coal": "#2A2140", "scarf": "#F0524F",
                                      "hat": "#2A2140", "stick": "#8A5A3C", "band": "#3FA7F5"})
    f.ball("body", "snow", (0.64, 0.5, 0.62), (0, 0.25, 0), seg=12, rings=7)
    f.ball("face", "snow", (0.46, 0.42, 0.44), (0, 0.14, 0), seg=12, rings=7)
    for side in (-1, 1):
        f.ball("face", "coal", (0.08, 0.1, 0.05), (side * 0.09, 0.18, 0.2), seg=6, rings=4, outlined=0)
        f.ball("face", "glint", 0.025, (side * 0.09 + 0.015, 0.2, 0.225), seg=4, rings=3, outlined=0)
    f.cone("face", "carrot", 0.05, 0.22, (0, 0.1, 0.3), (90, 0, 0), seg=6)
    for x in (-0.08, -0.03, 0.03, 0.08):
        f.ball("face", "coal", 0.03, (x, 0.02 - abs(x) * -0.3, 0.2), seg=4, rings=3, outlined=0)
    for y in (0.3, 0.42):
        f.ball("body", "coal", 0.05, (0, y, 0.3), seg=5, rings=3, outlined=0)
    f.cyl("face", "scarf", 0.2, 0.2, 0.08, (0, -0.04, 0), seg=10)
    f.box("face", "scarf", (0.08, 0.22, 0.04), (0.1, -0.14, 0.18), (0, 0, 12), r=0.02)
    f.cyl("top", "hat", 0.22, 0.22, 0.03, (0, 0.18, 0), seg=12)
    f.cyl("top", "hat", 0.14, 0.14, 0.22, (0, 0.3, 0), seg=12)
    f.cyl("top", "band", 0.145, 0.145, 0.05, (0, 0.22, 0), seg=12)
    for side, arm in ((-1, "armL"), (1, "armR")):
        f.cyl(arm, "stick", 0.022, 0.016, 0.32, (side * 0.1, 0.06, 0), (0, 0, -side * 60), seg=5)
        f.cyl(arm, "stick", 0.014, 0.01, 0.12, (side * 0.2, 0.17, 0), (0, 0, -side * 20), seg=4)
    return f


def owl():
    f = Figure("en_owl", "flyer", {"feather": "#F4F8FF", "feather_shade": "#B9D8F5", "belly": "#FFF1D6", "mark": "#5A6282", "beak": "#FFC94D",
                                   "eye": "#FFB02E", "ice": "#9BE8FF"})
    f.bones = {"head": {"position": [0, 0.2, 0.04]}}
    f.ball("body", "feather", (0.42, 0.44, 0.38), (0, 0, 0), seg=12, rings=7)
    f.ball("body", "belly", (0.3, 0.3, 0.12), (0, -0.04, 0.15), seg=8, rings=5)
    for x, y in ((-0.07, 0.0), (0.06, -0.08), (0.0, 0.08)):
        f.box("body", "mark", (0.05, 0.02, 0.02), (x, y, 0.2), (0, 0, 30), outlined=0)
    f.ball("head", "feather", (0.44, 0.36, 0.36), (0, 0.06, 0), seg=12, rings=7)
    for side in (-1, 1):
        f.ball("head", "white", (0.16, 0.16, 0.06), (side * 0.09, 0.08, 0.16), seg=8, rings=4, outlined=0)
        f.ball("head", "eye", (0.11, 0.11, 0.05), (side * 0.09, 0.08, 0.185), seg=8, rings=4, outlined=0)
        f.ball("head", "ink", (0.06, 0.06, 0.04), (side * 0.09, 0.08, 0.205), seg=6, rings=3, outlined=0)
        f.cone("head", "feather_shade", 0.06, 0.16, (side * 0.15, 0.26, -0.02), (0, 0, -side * 30), seg=5)
        f.box("head", "mark", (0.14, 0.03, 0.03), (side * 0.09, 0.17, 0.18), (0, 0, side * -18), outlined=0)
    f.cone("head", "beak", 0.04, 0.1, (0, 0.0, 0.2), (150, 0, 0), seg=5)
    wings(f, "feather_shade", "feather", span=0.5)
    for leg in ("legL", "legR"):
        f.ball(leg, "beak", (0.1, 0.05, 0.12), (0, -0.04, 0.03), seg=6, rings=3)
    f.extrude("tail", "feather_shade", [(-0.1, 0), (0.1, 0), (0.14, -0.2), (0, -0.16), (-0.14, -0.2)], 0.04, (0, 0.02, 0), (50, 0, 0))
    return f


# ---------------------------------------------------------------- cave and mine


def bat():
    f = Figure("en_bat", "flyer", {"fur": "#6B4FA8", "wing": "#9A6BD9", "wing_dark": "#4A3A78", "ear": "#F7A3C8",
                                   "eye": "#FFE45C", "fang": "#FFFFFF"})
    f.ball("body", "fur", (0.36, 0.34, 0.32), (0, 0, 0), seg=10, rings=6)
    f.ball("head", "fur", (0.4, 0.34, 0.34), (0, 0.04, 0), seg=12, rings=7)
    eyes(f, "head", (0, 0.04, 0), (0.4, 0.34, 0.34), spread=0.08, height=0.02, eye=(0.08, 0.09), colour="eye", angry=True)
    for side in (-1, 1):
        f.cone("head", "fur", 0.1, 0.3, (side * 0.12, 0.3, -0.02), (0, 0, -side * 18), seg=5)
        f.cone("head", "ear", 0.055, 0.2, (side * 0.12, 0.28, 0.03), (0, 0, -side * 18), seg=5, outlined=0)
        f.cone("head", "fang", 0.02, 0.06, (side * 0.04, -0.06, 0.16), (180, 0, 0), seg=4, outlined=0)
    wings(f, "wing_dark", "bat", span=0.62, membrane="wing")
    for leg in ("legL", "legR"):
        f.cone(leg, "wing_dark", 0.03, 0.1, (0, -0.04, 0.0), (180, 0, 0), seg=4)
    return f


def kobold():
    f = Figure("en_kobold", "humanoid", {"scale": "#E8743A", "belly": "#FFD08A", "helmet": "#FFC94D", "lamp": "#FFF7B0",
                                         "tunic": "#5A6282", "leather": "#5A3A2A", "iron": "#9AA3BF", "wood": "#A8673A",
                                         "eye": "#1B1730"})
    f.scale = 0.9
    torso(f, "tunic", size=(0.42, 0.38, 0.32), belt="leather")
    f.box("body", "belly", (0.2, 0.24, 0.05), (0, 0.18, 0.155), r=0.03)
    # A lizard's head with a long snout, under a miner's helmet and lamp.
    head(f, "scale", size=(0.54, 0.48, 0.5), spread=0.12, height=0.06, eye=(0.075, 0.09), whites=True)
    f.ball("head", "scale", (0.24, 0.14, 0.34), (0, 0.1, 0.27), seg=10, rings=5)
    f.ball("head", "belly", (0.2, 0.05, 0.28), (0, 0.05, 0.27), seg=8, rings=4)
    for x in (-0.04, 0.04):
        f.ball("head", "ink", 0.022, (x, 0.15, 0.43), seg=4, rings=3, outlined=0)
    dome(f, "helmet", rim="iron", radius=0.29, y=0.38, height=0.26)
    f.cyl("head", "iron", 0.08, 0.08, 0.06, (0, 0.5, 0.27), (80, 0, 0), seg=8)
    f.ball("head", "lamp", (0.11, 0.11, 0.05), (0, 0.5, 0.3), seg=8, rings=4, outlined=0)
    arms(f, "scale", "scale", hand_size=0.16)
    legs(f, "leather", "scale")
    f.cone("hips", "scale", 0.09, 0.4, (0, 0.0, -0.26), (-110, 0, 0), seg=6)
    # A pickaxe.
    f.cyl("handR", "wood", 0.03, 0.03, 0.7, (0, 0.22, 0), seg=6)
    f.extrude("handR", "iron", [(-0.32, -0.02), (0.0, 0.05), (0.32, -0.02), (0.0, -0.05)], 0.06, (0, 0.58, 0), (0, -90, 0), bevel=0.015)
    f.anchors = [{"name": "weapon", "bone": "handR", "position": [0, 0.58, 0.3]}]
    return f


def golem():
    f = Figure("en_golem", "brute", {"rock": "#8E97B8", "rock_dark": "#5A6282", "crystal": "#5FE0FF", "crystal_glow": "#C9F6FF",
                                     "moss": "#7FD36A"})
    f.box("body", "rock", (0.7, 0.6, 0.48), (0, 0.28, 0), r=0.08, seg=1, flat=True)
    f.box("body", "rock_dark", (0.36, 0.2, 0.1), (0, 0.3, 0.22), r=0.04, flat=True)
    f.extrude("body", "crystal", [(0, -0.08), (0.06, 0), (0, 0.1), (-0.06, 0)], 0.05, (0, 0.3, 0.27), flat=True)
    for x, y, z, h, tilt in ((-0.22, 0.6, -0.05, 0.26, 20), (0.05, 0.62, -0.12, 0.34, -5), (0.26, 0.58, -0.04, 0.22, -30)):
        f.cone("body", "crystal", 0.07, h, (x, y, z), (-10, 0, tilt), seg=5, flat=True)
    f.box("head", "rock", (0.4, 0.32, 0.34), (0, 0.14, 0.04), r=0.06, flat=True)
    for side in (-1, 1):
        f.ball("head", "crystal_glow", (0.09, 0.06, 0.04), (side * 0.09, 0.16, 0.215), seg=6, rings=3, outlined=0)
    f.box("head", "rock_dark", (0.44, 0.06, 0.36), (0, 0.22, 0.05), (0, 0, 0), r=0.02, flat=True)
    f.ball("body", "moss", (0.3, 0.08, 0.2), (0.15, 0.58, 0.12), seg=8, rings=4)
    for arm, hand in (("armL", "handL"), ("armR", "handR")):
        f.box(arm, "rock", (0.26, 0.22, 0.26), (0, 0.02, 0), r=0.05, flat=True)
        f.box(arm, "rock_dark", (0.18, 0.3, 0.18), (0, -0.2, 0), r=0.04, flat=True)
        f.box(hand, "rock", (0.3, 0.28, 0.28), (0, -0.04, 0), r=0.06, flat=True)
    for lg, ft in (("legL", "footL"), ("legR", "footR")):
        f.box(lg, "rock_dark", (0.2, 0.26, 0.2), (0, -0.1, 0), r=0.04, flat=True)
        f.box(ft, "rock", (0.26, 0.14, 0.3), (0, -0.0, 0.04), r=0.04, flat=True)
    return f


# ---------------------------------------------------------------- graveyard


def skeleton():
    f = Figure("en_skeleton", "humanoid", {"bone": "#F2EAD3", "bone_dark": "#C9BE9E", "hole": "#2A2140", "rust": "#B8733A",
                                           "eye": "#FF5D5D", "shield": "#6E4526", "iron": "#9AA3BF"})
    # Ribs over a hollow chest, a spine and a big round skull.
    f.box("body", "hole", (0.3, 0.34, 0.2), (0, 0.18, 0), r=0.06, outlined=0.3)
    for y in (0.1, 0.19, 0.28):
        f.lathe("body", "bone", [(0.17, -0.025), (0.2, 0.0), (0.17, 0.025)], (0, y, 0), seg=10)
    f.cyl("body", "bone_dark", 0.04, 0.04, 0.38, (0, 0.18, -0.08), seg=6)
    f.ball("body", "bone", (0.34, 0.12, 0.24), (0, -0.02, 0), seg=8, rings=4)
    f.ball("head", "bone", (0.54, 0.5, 0.5), (0, 0.28, 0), seg=12, rings=8)
    f.box("head", "bone", (0.3, 0.12, 0.28), (0, 0.06, 0.08), r=0.05)
    for side in (-1, 1):
        f.ball("head", "hole", (0.15, 0.15, 0.06), (side * 0.11, 0.28, 0.22), seg=8, rings=4, outlined=0)
        f.ball("head", "eye", 0.05, (side * 0.11, 0.28, 0.25), seg=5, rings=3, outlined=0)
    f.cone("head", "hole", 0.04, 0.07, (0, 0.16, 0.25), (0, 0, 180), seg=3, outlined=0)
    for x in (-0.08, -0.027, 0.027, 0.08):
        f.box("head", "hole", (0.012, 0.06, 0.02), (x, 0.06, 0.22), outlined=0)
    for arm, hand in (("armL", "handL"), ("armR", "handR")):
        f.ball(arm, "bone", 0.12, (0, 0.0, 0), seg=6, rings=4)
        f.capsule(arm, "bone", 0.04, 0.3, (0, -0.14, 0), seg=5)
        f.ball(hand, "bone_dark", 0.15, (0, -0.02, 0), seg=6, rings=4)
    for leg, foot in (("legL", "footL"), ("legR", "footR")):
        f.capsule(leg, "bone", 0.045, 0.3, (0, -0.14, 0), seg=5)
        f.ball(foot, "bone", (0.14, 0.08, 0.22), (0, -0.03, 0.04), seg=6, rings=4)
    sword(f, "rust", "shield", "iron", length=0.62, width=0.14)
    shield(f, "shield", "iron", boss="iron", round_=True, size=0.18)
    return f


def ghost():
    f = Figure("en_ghost", "blob", {"sheet": "#CFF4FF", "sheet_shade": "#8FD3F0", "eye": "#2A4FA8", "mouth": "#2A4FA8",
                                    "chain": "#8E97B8"})
    f.bones = {"body": {"position": [0, 0.22, 0]}}
    f.lathe("body", "sheet", [(0.32, -0.12), (0.36, -0.04), (0.34, 0.2), (0.3, 0.42), (0.2, 0.6), (0.0, 0.66)], seg=14)
    for i in range(6):
        a = 2 * math.pi * (i + 0.5) / 6
        f.cone("body", "sheet_shade", 0.09, 0.16, (0.3 * math.sin(a), -0.16, 0.3 * math.cos(a)), (180, 0, 0), seg=5)
    blob_eyes(f, size=(0.11, 0.16), spread=0.11, z=0.3, colour="eye")
    f.ball("face", "mouth", (0.12, 0.14, 0.04), (0, -0.14, 0.3), seg=8, rings=4, outlined=0)
    for side, arm in ((-1, "armL"), (1, "armR")):
        f.capsule(arm, "sheet", 0.08, 0.26, (side * 0.06, 0.02, 0.06), (30, 0, side * 70), seg=7)
        f.lathe(arm, "chain", [(0.085, -0.03), (0.095, 0.0), (0.085, 0.03)], (side * 0.14, -0.02, 0.08), (30, 0, side * 70), seg=8)
    return f


def lich():
    f = Figure("en_lich", "humanoid", {"robe": "#6A3FB8", "robe_dark": "#3B2560", "trim": "#FFC94D", "bone": "#F2EAD3",
                                       "hole": "#2A2140", "eye": "#7CFF6B", "gem": "#7CFF6B", "wood": "#3A2A2A",
                                       "glow": "#C6FF6A"}, scale=BOSS)
    torso(f, "robe", size=(0.48, 0.42, 0.36), belt="trim")
    robe(f, "robe_dark", trim="trim", bottom=0.36)
    f.lathe("body", "robe", [(0.32, 0.32), (0.36, 0.4), (0.3, 0.52), (0.2, 0.48)], seg=12)
    hood(f, "robe_dark", size=(0.7, 0.66, 0.68), point=False)
    f.ball("head", "bone", (0.52, 0.5, 0.48), (0, 0.27, 0), seg=12, rings=8)
    f.box("head", "bone", (0.28, 0.12, 0.26), (0, 0.06, 0.08), r=0.05)
    for side in (-1, 1):
        f.ball("head", "hole", (0.15, 0.14, 0.06), (side * 0.1, 0.28, 0.21), seg=8, rings=4, outlined=0)
        f.ball("head", "eye", 0.06, (side * 0.1, 0.28, 0.24), seg=6, rings=3, outlined=0)
    crown(f, "trim", gem="gem", radius=0.22, y=0.5, points=5, height=0.16)
    arms(f, "robe", "bone", shoulder="robe_dark", hand_size=0.15, shoulder_size=0.28)
    legs(f, "robe_dark", "robe_dark", show_legs=False)
    top = staff(f, "wood", length=1.2, y0=-0.3)
    orb(f, "glow", top, size=0.2, prongs="trim")
    f.anchors = [{"name": "weapon", "bone": "handR", "position": [0, top + 0.1, 0]}]
    return f


# ---------------------------------------------------------------- volcano


def imp():
    f = Figure("en_imp", "humanoid", {"skin": "#F0524F", "skin_dark": "#A8283A", "horn": "#2A2140", "eye": "#FFE45C",
                                      "iron": "#2A2140", "flame": "#FFB02E", "wing": "#7A1F3A", "belly": "#FF9A6A"})
    f.scale = 0.85
    torso(f, "skin", size=(0.4, 0.36, 0.3))
    f.ball("body", "belly", (0.26, 0.24, 0.06), (0, 0.16, 0.14), seg=8, rings=4)
    head(f, "skin", spread=0.11, height=0.02, colour="eye", eye=(0.09, 0.1), angry=True)
    f.box("head", "ink", (0.16, 0.03, 0.03), (0, 0.12, 0.255), (0, 0, 0), r=0.01, outlined=0)
    horns(f, "horn", x=0.15, y=0.5, length=0.22, radius=0.05, out=25, up=-20)
    for side in (-1, 1):
        f.cone("head", "skin", 0.06, 0.16, (side * 0.3, 0.3, -0.02), (0, 0, -side * 80), seg=5)
        f.extrude("body", "wing", [(0, 0), (side * 0.3, 0.16), (side * 0.34, -0.06), (side * 0.22, -0.02), (side * 0.14, -0.12)]
                  if side > 0 else [(0, 0), (side * 0.14, -0.12), (side * 0.22, -0.02), (side * 0.34, -0.06), (side * 0.3, 0.16)],
                  0.03, (side * 0.08, 0.3, -0.17), (0, side * 20, 0))
    arms(f, "skin", "skin_dark", hand_size=0.15)
    legs(f, "skin_dark", "horn")
    f.cone("hips", "skin_dark", 0.04, 0.4, (0, 0.02, -0.24), (-120, 0, 0), seg=5)
    f.cone("hips", "horn", 0.06, 0.1, (0, 0.2, -0.42), (-150, 0, 0), seg=4)
    spear(f, "iron", "flame", length=1.05, y0=-0.3, tip_len=0.2, trident=True)
    f.anchors = [{"name": "weapon", "bone": "handR", "position": [0, 0.95, 0]}]
    return f


def hellhound():
    f = Figure("en_hellhound", "beast", {"hide": "#4A2A3A", "hide_light": "#6E3A48", "fire": "#FF7A1F", "core": "#FFE45C",
                                         "eye": "#FFE45C", "horn": "#F2EAD3", "mouth": "#F0524F", "glow": "#FF9A3A"})
    f.ball("body", "hide", (0.44, 0.38, 0.7), (0, 0.02, 0), seg=12, rings=7)
    f.ball("body", "glow", (0.28, 0.16, 0.44), (0, -0.12, 0.04), seg=8, rings=4)
    f.ball("head", "hide", (0.42, 0.36, 0.4), (0, 0.06, 0.02), seg=12, rings=7)
    f.ball("head", "hide_light", (0.22, 0.14, 0.26), (0, 0.0, 0.2), seg=8, rings=5)
    f.box("jaw", "mouth", (0.16, 0.05, 0.2), (0, -0.02, 0.1), r=0.02)
    eyes(f, "head", (0, 0.06, 0.02), (0.42, 0.36, 0.4), spread=0.1, height=0.06, eye=(0.08, 0.07), colour="eye", angry=True,
         glint=False)
    horns(f, "horn", x=0.12, y=0.24, length=0.2, radius=0.045, out=30, up=-40)
    # A mane of flames along the neck and back.
    for y, z, size in ((0.2, 0.2, 0.2), (0.22, 0.02, 0.22), (0.18, -0.18, 0.18)):
        flame(f, "body", (0, y, z), size, tilt=(-15, 0, 0))
    beast_legs(f, "hide", "hide_light")
    f.cone("tail", "hide", 0.06, 0.3, (0, 0.1, -0.1), (-55, 0, 0), seg=6)
    flame(f, "tail", (0, 0.24, -0.22), 0.14, tilt=(-30, 0, 0))
    return f


def dragon():
    f = Figure("en_dragon", "flyer", {"scale": "#E0463F", "scale_dark": "#9A1F2A", "belly": "#FFC94D", "wing": "#FF8A4D",
                                      "horn": "#FFF1D0", "eye": "#FFE45C", "fire": "#FFB02E"}, scale=BOSS)
    f.ball("body", "scale", (0.44, 0.42, 0.5), (0, 0, 0), seg=12, rings=7)
    f.ball("body", "belly", (0.3, 0.32, 0.2), (0, -0.04, 0.16), seg=8, rings=5)
    for z, y in ((-0.18, 0.22), (0.0, 0.26), (0.16, 0.2)):
        f.cone("body", "scale_dark", 0.06, 0.12, (0, y, z), (-20, 0, 0), seg=4, flat=True)
    f.ball("head", "scale", (0.38, 0.32, 0.4), (0, 0.08, 0.04), seg=12, rings=7)
    f.box("head", "scale", (0.26, 0.14, 0.24), (0, 0.02, 0.24), r=0.06)
    for x in (-0.06, 0.06):
        f.ball("head", "ink", 0.03, (x, 0.08, 0.36), seg=4, rings=3, outlined=0)
    eyes(f, "head", (0, 0.08, 0.04), (0.38, 0.32, 0.4), spread=0.1, height=0.06, eye=(0.07, 0.08), colour="eye", angry=True)
    horns(f, "horn", x=0.1, y=0.22, length=0.24, radius=0.045, out=20, up=-50, forward=-0.04)
    wings(f, "scale_dark", "dragon", span=0.7, membrane="wing")
    for leg in ("legL", "legR"):
        f.capsule(leg, "scale", 0.06, 0.18, (0, -0.05, 0), seg=6)
        f.ball(leg, "scale_dark", (0.12, 0.06, 0.14), (0, -0.14, 0.03), seg=6, rings=3)
    f.cone("tail", "scale", 0.1, 0.5, (0, -0.06, -0.2), (-110, 0, 0), seg=7)
    f.extrude("tail", "scale_dark", [(0, 0), (0.1, -0.06), (0, 0.12), (-0.1, -0.06)], 0.03, (0, -0.14, -0.44), (-20, 0, 0))
    f.anchors = [{"name": "weapon", "bone": "head", "position": [0, 0.02, 0.38]},
                 {"name": "projectile", "bone": "head", "position": [0, 0.02, 0.4]}]
    return f


# ---------------------------------------------------------------- castle ruins


def gargoyle():
    f = Figure("en_gargoyle", "flyer", {"stone": "#9AA3BF", "stone_dark": "#5A6282", "moss": "#7FD36A", "eye": "#FF5D5D",
                                        "horn": "#3F4466"})
    f.ball("body", "stone", (0.42, 0.42, 0.36), (0, 0, 0), seg=8, rings=6, flat=True)
    f.ball("head", "stone", (0.4, 0.36, 0.36), (0, 0.06, 0.02), seg=8, rings=6, flat=True)
    f.box("jaw" if False else "head", "stone_dark", (0.24, 0.1, 0.12), (0, -0.06, 0.16), r=0.03, flat=True)
    eyes(f, "head", (0, 0.06, 0.02), (0.4, 0.36, 0.36), spread=0.09, height=0.05, eye=(0.07, 0.06), colour="eye", angry=True,
         glint=False)
    horns(f, "horn", x=0.12, y=0.24, length=0.24, radius=0.05, out=35, up=-30)
    for side in (-1, 1):
        f.cone("head", "stone", 0.05, 0.14, (side * 0.2, 0.14, -0.02), (0, 0, -side * 80), seg=4)
    f.ball("body", "moss", (0.2, 0.06, 0.14), (0.08, 0.2, 0.06), seg=6, rings=3)
    wings(f, "stone_dark", "bat", span=0.56, membrane="stone_dark")
    for leg in ("legL", "legR"):
        f.box(leg, "stone_dark", (0.12, 0.16, 0.14), (0, -0.04, 0.02), r=0.03, flat=True)
    f.cone("tail", "stone_dark", 0.05, 0.34, (0, -0.1, -0.12), (-140, 0, 0), seg=5)
    return f


def darkknight():
    f = Figure("en_darkknight", "humanoid", {"armour": "#3A3656", "armour_light": "#5A5680", "trim": "#C77DFF",
                                             "eye": "#E05DFF", "blade": "#B89BFF", "cape": "#7A1F3A", "slit": "#120E20"})
    torso(f, "armour", size=(0.5, 0.42, 0.36), belt="trim")
    f.extrude("body", "trim", [(0, -0.08), (0.08, 0.04), (0, 0.12), (-0.08, 0.04)], 0.03, (0, 0.18, 0.19))
    cape(f, "cape", width=0.5, length=0.62)
    # Closed helm with a glowing slit and a pair of back-swept spikes.
    f.lathe("head", "armour", [(0.26, -0.02), (0.29, 0.12), (0.29, 0.34), (0.24, 0.46), (0.12, 0.52), (0, 0.53)], (0, 0.02, 0), seg=12)
    f.box("head", "slit", (0.34, 0.07, 0.05), (0, 0.28, 0.26), r=0.02, outlined=0)
    for side in (-1, 1):
        f.ball("head", "eye", (0.07, 0.04, 0.03), (side * 0.08, 0.28, 0.285), seg=6, rings=3, outlined=0)
        f.cone("head", "armour_light", 0.05, 0.3, (side * 0.22, 0.48, -0.06), (-40, 0, -side * 30), seg=5)
    f.box("head", "trim", (0.04, 0.3, 0.05), (0, 0.38, 0.255), (10, 0, 0), r=0.015)
    arms(f, "armour_light", "armour", shoulder="armour_light", glove_box=True, shoulder_size=0.3)
    for arm, side in (("armL", -1), ("armR", 1)):
        f.cone(arm, "trim", 0.05, 0.16, (side * 0.06, 0.14, 0), (0, 0, -side * 20), seg=4)
    legs(f, "armour_light", "armour")
    sword(f, "blade", "armour", "trim", length=0.95, width=0.2)
    f.anchors = [{"name": "weapon", "bone": "handR", "position": [0, 1.05, 0]}]
    return f


def ogre():
    f = Figure("en_ogre", "brute", {"skin": "#C9A45A", "skin_dark": "#9A7A3A", "cloth": "#8A5A3C", "tusk": "#FFF4DC",
                                    "club": "#7A4A24", "band": "#9AA3BF", "blush": "#E07A5A"})
    f.bones = {"handR": {"rotation": [60, 0, 0]}}
    f.ball("body", "skin", (0.74, 0.68, 0.52), (0, 0.28, 0.02), seg=12, rings=7)
    f.lathe("body", "cloth", [(0.36, -0.12), (0.37, 0.06), (0.33, 0.14)], seg=12)
    f.ball("head", "skin", (0.44, 0.4, 0.42), (0, 0.18, 0.02), seg=12, rings=8)
    eyes(f, "head", (0, 0.18, 0.02), (0.44, 0.4, 0.42), spread=0.08, height=0.06, eye=(0.06, 0.07), angry=True)
    f.ball("head", "skin_dark", (0.12, 0.1, 0.1), (0, 0.14, 0.21), seg=6, rings=4)
    for side in (-1, 1):
        f.cone("head", "tusk", 0.03, 0.1, (side * 0.08, 0.06, 0.2), (0, 0, side * -10), seg=4)
        f.ball("head", "skin", (0.1, 0.14, 0.06), (side * 0.23, 0.2, 0.0), seg=6, rings=4)
    f.box("head", "skin_dark", (0.04, 0.08, 0.02), (0, 0.36, 0.18), outlined=0)
    brute_limbs(f, "skin", "skin_dark", "skin_dark", "skin_dark", arm_r=0.12, hand_size=0.26)
    f.cyl("handR", "club", 0.05, 0.14, 0.8, (0, 0.38, 0), seg=8)
    f.cyl("handR", "band", 0.12, 0.12, 0.05, (0, 0.5, 0), seg=8)
    f.anchors = [{"name": "weapon", "bone": "handR", "position": [0, 0.7, 0]}]
    return f


def all_enemies():
    return [wolf(), goblin(), treant(), toad(), mosquito(), ooze(), scorpion(), mummy(), cactus(), yeti(), snowman(), owl(),
            bat(), kobold(), golem(), skeleton(), ghost(), lich(), imp(), hellhound(), dragon(), gargoyle(), darkknight(), ogre()]
