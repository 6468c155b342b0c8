"""Sounds: voices spoken by espeak-ng, effects synthesised by sox, tunes written note by note.

Sox runs with -R (a fixed random seed), so the same recipe gives the same file.
Everything is encoded by lame as mono MP3 at a low bitrate (22.05 kHz, 32 kbit/s): small files
that still sound clear on a phone speaker.
"""
import math
import os
import struct
import subprocess
import tempfile
import wave

RATE = 22050

# sox effect chains after "sox -n -r RATE -c 1 out.wav"; each a short sound that fits its name
SFX = {
    "squish": "synth 0.35 brownnoise lowpass 900 tremolo 12 60 fade q 0.02 0.35 0.15 vol 0.8",
    "pump": "synth 0.25 brownnoise lowpass 500 fade q 0.02 0.25 0.15 pad 0 0.35 repeat 1 vol 0.9",
    "snore": "synth 1.4 brownnoise lowpass 350 tremolo 0.9 95 fade q 0.2 1.4 0.3 vol 1.5",
    "alarm": "synth 0.08 square 1400 pad 0 0.04 repeat 7 vol 0.35",
    "munch": "synth 0.09 pinknoise lowpass 1800 fade q 0.005 0.09 0.06 pad 0 0.16 repeat 3 vol 0.9",
    "whoosh": "synth 0.5 pinknoise bandpass 1200 800 fade q 0.15 0.5 0.3 vol 0.9",
    "cry": "synth 0.9 sawtooth 520-440 tremolo 5 70 lowpass 1800 fade q 0.1 0.9 0.3 pad 0 0.15 vol 0.35",
    "tick": "synth 0.025 square 2200 fade 0 0.025 0.02 pad 0 0.475 repeat 1",
    "drip": "synth 0.18 sine 1400-500 fade q 0.005 0.18 0.12 vol 0.8",
    # played again every 0.42 s while the scrubber works: with the encoder's padding it lasts 0.40 s
    "scrub": "synth 0.36 pinknoise bandpass 2500 1500 tremolo 18 80 fade q 0.03 0.36 0.1 vol 0.8",
    "buzz": "synth 1.0 sawtooth 120 lowpass 1500 tremolo 30 20 fade q 0.05 1.0 0.1 vol 0.3",
    "suck": "synth 0.22 brownnoise lowpass 700 fade q 0.05 0.22 0.1 pad 0 0.18 repeat 2 vol 1.2",
    "chime": "synth 0.6 pluck E5 bend 0.15,700,0.02 fade q 0.01 0.6 0.4 vol 0.6",
    "brush": "synth 0.8 pinknoise highpass 2500 tremolo 6 70 fade q 0.05 0.8 0.1 vol 0.8",
    "pop": "synth 0.08 sine 400-1400 fade q 0.005 0.08 0.04 vol 0.8",
    "tap": "synth 0.05 sine 900 fade q 0.002 0.05 0.04 vol 0.7",
    "cheer": None,          # spoken "hooray" over a fanfare, see make_cheer
    "beeps": "synth 0.07 sine 1800 pad 0 0.18 repeat 3 vol 0.5",
    "squeeze": "synth 0.45 sine 300-900 tremolo 25 50 fade q 0.02 0.45 0.1 vol 0.6",
    "swoosh": "synth 0.8 pinknoise bandpass 900 700 fade q 0.3 0.8 0.4 vol 0.9",
    "gulp": "synth 0.16 sine 220-120 fade q 0.01 0.16 0.08 pad 0 0.3 repeat 1 vol 0.9",
    "beep": "synth 0.06 sine 1200 fade q 0.005 0.06 0.02 vol 0.6",
    "whoopup": "synth 0.35 sine 300-1500 fade q 0.02 0.35 0.1 vol 0.6",
    "slidedown": "synth 0.3 triangle 900-250 fade q 0.01 0.3 0.1 vol 0.6",
    "click": "synth 0.03 square 1500 fade q 0.001 0.03 0.02 vol 0.4",
    # loops (dryer, blender): short fades, or the steady whir dips every 1.25 s
    "whir": "synth 1.2 sawtooth 180 tremolo 40 30 lowpass 900 fade q 0.02 1.2 0.02 vol 0.4",
    "heartbeat": "synth 0.12 sine 70 fade q 0.01 0.12 0.08 pad 0 0.1 repeat 1 pad 0 0.4 vol 2.5",
    "ding": "synth 0.6 pluck A5 fade q 0.005 0.6 0.4 vol 0.7",
    "bling": "synth 0.45 pluck C6 bend 0.12,700,0.02 fade q 0.005 0.45 0.3 vol 0.6",
    "boing": "synth 0.45 sine 150-600 tremolo 14 40 fade q 0.01 0.45 0.2 vol 0.7",
    "sparkle": "synth 0.7 sine 1800-3200 tremolo 20 80 fade q 0.005 0.7 0.5 vol 0.5",
    "popup": "synth 0.22 sine 500-1100 fade q 0.01 0.22 0.1 vol 0.7",
    # loops while the steamer is held: short fades, or the steam pulses
    "hiss": "synth 1.2 whitenoise highpass 3000 fade q 0.02 1.2 0.02 vol 0.35",
    "swish": "synth 0.3 pinknoise bandpass 3000 2000 fade q 0.1 0.3 0.15 vol 0.7",
    "twinkle": "synth 0.3 pluck E6 fade q 0.005 0.3 0.2 vol 0.6",
    "slide": "synth 0.3 pinknoise bandpass 1500 1200 fade q 0.05 0.3 0.2 vol 0.7",
    "rattle": "synth 0.03 pinknoise highpass 1500 pad 0 0.05 repeat 14 vol 0.8",
    "puff": "synth 0.3 brownnoise lowpass 1200 fade q 0.02 0.3 0.2 pad 0 0.3 repeat 1 vol 1.0",
    "water": "synth 1.5 pinknoise lowpass 3500 highpass 300 tremolo 7 15 fade q 0.05 1.5 0.05 vol 0.6",
    "spray": "synth 1.5 whitenoise lowpass 6000 highpass 800 fade q 0.05 1.5 0.05 vol 0.4",
    "hum": "synth 1.2 sine 220 tremolo 3 60 fade q 0.2 1.2 0.3 vol 0.6",
    "splash": "synth 0.7 pinknoise lowpass 2500 fade q 0.005 0.7 0.6 vol 1.0",
    "zap": "synth 0.25 square 1500-300 fade q 0.005 0.25 0.1 vol 0.35",
    # loops under the spa and bath towels, and is played again every 0.65 s by the eating towel:
    # 0.63 s long with the padding, so those plays follow each other instead of piling up
    "rub": "synth 0.58 brownnoise lowpass 1200 tremolo 5 80 fade q 0.05 0.58 0.05 vol 0.9",
    "pick": "synth 0.1 sine 700-1200 fade q 0.005 0.1 0.05 vol 0.7",
}

