"""Particle systems in the usual property-list format (an XML plist holding one dict).

Angles are in degrees with 90 pointing up; gravity is in design units per second squared (y up);
colours are 0..1 floats.  Textures are referenced by file name (textureFileName) from assets/,
never embedded.
"""
from xml.sax.saxutils import escape

BASE = {
    "maxParticles": 50, "duration": -1.0, "emitterType": 0,
    "gravityx": 0.0, "gravityy": 0.0, "speed": 100.0, "speedVariance": 30.0,
    "angle": 90.0, "angleVariance": 30.0,
    "particleLifespan": 1.0, "particleLifespanVariance": 0.3,
    "startParticleSize": 24.0, "startParticleSizeVariance": 8.0,
    "finishParticleSize": 8.0, "finishParticleSizeVariance": 4.0,
    "rotationStart": 0.0, "rotationStartVariance": 0.0, "rotationEnd": 0.0, "rotationEndVariance": 0.0,
    "startColorRed": 1.0, "startColorGreen": 1.0, "startColorBlue": 1.0, "startColorAlpha": 1.0,
    "startColorVarianceRed": 0.0, "startColorVarianceGreen": 0.0, "startColorVarianceBlue": 0.0,
    "startColorVarianceAlpha": 0.0,
    "finishColorRed": 1.0, "finishColorGreen": 1.0, "finishColorBlue": 1.0, "finishColorAlpha": 0.0,
    "finishColorVarianceRed": 0.0, "finishColorVarianceGreen": 0.0, "finishColorVarianceBlue": 0.0,
    "finishColorVarianceAlpha": 0.0,
    "sourcePositionx": 0.0, "sourcePositiony": 0.0,
    "sourcePositionVariancex": 0.0, "sourcePositionVariancey": 0.0,
    "radialAcceleration": 0.0, "radialAccelVariance": 0.0,
    "tangentialAcceleration": 0.0, "tangentialAccelVariance": 0.0,
    "maxRadius": 0.0, "maxRadiusVariance": 0.0, "minRadius": 0.0, "minRadiusVariance": 0.0,
    "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
    "textureFileName": "fx_dot.png",
    "blendFuncSource": 770, "blendFuncDestination": 771,   # GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA
}
INT_KEYS = ("emitterType", "maxParticles", "blendFuncSource", "blendFuncDestination")
ADD = {"blendFuncSource": 770, "blendFuncDestination": 1}      # additive: glows


def rgb(r, g, b, a=1.0, prefix="startColor"):
    return {prefix + "Red": r, prefix + "Green": g, prefix + "Blue": b, prefix + "Alpha": a}


def var(r, g, b, a=0.0, prefix="startColorVariance"):
    return {prefix + "Red": r, prefix + "Green": g, prefix + "Blue": b, prefix + "Alpha": a}


