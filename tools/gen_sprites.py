#!/usr/bin/python3
"""Draws the sprites that the game tables name into resources/UISprites/ as PNG files: item icons, the
chapter title banners, the chapter pictures "xgt".."xgt5" and the mission numbers "shuzi1".."shuzi10";
and the pictures the race pages name: rank badges, banners in both languages, the control-mode and
prop-box icons, the HUD's flags, arrows, buttons and marks; the reward cell's slot, the UI effects' rays, sparkles,
glows and ring, and the free-gift mark;
the main menu's badges, lock mark, plus and return buttons, mascot and button icons; the UI kit under "Kit/" (panels,
title bars, buttons in their states, the close button, badges, ribbons, wells and bars) with its nine-slice borders
in UISprites/Slices.txt; the result page's
stars, wings and labels and the card draw's card sides; the endless pages' medals,
marks and map pictures; the gear screens' rank shields "Rank_0".."Rank_4" and the driver's stat icons; the lucky chest's wheel, pointer and
start button; the settings page's vibration marks; and the trackside boards' prints, Textures/Track/Banners.png.

Every shape is drawn at four times its size and scaled down, so edges are smooth. Needs Pillow (Debian's
python3-pil) and the DejaVu fonts; the output is the same on every run.
Usage: tools/gen_sprites.py [resource root]   (default: the resources/ folder next to tools/)
"""

import math
import os
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

SS = 4  # supersampling factor
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_CJK = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"

# One palette for the whole game, so icons of one kind look like one family.
GOLD, GOLD_DARK = (255, 196, 46), (184, 122, 18)
BLUE, BLUE_DARK = (72, 178, 255), (24, 92, 196)
PURPLE, PURPLE_DARK = (178, 110, 255), (96, 46, 170)
GREEN, GREEN_DARK = (96, 220, 120), (30, 130, 60)
RED, RED_DARK = (240, 76, 70), (150, 30, 34)
ORANGE, ORANGE_DARK = (255, 140, 50), (170, 76, 16)
WHITE, INK = (255, 255, 255), (34, 38, 52)
RANK_COLOURS = {1: (150, 200, 120), 2: (80, 160, 255), 3: (190, 110, 255), 4: (255, 170, 40)}


