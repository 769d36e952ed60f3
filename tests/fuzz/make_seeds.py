#!/usr/bin/env python3
"""Write the seed corpora of the fuzz targets (tests/fuzz/<name>/corpus/).

  make_seeds.py PICBAKE     PICBAKE: the built tools/picbake (makes the JPEG seeds)

Seeds are small on purpose: a fuzzer mutates them, and the normal test suite
replays every one. Files named fault-* are the inputs that once found a fault;
each says in its name what it does. Running this again gives the same bytes.
"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def write(target, name, data):
    folder = os.path.join(HERE, target, "corpus")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


# ---- PNG -------------------------------------------------------------------

def chunk(kind, data, length=None):
    length = len(data) if length is None else length
    crc = zlib.crc32(kind + data) & 0xFFFFFFFF
    return struct.pack(">I", length) + kind + data + struct.pack(">I", crc)


def png(width, height, colour_type=6, extra=b"", pixel=b"\xff\x00\xff\xff", bkgd_length=None,
        iend_length=None):
    depth = 8
    header = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 0)
    rows = b"".join(b"\x00" + pixel * width for _ in range(height))
    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
    if colour_type == 6:
        out += chunk(b"bKGD", b"\x00\x10\x00\x20\x00\x30", bkgd_length)
    out += extra
    out += chunk(b"IDAT", zlib.compress(rows))
    out += chunk(b"IEND", b"", iend_length)
    return out


def palette_png(width, height):
    header = struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0)
    rows = b"".join(b"\x00" + bytes(i % 2 for i in range(width)) for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"PLTE", b"\xff\x00\xff\x20\x40\x60") + chunk(b"IDAT", zlib.compress(rows)) +
            chunk(b"IEND", b""))


# ---- catalogues ------------------------------------------------------------

def image_catalogue(items):
    out = b"SRGCAT1\0" + struct.pack("<I", len(items))
    for name, pattern_w, pattern_h, transparent, picture in items:
        out += bytes([len(name)]) + name
        out += struct.pack("<HHHHB", pattern_w, pattern_h, 0, 0, transparent) + b"\xff\x00\xff"
        out += struct.pack("<I", len(picture)) + picture
    return out


def wav(samples, data_length=None, riff_length=None, rate=44100):
    data = b"".join(struct.pack("<h", (i * 997) % 4000 - 2000) for i in range(samples))
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate * 2, 2, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt
    body += b"data" + struct.pack("<I", len(data) if data_length is None else data_length) + data
    size = len(body) if riff_length is None else riff_length
    return b"RIFF" + struct.pack("<I", size) + body


def sound_catalogue(items):
    out = b"SRSCAT1\0" + struct.pack("<I", len(items))
    for name, loop, playing, data in items:
        out += bytes([len(name)]) + name + struct.pack("<BH", loop, playing)
        out += struct.pack("<I", len(data)) + data
    return out


# ---- a tiny module ----------------------------------------------------------

def tiny_mod():
    """A four-channel ProTracker module: one pattern, one short sample."""
    title = b"seed".ljust(20, b"\0")
    sample = bytes((i * 16) & 0xFF for i in range(64))
    samples = struct.pack(">22sHbBHH", b"saw", len(sample) // 2, 0, 64, 0, 32)
    samples += b"".join(struct.pack(">22sHbBHH", b"", 0, 0, 0, 0, 1) for _ in range(30))
    orders = bytes([1, 127]) + bytes(128)
    rows = b""
    for row in range(64):
        for channel in range(4):
            if row % 8 == 0 and channel == 0:
                rows += struct.pack(">BBBB", 0x01, 0xAC, 0x10, 0x00)  # sample 1, C-3
            else:
                rows += bytes(4)
    return title + samples + orders + b"M.K." + rows + sample


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    picbake = sys.argv[1]

    # image catalogue
    good = [(b"Key", 2, 2, 1, png(4, 2)), (b"Palette", 0, 0, 0, palette_png(3, 3))]
    write("image_catalogue", "seed-two-items", image_catalogue(good))
    write("image_catalogue", "fault-png-chunk-runs-past-item",
          image_catalogue([(b"Key", 2, 2, 1, png(4, 2, bkgd_length=0x10006))]))
    write("image_catalogue", "fault-png-end-chunk-runs-past-item",
          image_catalogue([(b"Key", 2, 2, 1, png(4, 2, iend_length=0x1000000))]))
    write("image_catalogue", "png-huge-size",
          image_catalogue([(b"Huge", 0, 0, 0, png(4, 2).replace(struct.pack(">II", 4, 2),
                                                               struct.pack(">II", 65535, 65535)))]))
    write("image_catalogue", "name-with-control-bytes",
          image_catalogue([(b"A\0\x1b[2J", 0, 0, 0, png(1, 1))] * 2))

    # sound catalogue
    write("sound_catalogue", "seed-two-sounds",
          sound_catalogue([(b"Tik", 0, 3, wav(64)), (b"Wick", 1, 1, wav(32, rate=22050))]))
    write("sound_catalogue", "fault-wave-asks-for-2gb",
          sound_catalogue([(b"Tik", 0, 1, wav(64, data_length=0x7FFFFFF0))]))
    write("sound_catalogue", "riff-size-past-item",
          sound_catalogue([(b"Tik", 0, 1, wav(64, riff_length=0xFFFFFFF0))]))

    # pictures
    with tempfile.TemporaryDirectory() as tmp:
        svg = os.path.join(tmp, "p.svg")
        with open(svg, "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="16" height="8">'
                    '<rect width="16" height="8" fill="#8a5a2b"/>'
                    '<circle cx="5" cy="4" r="3" fill="#e0c060"/></svg>')
        jpeg_file = os.path.join(tmp, "p.jpg")
        subprocess.run([picbake, svg, jpeg_file, "60"], check=True)
        with open(jpeg_file, "rb") as f:
            jpeg = f.read()
    write("picture", "seed.jpg", jpeg)
    write("picture", "seed.png", png(4, 2))
    write("picture", "seed-palette.png", palette_png(5, 3))
    sof = jpeg.find(b"\xff\xc0")
    huge = bytearray(jpeg)
    huge[sof + 5:sof + 9] = struct.pack(">HH", 65535, 65535)
    write("picture", "jpeg-claims-65535-square", bytes(huge))
    write("picture", "jpeg-cut-in-its-scan", jpeg[:len(jpeg) * 2 // 3])
    write("picture", "png-chunk-runs-past-end", png(4, 2, bkgd_length=0x10006))
    # Formats the game does not ship are refused, whatever the library knows.
    write("picture", "bitmap.bmp", b"BM" + struct.pack("<IHHI", 70, 0, 0, 54) +
          struct.pack("<IiiHHIIiiII", 40, 2, 2, 1, 24, 0, 16, 2835, 2835, 0, 0) + bytes(16))
    write("picture", "gif.gif", b"GIF89a\x01\x00\x01\x00\x00\x00\x00,\x00\x00\x00\x00"
          b"\x01\x00\x01\x00\x00\x02\x02D\x01\x00;")

    # topic files
    entry = bytearray(35)
    up, low = b"     HELLO", b"    WORLD WIDE"
    entry[0] = len(up)
    entry[1:1 + len(up)] = up
    entry[17] = len(low)
    entry[18:18 + len(low)] = low
    write("topic_file", "seed-one-phrase.lsd", bytes(entry) + bytes(17500 - 35))
    write("topic_file", "lengths-above-16.lsd", bytes([0xFF] * 35) * 500)
    write("topic_file", "one-byte-short.lsd", bytes(17499))

    # random lists
    write("random_list", "seed-crlf.dat", b"70's Songs\r\nSoccer Clubs\r\nCountries in Europe\r\n")
    write("random_list", "mixed-line-ends.dat", b"A\nB\rC\r\n\r\nD")
    write("random_list", "paths-and-controls.dat", b"../../outside\r\nDEFTOPIC/x\r\n\0\x1b[2J\r\n..\r\n")

    # web shortcuts
    write("shortcut", "seed.url", b"[InternetShortcut]\r\nURL=https://example.com/sagerun\r\n")
    write("shortcut", "file-scheme.url", b"[InternetShortcut]\nURL=file:///etc/passwd\n")
    write("shortcut", "controls.url", b"[InternetShortcut]\nURL=https://a.example/\x1b[2J x\n")
    write("shortcut", "scheme-in-capitals.url",
          b"[InternetShortcut]\nURL=Https://am\n[Int")
    write("shortcut", "other-section.url", b"[Other]\nURL=https://example.com\n[InternetShortcut]\n")

    # music tracks
    mod = tiny_mod()
    write("music_track", "seed.mod", mod)
    write("music_track", "cut.mod", mod[:1200])
    write("music_track", "not-a-module", b"RIFF\0\0\0\0WAVE")

    # the narration balloons' file
    write_narration_seeds()


def narration_page(lines=(), pictures=()):
    page = bytearray(876)
    for k, text in enumerate(lines):
        page[k * 51] = len(text)
        page[k * 51 + 1:k * 51 + 1 + len(text)] = text
    for m, (name, x, y) in enumerate(pictures):
        at = 768 + m * 36
        page[at] = len(name)
        page[at + 1:at + 1 + len(name)] = name
        page[at + 28:at + 36] = struct.pack("<ii", x, y)
    return bytes(page)


def write_narration_seeds():
    first = narration_page([b"Howdy, Rowdy!", b"", b"Take my gun."], [(b"Gun.jpg", 53, 32)])
    write("narration", "seed-one-page.nar", first + bytes(876 * 99))
    write("narration", "lengths-255.nar", bytes([0xFF]) * 87600)
    odd = narration_page([b"\0\x1b[2J", b"#@~"], [(b"../../etc/passwd", -2**31, 2**31 - 1),
                                                 (b"C:\\GAME\\..\\y.jpg", 0, 0),
                                                 (b"..", 1, 1)])
    write("narration", "picture-paths.nar", odd * 100)
    write("narration", "one-byte-short.nar", first + bytes(876 * 99 - 1))


if __name__ == "__main__":
    main()
