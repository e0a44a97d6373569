"""*.sounds: effects, each mixed from layers of tones, noise and sound-font notes."""

import math
from pathlib import Path
from random import Random

import audio
import midi
import synth
from audio import Sound, frames
from product import Place, Product, Section, SourceError, digest, read_sections

REVERB_TAIL_SECONDS = 1.5
# Takes off what small speakers cannot play and what would sound sharp on them.
SOFTENING = ("highpass", 70, "lowpass", 9000)


def _number(low: float, high: float):
    def parse(text: str) -> float:
        if not low <= float(text) <= high:
            raise ValueError(text)
        return float(text)

    return parse


def _list(parse, separator: str = ","):
    return lambda text: [parse(word) for word in text.split(separator)]


def _swing(text: str) -> tuple[float, float]:
    per_second, depth = text.split(",")
    return _number(0, 1000)(per_second), _number(0, 1)(depth)


_moment = _number(0, 30)
_seconds = _number(0.001, 30)
_decibels = _number(-60, 12)
_frequency_glides = _list(_list(_number(10, synth.HIGHEST_FREQUENCY)), "/")

# How to read the settings of a recipe, and the attributes of each kind of layer.
SETTINGS = {"loop": _seconds, "loudness": _decibels, "room": _number(0, 100)}
_ANY = {"at": _list(_moment), "every": _seconds, "for": _seconds, "level": _decibels, "decay": _seconds}
_SYNTHETIC = _ANY | {
    "attack": _moment, "release": _moment, "shape": _list(_number(0, 1)), "tremolo": _swing,
    "band": _frequency_glides, "q": _number(0.1, 200),
}
LAYERS = {
    "tone": _SYNTHETIC | {"pitch": _frequency_glides, "wave": {name: name for name in synth.WAVES}.__getitem__,
                          "vibrato": _swing, "rough": _number(0, 1)},
    "noise": _SYNTHETIC | {"crackle": _number(1, audio.RATE)},
    "notes": _ANY | {"on": midi.INSTRUMENTS.__getitem__, "play": _list(midi.note_number), "step": _moment},
    "drum": _ANY | {"play": _list(midi.DRUMS.__getitem__), "step": _moment},
}
REQUIRED = {"tone": ["pitch"], "noise": [], "notes": ["on", "play"], "drum": ["play"]}
DEFAULTS = {"at": [0], "level": 0, "decay": math.inf, "attack": 0.003, "release": 0.01, "q": 2, "wave": "sine",
            "step": 0.08, "on": None}
DEFAULT_HOLD_SECONDS = 0.5


def _read(place: Place, parsers: dict, name: str, text: str):
    if name not in parsers:
        raise SourceError(place, f"'{name}' is not one of: {' '.join(parsers)}")
    try:
        return parsers[name](text)
    except (ValueError, KeyError):
        raise SourceError(place, f"'{text}' is not a value for '{name}'") from None


