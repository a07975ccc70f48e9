#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the sample pictures and writes their points, texts and sound.

Usage: make_samples.py [--overlay DIR]

Every map is drawn from latitudes and longitudes: the coasts and borders in
src/geodata.json (Natural Earth, cut by src/extract_geodata.py), the rivers
and the cities below.  Pictures are rendered by ImageMagick's convert from a
drawing in its MVG language; the greeting is spoken by espeak-ng and tidied
by sox.  The files are written beside this script, the demonstration in Demo/.
With --overlay, a copy of every picture with its points drawn on it is also
written into DIR, to check by eye that each point sits on its place, and one
with the answer areas of its points (the .ZON file beside the picture).
"""
import json
import math
import os
import random
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DEMO = os.path.join(HERE, 'Demo')
GEO = json.load(open(os.path.join(HERE, 'src', 'geodata.json'), encoding='utf-8'))

FONTS = '/usr/share/fonts/truetype/liberation2/'
SANS = FONTS + 'LiberationSans-Regular.ttf'
SANS_BOLD = FONTS + 'LiberationSans-Bold.ttf'
SERIF_BOLD = FONTS + 'LiberationSerif-Bold.ttf'
SERIF_ITALIC = FONTS + 'LiberationSerif-Italic.ttf'

# The program places a marker 20 pixels wide on each point; two markers
# closer than this would hide each other and could not both be clicked.
MARKER_SPACING = 21
MAX_POINTS = 50

# School-atlas palette.
SEA = '#b5d8ef'
COAST_HALO = '#d6ebf7'
COAST = '#4f7394'
GRATICULE = '#cfe5f4'
LAND_HOME = '#f3e7bd'
LAND_OTHER = '#e6e2d6'
BORDER = '#8b6f8f'
RIVER = '#2f78c0'
MOUNTAIN = '#8a5a32'
NEIGHBOUR_INK = '#7b7466'
INK = '#27313b'
SEA_INK = '#3d6f9c'


# ---------------------------------------------------------------- projection

class Lambert:
    """Lambert azimuthal equal-area projection onto picture pixels.

    The projection the European statistical maps use: shapes and areas stay
    true near its centre, which matters for a map that students memorise.
    """

    R = 6371.0

    def __init__(self, lon0, lat0, km_per_pixel, cx, cy):
        self.lon0 = math.radians(lon0)
        self.lat0 = math.radians(lat0)
        self.k = 1.0 / km_per_pixel
        self.cx, self.cy = cx, cy

    def __call__(self, lon, lat):
        lam = math.radians(lon) - self.lon0
        phi = math.radians(lat)
        s0, c0 = math.sin(self.lat0), math.cos(self.lat0)
        d = 1 + s0 * math.sin(phi) + c0 * math.cos(phi) * math.cos(lam)
        kp = math.sqrt(2 / max(d, 1e-9))
        x = self.R * kp * math.cos(phi) * math.sin(lam)
        y = self.R * kp * (c0 * math.sin(phi) - s0 * math.cos(phi) * math.cos(lam))
        return self.cx + x * self.k, self.cy - y * self.k


class NaturalEarth:
    """The Natural Earth projection (Šavrič, Patterson and Jenny) for the world map."""

    def __init__(self, width, height, margin_top, margin):
        self.scale = (width - 2 * margin) / (2 * self._raw(math.pi, 0)[0])
        self.cx = width / 2
        self.cy = margin_top + (height - margin_top - margin) / 2

    @staticmethod
    def _raw(lam, phi):
        p2 = phi * phi
        p4 = p2 * p2
        x = lam * (0.8707 - 0.131979 * p2 + p4 * (-0.013791 + p4 * (0.003971 * p2 - 0.001529 * p4)))
        y = phi * (1.007226 + p2 * (0.015085 + p4 * (-0.044475 + 0.028874 * p2 - 0.005916 * p4)))
        return x, y

    def __call__(self, lon, lat):
        x, y = self._raw(math.radians(lon), math.radians(lat))
        return self.cx + x * self.scale, self.cy - y * self.scale


# ---------------------------------------------------------------- drawing

def q(text):
    """An MVG string literal."""
    return "'" + text.replace('\\', '\\\\').replace("'", "\\'") + "'"


def fmt(v):
    return ('%.1f' % v).rstrip('0').rstrip('.')


class Drawing:
    """An MVG drawing rendered by ImageMagick.

    The drawing is laid out on a width x height canvas and rendered at
    `zoom` times that size."""

    def __init__(self, width, height, background, zoom=1.0):
        self.zoom = zoom
        self.width, self.height = round(width * zoom), round(height * zoom)
        self.ops = [f'viewbox 0 0 {self.width} {self.height}',
                    f"fill '{background}'", f'rectangle 0,0 {self.width},{self.height}',
                    f'affine {zoom},0,0,{zoom},0,0']

    def add(self, *ops):
        self.ops += ops

    def path(self, rings, fill='none', stroke='none', width=1.0, dash=None, closed=True):
        d = []
        for ring in rings:
            if len(ring) < 2:
                continue
            d.append('M ' + ' L '.join(f'{fmt(x)},{fmt(y)}' for x, y in ring) + (' Z' if closed else ''))
        if not d:
            return
        self.add('push graphic-context', f"fill '{fill}'", f"stroke '{stroke}'",
                 f'stroke-width {width}', 'stroke-linejoin round', 'stroke-linecap round',
                 'fill-rule evenodd')
        if dash:
            self.add('stroke-dasharray ' + ' '.join(str(v) for v in dash))
        self.add('path ' + q(' '.join(d)), 'pop graphic-context')

    def text(self, x, y, text, size, font=SANS, fill=INK, anchor='middle', spacing=0,
             halo=None, halo_width=3):
        for layer in ([halo] if halo else []) + [None]:
            self.add('push graphic-context', f'font {q(font)}', f'font-size {size}',
                     f'text-anchor {anchor}')
            if spacing:
                self.add(f'kerning {spacing}')
            if layer:
                self.add(f"fill '{layer}'", f"stroke '{layer}'", f'stroke-width {halo_width}',
                         'stroke-linejoin round')
            else:
                self.add(f"fill '{fill}'", "stroke none")
            self.add(f'text {fmt(x)},{fmt(y)} {q(text)}', 'pop graphic-context')

    def rect(self, x0, y0, x1, y1, fill, stroke='none', width=1.0, radius=0):
        self.add('push graphic-context', f"fill '{fill}'", f"stroke '{stroke}'", f'stroke-width {width}')
        if radius:
            self.add(f'roundrectangle {fmt(x0)},{fmt(y0)} {fmt(x1)},{fmt(y1)} {radius},{radius}')
        else:
            self.add(f'rectangle {fmt(x0)},{fmt(y0)} {fmt(x1)},{fmt(y1)}')
        self.add('pop graphic-context')

    def circle(self, x, y, r, fill, stroke='none', width=1.0):
        self.add('push graphic-context', f"fill '{fill}'", f"stroke '{stroke}'", f'stroke-width {width}',
                 f'circle {fmt(x)},{fmt(y)} {fmt(x + r)},{fmt(y)}', 'pop graphic-context')

    def ellipse(self, x, y, rx, ry, fill, stroke='none', width=1.0, start=0, end=360):
        self.add('push graphic-context', f"fill '{fill}'", f"stroke '{stroke}'", f'stroke-width {width}',
                 f'ellipse {fmt(x)},{fmt(y)} {fmt(rx)},{fmt(ry)} {start},{end}', 'pop graphic-context')

    def render(self, target, options=()):
        with tempfile.TemporaryDirectory() as tmp:
            mvg = os.path.join(tmp, 'drawing.mvg')
            with open(mvg, 'w', encoding='utf-8') as f:
                f.write('\n'.join(self.ops) + '\n')
            png = os.path.join(tmp, 'drawing.png')
            subprocess.run(['convert', '-size', f'{self.width}x{self.height}', 'mvg:' + mvg,
                            '-alpha', 'off', png], check=True)
            subprocess.run(['convert', png, *options, '-strip', target], check=True)


def as_gif(drawing, target):
    # Flat map colours need no dithering; it would only speckle the sea.
    drawing.render(target, ['-dither', 'None', '-colors', '256'])


def as_jpeg(drawing, target):
    drawing.render(target, ['-quality', '85', '-sampling-factor', '4:2:0', '-interlace', 'none'])


# ---------------------------------------------------------------- map data

def ring_points(ring, arcs):
    pts = []
    for ref in ring:
        a = arcs[ref] if ref >= 0 else arcs[~ref][::-1]
        pts += a if not pts else a[1:]
    return pts


# Natural Earth's data, as redistributed, is cut off near 85 degrees south;
# the world map fills the rest of Antarctica down to the pole itself.
CUT_SOUTH = -84.0


def crosses_180(ring):
    """True for a ring cut by the 180th meridian (but not one round the pole)."""
    if min(p[1] for p in ring) < -80:
        return False
    return any(abs(a[0] - b[0]) > 180 for a, b in zip(ring, ring[1:]))


def split_at_180(line):
    """The pieces of a line that the map's edge does not cut; where the data
    is cut off in the far south there is no coast to draw."""
    parts = [[line[0]]]
    for a, b in zip(line, line[1:]):
        if abs(a[0] - b[0]) > 180 or (a[1] < CUT_SOUTH and b[1] < CUT_SOUTH):
            parts.append([])
        parts[-1].append(b)
    return [p for p in parts if len(p) > 1]


class GeoLayer:
    """Countries of one cut of src/geodata.json, projected."""

    def __init__(self, name, project):
        self.data = GEO[name]
        self.project = project

    def polygons(self, country, keep=lambda lon, lat: True):
        out = []
        for poly in self.data['countries'].get(country, []):
            outer = ring_points(poly[0], self.data['arcs'])
            lon = sum(p[0] for p in outer) / len(outer)
            lat = sum(p[1] for p in outer) / len(outer)
            if not keep(lon, lat):
                continue
            rings = [ring_points(r, self.data['arcs']) for r in poly]
            if any(crosses_180(r) for r in rings):
                # Drawn twice, once from each side, each copy pressed flat
                # against the meridian where it leaves the map.
                for shift in (360, -360):
                    copies = [[(max(-180, min(180, x + shift if x * shift < 0 else x)), y) for x, y in r]
                              for r in rings]
                    out.append([[self.project(x, y) for x, y in r] for r in copies])
            else:
                out.append([[self.project(x, y) for x, y in r] for r in rings])
        return out

    def countries(self):
        return list(self.data['countries'])

    def arcs_of(self, countries, border, keep=lambda lon, lat: True, within=None):
        """The lines of the given countries: their borders or their coasts.

        within maps a territory to the country it is drawn as part of; the
        line between the two is left out."""
        seen = set()
        within = within or {}
        owners = {}
        for country, polys in self.data['countries'].items():
            for poly in polys:
                for ring in poly:
                    for ref in ring:
                        owners.setdefault(ref if ref >= 0 else ~ref, set()).add(country)
        for i, who in owners.items():
            if len(who) > 1 and len({within.get(c, c) for c in who}) == 1:
                seen.add(i)
        lines = []
        for country in countries:
            for poly in self.data['countries'].get(country, []):
                outer = ring_points(poly[0], self.data['arcs'])
                lon = sum(p[0] for p in outer) / len(outer)
                lat = sum(p[1] for p in outer) / len(outer)
                if not keep(lon, lat):
                    continue
                for ring in poly:
                    for ref in ring:
                        i = ref if ref >= 0 else ~ref
                        if i in seen or self.data['border'][i] != border:
                            continue
                        seen.add(i)
                        for part in split_at_180(self.data['arcs'][i]):
                            lines.append([self.project(x, y) for x, y in part])
        return lines

    def neighbours(self):
        """Pairs of countries that share a border line."""
        owner = {}
        pairs = set()
        for country, polys in self.data['countries'].items():
            for poly in polys:
                for ring in poly:
                    for ref in ring:
                        i = ref if ref >= 0 else ~ref
                        other = owner.setdefault(i, country)
                        if other != country:
                            pairs.add((other, country))
                            pairs.add((country, other))
        return pairs


def draw_graticule(d, project, lons, lats, lon_range, lat_range, colour=GRATICULE, width=0.8):
    for lon in lons:
        line = [project(lon, lat_range[0] + i * (lat_range[1] - lat_range[0]) / 60) for i in range(61)]
        d.path([line], stroke=colour, width=width, closed=False)
    for lat in lats:
        line = [project(lon_range[0] + i * (lon_range[1] - lon_range[0]) / 120, lat) for i in range(121)]
        d.path([line], stroke=colour, width=width, closed=False)


def label(d, project, lon, lat, text, size, font, fill, angle=0, spacing=0, halo=None):
    x, y = project(lon, lat)
    d.add('push graphic-context', f'translate {fmt(x)},{fmt(y)}', f'rotate {angle}')
    d.text(0, 0, text, size, font, fill, spacing=spacing, halo=halo)
    d.add('pop graphic-context')


def link_caption(d, x, y, lines):
    """A caption under the place where the program draws a link's blue marker."""
    width = max(len(t) for t in lines) * 6.4 + 12
    top = y + 13
    d.rect(x - width / 2, top, x + width / 2, top + 6 + 14 * len(lines), '#ffffff', '#2f6fc0', 1.2, radius=4)
    for i, t in enumerate(lines):
        d.text(x, top + 16 + 14 * i, t, 12, SANS_BOLD, '#1f4f8f')


