#!/usr/bin/env python3
"""topicc - the topic compiler of Sagerun.

Turns a topic source (a text file of phrases) into a topic file of the game,
and writes the default random topic list "RandomAllList.dat".

Source format (UTF-8 or ASCII text, LF or CR LF line ends):
  - lines starting with '#' are comments, blank lines are ignored;
  - every other line is one phrase: one row, or two rows separated by '|';
  - each row holds at most 16 characters of A-Z (upper case), space,
    apostrophe (') and hyphen (-); spaces around a row are ignored;
  - a phrase has at least 4 letters over its rows; no phrase twice;
  - a topic holds 10 to 500 phrases.

Topic file: 500 entries of 35 bytes (17500 bytes in all). Entry: upper row
length (1 byte), upper row (16 bytes), lower row length (1), lower row (16),
used mark (1). Rows are stored centred on the 16 columns of the shelf; bytes
after a row's length are zero; used marks are 0.
"""

from __future__ import annotations

import argparse
import hashlib
import os
import sys
import tempfile
from pathlib import Path

ROW_WIDTH = 16
ENTRY_COUNT = 500
ENTRY_SIZE = 35
RECORD_SIZE = ENTRY_COUNT * ENTRY_SIZE  # 17500
MIN_LETTERS = 4
MIN_PHRASES = 10
MAX_PHRASES = ENTRY_COUNT
ALLOWED = set("ABCDEFGHIJKLMNOPQRSTUVWXYZ '-")

# Bump when the produced bytes change for the same source, so installed
# topics are rewritten (which resets their usage marks).
FORMAT_VERSION = "sagerun-topic-1"

# The 64 installed topics in the order of the random topic list tree; the
# first six categories are built-in topics (DEFTOPIC), the last one holds the
# extra topics (MISCTOPIC).
TOPIC_TREE = [
    ("MUSIC", "DEFTOPIC", ["70's Songs", "80's Songs", "90's and 00's Songs",
                           "Songs of the Beatles", "All-time Singers", "Group Bands"]),
    ("MOVIES", "DEFTOPIC", ["70's Movies", "80's Movies", "90's and 00's Movies",
                            "Actors", "Actresses"]),
    ("TV SHOWS", "DEFTOPIC", ["70's TV Shows", "80's TV Shows", "90's and 00's TV Shows"]),
    ("SPORTS", "DEFTOPIC", ["Types of Sports", "Types of Martial Arts", "Male Tennis Players",
                            "Female Tennis Players", "NBA Players", "NBA Teams", "NFL Teams",
                            "Baseball Teams", "Male Golfers", "Female Golfers", "NHL Teams",
                            "F1 Drivers", "Soccer Players", "Soccer Clubs", "Boxers"]),
    ("UNITED STATES", "DEFTOPIC", ["US Presidents", "US States & Capital Cities",
                                   "US Principal Cities", "US Places of Interest"]),
    ("WORLD", "DEFTOPIC", ["Countries in America", "Countries in Europe", "Countries in Asia",
                           "Countries in Africa", "Countries in Oceania", "Public Figures",
                           "Famous Places"]),
    ("MISCELLANEOUS", "MISCTOPIC", ["Animals", "Astronomy", "Birds", "Cat Breeds",
                                    "Clothing Brands", "Colors", "Comics & Cartoons",
                                    "Computer Terms", "Dinosaurs", "Dog Breeds",
                                    "Fashion Designers", "Flowers", "Fortune 500 Companies",
                                    "Fruits", "Human Anatomy", "Insects",
                                    "International Companies", "Literatures",
                                    "Musical Instruments", "Physics Terms", "Rocks & Minerals",
                                    "Shoe Brands", "US Magazines", "Vegetables"]),
]


def all_topics():
    """(name, folder) of the 64 installed topics, in tree order."""
    return [(name, folder) for _, folder, names in TOPIC_TREE for name in names]


class SourceError(Exception):
    pass


# ---- rows -------------------------------------------------------------------

def is_letter(c: str) -> bool:
    """A letter A-Z after ASCII upper-casing (never Unicode case rules)."""
    return "A" <= c <= "Z" or "a" <= c <= "z"


def count_letters(row: str) -> int:
    return sum(1 for c in row if is_letter(c))


def centre_row(row: str) -> str:
    """The editor's centring: the span from the first to the last letter,
    apostrophe or hyphen gets (16 - span) / 2 leading spaces (toward zero,
    never negative); the result is cut to 16; a row without letters is empty."""
    row = row.strip(" ")
    if count_letters(row) == 0:
        return ""
    shown = [i for i, c in enumerate(row) if is_letter(c) or c in "'-"]
    span = shown[-1] - shown[0] + 1
    lead = max(0, int((ROW_WIDTH - span) / 2))  # int() truncates toward zero
    stored = (" " * lead + row)[:ROW_WIDTH]
    return stored if count_letters(stored) > 0 else ""


