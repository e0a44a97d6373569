"""*.texts: all of them together make the thirteen language tables."""

from pathlib import Path

import plist
from product import Place, Product, SourceError, read_sections, ready_made

TABLE_NAMES = {
    "zh": "zhongwen", "en": "yingyu", "ar": "alaboyu", "pt": "putaoyayu", "es": "xibanyayu",
    "vi": "yuenanyu", "id": "yinniyu", "ru": "eyu", "fr": "fayu", "ko": "hanyu", "ja": "riyu",
    "th": "taiyu", "de": "deyu",
}


def plan(sources: list[Path]) -> list[Product]:
    tables = {language: [] for language in TABLE_NAMES}
    defined = {}
    for source in sources:
        for text in read_sections(source):
            if text.name in defined:
                raise SourceError(text.place, f"[{text.name}] is already defined at {defined[text.name]}")
            defined[text.name] = text.place
            translations = text.entries(TABLE_NAMES)
            if missing := [language for language in TABLE_NAMES if language not in translations]:
                raise SourceError(text.place, f"[{text.name}] lacks {' '.join(missing)}")
            for language, (_, words) in translations.items():
                tables[language].append({"id": text.name, "info": words.replace("\\n", "\n")})
    return [
        ready_made(f"language/language_{TABLE_NAMES[language]}.xml", Place(sources[0]), plist.encode(table))
        for language, table in tables.items()
    ]