def scale_bar(d, x, y, km_per_pixel, km, step, label_size=12):
    """A chequered scale bar starting at (x, y)."""
    length = km / km_per_pixel
    n = km // step
    for i in range(n):
        x0 = x + i * length / n
        d.rect(x0, y, x0 + length / n, y + 6, '#3a3a3a' if i % 2 == 0 else '#ffffff', '#3a3a3a', 0.8)
    for i in range(n + 1):
        d.text(x + i * length / n, y + 20, str(i * step), label_size, SANS, INK)
    d.text(x + length + 14, y + 20, 'km', label_size, SANS, INK, anchor='start')


def north_arrow(d, x, y, size=26):
    d.path([[(x, y - size), (x + size * 0.32, y + size * 0.35), (x, y + size * 0.18)]], fill=INK)
    d.path([[(x, y - size), (x - size * 0.32, y + size * 0.35), (x, y + size * 0.18)]],
           fill='#ffffff', stroke=INK, width=1)
    d.text(x, y - size - 5, 'N', 14, SANS_BOLD, INK)


# ---------------------------------------------------------------- files

def cp1252(text):
    return text.encode('cp1252')


def x_field(x):
    """x as a points file holds it: plain digits for a whole number, otherwise
    at most 7 significant digits, no trailing zeros and no zero before the point."""
    if float(x).is_integer():
        return str(int(x))
    text = ('%.7g' % x)
    if 'e' in text:
        raise ValueError(f'x out of range: {x}')
    if '.' in text:
        text = text.rstrip('0').rstrip('.')
    if text.startswith('0.'):
        text = text[1:]
    return text


def write_points(path, points, size):
    """Writes a points file, refusing what the program could not read back."""
    if len(points) > MAX_POINTS:
        raise ValueError(f'{path}: {len(points)} points, at most {MAX_POINTS}')
    names = [n.upper() for n, _, _ in points]
    lines = []
    for name, x, y in points:
        if not name or '"' in name:
            raise ValueError(f'{path}: bad point name {name!r}')
        if names.count(name.upper()) > 1:
            raise ValueError(f'{path}: {name} appears twice')
        if not (0 <= x < size[0] and 0 <= y < size[1]):
            raise ValueError(f'{path}: {name} at {x},{y} lies outside the picture')
        lines.append(cp1252(f'"{name}",{x_field(x)},{int(y)}') + b'\r\n')
    for i, (a, ax, ay) in enumerate(points):
        for b, bx, by in points[i + 1:]:
            if math.hypot(ax - bx, ay - by) < MARKER_SPACING:
                raise ValueError(f'{path}: the markers of {a} and {b} would overlap')
    with open(path, 'wb') as f:
        f.write(b''.join(lines))


def write_definitions(path, records):
    out = []
    for term, text in records:
        for field in (term, text):
            if '"' in field:
                raise ValueError(f'{path}: double quote in {field!r}')
        body = '\r\n'.join(text.split('\n'))
        out.append(b'"' + cp1252(term) + b'","' + cp1252(body) + b'"\r\n')
    with open(path, 'wb') as f:
        f.write(b''.join(out))


def write_text(path, text):
    with open(path, 'wb') as f:
        f.write(cp1252('\r\n'.join(text.rstrip('\n').split('\n')) + '\r\n'))


def overlay(picture, points, target):
    """A copy of the picture with each point drawn as the program's marker would be."""
    ops = []
    for name, x, y in points:
        colour = '#2f7fe8' if name.startswith('*') else '#ffd21f'
        ops += ['-fill', colour, '-stroke', '#222222', '-strokewidth', '1.5',
                '-draw', f'circle {x},{y} {x + 9},{y}',
                '-fill', '#c00000', '-stroke', 'none', '-draw', f'point {x},{y}']
    subprocess.run(['convert', picture + ('[0]' if picture.endswith('.gif') else ''), *ops, target],
                   check=True)


# ---------------------------------------------------------------- answer areas

# A part narrower than this is an island too small to click: it becomes a
# circle, at least MIN_RADIUS pixels wide so that it stays easy to hit.
SMALL_PART = 14
MIN_RADIUS = 7
# A speck of a few pixels beside a larger part adds nothing a pupil could aim at.
SPECK = 4
MAX_VERTICES = 240


class Zones:
    """The answer areas of a map's points.

    Each area is painted in a grey of its own on a picture laid out like the
    map and drawn by the same projection, without antialiasing; every
    connected patch of that grey becomes one part of the area, its outline
    traced and simplified.  Holes (lakes, islands in a sea) are left in."""

    def __init__(self, width, height, scale=1.0):
        self.width, self.height = width, height
        self.drawing = Drawing(width, height, '#000000', zoom=scale)
        self.names = []
        self.circles = []
        self.seas = set()

    def grey(self, name):
        if name is None:
            return '#000000'
        if name not in self.names:
            self.names.append(name)
            if len(self.names) > 255:
                raise ValueError('more areas than greys')
        i = self.names.index(name) + 1
        return '#%02x%02x%02x' % (i, i, i)

    def sea(self, name):
        """Marks name as a sea: water that the land cut off from it in its
        corner of the map is no part of it."""
        self.seas.add(name)

    def paint(self, name, polygons):
        """Paints the polygons (lists of rings) as part of name's area; None clears."""
        for rings in polygons:
            self.drawing.path(rings, fill=self.grey(name))

    def circle(self, name, x, y, r):
        """A place too small for the map's data, given as a circle."""
        self.grey(name)
        self.circles.append((name, x, y, r))

    def render(self):
        d = self.drawing
        with tempfile.TemporaryDirectory() as tmp:
            mvg = os.path.join(tmp, 'zones.mvg')
            with open(mvg, 'w', encoding='utf-8') as f:
                f.write('\n'.join(d.ops) + '\n')
            raw = subprocess.run(['convert', '+antialias', '-size', f'{d.width}x{d.height}',
                                  'mvg:' + mvg, '-colorspace', 'gray', '-depth', '8', 'gray:-'],
                                 check=True, capture_output=True).stdout
        if len(raw) != d.width * d.height:
            raise ValueError('the areas picture came back the wrong size')
        return raw

    def parts(self):
        """Each name's parts, largest first: ('polygon', [(x, y), ...]) or ('circle', (x, y, r))."""
        img = self.render()
        w, h, k = self.drawing.width, self.drawing.height, self.drawing.zoom
        seen = bytearray(len(img))
        found = {}
        for start in range(len(img)):
            level = img[start]
            if not level or seen[start]:
                continue
            # The first pixel met in reading order is the part's top left one,
            # so its top edge lies on the part's outer outline.
            seen[start] = 1
            stack = [start]
            count = 0
            x0, y0, x1, y1 = w, h, 0, 0
            while stack:
                i = stack.pop()
                count += 1
                y, x = divmod(i, w)
                x0, x1, y0, y1 = min(x0, x), max(x1, x), min(y0, y), max(y1, y)
                for j in ((i - 1) if x > 0 else -1, (i + 1) if x < w - 1 else -1, i - w, i + w):
                    if 0 <= j < len(img) and not seen[j] and img[j] == level:
                        seen[j] = 1
                        stack.append(j)
            name = self.names[level - 1]
            size = max(x1 - x0 + 1, y1 - y0 + 1) / k
            if size < SMALL_PART:
                cx, cy = (x0 + x1 + 1) / 2 / k, (y0 + y1 + 1) / 2 / k
                r = max(MIN_RADIUS, math.ceil(size * 0.75))
                found.setdefault(name, []).append((count / k / k, ('circle', (round(cx), round(cy), r))))
                continue
            ring = simplify_ring(trace_outline(img, w, h, start, level), 1.0 * k)
            ring = self.in_picture([(x / k, y / k) for x, y in ring])
            if len(ring) >= 3:
                found.setdefault(name, []).append((count / k / k, ('polygon', ring)))
        for name, x, y, r in self.circles:
            found.setdefault(name, []).append((math.pi * r * r, ('circle', (round(x), round(y), r))))
        out = {}
        for name, parts in found.items():
            parts.sort(key=lambda p: -p[0])
            largest = parts[0][0]
            least = largest / 20 if name in self.seas else SPECK
            out[name] = [shape for n, shape in parts if n >= least or n == largest]
        return out

    def in_picture(self, ring):
        pts = []
        for x, y in ring:
            p = (min(max(round(x), 0), self.width - 1), min(max(round(y), 0), self.height - 1))
            if not pts or pts[-1] != p:
                pts.append(p)
        while len(pts) > 1 and pts[0] == pts[-1]:
            pts.pop()
        return pts


