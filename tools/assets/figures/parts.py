"""Building blocks for figures: shapes on bones, coloured by name from a figure's palette, and the
recurring pieces (heads with eyes, limbs, weapons, headgear) that keep the roster one family."""

import math

OUTLINE = "#1B1730"


def r3(v):
    return [round(float(x), 4) for x in v]


class Figure:
    def __init__(self, name, plan, colours, scale=1.0):
        self.name = name
        self.plan = plan
        self.scale = scale
        self.colours = {"ink": OUTLINE, "white": "#FFF4DC", "glint": "#FFFFFF"}
        self.colours.update(colours)
        self.palette = []
        self.parts = []
        self.bones = {}
        self.anchors = []

    def colour(self, name):
        hexcode = self.colours[name] if name in self.colours else name
        if hexcode not in self.palette:
            self.palette.append(hexcode)
        return self.palette.index(hexcode)

    def add(self, shape, bone, colour, pos=(0, 0, 0), rot=None, scale=None, outlined=None, flat=False, **fields):
        p = {"shape": shape, "bone": bone, "colour": self.colour(colour)}
        if any(pos):
            p["position"] = r3(pos)
        if rot and any(rot):
            p["rotation"] = r3(rot)
        if scale:
            p["scale"] = r3(scale)
        for k, v in fields.items():
            if isinstance(v, (list, tuple)):
                if v and isinstance(v[0], (list, tuple)):
                    v = [r3(q) for q in v]
                else:
                    v = r3(v)
            elif isinstance(v, float):
                v = round(v, 4)
            p[k] = v
        if outlined is not None:
            p["outlined"] = outlined
        if flat:
            p["flat"] = True
        self.parts.append(p)
        return p

    # Shapes ---------------------------------------------------------
    def box(self, bone, colour, size, pos=(0, 0, 0), rot=None, r=0.0, seg=1, **kw):
        if r > 0:
            return self.add("box", bone, colour, pos, rot, size=size, radius=r, segments=seg, **kw)
        return self.add("box", bone, colour, pos, rot, size=size, segments=0, **kw)

    def ball(self, bone, colour, size, pos=(0, 0, 0), rot=None, seg=10, rings=6, **kw):
        if isinstance(size, (int, float)):
            size = (size, size, size)
        return self.add("sphere", bone, colour, pos, rot, size=size, segments=seg, rings=rings, **kw)

    def cyl(self, bone, colour, rb, rt, h, pos=(0, 0, 0), rot=None, seg=10, **kw):
        return self.add("cylinder", bone, colour, pos, rot, radiusTop=rt, radiusBottom=rb, height=h, segments=seg, **kw)

    def cone(self, bone, colour, rb, h, pos=(0, 0, 0), rot=None, seg=8, **kw):
        return self.add("cone", bone, colour, pos, rot, radiusBottom=rb, height=h, segments=seg, **kw)

    def capsule(self, bone, colour, radius, h, pos=(0, 0, 0), rot=None, seg=8, rings=4, **kw):
        return self.add("capsule", bone, colour, pos, rot, radius=radius, height=max(h, 2 * radius), segments=seg, rings=rings, **kw)

    def lathe(self, bone, colour, outline, pos=(0, 0, 0), rot=None, seg=12, **kw):
        return self.add("lathe", bone, colour, pos, rot, outline=outline, segments=seg, **kw)

    def extrude(self, bone, colour, outline, depth, pos=(0, 0, 0), rot=None, bevel=0.0, **kw):
        if bevel > 0:
            return self.add("extrude", bone, colour, pos, rot, outline=outline, depth=depth, bevel=bevel, **kw)
        return self.add("extrude", bone, colour, pos, rot, outline=outline, depth=depth, **kw)

    def mirror(self, fn, *args, **kw):
        """Calls fn twice, for the left (x < 0) and right side: fn(side) with side -1 or 1."""
        for side in (-1, 1):
            fn(side, *args, **kw)

    def to_json(self):
        doc = {"figure": self.name, "bodyPlan": self.plan}
        if self.scale != 1.0:
            doc["scale"] = self.scale
        doc["palette"] = self.palette
        if self.bones:
            doc["bones"] = self.bones
        if self.anchors:
            doc["anchors"] = self.anchors
        doc["parts"] = self.parts
        return doc

    def estimate_triangles(self):
        n = 0
        for p in self.parts:
            s = p["shape"]
            seg = p.get("segments", 12)
            if s == "box":
                n += 12 * (2 * seg + 1) ** 2 if p.get("radius", 0) > 0 else 12
            elif s == "sphere":
                n += 2 * seg * p.get("rings", 8)
            elif s in ("cylinder", "cone"):
                n += 6 * seg
            elif s == "capsule":
                n += 2 * seg * (2 * max(2, p.get("rings", 8) // 2) + 1)
            elif s == "lathe":
                n += 2 * seg * (len(p["outline"]) - 1)
            elif s == "extrude":
                k = len(p["outline"])
                n += 2 * (k - 2) + 2 * k * (3 if p.get("bevel", 0) > 0 else 1)
        return n


# Heads and faces ------------------------------------------------------


def on_ellipsoid(centre, size, x, y, lift=0.0):
    """A point on the front of an ellipsoid (diameters size) at offsets x, y from its centre."""
    a, b, c = size[0] / 2, size[1] / 2, size[2] / 2
    t = 1 - (x / a) ** 2 - (y / b) ** 2
    z = c * math.sqrt(max(t, 0.0)) + lift
    return (centre[0] + x, centre[1] + y, centre[2] + z)


def eyes(f, bone, centre, size, spread=0.11, height=0.0, eye=(0.085, 0.115), colour="ink", glint=True,
         whites=False, angry=False, lid=None):
    """Two big oval eyes on the front of a head ellipsoid, with a white glint."""
    for side in (-1, 1):
        x = side * spread
        p = on_ellipsoid(centre, size, x, height, -0.012)
        yaw = math.degrees(math.atan2(x, size[2] / 2)) * 0.8
        if whites:
            f.ball(bone, "white", (eye[0] * 1.45, eye[1] * 1.3, 0.05), p, (0, yaw, 0), seg=10, rings=5, outlined=0)
            p = (p[0], p[1] - 0.005, p[2] + 0.012)
        f.ball(bone, colour, (eye[0], eye[1], 0.05), p, (0, yaw, side * (-12 if angry else 0)), seg=8, rings=4, outlined=0)
        if glint:
            f.ball(bone, "glint", (eye[0] * 0.38, eye[1] * 0.3, 0.03),
                   (p[0] + 0.018, p[1] + eye[1] * 0.2, p[2] + 0.02), seg=5, rings=3, outlined=0)
        if angry:
            brow = on_ellipsoid(centre, size, x * 1.05, height + eye[1] * 0.95, 0.0)
            f.box(bone, "ink", (eye[0] * 1.5, 0.03, 0.03), brow, (0, yaw, side * 20), outlined=0)
        if lid:
            top = on_ellipsoid(centre, size, x, height + eye[1] * 0.3, -0.005)
            f.ball(bone, lid, (eye[0] * 1.25, eye[1] * 0.6, 0.05), top, (0, yaw, 0), seg=8, rings=4, outlined=0)


def cheeks(f, bone, centre, size, colour="blush", spread=0.17, height=-0.09):
    for side in (-1, 1):
        p = on_ellipsoid(centre, size, side * spread, height, -0.01)
        f.ball(bone, colour, (0.075, 0.04, 0.03), p, seg=6, rings=3, outlined=0)


def head(f, skin, size=(0.58, 0.54, 0.54), centre=(0, 0.27, 0), bone="head", seg=12, rings=8, blush=True, **eye_kw):
    f.ball(bone, skin, size, centre, seg=seg, rings=rings)
    eyes(f, bone, centre, size, **eye_kw)
    if blush and "blush" in f.colours:
        cheeks(f, bone, centre, size)


# Humanoid bodies ------------------------------------------------------


def torso(f, colour, belt=None, size=(0.46, 0.40, 0.34), y=0.19, r=0.12, seg=1, buckle=None):
    f.box("body", colour, size, (0, y, 0), r=r, seg=seg)
    if belt:
        f.cyl("body", belt, size[0] * 0.52, size[0] * 0.52, 0.07, (0, 0.02, 0), seg=12)
        if buckle:
            f.box("body", buckle, (0.09, 0.08, 0.04), (0, 0.02, size[2] * 0.5 + 0.06), r=0.02)


def arms(f, sleeve, hand, shoulder=None, hand_size=0.17, sleeve_r=0.07, glove_box=False, shoulder_size=0.25):
    for side, arm, h in (("L", "armL", "handL"), ("R", "armR", "handR")):
        if shoulder:
            f.ball(arm, shoulder, (shoulder_size, shoulder_size * 0.85, shoulder_size), (0, 0.02, 0), seg=8, rings=5)
        f.capsule(arm, sleeve, sleeve_r, 0.30, (0, -0.14, 0), seg=6, rings=4)
        if glove_box:
            f.box(h, hand, (hand_size, hand_size, hand_size), (0, -0.02, 0), r=hand_size * 0.4)
        else:
            f.ball(h, hand, hand_size * 1.1, (0, -0.03, 0), seg=8, rings=5)


def legs(f, trousers, boots, boot_size=(0.16, 0.12, 0.24), show_legs=True):
    for leg, foot in (("legL", "footL"), ("legR", "footR")):
        if show_legs:
            f.capsule(leg, trousers, 0.085, 0.28, (0, -0.13, 0), seg=6, rings=4)
        f.ball(foot, boots, boot_size, (0, -0.02, 0.035), seg=8, rings=5)


def robe(f, colour, trim=None, length=0.42, top=0.25, bottom=0.34):
    """A long skirt from the hips down over the legs (legs then show only as feet)."""
    f.lathe("hips", colour, [(0.0, -0.34), (bottom, -0.34), (bottom * 0.92, -0.1), (top, 0.1), (top * 0.7, 0.2)], seg=12)
    if trim:
        f.lathe("hips", trim, [(bottom + 0.012, -0.35), (bottom + 0.012, -0.29), (bottom * 0.97, -0.27)], seg=12)


def cape(f, colour, width=0.46, length=0.55, y=0.32, z=-0.21):
    f.extrude("body", colour, [(-width / 2, 0), (width / 2, 0), (width / 2 + 0.06, -length), (-width / 2 - 0.06, -length)],
              0.035, (0, y, z), (12, 0, 0))


# Headgear ------------------------------------------------------------


def dome(f, colour, rim=None, radius=0.315, y=0.34, height=0.32, seg=12, bone="head"):
    f.lathe(bone, colour, [(radius, 0.0), (radius + 0.005, 0.08), (radius * 0.88, 0.2), (radius * 0.54, 0.29), (0.0, height)],
            (0, y, -0.01), seg=seg)
    if rim:
        f.lathe(bone, rim, [(radius + 0.003, 0.0), (radius + 0.025, 0.015), (radius + 0.025, 0.045), (radius + 0.003, 0.06)],
                (0, y - 0.02, -0.01), seg=seg)


def hair_cap(f, colour, y=0.30, size=(0.62, 0.5, 0.6), back=0.03, bone="head"):
    """Hair as a cap over the top and back of the head."""
    f.ball(bone, colour, size, (0, y, -back), seg=12, rings=7)


def back_hair(f, colour, y=0.23, bone="head"):
    """Hair below a helmet or a hat, covering the back of the head."""
    f.ball(bone, colour, (0.61, 0.46, 0.56), (0, y, -0.07), seg=10, rings=6)


def fringe(f, colour, y=0.47, z=0.18, count=3, width=0.36, bone="head", tilt=40):
    for i in range(count):
        x = -width / 2 + width * (i + 0.5) / count
        f.ball(bone, colour, (width / count * 1.25, 0.12, 0.12), (x, y - abs(x) * 0.25, z), (tilt, 0, -x * 60), seg=8, rings=4)


def pointed_hat(f, colour, band=None, brim=0.40, height=0.55, y=0.46, tip_tilt=-25, seg=12, bone="head"):
    f.cyl(bone, colour, brim, brim * 0.96, 0.04, (0, y, 0), seg=seg + 2)
    f.cone(bone, colour, brim * 0.62, height * 0.6, (0, y + height * 0.3, 0), seg=seg)
    f.cone(bone, colour, brim * 0.3, height * 0.45, (0, y + height * 0.72, -0.06), (tip_tilt, 0, 0), seg=seg - 2)
    if band:
        f.cyl(bone, band, brim * 0.64, brim * 0.6, 0.07, (0, y + 0.05, 0), seg=seg)


def hood(f, colour, y=0.29, size=(0.7, 0.66, 0.68), point=True, bone="head"):
    """A hood behind and around the face, open at the front."""
    f.ball(bone, colour, size, (0, y + 0.05, 0.17 - size[2] / 2), seg=12, rings=8)
    if point:
        f.cone(bone, colour, 0.16, 0.3, (0, y + 0.22, -0.3), (-115, 0, 0), seg=8)


def ears(f, colour, length=0.22, y=0.27, x=0.29, angle=70, width=0.06, bone="head", up=20):
    for side in (-1, 1):
        f.cone(bone, colour, width, length, (side * (x + length * 0.35), y + 0.03, -0.02),
               (0, 0, -side * angle), seg=6)


def animal_ears(f, colour, inner=None, y=0.48, x=0.17, size=0.11, height=0.2, bone="head", tilt=12):
    for side in (-1, 1):
        f.cone(bone, colour, size, height, (side * x, y, -0.02), (0, 0, -side * tilt), seg=6)
        if inner:
            f.cone(bone, inner, size * 0.55, height * 0.7, (side * x, y - 0.01, 0.035), (0, 0, -side * tilt), seg=5,
                   outlined=0)


def horns(f, colour, x=0.22, y=0.42, length=0.28, radius=0.06, out=55, up=20, bone="head", forward=0):
    for side in (-1, 1):
        f.cone(bone, colour, radius, length, (side * x, y, forward), (up, 0, -side * out), seg=7)


def crown(f, colour, gem=None, radius=0.2, y=0.52, points=5, bone="head", height=0.13):
    f.lathe(bone, colour, [(radius, 0.0), (radius + 0.01, 0.06), (radius * 0.96, 0.07)], (0, y, 0), seg=12)
    for i in range(points):
        a = 2 * math.pi * i / points
        f.cone(bone, colour, 0.045, height, (radius * math.sin(a), y + 0.06 + height / 2, radius * math.cos(a)), seg=5)
    if gem:
        f.ball(bone, gem, (0.07, 0.08, 0.04), (0, y + 0.04, radius + 0.01), seg=6, rings=4)


def flame(f, bone, pos, size=0.14, outer="fire", inner="core", tilt=(0, 0, 0)):
    """A teardrop of fire: a round base drawn up into a point, with a hot core."""
    x, y, z = pos
    f.ball(bone, outer, size, (x, y, z), tilt, seg=8, rings=5, flat=True)
    f.cone(bone, outer, size * 0.42, size * 1.3, (x, y + size * 0.75, z), tilt, seg=6, flat=True)
    f.ball(bone, inner, size * 0.55, (x, y + size * 0.05, z + size * 0.25), seg=6, rings=4, outlined=0)


# Weapons (in hand space: +Y runs along the weapon from the grip) -----------


def sword(f, blade, hilt, guard, length=0.78, width=0.17, bone="handR", pommel=None, y0=0.0):
    f.cyl(bone, hilt, 0.032, 0.032, 0.22, (0, y0, 0), seg=6)
    f.ball(bone, pommel or guard, 0.08, (0, y0 - 0.13, 0), seg=6, rings=4)
    f.box(bone, guard, (width * 2.1, 0.07, 0.08), (0, y0 + 0.13, 0), r=0.03)
    f.extrude(bone, blade, [(-width / 2, 0), (width / 2, 0), (width / 2 + 0.01, length * 0.8), (0, length), (-width / 2 - 0.01, length * 0.8)],
              0.05, (0, y0 + 0.16, 0), bevel=0.018)


def axe(f, head_c, handle, length=0.75, blade=0.3, bone="handR", double=False):
    f.cyl(bone, handle, 0.035, 0.03, length, (0, length * 0.35, 0), seg=6)
    y = length * 0.62
    outline = [(0.02, -0.1), (blade * 0.6, -blade * 0.55), (blade, -blade * 0.3), (blade * 1.05, 0.0), (blade, blade * 0.3),
               (blade * 0.6, blade * 0.55), (0.02, 0.1)]
    f.extrude(bone, head_c, outline, 0.05, (0.02, y, 0), (0, -90, 0), bevel=0.015)
    if double:
        f.extrude(bone, head_c, outline, 0.05, (-0.02, y, 0), (0, 90, 0), bevel=0.015)


def hammer(f, head_c, handle, band=None, length=0.75, size=(0.22, 0.34, 0.22), bone="handR"):
    f.cyl(bone, handle, 0.035, 0.035, length, (0, length * 0.35, 0), seg=6)
    f.box(bone, head_c, (size[0], size[2], size[1]), (0, length * 0.75, 0), (90, 0, 0), r=0.05)
    if band:
        f.cyl(bone, band, size[0] * 0.58, size[0] * 0.58, 0.05, (0, length * 0.75, 0), (90, 0, 0), seg=10)


def staff(f, wood, length=1.05, bone="handR", y0=-0.25):
    f.cyl(bone, wood, 0.032, 0.04, length, (0, y0 + length / 2, 0), seg=6)
    return y0 + length


def orb(f, colour, top, size=0.17, bone="handR", prongs=None):
    f.ball(bone, colour, size, (0, top + size * 0.4, 0), seg=10, rings=6)
    if prongs:
        for i in range(3):
            a = i * 120
            f.cone(bone, prongs, 0.03, 0.16, (0.07 * math.sin(math.radians(a)), top + 0.04, 0.07 * math.cos(math.radians(a))),
                   (math.cos(math.radians(a)) * 30, 0, -math.sin(math.radians(a)) * 30), seg=5)


def dagger(f, blade, hilt, bone, length=0.32):
    f.cyl(bone, hilt, 0.03, 0.03, 0.14, (0, 0, 0), seg=6)
    f.box(bone, hilt, (0.16, 0.05, 0.06), (0, 0.08, 0), r=0.02)
    f.extrude(bone, blade, [(-0.05, 0), (0.05, 0), (0.02, length * 0.8), (0, length), (-0.05, length * 0.7)], 0.035, (0, 0.1, 0), bevel=0.012)


def spear(f, shaft, tip, length=1.2, bone="handR", y0=-0.35, tip_len=0.28, trident=False):
    f.cyl(bone, shaft, 0.028, 0.028, length, (0, y0 + length / 2, 0), seg=6)
    top = y0 + length
    if trident:
        f.box(bone, tip, (0.26, 0.05, 0.05), (0, top, 0), r=0.02)
        for x in (-0.12, 0.0, 0.12):
            f.cone(bone, tip, 0.035, tip_len * (1.0 if x == 0 else 0.75), (x, top + tip_len * 0.4, 0), seg=5)
    else:
        f.extrude(bone, tip, [(-0.07, 0), (0.07, 0), (0, tip_len)], 0.04, (0, top - 0.02, 0), bevel=0.012)


def shield(f, face, rim, boss=None, bone="armL", size=0.2, pos=(-0.1, -0.2, 0.02), round_=False):
    if round_:
        f.cyl(bone, rim, size * 1.1, size * 1.1, 0.04, pos, (0, 0, 90), seg=14)
        f.cyl(bone, face, size, size, 0.05, (pos[0] - 0.01, pos[1], pos[2]), (0, 0, 90), seg=14)
        if boss:
            f.ball(bone, boss, (0.05, 0.1, 0.1), (pos[0] - 0.04, pos[1], pos[2]), seg=8, rings=4)
        return
    s = size / 0.17
    outline = [(-0.17 * s, 0.12 * s), (0.17 * s, 0.12 * s), (0.16 * s, -0.06 * s), (0, -0.22 * s), (-0.16 * s, -0.06 * s)]
    f.extrude(bone, face, outline, 0.05, (pos[0] - 0.015, pos[1], pos[2]), (0, -90, 0), bevel=0.018)
    rim_outline = [(x * 1.15, y * 1.15) for x, y in outline]
    f.extrude(bone, rim, rim_outline, 0.03, pos, (0, -90, 0))
    if boss:
        f.ball(bone, boss, (0.05, 0.09, 0.09), (pos[0] - 0.045, pos[1] + 0.01, pos[2]), seg=8, rings=4)


def bow(f, wood, string, bone="handL", size=0.5):
    # An arc bulging away from the archer, drawn in the YZ plane of the hand.
    pts = []
    inner = []
    for i in range(9):
        t = -1 + 2 * i / 8
        y = t * size
        z = 0.16 * (1 - t * t) * (size / 0.5)
        pts.append((z, y))
        inner.append((z - 0.045 + 0.02 * abs(t), y * 0.98))
    outline = pts + list(reversed(inner))
    f.extrude(bone, wood, outline, 0.05, (0, 0, 0.02), (0, -90, 0))
    f.cyl(bone, string, 0.008, 0.008, size * 2, (0, 0, 0.0), seg=4, outlined=0.3)
