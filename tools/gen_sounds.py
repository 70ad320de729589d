#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loops into resources/Audio/ (mono 16-bit WAV, 22050 Hz).

Only the standard library is used, and every random source is seeded, so the output is the same on every
run. Usage: tools/gen_sounds.py [resource root]   (default: the resources/ folder next to tools/)
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
TAU = 2.0 * math.pi


# ---------------------------------------------------------------------------------------------- building blocks

def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def note_freq(name):
    """'A4' -> 440 Hz; sharps with '#', flats with 'b'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semis + (octave - 4) * 12) / 12.0)


def wave_sample(shape, phase):
    """One sample of a waveform at phase (in cycles)."""
    p = phase % 1.0
    if shape == "sine":
        return math.sin(TAU * p)
    if shape == "square":  # softened: three odd harmonics, no aliasing hiss
        return (math.sin(TAU * p) + math.sin(3 * TAU * p) / 3 + math.sin(5 * TAU * p) / 5) * 0.9
    if shape == "saw":
        return sum(math.sin(k * TAU * p) / k for k in range(1, 7)) * 0.6
    if shape == "triangle":
        return 4.0 * abs(p - 0.5) - 1.0
    raise ValueError(shape)


def envelope(t, seconds, attack, release, decay):
    """Linear attack and release, times an optional exponential decay."""
    env = 1.0
    if attack > 0 and t < attack:
        env = t / attack
    if release > 0 and t > seconds - release:
        env = min(env, max(0.0, (seconds - t) / release))
    if decay:
        env *= math.exp(-t * decay)
    return env


def tone(freq, seconds, shape="sine", attack=0.005, release=0.05, sweep_to=None, vibrato=0.0, vib_rate=6.0,
         decay=None):
    """A note with a linear attack and release; optional exponential pitch sweep, vibrato and decay rate."""
    n = int(round(seconds * RATE))
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq
        if sweep_to is not None and seconds > 0:
            f = freq * (sweep_to / freq) ** (t / seconds)
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * vib_rate * t)
        phase += f / RATE
        env = envelope(t, seconds, attack, release, decay)
        out[i] = wave_sample(shape, phase) * env
    return out


def noise(seconds, seed, attack=0.002, release=0.05, decay=None):
    rng = random.Random(seed)
    n = int(round(seconds * RATE))
    out = [0.0] * n
    for i in range(n):
        t = i / RATE
        env = envelope(t, seconds, attack, release, decay)
        out[i] = (rng.random() * 2.0 - 1.0) * env
    return out


def lowpass(samples, cutoff):
    """One-pole low-pass; cutoff may be a number or a function of the sample index."""
    out = [0.0] * len(samples)
    y = 0.0
    for i, x in enumerate(samples):
        c = cutoff(i) if callable(cutoff) else cutoff
        a = 1.0 - math.exp(-TAU * c / RATE)
        y += a * (x - y)
        out[i] = y
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - l for x, l in zip(samples, low)]


def gain(samples, g):
    return [x * g for x in samples]


def mix(*parts):
    n = max(len(p) for p in parts)
    out = [0.0] * n
    for p in parts:
        for i, x in enumerate(p):
            out[i] += x
    return out


def place(dest, src, at_seconds, g=1.0, wrap=False):
    """Add src into dest from a time on; with wrap the tail continues at the start (seamless loops)."""
    start = int(round(at_seconds * RATE))
    n = len(dest)
    for i, x in enumerate(src):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dest[j] += x * g


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def tremolo(samples, rate, depth):
    return [x * (1.0 - depth * 0.5 * (1.0 + math.sin(TAU * rate * i / RATE))) for i, x in enumerate(samples)]


def normalise(samples, peak):
    top = max((abs(x) for x in samples), default=0.0)
    return samples if top == 0 else [x * peak / top for x in samples]


def crossfade_loop(samples, seconds):
    """Fold the last moments over the first ones so the end flows into the start without a click."""
    k = int(seconds * RATE)
    body = samples[:-k]
    tail = samples[-k:]
    for i in range(k):
        w = i / k
        body[i] = body[i] * w + tail[i] * (1.0 - w)
    return body


def write_wav(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, x)) * 32767)) for x in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


# ---------------------------------------------------------------------------------------------- drum kit

def kick(seed=0):
    body = tone(150, 0.25, sweep_to=45, attack=0.001, release=0.03, decay=14)
    click = gain(noise(0.01, seed, release=0.008), 0.3)
    return mix(body, click)


def snare(seed=1):
    rattle = highpass(noise(0.18, seed, decay=22), 1500)
    body = tone(190, 0.1, attack=0.001, decay=30)
    return mix(gain(rattle, 0.7), gain(body, 0.5))


def hat(seed=2, length=0.05):
    return gain(highpass(noise(length, seed, decay=70), 6000), 0.5)


# ---------------------------------------------------------------------------------------------- UI sounds

def ui_click():
    tick = tone(2200, 0.035, attack=0.0005, release=0.01, decay=120)
    snap = gain(highpass(noise(0.012, 10, release=0.008), 3000), 0.4)
    return normalise(mix(tick, snap), 0.7)


def ui_count():
    return normalise(tone(3000, 0.025, attack=0.0005, release=0.008, decay=150), 0.5)


def ui_open():
    return normalise(concat(tone(660, 0.06, "triangle", release=0.02), tone(990, 0.1, "triangle", release=0.06)), 0.7)


def ui_close():
    return normalise(concat(tone(990, 0.06, "triangle", release=0.02), tone(660, 0.1, "triangle", release=0.06)), 0.7)


def ui_show():
    n = int(0.35 * RATE)
    swoosh = lowpass(noise(0.35, 11, attack=0.12, release=0.2), lambda i: 300 + 5000 * i / n)
    shine = gain(tone(1320, 0.3, attack=0.1, release=0.18), 0.25)
    return normalise(mix(swoosh, shine), 0.7)


def ui_shine():
    """The celebration effects' shimmer: a soft rising glitter over a breath of air."""
    out = silence(0.9)
    for k, name in enumerate(("G6", "B6", "D7", "G7")):
        place(out, tone(note_freq(name), 0.45, attack=0.004, release=0.3, decay=5, vibrato=0.004), 0.06 * k, 0.35)
    place(out, gain(highpass(noise(0.6, 13, attack=0.15, release=0.35), 4000), 0.25), 0.0)
    return normalise(out, 0.55)


