#!/usr/bin/env python3
"""Draws the game's pictures into assets/ as PNG files, in one flat top-down style.

Needs Python 3 with NumPy (Debian: python3-numpy). Run:  python3 tools/make_pictures.py
Shapes are signed-distance fields filled with flat colours and a dark outline, sampled 3x3
per pixel for smooth edges. Nothing random is used, so a rerun writes the same files.
A sprite is 100 pixels per world unit, so a 100-pixel picture covers the one unit the
labelled stand-in shape covered. The paths must match game/presentation/art/GameArt.cpp;
the asset test checks that every path listed there exists.

Written (relative to assets/):
  Art/Towers/Cannon<k>_L<l>[_Base|_Turret].png  every tower kind at in-battle levels 0-4
  Art/Enemies/Enemy<id>.png                      the 47 enemy kinds facing right (and the scout's
                                                 second look, Enemy111_Look1)
  Art/Bosses/*.png, Art/Enemies/EnemyTurret_*.png the map bosses, their parts and the enemy turret
  Art/Items/Item<id>.png                         the battle items (the supergun is tower 106)
  Art/Items/Parts/*.png                          the items in action (mine, ring, sweeps, bomb,
                                                 strike blast, reload dial, tutorial hand)
  Art/Efx/<effect kind name>.png                 the 32 effect kinds
  Art/Projectiles/*.png                          shots flying right; beams to stretch
  Art/Shots/*.png                                shots pointing up, filling their square, laid
                                                 on the battle's shot boxes; the map flags
  Art/Marks/*.png                                small battle marks (padlock, move arrows,
                                                 pedestal, glows, charge stages, aim dots,
                                                 the first battle's guide ring and arrow)
  Art/Hud/*.png, Art/Buttons/*.png, Art/Boards/*.png, Art/Roads/*.png
  Art/Screens/TitleBg<1-3>.png, Art/Screens/MapBg.png  the title's and map screen's backdrops
  Art/Screens/SpaceShip.png                      the map-1 spaceship seen from above
  Art/Screens/StoryLeader.png                    the enemy leader of map 1's story
  Art/Campaign/*.png                             the map screen's flags, boxes, stars, hand,
                                                 marker, road, bubble, play mark, ground tile
  map/Land.png (build spot), map/Wall.png, map/Bg*.png (backgrounds) and map/<nameMap>.png
  (the roads of each shipped map, read from its template, over a sea with its shore drawn
  round the map's boat lanes)
"""

import json
import math
import os
import struct
import zlib

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "assets")
PPU = 100  # pixels per world unit
SS = 3  # samples per pixel along each axis
OUTLINE = (0.13, 0.13, 0.16)

# --- canvas ----------------------------------------------------------------------------


class Canvas:
    """Coordinates are centred units: x right, y up, one unit = scale pixels."""

    def __init__(self, w, h, scale=50.0, ss=SS):
        self.w, self.h, self.ss, self.scale = w, h, ss, scale
        self.rgb = np.zeros((h * ss, w * ss, 3))
        self.a = np.zeros((h * ss, w * ss))

    def grid(self, box):
        """Sample coordinates of the part of the canvas the box (x0, y0, x1, y1) covers."""
        s, ss = self.scale, self.ss
        W, H = self.w * ss, self.h * ss
        c0 = max(0, int((box[0] * s + self.w / 2) * ss) - 2)
        c1 = min(W, int((box[2] * s + self.w / 2) * ss) + 3)
        r0 = max(0, int((self.h / 2 - box[3] * s) * ss) - 2)
        r1 = min(H, int((self.h / 2 - box[1] * s) * ss) + 3)
        if c0 >= c1 or r0 >= r1:
            return None
        xs = ((np.arange(c0, c1) + 0.5) / ss - self.w / 2) / s
        ys = (self.h / 2 - (np.arange(r0, r1) + 0.5) / ss) / s
        X, Y = np.meshgrid(xs, ys)
        return (slice(r0, r1), slice(c0, c1)), X, Y

    def paint(self, sdf, box, colour, alpha=1.0, grow=0.0):
        g = self.grid((box[0] - grow, box[1] - grow, box[2] + grow, box[3] + grow))
        if g is None:
            return
        sl, X, Y = g
        m = (sdf(X, Y) < grow) * alpha
        col = np.asarray(colour[:3], dtype=float)
        self._blend(sl, col, m)

    def _blend(self, sl, col, m):
        """Straight-alpha "over": a see-through stroke on an empty canvas keeps its colour."""
        a0 = self.a[sl]
        a1 = a0 + m * (1 - a0)
        keep = (a0 * (1 - m))[..., None]
        self.rgb[sl] = np.where(a1[..., None] > 0,
                                (self.rgb[sl] * keep + col * m[..., None]) / np.maximum(a1[..., None], 1e-9), 0)
        self.a[sl] = a1

    def shape(self, sdf, box, colour, outline=0.05, alpha=1.0, line=OUTLINE):
        if outline > 0:
            self.paint(sdf, box, line, alpha, outline)
        self.paint(sdf, box, colour, alpha)

    def over(self, top):
        """Lays a canvas of the same size over this one."""
        self._blend((slice(None), slice(None)), top.rgb, top.a)

    def save(self, rel):
        ss = self.ss
        a = self.a.reshape(self.h, ss, self.w, ss).mean(axis=(1, 3))
        prem = (self.rgb * self.a[..., None]).reshape(self.h, ss, self.w, ss, 3).mean(axis=(1, 3))
        rgb = np.where(a[..., None] > 0, prem / np.maximum(a[..., None], 1e-9), 0)
        img = np.concatenate([rgb, a[..., None]], axis=2)
        write_png(os.path.join(ASSETS, rel + ".png"), (np.clip(img, 0, 1) * 255 + 0.5).astype(np.uint8))


def write_png(path, img):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    h, w, _ = img.shape
    raw = b"".join(b"\x00" + img[y].tobytes() for y in range(h))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


# --- shapes: (sdf, bounding box) -------------------------------------------------------


def rot(X, Y, cx, cy, ang):
    c, s = math.cos(-ang), math.sin(-ang)
    dx, dy = X - cx, Y - cy
    return dx * c - dy * s, dx * s + dy * c


def circle(cx, cy, r):
    return (lambda X, Y: np.hypot(X - cx, Y - cy) - r), (cx - r, cy - r, cx + r, cy + r)


def ring(cx, cy, r, width):
    return (lambda X, Y: np.abs(np.hypot(X - cx, Y - cy) - r) - width / 2), (cx - r - width, cy - r - width,
                                                                              cx + r + width, cy + r + width)


def ellipse(cx, cy, rx, ry, ang=0.0):
    def f(X, Y):
        u, v = rot(X, Y, cx, cy, ang)
        k = np.hypot(u / rx, v / ry)
        return (k - 1) * min(rx, ry)

    R = max(rx, ry)
    return f, (cx - R, cy - R, cx + R, cy + R)


def box(cx, cy, w, h, ang=0.0, r=0.0):
    def f(X, Y):
        u, v = rot(X, Y, cx, cy, ang)
        qx, qy = np.abs(u) - (w / 2 - r), np.abs(v) - (h / 2 - r)
        return np.hypot(np.maximum(qx, 0), np.maximum(qy, 0)) + np.minimum(np.maximum(qx, qy), 0) - r

    R = math.hypot(w, h) / 2
    return f, (cx - R, cy - R, cx + R, cy + R)


def capsule(x0, y0, x1, y1, width):
    def f(X, Y):
        dx, dy = x1 - x0, y1 - y0
        L2 = dx * dx + dy * dy or 1e-9
        t = np.clip(((X - x0) * dx + (Y - y0) * dy) / L2, 0, 1)
        return np.hypot(X - x0 - t * dx, Y - y0 - t * dy) - width / 2

    r = width / 2
    return f, (min(x0, x1) - r, min(y0, y1) - r, max(x0, x1) + r, max(y0, y1) + r)


