#!/usr/bin/env python3
"""Re-encodes PNG files in place with the smallest of the standard filter choices and zlib at its
highest level and the better of two strategies: the same pixels, fewer bytes for the page to download. Takes 8-bit RGB or RGBA
pictures without interlacing (what the art renderer writes); anything else is left as it is."""
import struct
import sys
import zlib


def chunks(data):
    at = 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        yield kind, data[at + 8:at + 8 + length]
        at += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


def unfilter(raw, width, height, bpp):
    stride = width * bpp
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = previous[i]
            corner = previous[i - bpp] if i >= bpp else 0
            line[i] = (line[i] + (0, left, up, (left + up) // 2, paeth(left, up, corner))[kind]) & 0xFF
        rows.append(line)
        previous = line
    return rows


def filtered(line, previous, bpp, kind):
    out = bytearray(len(line))
    for i, value in enumerate(line):
        left = line[i - bpp] if i >= bpp else 0
        up = previous[i]
        corner = previous[i - bpp] if i >= bpp else 0
        out[i] = (value - (0, left, up, (left + up) // 2, paeth(left, up, corner))[kind]) & 0xFF
    return out


def encode(rows, bpp, adaptive):
    previous = bytearray(len(rows[0]))
    out = bytearray()
    for line in rows:
        if adaptive:
            candidates = [filtered(line, previous, bpp, kind) for kind in range(5)]
            costs = [sum(v if v < 128 else 256 - v for v in c) for c in candidates]
            kind = costs.index(min(costs))
            out += bytes([kind]) + candidates[kind]
        else:
            out += b"\x00" + line
        previous = line
    streams = []
    for strategy in (zlib.Z_DEFAULT_STRATEGY, zlib.Z_FILTERED):
        packer = zlib.compressobj(9, zlib.DEFLATED, 15, 9, strategy)
        streams.append(packer.compress(bytes(out)) + packer.flush())
    return min(streams, key=len)


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def recompress(path):
    data = open(path, "rb").read()
    parts = list(chunks(data))
    header = dict(parts)[b"IHDR"]
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if depth != 8 or colour not in (2, 6) or interlace:
        return
    bpp = 4 if colour == 6 else 3
    rows = unfilter(zlib.decompress(b"".join(body for kind, body in parts if kind == b"IDAT")), width, height, bpp)
    best = min((encode(rows, bpp, adaptive) for adaptive in (True, False)), key=len)
    result = data[:8] + chunk(b"IHDR", header) + chunk(b"IDAT", best) + chunk(b"IEND", b"")
    if len(result) < len(data):
        open(path, "wb").write(result)


for name in sys.argv[1:]:
    recompress(name)