def trace_outline(img, w, h, start, level):
    """The outer outline of the patch of level whose top left pixel is start,
    along the pixels' edges, as the corners where it turns.

    The outline keeps the patch on its right and turns right wherever two
    pixels touch only at a corner, so such pixels stay apart as they did
    when the patch was found."""
    def inside(x, y):
        return 0 <= x < w and 0 <= y < h and img[y * w + x] == level

    # East, south, west, north, in the picture's coordinates (y down); for
    # each, the pixels ahead on the right and on the left of the corner reached.
    steps = ((1, 0), (0, 1), (-1, 0), (0, -1))
    ahead = (((0, 0), (0, -1)), ((-1, 0), (0, 0)), ((-1, -1), (-1, 0)), ((0, -1), (-1, -1)))
    sy, sx = divmod(start, w)
    x, y, d = sx, sy, 0
    corners = [(x, y)]
    while True:
        x, y = x + steps[d][0], y + steps[d][1]
        (rx, ry), (lx, ly) = ahead[d]
        if not inside(x + rx, y + ry):
            turn = (d + 1) % 4
        elif inside(x + lx, y + ly):
            turn = (d + 3) % 4
        else:
            turn = d
        if (x, y) == (sx, sy) and turn == 0:
            return corners
        if turn != d:
            corners.append((x, y))
        d = turn


def simplify_ring(ring, tolerance):
    """Douglas-Peucker on a closed ring, the tolerance raised until the ring
    has at most MAX_VERTICES corners."""
    if len(ring) <= 3:
        return ring
    # Split at the corner farthest from the first, so both halves are open lines.
    far = max(range(len(ring)), key=lambda i: (ring[i][0] - ring[0][0]) ** 2 + (ring[i][1] - ring[0][1]) ** 2)
    while True:
        out = simplify_line(ring[:far + 1], tolerance)[:-1] + simplify_line(ring[far:] + ring[:1], tolerance)[:-1]
        if len(out) <= MAX_VERTICES:
            return out
        tolerance *= 1.4


def simplify_line(pts, tolerance):
    keep = [False] * len(pts)
    keep[0] = keep[-1] = True
    stack = [(0, len(pts) - 1)]
    while stack:
        a, b = stack.pop()
        (ax, ay), (bx, by) = pts[a], pts[b]
        dx, dy = bx - ax, by - ay
        length = math.hypot(dx, dy)
        worst, at = 0.0, -1
        for i in range(a + 1, b):
            px, py = pts[i]
            dist = (abs(dx * (py - ay) - dy * (px - ax)) / length) if length else math.hypot(px - ax, py - ay)
            if dist > worst:
                worst, at = dist, i
        if worst > tolerance:
            keep[at] = True
            stack += [(a, at), (at, b)]
    return [p for p, k in zip(pts, keep) if k]


def write_zones(path, parts, points):
    """Writes an areas file: one line per part, in UTF-8, each naming a point of the picture."""
    names = {n for n, _, _ in points}
    lines = []
    for name, shapes in parts.items():
        if name not in names or name.startswith('*'):
            raise ValueError(f'{path}: an area for {name}, which is no point of the picture')
        for kind, shape in shapes:
            if kind == 'circle':
                x, y, r = shape
                coords = f'{x},{y};{r}'
            else:
                coords = ';'.join(f'{x},{y}' for x, y in shape)
            lines.append(f'"{name}",{kind},{coords}\r\n')
    with open(path, 'wb') as f:
        f.write(''.join(lines).encode('utf-8'))


def zones_overlay(picture, parts, target):
    """A copy of the picture with every area drawn over it, each in a colour of its own."""
    rng = random.Random(1)
    ops = []
    for name, shapes in parts.items():
        colour = '#%02x%02x%02x' % tuple(rng.randrange(40, 220) for _ in range(3))
        ops += ['-fill', colour + '60', '-stroke', colour, '-strokewidth', '2']
        for kind, shape in shapes:
            if kind == 'circle':
                x, y, r = shape
                ops += ['-draw', f'circle {x},{y} {x + r},{y}']
            else:
                ops += ['-draw', 'polygon ' + ' '.join(f'{x},{y}' for x, y in shape)]
        kind, shape = shapes[0]
        x, y = (shape[0], shape[1]) if kind == 'circle' else shape[0]
        if kind != 'circle':
            x = sum(p[0] for p in shape) / len(shape)
            y = sum(p[1] for p in shape) / len(shape)
        ops += ['-fill', '#000000', '-stroke', 'none', '-pointsize', '13', '-draw', f'text {x:.0f},{y:.0f} {q(name)}']
    subprocess.run(['convert', picture + ('[0]' if picture.endswith('.gif') else ''), *ops, target],
                   check=True)


# ---------------------------------------------------------------- Spain

# Capitals of the autonomous communities and the two autonomous cities.
CAPITALES = [
    ('Madrid', -3.7038, 40.4168),
    ('Barcelona', 2.1734, 41.3851),
    ('Sevilla', -5.9845, 37.3891),
    ('Valencia', -0.3763, 39.4699),
    ('Santiago de Compostela', -8.5448, 42.8782),
    ('Oviedo', -5.8494, 43.3614),
    ('Santander', -3.8099, 43.4623),
    ('Vitoria-Gasteiz', -2.6716, 42.8467),
    ('Pamplona', -1.6458, 42.8125),
    ('Logroño', -2.4456, 42.4650),
    ('Zaragoza', -0.8891, 41.6488),
    ('Valladolid', -4.7245, 41.6523),
    ('Toledo', -4.0273, 39.8628),
    ('Mérida', -6.3437, 38.9161),
    ('Murcia', -1.1307, 37.9922),
    ('Palma', 2.6502, 39.5696),
    ('Ceuta', -5.3213, 35.8894),
    ('Melilla', -2.9381, 35.2923),
]
CAPITALES_CANARIAS = [
    ('Las Palmas de Gran Canaria', -15.4363, 28.1235),
    ('Santa Cruz de Tenerife', -16.2518, 28.4636),
]

# Courses of the main rivers, source to mouth, through towns on their banks.
RIOS = {
    'Ebro': [(-4.20, 43.00), (-3.95, 42.99), (-3.75, 42.90), (-3.55, 42.78), (-3.29, 42.76),
             (-2.95, 42.685), (-2.85, 42.58), (-2.62, 42.55), (-2.44, 42.47), (-2.18, 42.40),
             (-1.96, 42.30), (-1.60, 42.06), (-1.35, 41.93), (-1.12, 41.77), (-0.89, 41.65),
             (-0.65, 41.55), (-0.50, 41.42), (-0.35, 41.32), (-0.04, 41.24), (0.15, 41.30),
             (0.30, 41.37), (0.45, 41.28), (0.55, 41.23), (0.64, 41.09), (0.57, 40.95),
             (0.52, 40.81), (0.58, 40.71), (0.75, 40.70), (0.87, 40.72)],
    'Duero': [(-2.88, 41.99), (-2.93, 41.95), (-2.70, 41.86), (-2.46, 41.76), (-2.47, 41.60),
              (-2.53, 41.49), (-2.86, 41.46), (-3.20, 41.58), (-3.45, 41.62), (-3.69, 41.67),
              (-3.93, 41.70), (-4.12, 41.60), (-4.45, 41.56), (-4.73, 41.52), (-5.00, 41.50),
              (-5.39, 41.52), (-5.75, 41.50), (-6.05, 41.58), (-6.27, 41.49), (-6.50, 41.27),
              (-6.70, 41.18), (-6.93, 41.03), (-7.11, 41.08), (-7.35, 41.15), (-7.55, 41.19),
              (-7.79, 41.16), (-8.10, 41.10), (-8.40, 41.10), (-8.67, 41.14)],
    'Tajo': [(-1.70, 40.31), (-1.93, 40.59), (-2.02, 40.64), (-2.23, 40.77), (-2.40, 40.78),
             (-2.59, 40.70), (-2.73, 40.48), (-2.83, 40.37), (-2.88, 40.33), (-3.10, 40.18),
             (-3.35, 40.08), (-3.60, 40.03), (-3.80, 39.95), (-4.02, 39.86), (-4.40, 39.90),
             (-4.83, 39.96), (-5.17, 39.80), (-5.45, 39.83), (-5.70, 39.80), (-6.10, 39.72),
             (-6.55, 39.71), (-6.88, 39.72), (-7.20, 39.67), (-7.54, 39.65), (-7.67, 39.66),
             (-7.95, 39.55), (-8.20, 39.46), (-8.45, 39.38), (-8.68, 39.24), (-8.85, 39.10),
             (-8.99, 38.95), (-9.10, 38.75), (-9.30, 38.68)],
    'Guadiana': [(-2.89, 38.97), (-3.09, 39.13), (-3.40, 39.15), (-3.68, 39.13), (-3.92, 39.05),
                 (-4.29, 38.99), (-4.62, 39.08), (-5.00, 39.30), (-5.30, 39.15), (-5.53, 39.00),
                 (-5.80, 38.98), (-5.96, 38.96), (-6.35, 38.92), (-6.70, 38.88), (-6.97, 38.88),
                 (-7.24, 38.74), (-7.35, 38.50), (-7.49, 38.20), (-7.52, 37.90), (-7.66, 37.64),
                 (-7.53, 37.56), (-7.47, 37.47), (-7.43, 37.30), (-7.41, 37.18)],
    'Guadalquivir': [(-2.96, 37.87), (-2.90, 38.00), (-2.80, 38.16), (-3.10, 38.05),
                     (-3.45, 37.93), (-3.81, 37.97), (-4.05, 38.04), (-4.38, 38.02),
                     (-4.78, 37.88), (-5.05, 37.80), (-5.28, 37.70), (-5.53, 37.66),
                     (-5.80, 37.57), (-5.98, 37.52), (-6.00, 37.38), (-6.05, 37.29),
                     (-6.15, 37.10), (-6.25, 36.95), (-6.36, 36.78)],
}


