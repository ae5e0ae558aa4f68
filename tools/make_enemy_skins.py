#!/usr/bin/env python3
"""Builds the enemy look atlases under resources/Rigs/Enemies from the enemy atlas by recolouring it.

Each kind (default enemy, hugger, hostage) gets a uniform per world, a beaten version of each,
and a burned and an electrocuted look shared by its worlds. The hostage wears civilian clothes
and no helmet. Run it again after changing the enemy atlas: python3 tools/make_enemy_skins.py
"""
import colorsys
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_skins as skins  # noqa: E402  (shares the colour helpers and the damage marks)

ROOT = os.path.join(os.path.dirname(__file__), "..", "resources")
BASE = json.load(open(os.path.join(ROOT, "Rigs", "EnemyAtlas.json")))
OUT = os.path.join(ROOT, "Rigs", "Enemies")

# Per kind: one (uniform hue, saturation, value scale, cloth hue, cloth saturation) per world.
KINDS = {
    "Default": [(None, None, None, None, None), (0.1, 0.45, 1.25, 0.08, 0.25), (0.6, 0.45, 1.05, 0.62, 0.3)],
    "Hugger": [(0.0, 0.6, 1.2, 0.0, 0.35), (0.78, 0.5, 1.1, 0.78, 0.3), (0.07, 0.7, 1.3, 0.05, 0.35)],
    "Hostage": [(0.55, 0.08, 2.3, 0.6, 0.45), (0.13, 0.25, 2.1, 0.6, 0.45), (0.95, 0.2, 2.0, 0.6, 0.45)],
}
HEAD_PIECES = ("Head", "HeadBlink", "HeadScared", "HeadDead")


def classify(rgb):
    h, s, v = colorsys.rgb_to_hsv(*rgb[:3])
    if skins.rgb_to_hex(rgb[:3]) == "#15172a":
        return "outline"
    if 0.25 < h < 0.45 and s > 0.15:
        return "uniform"  # the green helmet and jacket
    if s < 0.3 and 0.12 < v < 0.5:
        return "cloth"  # the dark trousers, belt and brim
    return "other"


def recolour(value, fn):
    if isinstance(value, str) and value.startswith("#") and len(value) in (7, 9):
        rgb = skins.hex_to_rgb(value)
        out = fn(rgb[:3], classify(rgb))
        return skins.rgb_to_hex(out) + (value[7:9] if len(value) == 9 else "")
    if isinstance(value, list):
        return [recolour(v, fn) for v in value]
    if isinstance(value, dict):
        return {k: recolour(v, fn) for k, v in value.items()}
    return value


def uniform_fn(look):
    hue, sat, scale, cloth_hue, cloth_sat = look

    def fn(rgb, kind):
        h, s, v = colorsys.rgb_to_hsv(*rgb)
        if kind == "uniform" and hue is not None:
            return colorsys.hsv_to_rgb(hue, sat, min(1.0, v * scale))
        if kind == "cloth" and cloth_hue is not None:
            return colorsys.hsv_to_rgb(cloth_hue, cloth_sat, min(1.0, v * 1.15))
        return rgb
    return fn


def without_helmet(atlas):
    # The helmet is the green dome and the dark brim and knob on top of the head.
    for piece in HEAD_PIECES:
        shapes = atlas["pieces"][piece]["shapes"]
        atlas["pieces"][piece]["shapes"] = [s for i, s in enumerate(shapes) if i not in (1, 2, 3)]
        hair = {"type": "polygon", "points": [[-0.36, 0.42], [-0.28, 0.62], [-0.05, 0.74], [0.2, 0.72],
                                              [0.38, 0.58], [0.4, 0.5], [0.1, 0.6], [-0.2, 0.5]],
                "fill": "#4a2f22", "outline": "#15172a", "outlineWidth": 0.035}
        atlas["pieces"][piece]["shapes"].insert(1, hair)
    return atlas


def write(name, atlas):
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump(atlas, f, separators=(",", ":"))


def main():
    os.makedirs(OUT, exist_ok=True)
    entries = []
    for kind, looks in KINDS.items():
        base = copy.deepcopy(BASE)
        if kind == "Hostage":
            base = without_helmet(base)
        regular, beaten = [], []
        for world, look in enumerate(looks, start=1):
            normal = recolour(base, uniform_fn(look))
            name = f"{kind}_World{world}"
            write(name, normal)
            hurt = recolour(normal, lambda rgb, k: tuple(c * 0.82 for c in rgb) if k != "outline" else rgb)
            skins.add_shapes(hurt, "Head", skins.BRUISE)
            skins.add_shapes(hurt, "HeadDead", skins.BRUISE)
            skins.add_shapes(hurt, "Torso", skins.TEAR)
            write(name + "_Beaten", hurt)
            regular.append("Enemies/" + name)
            beaten.append("Enemies/" + name + "_Beaten")
        first = recolour(base, uniform_fn(looks[0]))
        burned = recolour(first, skins.blend_fn("#2a201c", 0.72))
        skins.add_shapes(burned, "Torso", skins.EMBERS)
        skins.add_shapes(burned, "Head", skins.EMBERS)
        skins.add_shapes(burned, "HeadDead", skins.EMBERS)
        write(kind + "_Burned", burned)
        shocked = recolour(first, skins.blend_fn("#bff4ff", 0.6))
        skins.add_shapes(shocked, "Torso", skins.SPARK)
        write(kind + "_Electrocuted", shocked)
        entries.append({"enemyType": kind, "regularAtlasses": regular, "beatenAtlasses": beaten,
                        "burnedAtlas": "Enemies/" + kind + "_Burned",
                        "electrocutedAtlas": "Enemies/" + kind + "_Electrocuted"})
    with open(os.path.join(ROOT, "Enemies", "EnemyAtlasesList.json"), "w") as f:
        json.dump({"enemyAtlases": entries}, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
