// Converts the Census state boundaries of the npm package us-atlas into the state outlines that
// makesample draws the self-drawn House maps from (stateoutlines.txt). Run once by hand; see
// README.md. Usage:
//   node convert.mjs <folder with node_modules> [output file]
import fs from 'fs';
import path from 'path';
import { createRequire } from 'module';

const modules = path.resolve(process.argv[2] || '.');
const output = process.argv[3] || new URL('./stateoutlines.txt', import.meta.url).pathname;
const require = createRequire(path.join(modules, 'package.json'));
const topojson = require('topojson-client');
const atlasFile = require.resolve('us-atlas/states-10m.json');
const atlasVersion = JSON.parse(fs.readFileSync(require.resolve('us-atlas/package.json'))).version;
const topo = JSON.parse(fs.readFileSync(atlasFile));

// ------------------------------------------------------------------------------------------
// The map plane: x east, y north, 4970 units per Earth radius.
const kUnitsPerRadius = 4970;

function albers(phi1, phi2, lat0, lon0, radius) {
    const rad = Math.PI / 180;
    const n = (Math.sin(phi1 * rad) + Math.sin(phi2 * rad)) / 2;
    const c = Math.cos(phi1 * rad) ** 2 + 2 * n * Math.sin(phi1 * rad);
    const rho0 = radius * Math.sqrt(c - 2 * n * Math.sin(lat0 * rad)) / n;
    return (lon, lat) => {
        let dl = lon - lon0;
        while (dl > 180) dl -= 360;
        while (dl < -180) dl += 360;
        const rho = radius * Math.sqrt(c - 2 * n * Math.sin(lat * rad)) / n;
        const theta = n * dl * rad;
        return [rho * Math.sin(theta), rho0 - rho * Math.cos(theta)];
    };
}

// The 48 states and DC; Alaska (at 0.35 of the scale) and Hawaii (at 1.6) drawn in the lower left. The
// same numbers are in tools/makesample/mapprojection.cpp.
const mainland = albers(29.5, 45.5, 37.5, -96, kUnitsPerRadius);
const alaska = albers(55, 65, 50, -154, kUnitsPerRadius * 0.35);
const hawaii = albers(8, 18, 20, -157, kUnitsPerRadius * 1.6);
const kShift = { main: [67, -134], alaska: [-1808, -1598], hawaii: [-978, -1391] };
function projectorFor(fips) {
    if (fips === '02') return (lon, lat) => { const p = alaska(lon, lat); return [p[0] + kShift.alaska[0], p[1] + kShift.alaska[1]]; };
    if (fips === '15') return (lon, lat) => { const p = hawaii(lon, lat); return [p[0] + kShift.hawaii[0], p[1] + kShift.hawaii[1]]; };
    return (lon, lat) => { const p = mainland(lon, lat); return [p[0] + kShift.main[0], p[1] + kShift.main[1]]; };
}

// ------------------------------------------------------------------------------------------
// Which rings are kept: each state's largest ring, and these further rings, each found as the
// ring nearest to a point on it. Smaller islands are left out.
const kFurther = {
    '26': [{ label: 'UPPER PEN.', near: [-87.0, 46.3] }, { label: 'ISLE ROYALE', near: [-88.9, 48.0] }],
    '44': [{ label: 'NEWPORT', near: [-71.28, 41.55] }],
    '51': [{ label: 'EAST. SHORE', near: [-75.8, 37.6] }],
    '15': [{ label: 'MAUI', near: [-156.3, 20.8] }, { label: 'OAHU', near: [-158.0, 21.45] },
           { label: 'KAUAI', near: [-159.5, 22.05] }, { label: 'MOLOKAI', near: [-157.0, 21.13] },
           { label: 'LANAI', near: [-156.93, 20.83] }, { label: 'NIIHAU', near: [-160.15, 21.9] },
           { label: 'KAHOOLAWE', near: [-156.6, 20.55] }],
};
// At this resolution the Census ring of New York joins Long Island to the mainland across the
// East River; it is cut there, from Throgs Neck to the Battery.
const kLongIsland = { fips: '36', label: 'LONG ISLAND', from: [-73.8123, 40.8465], to: [-74.0241, 40.7090] };
const kSkipped = new Set(['60', '66', '69', '72', '78']); // territories
const kTolerance = 0.5; // Douglas-Peucker tolerance in map units