NOTES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def freq(note):
    """'A4' -> 440 Hz; '-' is a rest."""
    if note == "-":
        return 0.0
    name, octave = note[0], int(note[-1])
    sharp = 1 if "#" in note else 0
    return 440.0 * 2 ** ((NOTES[name] + sharp + 12 * (octave - 4)) / 12)


# melody and bass as (note, beats); both tunes end where they began so they loop cleanly
TUNES = {
    "bg": (150, [("C5", 1), ("E5", 1), ("G5", 1), ("E5", 1), ("F5", 1), ("A5", 1), ("G5", 2),
                 ("E5", 1), ("G5", 1), ("C6", 1), ("G5", 1), ("A5", 1), ("F5", 1), ("G5", 2),
                 ("C5", 1), ("E5", 1), ("G5", 1), ("E5", 1), ("F5", 1), ("D5", 1), ("E5", 2),
                 ("D5", 1), ("F5", 1), ("E5", 1), ("D5", 1), ("C5", 4)],
           [("C3", 4), ("F3", 4), ("C3", 4), ("G3", 4), ("C3", 4), ("F3", 4), ("G3", 4), ("C3", 4)]),
    "lullaby": (100, [("E5", 2), ("G5", 1), ("E5", 2), ("G5", 1), ("E5", 1), ("G5", 1), ("C6", 2), ("B5", 2),
                     ("A5", 2), ("A5", 1), ("G5", 2), ("D5", 1), ("E5", 1), ("F5", 1), ("D5", 4)],
                [("C3", 3), ("C3", 3), ("C3", 3), ("G2", 3), ("F2", 3), ("C3", 3), ("G2", 6)]),
}


