"""The looks of the nine boards: for each biome its tile shades, light, background, the obstacles that
block cells and the scenery strewn round the board out to the edges of the screen.

Obstacles and scenery are static models on the one-bone "prop" plan. The scenery is placed here once,
with a fixed seed, so the committed files stay the same from run to run."""

import math
import random

from parts import Figure, flame

B = "root"

# The board: seven columns of flat-topped hexes, odd columns half a tile further, twelve rows.
TILE = 0.75
COLUMNS, ROWS = 7, 12
BOARD_X = (-TILE, (COLUMNS - 1) * 1.5 * TILE + TILE)
BOARD_Z = (-TILE, (ROWS - 0.5) * math.sqrt(3) * TILE + TILE)
# What the board camera sees of the ground: its whole width and some way beyond both ends.
VIEW_X = (-1.7, 8.45)
VIEW_Z = (-4.2, 20.5)


def prop(name, colours):
    return Figure(name, "prop", colours)


# Shared shapes ---------------------------------------------------------------


def scaled(f, scale):
    f.scale = scale
    return f


def rock(name, body, shade, moss=None, size=0.75, crack=None):
    f = prop(name, {"body": body, "shade": shade, "moss": moss or shade, "crack": crack or shade})
    f.ball(B, "shade", (size * 1.25, size * 0.5, size * 1.1), (0.02, size * 0.12, 0.0), seg=7, rings=4, flat=True)
    f.ball(B, "body", (size * 1.05, size * 0.85, size * 0.95), (0, size * 0.32, 0), (0, 20, 8), seg=7, rings=4, flat=True)
    f.ball(B, "body", (size * 0.55, size * 0.5, size * 0.5), (size * 0.42, size * 0.2, size * 0.15), (0, 40, 0),
           seg=6, rings=3, flat=True)
    if moss:
        f.ball(B, "moss", (size * 0.8, size * 0.22, size * 0.7), (-0.03, size * 0.66, -0.02), seg=7, rings=3, flat=True)
    if crack:
        f.box(B, "crack", (size * 0.06, size * 0.45, 0.02), (-size * 0.12, size * 0.35, size * 0.46), (0, 0, 20),
              outlined=0)
        f.box(B, "crack", (size * 0.3, size * 0.05, 0.02), (0.0, size * 0.3, size * 0.47), (0, 0, -10), outlined=0)
    return f


def stump(name, bark, ring, moss=None):
    f = prop(name, {"bark": bark, "ring": ring, "moss": moss or bark, "dark": "#3A2618"})
    f.cyl(B, "bark", 0.4, 0.34, 0.42, seg=9, flat=True)
    f.cyl(B, "ring", 0.31, 0.31, 0.02, (0, 0.42, 0), seg=9, outlined=0.3)
    f.cyl(B, "dark", 0.15, 0.15, 0.025, (0, 0.425, 0), seg=9, outlined=0)
    for a in (20, 140, 260):
        r = math.radians(a)
        f.box(B, "bark", (0.16, 0.12, 0.26), (0.36 * math.cos(r), 0.05, 0.36 * math.sin(r)), (0, -a, 0), r=0.03)
    if moss:
        f.ball(B, "moss", (0.36, 0.14, 0.26), (-0.15, 0.26, 0.26), seg=6, rings=3, flat=True)
    return f


def round_tree(name, trunk, leaves, light, dark, height=1.6, size=1.0):
    f = prop(name, {"trunk": trunk, "leaves": leaves, "light": light, "dark": dark})
    f.cyl(B, "trunk", 0.12 * size, 0.08 * size, height * 0.55, seg=7)
    f.ball(B, "dark", (0.95 * size, 0.7 * size, 0.95 * size), (0, height * 0.55, 0), seg=8, rings=5, flat=True)
    f.ball(B, "leaves", (0.8 * size, 0.7 * size, 0.8 * size), (0.08, height * 0.72, 0.05), seg=8, rings=5, flat=True)
    f.ball(B, "light", (0.5 * size, 0.45 * size, 0.5 * size), (-0.1, height * 0.88, 0.08), seg=7, rings=4, flat=True)
    return f


def pine(name, trunk, needles, light, cap=None, height=1.9):
    f = prop(name, {"trunk": trunk, "needles": needles, "light": light, "cap": cap or light})
    f.cyl(B, "trunk", 0.1, 0.07, 0.4, seg=6)
    for i, (r, y, h) in enumerate(((0.6, 0.3, 0.75), (0.46, 0.72, 0.65), (0.32, 1.1, 0.6))):
        f.cone(B, "needles" if i % 2 == 0 else "light", r, h * height / 1.9, (0, y * height / 1.9, 0), seg=7, flat=True)
        if cap:
            f.cone(B, "cap", r * 0.55, h * 0.45 * height / 1.9, (0, (y + h * 0.55) * height / 1.9, 0), seg=7,
                   flat=True, outlined=0.5)
    return f