class Canvas:
    """A transparent square (or rectangle) drawn in supersampled coordinates of the final size."""

    def __init__(self, w, h=None):
        self.w, self.h = w, h or w
        self.img = Image.new("RGBA", (self.w * SS, self.h * SS), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    @staticmethod
    def p(pts):
        return [(x * SS, y * SS) for x, y in pts]

    def box(self, x0, y0, x1, y1):
        return [x0 * SS, y0 * SS, x1 * SS, y1 * SS]

    def circle(self, cx, cy, r, fill, outline=None, width=0):
        self.d.ellipse(self.box(cx - r, cy - r, cx + r, cy + r), fill=fill, outline=outline, width=int(width * SS))

    def rrect(self, x0, y0, x1, y1, r, fill, outline=None, width=0):
        self.d.rounded_rectangle(self.box(x0, y0, x1, y1), radius=r * SS, fill=fill, outline=outline,
                                 width=int(width * SS))

    def poly(self, pts, fill, outline=None, width=0):
        self.d.polygon(self.p(pts), fill=fill)
        if outline and width:
            self.d.line(self.p(pts + [pts[0]]), fill=outline, width=int(width * SS), joint="curve")

    def line(self, pts, fill, width):
        self.d.line(self.p(pts), fill=fill, width=int(width * SS), joint="curve")

    def text(self, cx, cy, s, size, fill, stroke=0, stroke_fill=INK, font_file=FONT_BOLD):
        font = ImageFont.truetype(font_file, int(size * SS))
        self.d.text((cx * SS, cy * SS), s, font=font, fill=fill, anchor="mm", stroke_width=int(stroke * SS),
                    stroke_fill=stroke_fill)

    def save(self, path):
        out = self.img.resize((self.w, self.h), Image.LANCZOS)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        out.save(path, optimize=True)


def shade(c, f):
    return tuple(max(0, min(255, int(v * f))) for v in c[:3])


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# ---------------------------------------------------------------------------------------------- icons

def coin(c, cx, cy, r):
    c.circle(cx, cy, r, GOLD_DARK)
    c.circle(cx, cy - r * 0.06, r * 0.92, GOLD)
    c.circle(cx, cy - r * 0.06, r * 0.68, None, outline=GOLD_DARK, width=r * 0.08)
    c.poly(star_points(cx, cy - r * 0.06, r * 0.42, r * 0.18), GOLD_DARK)


def gem(c, cx, cy, r, col=BLUE, dark=BLUE_DARK):
    top = cy - r * 0.55
    pts = [(cx - r, top), (cx - r * 0.5, cy - r), (cx + r * 0.5, cy - r), (cx + r, top), (cx, cy + r)]
    c.poly(pts, col, dark, r * 0.08)
    c.poly([(cx - r, top), (cx + r, top), (cx, cy + r)], shade(col, 0.82))
    c.poly([(cx - r * 0.5, cy - r), (cx - r * 0.2, top), (cx + r * 0.2, top), (cx + r * 0.5, cy - r)], shade(col, 1.15))
    c.line([(cx - r * 0.62, cy - r * 0.78), (cx - r * 0.35, cy - r * 0.86)], WHITE, r * 0.1)


def icon_coin(path):
    c = Canvas(128)
    coin(c, 64, 66, 54)
    c.save(path)


def icon_diamond(path):
    c = Canvas(128)
    gem(c, 64, 68, 52)
    c.save(path)


def icon_fragment(path):
    c = Canvas(128)
    pts = [(20, 74), (46, 20), (86, 30), (110, 62), (92, 104), (52, 112)]
    c.poly(pts, ORANGE, ORANGE_DARK, 5)
    c.poly([(46, 20), (86, 30), (70, 64)], shade(ORANGE, 1.2))
    c.poly([(20, 74), (70, 64), (52, 112)], shade(ORANGE, 0.8))
    c.line([(70, 64), (110, 62)], ORANGE_DARK, 3)
    c.save(path)


def icon_chest(path):
    c = Canvas(128)
    brown, dark = (168, 100, 48), (96, 54, 24)
    c.rrect(16, 50, 112, 110, 8, brown, dark, 5)
    c.rrect(16, 26, 112, 58, 14, shade(brown, 1.15), dark, 5)
    for x in (30, 98):
        c.d.rectangle(c.box(x - 5, 26, x + 5, 110), fill=GOLD)
    c.rrect(54, 46, 74, 72, 4, GOLD, GOLD_DARK, 3)
    c.circle(64, 58, 3, INK)
    c.save(path)


def icon_crystal(path):
    c = Canvas(128)
    for cx, top, w, f in ((42, 40, 18, 0.85), (86, 46, 18, 0.85), (64, 14, 24, 1.0)):
        pts = [(cx, top), (cx + w, top + 26), (cx + w * 0.7, 112), (cx - w * 0.7, 112), (cx - w, top + 26)]
        c.poly(pts, shade(PURPLE, f), PURPLE_DARK, 4)
        c.poly([(cx, top), (cx + w * 0.2, top + 26), (cx, 112), (cx - w * 0.7, 112), (cx - w, top + 26)],
               shade(PURPLE, f * 1.15))
    c.save(path)


def icon_soul(path):
    c = Canvas(128)
    flame = [(64, 10), (92, 48), (102, 78), (88, 108), (64, 118), (40, 108), (26, 78), (40, 52), (54, 64)]
    c.poly(flame, GREEN, GREEN_DARK, 5)
    c.poly([(64, 50), (80, 76), (76, 100), (64, 106), (52, 100), (48, 80)], shade(GREEN, 1.25))
    c.circle(56, 80, 5, INK)
    c.circle(72, 80, 5, INK)
    c.save(path)


def icon_energy(path):
    c = Canvas(128)
    c.circle(64, 64, 56, GREEN_DARK)
    c.circle(64, 62, 50, GREEN)
    bolt = [(72, 14), (34, 70), (60, 70), (52, 114), (94, 52), (66, 52)]
    c.poly(bolt, (255, 236, 80), GOLD_DARK, 4)
    c.save(path)


def car_side(c, body, dark, w, h, ox=0, oy=0, sport=0.0):
    """A side view of a car filling a w x h box; sport raises the tail and lowers the roof."""
    y = lambda v: oy + v * h
    x = lambda v: ox + v * w
    roof = 0.22 + 0.1 * sport
    c.poly([(x(0.04), y(0.66)), (x(0.06), y(0.5)), (x(0.26), y(0.44)), (x(0.38), y(roof)), (x(0.66), y(roof)),
            (x(0.8), y(0.42)), (x(0.96), y(0.48 - 0.1 * sport)), (x(0.97), y(0.66))], body, dark, 3)
    c.poly([(x(0.41), y(roof + 0.05)), (x(0.63), y(roof + 0.05)), (x(0.74), y(0.42)), (x(0.33), y(0.43))],
           (190, 230, 255))
    c.line([(x(0.52), y(roof + 0.05)), (x(0.52), y(0.43))], body, 3)
    for wx in (0.25, 0.78):
        c.circle(x(wx), y(0.68), h * 0.15, INK)
        c.circle(x(wx), y(0.68), h * 0.07, (200, 200, 210))


GUN_COLOURS = [(240, 80, 60), (255, 120, 40), (70, 140, 255), (150, 90, 240), (90, 110, 130), (40, 200, 190),
               (255, 190, 40), (214, 22, 36)]


def icon_gun(path, tier, rank):
    c = Canvas(128)
    ring = RANK_COLOURS[rank]
    c.rrect(4, 4, 124, 124, 20, shade(ring, 0.45), ring, 5)
    col = GUN_COLOURS[tier]
    car_side(c, col, shade(col, 0.55), 112, 92, 8, 20, sport=min(tier / 6, 1.0))
    c.save(path)


def red_car(path):
    """The lucky chest's big prize on its wheel: the red top car alone, without a frame."""
    c = Canvas(128)
    col = GUN_COLOURS[7]
    car_side(c, col, shade(col, 0.55), 124, 96, 2, 16, sport=1.0)
    c.save(path)


CHARACTER_COLOURS = {20001: (255, 150, 40), 20002: (90, 70, 160), 20003: (80, 200, 230), 20004: (235, 60, 50)}


def icon_character(path, cid, rank):
    c = Canvas(128)
    ring = RANK_COLOURS[rank]
    c.rrect(4, 4, 124, 124, 20, shade(ring, 0.45), ring, 5)
    col = CHARACTER_COLOURS[cid]
    c.poly([(26, 124), (30, 96), (50, 86), (78, 86), (98, 96), (102, 124)], shade(col, 0.75))  # shoulders
    c.circle(64, 58, 38, col, shade(col, 0.55), 4)  # helmet
    c.rrect(36, 48, 96, 72, 12, (40, 50, 70), (20, 24, 34), 3)  # visor
    c.line([(44, 54), (62, 54)], (160, 210, 255), 4)
    c.line([(64, 22), (64, 40)], WHITE, 6)  # stripe
    c.save(path)


def pet_face(c, pid, col):
    dark = shade(col, 0.55)
    eyes = True
    if pid == 40001:  # bee
        for wx, x0, x1 in ((1, 8, 52), (-1, 76, 120)):
            c.d.ellipse(c.box(x0, 14, x1, 40), fill=(225, 240, 255, 220), outline=(150, 170, 200), width=3 * SS)
        c.circle(64, 72, 42, col, dark, 4)
        for y in (80, 98):  # stripes as wide as the body at their height
            half = math.sqrt(42 * 42 - (y - 72) ** 2) - 3
            c.d.rectangle(c.box(64 - half, y - 5, 64 + half, y + 5), fill=INK)
    elif pid == 40002:  # fox
        c.poly([(24, 56), (30, 12), (58, 38)], col, dark, 3)
        c.poly([(104, 56), (98, 12), (70, 38)], col, dark, 3)
        c.poly([(20, 52), (108, 52), (64, 116)], col, dark, 4)
        c.poly([(40, 80), (88, 80), (64, 116)], WHITE)
        c.circle(64, 110, 6, INK)
    elif pid == 40003:  # drone
        c.line([(22, 20), (106, 20)], (90, 100, 110), 6)
        c.line([(64, 20), (64, 34)], (90, 100, 110), 6)
        c.rrect(22, 34, 106, 108, 22, col, dark, 4)
        c.rrect(34, 50, 94, 80, 12, (60, 170, 255), BLUE_DARK, 3)
        c.circle(50, 65, 6, WHITE)
        c.circle(78, 65, 6, WHITE)
        eyes = False
    elif pid == 40004:  # frog
        for ex in (40, 88):
            c.circle(ex, 40, 18, col, dark, 3)
            c.circle(ex, 40, 9, WHITE)
            c.circle(ex, 42, 5, INK)
        c.rrect(18, 50, 110, 112, 30, col, dark, 4)
        c.line([(44, 90), (64, 98), (84, 90)], dark, 5)
        c.circle(40, 82, 5, (255, 150, 150))
        c.circle(88, 82, 5, (255, 150, 150))
        eyes = False
    elif pid == 40005:  # owl
        c.poly([(30, 40), (34, 12), (52, 30)], dark)
        c.poly([(98, 40), (94, 12), (76, 30)], dark)
        c.circle(64, 68, 44, col, dark, 4)
        for ex in (46, 82):
            c.circle(ex, 60, 16, (250, 240, 220))
        c.poly([(56, 74), (72, 74), (64, 90)], GOLD, GOLD_DARK, 3)
    else:  # ghost
        c.poly([(24, 118), (24, 56), (40, 22), (64, 12), (88, 22), (104, 56), (104, 118), (88, 104), (76, 118),
                (64, 104), (52, 118), (40, 104)], col, PURPLE, 4)
        c.circle(64, 92, 8, PURPLE_DARK)
    if eyes:
        c.circle(48, 62, 7, INK)
        c.circle(80, 62, 7, INK)
        c.circle(50, 60, 2.5, WHITE)
        c.circle(82, 60, 2.5, WHITE)


PET_COLOURS = {40001: (242, 195, 24), 40002: (255, 140, 50), 40003: (150, 160, 175), 40004: (96, 200, 90),
               40005: (160, 115, 70), 40006: (240, 240, 255)}


def icon_pet(path, pid, rank):
    c = Canvas(128)
    ring = RANK_COLOURS[rank]
    c.rrect(4, 4, 124, 124, 20, shade(ring, 0.45), ring, 5)
    pet_face(c, pid, PET_COLOURS[pid])
    c.save(path)


def hexagon(c, cx, cy, r, fill, outline, width):
    pts = [(cx + r * math.cos(math.radians(30 + 60 * i)), cy + r * math.sin(math.radians(30 + 60 * i)))
           for i in range(6)]
    c.poly(pts, fill, outline, width)


def icon_skill(path, sid):
    c = Canvas(128)
    col = {11001: RED, 11002: BLUE, 11003: GREEN, 11004: PURPLE, 11005: ORANGE, 11006: (60, 170, 230),
           11007: (120, 200, 255)}[sid]
    hexagon(c, 64, 64, 58, shade(col, 0.5), col, 6)
    if sid == 11001:  # double chevron: top speed
        for dy in (0, 26):
            c.line([(40, 70 - dy + 20), (64, 46 - dy + 20), (88, 70 - dy + 20)], WHITE, 10)
    elif sid == 11002:  # flame: nitro
        c.poly([(64, 24), (86, 62), (80, 96), (64, 104), (48, 96), (42, 62), (56, 70)], (255, 230, 120), GOLD_DARK, 3)
    elif sid == 11003:  # arrow forward: acceleration
        c.poly([(30, 54), (70, 54), (70, 36), (100, 64), (70, 92), (70, 74), (30, 74)], WHITE)
    elif sid == 11004:  # steering wheel
        c.circle(64, 64, 32, None, WHITE, 8)
        c.line([(34, 64), (94, 64)], WHITE, 8)
        c.line([(64, 64), (64, 94)], WHITE, 8)
    elif sid == 11005:
        car_side(c, WHITE, shade(col, 0.6), 84, 60, 22, 36)
    elif sid == 11006:  # waves: boat
        for dy in (0, 22):
            c.line([(30, 60 + dy), (44, 50 + dy), (58, 60 + dy), (72, 50 + dy), (86, 60 + dy), (98, 52 + dy)], WHITE, 8)
    else:  # wing: craft
        c.poly([(26, 70), (64, 38), (102, 70), (64, 58)], WHITE)
        c.poly([(48, 82), (64, 62), (80, 82), (64, 76)], WHITE)
    c.save(path)


def icon_prop(path, pid):
    c = Canvas(128)
    if pid == 50001:  # HP vial
        c.rrect(52, 12, 76, 30, 4, (200, 170, 130), (120, 90, 60), 3)
        c.circle(64, 78, 40, (255, 210, 210), RED_DARK, 4)
        c.circle(64, 84, 32, RED)
        c.rrect(56, 62, 72, 100, 3, WHITE)
        c.rrect(46, 72, 82, 90, 3, WHITE)
    elif pid == 50002:  # ticket
        c.poly([(10, 40), (118, 40), (118, 56), (110, 64), (118, 72), (118, 88), (10, 88), (10, 72), (18, 64),
                (10, 56)], GOLD, GOLD_DARK, 4)
        c.line([(84, 44), (84, 84)], GOLD_DARK, 3)
        c.poly(star_points(48, 64, 16, 7), RED)
    elif pid in (50003, 50008):  # shield, barrier
        col = BLUE if pid == 50003 else (80, 220, 230)
        c.poly([(64, 10), (108, 26), (102, 76), (64, 118), (26, 76), (20, 26)], col, shade(col, 0.5), 5)
        c.poly([(64, 22), (96, 34), (92, 72), (64, 104)], shade(col, 1.2))
        if pid == 50008:
            c.circle(64, 60, 18, None, WHITE, 5)
    elif pid == 50004:  # ultimate
        c.poly(star_points(64, 64, 58, 26, 8), ORANGE, ORANGE_DARK, 4)
        c.poly(star_points(64, 64, 30, 14, 5), (255, 240, 120))
    elif pid == 50005:  # nitro canister
        c.rrect(36, 20, 92, 112, 16, BLUE, BLUE_DARK, 4)
        c.rrect(52, 8, 76, 24, 4, (180, 190, 200), INK, 3)
        c.text(64, 68, "N₂O", 18, WHITE, 2, BLUE_DARK)
    elif pid == 50006:  # missile
        c.poly([(108, 20), (84, 76), (52, 44)], (220, 225, 235), INK, 3)
        c.poly([(84, 76), (52, 44), (30, 66), (62, 98)], RED, RED_DARK, 3)
        c.poly([(30, 66), (16, 72), (22, 88), (40, 106), (56, 112), (62, 98)], (255, 170, 40))
    else:  # invisibility: ghost
        c.poly([(24, 118), (24, 56), (40, 22), (64, 12), (88, 22), (104, 56), (104, 118), (88, 104), (76, 118),
                (64, 104), (52, 118), (40, 104)], (230, 235, 255, 210), PURPLE_DARK, 4)
        c.circle(50, 58, 8, INK)
        c.circle(78, 58, 8, INK)
    c.save(path)


def icon_coin_pack(path, n):
    c = Canvas(128)
    stacks = [(64, 1), (54, 2), (44, 3), (40, 4), (36, 5)][n - 1]
    spots = [(64, 86), (40, 92), (88, 92), (28, 100), (100, 100)][:stacks[1]]
    for i, (x, yb) in enumerate(spots):
        height = 3 + n - (1 if i else 0)
        for k in range(height):
            y = yb - k * 9
            c.d.ellipse(c.box(x - 18, y - 7, x + 18, y + 7), fill=GOLD, outline=GOLD_DARK, width=2 * SS)
    coin(c, 64, 36, 22)
    c.save(path)


def icon_diamond_pack(path, n):
    c = Canvas(128)
    spots = [[(64, 66, 44)], [(46, 72, 30), (82, 70, 30)], [(36, 80, 26), (92, 80, 26), (64, 54, 32)],
             [(30, 88, 22), (98, 88, 22), (50, 60, 26), (82, 58, 26)],
             [(24, 94, 18), (104, 94, 18), (44, 70, 22), (84, 70, 22), (64, 40, 26)]][n - 1]
    for x, y, r in spots:
        gem(c, x, y, r)
    c.save(path)


GIFT_COLOURS = [RED, PURPLE, ORANGE, BLUE, GREEN, (60, 170, 230), GOLD, (255, 110, 150), (120, 200, 255),
                (150, 110, 80), (255, 196, 46), (240, 80, 60), (90, 70, 160), (80, 200, 120), (255, 140, 50),
                (255, 196, 46), (200, 200, 220), (255, 196, 46)]


def icon_gift(path, k):
    c = Canvas(128)
    col = GIFT_COLOURS[k % len(GIFT_COLOURS)]
    dark = shade(col, 0.55)
    c.rrect(18, 54, 110, 116, 8, col, dark, 4)
    c.rrect(12, 38, 116, 60, 6, shade(col, 1.15), dark, 4)
    ribbon = GOLD if col != GOLD and col != (255, 196, 46) else RED
    c.d.rectangle(c.box(56, 38, 72, 116), fill=ribbon)
    c.poly([(64, 40), (36, 16), (30, 36)], ribbon, shade(ribbon, 0.6), 3)
    c.poly([(64, 40), (92, 16), (98, 36)], ribbon, shade(ribbon, 0.6), 3)
    c.circle(64, 40, 8, shade(ribbon, 0.8))
    c.save(path)


# ---------------------------------------------------------------------------------------------- mission map

CHAPTER_COLOURS = [(60, 170, 230), (70, 180, 110), (230, 160, 60), (170, 80, 220), (120, 190, 230), (230, 80, 50),
                   (255, 190, 40)]


def chapter_title(path, n):
    """A ribbon banner; the chapter name is a text on top of it."""
    w, h = 420, 80
    c = Canvas(w, h)
    col = CHAPTER_COLOURS[n - 1]
    dark = shade(col, 0.5)
    c.poly([(4, 22), (44, 22), (44, 70), (4, 70), (18, 46)], dark)
    c.poly([(w - 4, 22), (w - 44, 22), (w - 44, 70), (w - 4, 70), (w - 18, 46)], dark)
    c.rrect(30, 8, w - 30, 62, 10, col, shade(col, 0.7), 4)
    c.line([(44, 16), (w - 44, 16)], shade(col, 1.25), 3)
    for x in (56, w - 56):
        c.poly(star_points(x, 35, 10, 4), WHITE)
    c.save(path)


def number_sprite(path, n):
    c = Canvas(72, 64)
    c.text(36, 32, str(n), 46 if n < 10 else 38, WHITE, 4, INK)
    c.save(path)


def picture(path, kind):
    """A chapter picture: a small landscape that matches the chapter's track."""
    w, h = 420, 240
    sky_top, sky_low, ground = {
        "coast": ((90, 170, 250), (200, 235, 255), (240, 215, 150)),
        "canyon": ((120, 190, 240), (220, 240, 250), (90, 170, 90)),
        "desert": ((250, 170, 90), (255, 225, 160), (230, 180, 100)),
        "city": ((20, 20, 60), (80, 40, 120), (40, 40, 60)),
        "peaks": ((100, 140, 220), (210, 225, 250), (230, 240, 250)),
    }[kind]
    c = Canvas(w, h)
    for y in range(h):  # sky gradient
        t = y / h
        col = tuple(int(a + (b - a) * t) for a, b in zip(sky_top, sky_low))
        c.d.line([(0, y * SS), (w * SS, y * SS)], fill=col, width=SS)
    if kind == "coast":
        c.circle(330, 60, 30, (255, 240, 150))
        c.d.rectangle(c.box(0, 140, w, h), fill=(40, 130, 210))
        c.poly([(0, 190), (w, 160), (w, h), (0, h)], ground)
        c.poly([(60, 190), (70, 120), (80, 190)], (120, 80, 40))
        c.circle(70, 116, 22, (60, 160, 70))
    elif kind == "canyon":
        c.poly([(0, 60), (120, 90), (150, h), (0, h)], (150, 100, 70))
        c.poly([(w, 70), (290, 100), (260, h), (w, h)], (130, 85, 60))
        c.poly([(120, h), (190, 150), (230, 150), (300, h)], ground)
    elif kind == "desert":
        c.circle(300, 70, 40, (255, 245, 200))
        c.poly([(0, 160), (120, 130), (260, 170), (w, 140), (w, h), (0, h)], ground)
        c.poly([(0, 200), (180, 170), (w, 210), (w, h), (0, h)], shade(ground, 0.85))
        c.poly([(90, 160), (96, 110), (102, 160)], (60, 130, 60))
    elif kind == "city":
        x = 0
        i = 0
        while x < w:
            bw = 30 + (i * 37) % 40
            bh = 60 + (i * 53) % 110
            c.d.rectangle(c.box(x, h - 40 - bh, x + bw - 4, h - 40), fill=(30 + i % 3 * 10, 30, 70))
            for wy in range(h - 30 - bh, h - 50, 14):
                for wx in range(x + 6, x + bw - 10, 10):
                    if (wx + wy + i) % 3:
                        c.d.rectangle(c.box(wx, wy, wx + 4, wy + 6), fill=(255, 220, 120))
            x += bw
            i += 1
        c.d.rectangle(c.box(0, h - 40, w, h), fill=ground)
        c.line([(0, h - 20), (w, h - 20)], (255, 80, 200), 3)
    else:
        c.poly([(0, 200), (90, 80), (170, 190), (250, 60), (360, 200), (w, 150), (w, h), (0, h)], (110, 120, 150))
        c.poly([(70, 104), (90, 80), (110, 110)], WHITE)
        c.poly([(228, 90), (250, 60), (274, 96)], WHITE)
        c.poly([(0, h), (180, 170), (240, 170), (w, h)], (70, 70, 80))
    # the road every picture shares
    c.poly([(150, h), (200, 170), (220, 170), (270, h)], (70, 70, 80))
    c.line([(210, 176), (210, 190)], WHITE, 3)
    c.line([(210, 204), (210, 222)], WHITE, 4)
    c.rrect(2, 2, w - 2, h - 2, 14, None, WHITE, 4)
    c.save(path)


# ---------------------------------------------------------------------------------------------- race pages

def text_width(s, size, font_file):
    return ImageFont.truetype(font_file, int(size * SS)).getlength(s) / SS


def ribbon(c, w, h, col, dark):
    """A banner with two folded tails."""
    t = h * 0.42
    c.poly([(2, h * 0.3), (t, h * 0.3), (t, h * 0.96), (2, h * 0.96), (t * 0.4, h * 0.63)], dark)
    c.poly([(w - 2, h * 0.3), (w - t, h * 0.3), (w - t, h * 0.96), (w - 2, h * 0.96), (w - t * 0.4, h * 0.63)], dark)
    c.rrect(t * 0.6, 4, w - t * 0.6, h * 0.84, h * 0.16, col, dark, 5)
    c.line([(t, 12), (w - t, 12)], shade(col, 1.25), 3)


def rank_badge(path, rank):
    w, h = 220, 120
    c = Canvas(w, h)
    col = {1: GOLD, 2: (196, 206, 222), 3: (222, 142, 82)}.get(rank, BLUE)
    dark = shade(col, 0.5)
    ribbon(c, w, h, col, dark)
    label = {1: "1ST", 2: "2ND", 3: "3RD"}.get(rank, f"{rank}TH")
    c.text(w / 2, h * 0.44, label, 54, WHITE, 5, dark)
    c.save(path)


def banner(path, label, w, h, col, cjk, size):
    c = Canvas(w, h)
    dark = shade(col, 0.45)
    ribbon(c, w, h, col, dark)
    c.text(w / 2, h * 0.44, label, size, WHITE, 4, dark, FONT_CJK if cjk else FONT_BOLD)
    c.save(path)


# The knocked-out banner keeps a slot for the place digit the page lays over it (its centre, from the
# banner's left edge, in UIPRaceMenu's template).
OUT_SLOT_X = 230


def out_banner(path, left, right, cjk):
    w, h = 640, 120
    c = Canvas(w, h)
    col = RED
    dark = shade(col, 0.45)
    ribbon(c, w, h, col, dark)
    font = FONT_CJK if cjk else FONT_BOLD
    size = 50 if cjk else 42
    cy = h * 0.44
    c.circle(OUT_SLOT_X, cy, 40, shade(col, 0.7), WHITE, 4)
    lw = text_width(left, size, font)
    rw = text_width(right, size, font)
    c.text(OUT_SLOT_X - 52 - lw / 2, cy, left, size, WHITE, 4, dark, font)
    c.text(OUT_SLOT_X + 52 + rw / 2, cy, right, size, WHITE, 4, dark, font)
    c.save(path)


def gap_label(path, label, cjk):
    """The duel's distance box: the label on a tab, room for the number on the right."""
    w, h = 300, 64
    c = Canvas(w, h)
    c.rrect(2, 2, w - 2, h - 2, 14, (12, 20, 36), (72, 178, 255), 3)
    c.rrect(6, 6, 128, h - 6, 10, BLUE_DARK)
    c.text(67, h / 2, label, 30 if cjk else 28, WHITE, 0, INK, FONT_CJK if cjk else FONT_BOLD)
    c.save(path)


def icon_touch(path):
    c = Canvas(96)
    c.circle(48, 48, 44, (12, 20, 36), BLUE, 4)
    c.rrect(26, 22, 70, 76, 8, None, WHITE, 4)
    for x in (20, 76):
        c.circle(x, 49, 9, (255, 196, 46, 200), WHITE, 3)
    c.line([(40, 68), (56, 68)], WHITE, 3)
    c.save(path)


def icon_gravity(path):
    c = Canvas(96)
    c.circle(48, 48, 44, (12, 20, 36), GREEN, 4)
    # a phone tilted to the side, with the turn marked on both ends
    c.poly([(22, 40), (62, 24), (74, 56), (34, 72)], None, WHITE, 4)
    c.line([(18, 62), (14, 50), (20, 40)], GOLD, 4)
    c.line([(78, 34), (82, 46), (76, 56)], GOLD, 4)
    c.save(path)


def arrow_hint(path, right):
    c = Canvas(160)
    for k, alpha in ((0, 150), (1, 230)):
        x0 = 36 + k * 40
        pts = [(x0, 34), (x0 + 34, 80), (x0, 126)] if right else [(160 - x0, 34), (160 - x0 - 34, 80), (160 - x0, 126)]
        c.line(pts, (20, 30, 50, 120), 26)
        c.line(pts, (255, 255, 255, alpha), 16)
    c.save(path)


def race_flag(path, col):
    c = Canvas(40, 52)
    dark = shade(col, 0.5)
    c.line([(10, 6), (10, 50)], INK, 4)
    c.poly([(11, 6), (36, 14), (11, 24)], col, dark, 2)
    c.circle(10, 48, 5, col, dark, 2)
    c.save(path)


def button_ring(path):
    c = Canvas(128)
    c.circle(64, 64, 60, (10, 16, 30, 200), (255, 255, 255, 230), 5)
    c.circle(64, 64, 50, None, (72, 178, 255, 160), 3)
    c.save(path)


def count_badge(path):
    c = Canvas(48)
    c.circle(24, 24, 21, RED, WHITE, 3)
    c.save(path)


def prop_slot(path):
    c = Canvas(128)
    c.rrect(4, 4, 124, 124, 22, (10, 16, 30, 190), GOLD, 5)
    c.rrect(16, 16, 112, 112, 14, None, (255, 196, 46, 90), 3)
    c.save(path)


def icon_pause(path):
    c = Canvas(96)
    c.circle(48, 48, 44, (10, 16, 30, 210), WHITE, 4)
    c.rrect(32, 28, 42, 68, 3, WHITE)
    c.rrect(54, 28, 64, 68, 3, WHITE)
    c.save(path)


def defense_mark(path):
    c = Canvas(128)
    c.circle(64, 64, 60, (80, 220, 230, 70))
    c.poly([(64, 14), (104, 28), (98, 74), (64, 112), (30, 74), (24, 28)], (80, 220, 230), shade((80, 220, 230), 0.5), 5)
    c.line([(44, 62), (58, 78), (86, 46)], WHITE, 9)
    c.save(path)


def wrong_way(path):
    w, h = 460, 110
    c = Canvas(w, h)
    c.rrect(4, 4, w - 4, h - 4, 22, (200, 36, 40, 235), WHITE, 5)
    # a U-turn arrow on the left; the words stand on the right
    c.line([(40, 84), (40, 46), (58, 28), (80, 28), (98, 46), (98, 64)], WHITE, 9)
    c.poly([(84, 60), (112, 60), (98, 82)], WHITE)
    c.save(path)


def finish_banner(path, win):
    """The race end's banner; a win's ribbon flies on a chequered flag."""
    w, h = 760, 220
    c = Canvas(w, h)
    col = GOLD if win else (120, 136, 160)
    dark = shade(col, 0.45)
    if win:
        top, bottom = h * 0.2, h * 0.96
        cell = (bottom - top) / 4
        c.rrect(2, top - 3, w - 2, bottom + 3, 8, INK)
        for row in range(4):
            for i in range(int((w - 10) / cell) + 1):
                x0 = 6 + i * cell
                if (row + i) % 2 == 0 and x0 < w - 6:
                    c.d.rectangle(c.box(x0, top + row * cell, min(x0 + cell, w - 6), top + (row + 1) * cell), fill=WHITE)
        c.rrect(h * 0.4, 4, w - h * 0.4, h * 0.84, h * 0.16, col, dark, 5)
        c.line([(h * 0.56, 12), (w - h * 0.56, 12)], shade(col, 1.25), 3)
    else:
        ribbon(c, w, h, col, dark)
    for x, r in ((132 if win else 120, 26), (w - (132 if win else 120), 26), (w / 2, 18)):
        c.poly(star_points(x, 40 if x == w / 2 else h * 0.42, r, r * 0.45), WHITE if win else shade(col, 1.3))
    c.save(path)


def combo_mark(path):
    c = Canvas(96)
    c.poly(star_points(48, 48, 46, 26, 8), ORANGE, ORANGE_DARK, 3)
    c.text(48, 50, "×", 56, WHITE, 3, ORANGE_DARK)
    c.save(path)


def sound_mark(path, music, on):
    c = Canvas(96)
    col = GREEN if on else (150, 156, 170)
    c.circle(48, 48, 44, shade(col, 0.35), col, 4)
    if music:
        c.line([(40, 68), (40, 26), (66, 20), (66, 60)], WHITE, 6)
        c.circle(34, 68, 9, WHITE)
        c.circle(60, 62, 9, WHITE)
    else:
        c.poly([(24, 40), (36, 40), (52, 24), (52, 72), (36, 56), (24, 56)], WHITE)
        c.line([(60, 36), (66, 48), (60, 60)], WHITE, 5)
        c.line([(68, 28), (78, 48), (68, 68)], WHITE, 5)
    if not on:
        c.line([(22, 74), (74, 22)], RED, 8)
    c.save(path)


def mode_icon(path, mode):
    c = Canvas(128)
    col = {1: BLUE, 2: RED, 3: ORANGE, 4: GREEN, 5: PURPLE}[mode]
    c.circle(64, 64, 60, shade(col, 0.4), col, 5)
    if mode == 1:  # chequered flag
        c.line([(36, 26), (36, 104)], WHITE, 6)
        for i in range(4):
            for j in range(3):
                fill = WHITE if (i + j) % 2 == 0 else INK
                c.d.rectangle(c.box(39 + i * 13, 28 + j * 13, 52 + i * 13, 41 + j * 13), fill=fill)
    elif mode == 2:  # a cross over the last place
        c.text(64, 60, "6", 56, WHITE, 3, INK)
        c.line([(34, 34), (94, 94)], RED, 10)
        c.line([(94, 34), (34, 94)], RED, 10)
    elif mode == 3:  # versus
        c.text(64, 64, "VS", 48, WHITE, 4, INK)
    elif mode == 4:  # stopwatch
        c.circle(64, 70, 36, WHITE, INK, 4)
        c.rrect(56, 20, 72, 32, 3, WHITE, INK, 3)
        c.line([(64, 70), (64, 46)], INK, 5)
        c.line([(64, 70), (80, 80)], INK, 5)
    else:  # trophy
        c.poly([(38, 30), (90, 30), (84, 62), (64, 76), (44, 62)], GOLD, GOLD_DARK, 4)
        c.rrect(56, 74, 72, 94, 2, GOLD)
        c.rrect(42, 92, 86, 104, 3, GOLD, GOLD_DARK, 3)
    c.save(path)


def guide_arrow(path):
    """The guide's arrow, pointing right (the overlay turns it towards its target)."""
    c = Canvas(120, 80)
    pts = [(6, 28), (66, 28), (66, 8), (114, 40), (66, 72), (66, 52), (6, 52)]
    c.poly(pts, GOLD, GOLD_DARK, 5)
    c.line([(14, 34), (60, 34)], (255, 236, 150), 4)
    c.save(path)


def select_frame(path):
    c = Canvas(128)
    c.rrect(4, 4, 124, 124, 18, None, GOLD, 7)
    c.circle(106, 22, 16, GREEN, WHITE, 3)
    c.line([(98, 22), (104, 28), (114, 16)], WHITE, 4)
    c.save(path)


def race_pages(f):
    for rank in range(1, 7):
        rank_badge(f(f"{rank}{ {1: 'ST', 2: 'ND', 3: 'RD'}.get(rank, 'TH') }"), rank)
    banner(f("最后一圈"), "最后一圈", 560, 130, ORANGE, True, 62)
    banner(f("最后一圈_ENG"), "FINAL LAP", 560, 130, ORANGE, False, 54)
    banner(f("20秒后淘汰最后一名"), "20秒后淘汰最后一名", 640, 120, RED, True, 48)
    banner(f("20秒后淘汰最后一名 _ENG"), "LAST PLACE OUT IN 20 S", 640, 120, RED, False, 38)
    out_banner(f("第N名已被淘汰"), "第", "名已被淘汰", True)
    out_banner(f("第N名已被淘汰_ENG"), "NO.", "IS OUT!", False)
    gap_label(f("jlds"), "距对手", True)
    gap_label(f("jlds_ENG"), "GAP", False)
    icon_touch(f("touch"))
    icon_gravity(f("gravity"))
    # The prop box's items look like the power-ups they give.
    icon_prop(f("itemIcon4"), 50005)
    icon_prop(f("itemIcon3"), 50008)
    icon_prop(f("itemIcon2"), 50006)
    arrow_hint(f("HudArrowL"), False)
    arrow_hint(f("HudArrowR"), True)
    race_flag(f("RaceFlagHost"), GOLD)
    race_flag(f("RaceFlagAI"), RED)
    button_ring(f("HudBtnRing"))
    count_badge(f("HudCountBadge"))
    prop_slot(f("HudPropSlot"))
    icon_pause(f("HudPause"))
    defense_mark(f("HudDefense"))
    wrong_way(f("HudWrongWay"))
    finish_banner(f("FinishWinBanner"), True)
    finish_banner(f("FinishLoseBanner"), False)
    combo_mark(f("ComboMark"))
    for music in (True, False):
        for on in (True, False):
            sound_mark(f(("PauseMusic" if music else "PauseSound") + ("On" if on else "Off")), music, on)
    for mode in range(1, 6):
        mode_icon(f(f"ModeIcon_{mode}"), mode)
    guide_arrow(f("GuideArrow"))
    select_frame(f("SelectFrame"))


# ---------------------------------------------------------------------------------------------- shop and reward pages

def reward_frame(path):
    """The slot of one reward cell: a dark rounded tile with a gold rim and a soft light at its top."""
    c = Canvas(128)
    c.rrect(3, 3, 125, 125, 18, (26, 38, 66), GOLD, 5)
    c.rrect(12, 12, 116, 64, 12, (56, 78, 120))
    c.rrect(12, 40, 116, 116, 12, (30, 44, 76))
    c.rrect(9, 9, 119, 119, 14, None, (255, 230, 150, 110), 2)
    c.save(path)


def effect_rays(path):
    """Twelve soft golden rays round a clear middle, for the reward burst (drawn turning, half transparent): the
    middle stays clear so the title it plays over stays legible."""
    n = 256
    img = Image.new("RGBA", (n * SS, n * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    cx = cy = n * SS / 2
    for k in range(12):
        a = math.radians(k * 30 + 15)
        w = math.radians(7)
        r = n * SS * 0.5
        d.polygon([(cx, cy), (cx + r * math.cos(a - w), cy + r * math.sin(a - w)),
                   (cx + r * math.cos(a + w), cy + r * math.sin(a + w))], fill=(255, 214, 90, 200))
    out = img.resize((n, n), Image.LANCZOS)
    # The rays rise out of the clear middle and fade towards their tips.
    px = out.load()
    for y in range(n):
        for x in range(n):
            r, g, b, a = px[x, y]
            dist = math.hypot(x + 0.5 - n / 2, y + 0.5 - n / 2) / (n / 2)
            rise = min(1.0, max(0.0, (dist - 0.22) / 0.2))
            px[x, y] = (r, g, b, int(a * rise * max(0.0, 1.0 - dist) ** 0.8))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    out.save(path, optimize=True)


def effect_star(path):
    """A four-pointed sparkle."""
    c = Canvas(64)
    c.poly([(32, 2), (38, 26), (62, 32), (38, 38), (32, 62), (26, 38), (2, 32), (26, 26)], (255, 236, 150))
    c.circle(32, 32, 7, WHITE)
    c.save(path)


def effect_glow(path, w, h, col):
    """A soft glow that fades to nothing at its edges."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    px = img.load()
    for y in range(h):
        for x in range(w):
            dx = (x + 0.5 - w / 2) / (w / 2)
            dy = (y + 0.5 - h / 2) / (h / 2)
            t = max(0.0, 1.0 - math.hypot(dx, dy))
            px[x, y] = col[:3] + (int(255 * t * t * (3 - 2 * t)),)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, optimize=True)


def effect_ring(path):
    """A thin bright ring with a soft halo, for the driver-choice flash."""
    c = Canvas(256)
    c.circle(128, 128, 120, None, (120, 210, 255, 90), 14)
    c.circle(128, 128, 118, None, (220, 245, 255, 230), 5)
    c.save(path)


def gift_label(path):
    """The free-gift mark in front of a gift button's caption: a small green box with a gold ribbon."""
    c = Canvas(64)
    c.rrect(9, 27, 55, 58, 5, GREEN, GREEN_DARK, 3)
    c.rrect(6, 18, 58, 30, 4, shade(GREEN, 1.1), GREEN_DARK, 3)
    c.d.rectangle(c.box(28, 18, 36, 58), fill=GOLD)
    c.poly([(32, 19), (18, 6), (14, 17)], GOLD, GOLD_DARK, 2)
    c.poly([(32, 19), (46, 6), (50, 17)], GOLD, GOLD_DARK, 2)
    c.save(path)


def sign_in_cell(path):
    """A day of the sign-in calendar: a dark rounded tile with a lighter band at its top for the day number."""
    c = Canvas(120, 150)
    c.rrect(3, 3, 117, 147, 14, (28, 38, 62), (70, 92, 134), 3)
    c.rrect(6, 6, 114, 34, 11, (44, 58, 92))
    c.save(path)


def sign_in_today(path):
    """The claimable day's frame: a thick gold rim with a warm glow inside, drawn over the tile."""
    c = Canvas(120, 150)
    c.rrect(2, 2, 118, 148, 15, (255, 196, 60, 46), GOLD, 6)
    c.rrect(9, 9, 111, 141, 10, None, (255, 236, 160), 2)
    c.save(path)


def sign_in_check(path):
    """The claimed mark: a green disc with a white tick."""
    c = Canvas(72)
    c.circle(36, 36, 32, GREEN_DARK)
    c.circle(36, 34, 29, GREEN)
    c.line([(20, 35), (31, 47), (53, 23)], WHITE, 8)
    c.save(path)


def sign_in_sprites(f):
    sign_in_cell(f("SignInCell"))
    sign_in_today(f("SignInToday"))
    sign_in_check(f("SignInCheck"))


def vibrate_mark(path, on):
    """The settings page's vibration switch, in the look of the music and sound marks: a phone between
    shake lines on a green disc, grey and struck through when off."""
    c = Canvas(96)
    col = GREEN if on else (150, 156, 170)
    c.circle(48, 48, 44, shade(col, 0.35), col, 4)
    c.rrect(36, 22, 60, 74, 5, None, WHITE, 5)
    c.line([(44, 66), (52, 66)], WHITE, 4)
    c.line([(28, 36), (24, 42), (28, 48), (24, 54), (28, 60)], WHITE, 4)
    c.line([(68, 36), (72, 42), (68, 48), (72, 54), (68, 60)], WHITE, 4)
    if not on:
        c.line([(22, 74), (74, 22)], RED, 8)
    c.save(path)


def settings_pages(f):
    for on in (True, False):
        vibrate_mark(f("SettingVibrate" + ("On" if on else "Off")), on)


def shop_pages(f):
    sign_in_sprites(f)
    reward_frame(f("RewardItemFrame"))
    effect_rays(f("EffectRays"))
    effect_star(f("EffectStar"))
    effect_glow(f("EffectGlow"), 256, 64, GOLD)
    effect_ring(f("EffectRing"))
    gift_label(f("在线可领取"))


# ---------------------------------------------------------------------------------------------- mission map

def map_star(path):
    """A mission's star on the map; the grey material dims the ones not won."""
    c = Canvas(48)
    c.poly(star_points(24, 25, 22, 10), GOLD_DARK)
    c.poly(star_points(24, 23, 19, 8.5), GOLD)
    c.poly(star_points(21, 19, 6, 2.6), (255, 236, 150))
    c.save(path)


def boss_mark(path):
    """The crown over a boss mission's number."""
    c = Canvas(64, 44)
    c.poly([(6, 38), (4, 10), (20, 24), (32, 4), (44, 24), (60, 10), (58, 38)], GOLD, GOLD_DARK, 3)
    for x, y in ((4, 10), (32, 4), (60, 10)):
        c.circle(x, y, 4, RED, RED_DARK, 1)
    c.rrect(8, 32, 56, 40, 2, GOLD_DARK)
    c.save(path)


def mission_node(path, col, dark):
    """A mission's round button on the map."""
    c = Canvas(132)
    c.circle(66, 70, 60, shade(dark, 0.7))
    c.circle(66, 64, 60, WHITE)
    c.circle(66, 64, 54, col, dark, 4)
    c.d.ellipse(c.box(26, 22, 106, 60), fill=shade(col, 1.18))
    c.circle(66, 64, 54, None, dark, 4)
    c.save(path)


def map_arrow(path, right):
    """The chapter arrows beside the map: a white chevron on an orange disc."""
    c = Canvas(96)
    c.circle(48, 51, 42, ORANGE_DARK)
    c.circle(48, 47, 42, ORANGE, ORANGE_DARK, 3)
    pts = [(38, 24), (62, 47), (38, 70), (30, 62), (46, 47), (30, 32)]
    if not right:
        pts = [(96 - x, y) for x, y in pts]
    c.poly(pts, WHITE)
    c.save(path)


def mission_pages(f):
    map_star(f("MapStar"))
    boss_mark(f("BossMark"))
    mission_node(f("MissionNode"), BLUE, BLUE_DARK)
    mission_node(f("MissionNodeBoss"), RED, RED_DARK)
    map_arrow(f("MapArrowL"), False)
    map_arrow(f("MapArrowR"), True)
def lucky_wheel(path):
    """The lucky chest's prize wheel: eight sectors clockwise from the top (sector i spans i x 45 to
    (i + 1) x 45 degrees), alternating blue and purple, the last (the big prize) red; gold dividers, a
    gold rim with lamps, and a plain hub under the start button."""
    n, cx = 512, 256
    c = Canvas(n)
    c.circle(cx, cx, 254, GOLD_DARK)
    c.circle(cx, cx, 248, GOLD)
    inner = 226
    fills = [(56, 92, 178), (112, 60, 170)] * 3 + [(56, 92, 178), (200, 44, 52)]
    for i, col in enumerate(fills):
        # The drawing's angles run clockwise from three o'clock.
        c.d.pieslice(c.box(cx - inner, cx - inner, cx + inner, cx + inner), i * 45 - 90, (i + 1) * 45 - 90, fill=col)
        # A lighter band towards the rim reads as depth.
        c.d.pieslice(c.box(cx - inner, cx - inner, cx + inner, cx + inner), i * 45 - 88, (i + 1) * 45 - 92,
                     fill=None, outline=shade(col, 1.25), width=10 * SS)
    for i in range(8):
        a = math.radians(i * 45 - 90)
        c.line([(cx, cx), (cx + inner * math.cos(a), cx + inner * math.sin(a))], GOLD, 5)
    for k in range(24):
        a = math.radians(k * 15 - 90 + 7.5)
        x, y = cx + 237 * math.cos(a), cx + 237 * math.sin(a)
        c.circle(x, y, 5, WHITE if k % 2 == 0 else (255, 236, 150))
    c.circle(cx, cx, 96, GOLD_DARK)
    c.circle(cx, cx, 90, (38, 44, 80))
    c.save(path)


def lucky_pointer(path):
    """The wheel's pointer at the top: a red drop pointing down with a gold rim."""
    c = Canvas(72, 88)
    c.poly([(6, 22), (66, 22), (36, 84)], RED, GOLD, 4)
    c.circle(36, 22, 20, RED, GOLD, 4)
    c.circle(36, 22, 7, WHITE)
    c.save(path)


def lucky_button(path):
    """The round start button at the wheel's middle: orange with a gold rim and a light top."""
    c = Canvas(192)
    c.circle(96, 96, 94, GOLD_DARK)
    c.circle(96, 96, 88, GOLD)
    c.circle(96, 96, 78, ORANGE, ORANGE_DARK, 3)
    c.d.chord(c.box(30, 24, 162, 120), 180, 360, fill=shade(ORANGE, 1.18))
    c.save(path)


def lucky_pages(f):
    lucky_wheel(f("LuckyWheel"))
    lucky_pointer(f("LuckyPointer"))
    lucky_button(f("LuckyGoButton"))


# ---------------------------------------------------------------------------------------------- main-menu frame

def red_point(path):
    """The badge of a button with something waiting: a red dot with a white rim."""
    c = Canvas(48)
    c.circle(24, 24, 22, WHITE)
    c.circle(24, 24, 18, RED, RED_DARK, 2)
    c.save(path)


def lock_mark(path):
    """A padlock over a locked screen's button."""
    c = Canvas(64)
    c.d.arc(c.box(18, 6, 46, 38), 180, 360, fill=(210, 216, 228), width=int(7 * SS))
    c.line([(18.5, 22), (18.5, 30)], (210, 216, 228), 7)
    c.line([(45.5, 22), (45.5, 30)], (210, 216, 228), 7)
    c.rrect(10, 28, 54, 60, 7, GOLD, GOLD_DARK, 3)
    c.circle(32, 40, 5, GOLD_DARK)
    c.rrect(30, 42, 34, 52, 2, GOLD_DARK)
    c.save(path)


def plus_button(path):
    """The green round plus of the top bar's counters and the shortcut column."""
    c = Canvas(64)
    c.circle(32, 32, 29, GREEN_DARK)
    c.circle(32, 30, 26, GREEN)
    c.rrect(28, 14, 36, 46, 3, WHITE)
    c.rrect(16, 26, 48, 34, 3, WHITE)
    c.save(path)


def back_button(path):
    """The top bar's return button: a white arrow on a blue disc."""
    c = Canvas(96)
    c.circle(48, 48, 44, BLUE_DARK)
    c.circle(48, 45, 40, BLUE)
    c.poly([(24, 45), (48, 22), (48, 36), (72, 36), (72, 54), (48, 54), (48, 68)], WHITE)
    c.save(path)


def bear(path):
    """The menu's mascot: a friendly bear's head with a racing cap."""
    c = Canvas(128)
    fur, dark, muzzle = (176, 118, 70), (120, 76, 42), (236, 204, 160)
    for x in (30, 98):
        c.circle(x, 40, 20, fur, dark, 3)
        c.circle(x, 40, 10, muzzle)
    c.circle(64, 72, 48, fur, dark, 3)
    c.d.chord(c.box(18, 22, 110, 96), 180, 360, fill=RED, outline=RED_DARK, width=int(3 * SS))
    c.rrect(60, 24, 106, 36, 5, shade(RED, 1.1))
    c.circle(64, 34, 7, WHITE)
    c.circle(46, 70, 6, INK)
    c.circle(82, 70, 6, INK)
    c.circle(48, 68, 2, WHITE)
    c.circle(84, 68, 2, WHITE)
    c.circle(64, 92, 20, muzzle)
    c.circle(64, 84, 7, INK)
    c.line([(64, 90), (64, 98), (56, 102)], INK, 3)
    c.line([(64, 98), (72, 102)], INK, 3)
    c.save(path)


def menu_icon(path, kind):
    """The icons of the menu's buttons, white on nothing, for coloured tiles."""
    c = Canvas(96)
    if kind == "go":
        c.poly([(30, 18), (78, 48), (30, 78)], WHITE)
    elif kind == "challenge":
        c.poly([(48, 10), (80, 22), (76, 56), (48, 86), (20, 56), (16, 22)], WHITE)
        c.poly(star_points(48, 46, 20, 9), ORANGE_DARK)
    elif kind == "signin":
        c.rrect(14, 20, 82, 82, 8, WHITE)
        c.d.rectangle(c.box(14, 20, 82, 38), fill=RED)
        c.line([(32, 56), (44, 68), (66, 44)], GREEN_DARK, 8)
    elif kind == "task":
        c.rrect(20, 12, 76, 86, 8, WHITE)
        for y in (34, 52, 70):
            c.line([(32, y), (38, y + 6), (46, y - 4)], GREEN_DARK, 5)
            c.line([(52, y + 1), (66, y + 1)], INK, 5)
    elif kind == "notice":
        c.poly([(16, 38), (40, 38), (70, 16), (70, 80), (40, 58), (16, 58)], WHITE)
        c.line([(78, 34), (86, 30)], WHITE, 5)
        c.line([(78, 62), (86, 66)], WHITE, 5)
    elif kind == "achievement":
        c.poly([(26, 14), (70, 14), (66, 48), (48, 60), (30, 48)], WHITE)
        c.rrect(42, 58, 54, 72, 2, WHITE)
        c.rrect(28, 72, 68, 84, 4, WHITE)
        c.d.arc(c.box(12, 20, 34, 46), 90, 270, fill=WHITE, width=int(5 * SS))
        c.d.arc(c.box(62, 20, 84, 46), 270, 90, fill=WHITE, width=int(5 * SS))
    elif kind == "activity":
        c.poly(star_points(48, 50, 38, 16), WHITE)
    elif kind == "setting":
        for k in range(8):
            a = math.radians(k * 45)
            c.line([(48 + 22 * math.cos(a), 48 + 22 * math.sin(a)), (48 + 38 * math.cos(a), 48 + 38 * math.sin(a))],
                   WHITE, 12)
        c.circle(48, 48, 26, WHITE)
        c.circle(48, 48, 11, INK)
    elif kind == "vip":
        c.poly([(14, 30), (32, 48), (48, 18), (64, 48), (82, 30), (74, 76), (22, 76)], WHITE)
        c.text(48, 64, "V", 22, GOLD_DARK)
    elif kind == "chest":
        c.rrect(14, 36, 82, 82, 6, WHITE)
        c.d.chord(c.box(14, 16, 82, 58), 180, 360, fill=WHITE)
        c.d.rectangle(c.box(14, 36, 82, 42), fill=INK)
        c.rrect(42, 36, 54, 54, 3, GOLD_DARK)
    elif kind == "shop":
        c.poly([(16, 30), (80, 30), (74, 80), (22, 80)], WHITE)
        c.d.arc(c.box(32, 12, 64, 46), 180, 360, fill=WHITE, width=int(6 * SS))
    elif kind == "gift":
        c.rrect(16, 40, 80, 84, 5, WHITE)
        c.rrect(12, 28, 84, 42, 4, WHITE)
        c.d.rectangle(c.box(44, 28, 52, 84), fill=RED)
        c.poly([(48, 29), (30, 12), (24, 26)], WHITE)
        c.poly([(48, 29), (66, 12), (72, 26)], WHITE)
    elif kind == "ad":
        c.rrect(10, 22, 86, 74, 10, WHITE)
        c.poly([(40, 34), (62, 48), (40, 62)], RED)
    elif kind == "cs":
        c.d.arc(c.box(16, 14, 80, 78), 180, 360, fill=WHITE, width=int(8 * SS))
        c.rrect(12, 44, 28, 72, 6, WHITE)
        c.rrect(68, 44, 84, 72, 6, WHITE)
        c.line([(76, 72), (70, 84), (54, 86)], WHITE, 5)
    elif kind == "online":
        c.circle(48, 50, 36, WHITE)
        c.circle(48, 50, 29, ORANGE)
        c.line([(48, 50), (48, 30)], WHITE, 7)
        c.line([(48, 50), (62, 58)], WHITE, 7)
    c.save(path)


def menu_frame(f):
    red_point(f("RedPoint"))
    lock_mark(f("LockMark"))
    plus_button(f("BtnPlus"))
    back_button(f("BtnBack"))
    bear(f("MascotBear"))
    for kind in ("go", "challenge", "signin", "task", "notice", "achievement", "activity", "setting", "vip", "chest",
                 "shop", "gift", "ad", "cs", "online"):
        menu_icon(f("MenuIcon_" + kind), kind)


# -------------------------------------------------------------------------------------- result pages

def result_star(path, lit):
    c = Canvas(96)
    if lit:
        c.poly(star_points(48, 50, 46, 20), GOLD, GOLD_DARK, 4)
        c.poly(star_points(44, 44, 18, 8), shade(GOLD, 1.25))
    else:
        c.poly(star_points(48, 50, 48, 21), (22, 28, 44), (60, 70, 96), 4)
    c.save(path)


def star_glow(path):
    c = Canvas(140)
    for r, a in ((68, 40), (56, 70), (44, 110)):
        c.circle(70, 70, r, (255, 220, 110, a))
    c.save(path)


def wing(path, right):
    w, h = 160, 120
    c = Canvas(w, h)
    for k in range(4):
        y0 = 24 + k * 20
        length = 140 - k * 26
        pts = [(w - 8, y0), (w - 8 - length, y0 + 6 + k * 3), (w - 8 - length * 0.8, y0 + 22), (w - 8, y0 + 20)]
        if right:
            pts = [(w - x, y) for x, y in pts]
        c.poly(pts, shade(GOLD, 1.0 - k * 0.12), GOLD_DARK, 3)
    c.save(path)


def label_plate(path, label, w, h, col, cjk, size):
    c = Canvas(w, h)
    dark = shade(col, 0.5)
    c.rrect(3, 3, w - 3, h - 3, h * 0.3, col, dark, 4)
    c.text(w / 2, h / 2, label, size, WHITE, 4, dark, FONT_CJK if cjk else FONT_BOLD)
    c.save(path)


def chest_box(path):
    """The result page's chest box: a dark tile like the other reward boxes, in a warm gold rim."""
    w, h = 230, 110
    c = Canvas(w, h)
    c.rrect(2, 2, w - 2, h - 2, 12, (20, 28, 48), (150, 96, 40), 4)
    c.rrect(8, 8, w - 8, h - 8, 8, None, (96, 66, 34), 2)
    c.save(path)


def card_back(path):
    w, h = 220, 250
    c = Canvas(w, h)
    c.rrect(4, 4, w - 4, h - 4, 22, BLUE_DARK, shade(BLUE_DARK, 0.6), 6)
    c.rrect(18, 18, w - 18, h - 18, 14, BLUE, shade(BLUE, 1.3), 3)
    c.poly(star_points(w / 2, h / 2, 52, 22), GOLD, GOLD_DARK, 4)
    c.text(w / 2, h / 2 + 4, "?", 48, WHITE, 3, GOLD_DARK)
    c.save(path)


def card_face(path):
    w, h = 220, 250
    c = Canvas(w, h)
    c.rrect(4, 4, w - 4, h - 4, 22, (250, 244, 226), GOLD_DARK, 6)
    c.rrect(18, 18, w - 18, 168, 14, (255, 236, 180), None)
    c.save(path)


def result_pages(f):
    result_star(f("ResultStar"), True)
    result_star(f("ResultStarHole"), False)
    star_glow(f("ResultStarGlow"))
    wing(f("ResultWingL"), False)
    wing(f("ResultWingR"), True)
    # The chest box carries its word in its own label and count: its picture has none, in either language.
    chest_box(f("宝箱"))
    chest_box(f("宝箱_ENG"))
    label_plate(f("xiayiguanjiesuo"), "下一关已解锁", 280, 56, GREEN_DARK, True, 30)
    label_plate(f("xiayiguanjiesuo_ENG"), "NEXT UNLOCKED", 280, 56, GREEN_DARK, False, 24)
    label_plate(f("shoucitongguanjiangli"), "首次通关奖励", 280, 56, ORANGE_DARK, True, 30)
    label_plate(f("shoucitongguanjiangli_ENG"), "FIRST CLEAR BONUS", 280, 56, ORANGE_DARK, False, 22)
    label_plate(f("shuangbei"), "双倍", 90, 44, RED, True, 26)
    label_plate(f("shuangbei_ENG"), "×2", 90, 44, RED, False, 26)
    label_plate(f("dinjilu_ENG"), "NEW RECORD", 180, 60, RED, False, 24)
    label_plate(f("VIP_ENG"), "VIP", 90, 44, PURPLE, False, 24)
    card_back(f("CardBack"))
    card_face(f("CardFace"))


# ---------------------------------------------------------------------------------------------- endless pages

def medal(path, rank):
    """A round medal on a ribbon, gold, silver or bronze, with its place."""
    col = {1: GOLD, 2: (200, 210, 226), 3: (224, 146, 84)}[rank]
    dark = shade(col, 0.55)
    c = Canvas(64, 72)
    c.poly([(18, 0), (30, 0), (36, 30), (24, 30)], RED)
    c.poly([(46, 0), (34, 0), (28, 30), (40, 30)], shade(RED, 0.75))
    c.circle(32, 46, 24, col, dark, 3)
    c.circle(32, 46, 17, None, shade(col, 1.2), 2)
    c.text(32, 47, str(rank), 24, WHITE, 2, dark)
    c.save(path)


def padlock(path):
    c = Canvas(96)
    c.line([(30, 46), (30, 30), (34, 20), (48, 14), (62, 20), (66, 30), (66, 46)], (200, 206, 220), 9)
    c.rrect(18, 42, 78, 88, 10, GOLD, GOLD_DARK, 4)
    c.circle(48, 60, 7, INK)
    c.rrect(45, 62, 51, 76, 2, INK)
    c.save(path)


def check_badge(path):
    c = Canvas(80)
    c.circle(40, 40, 34, GREEN, GREEN_DARK, 4)
    c.line([(22, 41), (35, 54), (59, 28)], WHITE, 9)
    c.save(path)


def me_tag(path):
    c = Canvas(84, 44)
    c.rrect(2, 2, 82, 42, 12, ORANGE, ORANGE_DARK, 3)
    c.text(42, 22, "ME", 26, WHITE, 2, ORANGE_DARK)
    c.save(path)


def trophy(path):
    c = Canvas(96)
    c.line([(24, 26), (12, 30), (16, 48), (30, 52)], GOLD_DARK, 6)
    c.line([(72, 26), (84, 30), (80, 48), (66, 52)], GOLD_DARK, 6)
    c.poly([(22, 16), (74, 16), (70, 44), (58, 60), (38, 60), (26, 44)], GOLD, GOLD_DARK, 3)
    c.rrect(42, 58, 54, 72, 2, GOLD_DARK)
    c.rrect(28, 72, 68, 86, 4, GOLD, GOLD_DARK, 3)
    c.poly(star_points(48, 36, 11, 5), WHITE)
    c.save(path)


def crown(path):
    c = Canvas(96)
    c.poly([(12, 72), (16, 28), (34, 50), (48, 18), (62, 50), (80, 28), (84, 72)], GOLD, GOLD_DARK, 4)
    c.rrect(12, 70, 84, 84, 4, GOLD_DARK)
    for x in (16, 48, 80):
        c.circle(x, 24 if x != 48 else 16, 6, RED)
    c.circle(48, 60, 7, BLUE, BLUE_DARK, 2)
    c.save(path)


def rule_book(path):
    c = Canvas(96)
    c.rrect(16, 12, 80, 84, 8, BLUE, BLUE_DARK, 4)
    c.rrect(24, 20, 72, 76, 4, WHITE)
    for y in (34, 46, 58):
        c.line([(32, y), (64, y)], BLUE_DARK, 4)
    c.save(path)


def refresh_mark(path):
    c = Canvas(80)
    c.d.arc(c.box(14, 14, 66, 66), 200, 500, fill=WHITE, width=8 * SS)
    c.poly([(58, 8), (70, 28), (48, 28)], WHITE)
    c.save(path)


def wave_flag(path):
    c = Canvas(40, 56)
    c.line([(8, 4), (8, 54)], WHITE, 4)
    c.poly([(10, 6), (36, 14), (10, 24)], RED, RED_DARK, 2)
    c.save(path)


def star_icon(path):
    c = Canvas(96)
    c.poly(star_points(48, 50, 44, 19), GOLD, GOLD_DARK, 4)
    c.poly(star_points(48, 50, 26, 11), shade(GOLD, 1.15))
    c.save(path)


def endless_pages(f):
    star_icon(f("EndlessStar"))
    for rank in (1, 2, 3):
        medal(f(f"EndlessMedal{rank}"), rank)
    padlock(f("EndlessLock"))
    check_badge(f("EndlessCheck"))
    me_tag(f("EndlessMe"))
    trophy(f("EndlessTrophy"))
    crown(f("EndlessCrown"))
    rule_book(f("EndlessRule"))
    refresh_mark(f("EndlessRefresh"))
    wave_flag(f("EndlessWaveFlag"))
    # The endless maps race on the tracks of race maps 1, 3 and 4.
    for n, kind in ((1, "coast"), (2, "desert"), (3, "city")):
        picture(f(f"EndlessMap{n}"), kind)


# ---------------------------------------------------------------------------------------------- pet screen

def pet_rank_badge(path, rank):
    """A rank shield with its letter: C, B, A and the gold S on top."""
    col = RANK_COLOURS[rank]
    c = Canvas(96)
    shield = [(48, 6), (86, 18), (82, 58), (48, 90), (14, 58), (10, 18)]
    c.poly(shield, shade(col, 0.55), WHITE, 4)
    c.poly([(48, 14), (78, 24), (75, 55), (48, 81), (21, 55), (18, 24)], col)
    c.text(48, 46, "CBAS"[rank - 1], 44, WHITE, 4, shade(col, 0.4))
    c.save(path)


def pet_hatch(path, super_hatch):
    """A speckled egg in a straw nest: green for the coin hatch, gold with sparkles for the diamond hatch."""
    shell, spots = ((255, 214, 90), ORANGE) if super_hatch else ((190, 240, 170), GREEN_DARK)
    c = Canvas(256)
    c.d.ellipse(c.box(40, 150, 216, 236), fill=(150, 100, 50))
    c.d.ellipse(c.box(52, 156, 204, 222), fill=(110, 70, 34))
    c.d.ellipse(c.box(70, 28, 186, 210), fill=shade(shell, 0.75))
    c.d.ellipse(c.box(78, 34, 178, 200), fill=shell)
    for x, y, r in ((110, 80, 12), (150, 110, 9), (104, 140, 10), (142, 164, 8), (128, 60, 6)):
        c.circle(x, y, r, spots)
    c.d.ellipse(c.box(98, 52, 120, 96), fill=tuple(min(255, v + 45) for v in shell))
    for x0, x1, y in ((44, 212, 196), (50, 206, 210), (60, 196, 222)):
        c.line([(x0, y), (x1, y - 6)], (200, 150, 80), 4)
    if super_hatch:
        for x, y, r in ((40, 60, 14), (214, 84, 11), (196, 30, 9)):
            c.poly([(x, y - r), (x + r * 0.3, y - r * 0.3), (x + r, y), (x + r * 0.3, y + r * 0.3), (x, y + r),
                    (x - r * 0.3, y + r * 0.3), (x - r, y), (x - r * 0.3, y - r * 0.3)], WHITE)
    c.save(path)


def pet_pages(f):
    for rank in (1, 2, 3, 4):
        pet_rank_badge(f(f"QyxUI/Res/Gun/Rank_{rank}"), rank)
    pet_hatch(f("PetHatch_Common"), False)
    pet_hatch(f("PetHatch_Super"), True)

# ---------------------------------------------------------------------------------------------- event pages

def gift_box(path, col, lid, ribbon, big):
    c = Canvas(128)
    dark = shade(col, 0.55)
    top = 46 if big else 58
    c.rrect(16 if big else 24, top + 16, 112 if big else 104, 118, 10, col, dark, 4)
    c.rrect(10 if big else 18, top, 118 if big else 110, top + 24, 8, lid, shade(lid, 0.6), 4)
    c.d.rectangle(c.box(55, top, 73, 118), fill=ribbon)
    c.poly([(64, top + 2), (34, top - 28), (26, top - 6)], ribbon, shade(ribbon, 0.6), 3)
    c.poly([(64, top + 2), (94, top - 28), (102, top - 6)], ribbon, shade(ribbon, 0.6), 3)
    c.circle(64, top + 2, 9, shade(ribbon, 0.8))
    if big:
        c.poly(star_points(30, 24, 12, 5), GOLD, GOLD_DARK, 2)
        c.poly(star_points(100, 30, 9, 4), GOLD, GOLD_DARK, 2)
    c.save(path)


def achievement_badge(path):
    c = Canvas(128)
    c.circle(64, 64, 58, GOLD, GOLD_DARK, 6)
    c.circle(64, 64, 44, shade(GOLD, 1.15))
    c.poly([(30, 100), (20, 124), (44, 114), (52, 122)], RED, shade(RED, 0.6), 3)
    c.poly([(98, 100), (108, 124), (84, 114), (76, 122)], RED, shade(RED, 0.6), 3)
    c.save(path)


def claimed_stamp(path):
    c = Canvas(190, 72)
    c.rrect(4, 4, 186, 68, 14, (40, 90, 60), (120, 220, 130), 5)
    c.save(path)


def event_pages(f):
    # The activity cells' gift pictures: the small, the sign-in and the grand gift.
    gift_box(f("libao1"), GREEN, shade(GREEN, 1.15), GOLD, False)
    gift_box(f("libao2"), BLUE, shade(BLUE, 1.15), GOLD, False)
    gift_box(f("libao3"), RED, shade(RED, 1.15), GOLD, True)
    achievement_badge(f("AchiBadge"))
    claimed_stamp(f("AchiPass"))


# ---------------------------------------------------------------------------------------------- gear screens

def gear_rank(path, rank):
    """A rank shield from C (0) to SS (4), coloured from grey to gold."""
    col = [(150, 160, 176), GREEN, BLUE, PURPLE, GOLD][rank]
    c = Canvas(96)
    c.poly([(48, 4), (90, 18), (84, 62), (48, 92), (12, 62), (6, 18)], col, shade(col, 0.5), 5)
    c.text(48, 46, ["C", "B", "A", "S", "SS"][rank], 40 if rank < 4 else 34, WHITE, 4, shade(col, 0.45))
    c.save(path)


def attr_durability(path):
    """The driver's durability: a red heart on a steel shield."""
    c = Canvas(96)
    c.poly([(48, 6), (86, 18), (82, 58), (48, 90), (14, 58), (10, 18)], (150, 164, 186), (74, 86, 108), 5)
    c.circle(37, 42, 12, RED, RED_DARK, 2)
    c.circle(59, 42, 12, RED, RED_DARK, 2)
    c.poly([(26, 48), (70, 48), (48, 72)], RED)
    c.circle(37, 42, 10, RED)
    c.circle(59, 42, 10, RED)
    c.save(path)


def attr_driving(path):
    """The driver's driving: a steering wheel."""
    c = Canvas(96)
    c.circle(48, 48, 40, None, INK, 12)
    c.circle(48, 48, 38, None, (210, 216, 228), 8)
    c.circle(48, 52, 12, (210, 216, 228), INK, 3)
    for a in (-90, 30, 150):
        x = 48 + 34 * math.cos(math.radians(a + 180))
        y = 52 + 34 * math.sin(math.radians(a + 180))
        c.line([(48, 52), (x, y)], (210, 216, 228), 8)
    c.save(path)


def attr_coin_bonus(path):
    """The driver's coin bonus: a coin with a green arrow rising beside it."""
    c = Canvas(96)
    coin(c, 40, 54, 34)
    c.poly([(76, 10), (94, 34), (82, 34), (82, 70), (70, 70), (70, 34), (58, 34)], GREEN, GREEN_DARK, 3)
    c.save(path)


def gear_pages(f):
    for rank in range(5):
        gear_rank(f(f"Rank_{rank}"), rank)
    attr_durability(f("AttrDurability"))
    attr_driving(f("AttrDriving"))
    attr_coin_bonus(f("AttrCoinBonus"))


# ---------------------------------------------------------------------------------------------- race moments

def countdown_numeral(path, label, top, bottom, edge):
    """A big countdown numeral: a gradient face, a thick dark outline, a soft drop shadow; shown at its size."""
    w, h = (600, 300) if len(label) > 1 else (300, 300)
    size = 210 if len(label) > 1 else 250
    font = ImageFont.truetype(FONT_BOLD, size * SS)
    W, H = w * SS, h * SS
    cx, cy = W / 2, H / 2 - 6 * SS
    shadow = Image.new("L", (W, H), 0)
    ImageDraw.Draw(shadow).text((cx, cy + 12 * SS), label, font=font, anchor="mm", fill=150, stroke_width=16 * SS,
                                 stroke_fill=150)
    shadow = shadow.filter(ImageFilter.GaussianBlur(8 * SS))
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    img.paste(Image.new("RGBA", (W, H), (0, 0, 0, 255)), (0, 0), shadow)
    outline = Image.new("L", (W, H), 0)
    ImageDraw.Draw(outline).text((cx, cy), label, font=font, anchor="mm", fill=255, stroke_width=14 * SS, stroke_fill=255)
    img.paste(Image.new("RGBA", (W, H), edge + (255,)), (0, 0), outline)
    inner = Image.new("L", (W, H), 0)
    ImageDraw.Draw(inner).text((cx, cy), label, font=font, anchor="mm", fill=255, stroke_width=3 * SS, stroke_fill=255)
    grad = Image.new("RGBA", (W, H))
    gd = ImageDraw.Draw(grad)
    for y in range(H):
        t = min(1.0, max(0.0, (y - H * 0.12) / (H * 0.7)))
        col = mix(top, bottom, t)
        gd.line([(0, y), (W, y)], fill=col + (255,))
    img.paste(grad, (0, 0), inner)
    # a light band across the upper half of the face
    gloss = Image.new("L", (W, H), 0)
    ImageDraw.Draw(gloss).rectangle([0, 0, W, int(H * 0.42)], fill=70)
    img.paste(Image.new("RGBA", (W, H), (255, 255, 255, 255)), (0, 0), Image.composite(gloss, Image.new("L", (W, H), 0), inner))
    out = img.resize((w, h), Image.LANCZOS)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    out.save(path, optimize=True)


def race_moments(f):
    for n in (3, 2, 1):
        countdown_numeral(f(f"Count{n}"), str(n), (255, 236, 110), (255, 128, 24), (110, 36, 8))
    countdown_numeral(f("CountGO"), "GO!", (190, 255, 120), (40, 180, 60), (16, 70, 24))


# ---------------------------------------------------------------------------------------------- boot and loading

def low_poly_ridge(c, y_base, peaks, col, seed):
    """A ridge of faceted peaks along the horizon: each facet a shade of the colour."""
    pts = [(0, y_base)] + peaks + [(c.w, y_base)]
    c.poly(pts + [(c.w, c.h), (0, c.h)], col)
    for i, (x, y) in enumerate(peaks):
        nx = peaks[i + 1][0] if i + 1 < len(peaks) else c.w
        px_ = peaks[i - 1][0] if i else 0
        c.poly([(x, y), ((x + nx) / 2, y_base), (x, y_base)], shade(col, 0.86 + 0.06 * ((i + seed) % 3)))
        c.poly([(x, y), ((x + px_) / 2, y_base), (x, y_base)], shade(col, 1.08))


def landscape(c, w, h, theme):
    """A low-poly track landscape in a theme's palette: sky, sun, ridges, hills and a road to the horizon."""
    sky_top, sky_low, ridge, hill, near = theme
    horizon = h * 0.56
    c.gradient(0, 0, w, horizon + 4, 0, [(0, sky_top + (255,)), (1, sky_low + (255,))])
    # The sun's halo blends into the sky (a plain draw would punch a see-through hole), then the disc and clouds.
    halo = Image.new("RGBA", c.img.size, (0, 0, 0, 0))
    ImageDraw.Draw(halo).ellipse(c.box(w * 0.88 - h * 0.13, h * 0.02, w * 0.88 + h * 0.13, h * 0.28), fill=(255, 248, 214, 70))
    c.img = Image.alpha_composite(c.img, halo)
    c.d = ImageDraw.Draw(c.img)
    c.circle(w * 0.88, h * 0.15, h * 0.085, (255, 248, 214))
    for cx, cy, s_ in ((0.06, 0.1, 0.8), (0.42, 0.07, 0.7), (0.7, 0.3, 0.8)):
        for dx, dy, r in ((0, 0, 0.035), (0.03, -0.015, 0.045), (0.065, 0, 0.035)):
            c.circle(w * (cx + dx * s_), h * (cy + dy * s_), h * r * s_ * 1.3, (255, 255, 255))
    low_poly_ridge(c, horizon, [(w * k / 9, horizon - h * (0.12 + 0.1 * ((k * 7) % 5) / 4)) for k in range(1, 9)], ridge, 0)
    c.poly([(0, horizon + h * 0.04), (w * 0.3, horizon - h * 0.02), (w * 0.62, horizon + h * 0.03), (w, horizon - h * 0.03),
            (w, h), (0, h)], hill)
    c.poly([(0, h * 0.78), (w * 0.25, h * 0.7), (w * 0.5, h * 0.76), (w, h * 0.72), (w, h), (0, h)], near)
    # The road: from the bottom edge to a point on the horizon, kerbs on both sides, a dashed centre line.
    vx, vy = w * 0.52, horizon + h * 0.01
    left, right = (w * 0.14, h), (w * 0.9, h)
    c.poly([(vx - 6, vy), (vx + 6, vy), right, left], (70, 74, 86))
    for k in range(14):
        t0, t1 = (k / 14) ** 1.8, ((k + 0.5) / 14) ** 1.8
        for (bx, by), sgn in ((left, -1), (right, 1)):
            def along(t, off):
                return (vx + (bx - vx) * t + sgn * off * t, vy + (by - vy) * t)
            col = RED if k % 2 == 0 else WHITE
            c.poly([along(t0, 0), along(t1, 0), along(t1, w * 0.03), along(t0, w * 0.03)], col)
    for k in range(8):
        t0, t1 = ((k + 0.2) / 8) ** 1.8, ((k + 0.6) / 8) ** 1.8
        mx0, my0 = vx + (w * 0.52 - vx) * t0, vy + (h - vy) * t0
        mx1, my1 = vx + (w * 0.52 - vx) * t1, vy + (h - vy) * t1
        c.poly([(mx0 - 2 - 8 * t0, my0), (mx0 + 2 + 8 * t0, my0), (mx1 + 2 + 8 * t1, my1), (mx1 - 2 - 8 * t1, my1)],
               (250, 230, 120))
    # Low-poly trees on the hills.
    for k, (tx, ty, ts) in enumerate(((0.06, 0.7, 1.0), (0.1, 0.74, 1.3), (0.96, 0.7, 1.2), (0.86, 0.64, 0.8),
                                      (0.3, 0.62, 0.6), (0.72, 0.6, 0.5))):
        x, y, r = w * tx, h * ty, h * 0.06 * ts
        c.poly([(x - r * 0.12, y + r * 0.6), (x + r * 0.12, y + r * 0.6), (x + r * 0.12, y), (x - r * 0.12, y)], (110, 72, 40))
        c.poly([(x, y - r * 1.6), (x + r * 0.8, y + r * 0.1), (x - r * 0.8, y + r * 0.1)], shade(hill, 0.7))
        c.poly([(x, y - r * 1.6), (x + r * 0.8, y + r * 0.1), (x, y + r * 0.1)], shade(hill, 0.55))


MEADOW = ((93, 184, 245), (216, 240, 255), (120, 150, 190), (95, 170, 72), (76, 143, 60))
THEMES = {
    "shouji01": MEADOW,
    "shouji02": ((79, 163, 232), (246, 217, 176), (142, 75, 45), (184, 100, 60), (122, 62, 38)),
    "shouji03": ((63, 169, 245), (191, 233, 255), (47, 125, 181), (226, 205, 140), (201, 180, 121)),
    "shouji04": ((30, 36, 82), (240, 138, 93), (50, 54, 80), (74, 78, 86), (58, 62, 70)),
    "shouji05": ((127, 168, 224), (238, 244, 250), (169, 178, 186), (211, 220, 226), (237, 242, 245)),
}


def boot_art(path):
    w, h = 1600, 740
    c = KitCanvas(w, h)
    landscape(c, w, h, MEADOW)
    # A car on the road, from behind, racing towards the horizon, above the tap-to-start prompt.
    cx, cy, k = w * 0.52, h * 0.66, 0.62

    def part(x0, y0, x1, y1, r, col):
        c.rrect(cx + x0 * k, cy + y0 * k, cx + x1 * k, cy + y1 * k, r * k, col)

    c.shadow(cx - 120 * k, cy - 10 * k, cx + 120 * k, cy + 40 * k, 20 * k, 8 * k, 10 * k, 120)
    part(-118, -70, 118, 34, 26, RED_DARK)
    part(-112, -76, 112, 22, 24, RED)
    part(-76, -128, 76, -62, 18, shade(RED, 0.85))
    part(-64, -120, 64, -72, 12, (150, 210, 250))
    part(-96, -40, 96, -14, 6, INK)
    for sx in (-1, 1):
        part(sx * 80 - 18, -36, sx * 80 + 18, -20, 4, (255, 210, 80))
        part(sx * 104 - 22, 4, sx * 104 + 22, 52, 8, INK)
    part(-130, -96, 130, -82, 5, INK)
    c.save(path)


def boot_logo_motif(path):
    """The logo's backing: a slanted chequered band with speed streaks, under the game's name."""
    w, h = 1000, 240
    c = KitCanvas(w, h)
    skew = 40
    # Speed streaks behind the band, out of both ends.
    for k, (y, l) in enumerate(((78, 160), (118, 220), (158, 140))):
        c.line([(10 + k * 10, y), (10 + k * 10 + l, y)], (255, 196, 46, 220), 8)
        c.line([(w - 10 - k * 10, y), (w - 10 - k * 10 - l, y)], (255, 196, 46, 220), 8)
    c.shadow(60, 40, w - 60, h - 40, 24, 8, 8, 120)
    band = [(60 + skew, 40), (w - 60 + skew, 40), (w - 60 - skew, h - 40), (60 - skew, h - 40)]
    c.poly(band, (34, 50, 96))
    c.poly([(70 + skew, 48), (w - 70 + skew, 48), (w - 70 - skew * 0.2, 110), (70 - skew * 0.2, 110)], (52, 76, 140))
    n = 18
    for k in range(n):
        for row in range(2):
            if (k + row) % 2:
                continue
            x0 = 100 + k * (w - 200) / n
            y0 = h - 62 + row * 10
            c.poly([(x0, y0), (x0 + (w - 200) / n, y0), (x0 + (w - 200) / n - 4, y0 + 10), (x0 - 4, y0 + 10)], WHITE)
    c.poly(band + [band[0]], None, GOLD, 6)
    c.save(path)


def loading_art(path, theme):
    w, h = 1600, 740
    c = KitCanvas(w, h)
    landscape(c, w, h, theme)
    # A dark band at the bottom for the bar and its figure.
    band = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    bd = ImageDraw.Draw(band)
    for y in range(int(h * 0.7 * SS), h * SS):
        t = (y - h * 0.7 * SS) / (h * 0.3 * SS)
        bd.line([(0, y), (w * SS, y)], fill=(8, 12, 24, int(200 * min(1.0, t * 1.4))))
    c.img = Image.alpha_composite(c.img, band)
    c.save(path)


def boot_and_loading(f):
    boot_art(f("BootArt"))
    boot_logo_motif(f("BootLogo"))
    for scene, theme in THEMES.items():
        loading_art(f(f"Loading_{scene}"), theme)
    loading_art(f("Loading_UIMainScene"), ((40, 60, 120), (120, 160, 230), (60, 70, 110), (70, 90, 140), (50, 64, 104)))


# ---------------------------------------------------------------------------------------------- UI kit
# Every page is built from these: white-based pictures that a template tints with its colour (the face keeps the
# colour at its top and darkens towards its lip), drawn at the size they are shown, nine-sliced by the borders
# listed in Slices.txt (left, bottom, right, top, in pixels). Shadows fall inside the picture's margins, so a
# panel's corners stay clear and its face is a few pixels inside its rect.

SLICES = {}


def grey(v, a=255):
    g = int(round(max(0.0, min(1.0, v)) * 255))
    return (g, g, g, a)


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


class KitCanvas(Canvas):
    def mask(self, x0, y0, x1, y1, r, value=255):
        m = Image.new("L", self.img.size, 0)
        ImageDraw.Draw(m).rounded_rectangle(self.box(x0, y0, x1, y1), radius=r * SS, fill=value)
        return m

    def shadow(self, x0, y0, x1, y1, r, dy, blur, alpha):
        """A soft shadow of the rounded rect, dy lower, under everything drawn after it."""
        layer = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        ImageDraw.Draw(layer).rounded_rectangle(self.box(x0, y0 + dy, x1, y1 + dy), radius=r * SS, fill=(0, 0, 0, alpha))
        layer = layer.filter(ImageFilter.GaussianBlur(blur * SS))
        self.img = Image.alpha_composite(self.img, layer)
        self.d = ImageDraw.Draw(self.img)

    def gradient(self, x0, y0, x1, y1, r, stops):
        """Fill the rounded rect with a vertical gradient through (t, colour) stops, t from its top to its bottom."""
        w, h = self.img.size
        grad = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        gd = ImageDraw.Draw(grad)
        top, bottom = y0 * SS, y1 * SS
        for y in range(int(top), min(h, int(math.ceil(bottom)) + 1)):
            t = (y - top) / max(1.0, bottom - top)
            col = stops[-1][1]
            for (ta, ca), (tb, cb) in zip(stops, stops[1:]):
                if ta <= t <= tb:
                    col = mix(ca, cb, (t - ta) / max(1e-6, tb - ta))
                    break
            gd.line([(0, y), (w, y)], fill=col)
        self.img.paste(grad, (0, 0), self.mask(x0, y0, x1, y1, r))
        self.d = ImageDraw.Draw(self.img)


def kit_save(c, name, path, border):
    c.save(path)
    SLICES[name] = border


def kit_face(c, x0, y0, x1, y1, r, stops, rim, lip, lip_value, rim_width=2):
    """A rounded face: a rim, a darker lip along its bottom and the gradient face above the lip."""
    c.rrect(x0, y0, x1, y1, r, grey(rim))
    ix0, iy0, ix1, iy1 = x0 + rim_width, y0 + rim_width, x1 - rim_width, y1 - rim_width
    ir = max(1, r - rim_width)
    if lip:
        c.rrect(ix0, iy0, ix1, iy1, ir, grey(lip_value))
    c.gradient(ix0, iy0, ix1, iy1 - lip, ir, stops)


def kit_panel(path, name):
    """The panel of every dialog and screen: face 1.0 to 0.9 under a lighter top, a lip and a soft shadow."""
    w = h = 96
    c = KitCanvas(w, h)
    c.shadow(8, 6, 88, 82, 18, 5, 5, 120)
    kit_face(c, 8, 6, 88, 82, 18, [(0, grey(1.0)), (1, grey(0.9))], 0.52, 4, 0.74)
    c.line([(24, 9.5), (72, 9.5)], grey(1.0, 150), 1.5)
    kit_save(c, name, path, (28, 34, 28, 28))


def kit_inset(path, name):
    """A recessed well inside a panel (lists, fields, counters): darker at its top as if in shade."""
    w = h = 64
    c = KitCanvas(w, h)
    c.rrect(2, 2, 62, 62, 12, grey(0.55))
    c.gradient(4, 4, 60, 60, 10, [(0, grey(0.62)), (0.18, grey(0.86)), (1, grey(0.92))])
    c.line([(14, 60.5), (50, 60.5)], grey(1.0, 110), 1.5)
    kit_save(c, name, path, (16, 16, 16, 16))


def kit_title_bar(path, name):
    """The title bar on top of a panel: a glossy band, lighter in its upper half."""
    w, h = 96, 72
    c = KitCanvas(w, h)
    c.shadow(6, 4, 90, 62, 14, 3, 3, 100)
    kit_face(c, 6, 4, 90, 62, 14, [(0, grey(1.0)), (0.45, grey(0.93)), (0.46, grey(0.84)), (1, grey(0.78))], 0.48, 3, 0.64)
    kit_save(c, name, path, (22, 28, 22, 22))


BUTTON = (6, 4, 106, 76, 18)  # face box and corner of the 112 x 88 button pictures
BUTTON_BORDER = (26, 32, 26, 28)


def kit_button(path, name, state):
    """A button: glossy and raised on its lip (normal); sunk onto its lip and darker (pressed); flat and lipless
    (disabled); flat with stripes and no shadow, plainly not pressable (in progress)."""
    x0, y0, x1, y1, r = BUTTON
    c = KitCanvas(112, 88)
    if state == "normal":
        c.shadow(x0, y0, x1, y1, r, 4, 4, 130)
        kit_face(c, x0, y0, x1, y1, r, [(0, grey(1.0)), (0.42, grey(0.94)), (0.43, grey(0.86)), (1, grey(0.8))],
                 0.42, 7, 0.6)
        c.line([(x0 + 16, y0 + 5), (x1 - 16, y0 + 5)], grey(1.0, 170), 2)
    elif state == "pressed":
        c.shadow(x0, y0 + 6, x1, y1, r, 1, 2, 90)
        kit_face(c, x0, y0 + 6, x1, y1, r, [(0, grey(0.74)), (0.5, grey(0.82)), (1, grey(0.86))], 0.4, 2, 0.62)
    elif state == "disabled":
        kit_face(c, x0, y0 + 3, x1, y1, r, [(0, grey(0.8)), (1, grey(0.8))], 0.62, 3, 0.7)
    else:
        kit_face(c, x0, y0 + 3, x1, y1, r, [(0, grey(0.86)), (1, grey(0.86))], 0.6, 0, 0.6)
        band = Image.new("RGBA", c.img.size, (0, 0, 0, 0))
        bd = ImageDraw.Draw(band)
        for k in range(-4, 12):
            x = k * 16
            bd.polygon([((x) * SS, 88 * SS), ((x + 8) * SS, 88 * SS), ((x + 8 + 84) * SS, 4 * SS), ((x + 84) * SS, 4 * SS)],
                       fill=grey(0.72))
        c.img.paste(band, (0, 0), Image.composite(band.getchannel("A"), Image.new("L", c.img.size, 0),
                                                   c.mask(x0 + 2, y0 + 5, x1 - 2, y1 - 2, r - 2)))
    kit_save(c, name, path, BUTTON_BORDER)


def kit_button_hole(path, name):
    """The newbie guide's dim round a kit button in its hole: opaque outside the button's face, clear on it, so the
    highlight follows the rounded button and not its picture's square (tinted with the guide's dim colour)."""
    x0, y0, x1, y1, r = BUTTON
    c = KitCanvas(112, 88)
    c.rrect(0, 0, 112, 88, 0, grey(1.0))
    c.img.putalpha(Image.eval(c.mask(x0, y0, x1, y1, r), lambda v: 255 - v))
    kit_save(c, name, path, BUTTON_BORDER)


def kit_close(path, pressed):
    """The one close button of every popup: a red disc with a white cross, raised on a darker lip."""
    c = KitCanvas(80)
    dy = 4 if pressed else 0
    if not pressed:
        c.shadow(8, 6, 72, 70, 32, 4, 3, 130)
    c.circle(40, 38 + dy, 32, RED_DARK)
    c.circle(40, 36 + dy if pressed else 35, 29, shade(RED, 0.8))
    c.gradient(13, 9 + dy, 67, 63 + dy - (0 if pressed else 4), 27,
               [(0, (255, 130, 120)), (0.45, RED), (0.46, shade(RED, 0.9)), (1, shade(RED, 0.8))] if not pressed else
               [(0, shade(RED, 0.75)), (1, shade(RED, 0.9))])
    strokes = [[(27, 23 + dy), (53, 49 + dy)], [(53, 23 + dy), (27, 49 + dy)]]
    for pts in strokes:
        c.line([(x, y + 1.5) for x, y in pts], shade(RED_DARK, 0.8), 9)
    for pts in strokes:
        c.line(pts, WHITE, 8)
    # Drawn at its size, never sliced.
    c.save(path)


def kit_close_hole(path):
    """The same dim round the close disc: opaque outside the disc, clear on it; drawn at its size like the disc."""
    c = KitCanvas(80)
    c.rrect(0, 0, 80, 80, 0, grey(1.0))
    disc = Image.new("L", c.img.size, 255)
    ImageDraw.Draw(disc).ellipse(c.box(8, 6, 72, 70), fill=0)
    c.img.putalpha(disc)
    c.save(path)


def kit_badge(path, name):
    """A count badge: a red pill with a white rim that stretches sideways for longer counts."""
    c = KitCanvas(56, 44)
    c.shadow(4, 4, 52, 38, 17, 2, 1.5, 110)
    c.rrect(4, 4, 52, 38, 17, WHITE)
    c.gradient(7, 7, 49, 35, 14, [(0, (255, 120, 110)), (0.5, RED), (1, RED_DARK)])
    kit_save(c, name, path, (22, 20, 22, 20))


def kit_tag(path, name):
    """A small label chip (discount, "new", VIP, max level): flat and lipless, so it never reads as a button."""
    c = KitCanvas(40, 32)
    c.shadow(2, 2, 38, 28, 9, 1.5, 1, 90)
    c.rrect(2, 2, 38, 28, 9, grey(0.6))
    c.gradient(3.5, 3.5, 36.5, 26.5, 8, [(0, grey(1.0)), (1, grey(0.86))])
    c.line([(10, 5), (30, 5)], grey(1.0, 140), 1)
    kit_save(c, name, path, (12, 12, 12, 12))


def kit_ribbon(path, name):
    """A ribbon banner with folded tails for headings and results, tinted by its template."""
    w, h = 240, 96
    c = KitCanvas(w, h)
    c.shadow(10, 10, w - 10, 78, 10, 4, 4, 110)
    for side in (0, 1):
        pts = [(2, 30), (46, 30), (46, 90), (2, 90), (18, 60)]
        if side:
            pts = [(w - x, y) for x, y in pts]
        c.poly(pts, grey(0.62), grey(0.42), 2)
        fold = [(34, 72), (46, 72), (46, 86)] if not side else [(w - 34, 72), (w - 46, 72), (w - 46, 86)]
        c.poly(fold, grey(0.4))
    kit_face(c, 30, 8, w - 30, 74, 10, [(0, grey(1.0)), (0.5, grey(0.94)), (1, grey(0.84))], 0.45, 4, 0.66)
    kit_save(c, name, path, (72, 40, 72, 30))


def kit_track(path, name):
    """The well a progress bar runs in: dark, rounded, shaded at its top."""
    c = KitCanvas(64, 36)
    c.rrect(1, 1, 63, 35, 17, (12, 18, 32, 235))
    c.gradient(3, 3, 61, 33, 15, [(0, (6, 10, 20, 255)), (0.4, (26, 34, 56, 255)), (1, (34, 46, 74, 255))])
    kit_save(c, name, path, (18, 18, 18, 18))


def kit_fill(path, name, w, h):
    """A progress bar's glossy fill, drawn at the size it is shown, so a horizontal fill never stretches its ends."""
    c = KitCanvas(w, h)
    r = h / 2
    c.rrect(0, 0, w, h, r, grey(0.55))
    c.gradient(2, 2, w - 2, h - 2, r - 2, [(0, grey(1.0)), (0.45, grey(0.95)), (0.46, grey(0.82)), (1, grey(0.74))])
    c.line([(r, 5), (w - r, 5)], grey(1.0, 200), 2)
    kit_save(c, name, path, (int(r) + 2, int(r), int(r) + 2, int(r)))


def kit_glow(path, name):
    """A soft round shadow or glow (behind icons, under the menu's car)."""
    n = 128
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    px = img.load()
    for y in range(n):
        for x in range(n):
            d = math.hypot(x + 0.5 - n / 2, y + 0.5 - n / 2) / (n / 2)
            t = max(0.0, 1.0 - d)
            px[x, y] = (255, 255, 255, int(255 * t * t * (3 - 2 * t)))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, optimize=True)


def kit_sprites(f, root):
    kit_panel(f("Kit/Panel"), "Kit/Panel")
    kit_inset(f("Kit/Inset"), "Kit/Inset")
    kit_title_bar(f("Kit/TitleBar"), "Kit/TitleBar")
    for state, suffix in (("normal", ""), ("pressed", "Pressed"), ("disabled", "Disabled"), ("busy", "Busy")):
        kit_button(f("Kit/Button" + suffix), "Kit/Button" + suffix, state)
    kit_button_hole(f("Kit/ButtonHole"), "Kit/ButtonHole")
    kit_close(f("Kit/Close"), False)
    kit_close(f("Kit/ClosePressed"), True)
    kit_close_hole(f("Kit/CloseHole"))
    kit_badge(f("Kit/Badge"), "Kit/Badge")
    kit_ribbon(f("Kit/Ribbon"), "Kit/Ribbon")
    kit_tag(f("Kit/Tag"), "Kit/Tag")
    kit_track(f("Kit/BarTrack"), "Kit/BarTrack")
    kit_fill(f("Kit/BarFill"), "Kit/BarFill", 64, 28)
    kit_glow(f("Kit/Glow"), "Kit/Glow")
    lines = ["# Nine-slice borders of the UI kit's sprites, written by tools/gen_sprites.py: name left bottom right top"]
    lines += [f"{name} {l} {b} {r} {t}" for name, (l, b, r, t) in sorted(SLICES.items())]
    with open(os.path.join(root, "UISprites", "Slices.txt"), "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


# ---------------------------------------------------------------------------------------------- trackside

def banner_atlas(path):
    """The trackside boards' prints, four rows of 256 x 64 (a 6 m by 1.4 m board), top row first: made-up
    sponsors of the game's own. The first two are white with ink, so a board's theme colour tints their
    ground and keeps the lettering dark; the last two carry colours of their own."""
    w, row = 256, 64
    c = Canvas(w, row * 4)

    def chequer(x0, y0, x1, y1, n, a, b):
        sq = (y1 - y0) / n
        for i in range(int(round((x1 - x0) / sq))):
            for j in range(n):
                c.d.rectangle(c.box(x0 + i * sq, y0 + j * sq, x0 + (i + 1) * sq, y0 + (j + 1) * sq), fill=a if (i + j) % 2 else b)

    # Row 0: the game's own name between chequered ends.
    y = 0
    c.d.rectangle(c.box(0, y, w, y + row), fill=WHITE)
    chequer(4, y + 8, 40, y + 56, 4, INK, WHITE)
    chequer(216, y + 8, 252, y + 56, 4, INK, WHITE)
    c.text(128, y + 30, "KIVO", 34, INK)
    c.text(128, y + 53, "RACING", 11, INK)
    # Row 1: a tyre maker, its wheel mark and name.
    y = row
    c.d.rectangle(c.box(0, y, w, y + row), fill=WHITE)
    c.circle(34, y + 32, 22, INK)
    c.circle(34, y + 32, 11, WHITE)
    for k in range(8):
        a = math.radians(k * 45)
        c.line([(34 + 13 * math.cos(a), y + 32 + 13 * math.sin(a)), (34 + 21 * math.cos(a), y + 32 + 21 * math.sin(a))], WHITE, 2.2)
    c.text(150, y + 27, "GRIPTON", 30, INK)
    c.d.rectangle(c.box(66, y + 46, 236, y + 50), fill=INK)
    c.text(150, y + 57, "TYRES", 9, INK)
    # Row 2: a fizzy drink, white lettering on a red to orange band with a bolt.
    y = row * 2
    for k in range(w):
        t = k / (w - 1)
        col = tuple(int(RED[i] + (ORANGE[i] - RED[i]) * t) for i in range(3))
        c.d.rectangle(c.box(k, y, k + 1, y + row), fill=col)
    c.poly([(26, y + 6), (46, y + 6), (36, y + 28), (50, y + 28), (20, y + 60), (30, y + 34), (16, y + 34)], GOLD, INK, 2)
    c.text(145, y + 33, "FIZZBOLT", 32, WHITE, 3, RED_DARK)
    # Row 3: an energy drink, gold on deep blue with speed stripes.
    y = row * 3
    c.d.rectangle(c.box(0, y, w, y + row), fill=BLUE_DARK)
    for k, yy in enumerate((14, 24, 34, 44)):
        c.d.rectangle(c.box(8 + k * 6, y + yy, 56 + k * 6, y + yy + 4), fill=BLUE)
    c.text(158, y + 31, "ZOOMA", 36, GOLD, 3, INK)
    c.poly(star_points(236, y + 14, 8, 3.5), WHITE)
    c.save(path)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
    out = os.path.join(root, "UISprites")
    f = lambda name: os.path.join(out, name + ".png")
    icon_coin(f("Icon_Coin"))
    icon_diamond(f("Icon_Diamond"))
    icon_fragment(f("Icon_suipian"))
    icon_chest(f("Icon_Chest"))
    icon_crystal(f("Icon_Crystal"))
    icon_soul(f("Icon_MonsterSoul"))
    icon_energy(f("Icon_Energy"))
    for tier, (gid, rank) in enumerate(zip(range(30001, 30008), (1, 1, 2, 2, 3, 4, 4))):
        icon_gun(f(f"Icon_Gun_{gid}"), tier, rank)
    icon_gun(f("Icon_10008"), 7, 4)
    red_car(f("redcar"))
    for cid, rank in ((20001, 1), (20002, 2), (20003, 2), (20004, 3)):
        icon_character(f(f"Icon_Character_{cid}"), cid, rank)
    for pid, rank in ((40001, 1), (40002, 2), (40003, 3), (40004, 3), (40005, 4), (40006, 2)):
        icon_pet(f(f"Icon_Pet_{pid}"), pid, rank)
    for sid in range(11001, 11008):
        icon_skill(f(f"Icon_Skill_{sid}"), sid)
    for pid in range(50001, 50009):
        icon_prop(f(f"Icon_Prop_{pid}"), pid)
    for n in range(1, 6):
        icon_coin_pack(f(f"Icon_CoinPack_{n}"), n)
        icon_diamond_pack(f(f"Icon_DiamondPack_{n}"), n)
    for k, gid in enumerate(range(10010, 10028)):
        icon_gift(f(f"Icon_Gift_{gid}"), k)
    for n in range(1, 8):
        chapter_title(f(f"ChapterTitle_{n}"), n)
    for n in range(1, 11):
        number_sprite(f(f"shuzi{n}"), n)
    for name, kind in (("xgt", "coast"), ("xgt2", "canyon"), ("xgt3", "desert"), ("xgt4", "city"), ("xgt5", "peaks")):
        picture(f(name), kind)
    race_pages(f)
    shop_pages(f)
    settings_pages(f)
    menu_frame(f)
    result_pages(f)
    endless_pages(f)
    gear_pages(f)
    pet_pages(f)
    mission_pages(f)
    event_pages(f)
    lucky_pages(f)
    race_moments(f)
    boot_and_loading(f)
    kit_sprites(f, root)
    banner_atlas(os.path.join(root, "Textures", "Track", "Banners.png"))


if __name__ == "__main__":
    main()
