#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the SVG sources of the program's pictures into the folder given.

The owl is drawn by one function in every pose so that the five pictures
and the welcome screen show the same character.
"""
import math
import os
import sys

# Palette.  Outlines are bold and dark: the owls are usually shown at about
# 40% of their size and the balls sit on arbitrary maps and photos.
OUT = '#3b2412'
BODY = '#a96a31'
BODY_SHADE = '#8d5425'
BODY_LIGHT = '#c4884c'
WING = '#7b461c'
WING_LINE = '#55300f'
DISC = '#eed5a6'
BELLY = '#f8eacb'
BELLY_MARK = '#d8ae76'
BEAK = '#f59a1b'
BEAK_SHADE = '#cf6c0c'
IRIS = '#f6b322'
MOUTH = '#8c2a1c'
TONGUE = '#e86a5e'
CHEEK = '#f2928a'
CAP = '#2a3148'
CAP_TOP = '#3a4466'
TASSEL = '#f5c232'
TEAR = '#6cc4f4'
STAR = '#ffd23a'
SW = 4  # outline width of the owl at full size

BALL_COLOURS = {
    # name: (highlight, base, shadow, outline)
    'azul': ('#bfe0ff', '#2f7fe8', '#1040a0', '#0a1d4d'),
    'amarilla': ('#fffbd0', '#ffd21f', '#d08a00', '#4d3300'),
    'roja': ('#ffc8c0', '#ec3326', '#a00c0c', '#460707'),
    'verde': ('#d8ffc8', '#3cc23a', '#137a1c', '#0a3510'),
}


def f(v):
    """Short number formatting keeps the SVG readable."""
    return ('%.2f' % v).rstrip('0').rstrip('.')


def svg(width, height, body, defs=''):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" '
            f'xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
            f'<defs>{defs}</defs>\n{body}\n</svg>\n')


def star(cx, cy, r, rot=0, fill=STAR, stroke=OUT, sw=3, inner=0.45):
    pts = []
    for i in range(10):
        a = math.radians(rot - 90 + i * 36)
        rr = r if i % 2 == 0 else r * inner
        pts.append(f'{f(cx + rr * math.cos(a))},{f(cy + rr * math.sin(a))}')
    return (f'<polygon points="{" ".join(pts)}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{sw}" stroke-linejoin="round"/>')


def sparkle(cx, cy, r, fill='#ffffff', stroke=OUT, sw=2):
    """A four-pointed glint."""
    k = r * 0.28
    d = (f'M {f(cx)},{f(cy - r)} Q {f(cx + k)},{f(cy - k)} {f(cx + r)},{f(cy)} '
         f'Q {f(cx + k)},{f(cy + k)} {f(cx)},{f(cy + r)} '
         f'Q {f(cx - k)},{f(cy + k)} {f(cx - r)},{f(cy)} '
         f'Q {f(cx - k)},{f(cy - k)} {f(cx)},{f(cy - r)} Z')
    return f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"/>'


# ---------------------------------------------------------------- the ball

def ball_defs(name, uid):
    hi, base, shade, _ = BALL_COLOURS[name]
    return (f'<radialGradient id="{uid}" cx="0.4" cy="0.38" r="0.62" fx="0.3" fy="0.26">'
            f'<stop offset="0" stop-color="{hi}"/>'
            f'<stop offset="0.38" stop-color="{base}"/>'
            f'<stop offset="1" stop-color="{shade}"/></radialGradient>')


def ball(name, cx, cy, r, uid):
    """A shaded ball; r is the outer radius including the outline."""
    outline = BALL_COLOURS[name][3]
    sw = max(1.1, r * 0.12)
    return (f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r - sw / 2)}" fill="url(#{uid})" '
            f'stroke="{outline}" stroke-width="{f(sw)}"/>'
            f'<ellipse cx="{f(cx - r * 0.33)}" cy="{f(cy - r * 0.38)}" rx="{f(r * 0.24)}" '
            f'ry="{f(r * 0.16)}" transform="rotate(-35 {f(cx - r * 0.33)} {f(cy - r * 0.38)})" '
            f'fill="#ffffff" fill-opacity="0.9"/>')


def ball_svg(name):
    return svg(20, 20, ball(name, 10, 10, 9.9, 'g'), ball_defs(name, 'g'))


# ---------------------------------------------------------------- the owl
#
# Owl coordinates: the centre of the body is (0, 0); the top of the head is
# near y = -95, the feet near y = 100.  Everything is 1:1 for a standing owl
# about 210 units tall.

BODY_PATH = ('M 0,90 C 62,88 78,30 75,-20 C 74,-52 69,-70 63,-82 '
             'L 72,-120 L 34,-94 C 18,-98 -18,-98 -34,-94 L -72,-120 L -63,-82 '
             'C -69,-70 -74,-52 -75,-20 C -78,30 -62,88 0,90 Z')


def owl_body(clip_id):
    parts = [f'<clipPath id="{clip_id}"><path d="{BODY_PATH}"/></clipPath>',
             f'<path d="{BODY_PATH}" fill="{BODY}"/>',
             f'<g clip-path="url(#{clip_id})">',
             # cel shading: a darker crescent on the lower right, light on the upper left
             f'<path d="M 40,-110 C 110,-60 100,60 10,100 L 120,120 L 120,-120 Z" fill="{BODY_SHADE}"/>',
             f'<path d="M -58,-60 C -70,-30 -70,10 -60,40 C -78,20 -82,-40 -58,-60 Z" fill="{BODY_LIGHT}"/>',
             # belly with small chevron feathers
             f'<ellipse cx="0" cy="40" rx="48" ry="50" fill="{BELLY}"/>']
    for row, y in enumerate((14, 34, 54, 74)):
        xs = (-24, 0, 24) if row % 2 == 0 else (-12, 12)
        for x in xs:
            parts.append(f'<path d="M {x - 7},{y - 3} Q {x},{y + 4} {x + 7},{y - 3}" fill="none" '
                         f'stroke="{BELLY_MARK}" stroke-width="3" stroke-linecap="round"/>')
    parts.append('</g>')
    parts.append(f'<path d="{BODY_PATH}" fill="none" stroke="{OUT}" stroke-width="{SW}" '
                 f'stroke-linejoin="round"/>')
    # tuft inner lines
    parts.append(f'<path d="M 62,-108 L 56,-90 M -62,-108 L -56,-90" stroke="{WING_LINE}" '
                 f'stroke-width="3" stroke-linecap="round"/>')
    return ''.join(parts)


def facial_disc():
    d = ('M 0,-70 C 14,-84 68,-82 68,-44 C 68,-14 42,-6 22,-10 C 12,-12 4,-16 0,-12 '
         'C -4,-16 -12,-12 -22,-10 C -42,-6 -68,-14 -68,-44 C -68,-82 -14,-84 0,-70 Z')
    return f'<path d="{d}" fill="{DISC}" stroke="{BODY_SHADE}" stroke-width="2.5"/>'


def eye(cx, cy, mood, side):
    """side is -1 for the eye on the viewer's left, +1 for the right one."""
    r = 25
    white = f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#ffffff" stroke="{OUT}" stroke-width="{SW}"/>'
    if mood == 'x':
        k = 12
        return (f'<path d="M {cx - k},{cy - k} L {cx + k},{cy + k} M {cx + k},{cy - k} L {cx - k},{cy + k}" '
                f'stroke="{OUT}" stroke-width="7" stroke-linecap="round"/>')
    if mood == 'closed_happy':  # ^ ^
        return (f'<path d="M {cx - 17},{cy + 6} Q {cx},{cy - 20} {cx + 17},{cy + 6}" fill="none" '
                f'stroke="{OUT}" stroke-width="7" stroke-linecap="round"/>')
    if mood == 'spiral':
        pts = []
        for i in range(60):
            a = i * 0.32 * side
            rr = 2 + i * 0.33
            pts.append(f'{f(cx + rr * math.cos(a))},{f(cy + rr * math.sin(a))}')
        return (white + f'<polyline points="{" ".join(pts)}" fill="none" stroke="{OUT}" '
                f'stroke-width="3.5" stroke-linecap="round"/>')
    if mood == 'joy':
        # big round eyes, large pupils and two glints
        return (f'<circle cx="{cx}" cy="{cy}" r="{r + 2}" fill="#ffffff" stroke="{OUT}" stroke-width="{SW}"/>'
                f'<circle cx="{cx}" cy="{cy + 1}" r="19" fill="{IRIS}"/>'
                f'<circle cx="{cx}" cy="{cy + 2}" r="13" fill="#1b120b"/>'
                f'<circle cx="{cx - 6}" cy="{cy - 5}" r="6" fill="#ffffff"/>'
                f'<circle cx="{cx + 6}" cy="{cy + 8}" r="2.8" fill="#ffffff"/>')
    if mood == 'content':
        # smiling eyes: the cheek pushes up the lower part of the eye
        clip = f'eye{side}{cx}{cy}'.replace('-', 'm')
        return (f'<clipPath id="{clip}"><circle cx="{cx}" cy="{cy}" r="{r}"/></clipPath>' + white +
                f'<circle cx="{cx + side * 2}" cy="{cy - 1}" r="17" fill="{IRIS}"/>'
                f'<circle cx="{cx + side * 2}" cy="{cy}" r="11" fill="#1b120b"/>'
                f'<circle cx="{cx + side * 2 - 5}" cy="{cy - 6}" r="4.5" fill="#ffffff"/>'
                f'<path d="M {cx - r - 4},{cy + 3} Q {cx},{cy - 12} {cx + r + 4},{cy + 3} '
                f'L {cx + r + 4},{cy + r + 6} L {cx - r - 4},{cy + r + 6} Z" fill="{DISC}" '
                f'clip-path="url(#{clip})"/>'
                f'<path d="M {cx - r + 1},{cy + 4} Q {cx},{cy - 10} {cx + r - 1},{cy + 4}" fill="none" '
                f'stroke="{OUT}" stroke-width="{SW}" stroke-linecap="round"/>'
                f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{OUT}" stroke-width="{SW}"/>')
    if mood == 'puzzled':
        # one eye wider than the other, small pupils
        rr = r + 3 if side > 0 else r - 3
        return (f'<circle cx="{cx}" cy="{cy}" r="{rr}" fill="#ffffff" stroke="{OUT}" stroke-width="{SW}"/>'
                f'<circle cx="{cx + 2}" cy="{cy}" r="10" fill="{IRIS}"/>'
                f'<circle cx="{cx + 2}" cy="{cy}" r="6" fill="#1b120b"/>'
                f'<circle cx="{cx}" cy="{cy - 3}" r="2.5" fill="#ffffff"/>')
    if mood == 'look':
        return (white + f'<circle cx="{cx - 6}" cy="{cy - 3}" r="16" fill="{IRIS}"/>'
                f'<circle cx="{cx - 8}" cy="{cy - 4}" r="10" fill="#1b120b"/>'
                f'<circle cx="{cx - 12}" cy="{cy - 9}" r="4" fill="#ffffff"/>')
    # plain
    return (white + f'<circle cx="{cx}" cy="{cy}" r="17" fill="{IRIS}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="11" fill="#1b120b"/>'
            f'<circle cx="{cx - 5}" cy="{cy - 6}" r="4.5" fill="#ffffff"/>')


def beak(kind):
    if kind == 'open':
        return (f'<path d="M -15,-30 Q 0,-36 15,-30 Q 14,-4 0,12 Q -14,-4 -15,-30 Z" fill="{MOUTH}" '
                f'stroke="{OUT}" stroke-width="3.5" stroke-linejoin="round"/>'
                f'<path d="M -9,4 Q 0,-4 9,4 Q 5,9 0,12 Q -5,9 -9,4 Z" fill="{TONGUE}"/>'
                f'<path d="M -15,-30 Q 0,-36 15,-30 Q 8,-20 0,-12 Q -8,-20 -15,-30 Z" fill="{BEAK}" '
                f'stroke="{OUT}" stroke-width="3.5" stroke-linejoin="round"/>'
                f'<path d="M -15,-30 Q 0,-36 15,-30 Q 14,-4 0,12 Q -14,-4 -15,-30 Z" fill="none" '
                f'stroke="{OUT}" stroke-width="3.5" stroke-linejoin="round"/>')
    if kind == 'smile':
        return (f'<path d="M -20,-10 Q 0,6 20,-10" fill="none" stroke="{OUT}" stroke-width="3.5" '
                f'stroke-linecap="round"/>' + beak('closed'))
    if kind == 'wobbly':
        return (f'<path d="M -18,-4 Q -12,-10 -6,-4 Q 0,2 6,-4 Q 12,-10 18,-4" fill="none" '
                f'stroke="{OUT}" stroke-width="3.5" stroke-linecap="round"/>' + beak('closed'))
    if kind == 'o':
        return (f'<ellipse cx="0" cy="-2" rx="7" ry="9" fill="{MOUTH}" stroke="{OUT}" stroke-width="3"/>'
                + beak('closed'))
    if kind == 'tongue':
        return (f'<path d="M 2,-14 Q 6,8 14,6 Q 20,2 12,-14 Z" fill="{TONGUE}" stroke="{OUT}" '
                f'stroke-width="3" stroke-linejoin="round"/>' + beak('closed'))
    return (f'<path d="M -12,-32 Q 0,-37 12,-32 Q 8,-18 0,-8 Q -8,-18 -12,-32 Z" fill="{BEAK}" '
            f'stroke="{OUT}" stroke-width="3.5" stroke-linejoin="round"/>'
            f'<path d="M 0,-10 Q 7,-18 10,-30" fill="none" stroke="{BEAK_SHADE}" stroke-width="2.5" '
            f'stroke-linecap="round"/>')


def brows(kind):
    if kind == 'raised':
        return (f'<path d="M -52,-84 Q -32,-98 -12,-86" fill="none" stroke="{OUT}" stroke-width="6" '
                f'stroke-linecap="round"/>'
                f'<path d="M 12,-92 Q 34,-108 56,-94" fill="none" stroke="{OUT}" stroke-width="6" '
                f'stroke-linecap="round"/>')
    if kind == 'sad':
        return (f'<path d="M -54,-74 Q -36,-80 -14,-90" fill="none" stroke="{OUT}" stroke-width="6" '
                f'stroke-linecap="round"/>'
                f'<path d="M 54,-74 Q 36,-80 14,-90" fill="none" stroke="{OUT}" stroke-width="6" '
                f'stroke-linecap="round"/>')
    return ''


def cheeks():
    return (f'<ellipse cx="-46" cy="-18" rx="10" ry="6" fill="{CHEEK}" fill-opacity="0.85"/>'
            f'<ellipse cx="46" cy="-18" rx="10" ry="6" fill="{CHEEK}" fill-opacity="0.85"/>')


def face(eyes='plain', mouth='closed', brow='', blush=False):
    return (facial_disc() + (cheeks() if blush else '')
            + eye(-30, -44, eyes, -1) + eye(30, -44, eyes, 1) + brows(brow) + beak(mouth))


def cap(transform=''):
    """The graduation cap, placed on the head between the tufts."""
    return (f'<g transform="{transform}">'
            f'<path d="M -34,-102 L 34,-102 L 32,-86 Q 0,-80 -32,-86 Z" fill="{CAP}" stroke="{OUT}" '
            f'stroke-width="3.5" stroke-linejoin="round"/>'
            f'<path d="M -58,-112 L 0,-128 L 58,-112 L 0,-96 Z" fill="{CAP_TOP}" stroke="{OUT}" '
            f'stroke-width="3.5" stroke-linejoin="round"/>'
            f'<path d="M 0,-113 Q 30,-114 44,-109 L 46,-84" fill="none" stroke="{TASSEL}" stroke-width="3.5" '
            f'stroke-linecap="round"/>'
            f'<path d="M 40,-86 L 52,-86 L 54,-70 L 38,-70 Z" fill="{TASSEL}" stroke="{OUT}" '
            f'stroke-width="2.5" stroke-linejoin="round"/>'
            f'<circle cx="0" cy="-113" r="4" fill="{TASSEL}" stroke="{OUT}" stroke-width="2"/>'
            '</g>')


def foot(x, y, angle=0):
    toes = ''.join(
        f'<ellipse cx="{dx}" cy="6" rx="6" ry="9" transform="rotate({-dx * 1.6} {dx} 0)" '
        f'fill="{BEAK}" stroke="{OUT}" stroke-width="3"/>' for dx in (-10, 0, 10))
    return f'<g transform="translate({x},{y}) rotate({angle})">{toes}</g>'


# A wing drawn from the shoulder (origin) hanging towards +y; its outer edge
# is on +x, and the tip ends in three feathers.
WING_PATH = ('M -4,-8 C 18,-12 32,18 31,50 C 30,66 26,80 20,90 '
             'Q 14,84 10,88 Q 6,98 -2,90 Q -8,98 -14,86 C -24,64 -26,26 -4,-8 Z')
WING_LINES = 'M 6,40 Q 10,64 8,82 M -6,44 Q -6,64 -6,82 M 16,36 Q 22,56 18,78'


def wing(x, y, angle, mirror=1, scale=1.0):
    return (f'<g transform="translate({x},{y}) rotate({angle}) scale({mirror * scale},{scale})">'
            f'<path d="{WING_PATH}" fill="{WING}" stroke="{OUT}" stroke-width="{f(SW / scale)}" '
            f'stroke-linejoin="round"/>'
            f'<path d="{WING_LINES}" fill="none" stroke="{WING_LINE}" stroke-width="{f(3 / scale)}" '
            f'stroke-linecap="round"/></g>')


def thumbs_up_wing(x, y, mirror=1):
    """A wing reaching out sideways and up, its tip folded into a fist with a thumb."""
    return (f'<g transform="translate({x},{y}) scale({mirror},1)">'
            f'<path d="M -6,-14 C 20,-20 40,-30 52,-50 L 70,-40 C 60,-14 34,10 -4,16 Z" fill="{WING}" '
            f'stroke="{OUT}" stroke-width="{SW}" stroke-linejoin="round"/>'
            # thumb
            f'<path d="M 52,-60 C 50,-80 54,-94 62,-94 C 70,-94 72,-80 70,-60 Z" fill="{WING}" '
            f'stroke="{OUT}" stroke-width="{SW}" stroke-linejoin="round"/>'
            # fist
            f'<rect x="46" y="-64" width="38" height="32" rx="13" fill="{WING}" stroke="{OUT}" '
            f'stroke-width="{SW}"/>'
            f'<path d="M 66,-54 L 82,-54 M 66,-44 L 82,-44" stroke="{WING_LINE}" stroke-width="3" '
            f'stroke-linecap="round"/>'
            f'<path d="M 14,-4 Q 34,-12 46,-30" fill="none" stroke="{WING_LINE}" stroke-width="3" '
            f'stroke-linecap="round"/>'
            '</g>')


def cover_wing(mirror=1):
    """A wing lifted over the eye on its side; drawn for the viewer's right."""
    fingers = ''.join(
        f'<ellipse cx="{x}" cy="{y}" rx="21" ry="9" transform="rotate({a} {x} {y})" fill="{WING}" '
        f'stroke="{OUT}" stroke-width="{SW}"/>'
        for x, y, a in ((14, -68, 10), (10, -51, 0), (14, -34, -10)))
    return (f'<g transform="scale({mirror},1)">' + fingers +
            f'<path d="M 56,32 C 86,10 92,-48 66,-74 C 56,-84 40,-84 28,-78 '
            f'C 22,-60 22,-40 28,-24 C 44,-20 52,-6 46,32 Z" '
            f'fill="{WING}" stroke="{OUT}" stroke-width="{SW}" stroke-linejoin="round"/>'
            f'<path d="M 40,-70 Q 60,-64 70,-44 M 40,-50 Q 58,-44 64,-24" '
            f'fill="none" stroke="{WING_LINE}" stroke-width="3" stroke-linecap="round"/>'
            '</g>')


def owl(uid, eyes='plain', mouth='closed', brow='', blush=False, wings=None,
        front_wings=None, with_cap=True, cap_transform='', feet=True, extra_face=''):
    """One owl.  wings are drawn behind the body, front_wings over it."""
    parts = [''.join(wings or [])]
    if feet:
        parts.append(foot(-24, 86) + foot(24, 86))
    parts.append(owl_body(uid + 'c'))
    parts.append(face(eyes, mouth, brow, blush))
    parts.append(extra_face)
    parts.append(''.join(front_wings or []))
    if with_cap:
        parts.append(cap(cap_transform))
    return ''.join(parts)


def side_wings():
    return [wing(-64, -14, 14, -1), wing(64, -14, -14, 1)]


def tear(x, y, s=1.0):
    return (f'<path d="M {x},{y} Q {x + 9 * s},{y + 14 * s} {x + 8 * s},{y + 20 * s} '
            f'A {8 * s} {8 * s} 0 1 1 {x - 8 * s},{y + 20 * s} Q {x - 9 * s},{y + 14 * s} {x},{y} Z" '
            f'fill="{TEAR}" stroke="#1d5f8a" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<ellipse cx="{f(x - 3 * s)}" cy="{f(y + 19 * s)}" rx="{f(2 * s)}" ry="{f(3 * s)}" fill="#ffffff"/>')


def motion_arc(d):
    return f'<path d="{d}" fill="none" stroke="{OUT}" stroke-width="3.5" stroke-linecap="round"/>'


# ---------------------------------------------------------------- the poses

def buho0():
    """Jubilant: jumping, wings up, stars."""
    w, h = 250, 407
    wings = [wing(-60, -26, 150, -1, 1.1), wing(60, -26, -150, 1, 1.1)]
    o = owl('o0', eyes='joy', mouth='open', blush=True, wings=wings)
    # no floor shadow: a transparent GIF cannot show a translucent one
    body = [f'<g transform="translate(125,232)">{o}</g>',
            star(30, 70, 20, 10), star(222, 62, 17, -12), star(28, 250, 13, 5), star(226, 224, 15, 20),
            sparkle(64, 26, 10), sparkle(196, 138, 8), sparkle(210, 312, 9),
            motion_arc('M 96,346 L 96,370'), motion_arc('M 125,350 L 125,378'),
            motion_arc('M 154,346 L 154,370')]
    return svg(w, h, ''.join(body))


def buho1():
    """Pleased: content smile, thumbs up."""
    w, h = 281, 248
    wings = [wing(-64, -14, 14, -1)]
    o = owl('o1', eyes='content', mouth='smile', blush=True, wings=wings,
            front_wings=[thumbs_up_wing(58, 4)])
    body = [f'<g transform="translate(112,134) scale(0.98)">{o}</g>', sparkle(250, 140, 10), sparkle(236, 178, 6)]
    return svg(w, h, ''.join(body))


def buho2():
    """Bewildered: raised brows, a wing scratching the head, a question mark."""
    w, h = 250, 272
    wings = [wing(64, -14, -14, 1)]
    front = [wing(-70, 0, 160, -1, 1.0)]
    o = owl('o2', eyes='puzzled', mouth='o', brow='raised', wings=wings, front_wings=front,
            cap_transform='rotate(-10 0 -100) translate(8,0)')
    q = ('<text x="212" y="96" font-family="Liberation Sans" font-weight="bold" font-size="86" '
         f'text-anchor="middle" fill="#ffd23a" stroke="{OUT}" stroke-width="5" paint-order="stroke" '
         f'stroke-linejoin="round">?</text>')
    body = [f'<g transform="translate(112,150) scale(0.96)">{o}</g>', q,
            motion_arc('M 12,62 Q 4,52 10,40'), motion_arc('M 24,52 Q 18,44 22,34')]
    return svg(w, h, ''.join(body))


def buho3():
    """Hiding its eyes behind its wings."""
    w, h = 300, 262
    front = [cover_wing(1), cover_wing(-1)]
    o = owl('o3', eyes='plain', mouth='wobbly', front_wings=front)
    body = [f'<g transform="translate(150,148) scale(0.98)">{o}</g>', tear(232, 40, 0.9),
            motion_arc('M 58,100 L 44,96'), motion_arc('M 242,100 L 256,96'),
            motion_arc('M 62,120 L 48,124'), motion_arc('M 238,120 L 252,124')]
    return svg(w, h, ''.join(body))


# A flattened owl lying on its belly, chin on the floor (y = 60).
FLAT_PATH = ('M -104,60 C -112,20 -96,-30 -64,-48 L -74,-88 L -34,-66 C -18,-70 18,-70 34,-66 '
             'L 74,-88 L 64,-48 C 96,-30 112,20 104,60 Z')


def tear_stream(side):
    """A ribbon of tears from the outer corner of an eye down to the floor."""
    return (f'<g transform="scale({side},1)">'
            f'<path d="M 44,-14 C 58,-4 52,14 62,30 C 68,42 64,52 72,62 L 46,62 C 48,50 42,42 40,30 '
            f'C 36,14 42,0 38,-12 Z" fill="{TEAR}" stroke="#1d5f8a" stroke-width="2.5" '
            f'stroke-linejoin="round"/>'
            f'<path d="M 44,6 C 46,18 48,30 54,42" fill="none" stroke="#ffffff" stroke-width="2.5" '
            f'stroke-linecap="round"/></g>')


def crying_eye(cx, cy):
    return (f'<path d="M {cx - 18},{cy - 4} Q {cx},{cy + 14} {cx + 18},{cy - 4}" fill="none" '
            f'stroke="{OUT}" stroke-width="6.5" stroke-linecap="round"/>')


def buho4():
    """Devastated: collapsed flat on the floor, crying, the cap flying off."""
    w, h = 380, 214
    wings = (f'<g transform="translate(190,140)">'
             + wing(-78, 26, 84, -1, 1.08) + wing(78, 26, -84, 1, 1.08) + '</g>')
    flat = (f'<clipPath id="o4c"><path d="{FLAT_PATH}"/></clipPath>'
            f'<path d="{FLAT_PATH}" fill="{BODY}"/>'
            f'<g clip-path="url(#o4c)">'
            f'<path d="M 40,-100 C 120,-40 110,40 60,70 L 140,70 L 140,-100 Z" fill="{BODY_SHADE}"/>'
            f'<path d="M -86,-10 C -96,10 -96,36 -90,56 C -104,40 -104,0 -86,-10 Z" fill="{BODY_LIGHT}"/>'
            '</g>'
            f'<path d="{FLAT_PATH}" fill="none" stroke="{OUT}" stroke-width="{SW}" stroke-linejoin="round"/>'
            f'<path d="M 64,-76 L 58,-60 M -64,-76 L -58,-60" stroke="{WING_LINE}" stroke-width="3" '
            f'stroke-linecap="round"/>')
    face_ = (f'<g transform="translate(0,26)">' + facial_disc() + '</g>'
             + crying_eye(-30, -16) + crying_eye(30, -16)
             + f'<path d="M -52,-40 Q -36,-44 -14,-54" fill="none" stroke="{OUT}" stroke-width="6" '
               f'stroke-linecap="round"/>'
             + f'<path d="M 52,-40 Q 36,-44 14,-54" fill="none" stroke="{OUT}" stroke-width="6" '
               f'stroke-linecap="round"/>'
             + f'<g transform="translate(0,26)">{beak("open")}</g>'
             + tear_stream(1) + tear_stream(-1))
    owl_ = f'<g transform="translate(190,138)">{flat}{face_}</g>'
    puddles = (f'<ellipse cx="126" cy="201" rx="30" ry="7" fill="{TEAR}" stroke="#1d5f8a" stroke-width="2.5"/>'
               f'<ellipse cx="254" cy="201" rx="30" ry="7" fill="{TEAR}" stroke="#1d5f8a" stroke-width="2.5"/>')
    flying_cap = cap('translate(300,116) rotate(28) scale(0.72)')
    body = [wings, owl_, puddles, flying_cap,
            motion_arc('M 262,40 Q 270,26 284,22'), motion_arc('M 268,60 Q 278,48 290,46'),
            tear(100, 96, 0.7), tear(280, 92, 0.7)]
    return svg(w, h, ''.join(body))


# ---------------------------------------------------------------- welcome

# Coast of the Iberian Peninsula as (longitude, latitude), clockwise from Cap de Creus.
IBERIA = [
    (3.3, 42.3), (3.2, 41.9), (2.2, 41.4), (1.2, 41.1), (0.9, 40.7), (0.6, 40.6), (0.0, 40.0),
    (-0.3, 39.5), (-0.1, 39.0), (0.2, 38.75), (-0.5, 38.3), (-0.7, 37.6), (-1.6, 37.3),
    (-2.2, 36.72), (-2.9, 36.75), (-4.4, 36.7), (-5.3, 36.15), (-5.6, 36.0), (-6.3, 36.5),
    (-6.4, 36.8), (-6.9, 37.2), (-7.4, 37.18), (-7.9, 37.0), (-8.6, 37.1), (-9.0, 37.0),
    (-8.8, 37.9), (-8.8, 38.45), (-9.2, 38.45), (-9.5, 38.75), (-9.35, 39.4), (-8.9, 40.2),
    (-8.65, 41.15), (-8.9, 41.9), (-8.9, 42.4), (-9.3, 42.9), (-9.0, 43.2), (-8.4, 43.4),
    (-7.7, 43.78), (-6.8, 43.55), (-5.8, 43.6), (-4.4, 43.42), (-3.8, 43.47), (-2.9, 43.35),
    (-2.0, 43.32), (-1.78, 43.36), (-1.4, 43.05), (-0.7, 42.85), (0.7, 42.8), (1.7, 42.5),
    (2.6, 42.35), (3.3, 42.3)]
PORTUGAL_BORDER = [
    (-8.88, 41.88), (-8.1, 42.05), (-7.2, 41.88), (-6.6, 41.95), (-6.2, 41.6), (-6.9, 41.0),
    (-6.85, 40.3), (-7.0, 39.7), (-7.5, 39.65), (-7.0, 39.0), (-7.3, 38.4), (-7.05, 38.0),
    (-7.5, 37.55), (-7.4, 37.18)]
ISLANDS = [
    [(2.35, 39.56), (2.7, 39.95), (3.2, 39.95), (3.47, 39.7), (3.25, 39.35), (2.9, 39.4), (2.7, 39.55)],
    [(3.82, 39.95), (4.1, 40.07), (4.32, 39.87), (4.05, 39.84)],
    [(1.22, 38.98), (1.4, 39.1), (1.6, 39.02), (1.5, 38.88), (1.3, 38.87)]]
CITIES = [  # longitude, latitude, ball, name
    (-3.7, 40.42, 'roja', 'Madrid'), (2.17, 41.39, 'azul', 'Barcelona'),
    (-5.98, 37.39, 'verde', 'Sevilla'), (-9.14, 38.72, 'amarilla', 'Lisboa')]


def project(lon, lat, x0, y0, k):
    return x0 + (lon + 9.6) * k * 0.766, y0 + (43.9 - lat) * k


def smooth_path(pts, closed=True):
    """Catmull-Rom through the points, so the hand-picked coast looks drawn, not plotted."""
    n = len(pts)
    d = f'M {f(pts[0][0])},{f(pts[0][1])} '
    last = n if closed else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
        p1 = pts[i % n]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f'C {f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])} '
    return d + ('Z' if closed else '')


def iberia_map(x0, y0, k):
    pr = lambda pts: [project(lo, la, x0, y0, k) for lo, la in pts]
    parts = [f'<path d="{smooth_path(pr(IBERIA))}" fill="#cfe5a4" stroke="#4f7a33" stroke-width="2.2" '
             f'stroke-linejoin="round"/>']
    for isl in ISLANDS:
        parts.append(f'<path d="{smooth_path(pr(isl))}" fill="#cfe5a4" stroke="#4f7a33" stroke-width="1.8"/>')
    parts.append(f'<path d="{smooth_path(pr(PORTUGAL_BORDER), closed=False)}" fill="none" stroke="#7a9a5a" '
                 f'stroke-width="1.6" stroke-dasharray="4 3"/>')
    return ''.join(parts)


# The welcome picture's words, drawn in: one set for each language of the programs.
# A translation must fit the same room: the subtitle's lines centred across the
# column right of the owl, each step on one line above the buttons.
WELCOME_WORDS = {
    'bienvenida': (('Aprende mapas, esquemas y dibujos', 'marcando sus puntos'),
                   ('Marca los puntos', 'Ponles nombre', '¡Ponte a prueba!')),
    'bienvenida_en': (('Learn maps, diagrams and drawings', 'by marking their points'),
                      ('Mark the points', 'Name them', 'Test yourself!')),
}


def bienvenida(subtitle, steps):
    w, h = 550, 330
    defs = ''.join(ball_defs(n, 'b' + n) for n in BALL_COLOURS)
    parts = [
        '<rect width="550" height="330" fill="#e6ecf2"/>',
        # a soft floor band; the lower right stays calm for the buttons laid over it
        '<path d="M 0,262 C 140,250 400,252 550,262 L 550,330 L 0,330 Z" fill="#d5dee8"/>',
    ]
    # the map sheet, slightly turned, pinned to the wall
    sheet = ('<g transform="rotate(-3 140 160)">'
             '<rect x="26" y="30" width="232" height="226" rx="4" fill="#000000" fill-opacity="0.18" '
             'transform="translate(5,6)"/>'
             '<rect x="26" y="30" width="232" height="226" rx="4" fill="#fbf6e6" stroke="#8a7a5a" '
             'stroke-width="2"/>'
             '<rect x="36" y="40" width="212" height="206" fill="#bfe0f2"/>'
             '<path d="M 36,80 Q 90,70 150,84 T 248,78 M 36,200 Q 100,190 160,204 T 248,196" fill="none" '
             'stroke="#d6ecf8" stroke-width="2"/>'
             + iberia_map(40, 70, 17.8))
    for lon, lat, colour, name in CITIES:
        x, y = project(lon, lat, 40, 70, 17.8)
        sheet += ball(colour, x, y, 9, 'b' + colour)
    # a name tag for one point, as the program shows them
    mx, my = project(-3.7, 40.42, 40, 70, 17.8)
    sheet += (f'<path d="M {f(mx + 6)},{f(my - 10)} L {f(mx + 14)},{f(my - 22)}" stroke="#3b2412" stroke-width="1.5"/>'
              f'<rect x="{f(mx + 8)}" y="{f(my - 40)}" width="58" height="20" rx="4" fill="#ffffff" '
              f'stroke="#3b2412" stroke-width="1.5"/>'
              f'<text x="{f(mx + 37)}" y="{f(my - 25.5)}" font-family="Liberation Sans" font-weight="bold" '
              f'font-size="12.5" text-anchor="middle" fill="#3b2412">Madrid</text>')
    sheet += ('<circle cx="142" cy="36" r="6" fill="#e8432f" stroke="#5a1a10" stroke-width="1.5"/>'
              '<circle cx="140" cy="34" r="2" fill="#ffffff" fill-opacity="0.8"/></g>')
    parts.append(sheet)
    # the owl points at the map
    o = owl('ow', eyes='look', mouth='smile', blush=True,
            wings=[wing(64, -14, -14, 1)], front_wings=[wing(-58, -18, 122, -1, 1.0)])
    parts.append('<ellipse cx="244" cy="306" rx="46" ry="7" fill="#000000" fill-opacity="0.18"/>')
    parts.append(f'<g transform="translate(244,246) scale(0.6)">{o}</g>')
    # title and subtitle
    parts.append('<text x="416" y="84" font-family="Liberation Serif" font-weight="bold" font-size="52" '
                 'text-anchor="middle" fill="#ffffff" stroke="#ffffff" stroke-width="8" '
                 'stroke-linejoin="round">Brisoll <tspan fill="#e2761b">2.0</tspan></text>')
    parts.append('<text x="416" y="84" font-family="Liberation Serif" font-weight="bold" font-size="52" '
                 'text-anchor="middle" fill="#1f3f78">Brisoll <tspan fill="#e2761b">2.0</tspan></text>')
    parts.append('<path d="M 322,100 L 510,100" stroke="#e2761b" stroke-width="3" stroke-linecap="round"/>')
    parts.append('<text font-family="Liberation Sans" font-size="14.5" text-anchor="middle" fill="#2e3a4a">'
                 f'<tspan x="416" y="125">{subtitle[0]}</tspan>'
                 f'<tspan x="416" y="144">{subtitle[1]}</tspan></text>')
    for i, (colour, text) in enumerate(zip(('roja', 'azul', 'verde'), steps)):
        y = 174 + i * 19
        parts.append(ball(colour, 338, y - 5, 7, 'b' + colour))
        parts.append(f'<text x="352" y="{y}" font-family="Liberation Sans" font-weight="bold" '
                     f'font-size="14" fill="#2e3a4a">{text}</text>')
    return svg(w, h, ''.join(parts), defs)


# ---------------------------------------------------------------- main

def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    files = {f'bola_{n}.svg': ball_svg(n) for n in BALL_COLOURS}
    files.update({'buho0.svg': buho0(), 'buho1.svg': buho1(), 'buho2.svg': buho2(),
                  'buho3.svg': buho3(), 'buho4.svg': buho4()})
    files.update({f'{name}.svg': bienvenida(*words) for name, words in WELCOME_WORDS.items()})
    for name, text in files.items():
        with open(os.path.join(out, name), 'w', encoding='utf-8') as fh:
            fh.write(text)


if __name__ == '__main__':
    main()
