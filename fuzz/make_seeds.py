#!/usr/bin/env python3
"""Writes the starting seeds of the picture, PNG and sound fuzz targets: small valid bitmaps,
JPEGs (through cjpeg), PNGs of every colour type, an Exif block and WAVE files of many kinds (the sound reader plays 8- and 16-bit PCM
and refuses the others, which still lead the fuzzer through its checks). Run once by hand; the
fuzz campaign (scripts/fuzz) then adds and minimises entries in the same folders."""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

root = os.path.dirname(os.path.abspath(__file__))
pictures = os.path.join(root, "seeds", "picture")
sounds = os.path.join(root, "seeds", "sound")
pngs = os.path.join(root, "seeds", "png")


def colour(x, y):
    return ((x * 40) & 0xFF, (y * 60) & 0xFF, ((x + y) * 25) & 0xFF)


def bmp(width, height, bits, top_down):
    palette = []
    if bits == 8:
        for y in range(height):
            for x in range(width):
                if colour(x, y) not in palette:
                    palette.append(colour(x, y))
    stride = (width * bits + 31) // 32 * 4
    offset = 14 + 40 + 4 * len(palette)
    rows = []
    order = range(height) if top_down else range(height - 1, -1, -1)
    for y in order:
        row = bytearray()
        for x in range(width):
            r, g, b = colour(x, y)
            row += bytes([b, g, r]) if bits == 24 else bytes([palette.index((r, g, b))])
        rows.append(bytes(row.ljust(stride, b"\0")))
    pixels = b"".join(rows)
    header = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, -height if top_down else height, 1, bits, 0,
                       len(pixels), 2835, 2835, len(palette), 0)
    table = b"".join(bytes([b, g, r, 0]) for r, g, b in palette)
    return header + info + table + pixels


def ppm(width, height, grey):
    body = bytearray()
    for y in range(height):
        for x in range(width):
            r, g, b = colour(x, y)
            body += bytes([(r + g + b) // 3]) if grey else bytes([r, g, b])
    return (b"P5" if grey else b"P6") + b"\n%d %d\n255\n" % (width, height) + bytes(body)


def jpeg(name, width, height, grey, *options):
    with tempfile.NamedTemporaryFile(suffix=".pnm") as source:
        source.write(ppm(width, height, grey))
        source.flush()
        out = os.path.join(pictures, name)
        subprocess.run(["cjpeg", "-quality", "50", *options, "-outfile", out, source.name], check=True)


def png(width, height, colour_type, depth, palette=b"", transparency=b""):
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour_type]
    row_bytes = (width * channels * depth + 7) // 8
    raw = b"".join(b"\0" + bytes((x * 37 + y * 11) & 0xFF for x in range(row_bytes)) for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 0))
    if palette:
        out += chunk(b"PLTE", palette)
    if transparency:
        out += chunk(b"tRNS", transparency)
    return out + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def exif(orientation):
    entry = struct.pack("<HHIHH", 0x0112, 3, 1, orientation, 0)
    return b"Exif\0\0II" + struct.pack("<HIH", 42, 8, 1) + entry + struct.pack("<I", 0)


def riff(fmt, data, extra=b""):
    chunks = b"fmt " + struct.pack("<I", len(fmt)) + fmt + extra
    chunks += b"data" + struct.pack("<I", len(data)) + data + (b"\0" if len(data) % 2 else b"")
    return b"RIFF" + struct.pack("<I", 4 + len(chunks)) + b"WAVE" + chunks


def fmt(tag, channels, rate, bits, block, extra=None):
    head = struct.pack("<HHIIHH", tag, channels, rate, rate * block, block, bits)
    return head if extra is None else head + struct.pack("<H", len(extra)) + extra


def pcm(channels, bits, frames, tag=1):
    block = channels * bits // 8
    data = bytes((i * 37) & 0xFF for i in range(frames * block))
    return riff(fmt(tag, channels, 8000, bits, block), data)