const postal = {
    '01': 'AL', '02': 'AK', '04': 'AZ', '05': 'AR', '06': 'CA', '08': 'CO', '09': 'CT', '10': 'DE', '11': 'DC',
    '12': 'FL', '13': 'GA', '15': 'HI', '16': 'ID', '17': 'IL', '18': 'IN', '19': 'IA', '20': 'KS', '21': 'KY',
    '22': 'LA', '23': 'ME', '24': 'MD', '25': 'MA', '26': 'MI', '27': 'MN', '28': 'MS', '29': 'MO', '30': 'MT',
    '31': 'NE', '32': 'NV', '33': 'NH', '34': 'NJ', '35': 'NM', '36': 'NY', '37': 'NC', '38': 'ND', '39': 'OH',
    '40': 'OK', '41': 'OR', '42': 'PA', '44': 'RI', '45': 'SC', '46': 'SD', '47': 'TN', '48': 'TX', '49': 'UT',
    '50': 'VT', '51': 'VA', '53': 'WA', '54': 'WV', '55': 'WI', '56': 'WY',
};

// ------------------------------------------------------------------------------------------
// Arcs in longitude and latitude.
const decode = topojson.transform(topo.transform);
const arcs = topo.arcs.map((arc) => arc.map((p, i) => decode(p, i)));
const arcPoints = (i) => (i >= 0 ? arcs[i] : arcs[~i].slice().reverse());
function ringLonLat(ringArcs) {
    const out = [];
    for (const a of ringArcs) {
        const pts = arcPoints(a);
        for (let k = out.length ? 1 : 0; k < pts.length; ++k) out.push(pts[k]);
    }
    return out;
}
function planarArea(pts) {
    let a = 0;
    for (let i = 0; i + 1 < pts.length; ++i) a += pts[i][0] * pts[i + 1][1] - pts[i + 1][0] * pts[i][1];
    return a / 2;
}

// Rings chosen: { fips, label, arcs: [signed arc index], project }
const chosen = [];
const arcOwner = new Map(); // arc -> fips of a projection that draws it
const features = topojson.feature(topo, topo.objects.states).features; // names for the report
const nameOf = new Map(features.map((f) => [f.id, f.properties.name]));
for (const g of topo.objects.states.geometries) {
    if (kSkipped.has(g.id)) continue;
    const project = projectorFor(g.id);
    const polys = g.type === 'Polygon' ? [g.arcs] : g.arcs;
    const rings = polys.map((p) => {
        const ll = ringLonLat(p[0]);
        return { arcs: p[0], ll, area: Math.abs(planarArea(ll.map(([lo, la]) => project(lo, la)))) };
    });
    rings.sort((a, b) => b.area - a.area);
    chosen.push({ fips: g.id, label: '-', arcs: rings[0].arcs, project });
    for (const f of kFurther[g.id] || []) {
        let best = null, bestD = Infinity;
        for (const r of rings.slice(1)) {
            for (const [lo, la] of r.ll) {
                const d = (lo - f.near[0]) ** 2 + (la - f.near[1]) ** 2;
                if (d < bestD) { bestD = d; best = r; }
            }
        }
        if (!best || bestD > 0.2 ** 2) throw new Error(`no ring near ${f.label}`);
        if (chosen.some((c) => c.arcs === best.arcs)) throw new Error(`ring of ${f.label} taken twice`);
        chosen.push({ fips: g.id, label: f.label, arcs: best.arcs, project });
    }
    for (const c of chosen.filter((c) => c.fips === g.id))
        for (const a of c.arcs) arcOwner.set(a >= 0 ? a : ~a, g.id);
}

