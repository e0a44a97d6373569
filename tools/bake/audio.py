"""What scores and recipes share: the sound font, loops, loudness and the MP3 encoder."""

import math
import tempfile
from array import array
from pathlib import Path

from product import Place, SourceError, digest, run_tool

RATE = 44100
SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")

# In decibels below full scale. Music stays behind the effects, and several effects can add up without clipping.
MUSIC_LOUDNESS = -29  # on average
EFFECT_LOUDNESS = -17  # at its loudest
PEAK_CEILING = -4

LOUDNESS_WINDOW_SECONDS = 0.2
EAR_WEIGHTING = ("highpass", 100, "treble", 4, 1500)
INAUDIBLE = -50  # below a sound's peak
FADE_OUT_SECONDS = 0.02

# Part of every sound's cache key, so that a change to how sounds are made bakes them again.
VERSION = digest(*(Path(__file__).with_name(f"{name}.py").read_bytes()
                   for name in ("audio", "midi", "recipes", "scores", "synth")))


def amplitude(decibels: float) -> float:
    return 10 ** (decibels / 20)


def frames(seconds: float) -> int:
    return round(seconds * RATE)


def play_midi(place: Place, midi: bytes, reverb: bool) -> "Sound":
    if not SOUND_FONT.exists():
        raise SourceError(place, f"{SOUND_FONT} is missing: install fluid-soundfont-gm")
    settings = {
        "synth.dynamic-sample-loading": 1, "synth.chorus.active": 0, "synth.reverb.active": int(reverb),
        "synth.reverb.room-size": 0.55, "synth.reverb.damp": 0.4, "synth.reverb.width": 0.9,
    }
    with tempfile.TemporaryDirectory() as folder:
        score, output = Path(folder, "score.mid"), Path(folder, "output.raw")
        score.write_bytes(midi)
        # An empty command file keeps the user's own FluidSynth set-up out of it.
        command = ["fluidsynth", "-niq", "-f", "/dev/null", "-r", RATE, "-T", "raw", "-O", "float", "-F", output]
        command += [word for name, value in settings.items() for word in ("-o", f"{name}={value}")]
        run_tool(place, [*command, SOUND_FONT, score])
        return Sound(place, array("f", output.read_bytes()), channels=2)


class Sound:
    """Interleaved samples, and the source line that is to blame for them."""

    def __init__(self, place: Place, samples, channels: int = 1):
        self.place = place
        self.samples = array("f", samples)
        self.channels = channels

    def peak(self) -> float:
        peak = max(map(abs, self.samples), default=0)
        if peak < amplitude(-100):
            raise SourceError(self.place, "this makes no sound")
        return peak

    def mono(self) -> "Sound":
        channels = (self.samples[channel :: self.channels] for channel in range(self.channels))
        return Sound(self.place, map(sum, zip(*channels)))

    def scaled(self, factor: float) -> "Sound":
        return self._with(sample * factor for sample in self.samples)

    def through_sox(self, *effects) -> "Sound":
        return self._with(self._sox(["-t", "f32"], effects))

    def looped(self, seconds: float) -> "Sound":
        """Exactly that long. What rings on past the end is laid over the start, as when it is played again."""
        count = frames(seconds) * self.channels
        loop = self.samples[:count] + array("f", [0]) * (count - len(self.samples))
        for index in range(count, len(self.samples)):
            loop[index % count] += self.samples[index]
        return self._with(loop)

    def trimmed(self) -> "Sound":
        """Without its inaudible tail, and ending on silence."""
        threshold = self.peak() * amplitude(INAUDIBLE)
        last = next(index for index in reversed(range(len(self.samples))) if abs(self.samples[index]) > threshold)
        fade = frames(FADE_OUT_SECONDS) * self.channels
        samples = self.samples[: last - last % self.channels + fade]
        for distance in range(min(fade, len(samples))):
            samples[-1 - distance] *= distance / fade
        return self._with(samples)

    def as_music(self) -> bytes:
        powers = self._window_powers()
        return self._encoded(MUSIC_LOUDNESS, sum(powers) / len(powers), quality=3)

    def as_effect(self, decibels: float = 0) -> bytes:
        return self._encoded(EFFECT_LOUDNESS + decibels, max(self._window_powers()), quality=1)

    def _window_powers(self) -> list[float]:
        """The power of each short stretch, weighted roughly as the ear does."""
        headroom = 4 * self.peak()
        heard = self.scaled(1 / headroom).through_sox(*EAR_WEIGHTING).samples
        window = frames(LOUDNESS_WINDOW_SECONDS) * self.channels
        starts = range(0, len(heard), window // 4)
        return [(headroom * math.hypot(*heard[start : start + window])) ** 2 / window for start in starts]

    def _encoded(self, loudness: float, power: float, quality: int) -> bytes:
        gain = min(amplitude(loudness) / math.sqrt(power), amplitude(PEAK_CEILING) / self.peak())
        with tempfile.TemporaryDirectory() as folder:
            wave, mp3 = Path(folder, "sound.wav"), Path(folder, "sound.mp3")
            self.scaled(gain)._sox(["-b", 16], output=wave)
            # LAME notes the exact length, which gapless loops depend on, only in a file that it can seek in.
            run_tool(self.place, ["lame", "--quiet", "--noreplaygain", "-V", quality, wave, mp3])
            return mp3.read_bytes()

    def _sox(self, output_format, effects=(), output="-") -> bytes:
        source = ["-t", "f32", "-r", RATE, "-c", self.channels, "-"]
        return run_tool(self.place, ["sox", "-D", *source, *output_format, output, *effects], self.samples.tobytes())

    def _with(self, samples) -> "Sound":
        return Sound(self.place, samples, self.channels)
