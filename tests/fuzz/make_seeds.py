#!/usr/bin/env python3
"""Writes the small hand-made seeds of tests/fuzz/corpus: valid files of a
few hundred bytes, so that every execution stays fast (the demo's own
pictures and maps are megabytes). Run from anywhere; rewrites the files."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def put(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(bytes(data))


def row_runs(rows):
    """rows: a list of rows, each a list of (skip, pixels)."""
    out = bytearray()
    for runs in rows:
        out.append(len(runs))
        for skip, pixels in runs:
            out += bytes([skip, len(pixels)]) + bytes(pixels)
    return out


def pcx(width, height, pixels, palette_entries=256):
    header = bytearray(128)
    header[0:4] = bytes([10, 5, 1, 8])
    header[4:12] = struct.pack("<hhhh", 0, 0, width - 1, height - 1)
    out = header
    line = width + (width & 1)
    for y in range(height):
        row = list(pixels[y * width:(y + 1) * width]) + [0] * (line - width)
        x = 0
        while x < line:
            n = 1
            while x + n < line and row[x + n] == row[x] and n < 63:
                n += 1
            if n > 1 or row[x] >= 0xC0:
                out += bytes([0xC0 | n, row[x]])
            else:
                out.append(row[x])
            x += n
    out.append(12)
    out += bytes((i * 7) & 0xFF for i in range(3 * palette_entries))
    return out


# Full-screen pictures: an odd width (a pad byte a row) and an even one.
put("picture", "3x2", pcx(3, 2, [1, 1, 1, 0xC5, 2, 2]))
put("picture", "8x4", pcx(8, 4, [x * y for y in range(4) for x in range(8)]))

# Map files: a 40 x 20 picture with one overlay cell on tile 0.
def map_file(overlay):
    out = bytearray(10)
    width, height = 40, 20
    out += struct.pack("<HH", width, height)
    cells = [(0, 0)] * 10000
    if overlay:
        cells[1] = (1, 0)
    for depth, tile in cells:
        out += struct.pack("<HH", depth, tile)
    out += bytes(802)
    tile = row_runs([[(2, [5] * 10)]] * 20) if overlay else b""
    count = 1 if overlay else 0
    out += struct.pack("<HH", count, 0)
    if overlay:
        out += struct.pack("<H", len(tile))
    out += struct.pack("<I", len(tile)) + tile
    picture = pcx(width, height, [(x + y) & 0x7F for y in range(height) for x in range(width)])
    return out + picture


put("map_file", "one-overlay", map_file(True))
put("map_file", "plain", map_file(False))

# Bundle sections: two objects, flags, two placements, one event box.
bundle = bytearray([1]) + struct.pack("<I", 2)
for kind in (100, 101):
    bundle += struct.pack("<BBhBBhh", 1, 0, kind, 0, 0, 50, 60)
bundle += bytes([0, 1]) + struct.pack("<I", 1) + struct.pack("<I", 2)
for char_id in (5, 129):
    bundle += struct.pack("<BBhBBhh", 0, 0, char_id, 2, 0, 100, 120)
bundle += struct.pack("<I", 1) + struct.pack("<h", 1) + struct.pack("<8h", 0, 0, 10, 0, 10, 10, 0, 10)
bundle += struct.pack("<hh", 5, 5)
put("bundle", "objects-passers", bundle)

# Object archive: the count byte and kinds (100, 101, 100 again), then an
# index of 700 kinds where only those two have records.
def archive():
    kinds = {}
    frames100 = [(2, row_runs([[(0, [1, 2])], [(1, [3])]])), (1, row_runs([[(0, [4])]]))]
    kinds[0] = (frames100, [[0, 1], [1, 0, 1]])
    kinds[1] = ([(1, row_runs([[(0, [7, 7, 7])]]))], [[0]])
    index = 8 * 700
    body = bytearray()
    offsets = [-1] * 700
    sizes = [0] * 700
    for k, (frames, sequences) in kinds.items():
        offsets[k] = index + len(body)
        pixels = b"".join(f for _, f in frames)
        sizes[k] = len(pixels)
        body += pixels + struct.pack("<I", len(sequences))
        for seq in sequences:
            body += struct.pack("<h", len(seq)) + struct.pack("<%dh" % len(seq), *seq)
        body += struct.pack("<h", len(frames))
        for height, f in frames:
            body += struct.pack("<hhhhI", 2, height, 1, height, len(f))
    return struct.pack("<700i", *offsets) + struct.pack("<700I", *sizes) + body


put("object_sets", "two-kinds", bytes([3]) + struct.pack("<HHH", 0, 1, 0) + archive())

# Animation sets: the index length, an index of 130 characters where 0 and
# 70 have tables (two animations of one step a direction, one frame), then
# the image file with that frame's rows.
def animations(char_ids, animations_per_direction):
    frame = row_runs([[(0, [9, 9])], [(1, [8])]])
    index = [0] * 130
    body = bytearray()
    for c in char_ids:
        index[c] = 4 * 130 + len(body)
        for _ in range(8):
            body += struct.pack("<I", animations_per_direction)
            for a in range(animations_per_direction):
                steps = 3 if a == 19 else 1
                body += struct.pack("<h", steps) + struct.pack("<hh", 0, 0) * steps
            body += struct.pack("<h", 1) + struct.pack("<hhhhII", 2, 2, 1, 2, len(frame), 0)
    info = struct.pack("<130I", *index) + body
    return struct.pack("<I", len(info)) + info + frame


put("animation_sets", "two-characters", animations([0, 70], 2))
put("animation_sets", "fix-ups", animations([88], 42))

# Editor pictures: eight directions of a 2 x 2 frame.
os1 = bytearray()
runs = row_runs([[(0, [3, 4])], [(0, [5])]])
for d in range(8):
    os1 += struct.pack("<IIIII", 2, 2, 1, 2, len(runs)) + runs
put("os1", "eight-directions", os1)

# Character data: the character number asked for, then a file with
# characters 0 and 1, the second with two special moves.
def entry(specials):
    out = bytearray()
    for a in range(45):
        out += struct.pack("<hbb", a if a < 5 else -1, a & 3, 0)
    out.append(len(specials))
    for s in specials:
        out += struct.pack("<hbb", s, 1, 1)
    return out


e0, e1 = entry([]), entry([30, 31])
tx = struct.pack("<II", 8, 8 + len(e0)) + e0 + e1
put("character_actions", "character-0", bytes([0]) + tx)
put("character_actions", "character-1", bytes([1]) + tx)

# Collision files: two lines in group 0, one in group 3; and two linked
# lines that meet at one end.
dt = bytearray()
lines = {0: [(10, 10, 200, 40), (0, 300, 50, 0)], 3: [(5, 5, 5, 90)]}
for g in range(17):
    group = lines.get(g, [])
    dt += struct.pack("<h", len(group))
    for x1, y1, x2, y2 in group:
        dx, dy = abs(x2 - x1), abs(y2 - y1)
        steep = 1 if dy > dx else 0
        dt += struct.pack("<BBhhhhhh", 0, 0, x1, y1, x2, y2, 0, 0)
        dt += struct.pack("<5h", steep, 1 if x2 >= x1 else -1, 1 if y2 >= y1 else -1, max(dx, dy), min(dx, dy))
put("dont_lines", "dt-two-groups", dt)

dn = bytearray(struct.pack("<h", 2))
# Line 0 ends where line 1 starts: end 1 of line 0 links line 1 end 0.
for i, (x1, y1, x2, y2) in enumerate([(0, 0, 100, 0), (100, 0, 100, 80)]):
    end = 1 if i == 0 else 0
    counts = [0, 0]
    counts[end] = 1
    linked = [[-1] * 5, [-1] * 5]
    ends = [[0] * 5, [0] * 5]
    linked[end][0] = 1 - i
    ends[end][0] = 1 - end
    dx, dy = abs(x2 - x1), abs(y2 - y1)
    dn += struct.pack("<hhhhh", 0, x1, x2, y1, y2) + bytes(counts)
    dn += struct.pack("<10b", *(linked[0] + linked[1])) + struct.pack("<10b", *(ends[0] + ends[1])) + bytes(4)
    dn += struct.pack("<5h", 1 if dy > dx else 0, 1, 1, max(dx, dy), min(dx, dy))
    dn += struct.pack("<hi", 0, dx * dx + dy * dy)
put("dont_lines", "dn-two-linked", dn)

# Save games: two map actors and one map object on map 1 in phase 1, in play
# (game state 20), with money and one item in the inventory.
def save_game(actors, objects):
    n, m = len(actors), len(objects)
    out = struct.pack("<IB3xii52x", 3723000, 0, 1, 1)
    out += struct.pack("<iBBB4iBiB", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
    out += struct.pack("<6hi", 101, 0, 102, 0, 103, 0, 104)
    out += struct.pack("<5i", 0, 20, 0, n, m)
    out += struct.pack("<hhhBB", 0, 0, -1, 0, 0) * n
    out += struct.pack("<BiiBB", 0, 40, 60, 1, 0) + struct.pack("<17h", *range(17))
    out += struct.pack("<BBBIBBIIbiiBBB", 0, 0, 0, 0, 0, 0, 5000, 1000, 0, 1, 0, 0, 255, 0)
    for a in actors:
        out += a + bytes(4)
    for o in objects:
        out += struct.pack("<8Bii", *o)
    out += bytes(360) + struct.pack("<iBiB", -1, 0, 1, 0)
    variables = [0] * 900
    variables[0], variables[101] = 3000, 1
    out += struct.pack("<900i", *variables)
    rows = struct.pack("<b3xii", 0, 3, 0) + struct.pack("<b3xii", -1, -1, -1) * 10
    slots = struct.pack("<b3xii", -1, -1, 0) * 3
    out += rows + slots + rows + bytes(11) + bytes(3) + slots
    return out + struct.pack("<BBii", 255, 0, 15, 15)


def actor(char_id, x, y):
    record = bytearray(420)
    struct.pack_into("<hhbBbbhh", record, 0, 0, char_id, 0, 0, 0, 0, x, y)
    struct.pack_into("<hh", record, 98, 140, 140)
    return bytes(record)


put("save_file", "two-actors-one-object", save_game([actor(101, 200, 300), actor(20, 300, 300)],
                                                    [(0, 0, 0, 3, 0, 3, 0, 0, 600, 620)]))