// Points that must survive the simplification: the two ends of the Long Island cut.
const fixed = new Map(); // arc -> Set of point indexes
function fixNearest(fips, lonlat) {
    let best = null, bestD = Infinity;
    for (const c of chosen.filter((c) => c.fips === fips && c.label === '-'))
        for (const a of c.arcs) {
            const i = a >= 0 ? a : ~a;
            arcs[i].forEach((p, k) => {
                const d = (p[0] - lonlat[0]) ** 2 + (p[1] - lonlat[1]) ** 2;
                if (d < bestD) { bestD = d; best = [i, k, p]; }
            });
        }
    if (!fixed.has(best[0])) fixed.set(best[0], new Set());
    fixed.get(best[0]).add(best[1]);
    return best[2];
}
const cutFrom = fixNearest(kLongIsland.fips, kLongIsland.from);
const cutTo = fixNearest(kLongIsland.fips, kLongIsland.to);

// ------------------------------------------------------------------------------------------
// Douglas-Peucker per arc, so that neighbours keep one shared border.
function segDist(p, a, b) {
    const dx = b[0] - a[0], dy = b[1] - a[1];
    const l2 = dx * dx + dy * dy;
    let t = l2 ? ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / l2 : 0;
    t = Math.max(0, Math.min(1, t));
    return Math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy);
}
function douglasPeucker(pts, tol, keep) {
    const mark = new Array(pts.length).fill(false);
    mark[0] = mark[pts.length - 1] = true;
    for (const k of keep) mark[k] = true;
    const stack = [];
    const anchors = mark.map((m, i) => (m ? i : -1)).filter((i) => i >= 0);
    for (let i = 0; i + 1 < anchors.length; ++i) stack.push([anchors[i], anchors[i + 1]]);
    while (stack.length) {
        const [s, e] = stack.pop();
        let worst = -1, wd = tol;
        for (let k = s + 1; k < e; ++k) {
            const d = segDist(pts[k], pts[s], pts[e]);
            if (d > wd) { wd = d; worst = k; }
        }
        if (worst >= 0) { mark[worst] = true; stack.push([s, worst], [worst, e]); }
    }
    return pts.filter((_, i) => mark[i]);
}

const tolerance = new Map(); // arc -> tolerance
function simplifiedArc(i) {
    const pts = arcs[i].map(([lo, la]) => chosen.find((c) => c.fips === arcOwner.get(i)).project(lo, la));
    const keep = new Set(fixed.get(i) || []);
    const closed = pts.length > 2 && pts[0][0] === pts[pts.length - 1][0] && pts[0][1] === pts[pts.length - 1][1];
    if (closed) { // an island: also keep its point farthest from the start
        let far = 0, fd = -1;
        pts.forEach((p, k) => { const d = Math.hypot(p[0] - pts[0][0], p[1] - pts[0][1]); if (d > fd) { fd = d; far = k; } });
        keep.add(far);
    }
    return douglasPeucker(pts, tolerance.get(i) ?? kTolerance, keep).map(([x, y]) => [Math.round(x), Math.round(y)]);
}

function assemble(c, cache) {
    const out = [];
    for (const a of c.arcs) {
        const i = a >= 0 ? a : ~a;
        if (!cache.has(i)) cache.set(i, simplifiedArc(i));
        const pts = a >= 0 ? cache.get(i) : cache.get(i).slice().reverse();
        for (const p of pts) {
            const last = out[out.length - 1];
            if (!last || last[0] !== p[0] || last[1] !== p[1]) out.push(p);
        }
    }
    // Remove spikes A B A left by the rounding.
    let changed = true;
    while (changed) {
        changed = false;
        for (let k = 1; k + 1 < out.length; ++k)
            if (out[k - 1][0] === out[k + 1][0] && out[k - 1][1] === out[k + 1][1]) { out.splice(k, 2); changed = true; break; }
    }
    const f = out[0], l = out[out.length - 1];
    if (f[0] !== l[0] || f[1] !== l[1]) out.push(f.slice());
    return out;
}