def dead_tree(name, bark, dark, height=1.5):
    f = prop(name, {"bark": bark, "dark": dark})
    f.cyl(B, "bark", 0.13, 0.06, height, seg=6, flat=True)
    for y, a, l, side in ((0.55, 50, 0.55, 1), (0.8, -45, 0.45, -1), (1.05, 35, 0.35, 1)):
        f.cyl(B, "dark", 0.045, 0.02, l * height / 1.5, (0, y * height / 1.5, 0), (0, side * 30, -a), seg=5, flat=True)
    f.box(B, "dark", (0.3, 0.08, 0.1), (0.1, 0.03, 0.05), (0, 30, 0), r=0.03)
    return f


def grass(name, blade, tip, count=5, height=0.35, width=0.04):
    f = prop(name, {"blade": blade, "tip": tip})
    rnd = random.Random(name)
    for i in range(count):
        a = 2 * math.pi * i / count + rnd.uniform(-0.3, 0.3)
        d = rnd.uniform(0.03, 0.12)
        h = height * rnd.uniform(0.7, 1.2)
        f.cone(B, "blade" if i % 2 else "tip", width, h, (d * math.cos(a), 0, d * math.sin(a)),
               (rnd.uniform(-15, 15), 0, rnd.uniform(-15, 15)), seg=4, flat=True, outlined=0.3)
    return f


def flowers(name, stem, petal, centre):
    f = prop(name, {"stem": stem, "petal": petal, "centre": centre})
    rnd = random.Random(name)
    for i in range(3):
        x, z = rnd.uniform(-0.15, 0.15), rnd.uniform(-0.15, 0.15)
        h = rnd.uniform(0.12, 0.22)
        f.cyl(B, "stem", 0.012, 0.012, h, (x, 0, z), seg=4, outlined=0)
        f.ball(B, "petal", (0.11, 0.05, 0.11), (x, h, z), seg=6, rings=3, outlined=0.4)
        f.ball(B, "centre", 0.04, (x, h + 0.02, z), seg=5, rings=3, outlined=0)
    return f


def patch(name, colour, size=(1.2, 0.9), height=0.03):
    """A flat patch on the ground: a puddle, a pool of lava, a drift of snow."""
    f = prop(name, {"c": colour})
    f.ball(B, "c", (size[0], height * 2, size[1]), (0, 0.0, 0), seg=10, rings=3, outlined=0)
    return f


def crystal(name, body, light, count=4, height=0.7):
    f = prop(name, {"body": body, "light": light, "base": "#3A3550"})
    f.ball(B, "base", (0.5, 0.15, 0.45), (0, 0.02, 0), seg=6, rings=3, flat=True)
    rnd = random.Random(name)
    for i in range(count):
        a = 2 * math.pi * i / count
        d = 0 if i == 0 else 0.13
        h = height * (1 if i == 0 else rnd.uniform(0.45, 0.7))
        tilt = 0 if i == 0 else 24
        f.cyl(B, "body" if i % 2 == 0 else "light", 0.09, 0.09, h * 0.7, (d * math.cos(a), 0, d * math.sin(a)),
              (tilt * math.sin(a), 0, -tilt * math.cos(a)), seg=6, flat=True, outlined=0.6)
        # The pointed top, turned with the shaft.
        ux, uy, uz = math.sin(math.radians(tilt)) * math.cos(a), math.cos(math.radians(tilt)), math.sin(math.radians(tilt)) * math.sin(a)
        f.cone(B, "light", 0.09, h * 0.3, (d * math.cos(a) + ux * h * 0.7, uy * h * 0.7, d * math.sin(a) + uz * h * 0.7),
               (tilt * math.sin(a), 0, -tilt * math.cos(a)), seg=6, flat=True, outlined=0.6)
    return f


# Biomes -----------------------------------------------------------------------


def forest():
    props = [
        round_tree("forest_tree", "#7A4E2E", "#4FA83D", "#7CCB4E", "#2F7A34"),
        round_tree("forest_tree_small", "#7A4E2E", "#5FB843", "#8ED65A", "#3A8A36", height=1.1, size=0.75),
        pine("forest_pine", "#6A4428", "#2F7A3E", "#3F9A4A", height=2.0),
        grass("forest_grass", "#4E9E3A", "#8ED65A"),
        flowers("forest_flowers", "#3F8A34", "#FFD34D", "#F28A3A"),
        flowers("forest_flowers_pink", "#3F8A34", "#FF8FB8", "#FFF4DC"),
        rock("forest_boulder", "#9AA0A8", "#6E7480", moss="#5FB843", size=0.7),
    ]
    obstacles = [rock("forest_rock", "#A3A9B2", "#6E7480", moss="#6DBB4E"), stump("forest_stump", "#8A5A36", "#E0B57A", "#5FB843")]
    return dict(
        biome="forest", name="Whisperwood", regions=["forest_adventures"],
        background="#23402A", ground="#3F7A38", rim="#6A4A30",
        tiles=dict(base="#7CC85A", variants=["#6DBB4E", "#88D063", "#73B556"], bench="#B58A5A",
                   enemy="#66AE4A"),
        light=dict(euler=[50, -30, 0], colour="#FFF1D6", ambient="#4A4A66"),
        tall=["forest_tree", "forest_tree", "forest_pine", "forest_tree_small"],
        low=["forest_grass", "forest_grass", "forest_flowers", "forest_flowers_pink", "forest_boulder", "forest_tree_small"],
        patches=[], props=props, obstacles=obstacles)


