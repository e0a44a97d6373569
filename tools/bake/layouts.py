"""*.layout: copied as they are. The engine's own parser checks them afterwards."""

import subprocess
from pathlib import Path

from product import Place, Product, SourceError, read_lines, ready_made


def plan(source: Path) -> list[Product]:
    place, line = next(read_lines(source), (Place(source), ""))
    words = line.split()
    if len(words) < 2 or words[0] != "layout":
        raise SourceError(place, "a layout starts with 'layout PATH'")
    return [ready_made(words[1], place, source.read_bytes())]


def check(checker: Path, baked_root: Path, sources: list[Path]) -> bool:
    """Whether the checker, which prints its own complaints, accepts the layouts."""
    return not sources or subprocess.run([checker, baked_root, *sources]).returncode == 0
