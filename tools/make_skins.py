#!/usr/bin/env python3
"""Builds the skin atlases under resources/Rigs/Skins from the ninja atlas by recolouring it.

Each skin recolours the suit and the accents (scarf, belt, band); the beaten look of a skin adds
bruises and tears; the burned and electrocuted looks are shared by every skin. Run it again after
changing the ninja atlas: python3 tools/make_skins.py
"""
import colorsys
import copy
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "resources")
BASE = json.load(open(os.path.join(ROOT, "Rigs", "NinjaAtlas.json")))
OUT = os.path.join(ROOT, "Rigs", "Skins")

# id, display name, suit (hue 0..1, saturation, value scale), accent hue, icon colour
SKINS = [
    ("ninja", "Shadow Ninja", None, None, "#2b2f4a"),
    ("crimson", "Crimson Blade", (0.99, 0.55, 1.25), 0.13, "#9b1d2a"),
    ("jade", "Jade Monk", (0.38, 0.55, 1.2), 0.08, "#2f8f5b"),
    ("ronin", "Wandering Ronin", (0.08, 0.45, 1.35), 0.58, "#8a5a2e"),
    ("frost", "Frost Walker", (0.55, 0.35, 1.9), 0.62, "#8fc6e8"),
    ("royal", "Royal Guard", (0.75, 0.6, 1.3), 0.14, "#5b2f91"),
    ("sakura", "Sakura Dancer", (0.93, 0.35, 1.8), 0.95, "#e58fb5"),
    ("ghost", "Ghost Runner", (0.0, 0.0, 2.4), 0.52, "#d8dde6"),
    ("gold", "Golden Shogun", (0.12, 0.75, 1.6), 0.0, "#d9a520"),
]


def hex_to_rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4)) + ((int(h[6:8], 16) / 255,) if len(h) == 8 else ())


def rgb_to_hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c * 255))):02x}" for c in rgb)


def classify(rgb):
    h, s, v = colorsys.rgb_to_hsv(*rgb[:3])
    if rgb_to_hex(rgb[:3]) == "#15172a":
        return "outline"
    if (h < 0.11 or h > 0.95) and s > 0.45 and v > 0.55:
        return "accent"  # the red scarf and band
    if 0.04 < h < 0.12 and s < 0.45 and v > 0.8:
        return "skin"
    if s < 0.45 and v < 0.65:
        return "suit"
    return "other"


def recolour(value, fn):
    if isinstance(value, str) and value.startswith("#") and len(value) in (7, 9):
        rgb = hex_to_rgb(value)
        out = fn(rgb[:3], classify(rgb))
        return rgb_to_hex(out) + (value[7:9] if len(value) == 9 else "")
    if isinstance(value, list):
        return [recolour(v, fn) for v in value]
    if isinstance(value, dict):
        return {k: recolour(v, fn) for k, v in value.items()}
    return value


def skin_fn(suit, accent):
    def fn(rgb, kind):
        h, s, v = colorsys.rgb_to_hsv(*rgb)
        if kind == "suit" and suit:
            sh, ss, vs = suit
            return colorsys.hsv_to_rgb(sh, ss, min(1.0, v * vs))
        if kind == "accent" and accent is not None:
            return colorsys.hsv_to_rgb(accent, s, v)
        return rgb
    return fn


def blend_fn(target, amount, keep_outline=True):
    t = hex_to_rgb(target)

    def fn(rgb, kind):
        if keep_outline and kind == "outline":
            return rgb
        return tuple(c + (tc - c) * amount for c, tc in zip(rgb, t))
    return fn


def add_shapes(atlas, piece, shapes):
    if piece in atlas["pieces"]:
        atlas["pieces"][piece]["shapes"].extend(copy.deepcopy(shapes))


BRUISE = [{"type": "ellipse", "center": [0.06, 0.22], "radii": [0.07, 0.05], "fill": "#7a2f5c99"},
          {"type": "polyline", "points": [[-0.12, 0.3], [-0.04, 0.24]], "color": "#8e1b1b", "width": 0.025}]
TEAR = [{"type": "polyline", "points": [[-0.1, 0.35], [0.0, 0.28], [0.08, 0.36]], "color": "#d9d4cf", "width": 0.03},
        {"type": "ellipse", "center": [0.05, 0.15], "radii": [0.06, 0.04], "fill": "#6b1a1a88"}]
EMBERS = [{"type": "circle", "center": [0.05, 0.25], "radius": 0.025, "fill": "#ff8a1ecc"},
          {"type": "circle", "center": [-0.07, 0.12], "radius": 0.018, "fill": "#ffc14dcc"}]
SPARK = [{"type": "polyline", "points": [[-0.12, 0.4], [-0.02, 0.3], [-0.08, 0.22], [0.06, 0.1]],
          "color": "#fff6a0", "width": 0.03}]


def write(name, atlas):
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump(atlas, f, separators=(",", ":"))


def main():
    os.makedirs(OUT, exist_ok=True)
    catalogue = []
    for skin_id, name, suit, accent, icon in SKINS:
        normal = recolour(BASE, skin_fn(suit, accent))
        write(skin_id, normal)
        beaten = recolour(normal, lambda rgb, kind: tuple(c * 0.82 for c in rgb) if kind != "outline" else rgb)
        add_shapes(beaten, "Head", BRUISE)
        add_shapes(beaten, "Torso", TEAR)
        write(skin_id + "_Beaten", beaten)
        catalogue.append({"name": name, "id": skin_id, "unlockedIcon": "Icons/Skin_" + skin_id,
                          "lockedIcon": "Icons/SkinLocked", "iconColor": icon,
                          "skinAtlas": "Rigs/Skins/" + skin_id, "skinAtlasBeaten": "Rigs/Skins/" + skin_id + "_Beaten",
                          "isDefault": skin_id == "ninja"})
    burned = recolour(BASE, blend_fn("#2a201c", 0.72))
    add_shapes(burned, "Torso", EMBERS)
    add_shapes(burned, "Head", EMBERS)
    write("Burned", burned)
    shocked = recolour(BASE, blend_fn("#bff4ff", 0.6))
    add_shapes(shocked, "Torso", SPARK)
    write("Electrocuted", shocked)
    skins_list = {"BurnedSkinAtlas": "Skins/Burned", "ElectrocutedSkinAtlas": "Skins/Electrocuted", "skins": catalogue}
    with open(os.path.join(ROOT, "SkinsList.json"), "w") as f:
        json.dump(skins_list, f, indent=2)


if __name__ == "__main__":
    main()
