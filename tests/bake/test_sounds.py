import math
import shutil
import subprocess
from array import array

from bakery import BakeTest, tune

RATE = 44100


def decibels(samples) -> float:
    return 20 * math.log10(math.hypot(*samples) / math.sqrt(len(samples)) / 32768 + 1e-9)


class SoundTest(BakeTest):
    def decode(self, name, channels=1):
        """The first channel."""
        command = ["lame", "--quiet", "--decode", "-t", self.out / name, "-"]
        return array("h", subprocess.run(command, capture_output=True, check=True).stdout)[::channels]

    def test_a_loop_has_its_exact_length_and_no_click_at_the_seam(self):
        self.bake({"a.sounds": "[hum.mp3]\nloop 0.5\ntone pitch=203.5 band=250 q=8"})
        hum = self.decode("hum.mp3")
        self.assertEqual(len(hum), RATE // 2)
        steepest = max(abs(after - before) for before, after in zip(hum[2000:-2000], hum[2001:]))
        self.assertLess(abs(hum[0] - hum[-1]), 2 * steepest)
        self.assertAlmostEqual(decibels(hum[:1000]), decibels(hum[-1000:]), delta=1)

    def test_music_is_as_long_as_its_score_and_rings_on_into_its_start(self):
        self.bake({"a.abc": tune("z4 | z3 c |", role="music")})
        music = self.decode("tune.mp3", channels=2)
        self.assertAlmostEqual(len(music), 4 * RATE, delta=1)
        self.assertAlmostEqual(decibels(music[:1000]), decibels(music[-1000:]), delta=6)

    def test_loudness_is_evened_out_without_clipping(self):
        self.bake({"a.sounds": """
            [faint.mp3]
            tone pitch=500 for=0.5 level=-40
            [strong.mp3]
            tone pitch=400/600 for=0.5 level=12
            [softer.mp3]
            loudness -6
            tone pitch=500 for=0.5
            [click.mp3]
            noise for=0.004"""})
        faint, strong, softer = (decibels(self.decode(f"{name}.mp3")) for name in ("faint", "strong", "softer"))
        self.assertAlmostEqual(faint, strong, delta=1)
        self.assertAlmostEqual(faint - 6, softer, delta=0.5)
        self.assertLess(max(map(abs, self.decode("click.mp3"))), 0.8 * 32768)

    def test_the_same_sources_give_the_same_bytes(self):
        def fresh_bake():
            for folder in self.out, self.cache:
                shutil.rmtree(folder, ignore_errors=True)
            self.bake({"a.abc": tune("CEGc |"), "a.sounds": "[a.mp3]\nroom 30\nnoise for=0.1\ndrum play=claves"})
            return [(self.out / name).read_bytes() for name in ("a.mp3", "tune.mp3")]

        self.assertEqual(fresh_bake(), fresh_bake())
