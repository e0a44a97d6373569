"""XML property lists of strings, arrays and dictionaries."""

from xml.sax.saxutils import escape


def _element(value) -> str:
    if isinstance(value, dict):
        entries = "".join(f"<key>{escape(key)}</key>{_element(item)}\n" for key, item in value.items())
        return f"<dict>\n{entries}</dict>"
    if isinstance(value, list):
        return "<array>\n" + "".join(_element(item) + "\n" for item in value) + "</array>"
    return f"<string>{escape(value)}</string>"


def encode(value) -> bytes:
    return f'<?xml version="1.0" encoding="UTF-8"?>\n<plist>\n{_element(value)}\n</plist>\n'.encode()
