"""Writes the interface's short sound clips (16-bit PCM mono WAV, 22050 Hz) and their AudioClip
assets into content/audio/ui. Synthesised like the player's sounds, so every run writes the same
bytes: python3 tools/audio/generate_ui_sounds.py [content folder]."""

import json
import math
import os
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


SOUNDS = [
    ("achievement_unlocked", 0.7, achievement_unlocked),
]


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content")
    folder = os.path.join(content, "audio", "ui")
    os.makedirs(folder, exist_ok=True)
    for name, length, shape in SOUNDS:
        count = int(round(length * RATE))
        write_wav(os.path.join(folder, name + ".wav"), [shape(i / RATE, length) for i in range(count)])
        asset = {"kind": "asset", "type": "AudioClip", "name": name, "fields": {"file": "audio/ui/%s.wav" % name}}
        with open(os.path.join(folder, name + ".asset.json"), "w", encoding="utf-8") as f:
            f.write(json.dumps(asset, indent=1) + "\n")


if __name__ == "__main__":
    main()