PRESETS = {
    "burst_large": dict(maxParticles=70, duration=0.2, gravityy=-300, speed=320, speedVariance=120, angleVariance=180,
                        particleLifespan=0.9, startParticleSize=40, startParticleSizeVariance=15, finishParticleSize=10,
                        rotationEndVariance=360, textureFileName="fx_star.png",
                        **rgb(1.0, 0.8, 0.3), **var(0.5, 0.5, 0.5), **rgb(1.0, 0.5, 0.8, 0.0, "finishColor"), **ADD),
    "burst_large2": dict(maxParticles=70, duration=0.2, gravityy=-250, speed=300, speedVariance=100, angleVariance=180,
                         particleLifespan=1.0, startParticleSize=34, startParticleSizeVariance=12, finishParticleSize=6,
                         textureFileName="fx_dot.png",
                         **rgb(0.5, 0.8, 1.0), **var(0.5, 0.3, 0.2), **rgb(1.0, 0.6, 0.9, 0.0, "finishColor"), **ADD),
    "burst_small": dict(maxParticles=25, duration=0.2, gravityy=-150, speed=150, speedVariance=60, angleVariance=180,
                        particleLifespan=0.6, startParticleSize=24, finishParticleSize=4, textureFileName="fx_star.png",
                        **rgb(1.0, 1.0, 0.6), **var(0.2, 0.2, 0.4), **ADD),
    "shine": dict(maxParticles=30, duration=0.5, emitterType=1, maxRadius=90, maxRadiusVariance=10, minRadius=10,
                  rotatePerSecond=180, rotatePerSecondVariance=40, particleLifespan=0.8, startParticleSize=26,
                  finishParticleSize=4, angleVariance=180, textureFileName="fx_star.png",
                  **rgb(1.0, 0.85, 0.3), **var(0.0, 0.15, 0.3), **ADD),
    "celebration": dict(maxParticles=220, duration=2.0, gravityy=-250, speed=460, speedVariance=160, angle=90,
                        angleVariance=60, sourcePositionVariancex=320, sourcePositionVariancey=20,
                        particleLifespan=2.5, particleLifespanVariance=0.6, startParticleSize=30, finishParticleSize=22,
                        rotationStartVariance=180, rotationEnd=360, rotationEndVariance=360,
                        textureFileName="fx_confetti.png",
                        # each piece its own colour over the whole range, fading towards white: a
                        # random end colour as well would blend most pieces into grey mid-flight
                        **rgb(0.5, 0.5, 0.5), **var(0.5, 0.5, 0.5), **rgb(1.0, 1.0, 1.0, 0.7, "finishColor")),
    "tilepress": dict(maxParticles=40, duration=0.4, gravityy=-200, speed=240, speedVariance=80, angleVariance=180,
                      particleLifespan=0.8, startParticleSize=32, finishParticleSize=6, textureFileName="fx_star.png",
                      **rgb(1.0, 0.9, 0.4), **var(0.2, 0.4, 0.6), **ADD),
    "smell": dict(maxParticles=40, gravityy=20, speed=30, speedVariance=15, angleVariance=40,
                  sourcePositionVariancex=60, sourcePositionVariancey=10, particleLifespan=2.0,
                  particleLifespanVariance=0.5, startParticleSize=30, finishParticleSize=60, textureFileName="fx_puff.png",
                  **rgb(0.45, 0.8, 0.2, 0.7), **var(0.1, 0.1, 0.1), **rgb(0.5, 0.7, 0.2, 0.0, "finishColor")),
    "tapwater": dict(maxParticles=90, gravityy=-600, speed=60, speedVariance=10, angle=270, angleVariance=5,
                     sourcePositionVariancex=6, particleLifespan=0.6, particleLifespanVariance=0.1,
                     startParticleSize=18, finishParticleSize=12, textureFileName="fx_drop.png",
                     **rgb(0.55, 0.8, 1.0, 0.9), **rgb(0.4, 0.7, 1.0, 0.3, "finishColor")),
    "splash": dict(maxParticles=60, gravityy=-500, speed=220, speedVariance=80, angle=90, angleVariance=50,
                   sourcePositionVariancex=40, particleLifespan=0.6, startParticleSize=16, finishParticleSize=6,
                   textureFileName="fx_drop.png", **rgb(0.6, 0.85, 1.0, 0.9), **rgb(0.6, 0.85, 1.0, 0.0, "finishColor")),
    "shower": dict(maxParticles=120, gravityy=-400, speed=250, speedVariance=40, angle=270, angleVariance=12,
                   sourcePositionVariancex=10, particleLifespan=0.8, startParticleSize=14, finishParticleSize=8,
                   textureFileName="fx_drop.png", **rgb(0.41, 1.0, 1.0, 1.0), **rgb(0.78, 1.0, 1.0, 0.2, "finishColor")),
    # the hand shower's head is 100 left of the finger: a short spray falls just under and left
    # of it, on what the finger is over, instead of across the room
    "handshower": dict(maxParticles=110, gravityy=-400, speed=100, speedVariance=30, angle=215, angleVariance=15,
                       sourcePositionVariancey=10, particleLifespan=0.5, particleLifespanVariance=0.1,
                       startParticleSize=14, finishParticleSize=8,
                       textureFileName="fx_drop.png", **rgb(0.41, 1.0, 1.0, 1.0), **rgb(0.78, 1.0, 1.0, 0.2, "finishColor")),
    "bubbles": dict(maxParticles=40, gravityy=40, speed=40, speedVariance=20, angleVariance=80,
                    sourcePositionVariancex=30, sourcePositionVariancey=20, particleLifespan=1.5,
                    startParticleSize=26, startParticleSizeVariance=10, finishParticleSize=30,
                    textureFileName="fx_bubble.png", **rgb(0.85, 0.95, 1.0, 0.9), **rgb(0.9, 0.95, 1.0, 0.0, "finishColor")),
    "powder": dict(maxParticles=60, gravityy=-80, speed=60, speedVariance=20, angle=225, angleVariance=30,
                   particleLifespan=1.2, startParticleSize=20, finishParticleSize=50, textureFileName="fx_puff.png",
                   **rgb(1.0, 1.0, 1.0, 0.8), **rgb(1.0, 0.95, 0.95, 0.0, "finishColor")),
    "steam": dict(maxParticles=50, gravityy=60, speed=40, speedVariance=20, angle=90, angleVariance=20,
                  sourcePositionVariancex=8, particleLifespan=1.6, startParticleSize=30, finishParticleSize=80,
                  textureFileName="fx_puff.png", **rgb(1.0, 1.0, 1.0, 0.6), **rgb(1.0, 1.0, 1.0, 0.0, "finishColor")),
    "music": dict(maxParticles=20, gravityy=30, speed=50, speedVariance=15, angle=90, angleVariance=40,
                  sourcePositionVariancex=40, sourcePositionVariancey=10, particleLifespan=2.5,
                  startParticleSize=36, finishParticleSize=30, rotationStartVariance=30, rotationEndVariance=30,
                  textureFileName="fx_note.png", **rgb(0.6, 0.4, 0.9), **var(0.4, 0.4, 0.1),
                  **rgb(0.9, 0.4, 0.7, 0.0, "finishColor")),
    "hairs": dict(maxParticles=40, gravityy=-300, speed=80, speedVariance=30, angle=270, angleVariance=60,
                  particleLifespan=1.0, startParticleSize=16, finishParticleSize=14, rotationStartVariance=180,
                  rotationEndVariance=180, textureFileName="fx_hair.png",
                  **rgb(0.35, 0.25, 0.15), **rgb(0.35, 0.25, 0.15, 0.0, "finishColor")),
    "oxygen": dict(maxParticles=30, gravityy=50, speed=30, speedVariance=10, angle=90, angleVariance=30,
                   sourcePositionVariancex=15, particleLifespan=1.5, startParticleSize=16, finishParticleSize=28,
                   textureFileName="fx_bubble.png", **rgb(0.7, 0.95, 1.0, 0.7), **rgb(0.8, 1.0, 1.0, 0.0, "finishColor")),
    "trail": dict(maxParticles=60, speed=40, speedVariance=40, angleVariance=180, particleLifespan=0.6,
                  startParticleSize=30, finishParticleSize=5, textureFileName="fx_star.png",
                  **rgb(1.0, 0.85, 0.3), **var(0.0, 0.15, 0.4), **ADD),
    "dreamdust": dict(maxParticles=60, gravityy=-20, speed=20, speedVariance=10, angle=270, angleVariance=60,
                      sourcePositionVariancex=300, sourcePositionVariancey=40, particleLifespan=3.0,
                      startParticleSize=10, finishParticleSize=4, textureFileName="fx_dot.png",
                      **rgb(1.0, 1.0, 0.7), **var(0.0, 0.0, 0.3), **ADD),
    # a new one is made every 1.7 s and kept: a short emission so each dies away by itself
    "twinkle": dict(maxParticles=20, duration=1.0, emitterType=1, maxRadius=180, maxRadiusVariance=20, minRadius=40,
                    rotatePerSecond=40, particleLifespan=1.2, startParticleSize=20, finishParticleSize=0,
                    angleVariance=180, textureFileName="fx_star.png", **rgb(1.0, 1.0, 0.8), **var(0.0, 0.2, 0.4), **ADD),
}


def plist(values):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>"]
    for k in sorted(values):
        v = values[k]
        lines.append(f"\t<key>{escape(k)}</key>")
        if isinstance(v, str):
            lines.append(f"\t<string>{escape(v)}</string>")
        elif isinstance(v, int) and not isinstance(v, bool):
            lines.append(f"\t<integer>{v}</integer>")
        else:
            lines.append(f"\t<real>{float(v):g}</real>")
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def make(row, out_path):
    values = dict(BASE)
    values.update(PRESETS[row["draw"]])
    values["configName"] = row["name"][:-len(".plist")]
    for k, v in values.items():
        if not isinstance(v, str):
            values[k] = int(v) if k in INT_KEYS else float(v)
    with open(out_path, "w") as f:
        f.write(plist(values))