def swamp():
    props = [
        dead_tree("swamp_dead_tree", "#5A4A3A", "#3E3328", height=1.8),
        round_tree("swamp_willow", "#4E3E2E", "#5E7A3A", "#7A9A48", "#3E5A2A", height=1.5, size=1.05),
        grass("swamp_reeds", "#7A9040", "#C8B060", count=8, height=0.85, width=0.055),
        patch("swamp_pool", "#4E8A80", (2.2, 1.4)),
        rock("swamp_mossy_rock", "#6E7466", "#4E5448", moss="#7A9A48", size=0.55),
    ]
    mush = prop("swamp_mushroom", {"stem": "#E8DCC0", "cap": "#9A5AC8", "spot": "#E0C8FF"})
    mush.cyl(B, "stem", 0.11, 0.08, 0.42, seg=7)
    mush.lathe(B, "cap", [[0, 0.36], [0.4, 0.38], [0.35, 0.52], [0.16, 0.62], [0, 0.65]], seg=10)
    for a in (30, 150, 270):
        r = math.radians(a)
        mush.ball(B, "spot", 0.09, (0.21 * math.cos(r), 0.56, 0.21 * math.sin(r)), seg=5, rings=3, outlined=0)
    props.append(mush)
    obstacles = [stump("swamp_stump", "#5A4A3A", "#A89070", "#7A9A48"), mush]
    return dict(
        biome="swamp", name="Murkmire", regions=["forest_exile"],
        background="#1E2A26", ground="#2E3E2C", rim="#3A3024",
        tiles=dict(base="#8AA05A", variants=["#7E9652", "#96AA64", "#82985E"], bench="#7E6A4E", enemy="#6E8A56"),
        light=dict(euler=[55, -20, 0], colour="#E6F0C8", ambient="#3E4A5A"),
        tall=["swamp_dead_tree", "swamp_willow", "swamp_willow"],
        low=["swamp_reeds", "swamp_reeds", "swamp_mossy_rock", "swamp_mushroom"],
        patches=["swamp_pool"], props=props, obstacles=obstacles)


def castle():
    props = []
    wall = prop("castle_wall", {"stone": "#A8A2B4", "shade": "#7E7890", "top": "#C4BED0"})
    wall.box(B, "stone", (2.0, 1.4, 0.6), (0, 0.7, 0), r=0.04)
    for i in range(5):
        wall.box(B, "top", (0.3, 0.3, 0.66), (-0.8 + 0.4 * i, 1.55, 0), r=0.03)
    for i, (x, y) in enumerate(((-0.5, 0.4), (0.3, 0.8), (0.6, 0.3), (-0.2, 1.1))):
        wall.box(B, "shade", (0.36, 0.16, 0.02), (x, y, 0.305), outlined=0)
    props.append(wall)
    tower = prop("castle_tower", {"stone": "#A8A2B4", "top": "#C4BED0", "roof": "#B8413F", "dark": "#2E2750"})
    tower.cyl(B, "stone", 0.7, 0.65, 2.2, seg=10)
    tower.cyl(B, "top", 0.78, 0.78, 0.3, (0, 2.2, 0), seg=10)
    tower.cone(B, "roof", 0.85, 1.0, (0, 2.5, 0), seg=10, flat=True)
    tower.box(B, "dark", (0.18, 0.34, 0.05), (0, 1.5, 0.66), r=0.05, outlined=0)
    props.append(tower)
    banner = prop("castle_banner", {"pole": "#6A4A30", "cloth": "#C0392B", "trim": "#FFC94D", "tip": "#FFC94D"})
    banner.cyl(B, "pole", 0.04, 0.04, 2.0, seg=6)
    banner.ball(B, "tip", 0.1, (0, 2.02, 0), seg=6, rings=4)
    banner.box(B, "pole", (0.7, 0.04, 0.04), (0, 1.85, 0), outlined=0.5)
    banner.extrude(B, "cloth", [[-0.32, 0], [0.32, 0], [0.32, -0.95], [0, -0.75], [-0.32, -0.95]], 0.03, (0, 1.83, 0.02))
    banner.extrude(B, "trim", [[-0.1, -0.15], [0.1, -0.15], [0.1, -0.45], [0, -0.55], [-0.1, -0.45]], 0.01,
                   (0, 1.83, 0.055), outlined=0.3)
    props.append(banner)
    torch = prop("castle_torch", {"post": "#5A4A44", "iron": "#3A3440", "fire": "#FF8A2A", "core": "#FFE27A",
                                  "glow": "#E8C890"})
    torch.cyl(B, "post", 0.08, 0.06, 1.0, seg=6)
    torch.lathe(B, "iron", [[0.05, 0.95], [0.16, 1.05], [0.17, 1.12], [0.12, 1.12]], seg=8)
    flame(torch, B, (0, 1.12, 0), size=0.22)
    torch.cyl(B, "glow", 0.3, 0.3, 0.01, (0, 0.005, 0), seg=14, outlined=0)
    props.append(torch)
    crate = prop("castle_crate", {"wood": "#B07A44", "dark": "#7A4E2E"})
    crate.box(B, "wood", (0.55, 0.55, 0.55), (0, 0.275, 0), r=0.03)
    for y in (0.06, 0.49):
        crate.box(B, "dark", (0.57, 0.07, 0.57), (0, y, 0), outlined=0.3)
    crate.box(B, "dark", (0.07, 0.55, 0.57), (0, 0.275, 0), (0, 0, 45), outlined=0.3)
    barrel = prop("castle_barrel", {"wood": "#A8703E", "band": "#4A4450", "top": "#C8935A"})
    barrel.lathe(B, "wood", [[0, 0], [0.24, 0], [0.29, 0.3], [0.24, 0.6], [0, 0.6]], seg=10)
    for y in (0.12, 0.48):
        barrel.cyl(B, "band", 0.285, 0.285, 0.05, (0, y - 0.025, 0), seg=10, outlined=0.3)
    barrel.cyl(B, "top", 0.22, 0.22, 0.01, (0, 0.6, 0), seg=10, outlined=0)
    props += [crate, barrel]
    shrub = round_tree("castle_topiary", "#6A4A30", "#4E9A44", "#6DBB4E", "#2F6A34", height=0.9, size=0.6)
    props.append(shrub)
    return dict(
        biome="castle", name="Castle Courtyard", regions=["dungeon"],
        background="#2E2750", ground="#8E8698", rim="#5A5468",
        tiles=dict(base="#C8C0CC", variants=["#BCB3C2", "#D2CAD6", "#B4ACBA"], bench="#9A7A5A", enemy="#B8AEBE"),
        light=dict(euler=[50, -35, 0], colour="#FFE6C4", ambient="#4E4A70"),
        tall=["castle_banner", "castle_topiary"],
        low=["castle_barrel", "castle_crate", "castle_topiary", "castle_topiary"], gap=0.7,
        patches=[], props=props, obstacles=[crate, barrel], walls=True)


