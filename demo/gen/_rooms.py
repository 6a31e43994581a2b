"""A small painter of panorama rooms: a box of four walls around the eye,
with doors, windows and pictures on the walls and furniture standing in the
room, drawn onto a full-turn cylinder as the engine shows it.

Places are in metres: x to the east, y to the north, z up, the floor at 0.
Yaw 0 looks north and grows to the east, as the engine's yaw grows to the
right; the picture's width spans the full turn and its height the pitches
+-PITCH_RANGE / 2, so that the view can tilt a little. Colours are flat and
few, so that the run-length pictures stay small.

Each thing that takes clicks is given a zone number; the painter works out
the zone's area in degrees from where it stands, and the level writes the
areas into the warp's zone file.
"""
import math

from PIL import Image, ImageDraw

WIDTH, HEIGHT = 1280, 320
PIXELS_PER_DEGREE = WIDTH / 360
PITCH_RANGE = HEIGHT / PIXELS_PER_DEGREE
EYE_HEIGHT = 1.6
# Points along each edge of a polygon: straight edges bend on the cylinder.
EDGE_STEPS = 24
# A picked-up thing's zone reaches this many degrees around its centre.
SPOT_HALF = 4.5
# The height of a room's skirting boards and cornices, in metres.
TRIM_HEIGHT = 0.14

NORTH, EAST, SOUTH, WEST = "N", "E", "S", "W"


def shade(colour, factor):
    return tuple(max(0, min(255, int(c * factor))) for c in colour[:3])


def angles(point, eye):
    """The yaw (0..360) and pitch in degrees of a point seen from the eye."""
    dx, dy, dz = (p - e for p, e in zip(point, eye))
    yaw = math.degrees(math.atan2(dx, dy)) % 360
    return yaw, math.degrees(math.atan2(dz, math.hypot(dx, dy)))


def number(value):
    """An angle as the scripts and zone files write it: one decimal."""
    text = "%.1f" % value
    return "0" if text in ("0.0", "-0.0") else text.rstrip("0").rstrip(".")


class Walls:
    """The box of the room: width (x) by depth (y) by height (z)."""

    def __init__(self, width, depth, height):
        self.width, self.depth, self.height = width, depth, height

    def point(self, wall, u, v, inset=0.0):
        """The point u metres along a wall (from its left end, seen from inside) at height v."""
        w, d = self.width, self.depth
        if wall == NORTH:
            return (u, d - inset, v)
        if wall == EAST:
            return (w - inset, d - u, v)
        if wall == SOUTH:
            return (w - u, inset, v)
        return (inset, u, v)

    def length(self, wall):
        return self.width if wall in (NORTH, SOUTH) else self.depth


class Thing:
    """Something drawn in the room: polygons (3D points, colour), an optional
    zone number and the 3D points whose angles make up its zone."""

    def __init__(self, polygons, zone=None, outline=None, extent=None):
        self.polygons = polygons
        self.zone = zone
        self.outline = outline
        self.extent = extent if extent is not None else [p for poly, _c in polygons for p in poly]

    def distance(self, eye):
        xs = [p for poly, _c in self.polygons for p in poly]
        cx = sum(p[0] for p in xs) / len(xs)
        cy = sum(p[1] for p in xs) / len(xs)
        return math.hypot(cx - eye[0], cy - eye[1])


