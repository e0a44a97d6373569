"""*.abc: one tune in ABC notation, played through the sound font."""

import re
import tempfile
from functools import partial
from pathlib import Path

import audio
import midi
from product import Place, Product, SourceError, digest, read_lines, run_tool

_DIRECTIVE = re.compile(r"%%(music|jingle)\s+(\S+)")
_COMPLAINT = re.compile(r"(?:Error|Warning) in line-char (\d+)-\d+ : (.*)")


def _compile(place: Place) -> bytes:
    with tempfile.TemporaryDirectory() as folder:
        output = Path(folder, "tune.mid")
        report = run_tool(place, ["abc2midi", place.file, "-o", output]).decode(errors="replace")
        # abc2midi plays on after a wrong note or an overfull bar, and only says so.
        if complaint := _COMPLAINT.search(report):
            raise SourceError(Place(place.file, int(complaint[1])), complaint[2].strip())
        if not output.exists():
            raise SourceError(place, "there is no tune: it starts with X:1, and its notes follow K:")
        return output.read_bytes()


def _perform(place: Place, role: str) -> bytes:
    tune = _compile(place)
    sound = audio.play_midi(place, tune, reverb=True)
    if role == "music":
        return sound.looped(midi.duration_seconds(tune)).as_music()
    return sound.trimmed().as_effect()


def plan(source: Path) -> list[Product]:
    for place, line in read_lines(source):
        if directive := _DIRECTIVE.fullmatch(line):
            role, path = directive.groups()
            return [Product(path, place, digest(audio.VERSION, source.read_bytes()), partial(_perform, place, role))]
    raise SourceError(Place(source), "a score needs a line '%%music PATH' or '%%jingle PATH'")
