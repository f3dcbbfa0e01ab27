"""A course builder: a turtle that lays static box colliders along a centre line and writes
the autopilot's waypoints as it goes.

Frame: Y up, Z forward, X right (left-handed); a heading of 0 drives along +Z, 90 along +X.
Euler rotations are [x, y, z] degrees, applied Z, then X, then Y; a positive X tips the nose
down, so a ramp that rises along its heading is pitched by -angle.

Every driving surface is a box whose top face carries the centre line. Neighbouring boxes meet
on the surface line and reach a little under each other (JOINT_OVERLAP), and the slope changes
by at most BLEND_STEP where two boxes meet, so a wheel's ray never lands on an edge between two
faces and a crest never lifts the chair's wheels off the ground.
"""

import math

THICKNESS = 0.5          # metres of every driving slab
TOP_SPEED = 3.9          # metres per second: the chair's 14 km/h
CRUISE = 3.6             # what the autopilot asks for on open track
LATERAL_ACCELERATION = 2.0  # m/s2 the autopilot allows in a bend
BLEND_STEP = 3.0         # degrees of slope change at most where two slabs meet
BLEND_RUN = 0.6          # metres of each blending slab
JOINT_OVERLAP = 0.05     # metres a slab runs on under the next one
JUMP_LEAD = 0.35         # metres before a gap's edge where the autopilot jumps


def _r(v, digits=3):
    """Rounds for stable, readable files (no -0)."""
    out = round(v, digits)
    return 0.0 if out == 0 else out


def _vec(v):
    return [_r(c) for c in v]


