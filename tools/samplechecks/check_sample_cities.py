#!/usr/bin/env python3
"""Checks the city window's files of a sample written by makesample (in both record
generations): for each self-drawn House (up to the 102nd) "house/<n>.cit" and "house/<n>.ctr"
hold the record counts of "houses.dat"; inset numbers lie in 0 to 14 and are the insets the city
window draws in that Congress; every outline point and seed, moved by its inset's offset, lies
inside the inset's frame; the outlines are closed rings; each seed lies inside one ring of its
inset, off its lines, for a district seated in that Congress. Also the import examples in
"import/": a row for every district of the 102nd House, one for every state with key 2 = 0.

    check_sample_cities.py <makesample>
"""

import math
import os
import struct
import sys

from sampledata import Checks, main, read, records

# The city window's insets: offset (dx, dy), frame corners before the offset, and the Congresses
# it is drawn for.
INSETS = {
    1: (-849, -645, (-847, -178), (-577, -468), lambda c: c > 3),
    2: (-496, -650, (-882, -183), (-502, -473), lambda c: True),
    3: (-230, -280, (-799, -173), (-532, -473), lambda c: c > 2),
    4: (-780, -280, (-817, -173), (-572, -473), lambda c: c > 22),
    5: (-570, -280, (-872, -173), (-582, -473), lambda c: c == 40 or c > 91),
    6: (-250, 80, (-812, -173), (-552, -473), lambda c: c > 53),
    7: (-1136, -640, (-857, -173), (-527, -473), lambda c: c > 57),
    8: (-1429, -640, (-812, -173), (-562, -473), lambda c: c > 57 and c != 73),
    9: (-580, 80, (-882, -173), (-507, -473), lambda c: c > 63),
    10: (-1098, -290, (-882, -183), (-507, -473), lambda c: c > 63),
    11: (-950, 80, (-882, -173), (-507, -473), lambda c: c > 72),
    12: (-1435, -280, (-837, -173), (-583, -473), lambda c: c > 77),
    13: (-1325, 31, (-882, -223), (-507, -468), lambda c: c > 92),
    14: (-244, -640, (-797, -173), (-637, -473), lambda c: c > 5),
}
LAST_SELF_DRAWN = 102


def frame_after_offset(g):
    dx, dy, (ax, ay), (bx, by), _ = INSETS[g]
    return min(ax, bx) - dx, min(ay, by) - dy, max(ax, bx) - dx, max(ay, by) - dy


def moved(g, x, y):
    dx, dy = INSETS[g][0], INSETS[g][1]
    return x - dx, y - dy


def inside_frame(g, x, y):
    x0, y0, x1, y1 = frame_after_offset(g)
    px, py = moved(g, x, y)
    return x0 < px < x1 and y0 < py < y1


def polylines(points):
    """The ".cit" pen rule: a record joins the one before when its sequence is greater."""
    out = []
    previous = None
    for group, _, sequence, x, y in points:
        if previous is None or sequence <= previous:
            out.append((set(), []))
        out[-1][0].add(group)
        out[-1][1].append((x, y))
        previous = sequence
    return out