def float32(frames):
    data = b"".join(struct.pack("<f", ((i % 16) - 8) / 8.0) for i in range(frames))
    fact = b"fact" + struct.pack("<II", 4, frames)
    return riff(fmt(3, 1, 8000, 32, 4, b""), data, fact)


def extensible(frames):
    # WAVE_FORMAT_EXTENSIBLE with the PCM sub-format GUID.
    guid = struct.pack("<IHH", 1, 0x0000, 0x0010) + bytes([0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71])
    extra = struct.pack("<HI", 16, 0x3) + guid
    data = bytes((i * 11) & 0xFF for i in range(frames * 4))
    return riff(fmt(0xFFFE, 2, 8000, 16, 4, extra), data)


def ms_adpcm(blocks):
    channels, block = 1, 64
    per_block = (block - 7 * channels) * 8 // (4 * channels) + 2
    coefficients = [(256, 0), (512, -256), (0, 0), (192, 64), (240, 0), (460, -208), (392, -232)]
    extra = struct.pack("<HH", per_block, len(coefficients))
    extra += b"".join(struct.pack("<hh", a, b) for a, b in coefficients)
    data = b""
    for n in range(blocks):
        data += struct.pack("<BhhH", n % 7, 16, 0, 0)[:7].ljust(7, b"\0")
        data += bytes((i * 29 + n) & 0xFF for i in range(block - 7))
    fact = b"fact" + struct.pack("<II", 4, per_block * blocks)
    return riff(fmt(2, channels, 8000, 4, block, extra), data, fact)


def ima_adpcm(blocks):
    channels, block = 1, 64
    per_block = (block - 4 * channels) * 8 // (4 * channels) + 1
    extra = struct.pack("<H", per_block)
    data = b""
    for n in range(blocks):
        data += struct.pack("<hBB", 0, n % 89, 0)
        data += bytes((i * 23 + n) & 0xFF for i in range(block - 4))
    fact = b"fact" + struct.pack("<II", 4, per_block * blocks)
    return riff(fmt(0x11, channels, 8000, 4, block, extra), data, fact)


def write(folder, name, data):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    os.makedirs(pictures, exist_ok=True)
    os.makedirs(sounds, exist_ok=True)
    os.makedirs(pngs, exist_ok=True)
    write(pngs, "rgb8.png", png(5, 3, 2, 8))
    write(pngs, "grey1.png", png(9, 2, 0, 1))
    write(pngs, "grey-alpha16.png", png(3, 3, 4, 16))
    write(pngs, "rgba8.png", png(4, 2, 6, 8))
    write(pngs, "palette4-trns.png", png(6, 2, 3, 4, bytes(range(48)), b"\0\x80"))
    write(pngs, "exif-orientation6", exif(6))
    write(pictures, "rgb24.bmp", bmp(5, 3, 24, False))
    write(pictures, "rgb24-topdown.bmp", bmp(3, 4, 24, True))
    write(pictures, "palette8.bmp", bmp(4, 4, 8, False))
    jpeg("baseline.jpg", 16, 16, False)
    jpeg("grey.jpg", 8, 8, True)
    jpeg("progressive.jpg", 16, 16, False, "-progressive")
    jpeg("full-colour-restart.jpg", 16, 8, False, "-sample", "1x1", "-restart", "1B")
    jpeg("arithmetic.jpg", 16, 16, False, "-arithmetic")
    write(sounds, "pcm8-mono.wav", pcm(1, 8, 64))
    write(sounds, "pcm16-stereo.wav", pcm(2, 16, 32))
    write(sounds, "pcm24-mono.wav", pcm(1, 24, 32))
    write(sounds, "float32.wav", float32(32))
    write(sounds, "alaw.wav", pcm(1, 8, 64, tag=6))
    write(sounds, "mulaw.wav", pcm(1, 8, 64, tag=7))
    write(sounds, "extensible.wav", extensible(32))
    write(sounds, "ms-adpcm.wav", ms_adpcm(2))
    write(sounds, "ima-adpcm.wav", ima_adpcm(2))
    return 0


if __name__ == "__main__":
    sys.exit(main())
