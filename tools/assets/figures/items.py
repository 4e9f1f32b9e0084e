"""The board models of the combat items: five kinds of equipment in four rarities and the book in three.

Each stands on a small plinth whose rim, glow ring and gem carry the rarity's colour, so that a glance
tells a common item (grey) from a rare (blue), an epic (violet) or a legendary one (gold); the item
itself grows more ornate with its rarity."""

from parts import Figure

RARITIES = {
    #          metal      trim       glow       gem        plinth
    "common": ("#B9BEC9", "#7D8494", "#D9DEE8", "#E6EAF2", "#5A5F6E"),
    "rare": ("#CFE3F5", "#2F7FE0", "#7CC4FF", "#4FB3FF", "#2A4A86"),
    "epic": ("#E3D3F5", "#8A45D9", "#C59BFF", "#B46CFF", "#4A2A7A"),
    "legend": ("#FFE08A", "#E0A21B", "#FFE27A", "#FFC94D", "#8A5A14"),
}
KINDS = {
    "sword": ("common", "rare", "epic", "legend"),
    "staff": ("common", "rare", "epic", "legend"),
    "armor": ("common", "rare", "epic", "legend"),
    "bow": ("common", "rare", "epic", "legend"),
    "shield": ("common", "rare", "epic", "legend"),
    "book": ("common", "rare", "legend"),
}
RANK = {"common": 0, "rare": 1, "epic": 2, "legend": 3}
B = "root"


def new(kind, rarity):
    metal, trim, glow, gem, plinth = RARITIES[rarity]
    f = Figure(f"{kind}_{rarity}", "prop", {"metal": metal, "trim": trim, "glow": glow, "gem": gem, "plinth": plinth,
                                            "wood": "#8A5A36", "darkwood": "#5C3A24", "leather": "#6E4A33",
                                            "paper": "#F2EAD3", "steel": "#A9B0BE"}, scale=1.3)
    # The plinth: a low hexagon with a coloured rim and a pale ring of light on top.
    f.lathe(B, "plinth", [[0, 0], [0.36, 0], [0.38, 0.05], [0.34, 0.09], [0, 0.09]], seg=6, flat=True)
    f.lathe(B, "trim", [[0.30, 0.085], [0.33, 0.09], [0.33, 0.11], [0.30, 0.115]], seg=6, flat=True, outlined=0.3)
    f.cyl(B, "glow", 0.27, 0.27, 0.02, (0, 0.1, 0), seg=18, outlined=0)
    # Gems round the rim: more of them the rarer the item.
    for i in range(RANK[rarity] + 1 if rarity != "common" else 0):
        import math
        a = math.radians(90 + 360 * i / (RANK[rarity] + 1) + 30)
        f.ball(B, "gem", 0.07, (0.34 * math.cos(a), 0.1, 0.34 * math.sin(a)), seg=6, rings=4, flat=True, outlined=0.4)
    return f


def fancy(rarity):
    return RANK[rarity]


def sword(rarity):
    f = new("sword", rarity)
    r = fancy(rarity)
    y0 = 0.2
    blade = "steel" if r == 0 else "metal"
    f.box(B, "darkwood" if r < 3 else "trim", (0.055, 0.16, 0.055), (0, y0 + 0.08, 0), r=0.02)
    f.ball(B, "gem", 0.09 + 0.02 * r, (0, y0 - 0.01, 0), seg=8, rings=5, outlined=0.5)
    gw = 0.26 + 0.06 * r
    f.box(B, "trim", (gw, 0.05, 0.08), (0, y0 + 0.18, 0), r=0.02)
    if r >= 2:
        f.mirror(lambda s: f.cone(B, "trim", 0.04, 0.1, (s * gw / 2, y0 + 0.2, 0), (0, 0, -s * 60), seg=6))
    f.extrude(B, blade, [[-0.055, 0], [0.055, 0], [0.055, 0.46], [0, 0.58], [-0.055, 0.46]], 0.035,
              (0, y0 + 0.2, -0.0175), bevel=0.01)
    f.box(B, "trim" if r else "plinth", (0.018, 0.38, 0.04), (0, y0 + 0.42, 0), outlined=0)
    if r == 3:
        f.ball(B, "glow", (0.16, 0.05, 0.05), (0, y0 + 0.18, 0.04), outlined=0)
    return f


