"""A contact sheet: baked pictures side by side with their names, for looking at."""

import base64
import struct
from pathlib import Path
from xml.sax.saxutils import escape

import pictures
from product import Product

WIDTH = 1640
GAP = 12
LARGEST_SIDE = 800
SMALL_SIDE = 160  # smaller pictures are enlarged towards this
LABEL_HEIGHT = 18
LETTER_WIDTH = 6.7


def _shown_size(doubled_png: bytes) -> tuple[int, int]:
    width, height = (side / 2 for side in struct.unpack(">II", doubled_png[16:24]))
    longest = max(width, height)
    scale = min(LARGEST_SIDE / longest, max(1, min(2, SMALL_SIDE / longest)))
    return max(1, round(width * scale)), max(1, round(height * scale))


def draw(products: list[Product], baked_root: Path) -> bytes:
    paths = {product.path for product in products}
    # A picture with several names is shown once, under its first.
    shown = {}
    for product in products:
        if pictures.doubled(product.path) in paths:
            shown.setdefault(product.key, product.path)

    cells = []
    x = y = bottom = GAP
    for path in shown.values():
        png = pictures.as_png(products[0].place, (baked_root / pictures.doubled(path)).read_bytes())
        width, height = _shown_size(png)
        cell_width = max(width, round(len(path) * LETTER_WIDTH))
        if x + cell_width + GAP > WIDTH:
            x, y = GAP, bottom
        box = f'x="{x}" y="{y + LABEL_HEIGHT}" width="{width}" height="{height}"'
        cells.append(
            f'<text x="{x}" y="{y + 12}">{escape(path)}</text><rect {box} fill="#93a3b1"/>'
            f'<image {box} href="data:image/png;base64,{base64.b64encode(png).decode()}"/>'
        )
        x += cell_width + GAP
        bottom = max(bottom, y + LABEL_HEIGHT + height + GAP)
    return pictures.render(
        products[0].place,
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{bottom}" font-family="monospace" '
        f'font-size="11" fill="#fff"><rect width="100%" height="100%" fill="#74838f"/>{"".join(cells)}</svg>',
    )
