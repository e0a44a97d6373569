"""Just enough of the MIDI file format: writing a run of notes, and timing a score."""

import re
import struct

# General MIDI numbers, counted from 0. Add to them as recipes need.
INSTRUMENTS = {
    "celesta": 8, "glockenspiel": 9, "music-box": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "pizzicato": 45, "harp": 46, "kalimba": 108, "applause": 126,
}
DRUMS = {
    "stick": 37, "clap": 39, "hi-hat": 42, "low-conga": 64, "cabasa": 69, "claves": 75,
    "high-woodblock": 76, "low-woodblock": 77, "triangle": 81, "bell-tree": 84,
}

TICKS_PER_BEAT = 480
MICROSECONDS_PER_BEAT = 500_000  # unless a file says otherwise
DRUM_CHANNEL = 9
VELOCITY = 96
NOTE_OFF, NOTE_ON, PROGRAM, PRESSURE, META = 0x80, 0x90, 0xC0, 0xD0, 0xFF
TEMPO, END_OF_TRACK = 0x51, 0x2F


def note_number(name: str) -> int:
    """60 for C4, which is middle C; 61 for C#4 and for Db4."""
    match = re.fullmatch(r"([A-G])([#b]?)([0-8])", name)
    if not match:
        raise ValueError(name)
    letter, accidental, octave = match.groups()
    return 12 * (int(octave) + 1) + "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental]


def _quantity(value: int) -> bytes:
    groups = [value & 0x7F]
    while value := value >> 7:
        groups.insert(0, value & 0x7F | 0x80)
    return bytes(groups)


def write_run(instrument: int | None, notes: list[int], step_seconds: float, hold_seconds: float) -> bytes:
    """A file that plays the notes one after the other; on the drum kit when there is no instrument."""
    channel = DRUM_CHANNEL if instrument is None else 0
    events = []
    for index, note in enumerate(notes):
        events.append((index * step_seconds, [NOTE_ON | channel, note, VELOCITY]))
        events.append((index * step_seconds + hold_seconds, [NOTE_OFF | channel, note, 0]))
    track, now = bytes([0, PROGRAM | channel, instrument or 0]), 0
    for seconds, message in sorted(events):
        tick = round(seconds * 1e6 / MICROSECONDS_PER_BEAT * TICKS_PER_BEAT)
        track += _quantity(tick - now) + bytes(message)
        now = tick
    track += _quantity(TICKS_PER_BEAT) + bytes([META, END_OF_TRACK, 0])
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track


def _read_quantity(stream) -> int:
    value = 0
    while (byte := next(stream)) & 0x80:
        value = (value | byte & 0x7F) << 7
    return value | byte


def duration_seconds(midi: bytes) -> float:
    """The length, to the nearest beat, of a file from abc2midi that keeps one tempo."""
    tracks, ticks_per_beat = struct.unpack(">HH", midi[10:14])
    stream = iter(midi[14:])

    def take(count):
        return bytes(next(stream) for _ in range(count))

    tempo, end = MICROSECONDS_PER_BEAT, 0
    for _ in range(tracks):
        take(len("MTrk") + 4)
        tick, meta = 0, None
        while meta != END_OF_TRACK:
            tick += _read_quantity(stream)
            status = next(stream)
            if status == META:
                meta = next(stream)
                data = take(_read_quantity(stream))
                tempo = int.from_bytes(data, "big") if meta == TEMPO else tempo
            else:
                take(1 if status & 0xF0 in (PROGRAM, PRESSURE) else 2)
        end = max(end, tick)
    return round(end / ticks_per_beat) * tempo / 1e6