def desert():
    cactus = prop("desert_cactus", {"body": "#5FA84A", "light": "#7CC85A", "spine": "#F2EAD3", "flower": "#FF6A8A"})
    cactus.capsule(B, "body", 0.16, 0.95, seg=8)
    cactus.mirror(lambda s: cactus.capsule(B, "body", 0.09, 0.35, (s * 0.26, 0.48 + 0.1 * s, 0), seg=6))
    cactus.mirror(lambda s: cactus.capsule(B, "light", 0.08, 0.2, (s * 0.17, 0.42 + 0.1 * s, 0), (0, 0, 90), seg=6))
    cactus.ball(B, "flower", 0.1, (0, 0.95, 0), seg=6, rings=3, outlined=0.4)
    dune = prop("desert_dune", {"sand": "#E8C27A", "shade": "#D2A45E"})
    dune.ball(B, "shade", (2.4, 0.7, 1.4), (0.1, 0, 0.05), seg=10, rings=4)
    dune.ball(B, "sand", (2.0, 0.9, 1.2), (-0.1, 0.05, 0), (0, 15, 0), seg=10, rings=4)
    skull = prop("desert_bones", {"bone": "#F2EAD3", "dark": "#3A2A20"})
    skull.ball(B, "bone", (0.28, 0.22, 0.3), (0, 0.11, 0), seg=7, rings=4)
    skull.mirror(lambda s: skull.ball(B, "dark", (0.06, 0.06, 0.02), (s * 0.06, 0.13, 0.145), seg=5, rings=3, outlined=0))
    skull.box(B, "bone", (0.5, 0.05, 0.05), (0.2, 0.03, -0.15), (0, 30, 0), r=0.02)
    palm = prop("desert_palm", {"trunk": "#9A6A3E", "leaf": "#5FA84A", "light": "#88C85A"})
    palm.cyl(B, "trunk", 0.1, 0.07, 1.8, (0, 0, 0), (0, 0, 8), seg=6, flat=True)
    for i in range(6):
        a = 60 * i
        palm.extrude(B, "leaf" if i % 2 else "light", [[0, -0.06], [0.7, -0.2], [0.75, -0.26], [0, 0.06]], 0.03,
                     (-0.25, 1.78, 0), (0, a, -20), outlined=0.5)
    props = [cactus, dune, skull, palm,
             rock("desert_sandstone", "#D89A5A", "#B07440", size=0.8),
             grass("desert_scrub", "#A8A04A", "#C8B860", count=5, height=0.25)]
    return dict(
        biome="desert", name="Sunscorch Dunes", regions=["desert_adventures"],
        background="#6A4A30", ground="#D8B06A", rim="#A0703E",
        tiles=dict(base="#F0D08A", variants=["#E8C47C", "#F5D898", "#E2BE78"], bench="#C08A56", enemy="#E6C07E"),
        light=dict(euler=[60, -25, 0], colour="#FFF0C8", ambient="#6A5070"),
        tall=["desert_dune", "desert_palm", "desert_dune", "desert_cactus"],
        low=["desert_bones", "desert_scrub", "desert_cactus", "desert_sandstone"],
        patches=[], props=props,
        obstacles=[rock("desert_rock", "#D89A5A", "#A86E3E", crack="#8A5630"), cactus])


