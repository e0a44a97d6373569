"""Works out from the sources which files are to be baked, and whether they fit together."""

from pathlib import Path

import layouts
import particles
import pictures
import recipes
import scores
import texts
from product import Place, Product, SourceError, ready_made
from sheet import SheetLibrary

COPIED_FOLDER = "files"
SEARCH_PATHS = ("", "common/", "sound/", "particle/")


class Plan:
    """The products of some sources. A broken source adds an error and does not hold up the others."""

    def __init__(self, assets: Path, sources: list[Path]):
        self.errors: list[SourceError] = []
        self._assets = assets
        self._products: dict[str, Product] = {}
        self._sheets = SheetLibrary(assets)
        word_lists = [source for source in sources if kind(assets, source) == ".texts"]
        for source in sources:
            if source not in word_lists:
                self._add(self._plan_source, source)
        if word_lists:
            self._add(texts.plan, word_lists)

    @property
    def products(self) -> list[Product]:
        return list(self._products.values())

    def check_needs(self):
        """Reports files that a product names and no source makes. Only a plan of all sources can tell."""
        for product in self.products:
            for path, place in product.needs:
                if not any(folder + path in self._products for folder in SEARCH_PATHS):
                    self.errors.append(SourceError(place, f"no source makes '{path}'"))

    def _plan_source(self, source: Path) -> list[Product]:
        match kind(self._assets, source):
            case "copy":
                return [ready_made(_copied_path(self._assets, source), Place(source), source.read_bytes())]
            case ".svg":
                return pictures.plan(self._sheets.load(source))
            case ".layout":
                return layouts.plan(source)
            case ".particles":
                return particles.plan(source)
            case ".abc":
                return scores.plan(source)
            case ".sounds":
                return recipes.plan(source)
            case ".md":
                return []
        raise SourceError(Place(source), f"not a kind of source; to have it copied, put it under {COPIED_FOLDER}/")

    def _add(self, planner, argument):
        try:
            for product in planner(argument):
                first = self._products.setdefault(product.path, product)
                if first is not product:
                    raise SourceError(product.place, f"'{product.path}' is already made by {first.place}")
        except SourceError as error:
            self.errors.append(error)


def _copied_path(assets: Path, source: Path) -> str | None:
    parts = source.relative_to(assets).parts if source.is_relative_to(assets) else ()
    return "/".join(parts[parts.index(COPIED_FOLDER) + 1 :]) if COPIED_FOLDER in parts[:-1] else None


def kind(assets: Path, source: Path) -> str:
    return "copy" if _copied_path(assets, source) else source.suffix