def ui_fight():
    out = silence(0.7)
    for f in ("C3", "G3", "C4", "E4"):
        place(out, tone(note_freq(f), 0.6, "saw", attack=0.01, release=0.3, decay=3), 0.0, 0.3)
    place(out, kick(), 0.0, 1.0)
    place(out, snare(), 0.0, 0.6)
    return normalise(out, 0.8)


def ui_change():
    return normalise(mix(tone(500, 0.15, "triangle", sweep_to=1500, release=0.05),
                         gain(lowpass(noise(0.15, 12, release=0.08), 2500), 0.3)), 0.7)


def fanfare():
    out = silence(1.3)
    steps = [("C5", 0.0), ("E5", 0.12), ("G5", 0.24)]
    for name, at in steps:
        place(out, tone(note_freq(name), 0.14, "square", release=0.04), at, 0.5)
    for name in ("C5", "E5", "G5", "C6"):
        place(out, tone(note_freq(name), 0.9, "square", attack=0.01, release=0.5, vibrato=0.004), 0.38, 0.3)
    return normalise(out, 0.8)


def sad_tune():
    out = silence(1.5)
    for name, at, length in (("G4", 0.0, 0.3), ("F#4", 0.32, 0.3), ("F4", 0.64, 0.3)):
        place(out, tone(note_freq(name), length, "saw", release=0.08), at, 0.4)
    place(out, tone(note_freq("E4"), 0.8, "saw", release=0.5, vibrato=0.02, vib_rate=5), 0.96, 0.4)
    return normalise(lowpass(out, 2500), 0.8)


# ---------------------------------------------------------------------------------------------- game sounds

