"""Writes the player's short sound clips (16-bit PCM mono WAV, 22050 Hz) and their AudioClip
assets into content/player/audio. The sounds are synthesised, so the output is the same on every
run: python3 tools/audio/generate_player_sounds.py [content folder]."""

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


SOUNDS = [
    ("jump", 0.25, jump),
    ("ground_impact", 0.35, ground_impact),
    ("pump_up", 0.4, pump_up),
    ("collision_obstacle", 0.25, collision_obstacle),
    ("collision_generic", 0.18, collision_generic),
    ("motor_loop", 0.5, motor_loop),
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
    folder = os.path.join(content, "player", "audio")
    os.makedirs(folder, exist_ok=True)
    for name, length, shape in SOUNDS:
        noise = random.Random(name)
        count = int(round(length * RATE))
        write_wav(os.path.join(folder, name + ".wav"), [shape(i / RATE, length, noise) for i in range(count)])
        asset = {"kind": "asset", "type": "AudioClip", "name": name, "fields": {"file": "player/audio/%s.wav" % name}}
        with open(os.path.join(folder, name + ".asset.json"), "w", encoding="utf-8") as f:
            f.write(json.dumps(asset, indent=1) + "\n")


if __name__ == "__main__":
    main()