def snow():
    props = [
        pine("snow_pine", "#5A4030", "#2E6A5A", "#3E806A", cap="#F4FAFF", height=2.1),
        pine("snow_pine_small", "#5A4030", "#2E6A5A", "#3E806A", cap="#F4FAFF", height=1.3),
        rock("snow_boulder", "#8A96A8", "#66728A", moss="#F4FAFF", size=0.7),
        patch("snow_drift", "#F4FAFF", (1.4, 0.9), height=0.08),
        crystal("snow_icicles", "#9AD8F5", "#D8F4FF", count=3, height=0.5),
    ]
    man = prop("snow_snowman", {"snow": "#F4FAFF", "coal": "#2A2A3A", "carrot": "#FF8A2A", "scarf": "#C0392B"})
    man.ball(B, "snow", 0.5, (0, 0.24, 0), seg=9, rings=6)
    man.ball(B, "snow", 0.36, (0, 0.62, 0), seg=9, rings=6)
    man.box(B, "scarf", (0.3, 0.07, 0.3), (0, 0.47, 0), r=0.03)
    man.cone(B, "carrot", 0.04, 0.16, (0, 0.64, 0.17), (90, 0, 0), seg=5)
    man.mirror(lambda s: man.ball(B, "coal", 0.05, (s * 0.07, 0.7, 0.15), seg=5, rings=3, outlined=0))
    props.append(man)
    return dict(
        biome="snow", name="Frostpeak", regions=["ice_adventures"],
        background="#3A4A6A", ground="#F4F8FC", rim="#6A7A9A",
        tiles=dict(base="#CFE2F2", variants=["#C4DAEE", "#D8E8F5", "#BCD4EA"], bench="#9AA6C0", enemy="#B8CCE4"),
        light=dict(euler=[45, -30, 0], colour="#F2F6FF", ambient="#5A6A90"),
        tall=["snow_pine", "snow_pine", "snow_pine_small"],
        low=["snow_drift", "snow_boulder", "snow_pine_small", "snow_icicles"], accents=["snow_snowman"],
        patches=[], props=props,
        obstacles=[rock("snow_rock", "#8A96A8", "#66728A", moss="#F4FAFF"),
                   scaled(crystal("snow_ice", "#7CC8F0", "#C8EEFF", height=1.0), 1.4)])


def cave():
    stal = prop("cave_stalagmite", {"stone": "#6A6278", "light": "#8A82A0"})
    stal.cone(B, "stone", 0.48, 1.45, seg=7, flat=True)
    stal.cone(B, "light", 0.26, 0.85, (0.34, 0, 0.14), seg=6, flat=True)
    stal.cone(B, "light", 0.2, 0.6, (-0.32, 0, 0.16), seg=6, flat=True)
    big = prop("cave_spire", {"stone": "#554E66", "light": "#766E8E"})
    big.cone(B, "stone", 0.6, 2.4, seg=8, flat=True)
    big.cone(B, "light", 0.3, 1.2, (0.45, 0, 0.2), seg=6, flat=True)
    cart = prop("cave_cart", {"wood": "#8A5A36", "iron": "#4A4450", "ore": "#5FD8F5"})
    cart.box(B, "wood", (0.6, 0.35, 0.4), (0, 0.3, 0), r=0.03)
    cart.mirror(lambda s: cart.cyl(B, "iron", 0.11, 0.11, 0.05, (s * 0.2, 0.11, 0.2), (90, 0, 0), seg=8))
    for x in (-0.12, 0.05, 0.18):
        cart.ball(B, "ore", 0.16, (x, 0.5, 0), seg=5, rings=3, flat=True)
    props = [stal, big, cart, crystal("cave_crystals", "#4FB3FF", "#A8E6FF", count=5, height=0.9),
             crystal("cave_crystals_violet", "#B46CFF", "#E0C8FF", count=4, height=0.7),
             rock("cave_boulder", "#6A6278", "#4A4458", size=0.8)]
    return dict(
        biome="cave", name="Glimmer Mines", regions=["ice_exile"],
        background="#15121F", ground="#3A3448", rim="#2A2434",
        tiles=dict(base="#7E7690", variants=["#726A86", "#8A82A0", "#6E6882"], bench="#8A6A4E", enemy="#746C88"),
        light=dict(euler=[55, 20, 0], colour="#D8E8FF", ambient="#3A3A6A"),
        tall=["cave_spire", "cave_stalagmite", "cave_spire", "cave_crystals"],
        low=["cave_stalagmite", "cave_crystals", "cave_crystals_violet", "cave_boulder", "cave_cart"],
        patches=[], props=props,
        obstacles=[scaled(crystal("cave_crystal", "#4FB3FF", "#A8E6FF", height=1.0), 1.4), stal])