def engine_hum(base, seconds, seed, rough):
    """A seamless loop: whole cycles of every partial in the loop, plus a folded-over rumble."""
    n = int(seconds * RATE)
    out = [0.0] * n
    partials = [(1, 1.0), (2, 0.6), (3, 0.35), (4, 0.2), (6, 0.1)]
    for i in range(n):
        t = i / RATE
        firing = 0.75 + 0.25 * math.sin(TAU * base * 0.5 * t)  # cylinders beating against each other
        out[i] = sum(a * math.sin(TAU * base * k * t) for k, a in partials) * firing
    rumble = lowpass(noise(seconds + 0.1, seed, attack=0, release=0), 400)
    rumble = crossfade_loop(rumble, 0.1)
    return normalise([x + rough * r for x, r in zip(out, rumble)], 0.7)


def game_engine_car():
    return engine_hum(base=80.0, seconds=1.0, seed=20, rough=2.0)


def game_engine_boat():
    hum = engine_hum(base=55.0, seconds=1.0, seed=21, rough=3.0)
    return normalise(tremolo(hum, 8.0, 0.4), 0.7)  # a whole number of wobbles per loop


def game_drift():
    seconds = 1.0
    hiss = crossfade_loop(lowpass(highpass(noise(seconds + 0.1, 22, attack=0, release=0), 800), 4000), 0.1)
    n = len(hiss)
    squeal = [0.0] * n
    phase = 0.0
    for i in range(n):
        f = 1400.0 * (1.0 + 0.03 * math.sin(TAU * 7.0 * i / RATE))
        phase += f / RATE
        squeal[i] = math.sin(TAU * phase)
    # The squeal's phase is not whole at the loop point: fold it too.
    squeal = crossfade_loop(squeal + squeal[:int(0.1 * RATE)], 0.1)
    return normalise(mix(gain(hiss, 0.5), gain(squeal, 0.35)), 0.6)


def coin_chime():
    out = silence(0.6)
    place(out, tone(note_freq("B5"), 0.12, attack=0.001, release=0.02, decay=8), 0.0, 0.6)
    ring = mix(tone(note_freq("E6"), 0.5, attack=0.001, release=0.1, decay=7),
               gain(tone(note_freq("E6") * 2.76, 0.5, attack=0.001, release=0.1, decay=14), 0.3))
    place(out, ring, 0.08, 0.7)
    return normalise(out, 0.8)


def game_hit():
    thud = tone(120, 0.3, sweep_to=40, attack=0.001, release=0.05, decay=12)
    crunch = lowpass(noise(0.2, 23, decay=25), 2000)
    return normalise(mix(thud, gain(crunch, 0.7)), 0.8)


def game_jump():
    return normalise(tone(250, 0.3, "triangle", sweep_to=900, release=0.12, vibrato=0.02, vib_rate=18), 0.7)


def game_lapfinish():
    out = silence(0.9)
    for at in (0.0, 0.2):
        bell = mix(tone(note_freq("A5"), 0.6, attack=0.001, release=0.1, decay=6),
                   gain(tone(note_freq("A5") * 2.0, 0.6, attack=0.001, release=0.1, decay=9), 0.4))
        place(out, bell, at, 0.6)
    return normalise(out, 0.8)


def boost_whoosh(seconds, seed, top):
    n = int(seconds * RATE)
    air = lowpass(noise(seconds, seed, attack=0.05, release=0.25), lambda i: 400 + top * i / n)
    roar = tone(90, seconds, "saw", sweep_to=220, attack=0.05, release=0.25)
    return normalise(mix(air, gain(lowpass(roar, 1200), 0.4)), 0.8)


def game_mini_n2o():
    return boost_whoosh(0.7, 24, 6000)


def game_yinshen():
    out = silence(1.0)
    for f in (880.0, 1108.7, 1318.5):
        place(out, tone(f, 1.0, attack=0.05, release=0.7), 0.0, 0.3)
    return normalise(tremolo(out, 12.0, 0.7), 0.6)


def game_shield():
    out = silence(0.9)
    for k, name in enumerate(("C4", "G4", "C5")):
        place(out, tone(note_freq(name), 0.8 - 0.1 * k, "triangle", attack=0.05, release=0.3, sweep_to=note_freq(name) * 1.5),
              0.1 * k, 0.4)
    return normalise(tremolo(out, 20.0, 0.3), 0.7)