def mapa_espana():
    w, h = 900, 700
    km = 1.6
    project = Lambert(-3.5, 40.0, km, 394, 346)
    # Rendered a little smaller than laid out, so that the whole map fits the
    # viewport of a 1024 x 768 screen (about 850 x 665 pixels) without scrolling.
    d = Drawing(w, h, SEA, zoom=0.94)
    geo = GeoLayer('espana', project)
    # The Canaries have their own inset; every other piece of land is in place.
    peninsular = lambda lon, lat: lat > 30
    draw_graticule(d, project, range(-14, 9, 2), range(34, 48, 2), (-16, 10), (32, 48))

    neighbours = ['Portugal', 'France', 'Andorra', 'Morocco', 'Algeria', 'Gibraltar']
    # A pale band along every coast, the way printed atlases shade shallow water.
    for c in neighbours + ['Spain']:
        for poly in geo.polygons(c, peninsular if c == 'Spain' else lambda lon, lat: True):
            d.path(poly, stroke=COAST_HALO, width=7)
    for c in neighbours:
        for poly in geo.polygons(c):
            d.path(poly, fill=LAND_OTHER)
    for poly in geo.polygons('Spain', peninsular):
        d.path(poly, fill=LAND_HOME)
    for line in geo.arcs_of(neighbours, border=False) + geo.arcs_of(['Spain'], False, peninsular):
        d.path([line], stroke=COAST, width=0.9, closed=False)
    for line in geo.arcs_of(neighbours + ['Spain'], border=True):
        d.path([line], stroke='#ffffff', width=3.2, closed=False)
        d.path([line], stroke=BORDER, width=1.3, dash=(5, 3), closed=False)

    for name, course in RIOS.items():
        pts = [project(lon, lat) for lon, lat in course]
        d.path([pts], stroke=RIVER, width=1.8, closed=False)

    # Names of the rivers, written beside their middle course.
    for name, lon, lat, angle in [('Ebro', -1.05, 42.02, -33), ('Duero', -4.05, 41.82, 4),
                                  ('Tajo', -5.05, 40.05, 6), ('Guadiana', -4.95, 38.78, 0),
                                  ('Guadalquivir', -4.45, 37.62, 10)]:
        label(d, project, lon, lat, name, 13, SERIF_ITALIC, RIVER, angle=angle, halo=LAND_HOME)
    for name, lon, lat, angle in [('CORDILLERA CANTÁBRICA', -6.35, 42.88, 0),
                                  ('PIRINEOS', 0.35, 42.55, 8),
                                  ('SISTEMA IBÉRICO', -1.25, 41.1, 28),
                                  ('SISTEMA CENTRAL', -5.15, 40.42, -14),
                                  ('SIERRA MORENA', -4.9, 38.28, -6),
                                  ('SISTEMAS BÉTICOS', -3.2, 37.18, -18)]:
        label(d, project, lon, lat, name, 10, SANS, MOUNTAIN, angle=angle, spacing=2, halo=LAND_HOME)

    for text, lon, lat, size, spacing in [('PORTUGAL', -8.0, 39.9, 15, 3), ('FRANCIA', -0.1, 43.95, 15, 3),
                                          ('MARRUECOS', -4.6, 34.75, 15, 3), ('ANDORRA', 1.55, 42.72, 9, 1)]:
        label(d, project, lon, lat, text, size, SANS, NEIGHBOUR_INK, spacing=spacing)
    for text, lon, lat, size in [('MAR CANTÁBRICO', -5.2, 44.15, 15),
                                 ('MAR MEDITERRÁNEO', 2.3, 37.55, 15),
                                 ('Islas Baleares', 2.9, 40.35, 13),
                                 ('Mar de Alborán', -3.7, 36.05, 12)]:
        label(d, project, lon, lat, text, size, SERIF_ITALIC, SEA_INK, spacing=2 if text.isupper() else 0)
    label(d, project, -10.1, 39.2, 'OCÉANO ATLÁNTICO', 16, SERIF_ITALIC, SEA_INK, angle=-90, spacing=3)

    # The Canary Islands, in an inset at the same scale.
    bx0, by0, bx1, by1 = 580, 566, 888, 690
    inset = Lambert(-15.75, 28.45, km, (bx0 + bx1) / 2 + 4, (by0 + by1) / 2 + 6)
    canarias = GeoLayer('espana', inset)
    d.rect(bx0 + 3, by0 + 3, bx1 + 3, by1 + 3, '#8aa9c0')
    d.rect(bx0, by0, bx1, by1, SEA, '#5a6b7a', 1.2)
    for poly in canarias.polygons('Spain', lambda lon, lat: lat < 30):
        d.path(poly, stroke=COAST_HALO, width=6)
    for poly in canarias.polygons('Spain', lambda lon, lat: lat < 30):
        d.path(poly, fill=LAND_HOME, stroke=COAST, width=0.9)
    d.text(bx0 + 8, by0 + 18, 'Islas Canarias', 13, SERIF_ITALIC, SEA_INK, anchor='start')

    # Title cartouche over France, out of the way of every point, with a key
    # to the two kinds of marker the program draws.
    d.rect(618, 10, 890, 128, '#fffdf5', '#6b5b3e', 1.5, radius=6)
    d.text(754, 48, 'ESPAÑA', 32, SERIF_BOLD, '#7a2a1a', spacing=6)
    d.text(754, 70, 'Capitales de las comunidades autónomas', 13, SANS, INK)
    d.add('push graphic-context', "stroke '#c9b98f'", 'line 634,80 874,80', 'pop graphic-context')
    for i, (colour, text) in enumerate([('#ffd21f', 'Capital: doble clic para leer su texto'),
                                        ('#2f7fe8', 'Enlace: doble clic para abrirlo')]):
        y = 97 + 19 * i
        d.circle(640, y - 4, 6, colour, '#333333', 1)
        d.text(654, y, text, 12, SANS, INK, anchor='start')

    links = [('*Saludo.wav', 44, 28, ['Escucha', 'un saludo']),
             ('*Rios.txt', 44, 196, ['Los ríos', 'de España']),
             ('*Europa.gif', 836, 170, ['Mapa de', 'Europa'])]
    for _, x, y, lines in links:
        link_caption(d, x, y, lines)

    scale_bar(d, 24, 655, km, 200, 50)
    north_arrow(d, 60, 600)

    points = [(n, *map(round, project(lon, lat))) for n, lon, lat in CAPITALES]
    points += [(n, *map(round, inset(lon, lat))) for n, lon, lat in CAPITALES_CANARIAS]
    points += [(n, x, y) for n, x, y, _ in links]
    return d, [(n, round(x * d.zoom), round(y * d.zoom)) for n, x, y in points]


# ---------------------------------------------------------------- Europe

CAPITALES_EUROPA = [
    ('Lisboa', -9.1393, 38.7223), ('Madrid', -3.7038, 40.4168),
    ('Andorra la Vieja', 1.5218, 42.5063), ('París', 2.3522, 48.8566),
    ('Londres', -0.1278, 51.5074), ('Dublín', -6.2603, 53.3498),
    ('Bruselas', 4.3517, 50.8503), ('Ámsterdam', 4.9041, 52.3676),
    ('Luxemburgo', 6.1319, 49.6116), ('Berna', 7.4474, 46.9480),
    ('Vaduz', 9.5209, 47.1410), ('Mónaco', 7.4246, 43.7384),
    ('Roma', 12.4964, 41.9028), ('San Marino', 12.4578, 43.9424),
    ('La Valeta', 14.5146, 35.8989), ('Berlín', 13.4050, 52.5200),
    ('Copenhague', 12.5683, 55.6761), ('Oslo', 10.7522, 59.9139),
    ('Estocolmo', 18.0686, 59.3293), ('Helsinki', 24.9384, 60.1699),
    ('Reikiavik', -21.9426, 64.1466), ('Tallin', 24.7536, 59.4370),
    ('Riga', 24.1052, 56.9496), ('Vilna', 25.2797, 54.6872),
    ('Varsovia', 21.0122, 52.2297), ('Praga', 14.4378, 50.0755),
    ('Viena', 16.3738, 48.2082), ('Bratislava', 17.1077, 48.1486),
    ('Budapest', 19.0402, 47.4979), ('Liubliana', 14.5058, 46.0569),
    ('Zagreb', 15.9819, 45.8150), ('Sarajevo', 18.4131, 43.8563),
    ('Belgrado', 20.4489, 44.7866), ('Podgorica', 19.2594, 42.4304),
    ('Tirana', 19.8187, 41.3275), ('Skopie', 21.4254, 41.9981),
    ('Atenas', 23.7275, 37.9838), ('Sofía', 23.3219, 42.6977),
    ('Bucarest', 26.1025, 44.4268), ('Chisináu', 28.8638, 47.0105),
    ('Kiev', 30.5234, 50.4501), ('Minsk', 27.5590, 53.9006),
    ('Moscú', 37.6173, 55.7558), ('Nicosia', 33.3823, 35.1856),
]

