"""*.particles: each section becomes a property list of strings."""

import re
from pathlib import Path

import plist
from product import Product, Section, SourceError, read_sections, ready_made

_NUMBER = r"-?(\d+(\.\d+)?|\.\d+)"
_SPAN = rf"{_NUMBER}(\.\.{_NUMBER})?"

# The forms of a value: a pattern, and its description for the error message.
NUMBER = _NUMBER, "a number"
SPAN = _SPAN, "a number or a range a..b"
PAIR = f"{_NUMBER},{_NUMBER}", "two numbers x,y"
COLORS = r"#[0-9a-fA-F]{6}( #[0-9a-fA-F]{6})*", "colours like #ffdc6b"
FORMS = {
    "picture": (r".+", "pictures"), "duration": NUMBER, "burst": NUMBER, "rate": NUMBER, "life": SPAN,
    "area": PAIR, "radius": SPAN, "angle": SPAN, "speed": SPAN, "gravity": PAIR, "drag": NUMBER,
    "size": SPAN, "grow": SPAN, "rotation": SPAN, "spin": SPAN, "colors": COLORS, "opacity": SPAN,
    "fade-in": NUMBER, "fade-out": NUMBER, "additive": ("yes|no", "yes or no"),
}


def _effect(section: Section) -> Product:
    entries = section.entries(FORMS)
    values = {}
    for key, (place, text) in entries.items():
        values[key] = " ".join(text.split())
        pattern, description = FORMS[key]
        if not re.fullmatch(pattern, values[key]):
            raise SourceError(place, f"'{key}' takes {description}, not '{text}'")
    if "picture" not in entries:
        raise SourceError(section.place, f"[{section.name}] has no picture")
    place, pictures = entries["picture"]
    needs = [(picture, place) for picture in pictures.split()]
    return ready_made(section.name, section.place, plist.encode(values), needs)


def plan(source: Path) -> list[Product]:
    return [_effect(section) for section in read_sections(source)]