def game_missile():
    hiss = lowpass(noise(0.8, 25, attack=0.01, release=0.3), 3000)
    whine = tone(1800, 0.8, sweep_to=600, attack=0.01, release=0.3)
    return normalise(mix(hiss, gain(whine, 0.3)), 0.8)


def game_shoushang():
    buzz = tone(160, 0.25, "square", sweep_to=90, attack=0.002, release=0.08)
    crunch = lowpass(noise(0.15, 26, decay=20), 3000)
    return normalise(mix(gain(buzz, 0.6), crunch), 0.8)


def game_bianxing():
    n = int(0.9 * RATE)
    whirr = tone(100, 0.9, "saw", sweep_to=600, attack=0.02, release=0.1)
    ratchet = [x * (1.0 if (i // int(RATE / (20 + 40 * i / n))) % 2 == 0 else 0.3) for i, x in enumerate(whirr)]
    return normalise(lowpass(ratchet, 3000), 0.7)


def game_bianxing_done():
    out = silence(0.8)
    clank = mix(tone(900, 0.2, "square", attack=0.001, decay=25), highpass(noise(0.1, 27, decay=40), 2000))
    place(out, clank, 0.0, 0.7)
    for name in ("C5", "E5", "G5"):
        place(out, tone(note_freq(name), 0.6, "triangle", attack=0.01, release=0.3), 0.1, 0.3)
    return normalise(out, 0.8)


def game_warn():
    out = silence(1.2)
    for k in range(3):
        place(out, tone(1000, 0.15, "square", release=0.02), 0.3 * k, 0.5)
        place(out, tone(750, 0.15, "square", release=0.02), 0.3 * k + 0.15, 0.5)
    return normalise(out, 0.7)


def game_destroy():
    boom = lowpass(noise(1.2, 28, attack=0.002, decay=4), lambda i: 3000 * math.exp(-i / (0.25 * RATE)) + 150)
    rumble = tone(60, 1.2, sweep_to=30, attack=0.002, decay=3)
    return normalise(mix(boom, gain(rumble, 0.6)), 0.9)


def game_boost():
    return boost_whoosh(1.2, 29, 9000)


def game_crash():
    bang = lowpass(noise(0.5, 30, attack=0.001, decay=9), 5000)
    clang = mix(tone(420, 0.4, "square", attack=0.001, decay=14), gain(tone(660, 0.4, attack=0.001, decay=18), 0.5))
    return normalise(mix(bang, gain(clang, 0.5)), 0.9)


def game_landing():
    thump = tone(90, 0.35, sweep_to=45, attack=0.001, release=0.05, decay=10)
    grit = lowpass(noise(0.3, 31, attack=0.001, decay=14), 1800)
    return normalise(mix(thump, gain(grit, 0.6)), 0.85)


def game_grass():
    rustle = lowpass(highpass(noise(0.7, 32, attack=0.03, release=0.3), 900), 5000)
    return normalise(tremolo(rustle, 14.0, 0.6), 0.6)


def game_countdown():
    """Three beeps a second apart, then a higher, longer one for the start."""
    out = silence(3.9)
    for k in range(3):
        place(out, tone(note_freq("A5"), 0.22, "square", attack=0.003, release=0.05), float(k), 0.5)
    place(out, tone(note_freq("A6"), 0.7, "square", attack=0.003, release=0.25), 3.0, 0.55)
    return normalise(out, 0.8)


def reward_sparkle():
    out = silence(1.0)
    for k, name in enumerate(("C6", "E6", "G6", "C7", "E7")):
        place(out, tone(note_freq(name), 0.4, attack=0.002, release=0.2, decay=6), 0.07 * k, 0.5)
    return normalise(out, 0.8)


def vowel(freq, seconds, formants, seed):
    """A buzzing voice through two resonances: a robot announcer."""
    src = tone(freq, seconds, "saw", attack=0.02, release=0.06, vibrato=0.01, vib_rate=5)
    out = [0.0] * len(src)
    for f in formants:
        band = highpass(lowpass(src, f * 1.3), f * 0.7)
        out = mix(out, band)
    return mix(out, gain(noise(seconds, seed, release=0.06), 0.02))


def voice_system():
    # "wel-come": two syllables, the second lower, with a short breath between.
    return normalise(concat(vowel(170, 0.22, (500, 1700), 29), silence(0.04), vowel(140, 0.35, (600, 1000), 30)), 0.8)


# ---------------------------------------------------------------------------------------------- music loops

def music_loop(bpm, bars, chords, bass_pattern, lead, drums, lead_shape="square", seed=40):
    """A seamless loop of whole bars (4 beats): chord pads (2 beats each), a bass line, a lead and drums."""
    beat = 60.0 / bpm
    length = bars * 4 * beat
    out = [0.0] * int(round(length * RATE))
    chord_beats = 2
    for index, chord in enumerate(chords):
        at = index * chord_beats * beat
        for name in chord:
            place(out, tone(note_freq(name), chord_beats * beat, "triangle", attack=0.05, release=0.2), at, 0.09,
                  wrap=True)
        for step, offset in enumerate(bass_pattern[:chord_beats * 2]):
            if offset is None:
                continue
            root = note_freq(chord[0]) / 2.0 * 2.0 ** (offset / 12.0)
            place(out, tone(root, beat * 0.45, "saw", release=0.05), at + step * 0.5 * beat, 0.22, wrap=True)
    for name, at, length in lead:
        if name:
            place(out, tone(note_freq(name), length * beat, lead_shape, release=0.04, vibrato=0.003),
                  at * beat, 0.16, wrap=True)
    kit = {"k": kick(seed), "s": snare(seed + 1), "h": hat(seed + 2)}
    for i in range(bars * 8):
        for hit in drums[i % len(drums)]:
            place(out, kit[hit], i * 0.5 * beat, {"k": 0.55, "s": 0.35, "h": 0.25}[hit], wrap=True)
    return normalise(out, 0.75)


def melody(notes, step=0.25):
    """Notes on an even grid of quarter beats: (name or None, length in steps)."""
    out, at = [], 0.0
    for name, steps in notes:
        out.append((name, at, steps * step * 0.9))
        at += steps * step
    return out


DRIVE = ["kh", "h", "sh", "h", "kh", "kh", "sh", "h"]
STEADY = ["kh", "h", "h", "h", "sh", "h", "h", "h"]
CALM = ["k", "", "h", "", "s", "", "h", ""]
EIGHTH_BASS = [0, 0, 12, 0, 0, 12, 0, 7]
WALK_BASS = [0, None, 7, None, 12, None, 7, None]


def music_main_menu():
    chords = [("C4", "E4", "G4"), ("A3", "C4", "E4"), ("F3", "A3", "C4"), ("G3", "B3", "D4")]
    lead = melody([("E5", 2), ("G5", 1), ("A5", 1), ("G5", 2), ("E5", 2),
                   ("C5", 2), ("E5", 1), ("D5", 1), ("C5", 4),
                   ("F5", 2), ("A5", 1), ("G5", 1), ("F5", 2), ("C5", 2),
                   ("D5", 2), ("G5", 2), ("B4", 2), ("D5", 2)])
    return music_loop(100, 2, chords, EIGHTH_BASS, lead, STEADY, seed=41)


def music_menu():
    chords = [("D4", "F#4", "A4"), ("B3", "D4", "F#4"), ("G3", "B3", "D4"), ("A3", "C#4", "E4")]
    lead = melody([("A4", 3), ("F#4", 1), ("A4", 2), ("B4", 2),
                   ("D5", 4), ("B4", 4),
                   ("G4", 3), ("A4", 1), ("B4", 4),
                   ("A4", 4), ("E4", 4)])
    return music_loop(84, 2, chords, WALK_BASS, lead, CALM, lead_shape="triangle", seed=42)


def music_race(key_shift, bpm, seed, riff):
    def shift(name):
        f = note_freq(name) * 2.0 ** (key_shift / 12.0)
        # back to the nearest named note so the helpers stay happy
        semis = round(12 * math.log2(f / 440.0))
        names = ["A", "A#", "B", "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#"]
        octave = 4 + (semis + 9) // 12
        return names[semis % 12] + str(octave)

    chords = [tuple(shift(n) for n in c) for c in
              [("A3", "C4", "E4"), ("F3", "A3", "C4"), ("G3", "B3", "D4"), ("E3", "G#3", "B3")]]
    lead = melody([(shift(n) if n else None, s) for n, s in riff])
    return music_loop(bpm, 2, chords, EIGHTH_BASS, lead, DRIVE, lead_shape="saw", seed=seed)


RIFF_1 = [("A4", 1), ("C5", 1), ("E5", 1), ("A5", 1), ("G5", 2), ("E5", 2),
          ("F5", 1), ("E5", 1), ("C5", 1), ("A4", 1), ("C5", 4),
          ("D5", 1), ("E5", 1), ("G5", 1), ("B5", 1), ("A5", 2), ("G5", 2),
          ("G#5", 2), ("E5", 2), ("B4", 2), ("E5", 2)]
RIFF_2 = [("E5", 2), ("E5", 1), ("D5", 1), ("C5", 2), ("A4", 2),
          ("C5", 2), ("C5", 1), ("D5", 1), ("E5", 4),
          ("D5", 2), ("D5", 1), ("C5", 1), ("B4", 2), ("G4", 2),
          ("B4", 2), ("D5", 2), ("E5", 4)]
RIFF_3 = [("A5", 1), (None, 1), ("A5", 1), ("G5", 1), ("E5", 1), (None, 1), ("C5", 2),
          ("A4", 1), ("C5", 1), ("E5", 1), ("F5", 1), ("E5", 4),
          ("G5", 1), (None, 1), ("G5", 1), ("F5", 1), ("D5", 1), (None, 1), ("B4", 2),
          ("E5", 1), ("F5", 1), ("G#5", 1), ("B5", 1), ("E5", 4)]


SOUNDS = {
    "UI/Click": ui_click,
    "UI/Count": ui_count,
    "UI/Open": ui_open,
    "UI/Close": ui_close,
    "UI/Show": ui_show,
    "UI/Shine": ui_shine,
    "UI/Fight": ui_fight,
    "UI/Change": ui_change,
    "UI/Win": fanfare,
    "UI/Lose": sad_tune,
    "Game/EngineCar": game_engine_car,
    "Game/EngineBoat": game_engine_boat,
    "Game/Drift": game_drift,
    "Game/getcoin": coin_chime,
    "Game/hit": game_hit,
    "Game/Jump": game_jump,
    "Game/lapfinish": game_lapfinish,
    "Game/MiniN2o": game_mini_n2o,
    "Game/yinshen": game_yinshen,
    "Game/Shield": game_shield,
    "Game/Missile": game_missile,
    "Game/shoushang": game_shoushang,
    "Game/Bianxing": game_bianxing,
    "Game/BianxingDone": game_bianxing_done,
    "Game/Warn_BeAimed": game_warn,
    "Game/Destroy": game_destroy,
    "Game/Win": fanfare,
    "Game/Lose": sad_tune,
    "Game/Boost": game_boost,
    "Game/Crash": game_crash,
    "Game/Landing": game_landing,
    "Game/grass": game_grass,
    "Game/Count321GO": game_countdown,
    "Game/Character/GetReward": reward_sparkle,
    "Game/Character/vorner_system": voice_system,
    "Music/MainBGM1": music_main_menu,
    "Music/menu_bgm": music_menu,
    "Music/bgm1": lambda: music_race(0, 150, 43, RIFF_1),
    "Music/bgm2": lambda: music_race(2, 140, 44, RIFF_2),
    "Music/bgm3": lambda: music_race(-3, 160, 45, RIFF_3),
}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                              "resources")
    for name, make in SOUNDS.items():
        path = os.path.join(root, "Audio", name + ".wav")
        samples = make()
        write_wav(path, samples)
        print("%-34s %5.2f s" % (name, len(samples) / RATE))


if __name__ == "__main__":
    main()