# Natural Earth's names of the European countries, with their Spanish names.
PAISES_EUROPA = {
    'Portugal': 'PORTUGAL', 'Spain': 'ESPAÑA', 'France': 'FRANCIA',
    'United Kingdom': 'REINO UNIDO', 'Ireland': 'IRLANDA', 'Iceland': 'ISLANDIA',
    'Norway': 'NORUEGA', 'Sweden': 'SUECIA', 'Finland': 'FINLANDIA',
    'Denmark': 'DINAMARCA', 'Netherlands': 'PAÍSES BAJOS', 'Belgium': 'BÉLGICA',
    'Luxembourg': 'LUX.', 'Germany': 'ALEMANIA', 'Switzerland': 'SUIZA',
    'Austria': 'AUSTRIA', 'Italy': 'ITALIA', 'Poland': 'POLONIA', 'Czechia': 'CHEQUIA',
    'Slovakia': 'ESLOVAQUIA', 'Hungary': 'HUNGRÍA', 'Slovenia': 'ESLOVENIA',
    'Croatia': 'CROACIA', 'Bosnia and Herz.': 'BOSNIA Y HERZ.', 'Serbia': 'SERBIA',
    'Montenegro': 'MONTENEGRO', 'Albania': 'ALBANIA', 'Macedonia': 'MACEDONIA\nDEL NORTE',
    'Greece': 'GRECIA', 'Bulgaria': 'BULGARIA', 'Romania': 'RUMANÍA',
    'Moldova': 'MOLDAVIA', 'Ukraine': 'UCRANIA', 'Belarus': 'BIELORRUSIA',
    'Lithuania': 'LITUANIA', 'Latvia': 'LETONIA', 'Estonia': 'ESTONIA', 'Russia': 'RUSIA',
    'Cyprus': 'CHIPRE', 'Malta': '', 'Andorra': '', 'San Marino': '', 'Liechtenstein': '',
    'Kosovo': '', 'N. Cyprus': '', 'Faeroe Is.': '', 'Isle of Man': '', 'Guernsey': '',
    'Jersey': '', 'Åland': '',
}
# Neighbours outside Europe, drawn in grey.
VECINOS_EUROPA = {
    'Turkey': 'TURQUÍA', 'Morocco': 'MARRUECOS', 'Algeria': 'ARGELIA', 'Tunisia': 'TÚNEZ',
    'Libya': '', 'Georgia': '', 'Armenia': '', 'Azerbaijan': '', 'Kazakhstan': '',
    'Syria': '', 'Iraq': '', 'Iran': '', 'Lebanon': '', 'Israel': '', 'Palestine': '',
    'Jordan': '', 'Egypt': '', 'Greenland': '', 'Saudi Arabia': '', 'Turkmenistan': '',
    'Uzbekistan': '', 'Kuwait': '', 'W. Sahara': '', 'Mauritania': '',
}
# Where the names of the countries too small to hold them are written.
ETIQUETAS_FUERA = {
    'Netherlands': (3.2, 53.15, 10), 'Luxembourg': (6.2, 50.2, 10), 'Slovenia': (15.3, 46.36, 8),
    'Montenegro': (17.9, 41.95, 10), 'Cyprus': (33.2, 34.45, 10),
}
# Territories drawn as part of the country they belong to.
MISMO_PAIS = {'N. Cyprus': 'Cyprus'}
# The map asks for countries by their capitals: a capital's answer area is its
# whole country, as the map colours it.
PAIS_DE_CAPITAL = {
    'Lisboa': ['Portugal'], 'Madrid': ['Spain'], 'Andorra la Vieja': ['Andorra'],
    'París': ['France'], 'Londres': ['United Kingdom'], 'Dublín': ['Ireland'],
    'Bruselas': ['Belgium'], 'Ámsterdam': ['Netherlands'], 'Luxemburgo': ['Luxembourg'],
    'Berna': ['Switzerland'], 'Vaduz': ['Liechtenstein'], 'Roma': ['Italy'],
    'San Marino': ['San Marino'], 'La Valeta': ['Malta'], 'Berlín': ['Germany'],
    'Copenhague': ['Denmark'], 'Oslo': ['Norway'], 'Estocolmo': ['Sweden'],
    'Helsinki': ['Finland', 'Åland'], 'Reikiavik': ['Iceland'], 'Tallin': ['Estonia'],
    'Riga': ['Latvia'], 'Vilna': ['Lithuania'], 'Varsovia': ['Poland'], 'Praga': ['Czechia'],
    'Viena': ['Austria'], 'Bratislava': ['Slovakia'], 'Budapest': ['Hungary'],
    'Liubliana': ['Slovenia'], 'Zagreb': ['Croatia'], 'Sarajevo': ['Bosnia and Herz.'],
    'Belgrado': ['Serbia'], 'Podgorica': ['Montenegro'], 'Tirana': ['Albania'],
    'Skopie': ['Macedonia'], 'Atenas': ['Greece'], 'Sofía': ['Bulgaria'],
    'Bucarest': ['Romania'], 'Chisináu': ['Moldova'], 'Kiev': ['Ukraine'],
    'Minsk': ['Belarus'], 'Moscú': ['Russia'], 'Nicosia': ['Cyprus', 'N. Cyprus'],
}
# Countries too small for the map's data: a circle round the capital.
PAISES_DIMINUTOS = {'Mónaco': 8}
PASTELS = ['#f6dfa4', '#cfe6b3', '#f4c9c0', '#d7d0ec', '#bfe0df', '#f1d3e6']


def colour_countries(names, neighbours):
    """Greedy map colouring: neighbours never share a colour."""
    colours = {}
    for name in sorted(names, key=lambda n: -sum((n, o) in neighbours for o in names)):
        used = {colours.get(o) for o in names if (name, o) in neighbours}
        colours[name] = next(c for c in PASTELS if c not in used)
    return colours


