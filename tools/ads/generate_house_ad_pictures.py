"""Draws the pictures of the house ads: white shapes on a transparent ground, tinted by each ad's
text colour when shown. Writes content/ads/pictures/*.png and their sprite assets.

    python3 tools/ads/generate_house_ad_pictures.py [--content DIR]
"""

import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ui"))

from png_file import write_png  # noqa: E402

SIZE = 256  # pixels a side


def png(path, pixels):
    """An RGBA PNG of SIZE x SIZE alpha values (white), rows from the top."""
    write_png(path, SIZE, SIZE, [[(255, 255, 255, a) for a in row] for row in pixels])


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def draw(shapes):
    """Alpha per pixel: 1 inside any shape, a one-pixel soft edge. A shape is a signed distance
    function of the pixel centre (negative inside)."""
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            d = min(shape(x + 0.5, y + 0.5) for shape in shapes)
            row.append(int(round(255 * max(0.0, min(1.0, 0.5 - d)))))
        rows.append(row)
    return rows


def ring(cx, cy, radius, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - radius) - width / 2


def disc(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def bar(ax, ay, bx, by, width):
    return lambda x, y: segment_distance(x, y, ax, ay, bx, by) - width / 2


def wheelchair():
    """A manual wheelchair from the side, facing right, with its rider."""
    return [
        ring(104, 168, 62, 12), disc(104, 168, 9),      # the big wheel and its hub
        ring(200, 212, 14, 8),                          # the front caster
        bar(72, 120, 172, 120, 14),                     # the seat
        bar(72, 120, 60, 48, 14),                       # the backrest
        bar(60, 48, 42, 44, 10),                        # the push handle
        bar(164, 120, 196, 196, 10), bar(190, 198, 224, 198, 10),  # the front frame and the footrest
        disc(118, 34, 18),                              # the rider's head
        bar(110, 58, 104, 108, 22), bar(104, 108, 160, 108, 20), bar(160, 108, 176, 170, 16),  # body, thigh, shin
        bar(110, 70, 150, 92, 12),                      # the arm on the wheel
    ]


def star():
    """A five-pointed star in a ring: the badge of the best grade."""
    points = []
    for i in range(10):
        angle = math.pi / 2 + i * math.pi / 5
        r = 92 if i % 2 == 0 else 38
        points.append((128 + r * math.cos(angle), 128 - r * math.sin(angle)))

    def inside(x, y):
        # Even-odd fill of the star's outline; the distance to the outline gives the soft edge.
        hit = False
        for i in range(10):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % 10]
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        d = min(segment_distance(x, y, *points[i], *points[(i + 1) % 10]) for i in range(10))
        return -d if hit else d

    return [inside, ring(128, 128, 116, 10)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    parser.add_argument("--content", default=os.path.join(root, "content"))
    args = parser.parse_args()
    folder = os.path.join(args.content, "ads", "pictures")
    os.makedirs(folder, exist_ok=True)
    for name, shapes in (("wheelchair", wheelchair()), ("star", star())):
        png(os.path.join(folder, name + ".png"), draw(shapes))
        sprite = {"kind": "asset", "type": "Sprite", "name": name.capitalize(),
                  "fields": {"texture": "ads/pictures/%s.png" % name, "rect": [0, 0, SIZE, SIZE]}}
        with open(os.path.join(folder, name + ".asset.json"), "w", encoding="utf-8") as f:
            f.write(json.dumps(sprite) + "\n")


if __name__ == "__main__":
    main()