def poly(pts):
    P = np.asarray(pts, dtype=float)

    def f(X, Y):
        d = np.full(X.shape, np.inf)
        inside = np.zeros(X.shape, dtype=bool)
        n = len(P)
        for i in range(n):
            (ax, ay), (bx, by) = P[i], P[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            L2 = ex * ex + ey * ey or 1e-9
            t = np.clip(((X - ax) * ex + (Y - ay) * ey) / L2, 0, 1)
            d = np.minimum(d, np.hypot(X - ax - t * ex, Y - ay - t * ey))
            cond = (ay > Y) != (by > Y)
            xint = ax + (Y - ay) * ex / (ey if ey else 1e-9)
            inside ^= cond & (X < xint)
        return np.where(inside, -d, d)

    return f, (P[:, 0].min(), P[:, 1].min(), P[:, 0].max(), P[:, 1].max())


def star_pts(cx, cy, r0, r1, n, ang=math.pi / 2):
    return [(cx + (r0 if i % 2 == 0 else r1) * math.cos(ang + i * math.pi / n),
             cy + (r0 if i % 2 == 0 else r1) * math.sin(ang + i * math.pi / n)) for i in range(2 * n)]


def draw(c, shp, colour, outline=0.05, alpha=1.0):
    c.shape(shp[0], shp[1], colour, outline, alpha)


def shade(col, k):
    return tuple(min(1.0, max(0.0, v * k)) for v in col)


def hexc(s):
    return tuple(int(s[i:i + 2], 16) / 255 for i in (0, 2, 4))


# --- towers ----------------------------------------------------------------------------
# kind: (name, body colour, accent colour, turret drawer). The turret points up; the base
# is square with one gold pip per in-battle level on its lower edge.

GOLD = hexc("f2c14e")


def base(c, body, level):
    draw(c, box(0, 0, 1.55, 1.55, 0, 0.25), shade(body, 0.75))
    draw(c, box(0, 0, 1.3, 1.3, 0, 0.18), shade(body, 0.95), 0.03)
    for i in range(level):
        draw(c, circle(-0.48 + i * 0.24, -0.62, 0.08), GOLD, 0.025)


def t_machinegun(c, col, acc, lv):
    barrels = [1, 2, 2, 3, 4][lv]
    for i in range(barrels):
        x = (i - (barrels - 1) / 2) * 0.16
        draw(c, box(x, 0.45, 0.11, 0.65 + 0.04 * lv), shade(acc, 0.6), 0.03)
    draw(c, circle(0, 0, 0.42 + 0.02 * lv), col)
    draw(c, box(0, -0.05, 0.35, 0.25, 0, 0.05), acc, 0.03)


def t_slow(c, col, acc, lv):
    for i in range(lv + 1):
        draw(c, ring(0, 0, 0.3 + 0.1 * i, 0.04), acc, 0.0, 0.8)
    draw(c, circle(0, 0, 0.32), col)
    draw(c, circle(-0.08, 0.08, 0.12), shade(acc, 1.2), 0.0)
    draw(c, box(0, 0.45, 0.14, 0.3, 0, 0.05), shade(acc, 0.7), 0.03)


def t_laser(c, col, acc, lv):
    draw(c, box(0, 0.45, 0.16 + 0.02 * lv, 0.8, 0, 0.06), shade(col, 0.6), 0.03)
    draw(c, circle(0, 0.82, 0.09 + 0.01 * lv), acc, 0.03)
    draw(c, ellipse(0, 0, 0.38, 0.44), col)
    for i in range(lv + 1):
        draw(c, box(0, -0.2 + 0.09 * i, 0.4, 0.04), acc, 0.0)


def t_rocket(c, col, acc, lv):
    rows, cols = [(1, 2), (2, 2), (2, 3), (3, 3), (3, 4)][lv]
    w, h = 0.2 * cols + 0.12, 0.22 * rows + 0.2
    draw(c, box(0, 0.1, w, h, 0, 0.06), col)
    for r in range(rows):
        for k in range(cols):
            x = (k - (cols - 1) / 2) * 0.2
            y = 0.1 + (r - (rows - 1) / 2) * 0.22
            draw(c, circle(x, y, 0.075), shade(col, 0.4), 0.0)
            draw(c, circle(x, y + 0.02, 0.04), acc, 0.0)


def t_flame(c, col, acc, lv):
    draw(c, poly([(-0.1, 0.2), (0.1, 0.2), (0.22 + 0.03 * lv, 0.85), (-0.22 - 0.03 * lv, 0.85)]), shade(col, 0.6))
    draw(c, ellipse(0, 0.86, 0.22 + 0.03 * lv, 0.06), acc, 0.03)
    for i in range(1 + (lv + 1) // 2):
        x = (i - (lv + 1) // 4) * 0.28
        draw(c, ellipse(x, -0.2, 0.14, 0.26), shade(acc, 0.8), 0.04)
    draw(c, circle(0, 0.1, 0.26), col)


def t_lightning(c, col, acc, lv):
    for i in range(3):
        a = math.pi / 2 + i * 2 * math.pi / 3
        draw(c, capsule(0, 0, 0.5 * math.cos(a), 0.5 * math.sin(a), 0.1), shade(col, 0.6), 0.03)
    for i in range(lv + 2):
        draw(c, ring(0, 0, 0.12 + 0.07 * i, 0.035), acc if i % 2 == 0 else col, 0.02)
    draw(c, circle(0, 0, 0.12), (1, 1, 0.8), 0.03)


def t_slowbomb(c, col, acc, lv):
    draw(c, circle(0, 0.15, 0.3 + 0.03 * lv), shade(col, 0.6))
    draw(c, circle(0, 0.15, 0.2 + 0.03 * lv), shade(col, 0.3), 0.0)
    draw(c, box(0, -0.3, 0.6, 0.22, 0, 0.06), col, 0.04)
    for i in range(lv + 1):
        draw(c, circle(-0.24 + i * 0.12, -0.3, 0.04), acc, 0.0)


def t_heal(c, col, acc, lv):
    draw(c, circle(0, 0, 0.44), col)
    draw(c, box(0, 0, 0.5, 0.16, 0, 0.04), acc, 0.03)
    draw(c, box(0, 0, 0.16, 0.5, 0, 0.04), acc, 0.03)
    for i in range(lv):
        a = math.pi / 2 + i * math.pi / 2 + math.pi / 4
        draw(c, circle(0.52 * math.cos(a), 0.52 * math.sin(a), 0.08), acc, 0.03)


def t_multilaser(c, col, acc, lv):
    n = [2, 3, 3, 4, 5][lv]
    spread = 0.9
    for i in range(n):
        a = math.pi / 2 + (i - (n - 1) / 2) * spread / max(1, n - 1) * 1.2
        x, y = 0.75 * math.cos(a), 0.75 * math.sin(a)
        draw(c, capsule(0, 0, x, y, 0.12), shade(col, 0.6), 0.03)
        draw(c, circle(x, y, 0.07), acc, 0.03)
    draw(c, circle(0, 0, 0.36), col)
    draw(c, circle(0, 0, 0.14), acc, 0.03)


def t_machinelightning(c, col, acc, lv):
    for x in (-0.14, 0.14):
        draw(c, box(x, 0.45, 0.1, 0.7), shade(col, 0.55), 0.03)
    draw(c, box(0, 0, 0.7, 0.6, 0, 0.12), col)
    for i in range(lv + 1):
        draw(c, ring(0, 0, 0.1 + 0.05 * i, 0.025), acc, 0.0)


def t_item(c, col, acc, lv):
    draw(c, poly(star_pts(0, 0, 0.5, 0.22, 3)), col)
    draw(c, poly(star_pts(0, 0, 0.28, 0.12, 3)), acc, 0.03)
    for i in range(lv):
        draw(c, ring(0, 0, 0.56 + 0.06 * i, 0.025), acc, 0.0, 0.7)


TOWERS = {
    1: ("MachineGun", hexc("6d8b3a"), hexc("c9d66b"), t_machinegun),
    2: ("Slow", hexc("3a8fb0"), hexc("bff0ff"), t_slow),
    3: ("Laze", hexc("a8323a"), hexc("ff7b7b"), t_laser),
    4: ("Rocket", hexc("c86b28"), hexc("ffd166"), t_rocket),
    5: ("BurnBire", hexc("8a2a1a"), hexc("ff9a3c"), t_flame),
    6: ("Lightning", hexc("5a3e9e"), hexc("f5e960"), t_lightning),
    7: ("SlowBomb", hexc("2e7d6f"), hexc("9ff3d9"), t_slowbomb),
    8: ("SupportHeart", hexc("e8e1e6"), hexc("e0457b"), t_heal),
    9: ("MultileLaze", hexc("8e2d8a"), hexc("ff9bf1"), t_multilaser),
    10: ("MachineLighning", hexc("2f4f9e"), hexc("8fd3ff"), t_machinelightning),
    106: ("Item6", hexc("b08a2e"), hexc("fff3a0"), t_item),
}


def tower_name(kind):
    return "CannonItem6" if kind == 106 else f"Cannon{kind}"


# The turret is drawn larger than the base's scale so that, seen small on the battlefield,
# its silhouette (barrels, dome, dish, coil, launcher) carries the kind.
TURRET_SCALE = 60


def draw_towers():
    for kind, (_, col, acc, turret) in TOWERS.items():
        body = shade(col, 0.8)
        for lv in range(5):
            stem = f"Art/Towers/{tower_name(kind)}_L{lv}"
            c = Canvas(100, 100)
            base(c, body, lv)
            c.save(stem + "_Base")
            c = Canvas(100, 100, TURRET_SCALE)
            turret(c, col, acc, lv)
            c.save(stem + "_Turret")
            c = Canvas(100, 100)
            base(c, body, lv)
            top = Canvas(100, 100, TURRET_SCALE)
            turret(top, col, acc, lv)
            c.over(top)
            c.save(stem)


# --- enemies ---------------------------------------------------------------------------
# Facing right. Each kind: (drawer, size 0-1 of the canvas, body colour, accent, extra).

LAND, SEA, AIR, BOSS = hexc("8b7a4e"), hexc("4a6a8f"), hexc("7d6aa8"), hexc("b3342e")


def e_soldier(c, s, col, acc, x):
    draw(c, ellipse(-0.05 * s, 0, 0.32 * s, 0.55 * s), col)
    draw(c, capsule(0.05 * s, -0.2 * s, 0.7 * s, -0.2 * s, 0.1 * s), shade(acc, 0.5), 0.03)
    draw(c, circle(0, 0, 0.28 * s), acc)
    if x:
        draw(c, circle(-0.3 * s, 0.0, 0.16 * s), hexc("f2c14e"), 0.03)


def e_bombcarrier(c, s, col, acc, x):
    """A runner with a big striped bomb on its back: it blows up when it leaves play."""
    draw(c, ellipse(0.05 * s, 0, 0.3 * s, 0.5 * s), col)
    draw(c, circle(0.12 * s, 0, 0.24 * s), acc)
    draw(c, circle(-0.42 * s, 0, 0.36 * s), (0.16, 0.16, 0.18))
    for y in (-0.14, 0.14):
        draw(c, box(-0.42 * s, y * s, 0.6 * s, 0.07 * s), hexc("f2c14e"), 0.0)
    draw(c, capsule(-0.7 * s, 0.2 * s, -0.9 * s, 0.38 * s, 0.06 * s), hexc("c9b27a"), 0.02)
    draw(c, circle(-0.92 * s, 0.4 * s, 0.07 * s), hexc("ff5a1f"), 0.0)


def e_seaboss(c, s, col, acc, x):
    """A wide armoured hull with a laser dish at the bow and guns along its deck."""
    L = 1.05 * s
    draw(c, poly([(-L, -0.48 * s), (0.45 * L, -0.48 * s), (L, -0.12 * s), (L, 0.12 * s), (0.45 * L, 0.48 * s),
                  (-L, 0.48 * s), (-1.1 * L, 0)]), col)
    draw(c, box(-0.2 * L, 0, 0.9 * L, 0.56 * s, 0, 0.1 * s), shade(col, 1.35), 0.03)
    for gx in (-0.75, -0.45):
        draw(c, circle(gx * L, 0.3 * s, 0.11 * s), acc, 0.03)
        draw(c, circle(gx * L, -0.3 * s, 0.11 * s), acc, 0.03)
    draw(c, circle(0.45 * L, 0, 0.3 * s), shade(col, 0.6))
    draw(c, ring(0.45 * L, 0, 0.2 * s, 0.06 * s), hexc("ff6b6b"), 0.02)
    draw(c, box(0.8 * L, 0, 0.5 * L, 0.1 * s), hexc("ff6b6b"), 0.03)
    draw(c, circle(0.45 * L, 0, 0.1 * s), hexc("ffd0d0"), 0.02)


def e_car(c, s, col, acc, x):
    for wx in (-0.5, 0.5):
        for wy in (-0.45, 0.45):
            draw(c, box(wx * s, wy * s, 0.32 * s, 0.14 * s, 0, 0.04 * s), OUTLINE, 0.0)
    draw(c, box(0, 0, 1.4 * s, 0.8 * s, 0, 0.15 * s), col)
    draw(c, box(0.3 * s, 0, 0.35 * s, 0.6 * s, 0, 0.08 * s), acc, 0.03)
    if x:
        draw(c, capsule(-0.1 * s, 0, 0.6 * s, 0, 0.1 * s), shade(col, 0.5), 0.03)


def e_tank(c, s, col, acc, x):
    barrels, turret = x
    for wy in (-0.42, 0.42):
        draw(c, box(0, wy * s, 1.5 * s, 0.26 * s, 0, 0.08 * s), shade(col, 0.45))
    draw(c, box(0, 0, 1.3 * s, 0.72 * s, 0, 0.1 * s), col)
    for i in range(barrels):
        y = (i - (barrels - 1) / 2) * 0.16 * s
        draw(c, box(0.55 * s, y, 0.8 * s, 0.1 * s), shade(acc, 0.6), 0.03)
    draw(c, circle(-0.05 * s, 0, turret * s), acc)


def e_walker(c, s, col, acc, x):
    for a in (0.6, 2.5, -0.6, -2.5):
        draw(c, capsule(0, 0, 0.75 * s * math.cos(a), 0.75 * s * math.sin(a), 0.14 * s), shade(col, 0.5), 0.03)
    draw(c, box(0, 0, 0.8 * s, 0.7 * s, 0, 0.2 * s), col)
    draw(c, box(0.5 * s, 0, 0.4 * s, 0.12 * s), shade(acc, 0.6), 0.03)
    draw(c, circle(0, 0, 0.22 * s), acc)


def e_boss(c, s, col, acc, x):
    """Large and unique: a hull, a ring of armour and its own weapon (x)."""
    draw(c, poly(star_pts(0, 0, 0.95 * s, 0.8 * s, 8, 0)), shade(col, 0.6))
    draw(c, box(0, 0, 1.4 * s, 1.1 * s, 0, 0.25 * s), col)
    draw(c, circle(-0.1 * s, 0, 0.42 * s), acc)
    if x == "laser":
        draw(c, box(0.55 * s, 0, 0.9 * s, 0.12 * s), hexc("ff6b6b"), 0.03)
        draw(c, circle(1.0 * s, 0, 0.1 * s), hexc("ffd0d0"), 0.03)
    elif x == "drop":
        for y in (-0.3, 0.3):
            draw(c, box(-0.1 * s, y * s, 0.5 * s, 0.22 * s, 0, 0.05 * s), hexc("8b7a4e"), 0.03)
    elif x == "randdrop":
        for i, y in enumerate((-0.3, 0, 0.3)):
            draw(c, circle(-0.1 * s, y * s, 0.12 * s), [hexc("8b7a4e"), hexc("c9d66b"), hexc("e0a040")][i], 0.03)
    elif x == "rocket":
        for y in (-0.3, -0.1, 0.1, 0.3):
            draw(c, box(0.4 * s, y * s, 0.5 * s, 0.12 * s, 0, 0.05 * s), hexc("ffd166"), 0.03)
    elif x in ("mg", "mgbullet"):
        for y in (-0.12, 0, 0.12):
            draw(c, box(0.6 * s, y * s, 0.9 * s, 0.07 * s), shade(acc, 0.5), 0.02)
        if x == "mgbullet":
            draw(c, circle(-0.1 * s, 0, 0.2 * s), hexc("f2c14e"), 0.03)
    elif x == "shield":
        draw(c, ring(0, 0, 0.9 * s, 0.1 * s), hexc("8fd3ff"), 0.03, 0.8)
    elif x == "lock":
        draw(c, box(-0.1 * s, 0, 0.36 * s, 0.3 * s, 0, 0.05 * s), hexc("f2c14e"), 0.03)
        draw(c, ring(-0.1 * s, 0.17 * s, 0.12 * s, 0.06 * s), hexc("f2c14e"), 0.02)
    elif x == "fortress":
        for a in range(4):
            ang = a * math.pi / 2 + math.pi / 4
            draw(c, circle(0.62 * s * math.cos(ang), 0.5 * s * math.sin(ang), 0.18 * s), shade(acc, 0.8), 0.03)


def e_post(c, s, col, acc, x):
    draw(c, poly(star_pts(0, 0, 0.7 * s, 0.55 * s, 6, 0)), col)
    draw(c, box(0.45 * s, 0, 0.7 * s, 0.14 * s), shade(acc, 0.5), 0.03)
    draw(c, circle(0, 0, 0.3 * s), acc)


def e_boat(c, s, col, acc, x):
    guns, length = x
    L = length * s
    draw(c, poly([(-L, -0.32 * s), (0.5 * L, -0.32 * s), (L, 0), (0.5 * L, 0.32 * s), (-L, 0.32 * s)]), col)
    draw(c, box(-0.15 * L, 0, 0.5 * L, 0.36 * s, 0, 0.06 * s), shade(col, 1.4), 0.03)
    for i in range(guns):
        gx = -0.7 * L + (i + 0.5) * 1.3 * L / guns
        draw(c, circle(gx, 0, 0.12 * s), acc, 0.03)
        draw(c, box(gx + 0.15 * s, 0, 0.25 * s, 0.05 * s), shade(acc, 0.5), 0.02)


def e_plane(c, s, col, acc, x):
    kind = x
    span = {"scout": 0.8, "fighter": 0.9, "bomber": 1.0}[kind] if kind in ("scout", "fighter", "bomber") else 1.0
    if kind == "gunship":
        draw(c, ring(0, 0, 0.75 * s, 0.05 * s), (0.8, 0.8, 0.8), 0.0, 0.6)
        draw(c, ellipse(0, 0, 0.55 * s, 0.3 * s), col)
        draw(c, capsule(-0.4 * s, 0, -1.0 * s, 0, 0.12 * s), col, 0.03)
        draw(c, capsule(0, -0.7 * s, 0, 0.7 * s, 0.06 * s), OUTLINE, 0.0)
        draw(c, circle(0.25 * s, 0, 0.14 * s), acc, 0.03)
        return
    draw(c, poly([(0.1 * s, 0), (-0.25 * s, span * s), (-0.45 * s, span * s), (-0.3 * s, 0),
                  (-0.45 * s, -span * s), (-0.25 * s, -span * s)]), shade(col, 0.85))
    draw(c, poly([(-0.75 * s, 0), (-0.95 * s, 0.35 * s), (-1.0 * s, 0.35 * s), (-0.9 * s, 0),
                  (-1.0 * s, -0.35 * s), (-0.95 * s, -0.35 * s)]), shade(col, 0.85))
    draw(c, ellipse(0, 0, 1.0 * s, 0.16 * s), col)
    draw(c, ellipse(0.45 * s, 0, 0.2 * s, 0.08 * s), acc, 0.02)
    if kind == "bomber":
        for y in (-0.55, 0.55):
            draw(c, circle(-0.25 * s, y * s, 0.1 * s), shade(col, 0.5), 0.03)


def e_airship(c, s, col, acc, x):
    draw(c, poly([(-0.8 * s, 0), (-1.05 * s, 0.4 * s), (-0.9 * s, 0), (-1.05 * s, -0.4 * s)]), shade(col, 0.7))
    draw(c, ellipse(0, 0, 1.0 * s, 0.45 * s), col)
    for i in range(3):
        draw(c, box((-0.4 + 0.4 * i) * s, 0, 0.04 * s, 0.8 * s), shade(col, 0.75), 0.0)
    draw(c, box(0, 0, 0.45 * s, 0.18 * s, 0, 0.05 * s), acc, 0.03)


def e_flyboss(c, s, col, acc, x):
    draw(c, poly([(1.0 * s, 0), (-0.4 * s, 1.0 * s), (-0.8 * s, 0.9 * s), (-0.5 * s, 0),
                  (-0.8 * s, -0.9 * s), (-0.4 * s, -1.0 * s)]), col)
    draw(c, ellipse(0, 0, 0.7 * s, 0.3 * s), shade(col, 1.3))
    if x == "laser":
        draw(c, box(0.7 * s, 0, 0.5 * s, 0.08 * s), hexc("ff6b6b"), 0.02)
        for y in (-0.55, 0.55):
            draw(c, box(-0.2 * s, y * s, 0.4 * s, 0.1 * s, 0, 0.04 * s), hexc("ffd166"), 0.02)
    else:
        for y in (-0.5, 0.5):
            draw(c, circle(-0.3 * s, y * s, 0.16 * s), hexc("9ff3d9"), 0.03)
    draw(c, circle(0, 0, 0.2 * s), acc)


ENEMIES = {
    111: (e_soldier, 0.40, LAND, hexc("c9b27a"), False),
    112: (e_soldier, 0.44, hexc("6d7a3e"), hexc("a8b36b"), False),
    113: (e_soldier, 0.44, hexc("7a5e3a"), hexc("c98f4a"), True),
    114: (e_soldier, 0.48, hexc("5e4a3a"), hexc("b38a6a"), False),
    115: (e_soldier, 0.52, hexc("4a4a3e"), hexc("8b8b6b"), True),
    116: (e_car, 0.38, hexc("7a6a3e"), hexc("b3a36b"), True),
    117: (e_tank, 0.36, hexc("6b7a4a"), hexc("9aa86b"), (1, 0.26)),
    118: (e_tank, 0.39, hexc("5e6b3e"), hexc("8b9a5e"), (1, 0.3)),
    119: (e_tank, 0.42, hexc("4e5a35"), hexc("7a8a4e"), (2, 0.32)),
    1110: (e_tank, 0.43, hexc("6b5a3a"), hexc("a88a5e"), (2, 0.34)),
    1111: (e_tank, 0.45, hexc("5a4a3a"), hexc("8a7a6a"), (1, 0.4)),
    1112: (e_walker, 0.42, hexc("6a6a5a"), hexc("a8a88b"), None),
    1113: (e_walker, 0.46, hexc("5a5a4e"), hexc("c98f4a"), None),
    1114: (e_tank, 0.47, hexc("4a4a3a"), hexc("6b6b5a"), (3, 0.4)),
    1115: (e_tank, 0.5, hexc("3e3e35"), hexc("b38a4a"), (2, 0.44)),
    1116: (e_boss, 0.5, BOSS, hexc("e06b5e"), "laser"),
    1117: (e_soldier, 0.38, hexc("9a8a5e"), hexc("e0c98b"), False),
    1118: (e_boss, 0.5, hexc("9a3a5e"), hexc("e07ba0"), "randdrop"),
    1119: (e_boss, 0.5, hexc("8a3a2e"), hexc("d98a5e"), "drop"),
    1120: (e_boss, 0.5, hexc("a8542e"), hexc("f0a060"), "rocket"),
    1121: (e_boss, 0.5, hexc("7a2e2e"), hexc("c95e5e"), "mg"),
    1122: (e_soldier, 0.38, hexc("a89a5e"), hexc("f0e0a0"), False),
    1123: (e_bombcarrier, 0.46, hexc("6b3a2e"), hexc("e0a040"), None),
    1124: (e_walker, 0.3, hexc("5a5a5a"), hexc("9aa0a8"), None),
    1125: (e_boss, 0.47, hexc("3a5e8a"), hexc("8fb3e0"), "shield"),
    1126: (e_boss, 0.5, hexc("6b2e3a"), hexc("b35e6b"), "mgbullet"),
    1127: (e_boss, 0.47, hexc("5e3a6b"), hexc("a07bc9"), "lock"),
    1128: (e_post, 0.45, hexc("6b6b5e"), hexc("a8a88b"), None),
    1129: (e_boss, 0.5, hexc("4a4a42"), hexc("8b8b7a"), "fortress"),
    221: (e_boat, 0.42, SEA, hexc("c9d6e0"), (1, 0.8)),
    222: (e_boat, 0.44, hexc("3e5a7a"), hexc("b3c9d9"), (2, 0.9)),
    223: (e_boat, 0.46, hexc("2e4a6b"), hexc("a0b3c9"), (4, 1.05)),
    224: (e_seaboss, 0.48, BOSS, hexc("ff9b9b"), None),
    225: (e_boat, 0.44, hexc("4a6b7a"), hexc("d9e0e6"), (2, 0.95)),
    226: (e_boat, 0.45, hexc("3a5a6b"), hexc("c9d9e0"), (3, 1.0)),
    227: (e_boat, 0.46, hexc("35506b"), hexc("b3c9e0"), (3, 1.05)),
    228: (e_boat, 0.47, hexc("2a4560"), hexc("a8bcd6"), (4, 1.05)),
    331: (e_plane, 0.4, AIR, hexc("d9d0f0"), "scout"),
    332: (e_airship, 0.46, hexc("8a7ab3"), hexc("e0d0ff"), None),
    333: (e_plane, 0.43, hexc("6a5a9a"), hexc("c9b8f0"), "fighter"),
    334: (e_plane, 0.45, hexc("5e4e8a"), hexc("ffd166"), "fighter"),
    335: (e_plane, 0.45, hexc("6b5e7a"), hexc("c9c0e0"), "gunship"),
    336: (e_plane, 0.48, hexc("5a4e6b"), hexc("f0a0a0"), "gunship"),
    337: (e_plane, 0.44, hexc("4e4a7a"), hexc("b8b0e0"), "bomber"),
    338: (e_plane, 0.47, hexc("403a6b"), hexc("e0a0ff"), "bomber"),
    339: (e_flyboss, 0.5, hexc("6b3a8a"), hexc("9ff3d9"), "detox"),
    3310: (e_flyboss, 0.5, BOSS, hexc("ffd166"), "laser"),
}


# Drawn on a finer canvas: the bosses and other big kinds the battle shows over a unit wide.
BIG_ENEMIES = {1116, 1118, 1119, 1120, 1121, 1125, 1126, 1127, 1129, 223, 224, 332, 339, 3310}
# The scout's second look: the same build in desert colours.
SCOUT_LOOK1 = (e_soldier, 0.40, hexc("a8844e"), hexc("e6cf9a"), True)


def draw_enemies():
    """The template fits each picture's visible part to the kind's body, so the canvas only
    sets the detail: big kinds get more pixels."""
    looks = [(f"Enemy{eid}", eid, row) for eid, row in ENEMIES.items()] + [("Enemy111_Look1", 111, SCOUT_LOOK1)]
    for name, eid, (fn, size, col, acc, x) in looks:
        big = eid in BIG_ENEMIES
        # Big kinds reach past the unit square (gun tips, wings): a little margin round them.
        px = 150 if big else 100
        c = Canvas(px, px, px / (2.3 if big else 2))
        fn(c, size * 2, col, acc, x)
        c.save(f"Art/Enemies/{name}")


# --- map bosses and enemy parts ----------------------------------------------------------
# The map bosses stand at the top of their maps facing down the screen; the enemy turret's
# gun points up like a tower's.


def draw_bosses():
    c = Canvas(300, 220, 75)
    for side in (-1, 1):
        draw(c, capsule(1.05 * side, 0.1, 1.5 * side, -0.95, 0.34), hexc("4d1419"))
        draw(c, poly([(1.5 * side, -0.95), (1.75 * side, -1.35), (1.3 * side, -1.2)]), hexc("4d1419"), 0.04)
    draw(c, poly(star_pts(0, 0, 1.35, 1.15, 10, 0)), hexc("5e1a22"))
    draw(c, ellipse(0, 0, 1.2, 0.85), hexc("731f28"))
    draw(c, ellipse(0, 0.15, 0.65, 0.5), hexc("cc333f"))
    draw(c, ellipse(0, 0.05, 0.3, 0.18), hexc("ffd933"), 0.04)
    draw(c, circle(0, 0.05, 0.09), OUTLINE, 0.0)
    for x in (-0.75, 0.75):
        draw(c, circle(x, -0.45, 0.16), hexc("c9b27a"), 0.04)
        draw(c, box(x, -0.75, 0.1, 0.4), shade(hexc("c9b27a"), 0.5), 0.03)
    c.save("Art/Bosses/BossMap30")

    c = Canvas(420, 180, 100)
    draw(c, poly([(-2.0, 0.2), (-1.5, 0.65), (1.5, 0.65), (2.0, 0.2), (1.6, -0.55), (-1.6, -0.55)]),
         hexc("4d2a6b"))
    draw(c, box(0, 0.15, 3.0, 0.5, 0, 0.2), hexc("5e3585"), 0.04)
    draw(c, ellipse(0, -0.1, 0.55, 0.38), hexc("9e4dd9"))
    draw(c, ellipse(0, -0.15, 0.22, 0.12), hexc("66ffe6"), 0.03)
    for x, y in ((-1.4, -0.5), (0, -0.62), (1.4, -0.5)):
        draw(c, box(x, y, 0.32, 0.18, 0, 0.05), hexc("261433"), 0.03)
        draw(c, circle(x, y, 0.05), hexc("ff59d9"), 0.0)
    for x in (-1.2, -0.7, 0.7, 1.2):
        draw(c, circle(x, 0.35, 0.07), hexc("ffd166"), 0.02)
    c.save("Art/Bosses/BossMap54")

    c = Canvas(64, 64, 30)
    draw(c, circle(0, 0, 0.95), hexc("ff59d9"), 0.0, 0.45)
    draw(c, circle(0, 0, 0.55), hexc("ffd9fa"), 0.04)
    c.save("Art/Bosses/Bullet54")

    c = Canvas(120, 120, 60)
    draw(c, poly([(0.9, 0), (-0.3, 0.75), (-0.8, 0.55), (-0.55, 0), (-0.8, -0.55), (-0.3, -0.75)]), hexc("7f4799"))
    draw(c, ellipse(0.1, 0, 0.45, 0.25), hexc("b36bd9"))
    draw(c, circle(0.35, 0, 0.16), hexc("401f4d"), 0.03)
    draw(c, box(0.7, 0, 0.35, 0.07), hexc("ff6b6b"), 0.02)
    c.save("Art/Bosses/LazerRoketPart")

    c = Canvas(120, 120, 60)
    draw(c, poly(star_pts(0, 0, 0.85, 0.6, 7, 0.3)), hexc("2e292e"))
    draw(c, ellipse(0.05, 0, 0.5, 0.4), hexc("453d45"))
    for x, y, r in ((0.2, 0.2, 0.3), (-0.15, 0.35, 0.22), (0.35, -0.1, 0.2)):
        draw(c, circle(x, y, r), (0.45, 0.45, 0.45), 0.0, 0.6)
    c.save("Art/Bosses/Wreck")

    c = Canvas(100, 100)
    draw(c, poly(star_pts(0, 0, 0.9, 0.75, 8, math.pi / 8)), hexc("594d4d"))
    draw(c, box(0, 0, 1.15, 1.15, math.pi / 4, 0.15), hexc("6b5e5e"), 0.04)
    c.save("Art/Enemies/EnemyTurret_Base")
    c = Canvas(100, 100, TURRET_SCALE)
    draw(c, box(-0.1, 0.5, 0.12, 0.6), hexc("330d0d"), 0.03)
    draw(c, box(0.1, 0.5, 0.12, 0.6), hexc("330d0d"), 0.03)
    draw(c, circle(0, 0, 0.38), hexc("b32626"))
    draw(c, circle(0, -0.05, 0.15), hexc("ffb366"), 0.03)
    c.save("Art/Enemies/EnemyTurret_Turret")


# --- battle items ----------------------------------------------------------------------
# One picture per item: its icon on the battle bar and the loadout board, and what it looks
# like where it lands (mines, bombs) or flies (the bomber, facing right).


def item_mine(c):
    draw(c, circle(0, 0, 0.62), hexc("4a4f3a"))
    draw(c, circle(0, 0, 0.42), hexc("6b7052"), 0.03)
    for i in range(6):
        a = i * math.pi / 3
        draw(c, box(0.62 * math.cos(a), 0.62 * math.sin(a), 0.16, 0.16, a), hexc("c9b27a"), 0.03)
    draw(c, circle(0, 0, 0.14), hexc("e0455b"), 0.03)


def item_bomb(c, col=hexc("3a3f45")):
    draw(c, ellipse(-0.05, -0.05, 0.5, 0.55, 0.5), col)
    draw(c, box(0.35, 0.38, 0.22, 0.16, 0.8, 0.04), hexc("8a8f95"), 0.03)
    draw(c, capsule(0.42, 0.45, 0.6, 0.72, 0.06), hexc("c9b27a"), 0.02)
    draw(c, poly(star_pts(0.62, 0.75, 0.18, 0.07, 5)), hexc("ff9a3c"), 0.0)
    draw(c, ellipse(-0.2, 0.12, 0.12, 0.2, 0.5), shade(col, 1.8), 0.0)


def item_ice(c):
    for i in range(6):
        a = i * math.pi / 3
        x, y = 0.75 * math.cos(a), 0.75 * math.sin(a)
        draw(c, capsule(0, 0, x, y, 0.12), hexc("bff0ff"), 0.03)
        for k in (-1, 1):
            draw(c, capsule(0.45 * x, 0.45 * y, 0.45 * x + 0.2 * math.cos(a + k), 0.45 * y + 0.2 * math.sin(a + k), 0.08),
                 hexc("bff0ff"), 0.02)
    draw(c, circle(0, 0, 0.2), hexc("3a8fb0"), 0.03)


def item_bomber(c):
    draw(c, poly([(0.85, 0), (-0.45, 0.9), (-0.6, 0.75), (-0.35, 0), (-0.6, -0.75), (-0.45, -0.9)]), hexc("2b2f38"))
    draw(c, poly([(0.6, 0), (-0.1, 0.3), (-0.3, 0), (-0.1, -0.3)]), hexc("454b59"), 0.03)
    draw(c, ellipse(0.35, 0, 0.14, 0.07), hexc("7bd3ff"), 0.02)


def item_hellfire(c):
    draw(c, ring(0, 0, 0.72, 0.1), hexc("ff5a1f"), 0.03)
    for i in range(3):
        a = math.pi / 2 + i * 2 * math.pi / 3
        draw(c, ellipse(0.3 * math.cos(a), 0.3 * math.sin(a) - 0.05, 0.2, 0.34, a - math.pi / 2), hexc("ff9a3c"), 0.03)
    draw(c, circle(0, -0.02, 0.16), hexc("ffd166"), 0.03)


def item_wheel(c):
    draw(c, circle(0, 0, 0.7), hexc("4a4a4f"))
    draw(c, ring(0, 0, 0.55, 0.08), hexc("8a8f95"), 0.0)
    for i in range(8):
        a = i * math.pi / 4
        draw(c, poly([(0.7 * math.cos(a - 0.15), 0.7 * math.sin(a - 0.15)),
                      (0.95 * math.cos(a), 0.95 * math.sin(a)),
                      (0.7 * math.cos(a + 0.15), 0.7 * math.sin(a + 0.15))]), hexc("c9ced4"), 0.03)
    draw(c, circle(0, 0, 0.2), hexc("e0455b"), 0.03)


def item_abomb(c):
    draw(c, circle(0, 0, 0.8), hexc("f2c14e"))
    for i in range(3):
        a = math.pi / 2 + i * 2 * math.pi / 3
        draw(c, poly([(0.18 * math.cos(a - 0.5), 0.18 * math.sin(a - 0.5)), (0.7 * math.cos(a - 0.5), 0.7 * math.sin(a - 0.5)),
                      (0.7 * math.cos(a + 0.5), 0.7 * math.sin(a + 0.5)), (0.18 * math.cos(a + 0.5), 0.18 * math.sin(a + 0.5))]),
             OUTLINE, 0.0)
    draw(c, circle(0, 0, 0.12), OUTLINE, 0.0)


ITEMS = {
    1: item_mine,
    2: item_bomb,
    3: item_ice,
    4: item_bomber,
    5: item_hellfire,
    7: item_wheel,
    8: item_abomb,
    111: lambda c: item_bomb(c, hexc("6b3a2e")),
    112: item_bomber,
}


def sweep(c, outer, mid, core, wave):
    """A tall band standing up, two units wide and ten high on a canvas of 1 x 5 halves."""
    for k in range(20):
        y = -4.75 + k * 0.5
        draw(c, ellipse(0.1 * math.sin(k * 1.3), y, 0.95, 0.42), outer, 0.0, 0.55)
    draw(c, box(0, 0, 1.3, 9.9, 0, 0.5), mid, 0.0, 0.75)
    draw(c, box(0.25, 0, 0.45, 9.8, 0, 0.2), core, 0.0, 0.9)
    for k in range(10):
        y = -4.5 + k
        draw(c, poly([(0.6, y - 0.3), (0.95, y), (0.6, y + 0.3)]), wave, 0.0, 0.9)


def hand(c):
    skin, cuff = hexc("ffd9b3"), hexc("3a8fb0")
    draw(c, box(0.05, -0.25, 0.7, 0.75, 0, 0.25), skin)
    draw(c, capsule(-0.12, 0.0, -0.12, 0.85, 0.22), skin)
    for x in (0.08, 0.24):
        draw(c, capsule(x, -0.05, x, 0.25, 0.2), skin, 0.04)
    draw(c, capsule(0.4, -0.2, 0.55, 0.05, 0.18), skin, 0.04)
    draw(c, box(0.05, -0.75, 0.8, 0.3, 0, 0.06), cuff)


def reload_stage(c, k, n):
    """The air strike's reload picture k of n: a dial filling clockwise, green when full."""
    col = hexc("7bd36a") if k == n - 1 else hexc("ffb347")
    draw(c, circle(0, 0, 0.9), hexc("2b2f38"))
    if k > 0:
        draw(c, arc(0, 0, 0.62, 0.3, math.pi / 2, math.pi / 2 - 2 * math.pi * k / (n - 1)), col, 0.0)
    draw(c, circle(0, 0, 0.2), col, 0.03)


# The items in action: small pictures of what lands or flies, one-unit squares unless named.
ITEM_PARTS = {
    "Mine": item_mine,
    "Ring": lambda c: ring_pulse(c, hexc("ff7a2e"), hexc("ffe0a0"), 8),
    "Bomb": lambda c: item_bomb(c),
    "StrikeBlast": lambda c: blast(c, hexc("ff7a2e"), hexc("fff0c0")),
    "Hand": hand,
}
ITEM_PART_SIDES = {"Ring": 256, "StrikeBlast": 256}
RELOAD_STAGES = 5


def draw_items():
    for item, fn in ITEMS.items():
        c = Canvas(100, 100)
        fn(c)
        c.save(f"Art/Items/Item{item}")
    draw_square_set(ITEM_PARTS, ITEM_PART_SIDES, "Art/Items/Parts")
    for k in range(RELOAD_STAGES):
        c = Canvas(64, 64, 32)
        reload_stage(c, k, RELOAD_STAGES)
        c.save(f"Art/Items/Parts/Reload{k + 1}")
    for name, cols in (("SweepIce", ("9fe3ff", "5cc4ef", "e8fbff", "ffffff")),
                       ("SweepFire", ("ff5a1f", "ff9a3c", "ffd166", "fff0c0"))):
        c = Canvas(64, 320, 32)
        sweep(c, *(hexc(x) for x in cols))
        c.save(f"Art/Items/Parts/{name}")


# --- effects ---------------------------------------------------------------------------
# Drawn white-ish where the effect template tints them; the colour here is the look.

EFX_NAMES = ["efxEnemyDie" + str(i) for i in (111, 112, 113, 114, 115, 116, 117, 118, 119, 1110, 1111, 1112, 1113,
                                             1114, 1115, 1116, 1123, 221, 222, 223, 224, 331, 332, 333)]
EFX_NAMES += ["efxExplosionRocket", "efxHitBullet", "efxExploseSkillHero", "efxUpLevelCannon", "efxHeroDie",
              "efxPlusHeart", "efxBurnHeartCannon", "efxExploseGunLighting"]


def fx_blast(c, col, spikes, core, smoke):
    if smoke:
        for i in range(6):
            a = i * math.pi / 3 + 0.3
            draw(c, circle(0.55 * math.cos(a), 0.55 * math.sin(a), 0.3), smoke, 0.0, 0.8)
    draw(c, poly(star_pts(0, 0, 0.95, 0.55, spikes)), col, 0.0)
    draw(c, poly(star_pts(0, 0, 0.6, 0.35, spikes, 0.2)), shade(col, 1.4), 0.0)
    draw(c, circle(0, 0, 0.25), core, 0.0)


def fx_splash(c, col):
    for i in range(8):
        a = i * math.pi / 4
        draw(c, circle(0.65 * math.cos(a), 0.65 * math.sin(a), 0.16), shade(col, 1.3), 0.0)
    draw(c, ring(0, 0, 0.45, 0.14), col, 0.0)
    draw(c, circle(0, 0, 0.22), (0.95, 0.98, 1.0), 0.0)


def draw_effects():
    for name in EFX_NAMES:
        c = Canvas(100, 100)
        if name.startswith("efxEnemyDie22"):
            big = name in ("efxEnemyDie223", "efxEnemyDie224")
            fx_splash(c, hexc("5aa0d6") if not big else hexc("3a7ab3"))
            if big:
                fx_blast(c, hexc("ff9a3c"), 6, (1, 1, 0.8), None)
        elif name.startswith("efxEnemyDie33"):
            fx_blast(c, hexc("ffb347"), 7, (1, 1, 0.9), (0.55, 0.55, 0.6))
        elif name == "efxEnemyDie1123":
            fx_blast(c, hexc("ff5a1f"), 12, (1, 1, 0.7), (0.35, 0.3, 0.3))
        elif name.startswith("efxEnemyDie"):
            n = int(name[len("efxEnemyDie"):])
            boss = n == 1116
            spikes = 6 + (n % 5)
            fx_blast(c, hexc("ff8c2e") if n % 2 else hexc("ffa43a"), spikes + (4 if boss else 0), (1, 1, 0.8),
                     (0.45, 0.4, 0.35) if n >= 116 or n > 1000 else None)
        elif name == "efxExplosionRocket":
            fx_blast(c, hexc("ff6a1f"), 10, (1, 0.95, 0.6), (0.4, 0.38, 0.36))
        elif name == "efxHitBullet":
            draw(c, poly(star_pts(0, 0, 0.8, 0.15, 4)), hexc("fff3a0"), 0.0)
            draw(c, circle(0, 0, 0.18), (1, 1, 1), 0.0)
        elif name == "efxExploseSkillHero":
            draw(c, poly(star_pts(0, 0, 0.95, 0.4, 5)), hexc("7bd3ff"), 0.0)
            draw(c, ring(0, 0, 0.5, 0.1), (1, 1, 1), 0.0)
        elif name == "efxUpLevelCannon":
            draw(c, ring(0, 0, 0.8, 0.12), GOLD, 0.0)
            for x in (-0.35, 0.35):
                draw(c, poly([(x - 0.2, -0.1), (x, 0.3), (x + 0.2, -0.1)]), GOLD, 0.04)
            draw(c, poly([(-0.25, -0.05), (0, 0.55), (0.25, -0.05)]), (1, 0.95, 0.6), 0.04)
        elif name == "efxHeroDie":
            fx_blast(c, hexc("c9a0ff"), 9, (1, 1, 1), (0.3, 0.25, 0.4))
        elif name == "efxPlusHeart":
            draw(c, box(0, 0, 0.9, 0.3, 0, 0.08), hexc("5ee07b"))
            draw(c, box(0, 0, 0.3, 0.9, 0, 0.08), hexc("5ee07b"))
        elif name == "efxBurnHeartCannon":
            draw(c, ellipse(0, -0.1, 0.5, 0.7), hexc("ff5a1f"), 0.0)
            draw(c, poly([(-0.5, -0.1), (0, 0.95), (0.5, -0.1)]), hexc("ff5a1f"), 0.0)
            draw(c, ellipse(0, -0.2, 0.3, 0.45), hexc("ffd166"), 0.0)
        elif name == "efxExploseGunLighting":
            draw(c, poly([(-0.2, 0.9), (0.25, 0.1), (0.0, 0.1), (0.2, -0.9), (-0.25, -0.1), (0.0, -0.1)]),
                 hexc("fff36b"), 0.04)
            draw(c, ring(0, 0, 0.7, 0.06), hexc("bfe0ff"), 0.0)
        c.save(f"Art/Efx/{name}")


# --- projectiles and beams -------------------------------------------------------------
# Flying right; beams are a short straight piece meant to be stretched along their length.


def draw_projectiles():
    shots = {
        "Bullet": lambda c: draw(c, capsule(-0.35, 0, 0.35, 0, 0.22), hexc("f2c14e"), 0.04),
        "Rocket": lambda c: (draw(c, poly([(-0.7, 0.28), (-0.45, 0), (-0.7, -0.28)]), hexc("c86b28"), 0.04),
                             draw(c, capsule(-0.6, 0, 0.5, 0, 0.24), (0.85, 0.85, 0.82), 0.04),
                             draw(c, poly([(0.45, 0.12), (0.8, 0), (0.45, -0.12)]), hexc("a8323a"), 0.03),
                             draw(c, ellipse(-0.85, 0, 0.18, 0.1), hexc("ffd166"), 0.0)),
        "SlowBall": lambda c: (draw(c, circle(0, 0, 0.4), hexc("8fd8f0"), 0.04),
                               draw(c, circle(-0.12, 0.12, 0.14), (1, 1, 1), 0.0)),
        "SlowBomb": lambda c: (draw(c, circle(0, 0, 0.45), hexc("2e7d6f"), 0.05),
                               draw(c, capsule(0.3, 0.3, 0.55, 0.55, 0.1), hexc("ffd166"), 0.03)),
        "Flame": lambda c: (draw(c, ellipse(0, 0, 0.7, 0.35), hexc("ff5a1f"), 0.0, 0.9),
                            draw(c, ellipse(0.15, 0, 0.4, 0.18), hexc("ffd166"), 0.0)),
        "HealOrb": lambda c: (draw(c, circle(0, 0, 0.4), hexc("e0457b"), 0.04),
                              draw(c, box(0, 0, 0.4, 0.12), (1, 1, 1), 0.0), draw(c, box(0, 0, 0.12, 0.4), (1, 1, 1), 0.0)),
        "BeamLaser": lambda c: (draw(c, box(0, 0, 2.0, 0.36), hexc("ff5a5a"), 0.0, 0.6),
                                draw(c, box(0, 0, 2.0, 0.14), hexc("ffe0e0"), 0.0)),
        "BeamMultiLaser": lambda c: (draw(c, box(0, 0, 2.0, 0.36), hexc("ff7bf1"), 0.0, 0.6),
                                     draw(c, box(0, 0, 2.0, 0.14), hexc("ffe6fb"), 0.0)),
        "BeamLightning": lambda c: (draw(c, poly([(-1, 0.05), (-0.4, 0.3), (0.1, -0.2), (0.6, 0.25), (1, 0.05),
                                                  (1, -0.05), (0.6, 0.12), (0.1, -0.34), (-0.4, 0.16), (-1, -0.05)]),
                                         hexc("fff36b"), 0.03)),
        "BulletEnemy": lambda c: draw(c, capsule(-0.3, 0, 0.3, 0, 0.2), hexc("e0455b"), 0.04),
        "RocketEnemy": lambda c: (draw(c, poly([(-0.7, 0.28), (-0.45, 0), (-0.7, -0.28)]), hexc("5e1a22"), 0.04),
                                  draw(c, capsule(-0.6, 0, 0.5, 0, 0.24), hexc("4a4a4a"), 0.04),
                                  draw(c, poly([(0.45, 0.12), (0.8, 0), (0.45, -0.12)]), hexc("e0455b"), 0.03),
                                  draw(c, ellipse(-0.85, 0, 0.18, 0.1), hexc("ff9a3c"), 0.0)),
        "BeamEnemyLaser": lambda c: (draw(c, box(0, 0, 2.0, 0.36), hexc("ff2a4a"), 0.0, 0.6),
                                     draw(c, box(0, 0, 2.0, 0.12), hexc("ffd0d8"), 0.0)),
    }
    for name, fn in shots.items():
        c = Canvas(100, 100)
        fn(c)
        c.save(f"Art/Projectiles/{name}")


# --- shots laid on the battle's own boxes ------------------------------------------------
# Square pictures that fill their canvas edge to edge, pointing up the screen as the shot
# boxes do, so a box stretched to a shot's length and width shows the whole picture. Beams
# and bolts run the whole height, to be stretched along their length.


def beam_up(c, glow, core, hot=(1, 1, 1)):
    draw(c, box(0, 0, 2.0, 2.2), glow, 0.0, 0.45)
    draw(c, box(0, 0, 1.3, 2.2), glow, 0.0, 0.8)
    draw(c, box(0, 0, 0.7, 2.2), core, 0.0)
    draw(c, box(0, 0, 0.26, 2.2), hot, 0.0)


def bolt_up(c, glow, core):
    pts = [(0.0, -1.1), (0.55, -0.55), (-0.45, 0.0), (0.5, 0.55), (0.0, 1.1)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        draw(c, capsule(x0, y0, x1, y1, 0.8), glow, 0.0, 0.5)
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        draw(c, capsule(x0, y0, x1, y1, 0.36), core, 0.0)


def ray_up(c, edge, mid, core, wave):
    for i in range(9):
        y = -1.0 + i * 0.25
        draw(c, ellipse(0.25 * math.sin(i * 1.7) * wave, y, 0.95, 0.2), edge, 0.0, 0.55)
    draw(c, box(0, 0, 1.3, 2.2), mid, 0.0, 0.75)
    draw(c, box(0, 0, 0.55, 2.2), core, 0.0, 0.9)


def rocket_up(c, body, fin, nose):
    draw(c, poly([(-0.95, -1.0), (-0.45, -0.35), (0.45, -0.35), (0.95, -1.0)]), fin, 0.05)
    draw(c, box(0, 0, 0.95, 1.9, 0, 0.3), body, 0.06)
    draw(c, box(0, -0.2, 0.95, 0.16), shade(fin, 1.2), 0.0)
    draw(c, poly([(-0.47, 0.55), (0, 1.0), (0.47, 0.55)]), nose, 0.05)


def flame_down(c, outer, inner):
    draw(c, poly([(-0.9, 1.0), (0.9, 1.0), (0.0, -1.0)]), outer, 0.0, 0.85)
    draw(c, poly([(-0.45, 1.0), (0.45, 1.0), (0.0, -0.2)]), inner, 0.0)


def blast(c, col, hot):
    draw(c, circle(0, 0, 0.98), col, 0.0, 0.35)
    draw(c, poly(star_pts(0, 0, 0.95, 0.62, 11)), col, 0.0, 0.8)
    draw(c, poly(star_pts(0, 0, 0.62, 0.4, 11, 0.3)), shade(col, 1.35), 0.0)
    draw(c, circle(0, 0, 0.3), hot, 0.0)


def ring_pulse(c, col, light, spokes=0):
    draw(c, circle(0, 0, 0.96), col, 0.0, 0.1)
    draw(c, ring(0, 0, 0.9, 0.1), col, 0.0, 0.95)
    draw(c, ring(0, 0, 0.9, 0.04), light, 0.0)
    draw(c, ring(0, 0, 0.6, 0.05), col, 0.0, 0.45)
    for i in range(spokes):
        a = i * 2 * math.pi / spokes
        draw(c, poly(star_pts(0.9 * math.cos(a), 0.9 * math.sin(a), 0.16, 0.05, 4, a)), light, 0.0)


def fire_patch(c):
    for i in range(7):
        a = i * 2 * math.pi / 7 + 0.4
        draw(c, ellipse(0.52 * math.cos(a), 0.52 * math.sin(a), 0.42, 0.32, a), hexc("c4361a"), 0.0, 0.75)
    draw(c, circle(0, 0, 0.62), hexc("ff6a1f"), 0.0, 0.85)
    for i in range(5):
        a = i * 2 * math.pi / 5
        x, y = 0.32 * math.cos(a), 0.32 * math.sin(a)
        draw(c, poly([(x - 0.14, y - 0.1), (x, y + 0.32), (x + 0.14, y - 0.1)]), hexc("ffd166"), 0.0)
    draw(c, circle(0, 0, 0.2), hexc("fff3a0"), 0.0)


def muzzle(c, col, hot):
    draw(c, poly(star_pts(0, 0, 1.0, 0.4, 6)), col, 0.0, 0.9)
    draw(c, poly(star_pts(0, 0, 0.6, 0.28, 6, 0.5)), hot, 0.0)
    draw(c, circle(0, 0, 0.22), (1, 1, 1), 0.0)


def shell_up(c, col, tip):
    draw(c, box(0, -0.2, 1.5, 1.5, 0, 0.2), shade(col, 0.8), 0.06)
    draw(c, ellipse(0, 0.3, 0.75, 0.68), col, 0.06)
    draw(c, box(0, -0.55, 1.5, 0.22), tip, 0.0)


def gun_barrel_up(c):
    draw(c, box(0, 0, 1.5, 2.0, 0, 0.2), hexc("3b3f47"), 0.1)
    draw(c, box(-0.25, 0, 0.35, 1.8), hexc("666c78"), 0.0)
    draw(c, box(0, 0.82, 1.9, 0.36, 0, 0.1), hexc("23262c"), 0.06)
    draw(c, box(0, -0.6, 1.9, 0.3, 0, 0.1), hexc("5a1e26"), 0.06)


def ball(c, glow, core):
    draw(c, circle(0, 0, 0.98), glow, 0.0, 0.4)
    for i in range(6):
        a = i * math.pi / 3 + 0.2
        draw(c, capsule(0.3 * math.cos(a), 0.3 * math.sin(a), 0.9 * math.cos(a + 0.4), 0.9 * math.sin(a + 0.4),
                        0.12), core, 0.0)
    draw(c, circle(0, 0, 0.55), glow, 0.0, 0.9)
    draw(c, circle(0, 0, 0.35), core, 0.0)


def lamp(c, col):
    draw(c, circle(0, 0, 0.92), shade(col, 0.5), 0.08)
    draw(c, circle(0, 0, 0.62), col, 0.0)
    draw(c, circle(-0.2, 0.2, 0.2), shade(col, 1.6), 0.0)


def flag(c, cloth, pole, trim):
    """The cloth fills the middle, where the map's number is written over it."""
    draw(c, ellipse(-0.72, -0.86, 0.3, 0.1), (0, 0, 0), 0.0, 0.3)
    draw(c, ellipse(-0.75, -0.82, 0.22, 0.08), hexc("6b5a45"), 0.04)
    draw(c, box(-0.75, 0.02, 0.1, 1.76, 0, 0.04), pole, 0.04)
    draw(c, circle(-0.75, 0.9, 0.09), GOLD, 0.03)
    draw(c, poly([(-0.7, 0.72), (0.95, 0.6), (0.72, 0.05), (0.95, -0.5), (-0.7, -0.42)]), cloth, 0.06)
    draw(c, poly([(-0.7, 0.72), (0.95, 0.6), (0.93, 0.52), (-0.7, 0.62)]), trim, 0.0)
    draw(c, poly([(-0.7, -0.32), (0.91, -0.41), (0.95, -0.5), (-0.7, -0.42)]), trim, 0.0)


SHOTS = {
    "BeamLaser": lambda c: beam_up(c, hexc("ff3b4e"), hexc("ff9aa2")),
    "BeamMultiLaser": lambda c: beam_up(c, hexc("e04ef0"), hexc("f7a8ff")),
    "BeamLightning": lambda c: bolt_up(c, hexc("6fa8ff"), hexc("eaf4ff")),
    "Bolt": lambda c: bolt_up(c, hexc("8fc2ff"), (1, 1, 1)),
    "RaySlow": lambda c: ray_up(c, hexc("5fd0f5"), hexc("9fe6ff"), hexc("e8fbff"), 1.0),
    "RayFire": lambda c: ray_up(c, hexc("e8461a"), hexc("ff8a24"), hexc("ffe07a"), 1.6),
    "TrailSide": lambda c: (draw(c, box(0, 0, 2.2, 2.0), hexc("ff5a66"), 0.0, 0.45),
                            draw(c, box(0, 0, 2.2, 0.8), hexc("ffc0c4"), 0.0)),
    "Rocket": lambda c: rocket_up(c, (0.88, 0.88, 0.85), hexc("c86b28"), hexc("a8323a")),
    "RocketNose": lambda c: draw(c, poly([(-1.0, -1.0), (0, 1.0), (1.0, -1.0)]), hexc("a8323a"), 0.0),
    "RocketFlame": lambda c: flame_down(c, hexc("ff7a1f"), hexc("ffe07a")),
    "Blast": lambda c: blast(c, hexc("ff6a1f"), hexc("fff3a0")),
    "Shell": lambda c: shell_up(c, hexc("e0b23a"), hexc("8a5a1a")),
    "BallGlow": lambda c: ball(c, hexc("5f9cff"), hexc("d8ecff")),
    "BallCore": lambda c: (draw(c, circle(0, 0, 0.98), hexc("bfe0ff"), 0.0, 0.6), draw(c, circle(0, 0, 0.6),
                                                                                     (1, 1, 1), 0.0)),
    "RingLightning": lambda c: ring_pulse(c, hexc("6fa8ff"), hexc("eaf4ff"), 8),
    "RingHeal": lambda c: ring_pulse(c, hexc("45d96a"), hexc("d8ffe0")),
    "FirePatch": fire_patch,
    "MuzzleFlash": lambda c: muzzle(c, hexc("ffb02e"), hexc("fff3a0")),
    # The enemies' own shots: darker reds and a purple laser, apart from the towers' colours.
    "GunBarrel": gun_barrel_up,
    "BeamEnemy": lambda c: beam_up(c, hexc("d62f8a"), hexc("ff8ad0"), hexc("ffe6f4")),
    "BeamEnemyTurret": lambda c: beam_up(c, hexc("e0301e"), hexc("ff8a5c"), hexc("fff0e0")),
    "BulletEnemy": lambda c: (draw(c, ellipse(0, 0, 0.95, 0.98), hexc("ff5a2e"), 0.0, 0.4),
                              draw(c, box(0, -0.05, 0.95, 1.8, 0, 0.45), hexc("ffcf3a"), 0.06),
                              draw(c, box(0, 0.45, 0.5, 0.6, 0, 0.25), (1, 1, 0.9), 0.0)),
    "RocketEnemy": lambda c: rocket_up(c, hexc("4a4a4a"), hexc("5e1a22"), hexc("e0455b")),
    "MuzzleEnemy": lambda c: muzzle(c, hexc("ff6a2e"), hexc("ffd166")),
    "LockWave": lambda c: ring_pulse(c, hexc("4fc8ff"), hexc("e0f8ff"), 6),
    "LockLit": lambda c: lamp(c, hexc("4fc8ff")),
    "LockDim": lambda c: lamp(c, hexc("36506a")),
    # The map screen's flags over the maps: open in the player's gold, locked in grey.
    "FlagOpen": lambda c: flag(c, hexc("d9413a"), hexc("e8e2d0"), GOLD),
    "FlagLocked": lambda c: flag(c, hexc("5f6368"), hexc("9a9a9a"), hexc("45484d")),
}


# Pictures shown large (rings round a tower's range, blasts) get more pixels.
SHOT_SIDES = {"RingLightning": 256, "RingHeal": 256, "LockWave": 256, "Blast": 128, "FirePatch": 128,
              "FlagOpen": 128, "FlagLocked": 128}


def draw_square_set(pictures, sides, folder):
    """Square pictures filling their canvas, 64 pixels a side unless the sides say more."""
    for name, fn in pictures.items():
        side = sides.get(name, 64)
        c = Canvas(side, side, side / 2)
        fn(c)
        c.save(f"{folder}/{name}")


def draw_shots():
    draw_square_set(SHOTS, SHOT_SIDES, "Art/Shots")


# --- marks on the battlefield ----------------------------------------------------------
# Square pictures laid on the battle's small marks: a locked tower's padlock, the arrows round
# a tower being moved, the stone plate a tower stands on, a boosted tower's hellfire glow, a
# burning enemy turret's or boss's flames, the healer's three charge stages, the map-30 boss's
# aim dots (waiting and firing), a big unit's soft ground shadow, the shield bearer's plate and
# the calling boss's summoning sparks, and the supergun's barrel, resting and firing.


def sample_grid(c):
    """The coordinates of every sample of the canvas, in its units."""
    H, W = c.a.shape
    ys = (H / 2 - (np.arange(H) + 0.5)) / (c.ss * c.scale)
    xs = ((np.arange(W) + 0.5) - W / 2) / (c.ss * c.scale)
    return np.meshgrid(xs, ys)


def arc(cx, cy, r, width, a0, a1, n=48):
    """A band of a ring from angle a0 to a1 (radians, counter-clockwise)."""
    outer = [(cx + (r + width / 2) * math.cos(a0 + (a1 - a0) * i / n), cy + (r + width / 2) * math.sin(a0 + (a1 - a0) * i / n))
             for i in range(n + 1)]
    inner = [(cx + (r - width / 2) * math.cos(a1 - (a1 - a0) * i / n), cy + (r - width / 2) * math.sin(a1 - (a1 - a0) * i / n))
             for i in range(n + 1)]
    return poly(outer + inner)


def padlock(c):
    steel, gold = hexc("b8bec8"), hexc("f2c14e")
    draw(c, arc(0, 0.18, 0.42, 0.2, 0, math.pi), steel, 0.07)
    for x in (-0.42, 0.42):
        draw(c, box(x, 0.06, 0.2, 0.3), steel, 0.07)
    draw(c, arc(0, 0.18, 0.42, 0.06, 0.3, 1.3), shade(steel, 1.25), 0.0)
    draw(c, box(0, -0.38, 1.5, 1.05, 0, 0.2), gold, 0.07)
    draw(c, box(0, -0.02, 1.3, 0.14, 0, 0.07), shade(gold, 1.2), 0.0)
    draw(c, box(0, -0.76, 1.3, 0.12, 0, 0.06), shade(gold, 0.78), 0.0)
    draw(c, circle(0, -0.3, 0.14), OUTLINE, 0.0)
    draw(c, poly([(-0.08, -0.34), (0.08, -0.34), (0.12, -0.62), (-0.12, -0.62)]), OUTLINE, 0.0)


def move_arrows(c):
    """Four arrows pointing away from the tower, on a faint dashed ring."""
    blue, light = hexc("4fc8ff"), hexc("dff6ff")
    for i in range(12):
        a = i * math.pi / 6
        draw(c, arc(0, 0, 0.5, 0.05, a + 0.08, a + math.pi / 6 - 0.08, 8), light, 0.0, 0.6)
    for i in range(4):
        a = i * math.pi / 2
        ux, uy, vx, vy = math.cos(a), math.sin(a), -math.sin(a), math.cos(a)

        def at(t, s):
            return (t * ux + s * vx, t * uy + s * vy)

        draw(c, poly([at(0.58, -0.09), at(0.76, -0.09), at(0.76, -0.25), at(0.99, 0), at(0.76, 0.25), at(0.76, 0.09),
                      at(0.58, 0.09)]), blue, 0.05)
        draw(c, poly([at(0.78, -0.12), at(0.93, 0), at(0.78, 0.12)]), light, 0.0)


def pedestal(c):
    """A round stone plate with a rim of bolts; the tower's square base covers its middle."""
    draw(c, circle(0, 0, 0.96), hexc("5b6068"), 0.05)
    draw(c, ring(0, 0, 0.84, 0.05), hexc("474b52"), 0.0)
    draw(c, circle(0, 0, 0.78), hexc("7b8089"), 0.0)
    for i in range(12):
        a = i * math.pi / 6 + math.pi / 12
        draw(c, circle(0.9 * math.cos(a), 0.9 * math.sin(a), 0.045), hexc("a9aeb6"), 0.02)
    draw(c, arc(0, 0, 0.9, 0.06, 1.9, 2.9), hexc("8a9098"), 0.0, 0.7)


def hellfire_glow(c):
    """A ring of fire round the boosted tower: flames lick outward from under its base, yellow
    at their roots and red at their tips."""
    X, Y = sample_grid(c)
    r, ang = np.hypot(X, Y), np.arctan2(Y, X)
    # Eleven tongues of uneven height; the tips reach the edge. The tower's base covers the
    # middle, so the flames are yellow from just outside it to orange, red at their tips.
    tips = 0.74 + 0.22 * np.abs(np.sin(5.5 * ang + 0.4)) ** 1.5 * (0.8 + 0.2 * np.sin(3 * ang))
    t = np.clip((r - 0.5) / np.maximum(tips - 0.5, 1e-6), 0, 1)
    c.a = np.where(r < tips, 0.95 * np.clip(r / 0.4, 0, 1) * (1 - t ** 4), 0.0)
    hot, mid, edge = np.array(hexc("fff08a")), np.array(hexc("ff8a1f")), np.array(hexc("e0301a"))
    k = t[..., None]
    c.rgb = np.where(k < 0.5, hot * (1 - 2 * k) + mid * 2 * k, mid * (2 - 2 * k) + edge * (2 * k - 1))


def flame_tongue(c, x, y, w, h, outer, inner):
    draw(c, ellipse(x, y, w, w), outer, 0.0, 0.9)
    draw(c, poly([(x - w, y), (x - 0.2 * w, y + 0.5 * h), (x, y + h), (x + 0.35 * w, y + 0.55 * h), (x + w, y)]),
         outer, 0.0, 0.9)
    draw(c, ellipse(x, y - 0.1 * w, 0.55 * w, 0.55 * w), inner, 0.0)
    draw(c, poly([(x - 0.55 * w, y - 0.1 * w), (x, y + 0.55 * h), (x + 0.55 * w, y - 0.1 * w)]), inner, 0.0)


def burn_flame(c):
    """Flames licking up from a burning turret, a puff of smoke above them."""
    draw(c, circle(0.2, 0.62, 0.26), hexc("3a3438"), 0.0, 0.55)
    draw(c, circle(-0.12, 0.78, 0.2), hexc("4a4448"), 0.0, 0.45)
    flame_tongue(c, -0.45, -0.45, 0.3, 1.05, hexc("e8461a"), hexc("ffb02e"))
    flame_tongue(c, 0.48, -0.5, 0.28, 0.95, hexc("e8461a"), hexc("ffb02e"))
    flame_tongue(c, 0.0, -0.55, 0.4, 1.35, hexc("ff6a1f"), hexc("ffd166"))
    draw(c, ellipse(0, -0.62, 0.75, 0.22), hexc("ff9a3c"), 0.0, 0.8)
    draw(c, ellipse(0, -0.6, 0.3, 0.12), hexc("fff3a0"), 0.0)


def heal_charge(c, stage):
    """A green cross in a dark badge, its ring filled a third per stage."""
    green = [hexc("4f8a5a"), hexc("5fbf6a"), hexc("6bff7a")][stage - 1]
    draw(c, circle(0, 0, 0.92), hexc("1e3326"), 0.07)
    draw(c, ring(0, 0, 0.72, 0.16), hexc("2e4a36"), 0.0)
    draw(c, arc(0, 0, 0.72, 0.16, math.pi / 2 - stage * 2 * math.pi / 3, math.pi / 2), hexc("8dff9a"), 0.0)
    draw(c, box(0, 0, 0.8, 0.28, 0, 0.06), green, 0.05)
    draw(c, box(0, 0, 0.28, 0.8, 0, 0.06), green, 0.05)


def aim_dot(c, col, hot, ticks):
    draw(c, circle(0, 0, 0.96), col, 0.0, 0.3)
    draw(c, circle(0, 0, 0.56), col, 0.07)
    draw(c, circle(-0.12, 0.12, 0.22), hot, 0.0)
    if ticks:
        for i in range(4):
            a = i * math.pi / 2 + math.pi / 4
            draw(c, capsule(0.66 * math.cos(a), 0.66 * math.sin(a), 0.9 * math.cos(a), 0.9 * math.sin(a), 0.12),
                 hot, 0.0)


def ground_shadow(c):
    """A soft dark blot, stretched under a big unit as its shadow on the ground."""
    X, Y = sample_grid(c)
    r = np.hypot(X, Y)
    c.a = 0.55 * np.clip((1 - r) / 0.45, 0, 1) ** 1.5
    c.rgb[...] = (0.05, 0.05, 0.07)


def shield_plate(c):
    """An energy plate bowed outward, drawn square to be stretched long and thin in front of
    the shield bearer."""
    def band(half, col, alpha):
        top = [(x, 0.3 - 0.45 * x * x + half) for x in np.linspace(-1, 1, 41)]
        low = [(x, 0.3 - 0.45 * x * x - half) for x in np.linspace(1, -1, 41)]
        draw(c, poly(top + low), col, 0.0, alpha)

    band(0.62, hexc("4fc8ff"), 0.35)
    band(0.42, hexc("8fe0ff"), 0.85)
    band(0.16, hexc("e6fbff"), 1.0)
    for x in (-0.6, -0.2, 0.2, 0.6):
        y = 0.3 - 0.45 * x * x
        draw(c, box(x, y, 0.06, 0.8), hexc("4fc8ff"), 0.0, 0.7)


def call_spark(c):
    """The calling boss's summons flying to where its soldiers appear."""
    draw(c, circle(0, 0, 0.95), hexc("c04fff"), 0.0, 0.3)
    draw(c, poly(star_pts(0, 0, 0.95, 0.22, 4)), hexc("e69bff"), 0.0)
    draw(c, poly(star_pts(0, 0, 0.55, 0.16, 4, math.pi / 4)), hexc("f5d9ff"), 0.0, 0.8)
    draw(c, circle(0, 0, 0.2), (1, 1, 1), 0.0)


def supergun_barrel(c, hot):
    """The supergun's stubby barrel pointing up, its muzzle glowing while it fires."""
    metal = hexc("c9a23a") if not hot else hexc("e0b040")
    draw(c, box(0, -0.1, 1.1, 1.7, 0, 0.25), shade(metal, 0.7), 0.08)
    draw(c, box(-0.2, -0.1, 0.3, 1.5, 0, 0.1), shade(metal, 1.2), 0.0)
    draw(c, box(0, 0.72, 1.5, 0.42, 0, 0.12), metal, 0.08)
    draw(c, box(0, -0.55, 1.4, 0.25, 0, 0.08), shade(metal, 0.55), 0.06)
    draw(c, ellipse(0, 0.72, 0.38, 0.12), hexc("ff8a1f") if hot else OUTLINE, 0.0)
    if hot:
        draw(c, ellipse(0, 0.72, 0.22, 0.07), hexc("fff3a0"), 0.0)


def guide_circle(c):
    """The first battle's highlight ring around the control to use."""
    draw(c, ring(0, 0, 0.86, 0.12), hexc("ffd24a"), 0.03)
    draw(c, ring(0, 0, 0.66, 0.04), hexc("fff3b0"), 0.0, 0.8)
    draw(c, circle(0, 0, 0.6), hexc("ffe27a"), 0.0, 0.12)


def guide_arrow(c):
    """The guiding arrow, pointing along x (right), from the machine gun to its spot."""
    draw(c, poly([(-0.85, 0.16), (0.2, 0.16), (0.2, 0.42), (0.85, 0.0), (0.2, -0.42), (0.2, -0.16),
                  (-0.85, -0.16)]), hexc("ffd24a"), 0.05)
    draw(c, poly([(-0.7, 0.06), (0.3, 0.06), (0.3, 0.2), (0.62, 0.0), (0.3, -0.2), (0.3, -0.06),
                  (-0.7, -0.06)]), hexc("fff3b0"), 0.0, 0.7)


MARKS = {
    "GuideCircle": guide_circle,
    "GuideArrow": guide_arrow,
    "Padlock": padlock,
    "MoveArrows": move_arrows,
    "Pedestal": pedestal,
    "HellFireGlow": hellfire_glow,
    "BurnFlame": burn_flame,
    "HealCharge1": lambda c: heal_charge(c, 1),
    "HealCharge2": lambda c: heal_charge(c, 2),
    "HealCharge3": lambda c: heal_charge(c, 3),
    "AimDot": lambda c: aim_dot(c, hexc("ffb84d"), hexc("fff0c0"), False),
    "AimDotHot": lambda c: aim_dot(c, hexc("ff2a1a"), hexc("fff3a0"), True),
    "GroundShadow": ground_shadow,
    "ShieldPlate": shield_plate,
    "CallSpark": call_spark,
    "SuperGun": lambda c: supergun_barrel(c, False),
    "SuperGunHot": lambda c: supergun_barrel(c, True),
}
MARK_SIDES = {"GuideCircle": 256, "GuideArrow": 128, "MoveArrows": 256, "HellFireGlow": 256, "Pedestal": 128, "Padlock": 128, "BurnFlame": 128}


def draw_marks():
    draw_square_set(MARKS, MARK_SIDES, "Art/Marks")


# --- interface -------------------------------------------------------------------------


def draw_hud():
    icons = {
        "Money": lambda c: (draw(c, circle(0, 0, 0.85), GOLD), draw(c, ring(0, 0, 0.6, 0.08), shade(GOLD, 0.7), 0.0),
                            draw(c, box(0, 0, 0.16, 0.7, 0, 0.05), shade(GOLD, 0.7), 0.0)),
        "Heart": lambda c: (draw(c, poly([(-0.85, 0.25), (0, -0.85), (0.85, 0.25), (0, 0.35)]), hexc("e0455b")),
                            draw(c, circle(-0.42, 0.3, 0.44), hexc("e0455b"), 0.0),
                            draw(c, circle(0.42, 0.3, 0.44), hexc("e0455b"), 0.0),
                            draw(c, circle(-0.42, 0.4, 0.14), (1, 0.8, 0.85), 0.0)),
        "Wave": lambda c: (draw(c, box(-0.55, 0, 0.12, 1.7), (0.5, 0.4, 0.3)),
                           draw(c, poly([(-0.5, 0.8), (0.8, 0.5), (-0.5, 0.1)]), hexc("e05a3a"))),
        "Star": lambda c: draw(c, poly(star_pts(0, 0, 0.95, 0.4, 5)), GOLD),
        "Exp": lambda c: (draw(c, poly(star_pts(0, 0, 0.9, 0.75, 6, 0)), hexc("5ea0e0")),
                          draw(c, poly(star_pts(0, 0, 0.5, 0.22, 4)), (1, 1, 1), 0.0)),
        "Zulon": lambda c: (draw(c, poly([(0, 0.9), (0.7, 0.2), (0, -0.9), (-0.7, 0.2)]), hexc("4ed9c0")),
                            draw(c, poly([(0, 0.9), (0.3, 0.2), (0, -0.9)]), hexc("9ff3e6"), 0.0)),
        "TargetLand": lambda c: draw(c, box(0, 0, 1.5, 0.8, 0, 0.2), LAND),
        "TargetSea": lambda c: draw(c, poly([(-0.9, -0.3), (0.5, -0.3), (0.9, 0), (0.5, 0.3), (-0.9, 0.3)]), SEA),
        "TargetFly": lambda c: draw(c, poly([(0.9, 0), (-0.5, 0.8), (-0.3, 0), (-0.5, -0.8)]), AIR),
        # The pause and speed buttons' looks: running, paused; normal speed, double speed.
        "Pause": lambda c: (draw(c, box(-0.32, 0, 0.34, 1.4, 0, 0.06), (0.95, 0.96, 1)),
                            draw(c, box(0.32, 0, 0.34, 1.4, 0, 0.06), (0.95, 0.96, 1))),
        "Resume": lambda c: draw(c, poly([(-0.5, 0.75), (0.75, 0), (-0.5, -0.75)]), hexc("6fdc6f")),
        "Speed1": lambda c: draw(c, poly([(-0.4, 0.6), (0.55, 0), (-0.4, -0.6)]), (0.95, 0.96, 1)),
        "Speed2": lambda c: (draw(c, poly([(-0.9, 0.65), (0.05, 0), (-0.9, -0.65)]), GOLD),
                             draw(c, poly([(-0.05, 0.65), (0.9, 0), (-0.05, -0.65)]), GOLD)),
    }
    for name, fn in icons.items():
        c = Canvas(64, 64, 30)
        fn(c)
        c.save(f"Art/Hud/{name}")


def draw_badges():
    """The battle's difficulty badges (a shield with one to three chevrons) and the hero's
    portrait on the victory board."""
    for level, col in ((1, hexc("4caf50")), (2, hexc("f29933")), (3, hexc("d93340"))):
        c = Canvas(64, 64, 30)
        draw(c, poly([(-0.8, 0.85), (0.8, 0.85), (0.8, 0.0), (0, -0.95), (-0.8, 0.0)]), col)
        for i in range(level):
            y = 0.45 - 0.38 * i
            draw(c, poly([(-0.5, y), (0, y - 0.28), (0.5, y), (0.5, y - 0.14), (0, y - 0.42), (-0.5, y - 0.14)]),
                 (1, 1, 0.92), 0.03)
        c.save(f"Art/Hud/Difficulty{level}")
    # The hellfire marks on a tower: offered (a flame in a gold ring), and burning.
    for name, ring_col, flame in (("HellFire", GOLD, hexc("ff9a3c")), ("HellFireOn", hexc("ff3b1f"), hexc("ff5a1f"))):
        c = Canvas(64, 64, 30)
        draw(c, circle(0, 0, 0.95), ring_col)
        draw(c, circle(0, 0, 0.75), hexc("2b2f38"), 0.0)
        draw(c, poly([(-0.42, -0.2), (0, 0.8), (0.42, -0.2)]), flame, 0.0)
        draw(c, ellipse(0, -0.25, 0.42, 0.42), flame, 0.0)
        draw(c, ellipse(0, -0.3, 0.22, 0.26), hexc("ffd166"), 0.0)
        c.save(f"Art/Hud/{name}")
    c = Canvas(100, 100)
    draw(c, box(0, 0, 1.9, 1.9, 0, 0.2), hexc("3e5270"))
    draw(c, ellipse(0, -0.85, 0.75, 0.5), hexc("5e7a3a"))
    draw(c, circle(0, 0.1, 0.45), hexc("e0b48a"))
    draw(c, ellipse(0, 0.38, 0.5, 0.28), hexc("4a5e2e"))
    draw(c, box(0, 0.22, 1.05, 0.1, 0, 0.04), hexc("3a4a24"), 0.03)
    for x in (-0.16, 0.16):
        draw(c, circle(x, 0.05, 0.05), OUTLINE, 0.0)
    c.save("Art/Hud/Hero")


def draw_buttons():
    states = {"Normal": (hexc("3a7ab3"), 1.0), "Pressed": (hexc("2e5e8a"), 0.92), "Disabled": (hexc("7a7a80"), 1.0),
              "Ok": (hexc("4aa05e"), 1.0), "Cancel": (hexc("b3463a"), 1.0)}
    for name, (col, k) in states.items():
        c = Canvas(240, 80, 38)
        draw(c, box(0, -0.06, 5.9 * k, 1.9 * k, 0, 0.4), shade(col, 0.6), 0.06)
        draw(c, box(0, 0.04, 5.7 * k, 1.7 * k, 0, 0.35), col, 0.0)
        draw(c, box(0, 0.42, 5.2 * k, 0.5 * k, 0, 0.2), shade(col, 1.25), 0.0, 0.6)
        c.save(f"Art/Buttons/Button{name}")
    for name, col in (("Round", hexc("3a7ab3")), ("RoundPressed", hexc("2e5e8a")), ("RoundDisabled", hexc("7a7a80"))):
        c = Canvas(80, 80, 38)
        draw(c, circle(0, 0, 0.95), col, 0.06)
        draw(c, circle(0, 0.3, 0.5), shade(col, 1.25), 0.0, 0.5)
        c.save(f"Art/Buttons/Button{name}")


def draw_boards():
    c = Canvas(400, 300, 50)
    draw(c, box(0, 0, 7.8, 5.8, 0, 0.4), hexc("2b3a4e"), 0.08)
    draw(c, box(0, 0, 7.3, 5.3, 0, 0.3), hexc("3e5270"), 0.0)
    draw(c, box(0, 2.35, 6.4, 0.6, 0, 0.2), hexc("c99a3a"), 0.05)
    c.save("Art/Boards/Frame")
    c = Canvas(200, 260, 50)
    draw(c, box(0, 0, 3.8, 5.0, 0, 0.3), hexc("e6dcc8"), 0.06)
    draw(c, box(0, 0.6, 3.3, 3.2, 0, 0.2), hexc("c9bca0"), 0.0)
    draw(c, box(0, -1.9, 3.3, 0.7, 0, 0.15), hexc("3a7ab3"), 0.04)
    c.save("Art/Boards/Card")
    # The new-version board's arrow rising out of a ring.
    c = Canvas(128, 128, 60)
    draw(c, circle(0, 0, 0.95), hexc("2e5e8a"), 0.06)
    draw(c, ring(0, 0, 0.82, 0.08), hexc("c99a3a"), 0.0)
    draw(c, poly([(0, 0.62), (0.45, 0.1), (0.17, 0.1), (0.17, -0.55), (-0.17, -0.55), (-0.17, 0.1), (-0.45, 0.1)]),
         hexc("7fd06a"), 0.05)
    c.save("Art/Boards/NewVersion")
    # An achievement's medal: a star on a round plate.
    c = Canvas(96, 96, 45)
    draw(c, circle(0, 0, 0.95), hexc("c99a3a"), 0.07)
    draw(c, circle(0, 0, 0.72), hexc("e8c25a"), 0.0)
    draw(c, poly(star_pts(0, 0, 0.62, 0.26, 5)), hexc("fff2c0"), 0.05)
    c.save("Art/Boards/Medal")


# --- the battlefield -------------------------------------------------------------------

ROAD_COLOURS = {"land": (hexc("b39b6b"), hexc("8b7a4e")), "sea": (hexc("3a7ab3"), hexc("2e5e8a")),
                "sky": (hexc("d9e6f0"), hexc("a8b8c9"))}
BACKGROUNDS = {"BgGrass": (hexc("5e8a3e"), hexc("6b9a45")), "BgHarbour": (hexc("4a6b5a"), hexc("567a66")),
               "BgDesert": (hexc("c9a86b"), hexc("d6b87a")), "BgCoast": (hexc("6b8a4a"), hexc("789a55"))}


def draw_field():
    c = Canvas(100, 100)
    draw(c, poly([(-0.85, 0), (0, 0.55), (0.85, 0), (0, -0.55)]), hexc("8a8a80"), 0.06)
    draw(c, poly([(-0.65, 0), (0, 0.42), (0.65, 0), (0, -0.42)]), hexc("a8a89a"), 0.0)
    for x, y in ((-0.4, 0), (0.4, 0), (0, 0.26), (0, -0.26)):
        draw(c, circle(x, y, 0.05), GOLD, 0.0)
    c.save("map/Land")
    c = Canvas(100, 100)
    draw(c, box(0, 0, 1.9, 1.9, 0, 0.1), hexc("7a7066"), 0.06)
    for r in range(4):
        for k in range(2):
            draw(c, box(-0.45 + k * 0.9 + (0.45 if r % 2 else 0) - (0.45 if r % 2 and k else 0), -0.7 + r * 0.46,
                        0.8, 0.38, 0, 0.04), hexc("9a8e80"), 0.0)
    c.save("map/Wall")
    for terrain, (fill, edge) in ROAD_COLOURS.items():
        c = Canvas(100, 100)
        draw(c, box(0, 0, 2.0, 1.4), edge, 0.0)
        draw(c, box(0, 0, 2.0, 1.1), fill, 0.0)
        if terrain == "land":
            for x in (-0.6, 0.2):
                draw(c, box(x, 0, 0.5, 0.08), shade(fill, 1.15), 0.0)
        c.save(f"Art/Roads/Road{terrain.capitalize()}")
    for name, (a, b) in BACKGROUNDS.items():
        c = Canvas(1920, 1080, PPU, 1)
        c.paint(*box(0, 0, 19.2, 10.8), a)
        # Big soft patches on a fixed lattice give the ground some grain.
        for i in range(-9, 10, 2):
            for j in range(-5, 6, 2):
                r = 0.6 + 0.3 * math.sin(i * 1.7 + j * 2.3)
                c.paint(*circle(i + 0.5 * math.sin(j), j + 0.4 * math.cos(i), r), b)
        c.save(f"map/{name}")
    for folder in ("MapNormal", "MapNormalBranch"):
        d = os.path.join(ASSETS, "map", folder)
        for f in sorted(os.listdir(d)):
            if f.endswith(".json"):
                draw_map(json.load(open(os.path.join(d, f))))


def lane_points(lane):
    """The lane's curve as the battle samples it: a uniform Catmull-Rom spline through the
    control points with mirrored ends (a closed loop when the first and last agree), 20
    samples per control point."""
    ctrl = []
    for p in lane["points"]:
        q = p["pos"] if isinstance(p, dict) else p
        ctrl.append((q[0], q[1]))
    n = len(ctrl)
    if n < 2:
        return ctrl
    if ctrl[0] == ctrl[-1] and n > 2:
        c = [ctrl[-2]] + ctrl + [ctrl[1]]
    else:
        first = (2 * ctrl[0][0] - ctrl[1][0], 2 * ctrl[0][1] - ctrl[1][1])
        last = (2 * ctrl[-1][0] - ctrl[-2][0], 2 * ctrl[-1][1] - ctrl[-2][1])
        c = [first] + ctrl + [last]
    sections = len(c) - 3
    pts = []
    samples = 20 * n
    for i in range(samples + 1):
        t = i / samples
        k = min(int(math.floor(t * sections)), sections - 1)
        u = t * sections - k
        a, b, cc, d = c[k], c[k + 1], c[k + 2], c[k + 3]
        pts.append(tuple(
            0.5 * ((-a[j] + 3 * b[j] - 3 * cc[j] + d[j]) * u ** 3 + (2 * a[j] - 5 * b[j] + 4 * cc[j] - d[j]) * u ** 2
                   + (-a[j] + cc[j]) * u + 2 * b[j]) for j in range(2)))
    return pts


def squeeze_x(c):
    """The canvas at half its width: the battle shows a map's picture at twice its x scale."""
    half = Canvas(c.w // 2, c.h, c.scale, c.ss)
    H, W = c.a.shape
    a = c.a.reshape(H, W // 2, 2).mean(axis=2)
    prem = (c.rgb * c.a[..., None]).reshape(H, W // 2, 2, 3).mean(axis=2)
    half.a = a
    half.rgb = np.where(a[..., None] > 0, prem / np.maximum(a[..., None], 1e-9), 0.0)
    return half


WATER, WATER_DEEP, FOAM = hexc("3f86bf"), hexc("3572a8"), hexc("e6f4fa")
SAND, SAND_WET = hexc("dcc78e"), hexc("c4ad72")
VIEW_HALF_W = 9.6
VIEW_HALF_H = 5.4  # the battle's view of a map is 19.2 x 10.8 units
SEA_RADIUS = 0.8  # open water on each side of a boat lane
CHANNEL_RADIUS = 1.0  # the same for a lane away from a coast, whose water has no sea behind it
COAST_REACH = 2.5  # a boat lane this close to the view's top or bottom edge runs along a coast


def is_sea_lane(kind):
    return kind == "sea" or kind.startswith("seaDropSoldier")


def sea_field(c, m, ox, oy):
    """A signed distance to the map's water (negative inside), read from its boat lanes: open
    water round every boat lane, narrowing to the landing where a soldier boat's lane ends, and
    reaching to the view's edge where a lane runs along it."""
    H, W = c.a.shape
    X, Y = sample_grid(c)
    parts = []
    for lane in m["roads"]["lanes"]:
        if not is_sea_lane(lane["kind"]):
            continue
        pts = [(x + ox, y + oy) for x, y in lane_points(lane)]
        landing = lane["kind"] != "sea"
        mean_y = sum(p[1] for p in pts) / len(pts)
        coast = VIEW_HALF_H + mean_y < COAST_REACH or VIEW_HALF_H - mean_y < COAST_REACH
        field = np.full((H, W), np.inf)
        n = len(pts) - 1
        for i, ((x0, y0), (x1, y1)) in enumerate(zip(pts, pts[1:])):
            # A soldier boat's water narrows to a cove at its landing; a channel inland is
            # wide enough for open water beside its boats where its banks face each other.
            if landing:
                r = SEA_RADIUS * (1 - 0.75 * (i / n) ** 2)
            else:
                r = SEA_RADIUS if coast else CHANNEL_RADIUS
            sdf, bb = capsule(x0, y0, x1, y1, 2 * r)
            # Measured a little beyond the water too, where the smooth joins below reach.
            g = c.grid((bb[0] - 1, bb[1] - 1, bb[2] + 1, bb[3] + 1))
            if g is None:
                continue
            sl, gx, gy = g
            field[sl] = np.minimum(field[sl], sdf(gx, gy))
        parts.append(field)
        if landing:
            continue
        # Along a coast the water runs on to the edge of the view.
        xy = sorted(pts)
        lx, ly = np.array([p[0] for p in xy]), np.array([p[1] for p in xy])
        # A lane that ends inside the view leaves open water round its end too.
        lo = lx[0] - SEA_RADIUS if lx[0] > -VIEW_HALF_W else lx[0]
        hi = lx[-1] + SEA_RADIUS if lx[-1] < VIEW_HALF_W else lx[-1]
        inside = (X >= lo) & (X <= hi)
        shore_y = np.interp(X, lx, ly)
        if VIEW_HALF_H + ly.mean() < COAST_REACH:
            parts.append(np.where(inside, Y - (shore_y + SEA_RADIUS), np.inf))
        elif VIEW_HALF_H - ly.mean() < COAST_REACH:
            parts.append(np.where(inside, (shore_y - SEA_RADIUS) - Y, np.inf))
    if not parts:
        return None
    # Joined smoothly, so a cove meets the open water in a curve rather than a corner.
    field = parts[0]
    for other in parts[1:]:
        field = smooth_union(field, other, 0.8)
    return field


def smooth_union(a, b, k):
    low = np.minimum(a, b)
    with np.errstate(invalid="ignore"):
        h = np.maximum(k - np.abs(a - b), 0) / k
    return np.where(np.isfinite(low), low - np.nan_to_num(h) ** 2 * k / 4, low)


def draw_sea(c, field):
    """A sandy shore, the water with a foam line along it, deeper water further out and a
    scatter of small wave marks, in the flat style."""
    every = (slice(None), slice(None))
    c._blend(every, np.array(SAND_WET), (field < 0.34).astype(float))
    c._blend(every, np.array(SAND), (field < 0.26).astype(float))
    c._blend(every, np.array(WATER), (field < 0.0).astype(float))
    c._blend(every, np.array(FOAM), ((field > -0.17) & (field < -0.09)).astype(float) * 0.85)
    c._blend(every, np.array(WATER_DEEP), (field < -0.75).astype(float))
    H, W = field.shape
    for i in range(-12, 13):
        for j in range(-12, 13):
            x = 0.85 * i + 0.3 * math.sin(j * 1.9)
            y = 0.5 * j + 0.12 * math.cos(i * 1.3)
            col = int((x * c.scale + c.w / 2) * c.ss)
            row = int((c.h / 2 - y * c.scale) * c.ss)
            if not (0 <= row < H and 0 <= col < W) or field[row, col] > -0.45:
                continue
            for ax, ay, bx, by in ((x - 0.16, y, x - 0.05, y + 0.045), (x - 0.05, y + 0.045, x + 0.05, y),
                                   (x + 0.05, y, x + 0.16, y + 0.045)):
                c.paint(*capsule(ax, ay, bx, by, 0.04), FOAM, 0.55)


def draw_map(m):
    # Wide enough for lanes that start and end off screen.
    c = Canvas(2200, 1080, PPU, 2)
    ox, oy = (m.get("position") or [0, 0])[:2]
    field = sea_field(c, m, ox, oy)
    if field is not None:
        draw_sea(c, field)
    # The boats' lanes are calmer channels in the water, without a road's edges.
    for lane in m["roads"]["lanes"]:
        if is_sea_lane(lane["kind"]):
            pts = lane_points(lane)
            for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
                c.paint(*capsule(x0 + ox, y0 + oy, x1 + ox, y1 + oy, 0.5), shade(WATER, 1.08), 0.5)
    for layer, width in ((0, 0.9), (1, 0.66)):
        for lane in m["roads"]["lanes"]:
            if lane["kind"] != "land":
                continue  # flight paths and drop roads are not painted on the ground
            col = ROAD_COLOURS["land"][1 - layer]
            pts = lane_points(lane)
            for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
                c.paint(*capsule(x0 + ox, y0 + oy, x1 + ox, y1 + oy, width), col)
    squeeze_x(c).save(f"map/{m['nameMap']}")


# --- screen backdrops ------------------------------------------------------------------
# The title and map screens stretch a one-unit sprite over the 17.78 x 10 view, so these
# are drawn at the view's shape and then squeezed into a square picture.

VIEW_W, VIEW_H = 17.78, 10.0
TITLE_SKIES = [(hexc("1f3361"), hexc("2e4a80"), hexc("e07b54")),
               (hexc("4d2449"), hexc("6b3566"), hexc("f0a35e")),
               (hexc("1a4742"), hexc("266159"), hexc("d9c26b"))]


def to_square(c, side):
    """The canvas resampled to side x side pixels (each output pixel averages its block)."""
    sq = Canvas(side, side, 1.0, 1)
    H, W = c.a.shape
    rows = (np.arange(side) + 0.5) * H / side
    cols = (np.arange(side) + 0.5) * W / side
    ri, ci = rows.astype(int), cols.astype(int)
    prem = c.rgb * c.a[..., None]
    # A 2 x 2 tap average round each sample point keeps thin lines from flickering away.
    acc_p = np.zeros((side, side, 3))
    acc_a = np.zeros((side, side))
    for dr in (0, 1):
        for dc in (0, 1):
            r = np.clip(ri + dr - 1, 0, H - 1)
            k = np.clip(ci + dc - 1, 0, W - 1)
            acc_p += prem[np.ix_(r, k)]
            acc_a += c.a[np.ix_(r, k)]
    sq.a = acc_a / 4
    sq.rgb = np.where(sq.a[..., None] > 0, (acc_p / 4) / np.maximum(sq.a[..., None], 1e-9), 0.0)
    return sq


def hills(c, y0, amp, freq, phase, colour):
    xs = np.linspace(-VIEW_W / 2 - 0.5, VIEW_W / 2 + 0.5, 90)
    pts = [(x, y0 + amp * (0.6 * math.sin(freq * x + phase) + 0.4 * math.sin(2.3 * freq * x + 2 * phase)))
           for x in xs]
    pts += [(VIEW_W / 2 + 0.5, -VIEW_H / 2 - 0.5), (-VIEW_W / 2 - 0.5, -VIEW_H / 2 - 0.5)]
    c.paint(*poly(pts), colour)


def draw_screens():
    for n, (top, low, glow) in enumerate(TITLE_SKIES, 1):
        c = Canvas(1600, 900, 90, 2)
        c.paint(*box(0, 0, VIEW_W + 1, VIEW_H + 1), top)
        # Bands of sky lighten toward the horizon, where the sun has just set.
        for i in range(6):
            k = i / 5
            col = tuple(low[j] * (1 - k) + glow[j] * k for j in range(3))
            c.paint(*box(0, -2.6 + 0.35 * (6 - i) + 0.6, VIEW_W + 1, 0.7 + 0.35 * (6 - i)), col, 0.25 + 0.12 * i)
        c.paint(*circle(4.8 + n, 1.4, 0.9), glow)
        c.paint(*circle(4.8 + n, 1.4, 0.6), shade(glow, 1.15))
        for i in range(40):
            x = ((i * 7.31 + n * 3.7) % VIEW_W) - VIEW_W / 2
            y = 1.0 + ((i * 3.17 + n) % 3.8)
            c.paint(*circle(x, y, 0.03 + 0.02 * (i % 3)), (1, 1, 0.9), 0.7)
        hills(c, -1.6, 0.6, 0.45, n, shade(low, 0.7))
        hills(c, -2.2, 0.4, 0.7, 2 * n + 1, shade(low, 0.5))
        c.paint(*box(0, -3.8, VIEW_W + 1, 2.6), shade(top, 0.55))
        c.paint(*box(0, -4.1, VIEW_W + 1, 0.5), shade(top, 0.7))
        to_square(c, 1024).save(f"Art/Screens/TitleBg{n}")

    c = Canvas(1600, 900, 90, 2)
    c.paint(*box(0, 0, VIEW_W + 1, VIEW_H + 1), hexc("2e5233"))
    for i in range(-9, 10):
        for j in range(-5, 6):
            r = 0.35 + 0.25 * (0.5 + 0.5 * math.sin(i * 1.3 + j * 2.1))
            c.paint(*circle(i + 0.4 * math.sin(j * 1.7), j + 0.4 * math.cos(i * 0.9), r), hexc("3d6e42"))
    # The sea along the top edge and a river down to the road.
    c.paint(*box(0, 4.6, VIEW_W + 1, 1.6), hexc("2e5e8a"))
    hills(c, 3.7, 0.25, 0.8, 0.3, hexc("2e5233"))
    river = [(-2.5 + 0.9 * math.sin(t * 0.9), 4.2 - t) for t in np.linspace(0, 4.2, 40)]
    for (x0, y0), (x1, y1) in zip(river, river[1:]):
        c.paint(*capsule(x0, y0, x1, y1, 0.45), hexc("3a7ab3"))
    # Copses of trees, each a dark disc under a lighter crown, from a fixed seed.
    rng = np.random.default_rng(27)
    for _ in range(9):
        cx, cy = rng.uniform(-8.2, 8.2), rng.choice([rng.uniform(-4.5, -1.6), rng.uniform(0.8, 3.6)])
        for _ in range(rng.integers(3, 7)):
            x, y = cx + rng.normal(0, 0.5), cy + rng.normal(0, 0.35)
            if abs(y + 0.4) < 0.9:
                continue  # keep the road's band clear
            c.paint(*circle(x + 0.08, y - 0.08, 0.34), hexc("1e3a22"))
            c.paint(*circle(x, y, 0.3), hexc("4a8a45"))
            c.paint(*circle(x - 0.08, y + 0.08, 0.14), hexc("6bab5e"))
    c.paint(*box(0, -0.4, 14.0, 0.6, 0, 0.3), hexc("6b5a3e"))
    to_square(c, 1024).save("Art/Screens/MapBg")

    # The battle's alarm: a red glow along the edges of the view, clear in the middle.
    side = 512
    u = (np.arange(side) + 0.5) / side
    X, Y = np.meshgrid(u * VIEW_W, u * VIEW_H)
    edge = np.minimum(np.minimum(X, VIEW_W - X), np.minimum(Y, VIEW_H - Y))
    c = Canvas(side, side, 1.0, 1)
    c.a = 0.6 * np.clip(1 - edge / 1.1, 0, 1) ** 1.6
    c.rgb[...] = hexc("e61a1a")
    c.save("Art/Screens/AlarmEdge")



# --- heroes ----------------------------------------------------------------------------

HERO_COLOURS = {1: "d94a4a", 2: "4a8cd9", 3: "4cae4c", 4: "b35ad9", 5: "e6b32e", 6: "f2d98c"}


def hero_body(c, col, hero):
    """A flying hero seen from above, nose up: wings, body, cockpit and its weapon."""
    wing = shade(col, 0.75)
    draw(c, poly([(-0.95, -0.25), (0, 0.3), (0.95, -0.25), (0.8, -0.5), (0, -0.2), (-0.8, -0.5)]), wing)
    draw(c, poly([(-0.4, -0.85), (0, -0.6), (0.4, -0.85), (0.3, -0.95), (-0.3, -0.95)]), wing)
    draw(c, capsule(0, -0.8, 0, 0.75, 0.42), col)
    draw(c, ellipse(0, 0.3, 0.14, 0.24), hexc("9fd8ff"), 0.03)
    if hero in (2, 5):
        for x in (-0.6, 0.6):
            draw(c, capsule(x, -0.35, x, 0.15, 0.14), hexc("e6e6ea"), 0.03)
            draw(c, poly([(x - 0.07, 0.15), (x, 0.32), (x + 0.07, 0.15)]), hexc("e0453a"), 0.0)
    elif hero == 3:
        draw(c, capsule(0, 0.6, 0, 0.98, 0.16), hexc("3a3f45"), 0.03)
        draw(c, circle(0, 0.98, 0.1), hexc("ff9a3c"), 0.0)
    else:
        for x in (-0.2, 0.2):
            draw(c, capsule(x, 0.4, x, 0.95, 0.09), hexc("3a3f45"), 0.03)
    if hero in (4, 6):
        draw(c, circle(0, -0.25, 0.12), hexc("ff4fd8") if hero == 4 else hexc("ffe066"), 0.0)


def draw_heroes():
    """Each hero's body (flying, nose up), its egg, its portrait on the move button and the
    marker that grows under it while it idles."""
    for hero, colour in HERO_COLOURS.items():
        col = hexc(colour)
        c = Canvas(100, 100)
        hero_body(c, col, hero)
        c.save(f"Art/Heroes/Hero{hero}Body")
        c = Canvas(80, 100)
        draw(c, ellipse(0, -0.1, 0.72, 0.92), hexc("f2ead2"))
        for x, y, r in ((-0.3, 0.3, 0.14), (0.25, -0.2, 0.18), (0.05, 0.5, 0.1), (-0.2, -0.5, 0.12)):
            draw(c, circle(x, y, r), col, 0.0)
        c.save(f"Art/Heroes/Hero{hero}Egg")
        c = Canvas(100, 100)
        draw(c, box(0, 0, 1.9, 1.9, 0, 0.2), shade(col, 0.45))
        draw(c, circle(0, 0, 0.82), shade(col, 0.8), 0.0)
        sub = Canvas(100, 100)
        hero_body(sub, col, hero)
        c.over(sub)
        c.save(f"Art/Heroes/Hero{hero}Portrait")
        c = Canvas(100, 100)
        draw(c, ring(0, 0, 0.88, 0.1), col, 0.0)
        for k in range(4):
            a = k * math.pi / 2 + math.pi / 4
            x, y = 0.88 * math.cos(a), 0.88 * math.sin(a)
            draw(c, circle(x, y, 0.12), shade(col, 1.2), 0.0)
        c.save(f"Art/Heroes/Hero{hero}Marker")


def skill_icon(c, hero, skill):
    """A skill button's face: the hero's colour behind a sign of what the skill does."""
    col = hexc(HERO_COLOURS[hero])
    draw(c, box(0, 0, 1.9, 1.9, 0, 0.25), shade(col, 0.4))
    draw(c, circle(0, 0, 0.8), shade(col, 0.7), 0.0)
    kind = HERO_SKILLS[hero][skill - 1]
    white, hot = (1, 1, 1), hexc("ffb347")
    if kind == "robot":
        draw(c, box(0, -0.25, 0.9, 0.6, 0, 0.12), hexc("9aa7b8"))
        draw(c, capsule(0, -0.1, 0, 0.6, 0.22), hexc("5d6878"))
    elif kind == "fireDrop":
        draw(c, poly(star_pts(0, -0.15, 0.6, 0.3, 8)), hot, 0.0)
        draw(c, capsule(0.35, 0.7, 0.05, 0.1, 0.16), white)
    elif kind == "blades":
        for k in range(3):
            a = k * 2 * math.pi / 3 + 0.3
            draw(c, poly([(0, 0), (0.65 * math.cos(a), 0.65 * math.sin(a)),
                          (0.65 * math.cos(a + 0.6), 0.65 * math.sin(a + 0.6))]), hexc("d8e6ff"))
        draw(c, circle(0, 0, 0.14), hexc("3a3f45"), 0.0)
    elif kind == "armour":
        draw(c, poly([(-0.55, 0.5), (0, 0.7), (0.55, 0.5), (0.45, -0.2), (0, -0.7), (-0.45, -0.2)]), hexc("8fe3ff"))
    elif kind == "beam":
        draw(c, box(0, 0, 0.3, 1.5), hexc("7fe0ff"), 0.0)
        draw(c, box(0, 0, 0.12, 1.5), white, 0.0)
    elif kind == "volley":
        for x in (-0.4, 0.0, 0.4):
            draw(c, capsule(x, -0.55, x + 0.15, 0.55, 0.14), hexc("ff7fe6"), 0.0)
    elif kind == "light":
        draw(c, poly([(0, 0.8), (0.35, -0.1), (0.08, -0.1), (0.15, -0.8), (-0.35, 0.15), (-0.08, 0.15)]),
             hexc("fff27f"))
    elif kind == "barrage":
        for x, y in ((-0.35, -0.2), (0.0, 0.2), (0.35, -0.2)):
            draw(c, capsule(x, y - 0.3, x, y + 0.3, 0.16), white)
            draw(c, poly([(x - 0.08, y + 0.3), (x, y + 0.45), (x + 0.08, y + 0.3)]), hexc("e0453a"), 0.0)
    elif kind == "blast":
        draw(c, ring(0, 0, 0.6, 0.12), hot, 0.0)
        draw(c, ring(0, 0, 0.32, 0.1), hexc("ffe066"), 0.0)
        if skill == 2 and hero == 6:
            draw(c, box(0, 0, 0.36, 0.1), hexc("4cae4c"), 0.0)
            draw(c, box(0, 0, 0.1, 0.36), hexc("4cae4c"), 0.0)


# Which behaviour each hero's two skills hold (the hero file under assets binds the same).
HERO_SKILLS = {1: ("barrage", "armour"), 2: ("robot", "beam"), 3: ("fireDrop", "beam"),
               4: ("volley", "blast"), 5: ("blades", "light"), 6: ("volley", "blast")}


def draw_hero_skills():
    """The skill button icons of every hero and the pictures of the skills in action."""
    for hero in HERO_COLOURS:
        for skill in (1, 2):
            c = Canvas(100, 100)
            skill_icon(c, hero, skill)
            c.save(f"Art/HeroSkills/Hero{hero}Skill{skill}")
    c = Canvas(100, 100)
    draw(c, box(0, 0, 1.6, 1.6, 0, 0.35), hexc("7d8796"))
    draw(c, box(0, 0, 1.1, 1.1, 0, 0.2), hexc("5d6878"), 0.03)
    for x, y in ((-0.6, -0.6), (0.6, -0.6), (-0.6, 0.6), (0.6, 0.6)):
        draw(c, circle(x, y, 0.16), hexc("3a3f45"), 0.0)
    c.save("Art/HeroSkills/RobotBase")
    c = Canvas(100, 100)
    draw(c, circle(0, -0.2, 0.55), hexc("b8c2cf"))
    draw(c, capsule(-0.18, 0.0, -0.18, 0.95, 0.16), hexc("3a3f45"), 0.03)
    draw(c, capsule(0.18, 0.0, 0.18, 0.95, 0.16), hexc("3a3f45"), 0.03)
    c.save("Art/HeroSkills/RobotGun")
    c = Canvas(100, 100)
    rocket_up(c, hexc("e6e6ea"), hexc("4a8cd9"), hexc("e0453a"))
    c.save("Art/HeroSkills/Carrier")
    c = Canvas(100, 100)
    fx_blast(c, hexc("ff7a2e"), 10, hexc("fff1a8"), hexc("6b5a4e"))
    c.save("Art/HeroSkills/Drop")
    c = Canvas(100, 100)
    hand(c)
    c.save("Art/HeroSkills/Hand")
    c = Canvas(100, 100)
    for k in range(4):
        a = k * math.pi / 2
        draw(c, poly([(0, 0), (0.95 * math.cos(a), 0.95 * math.sin(a)),
                      (0.7 * math.cos(a + 0.7), 0.7 * math.sin(a + 0.7))]), hexc("d8e6ff"), 0.04)
    draw(c, circle(0, 0, 0.25), hexc("5d6878"))
    c.save("Art/HeroSkills/Blade")
    c = Canvas(100, 100)
    draw(c, ring(0, 0, 0.85, 0.16), hexc("8fe3ff"), 0.0, 0.9)
    draw(c, circle(0, 0, 0.78), hexc("8fe3ff"), 0.0, 0.25)
    c.save("Art/HeroSkills/Armour")
    c = Canvas(40, 100)
    beam_up(c, hexc("7fe0ff"), hexc("c8f4ff"))
    c.save("Art/HeroSkills/Beam")
    c = Canvas(100, 24)
    draw(c, capsule(-0.95, 0, 0.95, 0, 0.4), hexc("ff7fe6"), 0.0, 0.5)
    draw(c, capsule(-0.9, 0, 0.9, 0, 0.16), (1, 1, 1), 0.0)
    c.save("Art/HeroSkills/Bolt")
    c = Canvas(100, 100)
    for r, a in ((0.9, 0.25), (0.65, 0.45), (0.4, 0.7)):
        draw(c, circle(0, 0, r), hexc("ffd0f4"), 0.0, a)
    c.save("Art/HeroSkills/Charge")
    c = Canvas(60, 100)
    draw(c, ellipse(0, 0, 0.9, 1.0), hexc("fff27f"), 0.0, 0.5)
    draw(c, ellipse(0, 0.1, 0.5, 0.8), hexc("fffbe0"), 0.0)
    c.save("Art/HeroSkills/Light")
    c = Canvas(200, 200, 100)
    draw(c, ring(0, 0, 0.93, 0.08), hexc("ffd966"), 0.0)
    draw(c, ring(0, 0, 0.85, 0.05), hexc("fff1a8"), 0.0, 0.7)
    draw(c, circle(0, 0, 0.8), hexc("ffb347"), 0.0, 0.12)
    c.save("Art/HeroSkills/Ring")


def draw_ship():
    """The map-1 spaceship seen from above, nose up: 2.4 by 2.0 units."""
    c = Canvas(240, 200, 100)
    hull, dark, trim = hexc("9aa7b8"), hexc("5d6878"), hexc("e0b84a")
    for side in (-1, 1):
        draw(c, poly([(0.25 * side, 0.35), (1.15 * side, -0.45), (1.1 * side, -0.7), (0.3 * side, -0.45)]), dark)
        draw(c, box(0.95 * side, -0.55, 0.16, 0.5, 0, 0.06), trim, 0.03)
    for x in (-0.28, 0.28):
        draw(c, box(x, -0.82, 0.26, 0.2, 0, 0.05), hexc("3a3f48"), 0.03)
        draw(c, ellipse(x, -0.9, 0.1, 0.06), hexc("ff9a3a"), 0.0)
    draw(c, ellipse(0, 0, 0.42, 0.92), hull)
    draw(c, ellipse(0, -0.05, 0.28, 0.7), shade(hull, 1.1), 0.0)
    draw(c, ellipse(0, 0.42, 0.17, 0.26), hexc("4fb3e8"), 0.03)
    draw(c, ellipse(-0.05, 0.48, 0.06, 0.1), hexc("bfe8ff"), 0.0)
    draw(c, box(0, -0.2, 0.5, 0.08, 0, 0.03), trim, 0.02)
    c.save("Art/Screens/SpaceShip")


def draw_story_leader():
    """The enemy leader of map 1's story, head and shoulders: 3.2 units square."""
    c = Canvas(320, 320, 100)
    coat, trim, skin, visor = hexc("5a1f2a"), hexc("d8a53a"), hexc("8fa3a8"), hexc("ff3b2f")
    draw(c, box(0, -1.15, 2.6, 1.1, 0, 0.45), coat)
    draw(c, box(0, -0.75, 2.0, 0.22, 0, 0.1), trim, 0.03)
    for side in (-1, 1):
        draw(c, box(1.05 * side, -0.68, 0.55, 0.28, 0, 0.1), trim, 0.04)
    draw(c, box(0, -0.42, 0.5, 0.5, 0, 0.1), shade(skin, 0.8))
    draw(c, ellipse(0, 0.3, 0.72, 0.85), skin)
    # Horned helmet with a burning visor.
    draw(c, poly([(-0.75, 0.55), (-1.15, 1.35), (-0.45, 0.85)]), shade(coat, 0.8), 0.04)
    draw(c, poly([(0.75, 0.55), (1.15, 1.35), (0.45, 0.85)]), shade(coat, 0.8), 0.04)
    draw(c, ellipse(0, 0.72, 0.78, 0.5), shade(coat, 0.9))
    draw(c, box(0, 0.32, 1.15, 0.24, 0, 0.1), hexc("2a1014"), 0.03)
    draw(c, box(0, 0.32, 0.95, 0.1, 0, 0.05), visor, 0.0)
    draw(c, box(0, -0.2, 0.6, 0.07, 0, 0.03), shade(skin, 0.5), 0.0)
    draw(c, poly(star_pts(0, 0.9, 0.2, 0.09, 5)), trim, 0.02)
    c.save("Art/Screens/StoryLeader")


# --- campaign map screen ---------------------------------------------------------------
# The map buttons' target and side-map flags, the difficulty boxes and their stars, the
# pointing hand, the target marker, the road between maps, the bubble, the play mark and
# the ground tile the scrolling world repeats.
def hand_point(c):
    """A pointing hand, its finger up."""
    draw(c, capsule(0.05, 0.2, 0.05, 0.9, 0.34), hexc("f2d2b0"), 0.07)
    draw(c, box(0.0, -0.35, 1.1, 0.95, 0, 0.35), hexc("f2d2b0"), 0.07)
    for i in range(3):
        draw(c, capsule(-0.35 + 0.3 * i, 0.05, -0.35 + 0.3 * i, 0.25, 0.26), hexc("e8c29c"), 0.05)
    draw(c, box(0.0, -0.9, 0.9, 0.22, 0, 0.08), hexc("3a6fd8"), 0.05)


CAMPAIGN = {
    "FlagTarget": lambda c: (draw(c, circle(0.1, 0.1, 0.98), hexc("ffd54a"), 0.0, 0.25),
                             flag(c, hexc("f0a020"), hexc("f4eedc"), hexc("fff2a0"))),
    "FlagSide": lambda c: flag(c, hexc("3a7fd0"), hexc("e8e2d0"), hexc("bfe0ff")),
    "Box": lambda c: draw(c, box(0, 0, 1.9, 1.9, 0, 0.3), hexc("26324a"), 0.07),
    "BoxSuggested": lambda c: (draw(c, box(0, 0, 1.9, 1.9, 0, 0.3), GOLD, 0.07),
                               draw(c, box(0, 0, 1.62, 1.62, 0, 0.22), hexc("3c7a44"), 0.0)),
    "Star": lambda c: draw(c, poly(star_pts(0, 0, 0.95, 0.4, 5)), GOLD),
    "StarDim": lambda c: draw(c, poly(star_pts(0, 0, 0.95, 0.4, 5)), hexc("4a4f5c")),
    "StarLight": lambda c: (draw(c, circle(0, 0, 0.98), hexc("fff2a0"), 0.0, 0.35),
                            draw(c, circle(0, 0, 0.55), hexc("fffbe0"), 0.0, 0.5)),
    "Hand": hand_point,
    "Marker": lambda c: (draw(c, ring(0, 0, 0.85, 0.2), GOLD, 0.04),
                         draw(c, ring(0, 0, 0.55, 0.1), hexc("fff2a0"), 0.0, 0.7)),
    "Connector": lambda c: (draw(c, box(0, 0, 2.0, 1.5), hexc("8a6b42"), 0.0),
                            draw(c, box(0, 0, 2.0, 0.22), hexc("c9a66b"), 0.0)),
    "PlayMark": lambda c: (draw(c, circle(0, 0, 0.92), hexc("3c9a48"), 0.07),
                           draw(c, poly([(-0.3, 0.45), (0.5, 0.0), (-0.3, -0.45)]), (1, 1, 1), 0.0)),
}


def draw_campaign():
    draw_square_set(CAMPAIGN, {"FlagTarget": 128, "FlagSide": 128, "Box": 128, "BoxSuggested": 128}, "Art/Campaign")
    # The bubble, drawn at its own shape: a dark panel with a gold edge and a tail.
    c = Canvas(840, 260, 100)
    c.paint(*box(0, 0.1, 8.3, 2.3, 0, 0.45), GOLD)
    c.paint(*box(0, 0.1, 8.1, 2.1, 0, 0.38), hexc("1b2233"))
    c.paint(*poly([(-0.3, -1.0), (0.3, -1.0), (0.0, -1.28)]), GOLD)
    c.save("Art/Campaign/Bubble")
    # The ground the world repeats: meadow, copses and the sea along its top, no road.
    c = Canvas(1600, 1080, 90, 2)
    c.paint(*box(0, 0, VIEW_W + 1, 13), hexc("2e5233"))
    for i in range(-9, 10):
        for j in range(-6, 7):
            r = 0.35 + 0.25 * (0.5 + 0.5 * math.sin(i * 1.3 + j * 2.1))
            c.paint(*circle(i + 0.4 * math.sin(j * 1.7), j + 0.4 * math.cos(i * 0.9), r), hexc("3d6e42"))
    c.paint(*box(0, 5.6, VIEW_W + 1, 1.6), hexc("2e5e8a"))
    hills(c, 4.7, 0.25, 0.8, 0.3, hexc("2e5233"))
    rng = np.random.default_rng(31)
    for _ in range(10):
        cx, cy = rng.uniform(-8.2, 8.2), rng.choice([rng.uniform(-5.4, -3.2), rng.uniform(2.6, 4.2)])
        for _ in range(rng.integers(3, 7)):
            x, y = cx + rng.normal(0, 0.5), cy + rng.normal(0, 0.35)
            c.paint(*circle(x + 0.08, y - 0.08, 0.34), hexc("1e3a22"))
            c.paint(*circle(x, y, 0.3), hexc("4a8a45"))
            c.paint(*circle(x - 0.08, y + 0.08, 0.14), hexc("6bab5e"))
    to_square(c, 1024).save("Art/Campaign/MapTile")
    draw_level_badges()
    draw_far_sea()


def draw_far_sea():
    """The far background of the map screen: deep water with rows of wave marks, tiling."""
    c = Canvas(512, 512, 64, 2)
    c.paint(*box(0, 0, 8.2, 8.2), hexc("1d3f66"))
    for j in range(8):
        for i in range(4):
            x = -3.0 + 2.0 * i + (1.0 if j % 2 else 0.0)
            y = -3.5 + 1.0 * j
            c.paint(*capsule(x - 0.35, y, x + 0.35, y, 0.09), hexc("3a6a9a"))
            c.paint(*capsule(x - 0.15, y + 0.12, x + 0.15, y + 0.12, 0.06), hexc("5a8cc0"))
    c.save("Art/Campaign/BgTile")


def draw_level_badges():
    """The map panel's difficulty banners: one, two or three chevrons on green, amber, red."""
    for level, (back, edge) in {1: ("3c8a44", "2a5e30"), 2: ("d98a26", "9a5e16"), 3: ("c8382e", "8a241e")}.items():
        c = Canvas(300, 100, 100)
        c.paint(*box(0, 0, 2.9, 0.9, 0, 0.3), hexc(edge))
        c.paint(*box(0, 0, 2.75, 0.75, 0, 0.25), hexc(back))
        for k in range(level):
            x = (k - (level - 1) / 2) * 0.55
            c.paint(*poly([(x - 0.22, -0.25), (x + 0.05, 0.0), (x - 0.22, 0.25), (x - 0.08, 0.25),
                           (x + 0.19, 0.0), (x - 0.08, -0.25)]), (1, 1, 1))
        c.save(f"Art/Campaign/Level{level}")


def draw_hero_board():
    """The hero board's marks: the frame round the chosen hero, the in-use tag, the upgrade
    steps, the main button's two looks, its padlock shut and open, the bought tick and the
    skill board's arrow."""
    c = Canvas(100, 100, 48)
    for x, y, w, h in ((0, 0.94, 2.0, 0.14), (0, -0.94, 2.0, 0.14), (0.94, 0, 0.14, 2.0), (-0.94, 0, 0.14, 2.0)):
        draw(c, box(x, y, w, h), GOLD, 0.0)
    c.save("Art/HeroBoard/Chosen")
    c = Canvas(96, 48, 45)
    draw(c, box(0, 0, 2.0, 0.9, 0, 0.3), hexc("4aa05e"), 0.05)
    draw(c, poly([(-0.45, 0.0), (-0.2, -0.25), (0.4, 0.3), (0.3, 0.4), (-0.2, -0.05), (-0.35, 0.1)]), (1, 1, 1), 0.0)
    c.save("Art/HeroBoard/Using")
    for name, col in (("StepOn", GOLD), ("StepOff", hexc("4a5060"))):
        c = Canvas(40, 40, 18)
        draw(c, poly(star_pts(0, 0, 0.95, 0.45, 5)), col, 0.06)
        c.save(f"Art/HeroBoard/{name}")
    for name, col in (("BtnMain", hexc("4aa05e")), ("BtnMainArmed", hexc("e08a2e"))):
        c = Canvas(240, 80, 38)
        draw(c, box(0, -0.06, 5.9, 1.9, 0, 0.4), shade(col, 0.6), 0.06)
        draw(c, box(0, 0.04, 5.7, 1.7, 0, 0.35), col, 0.0)
        draw(c, box(0, 0.42, 5.2, 0.5, 0, 0.2), shade(col, 1.25), 0.0, 0.6)
        c.save(f"Art/HeroBoard/{name}")
    for name, lift in (("Lock", 0.0), ("Unlock", 0.3)):
        c = Canvas(64, 64, 30)
        draw(c, ring(0 + (0.25 if lift else 0), 0.35 + lift, 0.42, 0.14), hexc("c0c4cc"), 0.04)
        draw(c, box(0, -0.3, 1.3, 1.0, 0, 0.15), hexc("e8c25a") if lift else hexc("9aa0aa"), 0.05)
        draw(c, circle(0, -0.25, 0.14), OUTLINE, 0.0)
        c.save(f"Art/HeroBoard/{name}")
    c = Canvas(64, 64, 30)
    draw(c, circle(0, 0, 0.95), hexc("4aa05e"), 0.05)
    draw(c, poly([(-0.5, 0.05), (-0.15, -0.35), (0.55, 0.4), (0.4, 0.52), (-0.15, -0.08), (-0.35, 0.2)]), (1, 1, 1), 0.0)
    c.save("Art/HeroBoard/Bought")
    c = Canvas(48, 48, 22)
    draw(c, poly([(-0.9, 0.0), (0.7, 0.8), (0.3, 0.0), (0.7, -0.8)]), GOLD, 0.06)
    c.save("Art/HeroBoard/Arrow")


def draw_rewards():
    """The victory board's gift box, shut and opening; the lucky wheel's disc of twelve
    slots, its pointer, its hub and the marker a slot's prize stands on."""
    c = Canvas(100, 100, 45)
    draw(c, box(0, -0.35, 1.6, 1.15, 0, 0.08), hexc("d94a4a"), 0.06)
    draw(c, box(0, 0.38, 1.85, 0.4, 0, 0.08), hexc("e86060"), 0.06)
    draw(c, box(0, -0.1, 0.3, 1.7), GOLD, 0.04)
    for sx in (-1, 1):
        draw(c, ellipse(0.32 * sx, 0.78, 0.34, 0.2, 0.5 * sx), GOLD, 0.05)
    c.save("Art/Rewards/GiftBox")
    c = Canvas(120, 120, 45)
    for k in range(10):
        a = k * 2 * math.pi / 10
        draw(c, capsule(0.2 * math.cos(a), 0.2 * math.sin(a), 1.15 * math.cos(a), 1.15 * math.sin(a), 0.08),
             hexc("fff0a0"), 0.0, 0.8)
    draw(c, box(0, -0.45, 1.5, 1.0, 0, 0.08), hexc("d94a4a"), 0.06)
    draw(c, box(0.35, 0.55, 1.7, 0.38, 0.5, 0.08), hexc("e86060"), 0.06)
    draw(c, poly(star_pts(0, 0.05, 0.5, 0.22, 5)), hexc("ffe066"), 0.04)
    c.save("Art/Rewards/GiftBoxOpen")
    c = Canvas(400, 400, 190)
    draw(c, circle(0, 0, 1.0), hexc("5a3a1a"), 0.05)
    cols = (hexc("3a7ab3"), hexc("e0a030"), hexc("4aa05e"), hexc("b3463a"))
    for k in range(12):
        a0 = math.pi / 2 - (k - 0.5) * 2 * math.pi / 12
        a1 = math.pi / 2 - (k + 0.5) * 2 * math.pi / 12
        pts = [(0, 0)] + [(0.93 * math.cos(a0 + (a1 - a0) * t / 8), 0.93 * math.sin(a0 + (a1 - a0) * t / 8))
                          for t in range(9)]
        draw(c, poly(pts), cols[k % 4], 0.02)
    draw(c, ring(0, 0, 0.95, 0.04), GOLD, 0.0)
    c.save("Art/Rewards/Wheel")
    c = Canvas(100, 80, 40)
    draw(c, poly([(-1.1, 0), (0.3, 0.55), (1.0, 0), (0.3, -0.55)]), hexc("e8e8f0"), 0.06)
    draw(c, circle(0.35, 0, 0.22), hexc("d94a4a"), 0.04)
    c.save("Art/Rewards/WheelPointer")
    c = Canvas(100, 100, 45)
    draw(c, circle(0, 0, 0.95), GOLD, 0.06)
    draw(c, circle(0, 0, 0.72), hexc("d94a4a"), 0.0)
    c.save("Art/Rewards/WheelHub")
    c = Canvas(64, 64, 30)
    draw(c, circle(0, 0, 0.9), hexc("fff6d8"), 0.05, 0.85)
    c.save("Art/Rewards/SlotMarker")


def main():
    draw_towers()
    draw_enemies()
    draw_bosses()
    draw_items()
    draw_effects()
    draw_projectiles()
    draw_shots()
    draw_marks()
    draw_hud()
    draw_badges()
    draw_buttons()
    draw_boards()
    draw_field()
    draw_screens()
    draw_ship()
    draw_story_leader()
    draw_heroes()
    draw_hero_skills()
    draw_campaign()
    draw_hero_board()
    draw_rewards()
    print("pictures written to assets/Art and assets/map")


if __name__ == "__main__":
    main()
