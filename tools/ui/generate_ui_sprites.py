"""Draws the screens' pictures: the grade badges of the lobby and the in-game screens (a coloured
medal per grade, S to F, and a grey one for no grade; the letter is the badge's own label), and
the white rounded rectangle that sliced buttons and panels stretch. Writes content/ui/grades/*.png,
their sprite assets and the GradeBgData asset that lists them, and content/ui/sprites/rounded.*.

    python3 tools/ui/generate_ui_sprites.py [--content DIR]

The output is the same on every run.
"""

import argparse
import json
import math
import os
import struct
import zlib

SIZE = 128  # pixels a side

# Fill colours per grade, best to worst, then the badge of no grade ("--").
GRADES = [
    ("S", (242, 182, 50)), ("A", (76, 196, 106)), ("B", (58, 181, 201)), ("C", (74, 127, 224)),
    ("D", (154, 99, 216)), ("E", (229, 138, 58)), ("F", (216, 80, 74)), ("Null", (90, 102, 117)),
]


# The rounded rectangle: its size and corner radius in pixels; the corners are the sliced borders.
ROUNDED_SIZE = 64
ROUNDED_RADIUS = 24


def png(path, pixels):
    """An RGBA PNG of (r, g, b, a) tuples, rows from the top."""
    raw = b"".join(b"\x00" + b"".join(struct.pack("BBBB", *p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", len(pixels[0]), len(pixels), 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def coverage(distance):
    """How much of a pixel a shape covers at a signed distance (negative inside): a soft pixel edge."""
    return max(0.0, min(1.0, 0.5 - distance))


def shade(colour, factor):
    return tuple(max(0, min(255, int(round(c * factor)))) for c in colour)


def medal(colour):
    """A disc with a darker rim, a lighter inner ring and a soft highlight across its top half."""
    centre = SIZE / 2
    outer, rim, inner_ring = SIZE / 2 - 2, 9.0, 3.0
    rim_colour, ring_colour = shade(colour, 0.62), shade(colour, 1.25)
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            d = math.hypot(x + 0.5 - centre, y + 0.5 - centre)
            alpha = coverage(d - outer)
            if alpha <= 0.0:
                row.append((0, 0, 0, 0))
                continue
            # From the rim inwards: the rim, the thin light ring, then the face.
            rim_share = coverage(d - (outer - rim))
            face = colour if rim_share > 0.0 else rim_colour
            ring_share = coverage(abs(d - (outer - rim - inner_ring)) - inner_ring / 2)
            base = tuple(f * rim_share + r * (1 - rim_share) for f, r in zip(face, rim_colour))
            base = tuple(b * (1 - ring_share) + c * ring_share for b, c in zip(base, ring_colour))
            # A highlight that fades from the top of the face to its middle.
            if y + 0.5 < centre and d < outer - rim:
                light = 0.18 * (1 - (y + 0.5) / centre)
                base = tuple(b + (255 - b) * light for b in base)
            row.append(tuple(int(round(c)) for c in base) + (int(round(255 * alpha)),))
        rows.append(row)
    return rows


def rounded():
    """White, opaque inside a rectangle with round corners."""
    r, n = ROUNDED_RADIUS, ROUNDED_SIZE
    rows = []
    for y in range(n):
        row = []
        for x in range(n):
            # Distance to the rectangle shrunk by the radius, less the radius.
            dx = max(abs(x + 0.5 - n / 2) - (n / 2 - r), 0.0)
            dy = max(abs(y + 0.5 - n / 2) - (n / 2 - r), 0.0)
            row.append((255, 255, 255, int(round(255 * coverage(math.hypot(dx, dy) - r)))))
        rows.append(row)
    return rows


def write_json(path, data):
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(data, ensure_ascii=False) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    parser.add_argument("--content", default=os.path.join(root, "content"))
    args = parser.parse_args()
    folder = os.path.join(args.content, "ui", "grades")
    os.makedirs(folder, exist_ok=True)
    entries = []
    for grade, colour in GRADES:
        name = grade.lower()
        png(os.path.join(folder, name + ".png"), medal(colour))
        write_json(os.path.join(folder, name + ".asset.json"),
                   {"kind": "asset", "type": "Sprite", "name": "Grade " + grade,
                    "fields": {"texture": "ui/grades/%s.png" % name, "rect": [0, 0, SIZE, SIZE]}})
        entries.append({"bg": {"path": "ui/grades/" + name}, "gradeEnum": grade})
    write_json(os.path.join(folder, "grade_backgrounds.asset.json"),
               {"kind": "asset", "type": "GradeBgData", "name": "Grade backgrounds", "fields": {"bgDataList": entries}})
    sprites = os.path.join(args.content, "ui", "sprites")
    textures = os.path.join(args.content, "ui", "textures")
    png(os.path.join(textures, "rounded.png"), rounded())
    r = ROUNDED_RADIUS
    write_json(os.path.join(sprites, "rounded.asset.json"),
               {"kind": "asset", "type": "Sprite", "name": "Rounded",
                "fields": {"texture": "ui/textures/rounded.png", "rect": [0, 0, ROUNDED_SIZE, ROUNDED_SIZE],
                           "border": [r, r, r, r]}})


if __name__ == "__main__":
    main()