def inside(pt, ring):
    x, y = pt
    hit = False
    for (x0, y0), (x1, y1) in zip(ring, ring[1:] + ring[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            hit = not hit
    return hit


def area(ring):
    return abs(sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(ring, ring[1:] + ring[:1]))) / 2


class Labeller:
    """Places country names inside their country, clear of markers and of each other."""

    def __init__(self, markers, frame, marker_clearance=11.5):
        self.taken = []
        self.markers = markers
        self.frame = frame
        self.clearance = marker_clearance

    @staticmethod
    def box(x, y, text, size, spacing):
        lines = text.split('\n')
        w = max(len(t) for t in lines) * (size * 0.66 + spacing)
        return (x - w / 2, y - size * 0.8, x + w / 2, y + size * 0.2 + (len(lines) - 1) * size * 1.15)

    def free(self, b):
        fx0, fy0, fx1, fy1 = self.frame
        if b[0] < fx0 or b[1] < fy0 or b[2] > fx1 or b[3] > fy1:
            return False
        for mx, my in self.markers:
            cx = min(max(mx, b[0]), b[2])
            cy = min(max(my, b[1]), b[3])
            if math.hypot(mx - cx, my - cy) < self.clearance:
                return False
        return all(b[2] < t[0] or b[0] > t[2] or b[3] < t[1] or b[1] > t[3] for t in self.taken)

    def place(self, rings, text, sizes, spacing=1):
        """The best spot for text inside the largest ring, or None."""
        ring = max(rings, key=area)
        xs = [p[0] for p in ring]
        ys = [p[1] for p in ring]
        cx = sum(xs) / len(xs)
        cy = sum(ys) / len(ys)
        for size in sizes:
            best = None
            step = max(4, size // 2)
            for gx in range(int(min(xs)), int(max(xs)) + 1, step):
                for gy in range(int(min(ys)), int(max(ys)) + 1, step):
                    b = self.box(gx, gy, text, size, spacing)
                    probes = [(b[0], b[1]), (b[2], b[1]), (b[0], b[3]), (b[2], b[3]),
                              ((b[0] + b[2]) / 2, b[1]), ((b[0] + b[2]) / 2, b[3])]
                    if not all(inside(p, ring) for p in probes) or not self.free(b):
                        continue
                    score = math.hypot(gx - cx, gy - cy)
                    if best is None or score < best[0]:
                        best = (score, gx, gy, b)
            if best:
                self.taken.append(best[3])
                return best[1], best[2], size
        return None


def mapa_europa():
    w, h = 1600, 1600
    km = 2.6
    project = Lambert(12.0, 52.0, km, 800, 842)
    d = Drawing(w, h, SEA)
    geo = GeoLayer('europa', project)
    draw_graticule(d, project, range(-40, 71, 10), range(30, 81, 10), (-40, 70), (25, 85))

    europe = [c for c in PAISES_EUROPA if c in geo.data['countries']]
    others = [c for c in VECINOS_EUROPA if c in geo.data['countries']]
    colours = colour_countries([c for c in europe if c not in MISMO_PAIS], geo.neighbours())
    for part, whole in MISMO_PAIS.items():
        colours[part] = colours[whole]
    everything = europe + others
    for c in everything:
        for poly in geo.polygons(c):
            d.path(poly, stroke=COAST_HALO, width=7)
    for c in others:
        for poly in geo.polygons(c):
            d.path(poly, fill=LAND_OTHER)
    for c in europe:
        for poly in geo.polygons(c):
            d.path(poly, fill=colours[c])
    for line in geo.arcs_of(everything, border=False):
        d.path([line], stroke=COAST, width=0.9, closed=False)
    for line in geo.arcs_of(everything, border=True, within=MISMO_PAIS):
        d.path([line], stroke='#ffffff', width=2.6, closed=False)
        d.path([line], stroke=BORDER, width=1.1, dash=(5, 3), closed=False)

    points = [(n, *map(round, project(lon, lat))) for n, lon, lat in CAPITALES_EUROPA]
    # The link back to Spain, in the part of the map that shows first.
    back = ('*Inicio.gif', 190, 455)
    points.append(back)

    labels = Labeller([(x, y) for _, x, y in points], (6, 6, w - 6, h - 6))
    for names, ink in ((PAISES_EUROPA, INK), (VECINOS_EUROPA, NEIGHBOUR_INK)):
        for c, text in names.items():
            if not text or c not in geo.data['countries']:
                continue
            rings = [poly[0] for poly in geo.polygons(c)]
            spot = labels.place(rings, text, (15, 13, 11, 9, 8, 7), spacing=1)
            if spot:
                x, y, size = spot
                for i, line in enumerate(text.split('\n')):
                    d.text(x, y + i * size * 1.15, line, size, SANS, ink, spacing=1)
            elif c in ETIQUETAS_FUERA:
                # Too small to hold its name: written beside it, on a halo.
                lon, lat, size = ETIQUETAS_FUERA[c]
                label(d, project, lon, lat, text, size, SANS, ink, spacing=1, halo='#ffffff')
            else:
                print(f'Europa: no room for the name of {c}', file=sys.stderr)
    for text, lon, lat, size, angle in [('OCÉANO ATLÁNTICO', -13.5, 52.0, 20, -20),
                                        ('Mar del Norte', 3.2, 56.3, 16, 0),
                                        ('Mar Báltico', 19.0, 56.2, 15, -60),
                                        ('Mar de Noruega', 2.0, 67.0, 16, 0),
                                        ('MAR MEDITERRÁNEO', 18.5, 35.2, 18, 0),
                                        ('Mar Negro', 34.5, 43.3, 16, 0),
                                        ('Mar Adriático', 15.3, 42.8, 12, -36),
                                        ('Mar Egeo', 25.0, 38.9, 13, 0)]:
        label(d, project, lon, lat, text, size, SERIF_ITALIC, SEA_INK, angle=angle,
              spacing=2 if text.isupper() else 0)

    # A large picture opens at its top left corner: the title and the hint to
    # scroll are put there, in the open sea south of Iceland.
    d.rect(24, 262, 372, 410, '#fffdf5', '#6b5b3e', 1.5, radius=8)
    d.text(198, 310, 'EUROPA', 40, SERIF_BOLD, '#7a2a1a', spacing=8)
    d.text(198, 338, 'Países y capitales', 17, SANS, INK)
    d.add('push graphic-context', "stroke '#c9b98f'", 'line 44,352 352,352', 'pop graphic-context')
    d.text(198, 374, 'El mapa es más grande que la ventana:', 13, SANS, INK)
    d.text(198, 393, 'desplázalo con las barras de los lados.', 13, SANS, INK)
    link_caption(d, back[1], back[2], ['Volver al mapa', 'de España'])
    scale_bar(d, 70, 1540, km, 500, 100, 14)
    north_arrow(d, 420, 1560)

    zones = Zones(w, h)
    for capital, countries in PAIS_DE_CAPITAL.items():
        for c in countries:
            zones.paint(capital, geo.polygons(c))
    for name, x, y in points:
        if name in PAISES_DIMINUTOS:
            zones.circle(name, x, y, PAISES_DIMINUTOS[name])
    return d, points, zones


# ---------------------------------------------------------------- the world

PUNTOS_MUNDO = [
    # Continents, near the middle of each.
    ('América del Norte', -100.0, 46.0), ('América del Sur', -58.0, -10.0),
    ('Europa', 24.0, 56.0), ('África', 20.0, 6.0), ('Asia', 92.0, 48.0),
    ('Oceanía', 134.0, -24.0), ('Antártida', 40.0, -78.0),
    # Oceans and a sea.
    ('Océano Pacífico', -140.0, -5.0), ('Océano Atlántico', -38.0, 28.0),
    ('Océano Índico', 78.0, -22.0), ('Océano Glacial Ártico', -160.0, 79.0),
    ('Océano Glacial Antártico', -100.0, -62.0), ('Mar Mediterráneo', 18.0, 34.5),
    # Capitals.
    ('Washington D. C.', -77.0369, 38.9072), ('Ottawa', -75.6972, 45.4215),
    ('Ciudad de México', -99.1332, 19.4326), ('La Habana', -82.3666, 23.1136),
    ('Bogotá', -74.0721, 4.7110), ('Lima', -77.0428, -12.0464),
    ('Brasilia', -47.8825, -15.7942), ('Buenos Aires', -58.3816, -34.6037),
    ('Santiago de Chile', -70.6693, -33.4489), ('Madrid', -3.7038, 40.4168),
    ('París', 2.3522, 48.8566), ('Moscú', 37.6173, 55.7558), ('El Cairo', 31.2357, 30.0444),
    ('Nairobi', 36.8219, -1.2921), ('Kinsasa', 15.2663, -4.4419), ('Pretoria', 28.2293, -25.7479),
    ('Nueva Delhi', 77.2090, 28.6139), ('Pekín', 116.4074, 39.9042), ('Tokio', 139.6917, 35.6895),
    ('Canberra', 149.1300, -35.2809),
]


# The continents' countries; every other country is in Asia, but for the few
# that belong to none.
CONTINENTES = {
    'América del Norte': [
        'United States of America', 'Canada', 'Mexico', 'Greenland', 'Guatemala', 'Belize',
        'Honduras', 'El Salvador', 'Nicaragua', 'Costa Rica', 'Panama', 'Cuba', 'Jamaica', 'Haiti',
        'Dominican Rep.', 'Puerto Rico', 'Bahamas', 'Cayman Is.', 'U.S. Virgin Is.', 'Dominica',
        'Saint Lucia', 'Grenada', 'Barbados', 'Trinidad and Tobago', 'Curaçao',
        'St. Pierre and Miquelon'],
    'América del Sur': [
        'Colombia', 'Venezuela', 'Guyana', 'Suriname', 'Ecuador', 'Peru', 'Brazil', 'Bolivia',
        'Paraguay', 'Chile', 'Argentina', 'Uruguay', 'Falkland Is.', 'S. Geo. and the Is.'],
    'África': [
        'Algeria', 'Angola', 'Benin', 'Botswana', 'Burkina Faso', 'Burundi', 'Cabo Verde',
        'Cameroon', 'Central African Rep.', 'Chad', 'Comoros', 'Congo', "Côte d'Ivoire",
        'Dem. Rep. Congo', 'Djibouti', 'Egypt', 'Eq. Guinea', 'Eritrea', 'Ethiopia', 'Gabon',
        'Gambia', 'Ghana', 'Guinea', 'Guinea-Bissau', 'Kenya', 'Lesotho', 'Liberia', 'Libya',
        'Madagascar', 'Malawi', 'Mali', 'Mauritania', 'Mauritius', 'Morocco', 'Mozambique',
        'Namibia', 'Niger', 'Nigeria', 'Rwanda', 'S. Sudan', 'Senegal', 'Seychelles',
        'Sierra Leone', 'Somalia', 'Somaliland', 'South Africa', 'Sudan', 'São Tomé and Principe',
        'Tanzania', 'Togo', 'Tunisia', 'Uganda', 'W. Sahara', 'Zambia', 'Zimbabwe', 'eSwatini'],
    'Oceanía': [
        'Australia', 'New Zealand', 'Papua New Guinea', 'Fiji', 'Solomon Is.', 'Vanuatu',
        'New Caledonia', 'Samoa', 'American Samoa', 'Tonga', 'Kiribati', 'Marshall Is.', 'Palau',
        'Guam', 'Fr. Polynesia'],
    'Europa': [
        'Albania', 'Andorra', 'Austria', 'Belarus', 'Belgium', 'Bosnia and Herz.', 'Bulgaria',
        'Croatia', 'Cyprus', 'N. Cyprus', 'Czechia', 'Denmark', 'Estonia', 'Faeroe Is.', 'Finland',
        'France', 'Germany', 'Greece', 'Hungary', 'Iceland', 'Ireland', 'Isle of Man', 'Italy',
        'Jersey', 'Kosovo', 'Latvia', 'Lithuania', 'Luxembourg', 'Macedonia', 'Moldova',
        'Montenegro', 'Netherlands', 'Norway', 'Poland', 'Portugal', 'Romania', 'Serbia',
        'Slovakia', 'Slovenia', 'Spain', 'Sweden', 'Switzerland', 'Ukraine', 'United Kingdom',
        'Åland'],
    'Antártida': ['Antarctica'],
}
SIN_CONTINENTE = {'Fr. S. Antarctic Lands', 'Heard I. and McDonald Is.'}
# Countries with land far from home: each piece goes to the continent it lies on.
ULTRAMAR = {'France', 'Netherlands', 'Norway', 'United States of America'}
# Russia is in Europe west of the Urals, taken as this meridian.
URALES = 60.0

# The oceans and the sea, as corners in longitude and latitude.  Each is cut
# from the others along the usual lines (Cape Horn, Cape Agulhas, Tasmania,
# the Indonesian islands, the Arctic Circle, 60 degrees south, Gibraltar);
# where a corner falls inland, the land cuts the water off anyway.
MARES = [
    ('Océano Atlántico', [(-67, -60), (20, -60), (20, 30), (-5.6, 30), (-5.6, 37.5), (-1, 42.9),
                          (3, 45), (9, 52), (10, 66), (-70, 66), (-70, 50), (-100, 50),
                          (-100, 8), (-77.3, 7.2), (-75, -5), (-69, -18), (-69.5, -30),
                          (-71, -40), (-72, -50), (-67, -56)]),
    ('Océano Pacífico', [(-180, -60), (-67, -60), (-67, -56), (-72, -50), (-71, -40),
                         (-69.5, -30), (-69, -18), (-75, -5), (-77.3, 7.2), (-95, 18),
                         (-103, 25), (-110, 50), (-110, 66), (-180, 66)]),
    ('Océano Pacífico', [(147, -60), (180, -60), (180, 66), (100, 66), (100, 6), (103.5, 1.3),
                         (105.8, -5.9), (115, -8.7), (125, -9), (130, -9), (142, -10.5),
                         (147, -44)]),
    ('Océano Índico', [(20, -60), (147, -60), (147, -44), (142, -10.5), (130, -9), (125, -9),
                       (115, -8.7), (105.8, -5.9), (103.5, 1.3), (100, 6), (100, 30), (20, 30)]),
    ('Mar Mediterráneo', [(-5.6, 30), (37, 30), (37, 40), (26.5, 40.3), (26, 46), (-5.6, 46)]),
    ('Océano Glacial Ártico', [(-180, 66), (180, 66), (180, 90), (-180, 90)]),
    ('Océano Glacial Antártico', [(-180, -90), (180, -90), (180, -60), (-180, -60)]),
]


def geo_ring(project, corners, step=1.0):
    """A ring through the corners, along the parallels and meridians between them."""
    out = []
    for (lon0, lat0), (lon1, lat1) in zip(corners, corners[1:] + corners[:1]):
        n = max(1, math.ceil(max(abs(lon1 - lon0), abs(lat1 - lat0)) / step))
        out += [project(lon0 + (lon1 - lon0) * i / n, lat0 + (lat1 - lat0) * i / n) for i in range(n)]
    return out


def west_of(ring, lon):
    """The part of a ring west of a meridian (Sutherland and Hodgman), with
    longitudes past the 180th meridian carried on eastwards."""
    ring = [(x + 360 if x < 0 else x, y) for x, y in ring]
    out = []
    for (x0, y0), (x1, y1) in zip(ring, ring[1:] + ring[:1]):
        if x0 <= lon:
            out.append((x0, y0))
        if (x0 <= lon) != (x1 <= lon):
            out.append((lon, y0 + (y1 - y0) * (lon - x0) / (x1 - x0)))
    return out


def continente_de_pieza(lon, lat):
    if lat < -45:
        return None
    if lon > 150 or (lon < -140 and lat > 45):
        return 'América del Norte'  # Alaska and the Aleutians
    if lon < -140 and lat < 30:
        return 'Oceanía'
    if lon < -30:
        return 'América del Sur' if lat < 10 else 'América del Norte'
    if lat > 35:
        return 'Europa'
    return 'África' if lon < 60 else 'Oceanía'


def zonas_mundo(geo, project, w, h, cap):
    zones = Zones(w, h)
    for name, corners in MARES:
        zones.paint(name, [[geo_ring(project, corners)]])
        zones.sea(name)
    continent = {c: name for name, countries in CONTINENTES.items() for c in countries}
    for c in geo.countries():
        if c in SIN_CONTINENTE:
            zones.paint(None, geo.polygons(c))
        elif c in ULTRAMAR:
            for where in ('Europa', 'América del Norte', 'América del Sur', 'África', 'Oceanía', None):
                zones.paint(where, geo.polygons(c, lambda lon, lat, where=where:
                                                continente_de_pieza(lon, lat) == where))
        else:
            zones.paint(continent.get(c, 'Asia'), geo.polygons(c))
    zones.paint('Antártida', [[cap]])
    for poly in geo.data['countries']['Russia']:
        rings = [west_of(ring_points(r, geo.data['arcs']), URALES) for r in poly]
        rings = [[project(x, y) for x, y in r] for r in rings if len(r) >= 3]
        if rings:
            zones.paint('Europa', [rings])
    return zones


def mapa_mundo():
    w, h = 2400, 1400
    project = NaturalEarth(w, h, 130, 40)
    d = Drawing(w, h, '#fbf8ef')
    # The whole globe's outline, the sea inside it.
    edge = [project(-180, lat / 2) for lat in range(-180, 181)] + \
           [project(180, lat / 2) for lat in range(180, -181, -1)]
    d.path([edge], fill=SEA, stroke='#6d8aa3', width=2)
    draw_graticule(d, project, range(-150, 181, 30), range(-60, 61, 30), (-180, 180), (-90, 90),
                   colour='#cfe5f4', width=1.0)
    geo = GeoLayer('mundo', project)
    names = geo.countries()
    colours = colour_countries(names, geo.neighbours())
    colours['Antarctica'] = '#f4f6f8'
    cap = [project(lon, CUT_SOUTH - 0.5) for lon in range(-180, 181)] + \
          [project(lon, -90) for lon in range(180, -181, -1)]
    d.path([cap], fill=colours['Antarctica'])
    for c in names:
        if c != 'Antarctica':
            for poly in geo.polygons(c):
                d.path(poly, stroke=COAST_HALO, width=6)
    for c in names:
        for poly in geo.polygons(c):
            d.path(poly, fill=colours[c])
    for line in geo.arcs_of(names, border=False):
        d.path([line], stroke=COAST, width=1.0, closed=False)
    for line in geo.arcs_of(names, border=True):
        d.path([line], stroke='#9c8aa0', width=0.9, closed=False)
    d.path([edge], stroke='#6d8aa3', width=2.5)
    # In the corner outside the globe that shows first in the window.
    d.text(40, 70, 'EL MUNDO', 52, SERIF_BOLD, '#7a2a1a', anchor='start', spacing=10)
    d.text(42, 106, 'Continentes, océanos y algunas capitales', 22, SANS, INK, anchor='start')
    points = [(n, *map(round, project(lon, lat))) for n, lon, lat in PUNTOS_MUNDO]
    return d, points, zonas_mundo(geo, project, w, h, cap)


# ---------------------------------------------------------------- the solar system

# Planets in order from the Sun: name, colour, shade, radius in the drawing.
# Sizes are not to scale (Jupiter would be 29 Mercuries across), but they
# keep the order of sizes.
PLANETAS = [
    ('Mercurio', '#a9a29a', '#6f6861', 8, 94),
    ('Venus', '#e8c98a', '#b18d4b', 14, 126),
    ('Tierra', '#3d7fd1', '#1f4f91', 15, 163),
    ('Marte', '#d0643a', '#8e3a1b', 10, 198),
    ('Júpiter', '#d9b48a', '#9a7350', 48, 274),
    ('Saturno', '#e6cf94', '#a88f53', 36, 400),
    ('Urano', '#9fdde3', '#5aa4ad', 23, 505),
    ('Neptuno', '#4d78e0', '#2a4a9c', 22, 566),
]
# The markers stand in a row below the planets, each at the end of a leader
# line: most planets here are smaller than a marker, which would hide them.
FILA_MARCADORES = 350


def sphere(d, x, y, r, colour, shade):
    """A lit ball: the light comes from the Sun, on the left."""
    d.circle(x, y, r, shade)
    steps = 6
    for i in range(steps):
        t = i / steps
        rr = r * (1 - t * 0.8)
        d.circle(x - (r - rr) * 0.75, y - (r - rr) * 0.35, rr, mix(shade, colour, min(1, 0.35 + t)))
    d.circle(x - r * 0.45, y - r * 0.35, max(1.2, r * 0.18), mix(colour, '#ffffff', 0.45))


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return '#' + ''.join('%02x' % round(x + (y - x) * t) for x, y in zip(ca, cb))


def sistema_solar():
    w, h = 600, 450
    d = Drawing(w, h, '#0b1330')
    rng = random.Random(7)
    for _ in range(170):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        if 110 < x < 490 and y < 72:
            continue  # keep the title clear
        d.circle(x, y, rng.choice((0.5, 0.7, 0.9, 1.2)), rng.choice(('#ffffff', '#cfd8ff', '#fff1c4')))
    # The Sun, mostly off the left edge.
    sx, sy, sr = -150, 215, 215
    for i, c in enumerate(['#5a2205', '#8f3608', '#e0700f', '#f59a1d', '#fbc23c', '#fde279']):
        d.circle(sx, sy, sr + 14 - i * 7 if i < 2 else sr - (i - 2) * 12, c)
    row = FILA_MARCADORES
    points = [('Sol', 30, row)]
    # The asteroid belt between Mars and Jupiter.
    belt = 226 - sx
    for _ in range(110):
        a = rng.uniform(-0.55, 0.55)
        rad = belt + rng.uniform(-5, 5)
        d.circle(sx + rad * math.cos(a), sy + rad * math.sin(a), rng.uniform(0.6, 1.4), '#a39887')
    for name, colour, shade, r, x in PLANETAS:
        orbit = x - sx
        d.ellipse(sx, sy, orbit, orbit, 'none', '#3c4a7a', 1, -40, 40)
    for name, colour, shade, r, x in PLANETAS:
        y = sy
        d.path([[(x, y + r + 4), (x, row - 14)]], stroke='#8a96c0', width=1, dash=(2, 3), closed=False)
        if name == 'Saturno':
            d.ellipse(x, y, r * 1.85, r * 0.55, 'none', '#cdb77e', 6, 180, 360)
        sphere(d, x, y, r, colour, shade)
        if name == 'Saturno':
            d.ellipse(x, y, r * 1.85, r * 0.55, 'none', '#cdb77e', 6, 0, 180)
            d.ellipse(x, y, r * 1.55, r * 0.44, 'none', '#8f7b4a', 1.5, 0, 180)
        if name == 'Júpiter':
            for dy, c in ((-16, '#b98d62'), (-5, '#c79e73'), (10, '#b98d62'), (23, '#c9a37a')):
                half = math.sqrt(max(0, r * r - dy * dy)) * 0.9
                d.path([[(x - half, y + dy), (x + half, y + dy)]], stroke=c, width=3.5, closed=False)
            d.ellipse(x + 14, y + 17, 8, 4.5, '#c0573a')
        points.append((name, x, row))
    points.append(('Cinturón de asteroides', round(sx + belt * math.cos(0.35)), round(sy - belt * math.sin(0.35))))
    d.text(w / 2, 40, 'EL SISTEMA SOLAR', 28, SERIF_BOLD, '#fde7a0', spacing=5)
    d.text(w / 2, 64, 'El Sol y sus ocho planetas (los tamaños no están a escala)', 13, SANS, '#c9d2f0')
    return d, points


# ---------------------------------------------------------------- texts

TEXTOS_INICIO = [
    ('Madrid', 'Capital de España y de la Comunidad de Madrid.\n'
               'Es la ciudad más poblada del país y está en el centro de la Península, '
               'a unos 650 metros de altitud.'),
    ('Barcelona', 'Capital de Cataluña, a orillas del mar Mediterráneo. Es la segunda ciudad más '
                  'poblada de España y tiene uno de los puertos más activos del Mediterráneo.'),
    ('Sevilla', 'Capital de Andalucía, a orillas del río Guadalquivir. Su catedral, con la torre '
                'de la Giralda, es una de las mayores catedrales góticas del mundo.'),
    ('Valencia', 'Capital de la Comunitat Valenciana, junto al Mediterráneo. Su Tribunal de las '
                 'Aguas, que reparte el agua de riego de la huerta, se reúne cada jueves desde '
                 'hace siglos.'),
    ('Santiago de Compostela', 'Capital de Galicia. Su catedral es la meta del Camino de Santiago, '
                               'que recorren cada año cientos de miles de peregrinos.'),
    ('Zaragoza', 'Capital de Aragón, a orillas del río Ebro. En ella se alza la basílica del Pilar.'),
    ('Valladolid', 'Sede de las Cortes y de la Junta de Castilla y León, a orillas del río Pisuerga, '
                   'muy cerca de su unión con el Duero.'),
    ('Toledo', 'Capital de Castilla-La Mancha, sobre un meandro del río Tajo. La llaman la ciudad '
               'de las tres culturas, y su casco antiguo es Patrimonio de la Humanidad.'),
    ('Mérida', 'Capital de Extremadura, junto al río Guadiana. Fue la romana Augusta Emerita y '
               'conserva un teatro, un anfiteatro y un largo puente romanos.'),
    ('Las Palmas de Gran Canaria', 'Capital de Canarias junto con Santa Cruz de Tenerife. Es la '
                                   'ciudad más poblada del archipiélago.'),
    ('Santa Cruz de Tenerife', 'Capital de Canarias junto con Las Palmas de Gran Canaria. En su '
                               'isla se alza el Teide, el pico más alto de España, de 3715 metros.'),
    ('Ceuta', 'Ciudad autónoma española en la orilla africana del estrecho de Gibraltar.'),
    ('Melilla', 'Ciudad autónoma española en la costa mediterránea del norte de África.'),
]

# Texts that the two maps of the folder share.  Madrid has a text of its own in
# Inicio.DEF too, which wins there; Oviedo and Palma have theirs only here.
TEXTOS_COMUNES = [
    ('Madrid', 'Madrid es la capital de España y su ciudad más poblada.'),
    ('Oviedo', 'Capital del Principado de Asturias. Conserva iglesias prerrománicas del siglo IX, '
               'como Santa María del Naranco.'),
    ('Palma', 'Capital de las Illes Balears, en la isla de Mallorca. Su catedral gótica, la Seu, '
              'se alza junto al mar.'),
    ('Lisboa', 'Capital de Portugal, junto a la desembocadura del río Tajo.'),
    ('París', 'Capital de Francia, a orillas del río Sena.'),
    ('Londres', 'Capital del Reino Unido, a orillas del río Támesis.'),
    ('Roma', 'Capital de Italia, a orillas del río Tíber. Dentro de la ciudad está el Vaticano, '
             'el Estado más pequeño del mundo.'),
    ('Berlín', 'Capital de Alemania. El muro que dividió la ciudad cayó en 1989.'),
    ('Bruselas', 'Capital de Bélgica y sede de varias instituciones de la Unión Europea.'),
    ('Viena', 'Capital de Austria, a orillas del Danubio.'),
    ('Bratislava', 'Capital de Eslovaquia, también a orillas del Danubio, a unos 55 kilómetros '
                   'de Viena.'),
    ('Budapest', 'Capital de Hungría. El Danubio separa sus dos mitades: Buda y Pest.'),
    ('Atenas', 'Capital de Grecia. En lo alto de su Acrópolis se levanta el Partenón, del siglo V '
               'antes de Cristo.'),
]

GLOSARIO = [
    ('Afluente', 'Río que desemboca en otro río más importante.'),
    ('Archipiélago', 'Conjunto de islas cercanas entre sí, como las Baleares o las Canarias.'),
    ('Bahía', 'Entrada del mar en la costa, más pequeña que un golfo, que sirve de abrigo a '
              'los barcos.'),
    ('Cabo', 'Punta de tierra que se adentra en el mar, como el cabo de Creus.'),
    ('Capital', 'Ciudad donde reside el gobierno de un país o de una región.'),
    ('Comunidad autónoma', 'Cada una de las diecisiete regiones con parlamento y gobierno propios '
                           'en que se organiza España. Ceuta y Melilla son ciudades autónomas.'),
    ('Cordillera', 'Serie de montañas enlazadas entre sí, como los Pirineos.'),
    ('Cuenca hidrográfica', 'Territorio cuyas aguas van a parar a un mismo río, lago o mar.'),
    ('Delta', 'Terreno de forma triangular que forma un río en su desembocadura con los '
              'materiales que arrastra, como el delta del Ebro.'),
    ('Desembocadura', 'Lugar por donde un río vierte sus aguas en el mar, en un lago o en otro río.'),
    ('Escala', 'Relación entre las distancias medidas en un mapa y las distancias reales del terreno.'),
    ('Estrecho', 'Paso de mar entre dos tierras que comunica dos mares, como el estrecho de Gibraltar.'),
    ('Golfo', 'Gran entrada del mar en la tierra entre dos cabos, como el golfo de Vizcaya.'),
    ('Isla', 'Porción de tierra rodeada de agua por todas partes.'),
    ('Istmo', 'Franja estrecha de tierra que une dos continentes, o una península con un '
              'continente, como el istmo de Panamá.'),
    ('Latitud', 'Distancia en grados de un lugar al ecuador, hacia el norte o hacia el sur.'),
    ('Longitud', 'Distancia en grados de un lugar al meridiano de Greenwich, hacia el este o '
                 'hacia el oeste.'),
    ('Meandro', 'Curva pronunciada que describe un río en su curso, como la del Tajo en Toledo.'),
    ('Meridiano', 'Línea imaginaria que va de un polo al otro. Todos los lugares de un mismo '
                  'meridiano tienen la misma longitud.'),
    ('Meseta', 'Llanura extensa situada a bastante altura sobre el nivel del mar, como la Meseta '
               'Central de la Península.'),
    ('Paralelo', 'Círculo imaginario paralelo al ecuador. Todos los lugares de un mismo paralelo '
                 'tienen la misma latitud.'),
    ('Península', 'Tierra rodeada de agua por todas partes menos por una, por la que se une a '
                  'otra tierra mayor, como la península ibérica.'),
    ('Ría', 'Desembocadura de un río en la que el mar penetra tierra adentro, como las rías '
            'de Galicia.'),
]

RIOS_TXT = """LOS RÍOS DE ESPAÑA

Los ríos de España vierten sus aguas en tres mares: el Cantábrico, el océano Atlántico y el Mediterráneo.

Vertiente cantábrica: ríos cortos y caudalosos, porque nacen en montañas cercanas a la costa, donde llueve mucho.

Vertiente atlántica: ríos largos, como el Duero, el Tajo, el Guadiana y el Guadalquivir, que cruzan las mesetas y las grandes llanuras. Llevan mucha agua en invierno y poca en verano.

Vertiente mediterránea: ríos cortos y de caudal irregular, salvo el Ebro, el más largo de los que corren solo por España, que forma un gran delta al llegar al mar.

El Tajo es el río más largo de la península ibérica: nace en la sierra de Albarracín y desemboca en Lisboa, tras recorrer unos 1000 kilómetros.

El Guadalquivir es navegable desde el mar hasta el puerto de Sevilla.
"""

TEXTOS_PLANETAS = [
    ('Sol', 'La estrella del centro del sistema solar. Su luz tarda unos ocho minutos en llegar '
            'a la Tierra.'),
    ('Mercurio', 'El planeta más pequeño y el más cercano al Sol. Da una vuelta al Sol en solo '
                 '88 días.'),
    ('Venus', 'El planeta más caliente, por su espesa atmósfera de dióxido de carbono. Gira sobre '
              'sí mismo en sentido contrario al de casi todos los planetas.'),
    ('Tierra', 'Nuestro planeta, el único donde se conoce la vida. Tiene un satélite, la Luna.'),
    ('Marte', 'El planeta rojo, por el óxido de hierro de su suelo. Tiene dos pequeños '
              'satélites, Fobos y Deimos.'),
    ('Júpiter', 'El planeta más grande del sistema solar, una gigantesca bola de gas. Su Gran '
                'Mancha Roja es una tormenta mayor que la Tierra.'),
    ('Saturno', 'Planeta gigante de gas, famoso por sus anillos de hielo y roca.'),
    ('Urano', 'Gigante helado que gira tumbado, con el eje casi paralelo a su órbita.'),
    ('Neptuno', 'El planeta más lejano del Sol. En él soplan los vientos más fuertes del sistema '
                'solar.'),
    ('Cinturón de asteroides', 'Región entre Marte y Júpiter donde giran millones de rocas. La '
                               'mayor, Ceres, es un planeta enano.'),
]

SALUDO = '¡Hola! Bienvenido a Brisoll. Haz doble clic en los puntos para aprender.'


def saludo(target):
    """The greeting, spoken in Spanish: mono, 16-bit, 22050 samples a second."""
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, 'raw.wav')
        subprocess.run(['espeak-ng', '-v', 'es', '-s', '150', '-w', raw, SALUDO], check=True)
        subprocess.run(['sox', '-D', raw, '-r', '22050', '-c', '1', '-b', '16', target,
                        'norm', '-1', 'pad', '0.1', '0.2'], check=True)


def main():
    os.makedirs(DEMO, exist_ok=True)
    args = sys.argv[1:]
    overlay_dir = args[1] if len(args) == 2 and args[0] == '--overlay' else None
    pictures = []

    for draw, target, write in [(mapa_espana, os.path.join(DEMO, 'Inicio.gif'), as_gif),
                                (mapa_europa, os.path.join(DEMO, 'Europa.gif'), as_gif),
                                (mapa_mundo, os.path.join(HERE, 'Mundo.jpg'), as_jpeg),
                                (sistema_solar, os.path.join(HERE, 'Planetas.gif'), as_gif)]:
        d, points, *zones = draw()
        write(d, target)
        write_points(target[:-4] + '.PTS', points, (d.width, d.height))
        areas = zones[0].parts() if zones else {}
        if areas:
            write_zones(target[:-4] + '.ZON', areas, points)
        pictures.append((target, points, areas))

    write_definitions(os.path.join(DEMO, 'Inicio.DEF'), TEXTOS_INICIO)
    write_definitions(os.path.join(DEMO, 'comun.def'), TEXTOS_COMUNES)
    write_definitions(os.path.join(DEMO, 'Glosario.def'), GLOSARIO)
    write_definitions(os.path.join(HERE, 'Planetas.DEF'), TEXTOS_PLANETAS)
    write_text(os.path.join(DEMO, 'Rios.txt'), RIOS_TXT)
    saludo(os.path.join(DEMO, 'Saludo.wav'))

    if overlay_dir:
        os.makedirs(overlay_dir, exist_ok=True)
        for picture, pts, areas in pictures:
            name = os.path.splitext(os.path.basename(picture))[0]
            overlay(picture, pts, os.path.join(overlay_dir, name + '.png'))
            if areas:
                zones_overlay(picture, areas, os.path.join(overlay_dir, name + '-zonas.png'))


if __name__ == '__main__':
    main()