def staff(rarity):
    f = new("staff", rarity)
    r = fancy(rarity)
    f.cyl(B, "wood", 0.035, 0.045, 0.78, (0, 0.1, 0), seg=8)
    f.cyl(B, "trim", 0.05, 0.05, 0.04, (0, 0.55, 0), seg=8)
    y = 0.95
    f.ball(B, "gem", 0.16 + 0.03 * r, (0, y, 0), seg=10, rings=6, flat=r >= 2, outlined=0.6)
    f.ball(B, "glow", 0.07, (-0.03, y + 0.03, 0.06), seg=6, rings=4, outlined=0)
    for i in range(3 + (1 if r >= 2 else 0)):
        import math
        a = 360 * i / (3 + (1 if r >= 2 else 0))
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        f.cone(B, "trim", 0.025, 0.22, (0.07 * ca, y - 0.17, 0.07 * sa), (-25 * sa, 0, 25 * ca), seg=5)
    if r == 3:
        f.mirror(lambda s: f.extrude(B, "metal", [[0, 0], [0.2, 0.08], [0.18, 0.16], [0.02, 0.06]], 0.02,
                                     (s * 0.06, y - 0.12, -0.01), (0, 90 - 90 * s, 0)))
    return f


def armor(rarity):
    f = new("armor", rarity)
    r = fancy(rarity)
    body = "steel" if r == 0 else "metal"
    f.box(B, body, (0.42, 0.42, 0.26), (0, 0.36, 0), r=0.1, seg=2)
    f.box(B, "trim", (0.44, 0.06, 0.28), (0, 0.2, 0), r=0.03)
    f.box(B, "trim", (0.06, 0.3, 0.02), (0, 0.4, 0.13), outlined=0.4)
    f.mirror(lambda s: f.ball(B, body, (0.2, 0.16, 0.22), (s * 0.23, 0.55, 0), seg=10, rings=5))
    f.mirror(lambda s: f.ball(B, "trim", (0.21, 0.05, 0.23), (s * 0.23, 0.5, 0), seg=10, rings=3, outlined=0.4))
    f.ball(B, "gem", 0.1 + 0.02 * r, (0, 0.43, 0.14), seg=8, rings=5, flat=True, outlined=0.5)
    if r >= 2:
        f.mirror(lambda s: f.cone(B, "trim", 0.04, 0.12, (s * 0.28, 0.62, 0), (0, 0, -s * 30), seg=6))
    if r == 3:
        f.lathe(B, "metal", [[0.09, 0], [0.1, 0.05], [0.07, 0.08]], (0, 0.56, 0), seg=10)
    return f


def bow(rarity):
    import math
    f = new("bow", rarity)
    r = fancy(rarity)
    wood = "wood" if r < 2 else "metal"
    # The limbs: a crescent, upright, facing the camera.
    outer = [(0.0 + 0.22 * math.sin(math.pi * t / 10), 0.16 + 0.7 * t / 10) for t in range(11)]
    inner = [(0.0 + 0.17 * math.sin(math.pi * t / 10) - 0.0, 0.16 + 0.7 * t / 10) for t in range(10, -1, -1)]
    outline = [[-x, y] for x, y in outer] + [[-x + 0.05 * math.sin(math.pi * (10 - i) / 10) + 0.03, y]
                                                for i, (x, y) in enumerate(inner)]
    f.extrude(B, wood, outline, 0.05, (0.08, 0, -0.025), bevel=0.01)
    f.box(B, "paper", (0.012, 0.7, 0.012), (0.08, 0.51, 0), outlined=0)
    f.box(B, "leather" if r < 3 else "trim", (0.06, 0.12, 0.07), (-0.13, 0.51, 0), r=0.02)
    f.ball(B, "gem", 0.08 + 0.015 * r, (-0.16, 0.51, 0.04), seg=8, rings=5, outlined=0.5)
    # An arrow nocked across.
    f.box(B, "darkwood", (0.5, 0.02, 0.02), (0.02, 0.51, 0.05), outlined=0.5)
    f.cone(B, "steel" if r == 0 else "trim", 0.035, 0.1, (-0.26, 0.51, 0.05), (0, 0, 90), seg=5)
    f.box(B, "glow", (0.08, 0.06, 0.01), (0.28, 0.51, 0.05), outlined=0.3)
    if r >= 2:
        for s in (0, 1):
            y = 0.16 + 0.7 * s
            f.cone(B, "trim", 0.035, 0.1, (0.08, y + (0.03 if s else -0.03), 0), (0, 0, 0 if s else 180), seg=6)
    return f


