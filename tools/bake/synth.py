"""Oscillators, noise, filters and envelopes. A signal is a list of samples.

A glide is a list of values that are spread evenly over a signal and joined by straight lines.
"""

import math
from functools import cache
from itertools import accumulate
from random import Random

from audio import RATE

Signal = list[float]
Glide = list[float]

# The strength of each wave's nth harmonic.
WAVES = {
    "sine": lambda n: n == 1,
    "triangle": lambda n: n % 2 * (-1) ** (n // 2) / n**2,
    "square": lambda n: n % 2 / n,
    "saw": lambda n: 1 / n,
}
TABLE_SIZE = 4096
MOST_HARMONICS = 48
HIGHEST_FREQUENCY = 12000
ROUGHNESS_RATE = 300  # random pitch changes per second


def follow(glide: Glide, count: int) -> Signal:
    if len(glide) == 1:
        return glide * count
    positions = (index * (len(glide) - 1) / count for index in range(count))
    return [glide[int(at)] + (glide[int(at) + 1] - glide[int(at)]) * (at % 1) for at in positions]


def multiply(signal: Signal, factors: Signal) -> Signal:
    return [sample * factor for sample, factor in zip(signal, factors)]


def mix(signals) -> Signal:
    return list(map(sum, zip(*signals)))


def wobble(count: int, per_second: float, depth: float) -> Signal:
    """Factors that swing around 1."""
    return [1 + depth * math.sin(math.tau * per_second * index / RATE) for index in range(count)]


def jitter(count: int, depth: float, random: Random) -> Signal:
    """Factors that stray around 1."""
    return follow([1 + random.uniform(-depth, depth) for _ in range(2 + count * ROUGHNESS_RATE // RATE)], count)


@cache
def _wave_table(wave: str, harmonics: int) -> Signal:
    partials = [(n, strength) for n in range(1, harmonics + 1) if (strength := WAVES[wave](n))]
    angles = (math.tau * index / TABLE_SIZE for index in range(TABLE_SIZE))
    return [sum(strength * math.sin(n * angle) for n, strength in partials) for angle in angles]


def oscillate(wave: str, frequencies: Signal) -> Signal:
    """Tuned by a hair to make whole cycles, so that it can be looped."""
    table = _wave_table(wave, max(1, min(MOST_HARMONICS, int(HIGHEST_FREQUENCY / max(frequencies)))))
    phases = list(accumulate(frequencies))
    scale = TABLE_SIZE * max(1, round(phases[-1] / RATE)) / phases[-1]
    return [table[round(phase * scale) % TABLE_SIZE] for phase in phases]


def hiss(count: int, random: Random) -> Signal:
    return [random.random() - 0.5 for _ in range(count)]


def crackle(count: int, per_second: float, random: Random) -> Signal:
    return [random.random() - 0.5 if random.random() * RATE < per_second else 0 for _ in range(count)]


def resonate(signal: Signal, frequencies: Signal, q: float) -> Signal:
    """A band-pass filter that stays stable while its frequency moves."""
    output = []
    band_state = low_state = 0.0
    for sample, frequency in zip(signal, frequencies):
        gain = math.tan(math.pi * frequency / RATE)
        band = (band_state + gain * (sample - low_state)) / (1 + gain * (gain + 1 / q))
        band_state = 2 * band - band_state
        low_state += 2 * gain * band
        output.append(band)
    return output


def envelope(count: int, attack_seconds: float, release_seconds: float, decay_seconds: float) -> Signal:
    """Rises, dies away to a tenth every `decay_seconds`, and closes."""
    attack, release = max(1, attack_seconds * RATE), max(1, release_seconds * RATE)
    return [
        min(1, index / attack) * min(1, (count - 1 - index) / release) * 0.1 ** (index / RATE / decay_seconds)
        for index in range(count)
    ]
