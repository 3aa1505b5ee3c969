#!/usr/bin/env python3
"""Checks the GIS files of a sample written by makesample, read with pyshp (not the shapelib the
program and makesample use): maps/states.shp|.shx|.dbf and maps/cd104.shp|.shx|.dbf (three files
a layer, their fields, unique keys, closed clockwise rings inside the file's box, each state's
districts covering its area, one area for each district of the 103rd to 105th Houses and a
member for each area but the District of Columbia's) and "main/state list.dat".

    check_sample_shapes.py <makesample>
"""

import glob
import os
import re
import sys

import shapefile  # python3-pyshp

from sampledata import Checks, main, read

LAYERS = {
    "states": [("STATE_FIPS", "C", 2), ("STATE_NAME", "C", None)],
    "cd104": [("DISTRICT", "C", 4)],
}
KEY_WIDTH = {"states": 2, "cd104": 4}
DISTRICT_OF_COLUMBIA = 11
TOLERANCE = 0.005  # the districts of a state cover its area within 0.5 %


def ring_area(points):
    """Signed area, positive when counter-clockwise (y north)."""
    s = 0.0
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        s += x0 * y1 - x1 * y0
    return s / 2


def rings_of(shape):
    bounds = list(shape.parts) + [len(shape.points)]
    return [shape.points[bounds[i]:bounds[i + 1]] for i in range(len(shape.parts))]


