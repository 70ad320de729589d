#!/usr/bin/python3
"""Draws the game's application icon into resources/Icons/ as kivoracer-64.png, kivoracer-128.png and
kivoracer-256.png: the window shows the largest, and the install puts each in the desktop's icon theme.

A red sports car racing over a chequered finish line under an evening sky, in the sprites' palette. Needs
Pillow (Debian's python3-pil); the output is the same on every run.
Usage: tools/gen_icons.py [resource root]   (default: the resources/ folder next to tools/)
"""

import os
import sys

from PIL import Image

from gen_sprites import INK, RED, WHITE, GOLD, Canvas, car_side, shade

SIZES = (64, 128, 256)
SKY_TOP, SKY_LOW = (40, 70, 170), (250, 150, 80)


def app_icon(path, size):
    # Drawn on a 256 grid and scaled, so every size has the same shapes.
    k = size / 256
    c = Canvas(size)
    # The tile: a sky gradient inside a rounded square with a dark rim.
    sky = Image.new("RGBA", c.img.size)
    for y in range(sky.height):
        t = y / (sky.height - 1)
        col = tuple(int(a + (b - a) * t) for a, b in zip(SKY_TOP, SKY_LOW)) + (255,)
        sky.paste(col, (0, y, sky.width, y + 1))
    mask = Image.new("L", c.img.size, 0)
    tile = Canvas(size)
    tile.rrect(8 * k, 8 * k, 248 * k, 248 * k, 48 * k, (255, 255, 255, 255))
    mask.paste(tile.img.getchannel("A"))
    c.img.paste(sky, (0, 0), mask)
    # The sun behind the road, the road and its chequered finish line.
    c.circle(180 * k, 104 * k, 34 * k, (255, 214, 120))
    c.poly([(8 * k, 166 * k), (248 * k, 150 * k), (248 * k, 248 * k), (8 * k, 248 * k)], (54, 58, 74))
    cell = 12 * k
    for row in range(2):
        for col in range(int(240 * k / cell) + 1):
            if (row + col) % 2 == 0:
                x0 = 8 * k + col * cell
                y0 = 212 * k + row * cell
                c.d.rectangle(c.box(x0, y0, min(x0 + cell, 248 * k), y0 + cell), fill=WHITE)
    # Speed lines behind the car.
    for y, x0, x1 in ((112, 20, 70), (134, 12, 56), (156, 26, 64)):
        c.line([(x0 * k, y * k), (x1 * k, y * k)], WHITE, 7 * k)
    car_side(c, RED, shade(RED, 0.55), 196 * k, 132 * k, 46 * k, 82 * k, sport=1.0)
    c.line([(120 * k, 150 * k), (186 * k, 146 * k)], GOLD, 6 * k)
    # The rim over everything, so the edge stays crisp.
    c.rrect(8 * k, 8 * k, 248 * k, 248 * k, 48 * k, None, INK, max(3, 8 * k))
    # Nothing outside the rounded square.
    alpha = c.img.getchannel("A")
    c.img.putalpha(Image.composite(alpha, Image.new("L", c.img.size, 0), mask))
    c.save(path)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
    for size in SIZES:
        app_icon(os.path.join(root, "Icons", f"kivoracer-{size}.png"), size)


if __name__ == "__main__":
    main()
