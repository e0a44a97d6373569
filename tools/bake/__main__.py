"""Bakes the sources in assets/ into the files that the game loads. See docs/assets.md."""

import argparse
import sys
from pathlib import Path

import contact
import layouts
from oven import Oven, write_atomically
from planner import Plan, kind
from product import digest

TOOL = Path(__file__).resolve().parent
PROJECT = TOOL.parent.parent


def parse_options() -> argparse.Namespace:
    def path(text):
        return Path(text).resolve()

    parser = argparse.ArgumentParser(prog="bake", description=__doc__)
    parser.add_argument("--out", type=path, required=True, metavar="DIR", help="the baked folder")
    parser.add_argument("--assets", type=path, default=PROJECT / "assets", metavar="DIR", help="the sources' folder")
    parser.add_argument("--cache", type=path, default=PROJECT / "build/bake-cache", metavar="DIR",
                        help="keeps pictures and sounds between bakes; can be shared")
    parser.add_argument("--layout-checker", type=path, metavar="EXE", help="run as: EXE BAKED_FOLDER LAYOUT...")
    parser.add_argument("--contact", type=path, metavar="FILE.png", help="also draw the pictures on one sheet")
    parser.add_argument("sources", type=path, nargs="*", metavar="SOURCE",
                        help="files or folders; without any, everything is baked and stale files are removed")
    options = parser.parse_args()
    for source in options.sources or [options.assets]:
        if not source.exists():
            parser.error(f"{source} does not exist")
    return options


def files_in(places: list[Path]) -> list[Path]:
    found = [file for place in places for file in (sorted(place.rglob("*")) if place.is_dir() else [place])]
    return [file for file in dict.fromkeys(found) if file.is_file() and not file.name.startswith(".")]


def stamp(files: list[Path]) -> str:
    """Changes when any of the files does, without reading them."""
    return digest(*(f"{file} {(status := file.stat()).st_mtime_ns} {status.st_size}" for file in files))


def bake(options: argparse.Namespace, oven: Oven, sources: list[Path]) -> bool:
    everything = not options.sources
    plan = Plan(options.assets, sources)
    # After an error the plan has gaps, which would pass for missing and for stale files.
    if everything and not plan.errors:
        plan.check_needs()
        oven.remove_all_but(plan.products)
    count, failures = oven.bake(plan.products)
    errors = dict.fromkeys(str(error) for error in plan.errors + failures)
    for error in errors:
        print(error, file=sys.stderr)
    if errors:
        return False
    if count:
        print(f"Baked {count} of {len(plan.products)} files")
    if options.contact and plan.products:
        write_atomically(options.contact, contact.draw(plan.products, options.out))
    return True


def main() -> int:
    options = parse_options()
    sources = files_in(options.sources or [options.assets])
    oven = Oven(options.out, options.cache)

    inputs = stamp(sources + sorted(TOOL.glob("*.py")))
    if options.sources or options.contact or not (oven.is_done("bake", inputs) and oven.is_intact()):
        if not bake(options, oven, sources):
            return 1
        oven.mark_done("bake", inputs)

    if options.layout_checker and not oven.is_done("check", checker := stamp([options.layout_checker])):
        layout_sources = [source for source in sources if kind(options.assets, source) == ".layout"]
        if not layouts.check(options.layout_checker, options.out, layout_sources):
            return 1
        oven.mark_done("check", checker)
    return 0


if __name__ == "__main__":
    sys.exit(main())
