#!/usr/bin/env python3
"""Compile the narration texts into the balloon file "Balloon.nar".

  narrc.py [options] OUT SOURCE...
      e.g. narrc.py --art assets/art/narration/images.txt \\
               --pictures assets/narration/pictures build/game/DATA/NARRATION/Balloon.nar \\
               assets/narration/*.story

  --art MANIFEST     the narration art manifest; the balloon's width is read
                     from its "WordBalloonParts" line (default: the one next
                     to this tool in the repository)
  --pictures DIR     where the balloon pictures' sources (<Name>.svg) lie; a
                     page naming a picture without a source there is refused
  --require A-B      every page from A to B must be written (default 1-65,
                     the pages the career tells)
  --widths           print every line's width in pixels instead of writing

The file
--------
100 pages of 876 bytes, page 1 first, nothing else (87600 bytes).  A page
holds 15 lines of 51 bytes (a length byte 0..50 and 50 characters), 3 unused
bytes, then 3 pictures of 36 bytes each: the file name (a length byte 0..27
and 27 characters), X and Y (32-bit signed little-endian, from the balloon's
top-left corner).  Bytes past a length are zero.  Unwritten pages are empty.

Sources
-------
Plain text; a line starting with '#' is a comment.

  page N SPEAKER        starts page N (1..100); SPEAKER says who talks (uncle,
                        rowdy, mexican, indian, oldman, boss, barrel), for
                        the writer: the career decides who shows the page
  any other line        a line of the balloon, as it is
  _                     an empty line, wherever it stands (plain empty lines
                        count only between two lines of text)
  picture NAME X Y      a picture of the narration folder (NAME with its
                        extension, e.g. "Gun.jpg") at (X, Y) in the balloon

The balloon draws each character with the narration font and advances by the
character's width (table below); a line starts 15 px into the balloon and
must end 15 px before its right edge.  The balloon grows by 17 px a line.
The tool refuses, naming the source, line and page: a line wider than the
balloon, longer than 50 characters or holding a character the font cannot
draw; more than 15 lines; a picture name longer than 27 characters, without
a source, outside the balloon or over a line of text; a page written twice
or missing.  Nothing is written then.
"""
import os
import re
import struct
import sys
import tempfile

PAGES = 100
PAGE_SIZE = 876
FILE_SIZE = PAGES * PAGE_SIZE
LINES = 15
LINE_CHARS = 50
LINE_SIZE = 51
PICTURES = 3
PICTURE_AT = 768
PICTURE_SIZE = 36
NAME_CHARS = 27

# Where the text stands in the balloon and how the balloon grows.
TEXT_ADJUST_X = 15
TEXT_ADJUST_Y = 15
LINE_GAP = 17
TOP_PART = 12
MIDDLE_PART = 17
BOTTOM_BODY = 13  # the bottom part's body above its pointer

# The narration font: the advance of every character it can draw.
WIDTHS = {}
for width, chars in [
        (3, "!',.:l"), (4, " ()i"), (5, "jt"), (6, '"*-/1?fnpqrs'),
        (7, "3LPcdegkouvz"), (8, "$&24678BCEFIKSYZabhxy"),
        (9, "059AGJRTUVXw"), (10, "DHNm"), (11, "MO"), (12, "QW")]:
    for c in chars:
        WIDTHS[c] = width

SPEAKERS = {"uncle", "rowdy", "mexican", "indian", "oldman", "boss", "barrel"}


class SourceError(Exception):
    pass


def line_width(text):
    return sum(WIDTHS.get(c, 0) for c in text)


def balloon_width(manifest):
    with open(manifest, encoding="utf-8") as f:
        for raw in f:
            parts = raw.split()
            if parts and parts[0] == "WordBalloonParts":
                return int(parts[2])
    raise SourceError(f"{manifest}: no WordBalloonParts line")


