"""Reads SVG sheets into trees that remember their line numbers."""

import re
from dataclasses import dataclass, field
from functools import cached_property
from pathlib import Path
from typing import Iterator
from xml.parsers import expat

from product import Place, SourceError

_URL = re.compile(r"""url\(\s*['"]?#([^)'"\s]+)""")


@dataclass(eq=False)
class Element:
    tag: str
    attributes: dict[str, str]
    place: Place
    parent: "Element | None"
    content: list["Element | str"] = field(default_factory=list)

    def walk(self) -> Iterator["Element"]:
        yield self
        for child in self.content:
            if isinstance(child, Element):
                yield from child.walk()

    def lineage(self) -> list["Element"]:
        """This element, its parent, and so on up to the root."""
        return [self] + (self.parent.lineage() if self.parent else [])

    @cached_property
    def references(self) -> list[str]:
        """The ids that this element itself points to."""
        links = [self.attributes.get(name, "") for name in ("href", "xlink:href")]
        texts = list(self.attributes.values())
        if self.tag == "style":
            texts.append("".join(part for part in self.content if isinstance(part, str)))
        return [link[1:] for link in links if link.startswith("#")] + _URL.findall(" ".join(texts))


def _parse(source: Path) -> Element:
    parser = expat.ParserCreate()
    parser.buffer_text = True
    document = Element("", {}, Place(source), None)
    open_elements = [document]

    def start(tag, attributes):
        parent = open_elements[-1]
        place = Place(source, parser.CurrentLineNumber)
        element = Element(tag, attributes, place, None if parent is document else parent)
        parent.content.append(element)
        open_elements.append(element)

    parser.StartElementHandler = start
    parser.EndElementHandler = lambda tag: open_elements.pop()
    parser.CharacterDataHandler = lambda text: open_elements[-1].content.append(text)
    try:
        parser.Parse(source.read_bytes(), True)
    except expat.ExpatError as error:
        raise SourceError(Place(source, error.lineno), expat.ErrorString(error.code)) from None
    return document.content[0]


class Sheet:
    """An SVG file with the ids and styles that it can use: its own and those of the sheets it includes."""

    def __init__(self, root: Element, included: list["Sheet"]):
        self.root = root
        self.ids: dict[str, Element] = {}
        styles = []
        for other in included:
            self.ids.update(other.ids)
            styles += other.styles
        self.ids.update(self._own_ids())
        styles += [element for element in root.walk() if element.tag == "style"]
        self.styles: list[Element] = list(dict.fromkeys(styles))
        for element in root.walk():
            for name in element.references:
                if name not in self.ids:
                    raise SourceError(element.place, f"nothing has the id '{name}'")

    def _own_ids(self) -> dict[str, Element]:
        ids = {}
        for element in self.root.walk():
            name = element.attributes.get("id")
            if name and ids.setdefault(name, element) is not element:
                raise SourceError(element.place, f"the id '{name}' is taken by line {ids[name].place.line}")
        return ids


class SheetLibrary:
    """Loads each sheet once, however many others include it."""

    def __init__(self, assets: Path):
        self._assets = assets
        self._sheets: dict[Path, Sheet] = {}

    def load(self, source: Path, includers: tuple[Path, ...] = ()) -> Sheet:
        if source not in self._sheets:
            root = _parse(source)
            chain = (*includers, source)
            names = root.attributes.get("data-include", "").split()
            self._sheets[source] = Sheet(root, [self._include(name, root.place, chain) for name in names])
        return self._sheets[source]

    def _include(self, name: str, place: Place, chain: tuple[Path, ...]) -> Sheet:
        source = self._assets / name
        if not source.is_file():
            raise SourceError(place, f"there is no sheet '{name}' to include")
        if source in chain:
            raise SourceError(place, f"including '{name}' goes round in a circle")
        return self.load(source, chain)