def encode(phrases) -> bytes:
    """The 17500-byte record of (upper, lower) stored rows, used marks 0."""
    out = bytearray(RECORD_SIZE)
    for k, (up, low) in enumerate(phrases[:ENTRY_COUNT]):
        base = k * ENTRY_SIZE
        for offset, row in ((0, up), (17, low)):
            data = row.encode("ascii")[:ROW_WIDTH]
            out[base + offset] = len(data)
            out[base + offset + 1: base + offset + 1 + len(data)] = data
        out[base + 34] = 0
    return bytes(out)


# ---- sources ----------------------------------------------------------------

def parse_source(path: Path):
    """Returns (phrases, errors): phrases as stored (centred) row pairs,
    errors as 'file:line: reason' texts."""
    errors = []
    phrases = []
    seen = {}
    try:
        raw = path.read_bytes()
    except OSError as e:
        return [], [f"{path}: cannot read the source ({e.strerror})"]
    lines = raw.replace(b"\r\n", b"\n").replace(b"\r", b"\n").split(b"\n")
    for number, data in enumerate(lines, start=1):
        def bad(reason):
            errors.append(f"{path}:{number}: {reason}")
        try:
            line = data.decode("utf-8")
        except UnicodeDecodeError:
            bad("bad character (not plain ASCII text)")
            continue
        if line.strip() == "" or line.lstrip().startswith("#"):
            continue
        line = line.strip(" \t")
        wrong = sorted({c for c in line if c not in ALLOWED and c != "|"})
        if wrong:
            shown = ", ".join(repr(c) for c in wrong)
            hint = " (use upper case)" if any("a" <= c <= "z" for c in wrong) else ""
            bad(f"bad character {shown}{hint}; allowed are A-Z, space, apostrophe, hyphen and one '|'")
            continue
        parts = line.split("|")
        if len(parts) > 2:
            bad("more than two rows (more than one '|')")
            continue
        rows = [p.strip(" ") for p in parts] + [""] * (2 - len(parts))
        problem = False
        for label, row in zip(("upper", "lower"), rows):
            if len(row) > ROW_WIDTH:
                bad(f"{label} row too long ({len(row)} characters, at most {ROW_WIDTH}): {row!r}")
                problem = True
            elif row and count_letters(row) == 0:
                bad(f"{label} row has no letters: {row!r}")
                problem = True
        if problem:
            continue
        letters = count_letters(rows[0]) + count_letters(rows[1])
        if letters < MIN_LETTERS:
            bad(f"fewer than {MIN_LETTERS} letters ({letters})")
            continue
        stored = (centre_row(rows[0]), centre_row(rows[1]))
        if stored in seen:
            bad(f"duplicate of line {seen[stored]}")
            continue
        seen[stored] = number
        if len(phrases) == MAX_PHRASES:
            bad(f"more than {MAX_PHRASES} phrases")
            continue
        phrases.append(stored)
    if not errors and len(phrases) < MIN_PHRASES:
        errors.append(f"{path}: fewer than {MIN_PHRASES} phrases ({len(phrases)})")
    return phrases, errors


def compile_source(path: Path) -> bytes:
    phrases, errors = parse_source(path)
    if errors:
        raise SourceError("\n".join(errors))
    return encode(phrases)


# ---- files ------------------------------------------------------------------

def write_atomically(target: Path, data: bytes):
    """Temporary file in the same folder, flushed, renamed over the target."""
    target.parent.mkdir(parents=True, exist_ok=True)
    fd, tmp = tempfile.mkstemp(prefix="." + target.name + ".tmp-", dir=target.parent)
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
            f.flush()
            os.fsync(f.fileno())
        os.chmod(tmp, 0o644)
        os.replace(tmp, target)
    except BaseException:
        try:
            os.unlink(tmp)
        except OSError:
            pass
        raise
    try:
        dfd = os.open(target.parent, os.O_RDONLY | os.O_DIRECTORY)
        try:
            os.fsync(dfd)
        finally:
            os.close(dfd)
    except OSError:
        pass


def source_hash(path: Path) -> str:
    h = hashlib.sha256()
    h.update(FORMAT_VERSION.encode())
    h.update(b"\0")
    h.update(path.read_bytes())
    return h.hexdigest()


def is_topic_file(path: Path) -> bool:
    try:
        st = path.lstat()
    except OSError:
        return False
    import stat
    return stat.S_ISREG(st.st_mode) and st.st_size >= RECORD_SIZE