def svg_size(path):
    with open(path, encoding="utf-8") as f:
        head = f.read(4096)
    m = re.search(r"<svg\b[^>]*>", head, re.S)
    if not m:
        return None
    w = re.search(r'\bwidth="(\d+)', m.group(0))
    h = re.search(r'\bheight="(\d+)', m.group(0))
    return (int(w.group(1)), int(h.group(1))) if w and h else None


class Page:
    def __init__(self, number, speaker, where):
        self.number = number
        self.speaker = speaker
        self.where = where
        self.lines = []        # (text, where)
        self.pictures = []     # (name, x, y, where)

    def text_lines(self):
        lines = list(self.lines)
        while lines and lines[-1][0] == "" and not lines[-1][2]:
            lines.pop()
        while lines and lines[0][0] == "" and not lines[0][2]:
            lines.pop(0)
        return [(t, w) for t, w, _ in lines]


def read_sources(paths):
    pages = {}
    for path in paths:
        page = None
        with open(path, encoding="utf-8") as f:
            for n, raw in enumerate(f, 1):
                where = f"{path}:{n}"
                line = raw.rstrip("\r\n").rstrip()
                if line.startswith("#"):
                    continue
                head = line.split()
                if head and head[0] == "page":
                    if len(head) != 3 or not head[1].isdigit():
                        raise SourceError(f"{where}: write 'page N SPEAKER'")
                    number = int(head[1])
                    if not 1 <= number <= PAGES:
                        raise SourceError(f"{where}: page {number} is not one of 1..{PAGES}")
                    if head[2] not in SPEAKERS:
                        raise SourceError(f"{where}: unknown speaker '{head[2]}' "
                                          f"(one of {', '.join(sorted(SPEAKERS))})")
                    if number in pages:
                        raise SourceError(f"{where}: page {number} is written twice "
                                          f"(first at {pages[number].where})")
                    page = Page(number, head[2], where)
                    pages[number] = page
                    continue
                if page is None:
                    if line:
                        raise SourceError(f"{where}: text before the first 'page' line")
                    continue
                if head and head[0] == "picture":
                    if len(head) != 4 or not re.fullmatch(r"-?\d+", head[2]) \
                            or not re.fullmatch(r"-?\d+", head[3]):
                        raise SourceError(f"{where}: write 'picture NAME X Y'")
                    page.pictures.append((head[1], int(head[2]), int(head[3]), where))
                    continue
                if line.strip() == "_":
                    page.lines.append(("", where, True))
                else:
                    page.lines.append((line, where, False))
    return pages


def check_page(page, text_width, width, picture_dir):
    lines = page.text_lines()
    if len(lines) > LINES:
        raise SourceError(f"{lines[LINES][1]}: page {page.number} has {len(lines)} lines, "
                          f"a balloon holds {LINES}")
    for k, (text, where) in enumerate(lines, 1):
        for c in text:
            if c not in WIDTHS:
                raise SourceError(f"{where}: page {page.number} line {k}: the narration font "
                                  f"has no '{c}'")
        if len(text) > LINE_CHARS:
            raise SourceError(f"{where}: page {page.number} line {k} has {len(text)} "
                              f"characters, at most {LINE_CHARS} fit")
        if line_width(text) > text_width:
            raise SourceError(f"{where}: page {page.number} line {k} is {line_width(text)} px "
                              f"wide, the balloon holds {text_width} px: \"{text}\"")
    count = len(lines)
    while count and not lines[count - 1][0]:
        count -= 1
    if len(page.pictures) > PICTURES:
        raise SourceError(f"{page.pictures[PICTURES][3]}: page {page.number} has more than "
                          f"{PICTURES} pictures")
    body = TOP_PART + count * MIDDLE_PART + BOTTOM_BODY
    for name, x, y, where in page.pictures:
        if len(name) > NAME_CHARS or not re.fullmatch(r"[A-Za-z0-9_.-]+", name) \
                or name.startswith("."):
            raise SourceError(f"{where}: page {page.number}: '{name}' is no picture name "
                              f"(1..{NAME_CHARS} of A-Z a-z 0-9 _ . -)")
        if picture_dir is None:
            continue
        source = os.path.join(picture_dir, os.path.splitext(name)[0] + ".svg")
        if not os.path.isfile(source):
            raise SourceError(f"{where}: page {page.number}: picture '{name}' has no source "
                              f"{source}")
        size = svg_size(source)
        if size is None:
            continue
        w, h = size
        if x < 0 or y < 0 or x + w > width or y + h > body:
            raise SourceError(f"{where}: page {page.number}: picture '{name}' ({w} x {h} at "
                              f"{x}, {y}) leaves the balloon ({width} x {body})")
        for k, (text, _) in enumerate(lines[:count], 1):
            top = TEXT_ADJUST_Y + (k - 1) * LINE_GAP
            if text and y < top + LINE_GAP and top < y + h:
                raise SourceError(f"{where}: page {page.number}: picture '{name}' covers "
                                  f"line {k}")
    return [t for t, _ in lines[:count]]


