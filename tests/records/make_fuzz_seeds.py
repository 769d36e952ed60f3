#!/usr/bin/env python3
"""Writes the seed corpora of the record fuzzers into tests/fuzz/<reader>/corpus/:
for each reader a valid file, a short one, a damaged one and one out of range.
Run it again after changing a record layout; the files are kept in the repository."""

import pathlib
import struct

ROOT = pathlib.Path(__file__).resolve().parents[2] / "tests" / "fuzz"


def short_string(text, width):
    data = text.encode("ascii")
    return bytes([len(data)]) + data + bytes(width - len(data))


def names(slots, done=(0,) * 6, lengths=None):
    out = b""
    for k in range(6):
        name = slots[k] if k < len(slots) else ""
        field = short_string(name, 12) if len(name) <= 12 else bytes([len(name)]) + name.encode()[:12]
        if lengths and lengths[k] is not None:
            field = bytes([lengths[k]]) + field[1:]
        out += field
    return out + bytes(done)


def options(sound=1, music=1, sfx=6, mus=4, full=1, player=1, pad=b"\0\0"):
    return struct.pack("<BB2siiBB2s", sound, music, pad, sfx, mus, full, player, pad)


def hall(entries):
    names_part = b"".join(short_string(n, 255) for n, _ in entries)
    return names_part + b"".join(struct.pack("<i", s) for _, s in entries)


DEFAULT_CAREER = [("ANONYMOUS", s) for s in (7000, 6000, 5000, 4000, 3000, 2000, 1000, 500)]


def save(level=2, money=1234, restarts=10, items=(1, 0, 3, 0, 2), adder=37, day=17, month=3,
         year=1859, ttype=1, tname="SOCCER CLUBS", tfile="Soccer Clubs.lsd", cat=1):
    out = struct.pack("<iii", level, money, restarts) + bytes(items) + bytes(3)
    out += struct.pack("<iiiiB", adder, day, month, year, ttype)
    out += short_string(tname, 255) + short_string(tfile, 255) + bytes(3) + struct.pack("<i", cat)
    assert len(out) == 556
    return out


def write(reader, files):
    folder = ROOT / reader / "corpus"
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in files.items():
        (folder / name).write_bytes(data)


write("names", {
    "valid": names(["ANN", "BOB", "JOHN WAYNE 2"], (1, 0, 1, 0, 0, 0)),
    "full": names(["ABCDEFGHIJKL", "B", "C", "D", "E", "F"]),
    "empty": names([]),
    "short": names(["ANN"])[:50],
    "length-over-12": names(["ANNABELLELEEX"], lengths=[13, None, None, None, None, None]),
    "length-255": names(["ABCDEFGHIJKL"], lengths=[255, None, None, None, None, None]),
    "path-name": names(["ANN", "../X"]),
    "twice": names(["ANN", "ANN"]),
})
write("options", {
    "valid": options(),
    "lowest": options(0, 0, 1, 1, 0, 0, b"\xab\xcd"),
    "short": options()[:9],
    "volume-0": options(sfx=0),
    "volume-huge": options(mus=0x7FFFFFFF),
    "player-255": options(player=255),
})
write("halloffame", {
    "default": hall(DEFAULT_CAREER),
    "versus": hall([("PAT", 12)] + [("ANONYMOUS", s) for s in (8, 7, 6, 5, 4, 3, 2)]),
    "empty-entries": hall(DEFAULT_CAREER[:6] + [("", 0), ("", 0)]),
    "short": hall(DEFAULT_CAREER)[:2079],
    "negative": hall(DEFAULT_CAREER[:7] + [("PAT", -1)]),
    "out-of-order": hall(DEFAULT_CAREER[:2] + [("PAT", 9000)] + DEFAULT_CAREER[3:]),
    "lower-case": hall([("pat", 8000)] + DEFAULT_CAREER[1:]),
})
write("careersave", {
    "valid": save(),
    "limits": save(level=30, money=0x7FFFFFFF, restarts=0, items=(3,) * 5, day=31, month=12, year=9999,
                   ttype=3, tname="", tfile=""),
    "short": save()[:555],
    "level-0": save(level=0),
    "item-9": save(items=(9, 0, 0, 0, 0)),
    "negative-money": save(money=-1),
    "path-topic": save(tfile="../../etc/passwd"),
})