// A ring of its own (no border shared with another ring) that crosses itself after the rounding
// (narrow fjords of Alaska at its small scale): the shorter side of each crossing is cut off.
function removeLoops(r) {
    for (;;) {
        const n = r.length - 1;
        let hit = null;
        for (let i = 0; i < n && !hit; ++i)
            for (let j = i + 2; j < n && !hit; ++j) {
                if (i === 0 && j === n - 1) continue;
                if (segmentsCross(r[i], r[i + 1], r[j], r[j + 1])) hit = [i, j];
            }
        if (!hit) return r;
        const [i, j] = hit;
        const inner = j - i, outer = n - inner;
        if (inner <= outer) {
            r.splice(i + 1, j - i); // keeps r[i] -> r[j + 1]
        } else {
            const kept = r.slice(i + 1, j + 1);
            r.length = 0;
            r.push(...kept, kept[0].slice());
        }
    }
}

function cross(o, a, b) { return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]); }
function segmentsCross(p1, p2, q1, q2) { // proper or touching intersection of two segments
    const d1 = cross(q1, q2, p1), d2 = cross(q1, q2, p2), d3 = cross(p1, p2, q1), d4 = cross(p1, p2, q2);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    const on = (a, b, p) => Math.min(a[0], b[0]) <= p[0] && p[0] <= Math.max(a[0], b[0]) && Math.min(a[1], b[1]) <= p[1] && p[1] <= Math.max(a[1], b[1]);
    return (d1 === 0 && on(q1, q2, p1)) || (d2 === 0 && on(q1, q2, p2)) || (d3 === 0 && on(p1, p2, q1)) || (d4 === 0 && on(p1, p2, q2));
}
function selfIntersects(r) {
    const n = r.length - 1; // closed
    for (let i = 0; i < n; ++i)
        for (let j = i + 1; j < n; ++j) {
            if (j === i + 1 || (i === 0 && j === n - 1)) continue; // neighbours share a point
            if (segmentsCross(r[i], r[i + 1], r[j], r[j + 1])) return true;
        }
    return false;
}
function pointKey(p) { return p[0] + ',' + p[1]; }

// Split New York at the cut; both rings share the cut edge.
function cutRing(ring, a, b) {
    const ia = ring.findIndex((p) => p[0] === a[0] && p[1] === a[1]);
    const ib = ring.findIndex((p) => p[0] === b[0] && p[1] === b[1]);
    if (ia < 0 || ib < 0 || ia >= ib) throw new Error('Long Island cut points not found in order');
    const island = ring.slice(ia, ib + 1); island.push(island[0].slice());
    const rest = ring.slice(0, ia + 1).concat(ring.slice(ib, ring.length - 1)); rest.push(rest[0].slice());
    return [rest, island];
}

