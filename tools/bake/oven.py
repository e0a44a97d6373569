"""Makes products and puts them into the baked folder, doing as little as it can."""

import json
import os
import uuid
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from product import Product, SourceError

RECORD_NAME = ".bake.json"


def write_atomically(path: Path, content: bytes):
    """Other bakes may share the cache, and a running game the baked folder: neither sees half a file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{uuid.uuid4().hex}.tmp")
    temporary.write_bytes(content)
    temporary.replace(path)


class Oven:
    """The baked folder, the record of what is in it, and the cache of everything slow that was ever made."""

    def __init__(self, out: Path, cache: Path):
        self._out = out
        self._cache = cache
        try:
            record = json.loads((out / RECORD_NAME).read_text())
            self._keys, self._stamps = record["keys"], record["stamps"]
        except (OSError, ValueError, KeyError):
            self._keys, self._stamps = {}, {}

    def is_done(self, step: str, stamp: str) -> bool:
        """Whether `step` last succeeded with the inputs that `stamp` stands for."""
        return self._stamps.get(step) == stamp

    def mark_done(self, step: str, stamp: str):
        self._stamps[step] = stamp
        self._save()

    def is_intact(self) -> bool:
        return all(os.path.exists(f"{self._out}/{path}") for path in self._keys)

    def bake(self, products: list[Product]) -> tuple[int, list[SourceError]]:
        """Writes the products that are missing or out of date; returns their number and the failures."""
        twins = defaultdict(list)
        for product in products:
            if self._keys.get(product.path) != product.key or not (self._out / product.path).exists():
                self._keys[product.path] = None
                twins[product.key].append(product)
        self._stamps = {}
        self._save()  # an interrupted bake must not leave a record that vouches for old contents
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            errors = [error for error in pool.map(self._bake_twins, twins.values()) if error]
        self._save()
        return sum(map(len, twins.values())), errors

    def remove_all_but(self, products: list[Product]):
        """Removes what earlier bakes wrote and no source names any more. Other files are not ours."""
        for path in self._keys.keys() - {product.path for product in products}:
            (self._out / path).unlink(missing_ok=True)
            del self._keys[path]
        self._save()

    def _bake_twins(self, twins: list[Product]) -> SourceError | None:
        try:
            content = self._content(twins[0])
        except SourceError as error:
            return error
        for product in twins:
            write_atomically(self._out / product.path, content)
            self._keys[product.path] = product.key
        return None

    def _content(self, product: Product) -> bytes:
        if not product.slow:
            return product.make()
        cached = self._cache / product.key[:2] / product.key
        if not cached.exists():
            write_atomically(cached, product.make())
        return cached.read_bytes()

    def _save(self):
        write_atomically(self._out / RECORD_NAME, json.dumps({"keys": self._keys, "stamps": self._stamps}).encode())
