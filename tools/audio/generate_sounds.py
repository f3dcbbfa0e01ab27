"""Writes the game's synthesised sound clips (16-bit PCM mono WAV, 22050 Hz) and their AudioClip
assets: the player's short sounds into content/player/audio, the main menu's music loop into
content/audio. The output is the same on every run:
python3 tools/audio/generate_sounds.py [content folder]."""

import json
import math
import os
import random
import struct
import sys
import wave

RATE = 22050  # frames per second


def envelope(t, length, attack=0.005):
    """A quick attack, then an exponential decay to silence at the end of the clip."""
    rise = min(1.0, t / attack) if attack > 0 else 1.0
    return rise * math.exp(-5.0 * t / length)


def sweep(t, f0, f1, length):
    """Phase of a sine whose frequency slides linearly from f0 to f1 Hz over `length` seconds."""
    return 2 * math.pi * (f0 * t + (f1 - f0) * t * t / (2 * length))


def jump(t, length, noise):
    return 0.6 * envelope(t, length) * math.sin(sweep(t, 220, 660, length))


def ground_impact(t, length, noise):
    thump = math.sin(2 * math.pi * 70 * t) * math.exp(-18 * t)
    rumble = noise.uniform(-1, 1) * math.exp(-25 * t)
    return 0.8 * (0.8 * thump + 0.35 * rumble)


def pump_up(t, length, noise):
    wobble = 1 + 0.3 * math.sin(2 * math.pi * 18 * t)
    return 0.5 * envelope(t, length, 0.02) * wobble * math.sin(sweep(t, 330, 990, length))


def collision_obstacle(t, length, noise):
    clank = math.sin(2 * math.pi * 540 * t) + 0.6 * math.sin(2 * math.pi * 1310 * t)
    return 0.45 * envelope(t, length) * clank


def collision_generic(t, length, noise):
    knock = math.sin(2 * math.pi * 160 * t) * math.exp(-30 * t)
    return 0.7 * (knock + 0.25 * noise.uniform(-1, 1) * math.exp(-45 * t))


def motor_loop(t, length, noise):
    # Whole cycles of every partial in the clip's length, so the loop has no seam.
    partials = [(96, 0.5), (192, 0.25), (288, 0.12), (8, 0.08)]
    return 0.5 * sum(a * math.sin(2 * math.pi * f * t) for f, a in partials)


# The menu music: a soft open fifth (A3 and E4) held under a slow plucked tune in A major
# pentatonic, one note every half second. The held tones make whole cycles in the loop and
# every note has died away before it ends, so the loop has no seam.
MENU_TUNE = [0, 2, 4, 2, 3, 4, 1, 0, 2, 4, 3, 1, 0, 1, 2, None]
MENU_NOTES = [440.0, 493.88, 554.37, 659.26, 739.99]  # A4 B4 C#5 E5 F#5
MENU_DRONE = [(220.0, 0.14), (330.0, 0.14)]  # Hz, amplitude
NOTE_SECONDS = 0.5


def menu_music(t, length, noise):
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


# (folder under the content, name, seconds, shape)
SOUNDS = [
    ("player/audio", "jump", 0.25, jump),
    ("player/audio", "ground_impact", 0.35, ground_impact),
    ("player/audio", "pump_up", 0.4, pump_up),
    ("player/audio", "collision_obstacle", 0.25, collision_obstacle),
    ("player/audio", "collision_generic", 0.18, collision_generic),
    ("player/audio", "motor_loop", 0.5, motor_loop),
    ("audio", "menu_music", len(MENU_TUNE) * NOTE_SECONDS, menu_music),
]


def write_wav(path, samples):
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s)) * 32767))) for s in samples)
        f.writeframes(frames)


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content")
    for where, name, length, shape in SOUNDS:
        folder = os.path.join(content, where)
        os.makedirs(folder, exist_ok=True)
        noise = random.Random(name)
        count = int(round(length * RATE))
        write_wav(os.path.join(folder, name + ".wav"), [shape(i / RATE, length, noise) for i in range(count)])
        asset = {"kind": "asset", "type": "AudioClip", "name": name, "fields": {"file": "%s/%s.wav" % (where, name)}}
        with open(os.path.join(folder, name + ".asset.json"), "w", encoding="utf-8") as f:
            f.write(json.dumps(asset, indent=1) + "\n")


if __name__ == "__main__":
    main()
