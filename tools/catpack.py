#!/usr/bin/env python3
"""Pack the game's catalogues.

  catpack.py images OUT MANIFEST... [--header FILE]   image catalogue ("Data-G", "Letters-G")
  catpack.py sounds OUT MANIFEST... [--header FILE]   sound catalogue ("Data-S")

With --header a C++ header of the packed names is written too (only when its
text changes): the game names every picture and sound through it, so a
misspelt name does not compile.

Image manifest lines:  Name  source.svg|source.png  frameW frameH  [key|opaque] [skip=W,H] [frames=N]
Sound manifest lines:  Name  file.wav  loop(0|1)  maxPlaying
Sources are relative to their manifest.  '#' starts a comment.
The container layout is described in docs/catalogue-format.md.
Any fault stops the build with a message naming the manifest line or source.
"""
import os
import struct
import subprocess
import sys
import zlib

IMAGE_MAGIC = b"SRGCAT1\0"
SOUND_MAGIC = b"SRSCAT1\0"
KEY_COLOUR = (255, 0, 255)
MAX_SIDE = 4096


class PackError(Exception):
    pass


def manifest_lines(path):
    try:
        with open(path, encoding="utf-8") as f:
            for number, raw in enumerate(f, 1):
                line = raw.split("#", 1)[0].strip()
                if line:
                    yield number, line.split()
    except OSError as e:
        raise PackError(f"{path}: cannot read manifest: {e.strerror}")


def png_size(data, where):
    if len(data) < 24 or data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise PackError(f"{where}: not a PNG picture")
    w, h = struct.unpack(">II", data[16:24])
    # Make sure the picture data really decodes (a truncated render is an error).
    pos, idat = 8, b""
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"IDAT":
            idat += data[pos + 8:pos + 8 + length]
        if kind == b"IEND":
            break
        pos += 12 + length
    try:
        zlib.decompress(idat)
    except zlib.error:
        raise PackError(f"{where}: damaged PNG data")
    return w, h


def render(source, where):
    if source.lower().endswith(".png"):
        try:
            with open(source, "rb") as f:
                return f.read()
        except OSError as e:
            raise PackError(f"{where}: cannot read {source}: {e.strerror}")
    if not os.path.isfile(source):
        raise PackError(f"{where}: missing source {source}")
    run = subprocess.run(["rsvg-convert", "--format=png", source],
                         capture_output=True)
    if run.returncode != 0 or not run.stdout:
        msg = run.stderr.decode(errors="replace").strip() or "render failed"
        raise PackError(f"{source}: malformed SVG: {msg}")
    return run.stdout


def frame_count(size, frame, skip):
    step = frame + skip
    return (size + skip) // step if step > 0 else 0


def pack_images(out, manifests, header=None):
    items, seen, names = [], {}, []
    for manifest in manifests:
        base = os.path.dirname(os.path.abspath(manifest))
        for number, fields in manifest_lines(manifest):
            where = f"{manifest}:{number}"
            if len(fields) < 4:
                raise PackError(f"{where}: expected 'Name source frameW frameH [options]'")
            name, source = fields[0], os.path.join(base, fields[1])
            try:
                fw, fh = int(fields[2]), int(fields[3])
            except ValueError:
                raise PackError(f"{where}: frame size must be two whole numbers")
            transparent, skip_w, skip_h, want_frames = True, 0, 0, None
            for opt in fields[4:]:
                if opt == "key":
                    transparent = True
                elif opt == "opaque":
                    transparent = False
                elif opt.startswith("skip="):
                    try:
                        skip_w, skip_h = (int(v) for v in opt[5:].split(","))
                    except ValueError:
                        raise PackError(f"{where}: bad option {opt}")
                elif opt.startswith("frames="):
                    try:
                        want_frames = int(opt[7:])
                    except ValueError:
                        raise PackError(f"{where}: bad option {opt}")
                else:
                    raise PackError(f"{where}: unknown option {opt}")
            if len(name.encode()) > 255:
                raise PackError(f"{where}: name too long")
            key = name.lower()
            if key in seen:
                raise PackError(f"{where}: duplicate name '{name}' (also at {seen[key]})")
            seen[key] = where
            if min(fw, fh, skip_w, skip_h) < 0:
                raise PackError(f"{where}: negative size")
            png = render(source, where)
            w, h = png_size(png, source)
            if not (0 < w <= MAX_SIDE and 0 < h <= MAX_SIDE):
                raise PackError(f"{source}: picture size {w}x{h} out of range")
            cw, ch = fw or w, fh or h
            if cw > w or ch > h:
                raise PackError(f"{where}: frame {cw}x{ch} larger than the sheet {w}x{h}")
            frames = frame_count(w, cw, skip_w) * frame_count(h, ch, skip_h)
            if want_frames is not None and frames < want_frames:
                raise PackError(f"{where}: sheet {w}x{h} holds {frames} frames of {cw}x{ch}, "
                                f"{want_frames} needed")
            names.append((name, frames, cw, ch))
            items.append(struct.pack("<B", len(name.encode())) + name.encode()
                         + struct.pack("<HHHHB3BI", fw, fh, skip_w, skip_h,
                                       1 if transparent else 0, *KEY_COLOUR, len(png))
                         + png)
    write(out, IMAGE_MAGIC, items)
    if header:
        write_image_header(header, names)


