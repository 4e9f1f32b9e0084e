#!/usr/bin/env python3
"""Writes the body plans, the figures, the unit animation tag table, the items' board models and the
biomes' boards (their props under Props, their looks under Biomes) under Assets/Models.

The JSON files are committed; run this after changing a plan or a figure here:
    python3 tools/assets/figures/build.py
"""

import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import enemies  # noqa: E402
import heroes  # noqa: E402
import items  # noqa: E402
import plans  # noqa: E402
import scenery  # noqa: E402

MODELS = os.path.normpath(os.path.join(HERE, "..", "..", "..", "Assets", "Models"))


def dumps(doc):
    text = json.dumps(doc, indent=2)
    # Lists of plain numbers (vectors, keys) stay on one line.
    number_list = re.compile(r"\[\s*((?:-?[0-9.e+-]+,\s*)*-?[0-9.e+-]+)\s*\]")
    text = number_list.sub(lambda m: "[" + ", ".join(x.strip() for x in m.group(1).split(",")) + "]", text)
    # A part, an anchor or a bone is one line; so is a list of keys or of outline points.
    def flatten(m):
        return re.sub(r"\s*\n\s*", " ", m.group(0))
    text = re.sub(r"\{\n\s*\"(shape|name|Tag)\"[^{}]*?\}", flatten, text)
    text = re.sub(r"\[\s*\n\s*\[[^\[\]]*\](?:,\s*\n\s*\[[^\[\]]*\])*\s*\n\s*\]", flatten, text)
    return text + "\n"


def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(dumps(doc))


def main():
    for plan in plans.PLANS:
        write(os.path.join(MODELS, "BodyPlans", plan["bodyPlan"] + ".json"), plan)
    figures = heroes.all_heroes() + enemies.all_enemies()
    # The renderer's own example keeps its name.
    example = heroes.knight("knight")
    for f in figures + [example]:
        write(os.path.join(MODELS, "Figures", f.name + ".json"), f.to_json())
        print(f"{f.name:22s} {f.plan:9s} ~{f.estimate_triangles()} triangles")
    # Each plan's rows in the shape of a tag duration list: {"items": [{Tag, Duration, Hit, Transition, Offset}]}.
    # Static models stand on one bone and play nothing.
    write(os.path.join(MODELS, "BodyPlans", "prop.json"),
          {"bodyPlan": "prop", "bones": [{"name": "root"}],
           "anchors": [{"name": "body", "bone": "root", "position": [0, 0.4, 0]}]})
    for item in items.all_items():
        write(os.path.join(MODELS, "Items", item.name + ".json"), item.to_json())
        print(f"{item.name:22s} prop      ~{item.estimate_triangles()} triangles")
    for doc, props in scenery.all_biomes():
        write(os.path.join(MODELS, "Biomes", doc["biome"] + ".json"), doc)
        for p in props:
            write(os.path.join(MODELS, "Props", p.name + ".json"), p.to_json())
        print(f"{doc['biome']:22s} {len(props)} props, {len(doc['scenery'])} placed")
    table = {"plans": {p["bodyPlan"]: {"items": plans.tag_table(p)} for p in plans.PLANS}}
    write(os.path.join(MODELS, "UnitAnimations.json"), table)


if __name__ == "__main__":
    main()