def shield(rarity):
    f = new("shield", rarity)
    r = fancy(rarity)
    face = {0: "steel", 1: "trim", 2: "trim", 3: "metal"}[r]
    heater = [[0, 0], [0.2, 0.12], [0.27, 0.35], [0.27, 0.62], [-0.27, 0.62], [-0.27, 0.35], [-0.2, 0.12]]
    rim = [[x * 1.14, (y - 0.31) * 1.1 + 0.31] for x, y in heater]
    f.extrude(B, "plinth" if r == 0 else "metal", rim, 0.05, (0, 0.12, -0.06), bevel=0.015)
    f.extrude(B, face if r else "steel", heater, 0.05, (0, 0.13, -0.03), bevel=0.012)
    f.box(B, "metal" if r else "plinth", (0.05, 0.52, 0.02), (0, 0.47, 0.03), outlined=0.3)
    f.box(B, "metal" if r else "plinth", (0.5, 0.05, 0.02), (0, 0.6, 0.03), outlined=0.3)
    f.ball(B, "gem", 0.12 + 0.02 * r, (0, 0.6, 0.05), seg=8, rings=5, flat=True, outlined=0.5)
    if r == 3:
        f.mirror(lambda s: f.extrude(B, "metal", [[0, 0], [0.16, 0.1], [0.14, 0.2], [0, 0.08]], 0.03,
                                     (s * 0.3, 0.62, -0.04), (0, 90 - 90 * s, 0)))
    return f


def book(rarity):
    f = new("book", rarity)
    r = fancy(rarity)
    cover = {0: "leather", 1: "trim", 3: "trim"}[r]
    # Leaning back like a tome on a lectern, its cover to the front (+Z) as a figure's face is.
    tilt = (35, 0, 0)
    f.box(B, "paper", (0.36, 0.08, 0.44), (0, 0.2, 0.0), tilt, r=0.02)
    f.box(B, cover, (0.4, 0.04, 0.48), (0, 0.24, 0.03), tilt, r=0.02)
    f.box(B, cover, (0.06, 0.13, 0.48), (0.2, 0.2, 0.0), tilt, r=0.02)
    f.box(B, "metal", (0.3, 0.015, 0.36), (0, 0.265, 0.045), tilt, outlined=0.3)
    f.ball(B, "gem", 0.12 + 0.03 * r, (0, 0.3, 0.02), tilt, seg=8, rings=5, flat=True, outlined=0.5)
    f.box(B, "metal", (0.06, 0.1, 0.05), (-0.21, 0.22, 0.0), tilt, r=0.015)
    if r == 3:
        f.mirror(lambda s: f.ball(B, "metal", 0.06, (s * 0.19, 0.28, 0.17), seg=6, rings=4))
        f.mirror(lambda s: f.ball(B, "metal", 0.06, (s * 0.19, 0.15, -0.17), seg=6, rings=4))
    return f


MAKERS = {"sword": sword, "staff": staff, "armor": armor, "bow": bow, "shield": shield, "book": book}


def all_items():
    return [MAKERS[k](r) for k, rs in KINDS.items() for r in rs]
