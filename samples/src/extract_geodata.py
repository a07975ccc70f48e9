#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Cuts the coastlines and borders the sample maps need out of Natural Earth.

Usage: extract_geodata.py WORLD_ATLAS_DIR > geodata.json

WORLD_ATLAS_DIR holds the TopoJSON files of the npm package world-atlas 2
(Natural Earth 4.1.0, public domain).  Only this script needs them; the map
generator reads the small geodata.json it writes, which is committed.
Arcs are simplified one by one, so two countries that share a border still
share exactly the same line after simplification.
"""
import json
import math
import os
import sys

# name: (source file, lon/lat box, simplification tolerance in degrees,
#        the countries wanted, or None for every one that reaches the box)
MAPS = {
    'espana': ('countries-10m.json', (-19.0, 26.5, 6.5, 45.5), 0.005,
               {'Spain', 'Portugal', 'France', 'Andorra', 'Gibraltar', 'Morocco',
                'Algeria', 'W. Sahara'}),
    'europa': ('countries-50m.json', (-60.0, 24.0, 90.0, 90.0), 0.035, None),
    'mundo': ('countries-50m.json', (-180.0, -90.0, 180.0, 90.0), 0.09, None),
}
# Polygons smaller than this, in tolerance units across, are left out: at the
# scale of their map they would be a speck.
MIN_SIZE = 2.5


def decode_arcs(topo):
    sx, sy = topo['transform']['scale']
    tx, ty = topo['transform']['translate']
    arcs = []
    for arc in topo['arcs']:
        x = y = 0
        pts = []
        for dx, dy in arc:
            x += dx
            y += dy
            pts.append((x * sx + tx, y * sy + ty))
        arcs.append(pts)
    return arcs


def perpendicular(p, a, b):
    k = math.cos(math.radians((a[1] + b[1]) / 2))
    ax, ay, bx, by, px, py = a[0] * k, a[1], b[0] * k, b[1], p[0] * k, p[1]
    dx, dy = bx - ax, by - ay
    if dx == 0 and dy == 0:
        return math.hypot(px - ax, py - ay)
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def simplify(pts, tol):
    if len(pts) < 3:
        return list(pts)
    keep = [False] * len(pts)
    keep[0] = keep[-1] = True
    stack = [(0, len(pts) - 1)]
    while stack:
        i, j = stack.pop()
        best, index = 0.0, -1
        for k in range(i + 1, j):
            d = perpendicular(pts[k], pts[i], pts[j])
            if d > best:
                best, index = d, k
        if index >= 0 and best > tol:
            keep[index] = True
            stack += [(i, index), (index, j)]
    out = [p for p, k in zip(pts, keep) if k]
    # A closed arc (an island) needs more than its two equal ends.
    if len(out) < 4 and pts[0] == pts[-1] and len(pts) >= 4:
        n = len(pts)
        out = [pts[0], pts[n // 3], pts[2 * n // 3], pts[-1]]
    return out


def clamp(pts, box):
    """Pulls the points outside the box onto its edge.

    The box is larger than the map's frame, so the shape inside the frame is
    unchanged while the far coasts of large countries cost nothing.  Clamping
    comes before simplification, on the dense line, so that no clamped segment
    cuts across a corner of the box into the frame.
    """
    x0, y0, x1, y1 = box
    out = []
    for x, y in pts:
        p = (min(max(x, x0), x1), min(max(y, y0), y1))
        if not out or out[-1] != p:
            out.append(p)
    if len(out) == 1:
        out.append(out[0])
    return out


def ring_points(ring, arcs):
    pts = []
    for ref in ring:
        a = arcs[ref] if ref >= 0 else arcs[~ref][::-1]
        pts += a if not pts else a[1:]
    return pts


def polygons_of(geometry):
    if geometry['type'] == 'Polygon':
        return [geometry['arcs']]
    if geometry['type'] == 'MultiPolygon':
        return geometry['arcs']
    return []


def cut(folder, source, box, tol, wanted):
    topo = json.load(open(os.path.join(folder, source)))
    arcs = decode_arcs(topo)
    geometries = topo['objects']['countries']['geometries']
    uses = [0] * len(arcs)
    for g in geometries:
        for poly in polygons_of(g):
            for ring in poly:
                for ref in ring:
                    uses[ref if ref >= 0 else ~ref] += 1
    # Rings that cross the 180th meridian jump from -180 to 180; moving their
    # western points a turn east makes them continuous again.
    if box[2] - box[0] < 360:
        for g in geometries:
            for poly in polygons_of(g):
                for ring in poly:
                    lons = [p[0] for p in ring_points(ring, arcs)]
                    if max(lons) - min(lons) > 300:
                        for ref in ring:
                            index = ref if ref >= 0 else ~ref
                            arcs[index] = [(x + 360 if x < 0 else x, y) for x, y in arcs[index]]
    x0, y0, x1, y1 = box
    kept_arcs = {}
    out_arcs, border, countries = [], [], {}
    for g in geometries:
        name = g['properties']['name']
        if wanted is not None and name not in wanted:
            continue
        polys = []
        for poly in polygons_of(g):
            outer = ring_points(poly[0], arcs)
            xs = [p[0] for p in outer]
            ys = [p[1] for p in outer]
            if max(xs) < x0 or min(xs) > x1 or max(ys) < y0 or min(ys) > y1:
                continue
            if max(max(xs) - min(xs), max(ys) - min(ys)) < MIN_SIZE * tol:
                continue
            new_poly = []
            for ring in poly:
                new_ring = []
                for ref in ring:
                    index = ref if ref >= 0 else ~ref
                    if index not in kept_arcs:
                        kept_arcs[index] = len(out_arcs)
                        line = simplify(clamp(arcs[index], box), tol)
                        out_arcs.append([[round(x, 3), round(y, 3)] for x, y in line])
                        border.append(uses[index] > 1)
                    new_index = kept_arcs[index]
                    new_ring.append(new_index if ref >= 0 else ~new_index)
                new_poly.append(new_ring)
            polys.append(new_poly)
        if polys:
            countries[name] = polys
    return {'arcs': out_arcs, 'border': border, 'countries': countries}


def main():
    folder = sys.argv[1]
    data = {name: cut(folder, *spec) for name, spec in MAPS.items()}
    data['source'] = 'Natural Earth 4.1.0 (public domain), through world-atlas 2.0.2'
    json.dump(data, sys.stdout, separators=(',', ':'), ensure_ascii=False)


if __name__ == '__main__':
    main()