class Room:
    """A room seen from one eye: its walls, floor and ceiling colours, and the
    things added to it. sky, when given, shows above walls without a ceiling;
    trim, when given, is the colour of the skirting boards and cornices."""

    def __init__(self, width, depth, height, wall, floor, ceiling=None, sky=None, eye=None, trim=None):
        self.walls = Walls(width, depth, height)
        self.wall = wall
        self.floor = floor
        self.ceiling = ceiling
        self.sky = sky
        self.eye = (eye[0], eye[1], EYE_HEIGHT) if eye else (width / 2, depth / 2, EYE_HEIGHT)
        self.trim = trim
        self.on_walls = []
        self.standing = []
        self.fronts = []
        self.spots = []
        self.extra_zones = []

    # Things on the walls, drawn over the walls in the order given.
    def rect_on_wall(self, wall, u0, u1, v0, v1, inset=0.02):
        """The corners of a rectangle on a wall, inset metres in front of it."""
        p = self.walls.point
        return [p(wall, u0, v0, inset), p(wall, u1, v0, inset), p(wall, u1, v1, inset), p(wall, u0, v1, inset)]

    def door(self, wall, u, zone=None, width=1.0, height=2.1, colour=(96, 62, 36), frame=(58, 38, 22), open_=False):
        polys = [(self.rect_on_wall(wall, u - width / 2 - 0.1, u + width / 2 + 0.1, 0, height + 0.1), frame)]
        inner = self.rect_on_wall(wall, u - width / 2, u + width / 2, 0, height, 0.03)
        polys.append((inner, (20, 16, 14) if open_ else colour))
        if not open_:
            for v0, v1 in ((0.25, 0.95), (1.15, 1.9)):
                polys.append((self.rect_on_wall(wall, u - width / 2 + 0.12, u + width / 2 - 0.12, v0, v1, 0.04),
                              shade(colour, 0.82)))
            knob = u + width / 2 - 0.14
            polys.append((self.rect_on_wall(wall, knob - 0.04, knob + 0.04, 1.0, 1.08, 0.05), (210, 176, 90)))
        self.on_walls.append(Thing(polys, zone, extent=inner))
        return self

    def window(self, wall, u, v0=0.9, v1=2.2, width=1.2, outside=(120, 160, 200), frame=(230, 226, 214), zone=None):
        half, middle = width / 2, (v0 + v1) / 2
        glass = self.rect_on_wall(wall, u - half, u + half, v0, v1, 0.03)
        polys = [(self.rect_on_wall(wall, u - half - 0.08, u + half + 0.08, v0 - 0.08, v1 + 0.08), frame),
                 (glass, outside),
                 (self.rect_on_wall(wall, u - 0.03, u + 0.03, v0, v1, 0.04), frame),
                 (self.rect_on_wall(wall, u - half, u + half, middle - 0.03, middle + 0.03, 0.04), frame)]
        self.on_walls.append(Thing(polys, zone, extent=glass))
        return self

    def panel(self, wall, u0, u1, v0, v1, colour, zone=None, border=None, inner=None):
        """A flat thing on a wall: a picture, a mirror, a shelf board, a hatch."""
        outer = self.rect_on_wall(wall, u0, u1, v0, v1)
        polys = [(outer, border or colour)]
        if border:
            polys.append((self.rect_on_wall(wall, u0 + 0.06, u1 - 0.06, v0 + 0.06, v1 - 0.06, 0.03), colour))
        for iu0, iu1, iv0, iv1, c in inner or ():
            polys.append((self.rect_on_wall(wall, u0 + iu0, u0 + iu1, v0 + iv0, v0 + iv1, 0.04), c))
        self.on_walls.append(Thing(polys, zone, extent=outer))
        return self

    def floor_patch(self, x0, y0, x1, y1, colour):
        """A rug or a flagstone path: a rectangle on the floor."""
        corners = [(x0, y0, 0.01), (x1, y0, 0.01), (x1, y1, 0.01), (x0, y1, 0.01)]
        self.on_walls.append(Thing([(corners, colour)]))
        return self

    def box(self, x0, y0, z0, x1, y1, z1, colour, zone=None, top=None, on=False):
        """A box standing in the room (a table, a chest, a stove): its faces
        towards the eye, the top lighter and the sides by their direction."""
        ex, ey, ez = self.eye
        polys = []
        if ez > z1 or top:
            polys.append(([(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)], top or shade(colour, 1.18)))
        if ez < z0:
            polys.append(([(x0, y0, z0), (x1, y0, z0), (x1, y1, z0), (x0, y1, z0)], shade(colour, 0.6)))
        if ey < y0:
            polys.append(([(x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1)], colour))
        if ey > y1:
            polys.append(([(x1, y1, z0), (x0, y1, z0), (x0, y1, z1), (x1, y1, z1)], shade(colour, 0.8)))
        if ex < x0:
            polys.append(([(x0, y1, z0), (x0, y0, z0), (x0, y0, z1), (x0, y1, z1)], shade(colour, 0.9)))
        if ex > x1:
            polys.append(([(x1, y0, z0), (x1, y1, z0), (x1, y1, z1), (x1, y0, z1)], shade(colour, 0.72)))
        corners = [(x, y, z) for x in (x0, x1) for y in (y0, y1) for z in (z0, z1)]
        # A box set on another (a window in a facade) is drawn after everything that stands.
        (self.fronts if on else self.standing).append(Thing(polys, zone, outline=shade(colour, 0.55), extent=corners))
        return self

    def disc(self, centre, radius, colour, zone=None, sides=12):
        """A round thing facing the eye: a tree's crown, a lamp's glow, a wheel."""
        cx, cy, cz = centre
        ex, ey, _ez = self.eye
        length = math.hypot(cx - ex, cy - ey) or 1.0
        rx, ry = (cy - ey) / length, -(cx - ex) / length
        points = [(cx + radius * math.cos(a) * rx, cy + radius * math.cos(a) * ry, cz + radius * math.sin(a))
                  for a in (2 * math.pi * k / sides for k in range(sides))]
        self.standing.append(Thing([(points, colour)], zone, outline=shade(colour, 0.7)))
        return self

    def spot(self, zone, point, sprite=True):
        """A small place that takes clicks: a thing to pick up, which shows as a
        sprite at the spot's angles, or a thing drawn in the room (sprite False)."""
        yaw, pitch = angles(point, self.eye)
        self.spots.append((zone, round(yaw, 1), round(pitch, 1), sprite))
        return self

    # Painting.
    def _project(self, polygon):
        points = []
        for a, b in zip(polygon, polygon[1:] + polygon[:1]):
            for step in range(EDGE_STEPS):
                t = step / EDGE_STEPS
                points.append(angles(tuple(pa + (pb - pa) * t for pa, pb in zip(a, b)), self.eye))
        # Unwrap the yaws so that a polygon across yaw 0 stays in one piece.
        unwrapped = [points[0]]
        for yaw, pitch in points[1:]:
            previous = unwrapped[-1][0]
            while yaw - previous > 180:
                yaw -= 360
            while yaw - previous < -180:
                yaw += 360
            unwrapped.append((yaw, pitch))
        return unwrapped

    @staticmethod
    def _pixels(points, shift):
        return [((yaw + shift) * PIXELS_PER_DEGREE, (PITCH_RANGE / 2 - pitch) * PIXELS_PER_DEGREE)
                for yaw, pitch in points]

    def _fill(self, draw, polygon, colour, outline=None):
        points = self._project(polygon)
        for shift in (-360, 0, 360):
            pixels = self._pixels(points, shift)
            draw.polygon(pixels, fill=colour)
            if outline:
                draw.line(pixels + pixels[:1], fill=outline, width=2)

    def _area(self, extent):
        points = self._project(extent)
        yaws = [p[0] for p in points]
        pitches = [p[1] for p in points]
        low = min(yaws)
        return (low % 360, max(pitches), (max(yaws) - low + low % 360), min(pitches))

    def picture(self):
        picture = Image.new("RGB", (WIDTH, HEIGHT), self.floor)
        draw = ImageDraw.Draw(picture)
        draw.rectangle((0, 0, WIDTH - 1, HEIGHT // 2), fill=self.ceiling or self.sky)
        w, d, h = self.walls.width, self.walls.depth, self.walls.height
        corners = [(0, d), (w, d), (w, 0), (0, 0)]
        factors = {NORTH: 1.0, EAST: 0.86, SOUTH: 0.74, WEST: 0.92}
        edge = shade(self.wall, 0.6)
        for wall, (a, b) in zip((NORTH, EAST, SOUTH, WEST), zip(corners, corners[1:] + corners[:1])):
            quad = [(a[0], a[1], 0), (b[0], b[1], 0), (b[0], b[1], h), (a[0], a[1], h)]
            self._fill(draw, quad, shade(self.wall, factors[wall]), edge)
            if self.trim:
                # A skirting board along the floor and a cornice under the ceiling.
                length = self.walls.length(wall)
                for v0, v1 in ((0, TRIM_HEIGHT), (h - TRIM_HEIGHT, h)):
                    self._fill(draw, self.rect_on_wall(wall, 0, length, v0, v1, 0.01), shade(self.trim, factors[wall]))
        for thing in self.on_walls:
            for polygon, colour in thing.polygons:
                self._fill(draw, polygon, colour)
        for thing in sorted(self.standing, key=lambda t: -t.distance(self.eye)):
            for polygon, colour in thing.polygons:
                self._fill(draw, polygon, colour, thing.outline)
        for thing in self.fronts:
            for polygon, colour in thing.polygons:
                self._fill(draw, polygon, colour, thing.outline)
        return picture

    def area(self, zone, yaw1, pitch1, yaw2, pitch2):
        """A zone given by its angles: what shows over the view, a letter held up."""
        self.extra_zones.append((zone, yaw1 % 360, pitch1, yaw2 % 360, pitch2))
        return self

    def zone_areas(self):
        """(number, yaw1, pitch1, yaw2, pitch2) for every zone: the spots first,
        then the things on the walls and standing, nearest first, so that the
        first zone under the cursor is the thing in front."""
        areas = [(n, (yaw - SPOT_HALF) % 360, pitch + SPOT_HALF, (yaw + SPOT_HALF) % 360, pitch - SPOT_HALF)
                 for n, yaw, pitch, _sprite in self.spots]
        things = self.fronts + sorted(self.standing, key=lambda t: t.distance(self.eye)) + self.on_walls
        for thing in things:
            if thing.zone is not None:
                yaw1, pitch1, yaw2, pitch2 = self._area(thing.extent)
                areas.append((thing.zone, yaw1, pitch1, yaw2 % 360, pitch2))
        areas += self.extra_zones
        return [(n,) + tuple(float(number(v)) for v in area) for n, *area in areas]
