#!/usr/bin/env python3
"""Synthesises every sound clip of the game into assets/Sound/ as Ogg Vorbis.

Needs Python 3 with NumPy (Debian: python3-numpy) and oggenc (Debian: vorbis-tools).
Run from anywhere:  python3 tools/make_sounds.py
Every clip is made from the parameters in the tables below with a random generator seeded
from the clip's name, and oggenc is given a fixed stream serial, so a rerun writes the same
files. The clip list must match game/presentation/art/GameClips.cpp; the asset test checks
that every path listed there exists.

Music tracks are rendered onto a circular buffer (note tails wrap round to the start), so
the end of a track flows into its start and the loop has no click.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

import numpy as np

RATE = 22050
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Sound")


def rng_for(name):
    return np.random.default_rng(zlib.crc32(name.encode()))


def t_of(dur):
    return np.arange(int(dur * RATE)) / RATE


# --- building blocks -------------------------------------------------------------------


def env_adsr(n, a=0.005, d=0.05, s=0.6, r=0.1):
    """Attack, decay, sustain level, release (seconds); fits the stages into n samples."""
    e = np.full(n, s, dtype=float)
    na, nd, nr = int(a * RATE), int(d * RATE), int(r * RATE)
    na = min(na, n)
    e[:na] = np.linspace(0, 1, na, endpoint=False) if na else e[:na]
    nd = min(nd, n - na)
    e[na:na + nd] = np.linspace(1, s, nd, endpoint=False) if nd else e[na:na + nd]
    nr = min(nr, n)
    if nr:
        e[n - nr:] *= np.linspace(1, 0, nr)
    return e


def env_exp(n, decay):
    """Exponential fall with the time constant decay (seconds), with a 2 ms attack."""
    t = np.arange(n) / RATE
    e = np.exp(-t / max(decay, 1e-4))
    na = min(n, int(0.002 * RATE))
    e[:na] *= np.linspace(0, 1, na)
    return e


def osc(freq, n, wave="sine", phase=0.0):
    """freq may be a number or an array of n instantaneous frequencies."""
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    ph = phase + 2 * np.pi * np.cumsum(f) / RATE
    if wave == "sine":
        return np.sin(ph)
    if wave == "square":
        return np.sign(np.sin(ph)) * 0.6
    if wave == "saw":
        return ((ph / np.pi) % 2.0 - 1.0) * 0.6
    if wave == "tri":
        return (2 * np.abs((ph / np.pi) % 2.0 - 1.0) - 1.0)
    raise ValueError(wave)


def sweep(f0, f1, n, curve=1.0):
    x = np.linspace(0, 1, n) ** curve
    return f0 * (f1 / f0) ** x


def band(sig, lo, hi):
    """Band-pass by zeroing FFT bins outside lo..hi Hz."""
    spectrum = np.fft.rfft(sig)
    freqs = np.fft.rfftfreq(len(sig), 1 / RATE)
    spectrum[(freqs < lo) | (freqs > hi)] = 0
    return np.fft.irfft(spectrum, len(sig))


def noise(rng, n, lo=20, hi=10000):
    x = band(rng.standard_normal(n), lo, hi)
    return x / (np.max(np.abs(x)) + 1e-9)


def place(buf, sig, at):
    i = int(at * RATE)
    if i >= len(buf):
        return
    m = min(len(sig), len(buf) - i)
    buf[i:i + m] += sig[:m]


def normalise(x, peak=0.8):
    m = np.max(np.abs(x))
    return x * (peak / m) if m > 0 else x


# --- effect recipes --------------------------------------------------------------------
# Each recipe takes the generator and its parameters and returns samples.


def r_tone(rng, f0, f1, dur, wave="sine", decay=None, vib=0.0, harm=0.0):
    n = int(dur * RATE)
    f = sweep(f0, f1, n)
    if vib:
        f = f * (1 + 0.03 * np.sin(2 * np.pi * vib * np.arange(n) / RATE))
    x = osc(f, n, wave) + harm * osc(2 * f, n, wave)
    e = env_exp(n, decay) if decay else env_adsr(n, 0.004, 0.03, 0.7, min(0.05, dur / 3))
    return x * e


def r_notes(rng, freqs, step, dur, wave="tri", decay=0.15):
    out = np.zeros(int((step * len(freqs) + dur) * RATE))
    for i, f in enumerate(freqs):
        place(out, r_tone(rng, f, f, dur, wave, decay), i * step)
    return out


def r_burst(rng, dur, lo, hi, decay, pops=1, gap=0.06, body=0.0, bodyf=80.0):
    out = np.zeros(int((dur + gap * pops) * RATE))
    for p in range(pops):
        n = int(dur * RATE)
        x = noise(rng, n, lo, hi) * env_exp(n, decay)
        if body:
            x += body * osc(sweep(bodyf * 1.6, bodyf, n), n) * env_exp(n, decay * 1.5)
        place(out, x, p * gap)
    return out


def r_boom(rng, dur, size):
    """An explosion: a low noise rumble, a falling sub thump and a crackle tail."""
    n = int(dur * RATE)
    low = noise(rng, n, 30, 300 + 500 / size) * env_exp(n, 0.25 * size)
    thump = osc(sweep(110 / size, 35, n, 0.5), n) * env_exp(n, 0.18 * size)
    crackle = noise(rng, n, 1500, 6000) * env_exp(n, 0.06 * size) * 0.4
    return low + 0.9 * thump + crackle


def r_swoosh(rng, dur, lo0, hi0, lo1, hi1):
    n = int(dur * RATE)
    parts = 8
    out = np.zeros(n)
    seg = n // parts
    for k in range(parts):
        a = k / (parts - 1)
        lo, hi = lo0 + (lo1 - lo0) * a, hi0 + (hi1 - hi0) * a
        s = noise(rng, seg * 2, lo, hi)
        w = np.hanning(seg * 2)
        place(out, s * w, max(0, k - 1) * seg / RATE)
    return out * env_adsr(n, 0.05, 0.1, 0.8, dur / 3)


def r_crackle(rng, dur, density, lo, hi, decay):
    n = int(dur * RATE)
    imp = np.zeros(n)
    idx = rng.integers(0, n, int(density * dur))
    imp[idx] = rng.uniform(-1, 1, len(idx))
    x = band(imp, lo, hi)
    x = x / (np.max(np.abs(x)) + 1e-9)
    return (x + 0.4 * noise(rng, n, hi / 2, hi)) * env_exp(n, decay)


def r_engine(rng, dur, f0, f1, rough, wave="saw"):
    n = int(dur * RATE)
    f = sweep(f0, f1, n) * (1 + 0.02 * rng.standard_normal(n).cumsum() / np.sqrt(n))
    x = osc(f, n, wave) + 0.5 * osc(f * 2.01, n, wave)
    x = band(x, 20, 1500) + rough * noise(rng, n, 100, 900)
    return x * env_adsr(n, 0.08, 0.1, 0.8, dur / 3)


def r_horn(rng, dur, f, chord=(1.0, 1.26, 1.5)):
    n = int(dur * RATE)
    x = sum(osc(f * c, n, "saw") for c in chord)
    x = band(x, 40, 1800)
    return x * env_adsr(n, 0.06, 0.1, 0.8, 0.25)


def r_loop(rng, dur, f, mod, wave="square", hiss=0.2):
    """A looping hum: whole cycles of carrier and modulator so the clip loops cleanly."""
    n = int(dur * RATE)
    f = round(f * dur) / dur
    mod = max(1, round(mod * dur)) / dur
    t = np.arange(n) / RATE
    x = osc(f * (1 + 0.05 * np.sin(2 * np.pi * mod * t)), n, wave) * (0.7 + 0.3 * np.sin(2 * np.pi * mod * t))
    h = rng.standard_normal(n)
    h = band(h, 2000, 6000)  # FFT filtering is circular, so the hiss loops too
    return x + hiss * h / (np.max(np.abs(h)) + 1e-9)


def r_mix(rng, parts):
    sigs = [RECIPES[p[0]](rng, **p[1]) * p[2] for p in parts]
    out = np.zeros(max(len(s) for s in sigs))
    for s in sigs:
        out[:len(s)] += s
    return out


RECIPES = {
    "tone": r_tone, "notes": r_notes, "burst": r_burst, "boom": r_boom, "swoosh": r_swoosh,
    "crackle": r_crackle, "engine": r_engine, "horn": r_horn, "loop": r_loop, "mix": r_mix,
}

# --- the clips -------------------------------------------------------------------------
# name -> (recipe, parameters). Frequencies in Hz, times in seconds.

C5, E5, G5, C6 = 523.25, 659.25, 783.99, 1046.5

EFFECTS = {
    # Buttons and boards.
    "Ui/Click": ("tone", dict(f0=1400, f1=900, dur=0.06, wave="tri", decay=0.02)),
    "Ui/ClickNotOk": ("tone", dict(f0=220, f1=160, dur=0.18, wave="square", decay=0.08)),
    "Ui/DoorClose": ("mix", dict(parts=[("burst", dict(dur=0.4, lo=60, hi=900, decay=0.12, body=1.0, bodyf=70), 1.0),
                                        ("tone", dict(f0=300, f1=120, dur=0.3, wave="saw", decay=0.1), 0.3)])),
    "Ui/DoorOpen": ("mix", dict(parts=[("swoosh", dict(dur=0.45, lo0=200, hi0=800, lo1=800, hi1=4000), 0.8),
                                       ("tone", dict(f0=140, f1=320, dur=0.35, wave="saw", decay=0.15), 0.3)])),
    "Ui/Text": ("tone", dict(f0=2200, f1=2000, dur=0.03, wave="square", decay=0.01)),
    "Ui/Unlock": ("notes", dict(freqs=[C5, G5, C6], step=0.07, dur=0.3, wave="tri", decay=0.2)),
    "Ui/Star": ("notes", dict(freqs=[G5, C6, 1318.5], step=0.05, dur=0.4, wave="sine", decay=0.25)),
    "Ui/Scale": ("tone", dict(f0=600, f1=900, dur=0.12, wave="sine", decay=0.05)),
    "Ui/HeroFinish": ("notes", dict(freqs=[392, 523.25, 659.25, 783.99], step=0.09, dur=0.5, wave="tri", decay=0.3)),
    "Ui/UpFinish": ("notes", dict(freqs=[E5, G5, C6], step=0.06, dur=0.35, wave="square", decay=0.15)),
    "Board/BuyItemOk": ("notes", dict(freqs=[1318.5, 1568], step=0.06, dur=0.25, wave="sine", decay=0.12)),
    "Board/ClickUp": ("notes", dict(freqs=[C5, E5, G5], step=0.05, dur=0.25, wave="tri", decay=0.12)),
    "Board/NextWave": ("horn", dict(dur=0.8, f=220)),
    "Board/LastWave": ("mix", dict(parts=[("horn", dict(dur=1.4, f=165, chord=(1.0, 1.19, 1.5)), 1.0),
                                          ("boom", dict(dur=1.2, size=1.5), 0.5)])),
    "Board/AppearEnemy": ("horn", dict(dur=0.6, f=196, chord=(1.0, 1.5))),
    "Board/NotShowUp": ("tone", dict(f0=500, f1=300, dur=0.2, wave="tri", decay=0.08)),
    "Board/OffBoard": ("swoosh", dict(dur=0.25, lo0=1500, hi0=5000, lo1=400, hi1=1500)),
    "Board/BuyHeroOk": ("notes", dict(freqs=[C5, E5, G5, C6], step=0.06, dur=0.4, wave="square", decay=0.2)),
    "Board/ChooseHero": ("tone", dict(f0=700, f1=1100, dur=0.15, wave="tri", decay=0.06)),
    "Board/HeroToBuy": ("tone", dict(f0=900, f1=700, dur=0.15, wave="tri", decay=0.06)),
    "Board/OffBoardHero": ("swoosh", dict(dur=0.3, lo0=1200, hi0=4000, lo1=300, hi1=1200)),
    "Board/ResetOk": ("notes", dict(freqs=[C6, G5, E5, C5], step=0.05, dur=0.25, wave="tri", decay=0.1)),
    "Board/SelectHeroToUse": ("notes", dict(freqs=[G5, C6], step=0.06, dur=0.25, wave="tri", decay=0.12)),
    "Board/UpLevelAllOk": ("notes", dict(freqs=[C5, E5, G5, C6, 1318.5], step=0.06, dur=0.4, wave="tri", decay=0.2)),
    "Board/UpNumberOk": ("tone", dict(f0=1000, f1=1500, dur=0.1, wave="sine", decay=0.05)),
    "Board/GiftOpen": ("mix", dict(parts=[("swoosh", dict(dur=0.35, lo0=300, hi0=1200, lo1=1200, hi1=5000), 0.6),
                                           ("notes", dict(freqs=[G5, C6, 1318.5, 1568], step=0.07, dur=0.6, wave="sine",
                                                          decay=0.3), 1.0)])),
    "Board/WheelSpin": ("burst", dict(dur=0.5, lo=1500, hi=6000, decay=0.01, pops=8, gap=0.06)),
    "Board/WheelStop": ("notes", dict(freqs=[E5, G5, C6, E5 * 2], step=0.08, dur=0.5, wave="tri", decay=0.25)),
    "Board/ExpPlus": ("tone", dict(f0=800, f1=1600, dur=0.12, wave="sine", decay=0.06)),
    "Board/ExpMinus": ("tone", dict(f0=1200, f1=600, dur=0.12, wave="sine", decay=0.06)),
    "Board/ZulonPlus": ("notes", dict(freqs=[1568, 2093], step=0.04, dur=0.2, wave="sine", decay=0.1)),
    "Board/ZulonMinus": ("notes", dict(freqs=[1568, 1175], step=0.04, dur=0.2, wave="sine", decay=0.1)),
    "Board/Win": ("notes", dict(freqs=[C5, E5, G5, C6, G5, C6], step=0.12, dur=0.6, wave="square", decay=0.3)),
    "Board/Defeat": ("notes", dict(freqs=[392, 370, 349, 262], step=0.25, dur=0.8, wave="saw", decay=0.4)),
    "Board/RobotPutFinish": ("burst", dict(dur=0.2, lo=200, hi=3000, decay=0.05, pops=2, gap=0.08, body=0.6, bodyf=120)),
    "Board/LoadSkillFinish": ("notes", dict(freqs=[880, 1320], step=0.08, dur=0.3, wave="sine", decay=0.15)),
    "Board/Skill": ("mix", dict(parts=[("swoosh", dict(dur=0.5, lo0=300, hi0=1200, lo1=2000, hi1=8000), 0.7),
                                       ("tone", dict(f0=300, f1=1200, dur=0.5, wave="saw", decay=0.3), 0.4)])),
    "Board/AttackSkill": ("boom", dict(dur=1.0, size=1.3)),
    # The tower panel.
    "Tower/Sell": ("notes", dict(freqs=[2093, 1760, 2093], step=0.05, dur=0.25, wave="sine", decay=0.1)),
    "Tower/Upgrade": ("mix", dict(parts=[("burst", dict(dur=0.15, lo=300, hi=4000, decay=0.04, pops=3, gap=0.09), 0.6),
                                         ("tone", dict(f0=400, f1=800, dur=0.4, wave="tri", decay=0.2), 0.5)])),
    "Tower/FixHeart": ("notes", dict(freqs=[E5, 880, E5 * 2], step=0.07, dur=0.35, wave="sine", decay=0.2)),
    "Tower/MoveCannon": ("engine", dict(dur=0.5, f0=90, f1=160, rough=0.3)),
    "Tower/HellFire": ("mix", dict(parts=[("crackle", dict(dur=0.6, density=300, lo=300, hi=4000, decay=0.25), 0.8),
                                          ("tone", dict(f0=180, f1=90, dur=0.6, wave="saw", decay=0.3), 0.5)])),
    "Tower/AutoHellFire": ("crackle", dict(dur=0.4, density=200, lo=400, hi=5000, decay=0.15)),
    "Tower/TargetNearest": ("tone", dict(f0=900, f1=900, dur=0.08, wave="square", decay=0.04)),
    "Tower/TargetNearExitMost": ("notes", dict(freqs=[900, 1200], step=0.05, dur=0.08, wave="square", decay=0.04)),
    "Tower/TargetFar": ("notes", dict(freqs=[1200, 900], step=0.05, dur=0.08, wave="square", decay=0.04)),
    "Tower/TargetWeakest": ("tone", dict(f0=700, f1=500, dur=0.1, wave="tri", decay=0.05)),
    "Tower/TargetStrongest": ("tone", dict(f0=500, f1=800, dur=0.1, wave="saw", decay=0.05)),
    "Tower/TargetLand": ("tone", dict(f0=300, f1=300, dur=0.1, wave="square", decay=0.05)),
    "Tower/TargetSea": ("tone", dict(f0=500, f1=420, dur=0.14, wave="sine", decay=0.07, vib=12)),
    "Tower/TargetFly": ("tone", dict(f0=800, f1=1300, dur=0.12, wave="sine", decay=0.06)),
    "Tower/Appear": ("burst", dict(dur=0.3, lo=80, hi=1500, decay=0.08, body=1.0, bodyf=90)),
    "Tower/Die": ("boom", dict(dur=0.9, size=1.0)),
    "Tower/RocketExplose": ("boom", dict(dur=1.1, size=1.2)),
    "Hero/HeroGun": ("burst", dict(dur=0.12, lo=600, hi=6000, decay=0.03, body=0.4, bodyf=140)),
    "Hero/HeroLaser": ("tone", dict(f0=2400, f1=900, dur=0.14, wave="square", decay=0.05, vib=60)),
    "Hero/HeroRocket": ("swoosh", dict(dur=0.4, lo0=300, hi0=1500, lo1=1200, hi1=5000)),
    "Hero/HeroFlameLoop": ("crackle", dict(dur=1.0, density=400, lo=200, hi=3500, decay=1.0)),
    "Hero/HeroDie": ("boom", dict(dur=1.2, size=1.4)),
    "Hero/HeroHatch": ("notes", dict(freqs=[660, 880, 1320], step=0.08, dur=0.45, wave="sine", decay=0.2)),
    # The hero skills: one clip each, and the chime of a skill ready again.
    "Hero/SkillRobot": ("mix", dict(parts=[("burst", dict(dur=0.3, lo=80, hi=1500, decay=0.08, body=1.0, bodyf=90), 1.0),
                                           ("notes", dict(freqs=[440, 660], step=0.08, dur=0.3, wave="square",
                                                          decay=0.1), 0.4)])),
    "Hero/SkillFireDrop": ("boom", dict(dur=1.0, size=1.3)),
    "Hero/SkillBlades": ("swoosh", dict(dur=0.5, lo0=1500, hi0=6000, lo1=600, hi1=3000)),
    "Hero/SkillArmour": ("tone", dict(f0=300, f1=1200, dur=0.6, wave="sine", decay=0.3, vib=8)),
    "Hero/SkillBeam": ("tone", dict(f0=1400, f1=1000, dur=0.8, wave="saw", decay=0.4, vib=30)),
    "Hero/SkillVolley": ("tone", dict(f0=2800, f1=1100, dur=0.16, wave="square", decay=0.06, vib=80)),
    "Hero/SkillLight": ("mix", dict(parts=[("tone", dict(f0=600, f1=2400, dur=0.4, wave="sine", decay=0.2), 1.0),
                                           ("crackle", dict(dur=0.4, density=300, lo=2000, hi=8000, decay=0.2), 0.4)])),
    "Hero/SkillBarrage": ("boom", dict(dur=0.7, size=0.9)),
    "Hero/SkillBlast": ("mix", dict(parts=[("boom", dict(dur=1.2, size=1.5), 1.0),
                                           ("tone", dict(f0=200, f1=60, dur=1.0, wave="sine", decay=0.5), 0.5)])),
    "Hero/SkillReady": ("notes", dict(freqs=[880, 1320], step=0.06, dur=0.25, wave="sine", decay=0.12)),
    # Tower shots, one family each: machine gun, slow, laser, rocket, flame, lightning,
    # slow bomb, healing, multi laser, machine lightning, lightning item.
    "Tower/Gun1": ("burst", dict(dur=0.07, lo=700, hi=5000, decay=0.02, pops=3, gap=0.055, body=0.5, bodyf=160)),
    "Tower/Gun2": ("mix", dict(parts=[("tone", dict(f0=320, f1=110, dur=0.35, wave="sine", decay=0.15), 1.0),
                                      ("burst", dict(dur=0.25, lo=200, hi=900, decay=0.1), 0.4)])),
    "Tower/Gun3": ("tone", dict(f0=1900, f1=700, dur=0.25, wave="square", decay=0.1, vib=40)),
    "Tower/Gun4": ("swoosh", dict(dur=0.6, lo0=150, hi0=600, lo1=1200, hi1=5000)),
    "Tower/Gun5": ("crackle", dict(dur=0.5, density=800, lo=200, hi=2500, decay=0.3)),
    "Tower/Gun6": ("crackle", dict(dur=0.35, density=400, lo=1500, hi=9000, decay=0.12)),
    "Tower/Gun7": ("mix", dict(parts=[("burst", dict(dur=0.3, lo=40, hi=500, decay=0.1, body=1.2, bodyf=60), 1.0),
                                      ("crackle", dict(dur=0.3, density=200, lo=2000, hi=7000, decay=0.1), 0.4)])),
    "Tower/Gun8": ("notes", dict(freqs=[E5, 880, 1108.7], step=0.05, dur=0.3, wave="sine", decay=0.15)),
    "Tower/Gun9": ("mix", dict(parts=[("tone", dict(f0=1500, f1=900, dur=0.22, wave="square", decay=0.09), 1.0),
                                      ("tone", dict(f0=1125, f1=675, dur=0.22, wave="saw", decay=0.09), 0.8)])),
    "Tower/Gun10": ("crackle", dict(dur=0.12, density=600, lo=1000, hi=8000, decay=0.04)),
    "Tower/GunItem6": ("crackle", dict(dur=0.5, density=300, lo=600, hi=5000, decay=0.2)),
    # The map-1 spaceship: its engines falling as it lands, and rising as it takes off.
    "Battle/ShipLand": ("engine", dict(dur=1.8, f0=150, f1=50, rough=0.6)),
    "Battle/ShipTakeOff": ("engine", dict(dur=2.0, f0=50, f1=190, rough=0.45)),
    "Tower/GunLoop3": ("loop", dict(dur=1.0, f=620, mod=6, wave="square", hiss=0.2)),
    "Tower/GunLoop9": ("loop", dict(dur=1.0, f=440, mod=9, wave="saw", hiss=0.3)),
    # The other beams held on a target: the slow ray's hum, the flame's roar, the arc's buzz.
    "Tower/GunLoop2": ("loop", dict(dur=1.0, f=260, mod=3, wave="sine", hiss=0.35)),
    "Tower/GunLoop5": ("loop", dict(dur=1.0, f=90, mod=7, wave="saw", hiss=0.9)),
    "Tower/GunLoop6": ("loop", dict(dur=1.0, f=180, mod=12, wave="square", hiss=0.5)),
    # Enemy families: a sound when one comes into play and one when it dies.
    "Enemy/SoldierAppear": ("notes", dict(freqs=[660, 880], step=0.08, dur=0.1, wave="square", decay=0.05)),
    "Enemy/SoldierDie": ("mix", dict(parts=[("burst", dict(dur=0.18, lo=150, hi=1800, decay=0.05), 0.8),
                                            ("tone", dict(f0=500, f1=200, dur=0.25, wave="saw", decay=0.1), 0.4)])),
    "Enemy/VehicleAppear": ("engine", dict(dur=0.9, f0=70, f1=140, rough=0.3)),
    "Enemy/VehicleDie": ("boom", dict(dur=0.8, size=0.8)),
    "Enemy/TankAppear": ("engine", dict(dur=1.2, f0=45, f1=70, rough=0.6)),
    "Enemy/TankDie": ("boom", dict(dur=1.1, size=1.1)),
    "Enemy/WalkerAppear": ("burst", dict(dur=0.15, lo=300, hi=3000, decay=0.04, pops=4, gap=0.18, body=0.8, bodyf=70)),
    "Enemy/WalkerDie": ("mix", dict(parts=[("boom", dict(dur=1.0, size=1.0), 1.0),
                                           ("crackle", dict(dur=0.8, density=200, lo=2000, hi=8000, decay=0.3), 0.5)])),
    "Enemy/BombAppear": ("notes", dict(freqs=[1760, 1760, 1760], step=0.2, dur=0.05, wave="square", decay=0.02)),
    "Enemy/BombDie": ("boom", dict(dur=1.4, size=1.6)),
    "Enemy/BossLandAppear": ("horn", dict(dur=1.6, f=82.4, chord=(1.0, 1.19, 1.5, 2.0))),
    "Enemy/BossLandDie": ("mix", dict(parts=[("boom", dict(dur=1.8, size=2.0), 1.0),
                                             ("boom", dict(dur=1.2, size=1.2), 0.6)])),
    "Enemy/BoatAppear": ("horn", dict(dur=0.9, f=147, chord=(1.0, 1.5))),
    "Enemy/BoatDie": ("mix", dict(parts=[("boom", dict(dur=0.9, size=0.9), 0.8),
                                         ("swoosh", dict(dur=0.9, lo0=2000, hi0=6000, lo1=200, hi1=1500), 0.6)])),
    "Enemy/BossSeaAppear": ("horn", dict(dur=1.8, f=61.7, chord=(1.0, 1.5, 2.0))),
    "Enemy/BossSeaDie": ("mix", dict(parts=[("boom", dict(dur=1.8, size=2.0), 1.0),
                                            ("swoosh", dict(dur=1.5, lo0=2000, hi0=7000, lo1=150, hi1=1000), 0.6)])),
    "Enemy/PlaneAppear": ("swoosh", dict(dur=1.0, lo0=300, hi0=1500, lo1=1500, hi1=7000)),
    "Enemy/PlaneDie": ("mix", dict(parts=[("tone", dict(f0=1400, f1=300, dur=0.7, wave="sine", decay=0.5), 0.5),
                                          ("boom", dict(dur=0.9, size=0.9), 0.9)])),
    "Enemy/AirshipAppear": ("engine", dict(dur=1.3, f0=38, f1=42, rough=0.2, wave="square")),
    "Enemy/BossFlyAppear": ("mix", dict(parts=[("horn", dict(dur=1.6, f=110, chord=(1.0, 1.41, 2.0)), 0.8),
                                               ("swoosh", dict(dur=1.6, lo0=200, hi0=1000, lo1=1000, hi1=5000), 0.6)])),
    "Enemy/BossFlyDie": ("mix", dict(parts=[("boom", dict(dur=1.8, size=1.8), 1.0),
                                            ("tone", dict(f0=900, f1=120, dur=1.2, wave="saw", decay=0.6), 0.3)])),
    # Enemy weapons: duller and lower than the towers' own, so the two sides sound apart.
    "Enemy/GunMachine": ("burst", dict(dur=0.06, lo=300, hi=2500, decay=0.02, pops=4, gap=0.07, body=0.6, bodyf=110)),
    "Enemy/GunRocket": ("swoosh", dict(dur=0.5, lo0=100, hi0=400, lo1=600, hi1=2500)),
    "Enemy/RocketBlast": ("boom", dict(dur=0.9, size=0.9)),
    "Enemy/GunLaserLoop": ("loop", dict(dur=1.0, f=310, mod=5, wave="saw", hiss=0.25)),
    "Enemy/BossAttack": ("mix", dict(parts=[("horn", dict(dur=0.7, f=73.4, chord=(1.0, 1.5)), 0.7),
                                            ("burst", dict(dur=0.3, lo=60, hi=900, decay=0.12, body=1.2, bodyf=55), 1.0)])),
    "Tower/BombExplose": ("mix", dict(parts=[("burst", dict(dur=0.35, lo=50, hi=700, decay=0.14, body=1.2, bodyf=65), 1.0),
                                             ("tone", dict(f0=900, f1=400, dur=0.4, wave="sine", decay=0.2, vib=20), 0.3)])),
    # Battle items: a pass of the bomber, its bombs, the wheel, the storm, the free bomb's fuse.
    "Item/BomberPass": ("swoosh", dict(dur=1.4, lo0=80, hi0=400, lo1=600, hi1=3000)),
    "Item/BombBlast": ("boom", dict(dur=1.0, size=1.1)),
    "Item/WheelRoll": ("engine", dict(dur=0.8, f0=60, f1=110, rough=0.7, wave="square")),
    "Item/WheelStrike": ("mix", dict(parts=[("burst", dict(dur=0.12, lo=400, hi=6000, decay=0.04, pops=3, gap=0.06), 0.8),
                                            ("tone", dict(f0=300, f1=900, dur=0.3, wave="saw", decay=0.15), 0.4)])),
    "Item/StormCall": ("horn", dict(dur=1.2, f=98, chord=(1.0, 1.19, 1.5))),
    "Item/StormStrike": ("boom", dict(dur=1.6, size=1.7)),
    "Item/BombFuse": ("crackle", dict(dur=0.7, density=500, lo=2000, hi=9000, decay=0.5)),
    "Item/MineBlast": ("mix", dict(parts=[("boom", dict(dur=0.8, size=0.9), 1.0),
                                          ("burst", dict(dur=0.08, lo=1000, hi=8000, decay=0.02), 0.5)])),
    "Item/FreezeBurst": ("mix", dict(parts=[("notes", dict(freqs=[2093, 2637, 3136], step=0.04, dur=0.4, wave="sine",
                                                           decay=0.25), 0.6),
                                            ("swoosh", dict(dur=0.5, lo0=3000, hi0=9000, lo1=1000, hi1=4000), 0.5)])),
    "Item/HellfireArea": ("mix", dict(parts=[("crackle", dict(dur=0.9, density=400, lo=200, hi=3000, decay=0.4), 0.9),
                                             ("tone", dict(f0=120, f1=60, dur=0.9, wave="saw", decay=0.4), 0.4)])),
    # The entry arrows: a two-tone warning as the next wave is shown, a drum roll as it is called.
    "DirectionEnemy/EnemyComing": ("notes", dict(freqs=[740, 554, 740, 554], step=0.14, dur=0.14, wave="tri",
                                                 decay=0.1)),
    "DirectionEnemy/CallEnemy": ("mix", dict(parts=[("burst", dict(dur=0.12, lo=60, hi=1200, decay=0.05, pops=4,
                                                                   gap=0.09, body=1.0, bodyf=80), 1.0),
                                                    ("horn", dict(dur=0.7, f=147, chord=(1.0, 1.5)), 0.5)])),
}

# --- music -----------------------------------------------------------------------------
# Each track: beats per minute, bars (4 beats each), root note (MIDI), scale, chord
# degrees per bar (cycled), lead pattern (scale steps per eighth, None a rest), and the
# parts that play.

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
DORIAN = [0, 2, 3, 5, 7, 9, 10]

MUSIC = {
    "Music/Music_StartGame_1": dict(bpm=96, bars=16, root=57, scale=MINOR, chords=[0, 5, 2, 6],
                                    lead=[0, None, 2, 4, None, 4, 3, 2], parts="pad bass lead"),
    "Music/Music_StartGame_2": dict(bpm=84, bars=16, root=55, scale=MAJOR, chords=[0, 4, 5, 3],
                                    lead=[4, None, 5, 4, 2, None, 0, None], parts="pad bass lead"),
    "Music/Music_ChooseMap_1": dict(bpm=108, bars=16, root=60, scale=MAJOR, chords=[0, 3, 4, 0],
                                    lead=[0, 2, 4, 2, 5, 4, 2, None], parts="pad bass arp lead"),
    "Music/Music_ChooseMap_2": dict(bpm=100, bars=16, root=62, scale=DORIAN, chords=[0, 3, 0, 4],
                                    lead=[0, None, 3, None, 4, 3, 2, 0], parts="pad bass arp"),
    "Music/Music_PlayGame_1": dict(bpm=128, bars=20, root=50, scale=MINOR, chords=[0, 0, 5, 6],
                                   lead=[0, 0, 3, None, 4, None, 3, 2], parts="bass arp drums lead"),
    "Music/Music_PlayGame_2": dict(bpm=136, bars=24, root=52, scale=DORIAN, chords=[0, 6, 5, 6],
                                   lead=[4, None, 4, 3, 2, None, 0, None], parts="bass arp drums"),
    "Music/Music_Map1_Intro": dict(bpm=76, bars=10, root=53, scale=MINOR, chords=[0, 5, 3, 4],
                                   lead=[0, None, None, 2, 4, None, None, None], parts="pad lead"),
    "Music/Music_Map1_Battle1": dict(bpm=132, bars=24, root=48, scale=MINOR, chords=[0, 5, 6, 4],
                                     lead=[0, 2, 3, None, 4, 3, 2, None], parts="pad bass arp drums lead"),
    "Music/Music_Map1_Battle2": dict(bpm=140, bars=28, root=51, scale=MINOR, chords=[0, 3, 5, 4],
                                     lead=[4, 3, None, 2, 0, None, 2, 3], parts="bass arp drums lead"),
    "Music/Music_Victory": dict(bpm=120, bars=12, root=60, scale=MAJOR, chords=[0, 3, 4, 0],
                                lead=[0, 2, 4, 7, None, 4, 7, None], parts="pad bass arp drums lead"),
    "Music/Music_Defeat": dict(bpm=70, bars=8, root=50, scale=MINOR, chords=[0, 5, 3, 4],
                               lead=[4, None, 3, None, 2, None, 0, None], parts="pad bass lead"),
}


def midi_hz(m):
    return 440.0 * 2 ** ((m - 69) / 12)


def degree(scale, root, step):
    octave, i = divmod(step, len(scale))
    return root + 12 * octave + scale[i]


def add_wrapped(buf, sig, at):
    i = int(round(at * RATE)) % len(buf)
    idx = (i + np.arange(len(sig))) % len(buf)
    np.add.at(buf, idx, sig)


def render_music(name, p):
    rng = rng_for(name)
    beat = 60.0 / p["bpm"]
    n = int(round(p["bars"] * 4 * beat * RATE))
    buf = np.zeros(n)
    parts = p["parts"].split()
    sc, root = p["scale"], p["root"]
    for bar in range(p["bars"]):
        chord_step = p["chords"][bar % len(p["chords"])]
        chord = [degree(sc, root, chord_step + k) for k in (0, 2, 4)]
        t0 = bar * 4 * beat
        if "pad" in parts:
            m = int(4 * beat * RATE * 1.1)
            pad = sum(osc(midi_hz(c) * d, m, "saw") for c in chord for d in (1.0, 1.004))
            pad = band(pad, 60, 1800) * env_adsr(m, 0.4, 0.3, 0.8, 0.6)
            add_wrapped(buf, 0.06 * pad, t0)
        if "bass" in parts:
            for b in range(4):
                m = int(beat * 0.9 * RATE)
                f = midi_hz(chord[0] - 12 - (0 if b % 2 == 0 else -7 if b == 3 else 0))
                add_wrapped(buf, 0.28 * osc(f, m, "tri") * env_adsr(m, 0.01, 0.1, 0.6, 0.08), t0 + b * beat)
        if "arp" in parts:
            for s in range(8):
                m = int(beat * 0.45 * RATE)
                c = chord[s % 3] + (12 if s >= 4 else 0)
                add_wrapped(buf, 0.07 * osc(midi_hz(c + 12), m, "square") * env_exp(m, 0.07), t0 + s * beat / 2)
        if "drums" in parts:
            for b in range(4):
                m = int(0.25 * RATE)
                kick = osc(sweep(120, 40, m, 0.4), m) * env_exp(m, 0.08)
                add_wrapped(buf, 0.5 * kick, t0 + b * beat)
                hat = noise(rng, int(0.05 * RATE), 6000, 10000) * env_exp(int(0.05 * RATE), 0.012)
                add_wrapped(buf, 0.12 * hat, t0 + b * beat + beat / 2)
                if b % 2 == 1:
                    sn = noise(rng, m, 800, 6000) * env_exp(m, 0.05)
                    add_wrapped(buf, 0.25 * sn, t0 + b * beat)
        if "lead" in parts and bar % 4 >= 2:
            for s, st in enumerate(p["lead"]):
                if st is None:
                    continue
                m = int(beat * 0.5 * RATE * 1.6)
                f = midi_hz(degree(sc, root + 12, chord_step + st))
                tone = osc(f * (1 + 0.004 * np.sin(2 * np.pi * 5 * np.arange(m) / RATE)), m, "tri")
                add_wrapped(buf, 0.16 * tone * env_adsr(m, 0.01, 0.08, 0.6, 0.12), t0 + s * beat / 2)
    return normalise(buf, 0.7)


# --- writing ---------------------------------------------------------------------------


def write_wav(path, x):
    pcm = (np.clip(x, -1, 1) * 32767).astype("<i2").tobytes()
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 36 + len(pcm)) + b"WAVE")
        f.write(b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16))
        f.write(b"data" + struct.pack("<I", len(pcm)) + pcm)


def write_ogg(name, x, quality, tmp):
    out = os.path.join(ROOT, name + ".ogg")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    wav = os.path.join(tmp, "clip.wav")
    write_wav(wav, x)
    serial = zlib.crc32(name.encode()) & 0x7FFFFFFF
    subprocess.run(["oggenc", "-Q", "-q", str(quality), "-s", str(serial), "-o", out, wav], check=True)


def main():
    if shutil.which("oggenc") is None:
        sys.exit("oggenc is missing (Debian package vorbis-tools)")
    with tempfile.TemporaryDirectory() as tmp:
        for name, (recipe, params) in EFFECTS.items():
            x = RECIPES[recipe](rng_for(name), **params)
            if not name.endswith("Loop") and "/GunLoop" not in name:
                tail = min(len(x), int(0.01 * RATE))
                x[len(x) - tail:] *= np.linspace(1, 0, tail)
            write_ogg(name, normalise(x), 3, tmp)
        for name, p in MUSIC.items():
            write_ogg(name, render_music(name, p), 2, tmp)
    print(f"{len(EFFECTS)} effects and {len(MUSIC)} music tracks written to assets/Sound")


if __name__ == "__main__":
    main()
