#!/usr/bin/env python3
"""Lays out a chain of jointed links along a polyline and writes it as a prop template.

    tools/lay_chain.py tools/chains/HangingChain.json resources/Props/HangingChain.json

The recipe (JSON) gives the chain's authoring settings; only the written template is used by the
game. Recipe keys and defaults:
  name                         template root name ("Chain")
  nodes                        polyline corners, local ([[-3, 0], [3, 0]])
  SegmentsPrefabs              link sprites (["Props/ChainLink"])
  SegmentsMode                 "RoundRobin" or "Random" (seeded, so the output is repeatable)
  OverflowMode                 "Round" (nearest count), "Shrink" (one more link, squeezed), "Extend" (one fewer, stretched)
  linkLength                   drawn length of one link (0.6)
  overlapFactor                links overlap by this fraction of their length when negative (-0.23)
  useBendLimit, bendLimit      hinge limits between links, degrees (true, 45)
  HangFirstSegment, HangLastSegment   pin the ends to the world and show their pins (false, false)
  FirstSegmentConnectionAnchor, LastSegmentConnectionAnchor   where the end joints hold, in the
                               end links' frames ([0, half the spacing] and [0, -half])
  firstConnectedBody, lastConnectedBody   paths (from a link) of outside bodies the ends hang from
  BreakableJoints, BreakForce  joints break above this pull (false, 100)
  WithPhysics                  false: plain sprites, no bodies or joints (true)
  line                         also draw a cord through the joints (false)
"""
import json
import math
import random
import sys


def polyline_points(nodes, count):
    """`count` + 1 evenly spaced points along the polyline, ends included."""
    lengths = [math.dist(a, b) for a, b in zip(nodes, nodes[1:])]
    total = sum(lengths)
    out = []
    for k in range(count + 1):
        d = total * k / count
        for (a, b), seg in zip(zip(nodes, nodes[1:]), lengths):
            if d <= seg or (a, b) == (nodes[-2], nodes[-1]):
                t = 0.0 if seg == 0 else min(d / seg, 1.0)
                out.append([a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t])
                break
            d -= seg
    return out, total


def link_count(total, step, mode):
    exact = total / step
    if mode == "Shrink":
        n = math.ceil(exact)
    elif mode == "Extend":
        n = math.floor(exact)
    else:
        n = round(exact)
    return max(1, n)


def hinge(anchor, connected, recipe, limits):
    j = {"type": "HingeJoint2D", "anchor": anchor, "autoConfigureConnectedAnchor": True}
    if connected:
        j["connectedBody"] = connected
    if limits:
        j["useLimits"] = True
        j["limits"] = {"min": -recipe.get("bendLimit", 45), "max": recipe.get("bendLimit", 45)}
    if recipe.get("BreakableJoints", False):
        j["breakForce"] = recipe.get("BreakForce", 100)
    return j


def lay_chain(recipe):
    nodes = recipe.get("nodes", [[-3, 0], [3, 0]])
    if len(nodes) < 2:
        raise ValueError("a chain needs at least two nodes")
    sprites = recipe.get("SegmentsPrefabs", ["Props/ChainLink"])
    length = recipe.get("linkLength", 0.6)
    step = length * (1.0 + recipe.get("overlapFactor", -0.23))
    if step <= 0:
        raise ValueError("overlapFactor leaves no room between links")
    _, total = polyline_points(nodes, 1)
    count = link_count(total, step, recipe.get("OverflowMode", "Round"))
    points, _ = polyline_points(nodes, count)
    spacing = total / count
    physics = recipe.get("WithPhysics", True)
    bend = recipe.get("useBendLimit", True)
    rng = random.Random(7)

    links = []
    for i in range(count):
        a, b = points[i], points[i + 1]
        angle = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0])) + 90.0  # a link's length runs down its y
        sprite = sprites[i % len(sprites)] if recipe.get("SegmentsMode", "RoundRobin") == "RoundRobin" else rng.choice(sprites)
        link = {"name": f"Segment_{i}", "layer": "Rope",
                "position": [round((a[0] + b[0]) / 2, 4), round((a[1] + b[1]) / 2, 4)],
                "rotation": round(angle, 3),
                "components": [{"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": i % 2}],
                "children": []}
        if physics:
            link["components"] += [
                {"type": "Rigidbody2D", "mass": 0.2, "angularDrag": 0.5},
                {"type": "BoxCollider2D", "size": [0.14, round(spacing, 4)]}]
            top = [0, round(spacing / 2, 4)]
            if i == 0:
                first = recipe.get("firstConnectedBody")
                if first or recipe.get("HangFirstSegment", False):
                    link["components"].append(
                        hinge(recipe.get("FirstSegmentConnectionAnchor", top), first, recipe, False))
            else:
                link["components"].append(hinge(top, f"../Segment_{i - 1}", recipe, bend))
            if i == count - 1:
                last = recipe.get("lastConnectedBody")
                if last or recipe.get("HangLastSegment", False):
                    link["components"].append(
                        hinge(recipe.get("LastSegmentConnectionAnchor", [0, -top[1]]), last, recipe, False))
        if i == 0:
            link["children"].append(pin("FirstPin", [0, round(spacing / 2, 4)]))
        if i == count - 1:
            link["children"].append(pin("LastPin", [0, -round(spacing / 2, 4)]))
        links.append(link)

    root = {"name": recipe.get("name", "Chain"), "layer": "Rope",
            "components": [{"type": "Rope", "HangFirstSegment": recipe.get("HangFirstSegment", False),
                            "HangLastSegment": recipe.get("HangLastSegment", False)}],
            "children": links}
    if recipe.get("line", False):
        root["components"] += [{"type": "LineRenderer", "width": 0.06, "startColor": "#2b2118", "endColor": "#2b2118"},
                               {"type": "RopeLineRenderer"}]
    return root


def pin(name, at):
    return {"name": name, "active": False, "position": at,
            "components": [{"type": "SpriteRenderer", "sprite": "Props/ChainPin", "sortingOrder": 3}]}


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    with open(argv[1]) as f:
        recipe = json.load(f)
    try:
        chain = lay_chain(recipe)
    except ValueError as e:
        print(f"{argv[1]}: {e}", file=sys.stderr)
        return 1
    with open(argv[2], "w") as f:
        f.write(f"// Laid out by tools/lay_chain.py from {argv[1]}; edit the recipe and run it again.\n")
        json.dump(chain, f, indent=1)
        f.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