def wav_ok(data):
    return len(data) >= 44 and data[:4] == b"RIFF" and data[8:12] == b"WAVE"


def pack_sounds(out, manifests, header=None):
    items, seen, names = [], {}, []
    for manifest in manifests:
        base = os.path.dirname(os.path.abspath(manifest))
        for number, fields in manifest_lines(manifest):
            where = f"{manifest}:{number}"
            if len(fields) != 4:
                raise PackError(f"{where}: expected 'Name file.wav loop maxPlaying'")
            name, source = fields[0], os.path.join(base, fields[1])
            key = name.lower()
            if key in seen:
                raise PackError(f"{where}: duplicate name '{name}' (also at {seen[key]})")
            seen[key] = where
            try:
                loop, count = int(fields[2]), int(fields[3])
            except ValueError:
                raise PackError(f"{where}: loop and maxPlaying must be numbers")
            if loop not in (0, 1) or not 1 <= count <= 64:
                raise PackError(f"{where}: loop must be 0 or 1, maxPlaying 1..64")
            try:
                with open(source, "rb") as f:
                    data = f.read()
            except OSError as e:
                raise PackError(f"{where}: cannot read {source}: {e.strerror}")
            if not wav_ok(data):
                raise PackError(f"{source}: not a WAV file")
            names.append(name)
            items.append(struct.pack("<B", len(name.encode())) + name.encode()
                         + struct.pack("<BHI", loop, count, len(data)) + data)
    write(out, SOUND_MAGIC, items)
    if header:
        write_sound_header(header, names)


def write(out, magic, items):
    tmp = out + ".tmp"
    with open(tmp, "wb") as f:
        f.write(magic + struct.pack("<I", len(items)))
        for item in items:
            f.write(item)
    os.replace(tmp, out)


def identifier(name):
    ident = "".join(c if c.isalnum() or c == "_" else "_" for c in name)
    return ident if ident and not ident[0].isdigit() else "_" + ident


HEADER_TOP = """// Generated by tools/catpack.py from the asset manifests; do not edit.
#pragma once

namespace sagerun {
"""


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


def write_image_header(path, names):
    lines = [HEADER_TOP,
             "// Every picture of the image catalogue: its frames and frame size.",
             "struct TImageName {",
             "    const char* Name;",
             "    int Frames, FrameWidth, FrameHeight;",
             "};", "", "namespace img {"]
    lines += [f'inline constexpr const char* {identifier(n)} = "{n}";' for n, *_ in names]
    lines += ["}  // namespace img", "", "inline constexpr TImageName kImageNames[] = {"]
    lines += [f'    {{"{n}", {f}, {w}, {h}}},' for n, f, w, h in names]
    lines += ["};", "", "}  // namespace sagerun", ""]
    write_if_changed(path, "\n".join(lines))


def write_sound_header(path, names):
    lines = [HEADER_TOP, "namespace snd {"]
    lines += [f'inline constexpr const char* {identifier(n)} = "{n}";' for n in names]
    lines += ["}  // namespace snd", "", "// Every sound of the sound catalogue.",
              "inline constexpr const char* kSoundNames[] = {"]
    lines += [f'    "{n}",' for n in names]
    lines += ["};", "", "}  // namespace sagerun", ""]
    write_if_changed(path, "\n".join(lines))


def main(argv):
    args, header = list(argv[1:]), None
    if "--header" in args:
        i = args.index("--header")
        if i + 1 >= len(args):
            print(__doc__, file=sys.stderr)
            return 2
        header = args[i + 1]
        del args[i:i + 2]
    if len(args) < 2 or args[0] not in ("images", "sounds"):
        print(__doc__, file=sys.stderr)
        return 2
    try:
        (pack_images if args[0] == "images" else pack_sounds)(args[1], args[2:], header)
    except PackError as e:
        print(f"catpack: error: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
