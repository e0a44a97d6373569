"""Runs the real bake on small source trees, and reads back what it made."""

import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "tools/bake"
LANGUAGES = "zh en ar pt es vi id ru fr ko ja th de".split()


def sheet(body: str, root: str = "") -> str:
    """A sheet whose body starts on line 2."""
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8" {root}>\n{body}\n</svg>'


def text(key: str, words: str = "hello", languages=LANGUAGES) -> str:
    return f"[{key}]\n" + "".join(f"{language} {words} {language}\n" for language in languages)


def tune(notes: str, role: str = "jingle") -> str:
    """A score at two beats a second whose notes are on line 7."""
    return f"X:1\n%%{role} tune.mp3\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n{notes}\n"


def _paeth(left: int, above: int, corner: int) -> int:
    return min(left, above, corner, key=lambda value: abs(left + above - corner - value))


def read_picture(path: Path) -> list[list[str]]:
    """Rows of pixels as 'rrggbb', or '' where they are clear."""
    png = path.read_bytes()
    if path.suffix == ".webp":
        png = subprocess.run(["dwebp", path, "-o", "-"], capture_output=True, check=True).stdout
    width, height, _, color_type = struct.unpack(">IIBB", png[16:26])
    depth = {2: 3, 6: 4}[color_type]
    start = png.index(b"IDAT") + 4  # test pictures are small enough for one chunk
    data = iter(zlib.decompressobj().decompress(png[start:]))
    rows, previous = [], [0] * (width + 1) * depth
    for _ in range(height):
        method, row = next(data), [0] * depth
        for index in range(width * depth):
            left, above, corner = row[index], previous[index + depth], previous[index]
            guess = (0, left, above, (left + above) // 2, _paeth(left, above, corner))[method]
            row.append((next(data) + guess) % 256)
        pixels = (bytes(row[index : index + depth]) for index in range(depth, len(row), depth))
        rows.append(["" if pixel[3:] == b"\0" else pixel[:3].hex() for pixel in pixels])
        previous = row
    return rows


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory())).resolve()
        self.assets, self.out, self.cache = (self.folder / name for name in ("assets", "out", "cache"))

    def write(self, sources: dict[str, str]):
        for name, content in sources.items():
            (self.assets / name).parent.mkdir(parents=True, exist_ok=True)
            (self.assets / name).write_text(content, encoding="utf-8")

    def run_bake(self, *options) -> subprocess.CompletedProcess:
        command = [sys.executable, BAKE, "--assets", self.assets, "--out", self.out, "--cache", self.cache, *options]
        return subprocess.run(command, capture_output=True, text=True)

    def bake(self, sources: dict[str, str], *options):
        self.write(sources)
        result = self.run_bake(*options)
        self.assertEqual(result.returncode, 0, result.stderr)