def pascal(text, size):
    data = text.encode("ascii")
    return bytes([len(data)]) + data + bytes(size - len(data))


def encode(pages):
    out = bytearray(FILE_SIZE)
    for number, (lines, pictures) in pages.items():
        at = (number - 1) * PAGE_SIZE
        for k, text in enumerate(lines):
            out[at + k * LINE_SIZE:at + (k + 1) * LINE_SIZE] = pascal(text, LINE_SIZE - 1)
        for m, (name, x, y) in enumerate(pictures):
            p = at + PICTURE_AT + m * PICTURE_SIZE
            out[p:p + NAME_CHARS + 1] = pascal(name, NAME_CHARS)
            out[p + 28:p + 36] = struct.pack("<ii", x, y)
    assert len(out) == FILE_SIZE
    return bytes(out)


def write_atomic(path, data):
    folder = os.path.dirname(os.path.abspath(path))
    os.makedirs(folder, exist_ok=True)
    fd, tmp = tempfile.mkstemp(dir=folder, prefix=".narrc-")
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
        os.chmod(tmp, 0o644)
        os.replace(tmp, path)
    except BaseException:
        os.unlink(tmp)
        raise


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    manifest = os.path.join(here, "..", "assets", "art", "narration", "images.txt")
    picture_dir = None
    first, last = 1, 65
    widths_only = False
    args = []
    i = 0
    while i < len(argv):
        a = argv[i]
        if a in ("--art", "--pictures", "--require") and i + 1 < len(argv):
            value = argv[i + 1]
            i += 2
            if a == "--art":
                manifest = value
            elif a == "--pictures":
                picture_dir = value
            else:
                m = re.fullmatch(r"(\d+)-(\d+)", value)
                if not m:
                    print("narrc: --require takes A-B", file=sys.stderr)
                    return 2
                first, last = int(m.group(1)), int(m.group(2))
            continue
        if a == "--widths":
            widths_only = True
        elif a.startswith("--"):
            print(f"narrc: unknown option {a}", file=sys.stderr)
            return 2
        else:
            args.append(a)
        i += 1
    if len(args) < (1 if widths_only else 2):
        print(__doc__, file=sys.stderr)
        return 2
    out, sources = (None, args) if widths_only else (args[0], args[1:])
    try:
        width = balloon_width(manifest)
        text_width = width - 2 * TEXT_ADJUST_X
        pages = read_sources(sources)
        if widths_only:
            for number in sorted(pages):
                for k, (text, _) in enumerate(pages[number].text_lines(), 1):
                    print(f"{number:3} {k:2} {line_width(text):3}/{text_width} {text}")
            return 0
        missing = [n for n in range(first, last + 1) if n not in pages]
        if missing:
            raise SourceError(f"pages not written: {', '.join(map(str, missing))}")
        compiled = {}
        for number, page in pages.items():
            lines = check_page(page, text_width, width, picture_dir)
            compiled[number] = (lines, [(n, x, y) for n, x, y, _ in page.pictures])
        write_atomic(out, encode(compiled))
    except SourceError as e:
        print(f"narrc: {e}", file=sys.stderr)
        return 1
    except OSError as e:
        print(f"narrc: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