def graveyard():
    stone = scaled(prop("graveyard_stone", {"stone": "#9A98A8", "shade": "#6E6C80", "moss": "#6A8A5A", "dirt": "#4A3E3A"}), 1.3)
    stone.box(B, "dirt", (0.5, 0.08, 0.7), (0, 0.02, 0.25), r=0.03)
    stone.box(B, "stone", (0.42, 0.5, 0.12), (0, 0.25, 0), r=0.05)
    stone.cyl(B, "stone", 0.21, 0.21, 0.12, (0, 0.5, -0.06), (90, 0, 0), seg=10)
    stone.box(B, "shade", (0.2, 0.04, 0.02), (0, 0.45, 0.065), outlined=0)
    stone.box(B, "shade", (0.04, 0.2, 0.02), (0, 0.42, 0.065), outlined=0)
    stone.ball(B, "moss", (0.2, 0.08, 0.14), (0.12, 0.05, 0.06), seg=6, rings=3)
    cross = prop("graveyard_cross", {"stone": "#8A8898", "dark": "#5A586A"})
    cross.box(B, "dark", (0.3, 0.1, 0.3), (0, 0.05, 0), r=0.02)
    cross.box(B, "stone", (0.12, 0.8, 0.12), (0, 0.45, 0), r=0.02)
    cross.box(B, "stone", (0.42, 0.12, 0.12), (0, 0.62, 0), r=0.02)
    tomb = prop("graveyard_tomb", {"stone": "#8A8898", "top": "#A8A6B6", "moss": "#6A8A5A"})
    tomb.box(B, "stone", (0.55, 0.35, 0.75), (0, 0.175, 0), r=0.03)
    tomb.box(B, "top", (0.62, 0.08, 0.82), (0, 0.38, 0), r=0.02)
    tomb.ball(B, "moss", (0.25, 0.06, 0.2), (-0.15, 0.42, 0.2), seg=6, rings=3)
    lantern = prop("graveyard_lantern", {"post": "#3A3440", "glass": "#7CFFB0", "glow": "#B8FFD8"})
    lantern.cyl(B, "post", 0.04, 0.04, 1.2, seg=6)
    lantern.box(B, "post", (0.3, 0.04, 0.04), (0.12, 1.18, 0), outlined=0.5)
    lantern.box(B, "glass", (0.14, 0.2, 0.14), (0.24, 1.02, 0), r=0.02, outlined=0.5)
    lantern.cyl(B, "glow", 0.4, 0.4, 0.01, (0.24, 0.005, 0), seg=12, outlined=0)
    fence = prop("graveyard_fence", {"iron": "#2E2A38"})
    for i in range(5):
        fence.cyl(B, "iron", 0.025, 0.025, 0.6, (-0.5 + 0.25 * i, 0, 0), seg=5)
        fence.cone(B, "iron", 0.05, 0.1, (-0.5 + 0.25 * i, 0.6, 0), seg=4)
    fence.box(B, "iron", (1.1, 0.04, 0.04), (0, 0.45, 0), outlined=0.5)
    props = [stone, cross, tomb, lantern, fence,
             dead_tree("graveyard_dead_tree", "#4A4048", "#2E2834", height=1.9),
             grass("graveyard_grass", "#4A6A4A", "#6A8A5A")]
    return dict(
        biome="graveyard", name="Hollow Graves", regions=["desert_exile"],
        background="#1A1A2E", ground="#3A4A44", rim="#2E2A30",
        tiles=dict(base="#6E8272", variants=["#62766A", "#7A8E7C", "#687A6E"], bench="#6A5A50", enemy="#667A6C"),
        light=dict(euler=[50, 30, 0], colour="#C8D8FF", ambient="#3A3A66"),
        tall=["graveyard_dead_tree", "graveyard_cross", "graveyard_fence", "graveyard_lantern"],
        low=["graveyard_stone", "graveyard_stone", "graveyard_cross", "graveyard_grass", "graveyard_tomb"],
        patches=[], props=props, obstacles=[stone, tomb])


