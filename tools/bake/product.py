"""What every kind of source is turned into: products, or errors that point at a line."""

import hashlib
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Iterator


@dataclass(frozen=True)
class Place:
    """A line of a source file."""

    file: Path
    line: int = 1

    def __str__(self):
        return f"{self.file}:{self.line}"


class SourceError(Exception):
    """A fault in a source, worded the way a compiler would."""

    def __init__(self, place: Place, message: str):
        super().__init__(f"{place}: {message}")


@dataclass(frozen=True)
class Product:
    """One baked file. `key` is a digest of everything that `make` depends on."""

    path: str
    place: Place
    key: str
    make: Callable[[], bytes]
    slow: bool = True  # worth keeping in the cache
    needs: tuple[tuple[str, Place], ...] = ()  # baked files that it names

    def __post_init__(self):
        if any(part in ("", ".", "..") for part in self.path.split("/")):
            raise SourceError(self.place, f"'{self.path}' is not a path inside the baked folder")


def digest(*parts: str | bytes) -> str:
    encoded = (part if isinstance(part, bytes) else part.encode() for part in parts)
    return hashlib.sha256(b"\0".join(encoded)).hexdigest()[:32]


def ready_made(path: str, place: Place, content: bytes, needs=()) -> Product:
    """A product whose content is already known."""
    return Product(path, place, digest(content), lambda: content, slow=False, needs=tuple(needs))


def run_tool(place: Place, command: list, stdin: bytes = b"") -> bytes:
    """The output of an external program; its failure is blamed on `place`."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        raise SourceError(place, f"{command[0]} is not installed") from None
    if result.returncode != 0:
        raise SourceError(place, f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def read_text(source: Path) -> str:
    content = source.read_bytes()
    try:
        return content.decode()
    except UnicodeDecodeError as error:
        raise SourceError(Place(source, content.count(b"\n", 0, error.start) + 1), "not UTF-8") from None


def read_lines(source: Path) -> Iterator[tuple[Place, str]]:
    """The stripped lines of a source, without blank lines and comments."""
    for number, line in enumerate(read_text(source).split("\n"), 1):
        line = line.strip()
        if line and not line.startswith("#"):
            yield Place(source, number), line


@dataclass
class Section:
    """A `[name]` line and the `word rest` lines below it."""

    name: str
    place: Place
    lines: list[tuple[Place, str, str]]

    def entries(self, known) -> dict[str, tuple[Place, str]]:
        """The lines by their first word, which must be one of `known` and come only once."""
        entries = {}
        for place, word, rest in self.lines:
            if word not in known:
                raise SourceError(place, f"'{word}' is not one of: {' '.join(known)}")
            if word in entries:
                raise SourceError(place, f"'{word}' comes twice in [{self.name}]")
            if not rest:
                raise SourceError(place, f"nothing follows '{word}'")
            entries[word] = place, rest
        return entries


def read_sections(source: Path) -> list[Section]:
    sections = []
    for place, line in read_lines(source):
        if line.startswith("[") and line.endswith("]"):
            sections.append(Section(line[1:-1].strip(), place, []))
        elif sections:
            word, *rest = line.split(None, 1)
            sections[-1].lines.append((place, word, "".join(rest)))
        else:
            raise SourceError(place, "expected a [name] line first")
    return sections