let rings;
for (let round = 0; ; ++round) {
    const cache = new Map();
    rings = [];
    for (const c of chosen) {
        const pts = assemble(c, cache);
        if (c.fips === kLongIsland.fips && c.label === '-') {
            const pa = c.project(...cutFrom).map(Math.round), pb = c.project(...cutTo).map(Math.round);
            const [rest, island] = cutRing(pts, pa, pb);
            rings.push({ ...c, pts: rest }, { ...c, label: kLongIsland.label, pts: island });
        } else {
            const own = c.arcs.every((a) => chosen.filter((o) => o.arcs.some((b) => (b >= 0 ? b : ~b) === (a >= 0 ? a : ~a))).length === 1);
            rings.push({ ...c, pts: own && selfIntersects(pts) ? removeLoops(pts) : pts });
        }
    }
    // Rings must be simple and must not cross one another; where they do, their arcs are
    // simplified less.
    const bad = new Set();
    rings.forEach((r, k) => { if (r.pts.length < 4 || selfIntersects(r.pts)) bad.add(k); });
    const box = (r) => r.pts.reduce((b, p) => [Math.min(b[0], p[0]), Math.min(b[1], p[1]), Math.max(b[2], p[0]), Math.max(b[3], p[1])], [1e9, 1e9, -1e9, -1e9]);
    const boxes = rings.map(box);
    for (let i = 0; i < rings.length; ++i)
        for (let j = i + 1; j < rings.length; ++j) {
            const A = boxes[i], B = boxes[j];
            if (A[2] < B[0] || B[2] < A[0] || A[3] < B[1] || B[3] < A[1]) continue;
            const ra = rings[i].pts, rb = rings[j].pts;
            const shared = new Set(ra.map(pointKey).filter((k) => rb.some((q) => pointKey(q) === k)));
            let crossed = false;
            for (let a = 0; a + 1 < ra.length && !crossed; ++a)
                for (let b = 0; b + 1 < rb.length && !crossed; ++b) {
                    if (shared.has(pointKey(ra[a])) || shared.has(pointKey(ra[a + 1])) ||
                        shared.has(pointKey(rb[b])) || shared.has(pointKey(rb[b + 1]))) {
                        // segments at a shared point may touch there; only a proper crossing counts
                        const d1 = cross(rb[b], rb[b + 1], ra[a]), d2 = cross(rb[b], rb[b + 1], ra[a + 1]);
                        const d3 = cross(ra[a], ra[a + 1], rb[b]), d4 = cross(ra[a], ra[a + 1], rb[b + 1]);
                        if (d1 * d2 < 0 && d3 * d4 < 0) crossed = true;
                    } else if (segmentsCross(ra[a], ra[a + 1], rb[b], rb[b + 1])) crossed = true;
                }
            if (crossed) { bad.add(i); bad.add(j); }
        }
    if (!bad.size) break;
    if (round > 8) throw new Error('rings still invalid: ' + [...bad].map((k) => rings[k].fips + ' ' + rings[k].label).join(', '));
    for (const k of bad) {
        process.stderr.write(`round ${round}: ${rings[k].fips} ${rings[k].label} simplified less\n`);
        for (const a of rings[k].arcs) { const i = a >= 0 ? a : ~a; tolerance.set(i, (tolerance.get(i) ?? kTolerance) / 2); }
    }
}

// ------------------------------------------------------------------------------------------
let total = 0;
const lines = [
    '# State outlines of the self-drawn House maps, written by tools/outlines/convert.mjs.',
    `# Source: Census Bureau cartographic state boundaries 2017 (public domain), as the npm package`,
    `# us-atlas ${atlasVersion} (ISC licence) file states-10m.json, read with topojson-client.`,
    '# Map plane: x east, y north, integer units; Albers equal-area conic (29.5 N, 45.5 N, centre 96 W',
    '# 37.5 N), 4970 units per Earth radius, shifted by (67, -134); Alaska (0.35 scale, its own conic)',
    '# and Hawaii (1.6 of the scale, its own conic) moved into the lower left. Each ring is closed (last point = first).',
    '# ring <state FIPS> <postal> <point count> <label: - for the main ring>, then x y pairs.',
];
for (const fips of [...new Set(rings.map((r) => r.fips))].sort()) {
    for (const r of rings.filter((r) => r.fips === fips)) {
        total += r.pts.length;
        lines.push(`ring ${fips} ${postal[fips]} ${r.pts.length} ${r.label}`);
        for (let k = 0; k < r.pts.length; k += 12)
            lines.push(r.pts.slice(k, k + 12).map((p) => p[0] + ' ' + p[1]).join(' '));
    }
}
fs.writeFileSync(output, lines.join('\n') + '\n');

const bb = (list) => list.reduce((b, r) => r.pts.reduce((c, p) => [Math.min(c[0], p[0]), Math.min(c[1], p[1]), Math.max(c[2], p[0]), Math.max(c[3], p[1])], b), [1e9, 1e9, -1e9, -1e9]);
console.log(`${rings.length} rings, ${total} points written to ${output}`);
console.log('48 states and DC', bb(rings.filter((r) => r.fips !== '02' && r.fips !== '15')).join(' '));
console.log('Alaska', bb(rings.filter((r) => r.fips === '02')).join(' '), ' Hawaii', bb(rings.filter((r) => r.fips === '15')).join(' '));
for (const r of rings) if (r.label !== '-' || ['06', '48', '04', '12', '22', '23', '53'].includes(r.fips))
    console.log(' ', r.fips, nameOf.get(r.fips), r.label, r.pts.length, bb([r]).join(' '));