def find_source(sources: Path, folder: str, name: str):
    """The source of a topic, matched without regard to letter case."""
    d = sources / folder
    wanted = (name + ".txt").lower()
    try:
        for entry in sorted(os.listdir(d)):
            if entry.lower() == wanted:
                return d / entry
    except OSError:
        pass
    return None


def missing_topics(sources: Path):
    problems = []
    for name, folder in all_topics():
        if find_source(sources, folder, name) is None:
            other = "MISCTOPIC" if folder == "DEFTOPIC" else "DEFTOPIC"
            if find_source(sources, other, name) is not None:
                problems.append(f"topic {name!r} must be in {folder}/, not in {other}/")
            else:
                problems.append(f"topic {name!r} has no source {folder}/{name}.txt")
    return problems


# ---- commands ---------------------------------------------------------------

def cmd_check(args):
    failed = False
    for src in args.sources:
        phrases, errors = parse_source(Path(src))
        for e in errors:
            print(e, file=sys.stderr)
        if errors:
            failed = True
        elif not args.quiet:
            print(f"{src}: {len(phrases)} phrases, OK")
    return 1 if failed else 0


def cmd_compile(args):
    try:
        data = compile_source(Path(args.source))
    except SourceError as e:
        print(e, file=sys.stderr)
        return 1
    write_atomically(Path(args.output), data)
    return 0


def cmd_install(args):
    src, out, stamp = Path(args.source), Path(args.output), Path(args.stamp)
    try:
        data = compile_source(src)
    except SourceError as e:
        print(e, file=sys.stderr)
        return 1
    digest = source_hash(src)
    try:
        previous = stamp.read_text().strip()
    except OSError:
        previous = ""
    if previous == digest and is_topic_file(out):
        # Same source as the installed file: keep the usage marks the game
        # has written since; only refresh the time for the build tool.
        os.utime(out)
    else:
        write_atomically(out, data)
    write_atomically(stamp, (digest + "\n").encode())
    return 0


def cmd_randomlist(args):
    problems = missing_topics(Path(args.sources)) if args.sources else []
    for p in problems:
        print(("error: " if args.require_all else "warning: ") + p, file=sys.stderr)
    if problems and args.require_all:
        return 1
    text = "".join(name + "\r\n" for name, _ in all_topics())
    write_atomically(Path(args.output), text.encode("ascii"))
    return 0


def cmd_checknames(args):
    problems = missing_topics(Path(args.sources))
    for p in problems:
        print(p)
    return 1 if problems and args.strict else 0


def cmd_names(args):
    for name, folder in all_topics():
        print(f"{folder}\t{name}")
    return 0


def main(argv=None):
    parser = argparse.ArgumentParser(
        prog="topicc.py",
        description="Compile Sagerun topic sources (.txt) into topic files (.lsd) and "
                    "write the default random topic list.",
        epilog="Examples:\n"
               "  topicc.py check assets/topics/MISCTOPIC/Birds.txt\n"
               "  topicc.py check assets/topics/*/*.txt\n"
               "  topicc.py compile 'assets/topics/DEFTOPIC/NBA Teams.txt' /tmp/NBA.lsd\n"
               "  topicc.py checknames --sources assets/topics",
        formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)

    p = sub.add_parser("check", help="check sources; print file:line: reason for every bad line")
    p.add_argument("sources", nargs="+", help="topic source files (.txt)")
    p.add_argument("-q", "--quiet", action="store_true", help="print errors only")
    p.set_defaults(func=cmd_check)

    p = sub.add_parser("compile", help="compile one source into a topic file (always written)")
    p.add_argument("source")
    p.add_argument("output")
    p.set_defaults(func=cmd_compile)

    p = sub.add_parser("install",
                       help="compile into the game folder; keep an installed file whose "
                            "source is unchanged (its usage marks stay)")
    p.add_argument("source")
    p.add_argument("output")
    p.add_argument("--stamp", required=True, help="file that keeps the hash of the installed source")
    p.set_defaults(func=cmd_install)

    p = sub.add_parser("randomlist", help="write RandomAllList.dat (the 64 topics, CR LF)")
    p.add_argument("output")
    p.add_argument("--sources", help="source tree (with DEFTOPIC/ and MISCTOPIC/) to check")
    p.add_argument("--require-all", action="store_true",
                   help="fail when one of the 64 topics has no source (default: warn)")
    p.set_defaults(func=cmd_randomlist)

    p = sub.add_parser("checknames", help="list the 64 topics that have no source")
    p.add_argument("--sources", required=True)
    p.add_argument("--strict", action="store_true", help="exit 1 when one is missing")
    p.set_defaults(func=cmd_checknames)

    p = sub.add_parser("names", help="print the 64 installed topics and their folders")
    p.set_defaults(func=cmd_names)

    args = parser.parse_args(argv)
    return args.func(args)


if __name__ == "__main__":
    sys.exit(main())
