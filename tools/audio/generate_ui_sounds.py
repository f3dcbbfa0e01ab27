"""Writes the interface's short sound clips, the main menu's music and the levels' looping music
and ambience (16-bit PCM mono WAV, 22050 Hz) with their AudioClip assets into content/audio/ui,
content/audio/menu and content/audio/level.
Synthesised like the player's sounds, so every run writes the same bytes:
python3 tools/audio/generate_ui_sounds.py [content folder]."""

import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from generate_player_sounds import RATE, envelope, write_wav  # noqa: E402


def achievement_unlocked(t, length):
    # Two bell-like notes a fourth apart (E5, then A5 from 0.12 s), each with a soft octave.
    def note(start, frequency):
        if t < start:
            return 0.0
        u = t - start
        return envelope(u, length - start, 0.004) * (math.sin(2 * math.pi * frequency * u) +
                                                     0.3 * math.sin(4 * math.pi * frequency * u))
    return 0.35 * (note(0.0, 659.25) + note(0.12, 880.0))


def tone(t, start, frequency, length):
    """A plucked note from `start` seconds: a quick attack, a decay over `length` seconds."""
    if t < start:
        return 0.0
    u = t - start
    return envelope(u, length, 0.004) * (math.sin(2 * math.pi * frequency * u) + 0.25 * math.sin(4 * math.pi * frequency * u))


def level_failed(t, length):
    # Three falling notes (A4, F4, D4), the last held longer.
    return 0.3 * (tone(t, 0.0, 440.0, 0.3) + tone(t, 0.16, 349.23, 0.3) + tone(t, 0.32, 293.66, length - 0.32))


def level_score(t, length):
    # A bright major third (C5 and E5 together).
    return 0.3 * (tone(t, 0.0, 523.25, length) + tone(t, 0.0, 659.25, length))


def new_record(t, length):
    # A rising arpeggio (C5, E5, G5) to a high C6.
    notes = [(0.0, 523.25), (0.1, 659.25), (0.2, 783.99), (0.3, 1046.5)]
    return 0.22 * sum(tone(t, start, f, 0.25 if i < 3 else length - start) for i, (start, f) in enumerate(notes))


def carousel_snap(t, length):
    # A short soft tick (E6) as a card settles in the middle.
    return 0.25 * tone(t, 0.0, 1318.5, length)


# The music loop: 4 s at 120 beats a minute, two bars over a bass line; every note ends within
# the loop, so it repeats without a click.
BEAT = 0.5
BASS = [110.0, 110.0, 146.83, 146.83, 130.81, 130.81, 98.0, 98.0]           # A2 A2 D3 D3 C3 C3 G2 G2
MELODY = [440.0, 523.25, 587.33, 523.25, 493.88, 440.0, 392.0, 440.0]      # A4 C5 D5 C5 B4 A4 G4 A4


def gameplay_music(t, length):
    beat = int(t / BEAT)
    u = t - beat * BEAT
    bass = tone(u, 0.0, BASS[beat], 0.45)
    lead = tone(u, 0.0, MELODY[beat], 0.3) + 0.6 * tone(u, BEAT / 2, MELODY[beat] * 1.5, 0.2)
    return 0.25 * bass + 0.12 * lead


def ambience(noise):
    """Soft wind: noise through a slow low-pass, swelling twice over the loop and fading to the
    loop's ends so it repeats without a click."""
    state = [0.0]

    def shape(t, length):
        state[0] += 0.02 * (noise.uniform(-1, 1) - state[0])
        swell = 0.6 + 0.4 * math.sin(2 * math.pi * 2 * t / length)
        edge = min(1.0, t / 0.05, (length - t) / 0.05)
        return 1.5 * state[0] * swell * edge
    return shape


# The menu music: a soft open fifth (A3 and E4) held under a slow plucked tune in A major
# pentatonic, one note every half second. The held tones make whole cycles in the loop and
# every note has died away before it ends, so the loop has no seam.
MENU_TUNE = [0, 2, 4, 2, 3, 4, 1, 0, 2, 4, 3, 1, 0, 1, 2, None]
MENU_NOTES = [440.0, 493.88, 554.37, 659.26, 739.99]  # A4 B4 C#5 E5 F#5
MENU_DRONE = [(220.0, 0.14), (330.0, 0.14)]  # Hz, amplitude
NOTE_SECONDS = 0.5


def menu_music(t, length):
    drone = sum(a * math.sin(2 * math.pi * f * t) for f, a in MENU_DRONE)
    index = int(t / NOTE_SECONDS)
    note = MENU_TUNE[index % len(MENU_TUNE)]
    if note is None:
        return drone
    u = t - index * NOTE_SECONDS
    # A plucked string: quick attack, decay, silent at the note's end.
    pluck = min(1.0, u / 0.01) * math.exp(-6.0 * u) * (1.0 - u / NOTE_SECONDS)
    f = MENU_NOTES[note]
    return drone + 0.3 * pluck * (math.sin(2 * math.pi * f * u) + 0.3 * math.sin(4 * math.pi * f * u))


# (folder, name, seconds, shape)
SOUNDS = [
    ("ui", "achievement_unlocked", 0.7, achievement_unlocked),
    ("ui", "level_failed", 0.9, level_failed),
    ("ui", "level_score", 0.6, level_score),
    ("ui", "new_record", 1.0, new_record),
    ("ui", "carousel_snap", 0.08, carousel_snap),
    ("level", "gameplay_music", 4.0, gameplay_music),
    ("level", "ambience", 4.0, ambience(random.Random("ambience"))),
    ("menu", "menu_music", len(MENU_TUNE) * NOTE_SECONDS, menu_music),
]


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content")
    for kind, name, length, shape in SOUNDS:
        folder = os.path.join(content, "audio", kind)
        os.makedirs(folder, exist_ok=True)
        count = int(round(length * RATE))
        write_wav(os.path.join(folder, name + ".wav"), [shape(i / RATE, length) for i in range(count)])
        asset = {"kind": "asset", "type": "AudioClip", "name": name,
                 "fields": {"file": "audio/%s/%s.wav" % (kind, name)}}
        with open(os.path.join(folder, name + ".asset.json"), "w", encoding="utf-8") as f:
            f.write(json.dumps(asset, indent=1) + "\n")


if __name__ == "__main__":
    main()