def contains(ring, x, y):
    inside = False
    for (x0, y0), (x1, y1) in zip(ring, ring[1:]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            inside = not inside
    return inside


def distance_to_ring(ring, x, y):
    best = math.inf
    for (x0, y0), (x1, y1) in zip(ring, ring[1:]):
        dx, dy = x1 - x0, y1 - y0
        t = 0.0 if dx == dy == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        best = min(best, math.hypot(x - x0 - t * dx, y - y0 - t * dy))
    return best


def point_file(sample, congress, ext):
    data = read(sample.path("house", f"{congress}{ext}"))
    return [struct.unpack("<5h", r) for r in records(data, 10)], len(data)


def city_boxes(sample):
    """(Congress, inset) of every line of "city.dat"."""
    out = set()
    with open(sample.path("main", "city.dat"), "rb") as f:
        for line in f.read().decode("cp1252").splitlines():
            values = line.split(",")
            if len(values) == 6:
                out.add((int(values[0]), int(values[1])))
    return out


def read_import(path):
    """Title, description lines and rows of an import file."""
    with open(path, "rb") as f:
        lines = f.read().decode("cp1252").splitlines()
    title = lines[0].strip()
    end = next(i for i, l in enumerate(lines) if l.strip() == "-")
    items = ",".join(l for l in lines[end + 1:] if l.strip()).split(",")
    if len(items) % 3:
        raise ValueError(f"{path}: {len(items)} items, not rows of three")
    rows = [(int(items[i]), int(items[i + 1]), float(items[i + 2])) for i in range(0, len(items), 3)]
    return title, [l.strip() for l in lines[1:end]], rows


def check_house(c, sample, congress, boxes):
    legislators, _, fills, outlines, districts = sample.house_record(congress)
    stem = f"house/{congress}"
    if congress > LAST_SELF_DRAWN:
        c.expect((fills, outlines, districts) == (0, 0, 0), f"houses.dat {congress}: map counts {fills, outlines, districts}")
        for ext in (".ctr", ".cit", ".cds"):
            c.expect(not os.path.exists(sample.path("house", f"{congress}{ext}")), f"{stem}{ext} written for a GIS House")
        return
    cit, cit_size = point_file(sample, congress, ".cit")
    ctr, ctr_size = point_file(sample, congress, ".ctr")
    cds_size = len(read(sample.path("house", f"{congress}.cds")))
    c.expect(cit_size == outlines * 10, f"{stem}.cit: {cit_size} bytes, houses.dat counts {outlines} records")
    c.expect(ctr_size == fills * 10, f"{stem}.ctr: {ctr_size} bytes, houses.dat counts {fills} records")
    c.expect(cds_size == districts * 10, f"{stem}.cds: {cds_size} bytes, houses.dat counts {districts} records")
    c.expect(0 < fills <= 500, f"{stem}.ctr: {fills} fill points")
    drawn = sorted(g for g, inset in INSETS.items() if inset[4](congress))

    # The outlines: inset numbers of the table, closed rings inside their frames.
    rings = {}
    for groups, points in polylines(cit):
        group = min(groups)
        c.expect(len(groups) == 1, f"{stem}.cit: an outline joins the insets {sorted(groups)}")
        if not c.expect(0 <= group <= 14, f"{stem}.cit: group {group} outside 0 to 14"):
            continue
        c.expect(group in drawn, f"{stem}.cit: inset {group} is not drawn in Congress {congress}")
        c.expect(len(points) >= 4 and points[0] == points[-1], f"{stem}.cit: an outline of inset {group} is not a closed ring")
        c.expect(all(inside_frame(group, x, y) for x, y in points), f"{stem}.cit: an outline of inset {group} leaves its frame")
        rings.setdefault(group, []).append(points)
    c.expect(sorted(rings) == drawn, f"{stem}.cit: outlines of insets {sorted(rings)}, the window draws {drawn}")

    # The seeds: inside their frame, inside one ring of their inset and off its lines, for a
    # seat of this House, in an inset with a city box.
    seats = sample.seats(congress)
    used = set()
    for state, district, inset, x, y in ctr:
        what = f"{stem}.ctr: the seed of {state}/{district} in inset {inset}"
        if not c.expect(0 <= inset <= 14, f"{what}: inset outside 0 to 14"):
            continue
        used.add(inset)
        c.expect((state, district) in seats, f"{what}: no such seat in Congress {congress}")
        c.expect(inset in drawn and (congress, inset) in boxes, f"{what}: an inset not drawn, or without a city box")
        c.expect(inside_frame(inset, x, y), f"{what}: outside its frame after the offset")
        around = [r for r in rings.get(inset, []) if contains(r, x, y)]
        c.expect(len(around) == 1, f"{what}: inside {len(around)} rings")
        c.expect(all(distance_to_ring(r, x, y) >= 1 for r in rings.get(inset, [])), f"{what}: on a line")
    c.expect(sorted(used) == drawn, f"{stem}.ctr: seeds in insets {sorted(used)}, the window draws {drawn}")


def check(sample):
    c = Checks("sample city insets and import examples")
    boxes = city_boxes(sample)
    houses = sample.houses()
    c.expect(any(h <= LAST_SELF_DRAWN for h in houses), "no self-drawn House in the sample")
    for congress in houses:
        check_house(c, sample, congress, boxes)

    if 102 in houses:
        title, description, rows = read_import(sample.path("import", "house102.hqd"))
        c.expect(title != "" and len(description) == 2, f"house102.hqd: title {title!r}, {len(description)} description lines")
        keys = [(r[0], r[1]) for r in rows]
        c.expect(len(set(keys)) == len(keys), "house102.hqd: a district twice")
        c.expect(set(keys) == set(sample.seats(102)), "house102.hqd: not the districts of the 102nd House")
        c.expect(min(r[2] for r in rows) == 0 and max(r[2] for r in rows) == 100, "house102.hqd: values not 0 to 100")
    title, description, rows = read_import(sample.path("import", "states.sqd"))
    c.expect(title != "" and len(description) == 2, f"states.sqd: title {title!r}, {len(description)} description lines")
    c.expect(sorted(r[0] for r in rows) == sorted(sample.states()), "states.sqd: not a row for every state")
    c.expect(all(r[1] == 0 for r in rows), "states.sqd: a key 2 other than 0")
    return c.finish()


if __name__ == "__main__":
    sys.exit(main(check, [[], ["--old"]]))
