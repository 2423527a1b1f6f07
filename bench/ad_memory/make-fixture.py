#!/usr/bin/env python3
"""Writes a stand-in folder whose ad list names COUNT copies of one WIDTHxHEIGHT picture.

    make-fixture.py FOLDER COUNT WIDTH HEIGHT

The picture is one flat colour, so a 4096 x 4096 PNG is some 65 KB on the wire and 64 MiB once
decoded: what a hostile ad server would send. Each entry names it with its own query, so the app
sees COUNT different addresses; the stand-in serves the one file for all of them. COUNT 0 writes
a list without ads, the baseline. The IP answer is the sample's (Campinas, São Paulo)."""
import os
import shutil
import struct
import sys
import zlib

folder, count, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
here = os.path.dirname(os.path.abspath(__file__))
samples = os.path.join(here, "..", "..", "content", "standin")


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def flat_png(width, height):
    row = b"\x00" + b"\x3c\x78\xb4\xff" * width
    pixels = zlib.compress(row * height, 9)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


os.makedirs(os.path.join(folder, "ads"), exist_ok=True)
os.makedirs(os.path.join(folder, "pictures"), exist_ok=True)
shutil.copytree(os.path.join(samples, "json"), os.path.join(folder, "json"), dirs_exist_ok=True)
with open(os.path.join(folder, "pictures", "flat.png"), "wb") as out:
    out.write(flat_png(width, height))
entries = ",\n".join(
    f'    {{ "url": "{{{{HTTP}}}}/pictures/flat.png?ad={i}", "link": "https://ad{i}.example.com.br/" }}'
    for i in range(count))
with open(os.path.join(folder, "ads", "saopaulocampinas"), "w") as out:
    out.write('{\n  "ads": [\n' + entries + "\n  ]\n}\n")
