"""Gives every picture of the help pages named on the command line the width
and height of its PNG file, so a page lays out at once and at the picture's
own size after scripts/screenshots.sh has taken the pictures again.
  helpimagesizes.py help/*.html"""

import pathlib
import re
import struct
import sys

IMG = re.compile(r'<img\b[^>]*>')


def png_size(path):
    # The IHDR chunk comes first: width and height, big-endian, after the
    # 8-byte signature and the chunk's length and type.
    header = path.read_bytes()[:24]
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path} is not a PNG file")
    return struct.unpack(">II", header[16:24])


def sized(tag, folder):
    source = re.search(r'\bsrc="([^"]+)"', tag).group(1)
    width, height = png_size(folder / source)
    for name, value in (("width", width), ("height", height)):
        tag = re.sub(rf'\b{name}="\d*"', f'{name}="{value}"', tag)
    return tag


def main(pages):
    for page in map(pathlib.Path, pages):
        text = page.read_text(encoding="utf-8")
        updated = IMG.sub(lambda m: sized(m.group(0), page.parent), text)
        if updated != text:
            page.write_text(updated, encoding="utf-8")
            print(page)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