def volcano():
    lava_rock = rock("volcano_rock", "#5A464A", "#3A2E32", crack="#FF7A2A", size=0.8)
    vent = prop("volcano_vent", {"rock": "#3A2E32", "rim": "#5A464A", "lava": "#FF7A2A", "core": "#FFD34D",
                                 "fire": "#FF8A2A"})
    vent.lathe(B, "rock", [[0, 0], [0.5, 0], [0.38, 0.36], [0.22, 0.44], [0.2, 0.36], [0, 0.36]], seg=8, flat=True)
    vent.cyl(B, "lava", 0.2, 0.2, 0.02, (0, 0.37, 0), seg=8, outlined=0)
    flame(vent, B, (0, 0.44, 0), size=0.2)
    basalt = prop("volcano_basalt", {"rock": "#3E3236", "top": "#5A4A4E"})
    for i, (x, z, h) in enumerate(((0, 0, 1.6), (0.3, 0.1, 1.1), (-0.25, 0.15, 0.9), (0.05, -0.3, 1.3))):
        basalt.cyl(B, "rock", 0.17, 0.17, h, (x, 0, z), seg=6, flat=True)
        basalt.cyl(B, "top", 0.17, 0.17, 0.02, (x, h, z), seg=6, flat=True, outlined=0.3)
    pool = prop("volcano_lava", {"lava": "#FF6A1A", "core": "#FFC94D"})
    pool.ball(B, "lava", (2.4, 0.06, 1.6), seg=10, rings=3, outlined=0)
    pool.ball(B, "core", (1.2, 0.08, 0.7), (0.1, 0, 0), seg=8, rings=3, outlined=0)
    props = [lava_rock, vent, basalt, pool, rock("volcano_boulder", "#4A3A3E", "#2E2428", crack="#FF7A2A", size=0.9)]
    return dict(
        biome="volcano", name="Ember Caldera", regions=["fire_adventures"],
        background="#2A1216", ground="#3A2A2C", rim="#1E1416",
        tiles=dict(base="#8A6254", variants=["#7E584C", "#946C5C", "#825C50"], bench="#4A3A40", enemy="#7A4E46"),
        light=dict(euler=[50, 25, 0], colour="#FFC89A", ambient="#5A3040"),
        tall=["volcano_basalt", "volcano_basalt", "volcano_boulder"],
        low=["volcano_vent", "volcano_boulder", "volcano_rock", "volcano_basalt"], gap=0.5,
        patches=["volcano_lava"], props=props, obstacles=[lava_rock, vent])


def ruins():
    column = prop("ruins_column", {"stone": "#C8BCA8", "shade": "#A89A86", "moss": "#6A8A4A"})
    column.box(B, "shade", (0.56, 0.14, 0.56), (0, 0.07, 0), r=0.02)
    column.cyl(B, "stone", 0.2, 0.19, 0.75, (0, 0.14, 0), seg=8, flat=True)
    column.extrude(B, "stone", [[-0.2, 0], [0.2, 0], [0.12, 0.1], [0.02, 0.06], [-0.08, 0.14]], 0.36,
                   (0, 0.89, -0.18), outlined=0.8)
    column.ball(B, "moss", (0.3, 0.1, 0.2), (0.1, 0.16, 0.2), seg=6, rings=3)
    tall = prop("ruins_pillar", {"stone": "#C8BCA8", "shade": "#A89A86", "moss": "#6A8A4A"})
    tall.box(B, "shade", (0.66, 0.18, 0.66), (0, 0.09, 0), r=0.02)
    tall.cyl(B, "stone", 0.24, 0.22, 1.9, (0, 0.18, 0), seg=8, flat=True)
    tall.box(B, "shade", (0.62, 0.16, 0.62), (0, 2.08, 0), r=0.02)
    tall.ball(B, "moss", (0.34, 0.5, 0.16), (0.1, 0.9, 0.18), seg=6, rings=3)
    block = prop("ruins_block", {"stone": "#B8AC98", "shade": "#968A76", "moss": "#6A8A4A"})
    block.box(B, "stone", (0.6, 0.4, 0.45), (0, 0.2, 0), (0, 15, 0), r=0.04)
    block.box(B, "shade", (0.35, 0.25, 0.3), (0.3, 0.12, 0.2), (0, -20, 8), r=0.03)
    block.ball(B, "moss", (0.3, 0.08, 0.25), (-0.1, 0.41, 0), seg=6, rings=3)
    arch = prop("ruins_arch", {"stone": "#C0B4A0", "shade": "#A89A86"})
    arch.mirror(lambda s: arch.box(B, "stone", (0.35, 1.6, 0.4), (s * 0.6, 0.8, 0), r=0.03))
    arch.extrude(B, "stone", [[-0.78, 0], [0.78, 0], [0.78, 0.3], [0.4, 0.45], [-0.4, 0.45], [-0.78, 0.3]], 0.4,
                 (0, 1.6, -0.2))
    props = [column, tall, block, arch,
             grass("ruins_ivy", "#4E8A3A", "#7AB85A", count=6, height=0.3),
             round_tree("ruins_tree", "#6A4A30", "#5E8A3E", "#7AA84E", "#3E6A2E", height=1.7)]
    return dict(
        biome="ruins", name="The Fallen Keep", regions=["fire_exile"],
        background="#2A2434", ground="#5E6A4E", rim="#4A4034",
        tiles=dict(base="#B4AC96", variants=["#A8A08A", "#C0B8A2", "#A09882"], bench="#8A6A4E", enemy="#AEA48E"),
        light=dict(euler=[45, -40, 0], colour="#FFE8C8", ambient="#4A4468"),
        tall=["ruins_pillar", "ruins_arch", "ruins_tree", "ruins_pillar"],
        low=["ruins_block", "ruins_column", "ruins_ivy", "ruins_ivy"],
        patches=[], props=props, obstacles=[column, block])