def read_layer(c, sample, name):
    """The layer's keys (texts of its first field), the other fields' texts and each feature's
    area, after checking its files, fields and rings."""
    base = sample.path("maps", name)
    files = sorted(os.path.basename(p) for p in glob.glob(base + ".*"))
    c.expect(files == [name + ".dbf", name + ".shp", name + ".shx"], f"{name}: the files {files}, not three")
    r = shapefile.Reader(base, encoding="cp1252")
    c.expect(r.shapeType == shapefile.POLYGON, f"{name}: shape type {r.shapeType}, not polygons")
    fields = [tuple(f[:3]) for f in r.fields[1:]]
    c.expect([f[0] for f in fields] == [f[0] for f in LAYERS[name]], f"{name}: fields {fields}")
    for (fname, ftype, width), want in zip(fields, LAYERS[name]):
        c.expect(ftype == want[1], f"{name}: field {fname} of type {ftype}, not text")
        if want[2] is not None:
            c.expect(width == want[2], f"{name}: field {fname} {width} wide, not {want[2]}")
    shapes, recs = r.shapes(), r.records()
    c.expect(len(shapes) == len(recs), f"{name}: {len(shapes)} shapes, {len(recs)} records")
    shx = len(read(base + ".shx"))
    c.expect((shx - 100) // 8 == len(shapes) and (shx - 100) % 8 == 0, f"{name}.shx: {shx} bytes for {len(shapes)} shapes")
    x0, y0, x1, y1 = r.bbox
    keys, areas, others = [], [], []
    for n, (shape, rec) in enumerate(zip(shapes, recs), start=1):
        key = rec[0]
        keys.append(key)
        others.append(list(rec[1:]))
        what = f"{name} record {n} ({key})"
        c.expect(re.fullmatch(r"\d{%d}" % KEY_WIDTH[name], key) is not None, f"{what}: key not {KEY_WIDTH[name]} digits")
        c.expect(shape.shapeType == shapefile.POLYGON and len(shape.parts) >= 1, f"{what}: no polygon")
        area = 0.0
        for k, ring in enumerate(rings_of(shape)):
            c.expect(len(ring) >= 4, f"{what}: ring {k + 1} of {len(ring)} points")
            c.expect(ring[0] == ring[-1], f"{what}: ring {k + 1} not closed")
            c.expect(all(x0 <= x <= x1 and y0 <= y <= y1 for x, y in ring), f"{what}: ring {k + 1} leaves the file's box")
            a = ring_area(ring)
            # The sample's areas have no holes: every ring is an outer ring, clockwise.
            c.expect(a < 0, f"{what}: ring {k + 1} counter-clockwise")
            area += -a
        areas.append(area)
    c.expect(len(set(keys)) == len(keys), f"{name}: keys repeated: {sorted(k for k in set(keys) if keys.count(k) > 1)}")
    return keys, others, areas


def check(sample):
    c = Checks("sample shapes")
    states = sample.states()
    fips_of = {code: s[2] for code, s in states.items()}

    keys, others, areas = read_layer(c, sample, "states")
    state_area = dict(zip(keys, areas))
    c.expect(len(keys) == 51, f"states: {len(keys)} areas, not the 50 states and the District of Columbia")
    want = {f"{f:02d}" for f in fips_of.values()} | {f"{DISTRICT_OF_COLUMBIA:02d}"}
    c.expect(set(keys) == want, f"states: keys {sorted(set(keys) ^ want)} differ from state.dat")
    name_of = {f"{s[2]:02d}": s[0] for s in states.values()}
    for key, (name,) in zip(keys, others):
        if key == f"{DISTRICT_OF_COLUMBIA:02d}":
            c.expect(name == "District of Columbia", f"states {key}: named {name!r}")
        else:
            c.expect(name.upper() == name_of.get(key), f"states {key}: named {name!r}, state.dat {name_of.get(key)!r}")

    keys, _, areas = read_layer(c, sample, "cd104")
    c.expect(f"{DISTRICT_OF_COLUMBIA * 100:04d}" in keys, "cd104: no area 1100 (the District of Columbia)")
    covered = {}
    for key, area in zip(keys, areas):
        covered[key[:2]] = covered.get(key[:2], 0.0) + area
    for fips, area in state_area.items():
        got = covered.get(fips, 0.0)
        c.expect(abs(got - area) <= TOLERANCE * area, f"cd104: the districts of {fips} cover {got:.1f} of {area:.1f}")
    c.expect(set(covered) <= set(state_area), f"cd104: districts of states {sorted(set(covered) - set(state_area))}")

    # The layer serves the 103rd to 105th Houses: each of their seats one area, each area but
    # the District of Columbia's a member.
    districts = set(keys)
    for congress in (103, 104, 105):
        if sample.house_record(congress) is None or sample.house_record(congress)[0] == 0:
            c.expect(congress != 104, "the sample has no 104th House")
            continue
        seats = sample.seats(congress)
        members = set()
        for (code, district) in seats:
            key = f"{fips_of.get(code, 0) * 100 + district:04d}"
            members.add(key)
            c.expect(keys.count(key) == 1, f"cd104: {keys.count(key)} areas for {code}/{district} of the {congress}th House")
        for key in districts - members:
            c.expect(key == f"{DISTRICT_OF_COLUMBIA * 100:04d}", f"cd104: area {key} has no member in the {congress}th House")

    # "state list.dat": 50 records of 33 bytes, matching "state.dat" and the state layer.
    size = len(read(sample.path("main", "state list.dat")))
    c.expect(size == 50 * 33, f"state list.dat: {size} bytes, not 50 x 33")
    rows = sample.state_list()
    c.expect(sorted(r[2] for r in rows) == list(range(1, 51)), "state list.dat: accession numbers not 1 to 50")
    c.expect([r[0] for r in rows] == sorted(r[0] for r in rows), "state list.dat: not in alphabetical order")
    c.expect(len({r[4] for r in rows}) == 50, "state list.dat: state codes repeated")
    for name, postal, accession, map_code, code, _, label in rows:
        s = states.get(code)
        if not c.expect(s is not None, f"state list.dat: {name}: state code {code} not in state.dat"):
            continue
        c.expect(name.upper() == s[0] and postal == s[1], f"state list.dat: {name} {postal}, state.dat {s[0]} {s[1]}")
        c.expect(map_code == s[2], f"state list.dat: {name}: map code {map_code}, FIPS {s[2]}")
        c.expect(f"{map_code:02d}" in state_area, f"state list.dat: {name}: map code {map_code} not in states.shp")
        c.expect(0 < len(label) <= 8, f"state list.dat: {name}: label {label!r}")
    return c.finish()


if __name__ == "__main__":
    sys.exit(main(check, [[]]))