class Course:
    def __init__(self, name, width=4.0, material="levels/materials/track.asset.json"):
        self.name = name
        self.width = width
        self.material = material
        self.pos = [0.0, 0.0, 0.0]  # the centre line's current point on the surface
        self.heading = 0.0
        self.slope = 0.0  # degrees of the last slab laid, positive uphill
        self.objects = []
        self.waypoints = []
        self.counts = {}
        self.features = set()
        self.length = 0.0  # metres of centre line

    # --- frame ---------------------------------------------------------------------------------

    def forward(self, heading=None):
        h = math.radians(self.heading if heading is None else heading)
        return [math.sin(h), 0.0, math.cos(h)]

    def right(self, heading=None):
        h = math.radians(self.heading if heading is None else heading)
        return [math.cos(h), 0.0, -math.sin(h)]

    def at(self, along=0.0, across=0.0, up=0.0):
        f, r = self.forward(), self.right()
        return [self.pos[i] + f[i] * along + r[i] * across + (up if i == 1 else 0.0) for i in range(3)]

    def _name(self, kind):
        self.counts[kind] = self.counts.get(kind, 0) + 1
        return "%s %d" % (kind, self.counts[kind])

    # --- objects -------------------------------------------------------------------------------

    def box(self, kind, centre, size, pitch=0.0, heading=None, roll=0.0, tag=None, material=None):
        obj = {
            "name": self._name(kind),
            "position": _vec(centre),
            "rotation": _vec([pitch, self.heading if heading is None else heading, roll]),
            "components": [
                {"type": "BoxCollider", "fields": {"size": _vec(size)}},
                {"type": "MeshRenderer", "fields": {"materials": [{"path": material or self.material}]}},
            ],
        }
        if tag:
            obj["tag"] = tag
        self.objects.append(obj)
        return obj

    def waypoint(self, point, speed=CRUISE, jump=False, gate=None):
        """A point of the autopilot's path; with `gate` (an AutopilotGate's id) it stops there
        until the gate opens."""
        wp = {"position": _vec(point), "speed": _r(speed, 2)}
        if jump:
            wp["jump"] = True
        if gate:
            wp["gate"] = {"id": gate}
        self.waypoints.append(wp)

    def blend(self, degrees, tag=None):
        """Short slabs that change the slope toward `degrees` in steps of at most BLEND_STEP:
        a sharp crest would lift the chair's wheels off the ground (and a wheel in the air
        locks its brake), a sharp dip would scrape its footrest."""
        steps = int(math.ceil(abs(degrees - self.slope) / BLEND_STEP - 1e-9))
        start_slope = self.slope
        for i in range(1, steps):
            a = start_slope + (degrees - start_slope) * i / steps
            self.surface(BLEND_RUN, BLEND_RUN * math.tan(math.radians(a)), tag=tag, kind="Blend")

    def surface(self, run, rise, tag=None, width=None, kind="Track", material=None):
        """A slab from the current point, `run` metres along the heading and `rise` up."""
        width = self.width if width is None else width
        length = math.hypot(run, rise)
        angle = math.atan2(rise, run)
        f = self.forward()
        # The slab's top face runs through the centre line; its centre is half a thickness
        # below the middle of that line, along the surface's normal.
        normal = [-math.sin(angle) * f[0], math.cos(angle), -math.sin(angle) * f[2]]
        mid = [self.pos[0] + f[0] * run / 2, self.pos[1] + rise / 2, self.pos[2] + f[2] * run / 2]
        centre = [mid[i] - normal[i] * THICKNESS / 2 for i in range(3)]
        # Each slab reaches a little under its neighbours, so a wheel's ray at a joint meets a
        # top face and never the edge between two faces.
        self.box(kind, centre, [width, THICKNESS, length + 2 * JOINT_OVERLAP], pitch=-math.degrees(angle), tag=tag,
                 material=material)
        self.pos = [self.pos[0] + f[0] * run, self.pos[1] + rise, self.pos[2] + f[2] * run]
        self.length += length
        self.slope = math.degrees(angle)
        return angle

    # --- pieces --------------------------------------------------------------------------------

    def start(self, length=6.0):
        """The start pad with the spawn point, facing +Z (the player spawns upright, unrotated)."""
        assert self.heading == 0.0 and self.pos == [0.0, 0.0, 0.0]
        self.pos = [0.0, 0.0, -2.0]
        spawn = [0.0, 0.5, 0.0]
        self.objects.append({"name": "PlayerPosSpawn", "tag": "PlayerPosSpawn", "position": spawn})
        self.surface(length, 0.0, kind="Start")

    def flat(self, length, speed=CRUISE, tag=None, kind="Track", material=None, steps=6.0):
        self.blend(0.0)
        start = self.at()
        self.surface(length, 0.0, tag=tag, kind=kind, material=material)
        self._waypoints_along(start, length, speed, steps)
        if tag:
            self.features.add(tag)

    def _waypoints_along(self, start, length, speed, steps):
        n = max(1, int(math.ceil(length / steps)))
        f = self.forward()
        for i in range(1, n + 1):
            d = length * i / n
            self.waypoint([start[0] + f[0] * d, self.pos[1], start[2] + f[2] * d], speed)

    def ramp(self, run, degrees, speed=CRUISE, tag=None):
        """A slope of `degrees` (negative: downhill) over `run` horizontal metres."""
        self.blend(degrees)
        start = self.at()
        self.surface(run, run * math.tan(math.radians(degrees)), tag=tag, kind="Ramp")
        f = self.forward()
        self.waypoint([start[0] + f[0] * run, self.pos[1], start[2] + f[2] * run], speed)
        a = abs(degrees)
        self.features.add("slope<8" if a < 8 else "slope<45" if a < 45 else "slope>45")
        if tag:
            self.features.add(tag)

    def gap(self, length, run_up=4.0, speed=TOP_SPEED):
        """A gap to jump: the run-up, the jump near its edge, the landing slab after it."""
        self.blend(0.0)
        start = self.at()
        self.surface(run_up, 0.0, kind="RunUp")
        f = self.forward()
        takeoff = run_up - JUMP_LEAD
        self.waypoint([start[0] + f[0] * takeoff, self.pos[1], start[2] + f[2] * takeoff], speed, jump=True)
        self.pos = self.at(length)
        self.length += length
        self.features.add("gap")

    def drop(self, height):
        """A step down of `height` metres at the current point: the chair drives off the edge."""
        self.pos[1] -= height
        self.features.add("drop")

    def turn(self, degrees, radius=4.0, speed=None, tag=None):
        """A bend of `degrees` (positive: right) with its centre line on an arc of `radius`
        metres, laid as short straight slabs lengthened just enough to close the outer edge."""
        self.blend(0.0)
        steps = max(2, int(math.ceil(abs(degrees) / 15.0)))
        step = degrees / steps
        chord = 2 * radius * math.sin(math.radians(abs(step)) / 2)
        overlap = self.width * math.tan(math.radians(abs(step)) / 2)
        speed = min(CRUISE, math.sqrt(LATERAL_ACCELERATION * radius)) if speed is None else speed
        for _ in range(steps):
            self.heading = (self.heading + step / 2) % 360
            start = self.at()
            f = self.forward()
            centre = [start[0] + f[0] * chord / 2, start[1] - THICKNESS / 2, start[2] + f[2] * chord / 2]
            self.box("Bend", centre, [self.width, THICKNESS, chord + overlap + 2 * JOINT_OVERLAP], tag=tag)
            self.pos = [start[0] + f[0] * chord, start[1], start[2] + f[2] * chord]
            self.waypoint(self.at(), speed)
            self.heading = (self.heading + step / 2) % 360
        self.length += chord * steps
        if tag:
            self.features.add(tag)

    def steep_banks(self, length, degrees=55.0, height=1.2, sides=(-1, 1)):
        """Slopes too steep to drive (above 45 degrees) rising from the track's edges over the
        next `length` metres; side 1 is the right edge, -1 the left."""
        run = height / math.tan(math.radians(degrees))
        slope = math.hypot(run, height)
        for side in sides:
            # Rolled about the heading so that the slab's width rises away from the track; its
            # normal leans back over the track.
            roll = side * degrees
            r = self.right()
            normal = [r[0] * -math.sin(math.radians(roll)), math.cos(math.radians(roll)),
                      r[2] * -math.sin(math.radians(roll))]
            mid = self.at(length / 2, side * (self.width / 2 + run / 2), height / 2)
            centre = [mid[i] - normal[i] * THICKNESS / 2 for i in range(3)]
            self.box("SteepBank", centre, [slope, THICKNESS, length], roll=roll)
        self.features.add("slope>45")

    def block(self, along, across, size=(1.0, 1.0, 1.0)):
        """An obstacle standing on the track, `along` metres ahead and `across` to the right."""
        c = self.at(along, across, size[1] / 2)
        self.box("Block", c, list(size))

    def slalom(self, length, gates=3, offset=0.9, speed=2.6, tag=None):
        """Blocks standing alternately on the right and the left of the track; the line weaves
        between them on the free side."""
        self.blend(0.0)
        start = self.at()
        self.surface(length, 0.0, tag=tag, kind="Slalom")
        end = self.pos
        self.pos = start
        spacing = length / (gates + 1)
        for i in range(1, gates + 1):
            side = 1 if i % 2 else -1
            self.block(spacing * i, side * offset, size=(1.2, 0.8, 0.8))
            self.waypoint(self.at(spacing * i, -side * offset), speed)
        self.waypoint(self.at(length), speed)
        self.pos = end
        self.features.add("slalom")
        if tag:
            self.features.add(tag)

    def finish(self, length=6.0):
        self.blend(0.0)
        start = self.at()
        self.surface(length, 0.0, kind="FinishPad")
        f = self.forward()
        gate = [start[0] + f[0] * length / 2, self.pos[1] + 1.0, start[2] + f[2] * length / 2]
        self.objects.append({
            "name": "Finish",
            "position": _vec(gate),
            "rotation": _vec([0.0, self.heading, 0.0]),
            "components": [
                {"type": "BoxCollider", "fields": {"size": [self.width, 2.0, 1.0], "isTrigger": True}},
                {"type": "EndLevelTriggerTenLevels"},
            ],
        })
        # Aim through the gate and beyond, so the chair crosses it at speed.
        self.waypoint([start[0] + f[0] * (length - 0.5), self.pos[1], start[2] + f[2] * (length - 0.5)], CRUISE)

    # --- output --------------------------------------------------------------------------------

    def scene(self):
        objects = list(self.objects)
        objects.append({"name": "AutopilotPath", "components": [
            {"type": "AutopilotPath", "fields": {"waypoints": self.waypoints}}]})
        return {"kind": "scene", "objects": objects}