class Layer:
    """One line of a recipe."""

    def __init__(self, place: Place, kind: str, text: str, loop_seconds: float | None):
        pairs = (word.partition("=") for word in text.split())
        given = {name: _read(place, LAYERS[kind], name, value) for name, _, value in pairs}
        self._place, self._kind, self._values = place, kind, DEFAULTS | given
        self._loop_seconds = loop_seconds
        self._synthetic = kind in ("tone", "noise")
        self._steady = self._synthetic and "for" not in given  # sounds all the way round the loop
        for name in REQUIRED[kind]:
            if name not in given:
                raise SourceError(place, f"'{kind}' needs '{name}'")
        if not loop_seconds and (self._steady or "every" in given):
            raise SourceError(place, "outside a loop, a layer needs 'for' and cannot have 'every'")

    def starts(self) -> list[int]:
        every = self._values.get("every")
        offsets = [index * every for index in range(round(self._loop_seconds / every))] if every else [0]
        return [frames(at + offset) for at in self._values["at"] for offset in offsets]

    def render(self, random: Random):
        signal = self._synthesize(random) if self._synthetic else self._play()
        sound = Sound(self._place, signal)
        return sound.scaled(audio.amplitude(self._values["level"]) / sound.peak()).samples

    def _play(self) -> synth.Signal:
        values = self._values
        run = midi.write_run(values["on"], values["play"], values["step"], values.get("for", DEFAULT_HOLD_SECONDS))
        signal = audio.play_midi(self._place, run, reverb=False).mono().trimmed().samples
        return synth.multiply(signal, synth.envelope(len(signal), 0, 0, values["decay"]))

    def _synthesize(self, random: Random) -> synth.Signal:
        values = self._values
        count = frames(values.get("for", self._loop_seconds))
        if self._kind == "tone":
            signal = synth.mix(self._voice(pitch, count, random) for pitch in values["pitch"])
        elif "crackle" in values:
            signal = synth.crackle(count, values["crackle"], random)
        else:
            signal = synth.hiss(count, random)
        if "band" in values:
            signal = synth.mix(self._filtered(signal, band) for band in values["band"])
        if "tremolo" in values:
            signal = synth.multiply(signal, synth.wobble(count, *values["tremolo"]))
        if "shape" in values:
            signal = synth.multiply(signal, synth.follow(values["shape"], count))
        if self._steady:
            return signal
        return synth.multiply(signal, synth.envelope(count, values["attack"], values["release"], values["decay"]))

    def _voice(self, pitch: synth.Glide, count: int, random: Random) -> synth.Signal:
        frequencies = synth.follow(pitch, count)
        if "vibrato" in self._values:
            frequencies = synth.multiply(frequencies, synth.wobble(count, *self._values["vibrato"]))
        if "rough" in self._values:
            frequencies = synth.multiply(frequencies, synth.jitter(count, self._values["rough"], random))
        return synth.oscillate(self._values["wave"], frequencies)

    def _filtered(self, signal: synth.Signal, band: synth.Glide) -> synth.Signal:
        # Going round a loop twice leaves the filter ringing at the start as it does at the end.
        rounds = 2 if self._steady else 1
        frequencies = synth.follow(band, len(signal))
        return synth.resonate(signal * rounds, frequencies * rounds, self._values["q"])[-len(signal) :]


class Recipe:
    """One section of a source: an effect's settings and layers."""

    def __init__(self, section: Section):
        self._section = section
        self._settings = {}
        for place, word, rest in section.lines:
            if word in SETTINGS:
                self._settings[word] = _read(place, SETTINGS, word, rest)
            elif word not in LAYERS:
                raise SourceError(place, f"'{word}' is not one of: {' '.join(SETTINGS | LAYERS)}")
        loop = self._settings.get("loop")
        self._layers = [Layer(place, word, rest, loop) for place, word, rest in section.lines if word in LAYERS]

    def make(self) -> bytes:
        sound = self._mix().through_sox("pad", 0, REVERB_TAIL_SECONDS, *SOFTENING, *self._reverb())
        sound = sound.looped(self._settings["loop"]) if "loop" in self._settings else sound.trimmed()
        return sound.as_effect(self._settings.get("loudness", 0))

    def _mix(self) -> Sound:
        random = Random(self._section.name)
        mix = []
        for layer in self._layers:
            signal = layer.render(random)
            for start in layer.starts():
                end = start + len(signal)
                mix += [0.0] * (end - len(mix))
                mix[start:end] = synth.mix([mix[start:end], signal])
        sound = Sound(self._section.place, mix)
        return sound.scaled(0.25 / sound.peak())  # SoX clips at 1

    def _reverb(self) -> tuple:
        damping, scale = 50, 60
        return ("reverb", self._settings["room"], damping, scale, 0) if "room" in self._settings else ()


def plan(source: Path) -> list[Product]:
    products = []
    for section in read_sections(source):
        key = digest(audio.VERSION, section.name, *(f"{word} {rest}" for _, word, rest in section.lines))
        products.append(Product(section.name, section.place, key, Recipe(section).make))
    return products
