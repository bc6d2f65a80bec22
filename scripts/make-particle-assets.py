#!/usr/bin/env python3
"""Makes the editor's built-in particle images and sample particle archives.

Writes Editor/resource/png/particle01.png .. particle31.png (white shapes on transparent
ground, tinted by the layers' colours) and Editor/resource/assets/<Sample>.tslexport (asset
archives whose data/asset.json holds one particle animation using built-in images only).
Run from the repository root; the output is committed, so the build needs no Python.
"""

import json
import math
import os
import random
import zipfile

import pngfile

SIZE = 40
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Editor", "resource")


def png(path, size, alpha):
    """A white RGBA image whose alpha is alpha(x, y) in 0..1."""
    rows = bytearray()
    for y in range(size):
        rows.append(0)
        for x in range(size):
            a = max(0.0, min(1.0, alpha(x + 0.5 - size / 2, y + 0.5 - size / 2)))
            rows += bytes((255, 255, 255, int(round(a * 255))))
    pngfile.write_rgba(path, size, size, rows)


def smooth(edge0, edge1, v):
    t = max(0.0, min(1.0, (v - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


R = SIZE / 2


def glow(power):
    return lambda x, y: (1 - min(1.0, math.hypot(x, y) / R)) ** power


def disc(radius):
    return lambda x, y: 1 - smooth(radius - 1.5, radius, math.hypot(x, y))


def ring(radius, width):
    return lambda x, y: 1 - smooth(width / 2 - 1, width / 2 + 0.5, abs(math.hypot(x, y) - radius))


def star(points, inner, outer):
    def shape(x, y):
        angle = math.atan2(y, x)
        sector = math.pi / points
        t = abs((angle % (2 * sector)) - sector) / sector
        limit = inner + (outer - inner) * (1 - t)
        return 1 - smooth(limit - 1.5, limit, math.hypot(x, y))
    return shape


def cross(width, soft):
    return lambda x, y: max(1 - smooth(width, width + soft, abs(x)), 1 - smooth(width, width + soft, abs(y))) * glow(0.6)(x, y)


def square(half):
    return lambda x, y: 1 - smooth(half - 1.5, half, max(abs(x), abs(y)))


def diamond(half):
    return lambda x, y: 1 - smooth(half - 1.5, half, abs(x) + abs(y))


def heart(scale):
    def shape(x, y):
        u, v = x / scale, -y / scale + 0.3
        f = (u * u + v * v - 1) ** 3 - u * u * v ** 3
        return 1 - smooth(-0.02, 0.02, f)
    return shape


def droplet(x, y):
    if y < 0:
        width = (y + R) / R * 9
        return 1 - smooth(width - 1.5, width, abs(x)) if y > -R + 2 else 0.0
    return disc(9)(x, y)


def puff(seed, count):
    rnd = random.Random(seed)
    blobs = [(rnd.uniform(-8, 8), rnd.uniform(-8, 8), rnd.uniform(5, 10)) for _ in range(count)]

    def shape(x, y):
        value = sum(max(0.0, 1 - math.hypot(x - bx, y - by) / br) ** 2 for bx, by, br in blobs)
        return min(1.0, value) * (1 - smooth(R - 4, R, math.hypot(x, y)))
    return shape


def snowflake(x, y):
    d = math.hypot(x, y)
    angle = math.atan2(y, x) % (math.pi / 3)
    arm = abs(math.sin(angle - math.pi / 6) * d)
    return (1 - smooth(1.0, 2.5, arm) * 1.0) * (1 - smooth(R - 3, R - 1, d)) if d > 0 else 1.0


def sparkle(x, y):
    return max(star(4, 1.5, R - 1)(x, y) * 0.9, glow(3)(x, y))


def line(angle, width):
    c, s = math.cos(angle), math.sin(angle)
    return lambda x, y: (1 - smooth(width, width + 1.5, abs(-s * x + c * y))) * (1 - smooth(R - 4, R, abs(c * x + s * y)))


def leaf(x, y):
    return 1 - smooth(-0.05, 0.05, (x / 16) ** 2 + (y / 8) ** 2 * (1 + 0.4 * x / 16) - 1)


def bubble(x, y):
    d = math.hypot(x, y)
    return max(ring(15, 3)(x, y), 0.25 * (1 - smooth(14, 15, d)), 0.9 * disc(4)(x + 6, y + 6))


def checker(x, y):
    return 1.0 if (int((x + R) // 10) + int((y + R) // 10)) % 2 == 0 else 0.0


SHAPES = [
    glow(1.0), glow(2.0), glow(4.0), disc(18), disc(10), ring(14, 4), ring(10, 2),
    star(5, 7, 19), star(4, 4, 19), star(6, 9, 19), star(8, 12, 19), cross(2, 2), cross(1, 3),
    square(16), square(9), diamond(18), heart(13), droplet, puff(1, 6), puff(2, 9), puff(3, 4),
    snowflake, sparkle, line(0.0, 2), line(math.pi / 4, 3), leaf, bubble, ring(17, 2),
    lambda x, y: glow(1.5)(x, y) * (0.6 + 0.4 * math.cos(math.atan2(y, x) * 6)),
    lambda x, y: max(disc(6)(x, y), ring(14, 2)(x, y)),
    checker,
]


def layer(layer_id, name, **values):
    base = {
        "id": layer_id, "name": name, "description": "", "playSe": False, "playSeId": -1, "playVoice": False,
        "playVoiceId": -1, "duration300": 300, "loop": True, "emitVolume": 64, "instantEmit": False,
        "previousEmit": False, "lifetime300": 300, "lifetimeDispersion": 60, "direction": 0, "directionDispersion": 15,
        "speed": 3, "speedDispersion": 1, "startSize": 1, "startSizeDispersion": 0.2, "endSize": 0.5,
        "endSizeDispersion": 0.1, "startRotation": 0, "startRotationDispersion": 0, "endRotation": 0,
        "endRotationDispersion": 0, "addMode": True, "emitterMode": 0, "rotations": 0, "rotationsDispersion": 0,
        "startRotationWidth": 0, "startRotationWidthDispersion": 15, "endRotationWidth": 360,
        "endRotationWidthDispersion": 15, "normalAccel": 0, "normalAccelDispersion": 0, "tangentAccel": 0,
        "tangentAccelDispersion": 0, "gravityDirection": 180, "gravity": 0, "x": 0, "xDispersion": 4, "y": 0,
        "yDispersion": 4, "startAlpha": 255, "startAlphaDispersion": 0, "startR": 255, "startRDispersion": 0,
        "startG": 255, "startGDispersion": 0, "startB": 255, "startBDispersion": 0, "endAlpha": 0,
        "endAlphaDispersion": 0, "endR": 255, "endRDispersion": 0, "endG": 255, "endGDispersion": 0, "endB": 255,
        "endBDispersion": 0, "templateId": -1, "check": False, "touchDisappear": False, "disappearCount": 1,
        "touchBound": False, "repulsion": 1,
    }
    for key, value in values.items():
        if key not in base:
            raise KeyError(key)
        base[key] = value
    return base


def rgb(prefix, r, g, b):
    return {prefix + "R": r, prefix + "G": g, prefix + "B": b}


FIRE = dict(rgb("start", 255, 200, 80), **rgb("end", 255, 40, 0))
SAMPLES = {
    "Bleeding": [layer(1, "Drops", templateId=-18, direction=0, directionDispersion=60, speed=4, gravity=9.8,
                       emitVolume=40, addMode=False, **rgb("start", 200, 0, 0), **rgb("end", 120, 0, 0))],
    "Bonfire": [layer(1, "Flame", templateId=-2, speed=2, emitVolume=96, startSize=1.5, endSize=0.3, **FIRE),
                layer(2, "Sparks", templateId=-5, speed=5, speedDispersion=2, emitVolume=24, startSize=0.3,
                      endSize=0.1, directionDispersion=30, **FIRE),
                layer(3, "Smoke", templateId=-19, speed=1.5, emitVolume=20, addMode=False, startAlpha=90,
                      startSize=1, endSize=2.5, y=30, **rgb("start", 90, 90, 90), **rgb("end", 60, 60, 60))],
    "Candle": [layer(1, "Flame", templateId=-3, speed=0.8, emitVolume=30, startSize=0.6, endSize=0.2,
                     xDispersion=1, yDispersion=1, **FIRE)],
    "Charge": [layer(1, "Gather", templateId=-4, emitterMode=1, startRotationWidth=60, endRotationWidth=0,
                     rotations=180, emitVolume=80, **rgb("start", 120, 200, 255))],
    "Explosion": [layer(1, "Burst", templateId=-1, instantEmit=True, loop=False, directionDispersion=180, speed=8,
                        emitVolume=120, startSize=1.2, endSize=2, **FIRE)],
    "Explosion2": [layer(1, "Burst", templateId=-8, instantEmit=True, loop=False, directionDispersion=180,
                         speed=10, emitVolume=60, **FIRE),
                   layer(2, "Smoke", templateId=-20, instantEmit=True, loop=False, directionDispersion=180, speed=3,
                         emitVolume=30, addMode=False, startAlpha=120, endSize=3, **rgb("start", 80, 80, 80))],
    "Explosion3": [layer(1, "Shock", templateId=-6, instantEmit=True, loop=False, emitVolume=4, speed=0,
                         startSize=0.5, endSize=4, **rgb("start", 255, 255, 200))],
    "Firepillar": [layer(1, "Pillar", templateId=-2, speed=8, directionDispersion=4, emitVolume=160,
                         xDispersion=10, **FIRE)],
    "Firepillar2": [layer(1, "Pillar", templateId=-3, speed=10, directionDispersion=2, emitVolume=200,
                          xDispersion=6, startSize=2, **FIRE)],
    "Firepowder": [layer(1, "Powder", templateId=-5, directionDispersion=180, speed=2, gravity=3, emitVolume=80,
                         startSize=0.3, endSize=0.05, **FIRE)],
    "Fireworks": [layer(1, "Shell", templateId=-23, instantEmit=True, loop=False, directionDispersion=180, speed=7,
                        gravity=4, emitVolume=150, startSize=0.5, endSize=0.2, startRDispersion=255,
                        startGDispersion=255, startBDispersion=255)],
    "Flame": [layer(1, "Flame", templateId=-1, speed=3, emitVolume=80, **FIRE)],
    "Flame2": [layer(1, "Flame", templateId=-29, speed=3.5, emitVolume=100, startRotationDispersion=180, **FIRE)],
    "Fountain": [layer(1, "Water", templateId=-18, speed=9, directionDispersion=10, gravity=9.8, emitVolume=120,
                       addMode=False, startSize=0.4, **rgb("start", 120, 180, 255), **rgb("end", 200, 230, 255))],
    "Fountain2": [layer(1, "Water", templateId=-5, speed=11, directionDispersion=25, gravity=9.8, emitVolume=160,
                        startSize=0.3, **rgb("start", 160, 220, 255))],
    "Galaxy": [layer(1, "Stars", templateId=-23, emitterMode=1, rotations=90, rotationsDispersion=30,
                     startRotationWidth=10, endRotationWidth=120, emitVolume=200, startSize=0.3,
                     **rgb("start", 200, 180, 255), **rgb("end", 80, 60, 255))],
    "Rain": [layer(1, "Drops", templateId=-24, direction=190, directionDispersion=2, speed=14, emitVolume=200,
                   xDispersion=320, y=240, yDispersion=0, addMode=False, startAlpha=160, endAlpha=160,
                   startRotation=100, endRotation=100, **rgb("start", 180, 200, 255))],
    "Recovery": [layer(1, "Rise", templateId=-9, speed=1.5, emitVolume=40, xDispersion=24, startSize=0.4,
                       endSize=0.1, **rgb("start", 120, 255, 160), **rgb("end", 255, 255, 255))],
    "Smoke": [layer(1, "Smoke", templateId=-19, speed=1.2, emitVolume=40, addMode=False, startAlpha=120,
                    startSize=1, endSize=3, **rgb("start", 110, 110, 110), **rgb("end", 70, 70, 70))],
    "Snow": [layer(1, "Flakes", templateId=-22, direction=180, directionDispersion=20, speed=1.5, emitVolume=120,
                   xDispersion=320, y=240, yDispersion=0, addMode=False, endAlpha=255, startSize=0.4,
                   endSize=0.4, endRotation=360)],
    "Stars": [layer(1, "Twinkle", templateId=-8, speed=0.3, emitVolume=50, xDispersion=200, yDispersion=150,
                    startSize=0.2, endSize=0.6, **rgb("start", 255, 255, 180))],
    "Steam": [layer(1, "Steam", templateId=-21, speed=2, emitVolume=50, addMode=False, startAlpha=80,
                    startSize=0.6, endSize=2.4)],
    "Warp": [layer(1, "Swirl", templateId=-7, emitterMode=1, rotations=360, startRotationWidth=80,
                   endRotationWidth=0, emitVolume=150, **rgb("start", 180, 120, 255), **rgb("end", 255, 255, 255))],
}


def archive(path, name, layers):
    """Writes the members an asset export writes for one animation: the one-line description, the
    data folder, the items and an empty digest list (the samples hold no files)."""
    animation = {"id": 1, "name": name, "type": 2, "particleList": layers, "memo": "", "folder": False}
    asset = {"animationList": [animation]}
    meta = {"title": name, "author": "", "description": "", "datetime": "2026/01/01 00:00:00"}
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as zf:
        zf.writestr(member("meta.json", zipfile.ZIP_DEFLATED), json.dumps(meta, separators=(",", ":")))
        zf.writestr(member("data/", zipfile.ZIP_STORED), b"")
        zf.writestr(member("data/asset.json", zipfile.ZIP_DEFLATED), json.dumps(asset, indent=1))
        zf.writestr(member("data/digest.json", zipfile.ZIP_DEFLATED), "{}")


def member(name, method):
    info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
    info.compress_type = method
    return info


def main():
    assert len(SHAPES) == 31
    os.makedirs(os.path.join(ROOT, "png"), exist_ok=True)
    os.makedirs(os.path.join(ROOT, "assets"), exist_ok=True)
    for index, shape in enumerate(SHAPES, start=1):
        png(os.path.join(ROOT, "png", "particle%02d.png" % index), SIZE, shape)
    for name, layers in SAMPLES.items():
        for each in layers:
            assert -31 <= each["templateId"] <= -1
        archive(os.path.join(ROOT, "assets", name + ".tslexport"), name, layers)


if __name__ == "__main__":
    main()