BIOMES = [forest, swamp, castle, desert, snow, cave, graveyard, volcano, ruins]


def place_scenery(spec):
    """Scatters the biome's scenery round the board: tall pieces beyond the far end and at the sides, low
    ones nearer and in between, none on the tiles."""
    rnd = random.Random(spec["biome"])
    placed = []

    def free(x, z, gap):
        return all((x - px) ** 2 + (z - pz) ** 2 > (gap + pg) ** 2 for px, pz, pg in placed)

    def on_board(x, z, margin):
        return BOARD_X[0] - margin < x < BOARD_X[1] + margin and BOARD_Z[0] - margin < z < BOARD_Z[1] + margin

    out = []

    def put(name, x, z, scale, gap):
        placed.append((x, z, gap))
        out.append({"prop": name, "position": [round(x, 2), 0, round(z, 2)], "yaw": rnd.randrange(0, 360, 5),
                    "scale": round(scale, 2)})

    if spec.get("walls"):
        # The courtyard: a wall with towers along the far end, banners and torches before it.
        for i, x in enumerate((-0.8, 1.2, 3.2, 5.2, 7.2)):
            placed.append((x, 17.0, 0.8))
            out.append({"prop": "castle_wall", "position": [x, 0, 17.0], "yaw": 0, "scale": 1.0})
        for x in (-1.3, 8.2):
            placed.append((x, 16.8, 0.9))
            out.append({"prop": "castle_tower", "position": [x, 0, 16.8], "yaw": 0, "scale": 1.0})
        for x in (0.6, 3.4, 6.2):
            placed.append((x, 16.6, 0.3))
            out.append({"prop": "castle_banner", "position": [x, 0, 16.6], "yaw": 0, "scale": 1.0})
        for x in (2.0, 4.8):
            placed.append((x, 16.3, 0.3))
            out.append({"prop": "castle_torch", "position": [x, 0, 16.3], "yaw": 0, "scale": 1.0})
        for z in (1.5, 6.0, 10.5, 15.0):
            for x in (-1.25, 8.0):
                placed.append((x, z, 0.35))
                out.append({"prop": "castle_torch" if z != 6.0 else "castle_banner", "position": [x, 0, z],
                            "yaw": 0, "scale": 1.0})
    for name in spec.get("accents", []):
        for _ in range(3):
            for _ in range(50):
                x, z = rnd.uniform(*VIEW_X), rnd.uniform(*VIEW_Z)
                if not on_board(x, z, 0.3) and free(x, z, 0.5):
                    put(name, x, z, 1.0, 0.5)
                    break
    for name in spec["patches"]:
        for _ in range(7):
            for _ in range(50):
                x, z = rnd.uniform(*VIEW_X), rnd.uniform(*VIEW_Z)
                if not on_board(x, z, 0.3) and free(x, z, 0.4):
                    put(name, x, z, rnd.uniform(0.8, 1.2), 0.4)
                    break
    tries = 0
    while tries < 4000:
        tries += 1
        x, z = rnd.uniform(*VIEW_X), rnd.uniform(*VIEW_Z)
        if on_board(x, z, 0.15):
            continue
        beyond = z > BOARD_Z[1] + 0.4
        side = x < BOARD_X[0] + 0.1 or x > BOARD_X[1] - 0.1
        near = z < BOARD_Z[0]
        if (beyond or (side and not near)) and rnd.random() < 0.6:
            name, gap = rnd.choice(spec["tall"]), 0.55
        else:
            name, gap = rnd.choice(spec["low"]), spec.get("gap", 0.3)
        # Nothing tall before the near rows, where it would hide the bench.
        if near and name in spec["tall"] and name not in spec["low"]:
            continue
        if free(x, z, gap):
            put(name, x, z, rnd.uniform(0.85, 1.15), gap)
    return out


def biome_document(spec):
    return {
        "biome": spec["biome"],
        "name": spec["name"],
        "regions": spec["regions"],
        "background": spec["background"],
        "tiles": {"base": spec["tiles"]["base"], "variants": spec["tiles"]["variants"],
                  "bench": spec["tiles"]["bench"], "enemy": spec["tiles"]["enemy"],
                  "rim": spec["rim"], "ground": spec["ground"]},
        "light": {"rotation": spec["light"]["euler"], "colour": spec["light"]["colour"],
                  "ambient": spec["light"]["ambient"]},
        "obstacles": [o.name for o in spec["obstacles"]],
        "scenery": place_scenery(spec),
    }


def all_biomes():
    """(biome document, the props it uses) for every biome."""
    result = []
    for make in BIOMES:
        spec = make()
        props = {p.name: p for p in spec["props"] + spec["obstacles"]}
        result.append((biome_document(spec), list(props.values())))
    return result
