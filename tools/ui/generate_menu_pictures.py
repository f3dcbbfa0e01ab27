"""Draws the menus' pictures: the lock, the buttons' icons (white shapes, tinted when shown), the
selection outline of the cards and rows, the language flags and the banners of the game-mode and
difficulty cards. Writes content/ui/pictures/*.png and their sprite assets; the output is the
same on every run. (The grade badges and the rounded panel are tools/ui/generate_ui_sprites.py's.)

    python3 tools/ui/generate_menu_pictures.py [--content DIR]
"""

import argparse
import json
import math
import os

from png_file import write_png


def png(path, width, height, pixels):
    """An RGBA PNG; `pixels` is a list of rows from the top, each a list of (r, g, b, a) in 0..1."""
    def byte(v):
        return int(round(255 * max(0.0, min(1.0, v))))

    write_png(path, width, height, [[tuple(byte(c) for c in p) for p in row] for row in pixels])


def hex_colour(text, alpha=1.0):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4)) + (alpha,)


# --- signed distances of shapes (negative inside), in pixels ------------------------------------

def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def disc(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def bar(ax, ay, bx, by, width):
    return lambda x, y: segment_distance(x, y, ax, ay, bx, by) - width / 2


def box(x0, y0, x1, y1, radius=0.0):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius
    return d


def polygon(points):
    def d(x, y):
        inside = False
        n = len(points)
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        edge = min(segment_distance(x, y, *points[i], *points[(i + 1) % len(points)]) for i in range(len(points)))
        return -edge if inside else edge
    return d


def minus(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def upper(shape, limit):
    """The part of `shape` above the row `limit` (a hard edge at the cut)."""
    return lambda x, y: shape(x, y) if y <= limit else 99.0


def star_points(cx, cy, outer, inner, count=5, turn=0.0):
    points = []
    for i in range(count * 2):
        angle = math.pi / 2 + turn + i * math.pi / count
        r = outer if i % 2 == 0 else inner
        points.append((cx + r * math.cos(angle), cy - r * math.sin(angle)))
    return points


# --- drawing ----------------------------------------------------------------------------------

class Picture:
    def __init__(self, width, height, ground=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.rows = [[tuple(ground) for _ in range(width)] for _ in range(height)]

    def fill(self, shapes, colour):
        """Paints the union of `shapes` over what is there, with a one-pixel soft edge."""
        r, g, b, a = colour
        for y in range(self.height):
            row = self.rows[y]
            for x in range(self.width):
                d = min(s(x + 0.5, y + 0.5) for s in shapes)
                cover = max(0.0, min(1.0, 0.5 - d)) * a
                if cover <= 0.0:
                    continue
                pr, pg, pb, pa = row[x]
                out = cover + pa * (1 - cover)
                if out <= 0.0:
                    continue
                row[x] = ((r * cover + pr * pa * (1 - cover)) / out, (g * cover + pg * pa * (1 - cover)) / out,
                          (b * cover + pb * pa * (1 - cover)) / out, out)

    def gradient(self, top, bottom):
        for y in range(self.height):
            t = y / max(1, self.height - 1)
            c = tuple(top[i] * (1 - t) + bottom[i] * t for i in range(4))
            self.rows[y] = [c for _ in range(self.width)]

    def save(self, folder, name, border=None):
        png(os.path.join(folder, name + ".png"), self.width, self.height, self.rows)
        fields = {"texture": "ui/pictures/%s.png" % name, "rect": [0, 0, self.width, self.height]}
        if border:
            fields["border"] = border
        sprite = {"kind": "asset", "type": "Sprite", "name": name, "fields": fields}
        with open(os.path.join(folder, name + ".asset.json"), "w", encoding="utf-8") as f:
            f.write(json.dumps(sprite) + "\n")


WHITE = (1, 1, 1, 1)

def icon(shapes, size=96):
    p = Picture(size, size)
    p.fill(shapes, WHITE)
    return p


def icons():
    gear_teeth = [bar(48 + 26 * math.cos(a), 48 + 26 * math.sin(a), 48 + 40 * math.cos(a), 48 + 40 * math.sin(a), 14)
                  for a in (i * math.pi / 4 for i in range(8))]
    return {
        "icon_play": [polygon([(30, 18), (30, 78), (80, 48)])],
        "icon_options": [minus(lambda x, y: min(disc(48, 48, 30)(x, y), *(t(x, y) for t in gear_teeth)), disc(48, 48, 13))],
        "icon_notices": [polygon([(48, 10), (70, 26), (74, 62), (84, 72), (12, 72), (22, 62), (26, 26)]), disc(48, 82, 9)],
        "icon_exit": [minus(box(14, 12, 58, 84, 6), box(24, 22, 58, 74)), bar(40, 48, 82, 48, 10),
                      polygon([(70, 32), (88, 48), (70, 64)])],
        "icon_back": [bar(30, 48, 80, 48, 12), polygon([(12, 48), (40, 22), (40, 74)])],
        "icon_prev": [bar(62, 18, 34, 48, 12), bar(34, 48, 62, 78, 12)],
        "icon_next": [bar(34, 18, 62, 48, 12), bar(62, 48, 34, 78, 12)],
        "icon_camera": [minus(box(10, 10, 86, 86, 24), box(20, 20, 76, 76, 16)), ring(48, 48, 16, 9), disc(68, 28, 5)],
        "icon_note": [disc(34, 70, 14), bar(44, 70, 44, 14, 9), bar(44, 16, 72, 30, 9)],
        "icon_video": [minus(box(6, 18, 90, 78, 18), polygon([(38, 32), (38, 64), (64, 48)]))],
        "icon_store": [box(14, 34, 82, 86, 8), upper(ring(48, 34, 18, 8), 34)],
        "icon_check": [bar(18, 50, 40, 72, 12), bar(40, 72, 80, 26, 12)],
        "icon_language": [ring(48, 48, 36, 7), bar(12, 48, 84, 48, 6), bar(48, 12, 48, 84, 6),
                          lambda x, y: max(abs(math.hypot((x - 48) / 0.45, y - 48) - 36) * 0.45 - 3, disc(48, 48, 34)(x, y))],
        "lock": [minus(box(18, 44, 78, 88, 8), union(disc(48, 62, 7), bar(48, 62, 48, 76, 6))),
                 upper(ring(48, 40, 20, 10), 40), box(23, 38, 33, 48), box(63, 38, 73, 48)],
        "round": [disc(48, 48, 47)],
    }


def flag_br(width=120, height=84):
    p = Picture(width, height)
    p.fill([box(0, 0, width, height, 10)], hex_colour("#229E45"))
    cx, cy = width / 2, height / 2
    p.fill([polygon([(cx, 8), (width - 10, cy), (cx, height - 8), (10, cy)])], hex_colour("#F8E509"))
    p.fill([disc(cx, cy, 20)], hex_colour("#2B49A3"))
    p.fill([lambda x, y: abs(math.hypot(x - cx, y - cy + 34) - 44) - 2.5 if abs(x - cx) < 19 else 99], WHITE)
    return p


def flag_gb(width=120, height=84):
    p = Picture(width, height)
    field = box(0, 0, width, height, 10)
    p.fill([field], hex_colour("#1F3C88"))
    clip = lambda s: (lambda x, y: max(s(x, y), field(x, y)))
    p.fill([clip(bar(0, 0, width, height, 16)), clip(bar(0, height, width, 0, 16))], WHITE)
    p.fill([clip(bar(0, 0, width, height, 6)), clip(bar(0, height, width, 0, 6))], hex_colour("#C8102E"))
    p.fill([clip(box(width / 2 - 12, 0, width / 2 + 12, height)), clip(box(0, height / 2 - 12, width, height / 2 + 12))], WHITE)
    p.fill([clip(box(width / 2 - 7, 0, width / 2 + 7, height)), clip(box(0, height / 2 - 7, width, height / 2 + 7))],
           hex_colour("#C8102E"))
    return p


def wheelchair(ox, oy, s):
    """A manual wheelchair from the side with its rider, facing right, `s` pixels per unit."""
    def P(x, y):
        return ox + x * s, oy + y * s
    return [
        ring(*P(0, 0), 1.0 * s, 0.2 * s), disc(*P(0, 0), 0.15 * s), ring(*P(1.55, 0.7), 0.24 * s, 0.13 * s),
        bar(*P(-0.5, -0.75), *P(1.1, -0.75), 0.22 * s), bar(*P(-0.5, -0.75), *P(-0.7, -1.9), 0.22 * s),
        bar(*P(1.0, -0.75), *P(1.5, 0.45), 0.16 * s), bar(*P(1.4, 0.48), *P(1.95, 0.48), 0.16 * s),
        disc(*P(0.2, -2.55), 0.3 * s), bar(*P(0.1, -2.15), *P(0.0, -1.35), 0.36 * s),
        bar(*P(0.0, -1.35), *P(0.95, -1.35), 0.32 * s), bar(*P(0.95, -1.35), *P(1.2, -0.35), 0.26 * s),
        bar(*P(0.15, -1.95), *P(0.8, -1.6), 0.2 * s),
    ]


def hills(p, base_y, amplitude, colour, phase):
    p.fill([lambda x, y: base_y + amplitude * math.sin(x / p.width * 2 * math.pi * 1.5 + phase) - y], colour)


def checkered_flag(p, x0, y0, cell):
    p.fill([bar(x0, y0 - 4, x0, y0 + 5 * cell + 70, 6)], hex_colour("#2B2B2B"))
    for row in range(4):
        for col in range(6):
            colour = WHITE if (row + col) % 2 == 0 else hex_colour("#1A1A1A")
            p.fill([box(x0 + 3 + col * cell, y0 + row * cell, x0 + 3 + (col + 1) * cell, y0 + (row + 1) * cell)], colour)


def banner_ten_levels():
    p = Picture(512, 270)
    p.gradient(hex_colour("#5FA8E8"), hex_colour("#CFE8F7"))
    hills(p, 200, 14, hex_colour("#7BC27B"), 0.4)
    hills(p, 228, 10, hex_colour("#4E9E5A"), 2.2)
    p.fill([polygon([(250, 270), (512, 150), (512, 270)])], hex_colour("#8E9AA6"))
    checkered_flag(p, 410, 40, 14)
    p.fill(wheelchair(150, 196, 34), hex_colour("#14202C"))
    return p


def banner_coming_soon():
    p = Picture(512, 270)
    p.gradient(hex_colour("#2E4257"), hex_colour("#1E2A38"))
    hook = lambda x, y: ring(256, 96, 46, 24)(x, y) if (y <= 96 or (x >= 256 and y <= 124)) else 99.0
    p.fill([hook, bar(288, 118, 258, 150, 24), bar(258, 150, 258, 172, 24), disc(258, 214, 15)], hex_colour("#F2B632"))
    return p


def banner_difficulty(hard):
    p = Picture(360, 240)
    if hard:
        p.gradient(hex_colour("#7A2E2B"), hex_colour("#D9534F"))
        p.fill([polygon([(0, 240), (120, 110), (200, 240)]), polygon([(140, 240), (260, 70), (360, 160), (360, 240)])],
               hex_colour("#4A1C1A", 0.85))
        p.fill(wheelchair(66, 158, 16), WHITE)
    else:
        p.gradient(hex_colour("#2F7D4F"), hex_colour("#7BD39A"))
        hills(p, 190, 10, hex_colour("#215A39", 0.85), 1.0)
        p.fill(wheelchair(160, 150, 22), WHITE)
    return p


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    parser.add_argument("--content", default=os.path.join(root, "content"))
    args = parser.parse_args()
    folder = os.path.join(args.content, "ui", "pictures")
    os.makedirs(folder, exist_ok=True)
    for name, shapes in icons().items():
        icon(shapes).save(folder, name)
    # The outline of a selected card or row, for a sliced image: the corners keep their size and
    # follow the rounded panel's.
    outline = Picture(64, 64)
    outline.fill([minus(box(0, 0, 64, 64, 24), box(7, 7, 57, 57, 17))], WHITE)
    outline.save(folder, "rounded_outline", border=[24, 24, 24, 24])
    flag_br().save(folder, "flag_pt_br")
    flag_gb().save(folder, "flag_en")
    banner_ten_levels().save(folder, "banner_ten_levels")
    banner_coming_soon().save(folder, "banner_coming_soon")
    banner_difficulty(False).save(folder, "banner_easy")
    banner_difficulty(True).save(folder, "banner_hard")


if __name__ == "__main__":
    main()
