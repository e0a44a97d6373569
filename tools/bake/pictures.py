"""*.svg: every element with data-png is cut out into a document of its own and rendered at 1x and 2x."""

import math
import posixpath
import struct
import tempfile
import zlib
from functools import partial
from pathlib import Path
from xml.sax.saxutils import escape

from product import Place, Product, SourceError, digest, run_tool
from sheet import Element, Sheet

NAMESPACES = {"xmlns": "http://www.w3.org/2000/svg", "xmlns:xlink": "http://www.w3.org/1999/xlink"}
VIEWPORT_ATTRIBUTES = ("viewBox", "width", "height", "x", "y", "preserveAspectRatio")
LARGEST_SIDE = 4096
HEAVY_PICTURE_BYTES = 50_000
WORTHWHILE_SHARE = 0.7
PNG_SIGNATURE_SIZE = 8
PNG_WITH_ALPHA = 6


def doubled(path: str) -> str:
    return f"{posixpath.splitext(path)[0]}@2x.webp"


def render(place: Place, document: str, zoom: int = 1) -> bytes:
    return run_tool(place, ["rsvg-convert", "--unlimited", "--zoom", zoom], document.encode())


def _is_blank(png: bytes) -> bool:
    """Whether every pixel is clear. The renderer writes those as zeros, which every row filter leaves zeros."""
    chunks, start = {}, PNG_SIGNATURE_SIZE
    while start < len(png):
        size, kind = struct.unpack_from(">I4s", png, start)
        chunks.setdefault(kind, []).append(png[start + 8:start + 8 + size])
        start += size + 12  # with its length, kind and checksum
    _, height, _, color_type = struct.unpack_from(">IIBB", chunks[b"IHDR"][0])
    if color_type != PNG_WITH_ALPHA:
        return False
    rows = bytearray(zlib.decompress(b"".join(chunks[b"IDAT"])))
    del rows[::len(rows) // height]  # each row's filter
    return not any(rows)


def _render_single(element: Element, document: str) -> bytes:
    png = render(element.place, document)
    meant_to_be_blank = element.tag == "g" and len(list(element.walk())) == 1
    if not meant_to_be_blank and _is_blank(png):
        raise SourceError(element.place, "the picture is blank: nothing of it shows in its frame")
    # Without row filters, drawn art packs a fifth smaller.
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder, "picture.png")
        file.write_bytes(png)
        run_tool(element.place, ["optipng", "-quiet", "-nx", "-f0", "-zc9", "-zs0", file])
        return file.read_bytes()


def _render_doubled(element: Element, document: str) -> bytes:
    """As WebP, which takes half the room and differs by nothing that shows at this resolution."""
    png = render(element.place, document, 2)

    def encoded(*options) -> bytes:
        return run_tool(element.place, ["cwebp", "-quiet", *options, "-o", "-", "--", "-"], png)

    crisp = encoded("-z", 3, "-near_lossless", 20)
    if len(crisp) < HEAVY_PICTURE_BYTES:
        return crisp
    # Wide gradients and blurs are what the lossy form is good at.
    soft = encoded("-q", 92, "-sharp_yuv")
    return soft if len(soft) < WORTHWHILE_SHARE * len(crisp) else crisp


def as_png(place: Place, doubled_picture: bytes) -> bytes:
    return run_tool(place, ["dwebp", "-quiet", "-o", "-", "--", "-"], doubled_picture)


def _box(element: Element, attribute: str, form: str) -> list[float]:
    """The numbers of an attribute that ends in a width and a height."""
    text = element.attributes.get(attribute, "")
    try:
        numbers = [float(word) for word in text.replace(",", " ").split()]
    except ValueError:
        numbers = []
    if len(numbers) != len(form.split()) or not all(map(math.isfinite, numbers)) or min(numbers[-2:]) < 1:
        raise SourceError(element.place, f"{attribute} must be '{form}' with a positive size, not '{text}'")
    return numbers


def _carrier(element: Element, attribute: str) -> Element | None:
    return next((each for each in element.lineage() if attribute in each.attributes), None)


def _open_tag(tag: str, attributes: dict) -> str:
    quoted = {name: escape(str(value)).replace('"', "&quot;") for name, value in attributes.items()}
    return f"<{tag}" + "".join(f' {name}="{value}"' for name, value in quoted.items()) + ">"


class Cutout:
    """One picture of a sheet. Its document holds only what it uses, so editing a sheet re-renders little."""

    def __init__(self, sheet: Sheet, element: Element):
        self._sheet = sheet
        self._element = element
        framer = _carrier(element, "data-frame")
        self._frame = _box(framer or sheet.root, "data-frame" if framer else "viewBox", "x y width height")
        sizer = _carrier(element, "data-size")
        self._size = [round(side) for side in (_box(sizer, "data-size", "width height") if sizer else self._frame[2:])]
        if max(self._size) > LARGEST_SIDE:
            raise SourceError(element.place, f"a picture is at most {LARGEST_SIDE} units wide and high")
        # These transforms only arrange the frames on the sheet.
        self._outside_frame = (framer or sheet.root).lineage()

    def document(self) -> str:
        width, height = self._size
        viewport = {"width": width, "height": height, "viewBox": " ".join(map(str, self._frame))}
        styles = "".join(self._markup(style) for style in self._sheet.styles)
        definitions = "".join(self._markup(used) for used in self._used_elements())
        return f"{_open_tag('svg', NAMESPACES | viewport)}{styles}<defs>{definitions}</defs>{self._body()}</svg>"

    def _body(self) -> str:
        body = self._content(self._element)
        for element in self._element.lineage():
            tag, attributes = element.tag, self._attributes(element)
            if element in self._outside_frame:
                attributes.pop("transform", None)
            if element is self._sheet.root or tag in ("defs", "symbol"):
                tag = "g"
                attributes = {name: value for name, value in attributes.items() if name not in VIEWPORT_ATTRIBUTES}
            body = f"{_open_tag(tag, attributes)}{body}</{tag}>"
        return body

    def _used_elements(self) -> list[Element]:
        used = {}
        users = [*self._sheet.styles, *self._element.lineage(), *self._element.walk()]
        while users:
            for name in users.pop().references:
                if name not in used:
                    used[name] = self._sheet.ids[name]
                    users += used[name].walk()
        return list(used.values())

    def _attributes(self, element: Element) -> dict[str, str]:
        attributes = {name: value for name, value in element.attributes.items() if not name.startswith("data-")}
        if self._sheet.ids.get(attributes.get("id")) is not element:
            attributes.pop("id", None)  # overridden by the including sheet
        return attributes

    def _content(self, element: Element) -> str:
        return "".join(escape(part) if isinstance(part, str) else self._markup(part) for part in element.content)

    def _markup(self, element: Element) -> str:
        return f"{_open_tag(element.tag, self._attributes(element))}{self._content(element)}</{element.tag}>"


def plan(sheet: Sheet) -> list[Product]:
    products = []
    for element in sheet.root.walk():
        if "data-png" not in element.attributes:
            continue
        document = Cutout(sheet, element).document()
        for path in element.attributes["data-png"].split():
            for name, form, make in (path, "1x, packed", _render_single), (doubled(path), "2x, packed", _render_doubled):
                key = digest(f"picture at {form}", document)
                products.append(Product(name, element.place, key, partial(make, element, document)))
    return products