def _tone(f, n, kind, amp):
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, i / (0.01 * RATE)) * math.exp(-3.0 * t)
        if f == 0:
            out.append(0.0)
        elif kind == "tri":
            ph = (f * t) % 1.0
            out.append(amp * env * (4 * abs(ph - 0.5) - 1))
        else:
            out.append(amp * env * (math.sin(2 * math.pi * f * t) + 0.3 * math.sin(4 * math.pi * f * t)))
    return out


def _voice(seq, bpm, kind, amp):
    beat = 60.0 / bpm
    out = []
    for note, beats in seq:
        n = int(beats * beat * RATE)
        out += _tone(freq(note), n, kind, amp)
    return out


def write_tune(key, path):
    bpm, melody, bass = TUNES[key]
    a = _voice(melody, bpm, "sine", 0.45)
    b = _voice(bass, bpm, "tri", 0.3)
    n = min(len(a), len(b))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, a[i] + b[i])) * 30000)) for i in range(n)))


def run(cmd):
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def encode(wav, mp3):
    run(["lame", "--quiet", "-m", "m", "-b", "32", "--resample", "22.05", "--noreplaygain", wav, mp3])


def say(lang, text, tmp, wav):
    """A bright, friendly voice, a little slower than normal for small children, trimmed."""
    raw = os.path.join(tmp, "raw.wav")
    run(["espeak-ng", "-v", lang + "+f3", "-s", "140", "-p", "70", "-w", raw, text])
    run(["sox", "-R", raw, "-r", str(RATE), "-c", "1", wav, "silence", "1", "0.02", "0.5%", "reverse",
         "silence", "1", "0.02", "0.5%", "reverse", "norm", "-1"])


def make(row, out_path):
    kind, arg = row["draw"].split(":", 1)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "s.wav")
        if kind == "say":
            say("en-us", arg + "!", tmp, wav)
        elif kind == "sayin":
            # another language's voice for the same sound name: "sayin:fr:Super !"
            lang, text = arg.split(":", 1)
            say(lang, text, tmp, wav)
        elif kind == "sfx" and arg.split(":")[0] == "cheer":
            # "cheer" in English, "cheer:fr:Hourra !" in another language
            lang, text = arg.split(":", 2)[1:] if ":" in arg else ("en-us", "hooray!")
            voice = os.path.join(tmp, "v.wav")
            fan = os.path.join(tmp, "f.wav")
            run(["espeak-ng", "-v", lang + "+f3", "-s", "150", "-p", "80", "-w", voice, text])
            run(["sox", "-R", "-n", "-r", str(RATE), "-c", "1", fan, "synth", "1.0", "pluck", "C5", "bend", "0.2,400,0.02",
                 "bend", "0.4,300,0.02", "fade", "0", "1.0", "0.5", "vol", "0.5"])
            run(["sox", "-R", "-m", voice, fan, "-r", str(RATE), "-c", "1", wav, "norm", "-1"])
        elif kind == "sfx":
            run(["sox", "-R", "-n", "-r", str(RATE), "-c", "1", wav] + SFX[arg].split() + ["norm", "-2"])
        elif kind == "music":
            write_tune(arg, wav)
        else:
            raise ValueError(row["draw"])
        encode(wav, out_path)
