"""Course pieces with level objects: boost pads, a jump zone, moving, rotating, scaling and
rocking platforms, a row of bobbing slabs, breakable and weighed bridges, a floating pontoon,
conveyors, rolling obstacles and a cannon. Each piece lays its own driving surface, its objects
and the autopilot's waypoints; where the chair must wait for a mover or a clear lane, the
waypoint names an AutopilotGate.

Frame and conventions as in course.py: `at(along, across, up)` is relative to the centre line's
current point and heading; objects face the heading unless said otherwise; kinematic bodies are
authored kinematic, so nothing falls before its component starts.
"""

import math

from course import CRUISE, JOINT_OVERLAP, THICKNESS, Course, _r, _vec

MATERIALS = {
    # name: base colour
    "mover": [0.35, 0.55, 0.8],
    "hazard": [0.85, 0.55, 0.2],
    "boost": [0.3, 0.8, 0.45],
    "launch": [0.9, 0.35, 0.3],
    "pallet": [0.6, 0.45, 0.3],
    "crate": [0.7, 0.6, 0.35],
    "roll": [0.5, 0.3, 0.25],
    "cannon": [0.25, 0.25, 0.3],
    "lamp": [1.0, 0.85, 0.2],
    "pool": [0.45, 0.5, 0.55],
}
WATER = "environments/water.asset.json"


def material(name):
    return "levels/materials/%s.asset.json" % name


def material_asset(name):
    colour = MATERIALS[name]
    return {"kind": "asset", "type": "Material", "name": name.capitalize(),
            "fields": {"shader": "Lit", "colors": [{"name": "_BaseColor", "value": colour + [1]}]}}


def renderer(name):
    return {"type": "MeshRenderer", "fields": {"materials": [{"path": material(name)}]}}


def box(size, trigger=False, centre=None, cid=None):
    fields = {"size": _vec(size)}
    if trigger:
        fields["isTrigger"] = True
    if centre is not None:
        fields["center"] = _vec(centre)
    out = {"type": "BoxCollider", "fields": fields}
    if cid:
        out["id"] = cid
    return out


def kinematic_body(cid=None, **fields):
    out = {"type": "Rigidbody", "fields": dict({"isKinematic": True, "useGravity": False}, **fields)}
    if cid:
        out["id"] = cid
    return out


class ObjectCourse(Course):
    """A course that also lays level objects; `kinds` names the level-object kinds on its path."""

    def __init__(self, name, **kwargs):
        super().__init__(name, **kwargs)
        self.kinds = set()
        self.ids = {}
        # Ids of the impulse pads' GroundBoost components, for the achievements that count them.
        self.launch_pads = []

    # --- helpers ----------------------------------------------------------------------------

    def new_id(self, prefix):
        self.ids[prefix] = self.ids.get(prefix, 0) + 1
        return "%s%d" % (prefix, self.ids[prefix])

    def add(self, kind, position, components, heading=None, rotation=None, oid=None, parent=None, active=True,
            tag=None):
        obj = {"name": self._name(kind), "position": _vec(position),
               "rotation": _vec(rotation if rotation is not None else [0.0, self.heading if heading is None else heading,
                                                                       0.0]),
               "components": components}
        if oid:
            obj["id"] = oid
        if parent:
            obj["parent"] = parent
        if not active:
            obj["active"] = False
        if tag:
            obj["tag"] = tag
        self.objects.append(obj)
        return obj

    def void(self, length):
        """Moves the centre line on over a gap in the track (what bridges it is the caller's)."""
        self.pos = self.at(length)
        self.length += length

    def approach(self, length, gate_at, gate, speed=CRUISE, kind="Track"):
        """A flat slab to a waiting point `gate_at` metres along it, the autopilot stopping there
        until `gate` opens."""
        self.blend(0.0)
        start = self.at()
        self.surface(length, 0.0, kind=kind)
        f = self.forward()
        first = min(1.0, gate_at / 2)
        self.waypoint([start[0] + f[0] * first, self.pos[1], start[2] + f[2] * first], speed)
        self.waypoint([start[0] + f[0] * gate_at, self.pos[1], start[2] + f[2] * gate_at], speed, gate=gate)

    # --- boost pads and jump zones --------------------------------------------------------------

    def boost_strip(self, length=8.0, force=1.5):
        """A speed strip: a constant pad that carries the chair `force` m/s along the track."""
        self.blend(0.0)
        start = self.at()
        self.surface(length, 0.0, kind="BoostStrip", material=material("boost"))
        self.add("BoostPad", self._along(start, length / 2, up=0.5), [
            box([self.width, 1.0, length]),
            {"type": "GroundBoost", "fields": {"boostForce": force, "direction": [0, 0, 1],
                                               "directionType": "ThisTransform",
                                               "impulseType": "ConstantMovement"}}])
        self._waypoints_along(start, length, CRUISE, 4.0)
        self.kinds.add("GroundBoost.ConstantMovement")

    def launch_gap(self, gap=1.6, force=6.0, lift=0.55, run_up=5.0):
        """A launch pad at the end of a run-up: it throws the grounded chair over the gap (no
        jump needed)."""
        self.blend(0.0)
        start = self.at()
        self.surface(run_up, 0.0, kind="RunUp")
        pad = self.new_id("launchPad")
        self.launch_pads.append(pad)
        self.add("LaunchPad", self._along(start, run_up - 0.6, up=0.6), [
            box([self.width, 1.2, 1.0]),
            renderer("launch"),
            {"type": "GroundBoost", "id": pad, "fields": {"boostForce": force, "zerarInercia": True,
                                                          "direction": [0, lift, 1], "directionType": "ThisTransform",
                                                          "impulseType": "Impulse"}}])
        self._waypoints_along(start, run_up, CRUISE, 2.5)
        self.void(gap)
        self.features.add("gap")
        self.kinds.add("GroundBoost.Impulse")

    def jump_zone_gap(self, gap, run_up=4.0):
        """A gap whose run-up is a jump zone: the jump there goes along the chair's own axes."""
        self.blend(0.0)
        start = self.at()
        self.gap(gap, run_up=run_up)
        self.add("JumpZone", self._along(start, run_up / 2, up=0.75), [
            box([self.width, 1.5, run_up]), {"type": "LocalJumpManagerTenLevels"}])
        self.kinds.add("LocalJumpManagerTenLevels")

    # --- tween movers ---------------------------------------------------------------------------

    def ferry(self, gap=8.0, platform=4.0, leg=3.0, far_wait=3.0, near_wait=6.0, start_interval=0.0):
        """A platform shuttling across a gap: the autopilot waits for it, rides it parked and
        drives off at the far side."""
        pid = self.new_id("ferry")
        self.blend(0.0)
        # The waiting point sits on an approach slab, after the previous piece's waypoints.
        board = self.new_id("boardGate")
        self.approach(3.0, 1.8, board)
        near_centre = self.at(platform / 2, 0.0, -THICKNESS / 2)
        far_centre = self.at(gap - platform / 2, 0.0, -THICKNESS / 2)
        self.add("Ferry", near_centre, [
            kinematic_body(interpolation="Interpolate"),
            box([self.width - 0.2, THICKNESS, platform]),
            renderer("mover"),
            {"type": "RbTavroMove", "fields": {"direction": "Zpositive", "localDirection": True,
                                               "moveDistance": _r(gap - platform), "time": leg,
                                               "startInterval": start_interval, "movementInterval": far_wait,
                                               "loopInterval": near_wait}}], oid=pid)
        # Boarding only while the platform has just arrived; the ride ends at the far side.
        ride = self.new_id("rideGate")
        self._gate_object(board, near_centre, {"watch": {"id": pid}, "at": _vec(near_centre), "tolerance": 0.02,
                                               "openFor": 1.0})
        self._gate_object(ride, far_centre, {"watch": {"id": pid}, "at": _vec(far_centre), "tolerance": 0.02})
        self.waypoint(self.at(platform / 2), 2.0, gate=ride)
        self.void(gap)
        self.blend(0.0)
        start = self.at()
        self.surface(3.0, 0.0, kind="Landing")
        self._waypoints_along(start, 3.0, CRUISE, 3.0)
        self.kinds.add("RbTavroMove")

    def _gate_object(self, gid, position, fields, components=()):
        self.add("AutopilotGate", position, list(components) + [{"type": "AutopilotGate", "id": gid,
                                                                 "fields": fields}])

    def turntable(self, size=4.0, turn_seconds=24.0, run=None):
        """A square plate spinning slowly in the track: the chair crosses it being turned."""
        run = size + 2.0 if run is None else run
        self.blend(0.0)
        start = self.at()
        self.surface(run, 0.0, kind="Track")
        self.add("Turntable", self._along(start, run / 2, up=0.02 - THICKNESS / 2), [
            kinematic_body(interpolation="Interpolate"),
            box([size, THICKNESS, size]),
            renderer("mover"),
            {"type": "RbTavroRote", "fields": {"rotAxis": "YAxis", "constantRotation": True,
                                               "timeSpeed": turn_seconds}}])
        self._waypoints_along(start, run, 2.8, 2.0)
        self.kinds.add("RbTavroRote")

    def scaling_bridge(self, gap=6.0, narrow=0.45, leg=2.5, wait=1.0):
        """A bridge over a gap that narrows to `narrow` of its width and widens again."""
        self._moving_bridge("ScalingBridge", gap, {
            "type": "RbTavroScale", "fields": {"axis": "XAxis", "startScale": 1, "endScale": narrow, "time": leg,
                                               "endInterval": wait, "loopInterval": wait}}, gap / 2)
        self.kinds.add("RbTavroScale")

    def _moving_bridge(self, kind, gap, mover, waypoint_step):
        """A kinematic slab over a gap, reaching under the track on both sides, moved by `mover`."""
        self.blend(0.0)
        start = self.at()
        self.add(kind, self._along(start, gap / 2, up=-THICKNESS / 2), [
            kinematic_body(interpolation="Interpolate"),
            box([self.width, THICKNESS, gap + 0.6]),
            renderer("mover"),
            mover])
        self._waypoints_along(start, gap, CRUISE, waypoint_step)
        self.void(gap)

    def wave_bridge(self, slabs=5, slab=1.6, depth=0.06, leg=0.8, stagger=0.3):
        """A bridge of slabs that dip and rise one after another, like a wave."""
        self.blend(0.0)
        start = self.at()
        row = self.new_id("wave")
        self.add("WaveBridge", [0, 0, 0], [
            {"type": "RbTavroMoveSequence", "fields": {"direction": "Ynegative", "moveDistance": depth, "time": leg,
                                                       "movementInterval": 0.1, "startElementInterval": stagger,
                                                       "triggerNextMove": "startMovement"}}],
            rotation=[0, 0, 0], oid=row)
        for i in range(slabs):
            self.add("WaveSlab", self._along(start, slab * (i + 0.5), up=-THICKNESS / 2), [
                kinematic_body(interpolation="Interpolate"),
                box([self.width, THICKNESS, slab + 0.02]),
                renderer("mover")], parent=row)
        self._waypoints_along(start, slabs * slab, CRUISE, 2.0)
        self.void(slabs * slab)
        self.kinds.add("RbTavroMoveSequence")

    # --- scripted platforms and floating props --------------------------------------------------

    def rocking_bridge(self, length=6.0, angle=6.0, swing=2.5, wait=0.4):
        """A bridge that rocks from side to side about the track's axis."""
        self._moving_bridge("RockingBridge", length, {
            "type": "RbPlatformMovement", "fields": {"axisZ": {"Rotate": True, "minAngle": -angle, "maxAngle": angle,
                                                               "rotationTime": swing,
                                                               "rotationWaitingTime": wait}}}, 3.0)
        self.kinds.add("RbPlatformMovement")

    def breakable_bridge(self, length=3.0, delay=1.6):
        """A bridge that gives way `delay` seconds after the chair has driven onto it."""
        self.blend(0.0)
        start = self.at()
        pid = self.new_id("breakable")
        self.add("BreakableBridge", self._along(start, length / 2, up=-THICKNESS / 2), [
            kinematic_body(cid=pid + "Body", mass=500, useGravity=True),
            box([self.width, 1.4, length], trigger=True, centre=[0, THICKNESS / 2 + 0.7, 0], cid=pid + "Sensor"),
            # Clear of the track slabs that reach into the gap, so it drops freely.
            box([self.width, THICKNESS, length - 2 * JOINT_OVERLAP - 0.2]),
            renderer("hazard"),
            {"type": "BreakeablePlatformNew", "fields": {"timeToBreake": delay, "boxCollider": {"id": pid + "Sensor"},
                                                         "rb": {"id": pid + "Body"}}}], oid=pid)
        self._waypoints_along(start, length, CRUISE, length)
        self.void(length)
        self.kinds.add("BreakeablePlatformNew")

    def weighed_bridge(self, plate=2.0, length=5.0, seconds=3.5):
        """A weighing plate before a bridge: the bridge falls `seconds` after anything weighed
        on the plate, so the chair crosses without dawdling."""
        self.blend(0.0)
        start = self.at()
        self.surface(plate, 0.0, kind="WeighPlate", material=material("hazard"))
        scale = self.new_id("scale")
        # Clear of the bridge's edge, so only what is on the plate is weighed.
        self.add("WeighingArea", self._along(start, plate / 2, up=0.7), [
            box([self.width, 1.2, plate - 0.1]), {"type": "TriggerWeight", "id": scale}])
        bridge_start = self.at()
        self.add("OldBridge", self._along(bridge_start, length / 2, up=-THICKNESS / 2), [
            kinematic_body(mass=500, useGravity=True),
            box([self.width, THICKNESS, length - 2 * JOINT_OVERLAP - 0.2]),
            renderer("hazard"),
            {"type": "BreakeablePlatformOld", "fields": {"secondsToBreak": seconds, "triggerWeight": {"id": scale}}}])
        self._waypoints_along(start, plate + length, CRUISE, 3.5)
        self.void(length)
        self.kinds.update({"TriggerWeight", "BreakeablePlatformOld"})

    def pontoon(self, gap=4.6, depth=1.5, rise=0.04, bob=0.015):
        """A pool across the track with a floating pontoon to drive over. The pontoon floats
        `rise` metres proud of the track, so leaving it is a small step down, whatever its bob."""
        self.blend(0.0)
        start = self.at()
        surface_y = self.pos[1]
        self.add("PoolFloor", self._along(start, gap / 2, up=-depth - THICKNESS / 2),
                 [box([self.width + 1.0, THICKNESS, gap + 0.4]), renderer("pool")])
        for side in (-1, 1):
            self.add("PoolWall", self._along(start, gap / 2, side * (self.width / 2 + 0.25), -depth / 2),
                     [box([0.5, depth, gap + 0.4]), renderer("pool")])
        self.add("Water", self._along(start, gap / 2, up=-0.3),
                 [{"type": "MeshRenderer", "fields": {"materials": [{"path": WATER}]}}], tag="Water")
        self.add("Pontoon", self._along(start, gap / 2, up=-THICKNESS / 2 + 0.3), [
            # Heavy, so the chair's weight hardly tips it.
            {"type": "Rigidbody", "fields": {"mass": 2000, "angularDrag": 0.5, "interpolation": "Interpolate"}},
            # Clear of the track slabs that reach into the gap.
            box([self.width - 0.4, THICKNESS, gap - 2 * JOINT_OVERLAP - 0.1]),
            renderer("pallet"),
            {"type": "WaterFloatAndBobbing", "fields": {"waterLevel": _r(surface_y + rise - THICKNESS / 2),
                                                        "floatForce": 15, "waterDrag": 2, "waterAngularDrag": 2,
                                                        "maxSubmersionDepth": 0.5, "floatDuration": 2,
                                                        "transitionDuration": 1, "bobAmplitude": bob,
                                                        "bobFrequency": 0.5, "rotationSmooth": 10}},
            {"type": "LimitRbRotation", "fields": {"limitX": True, "minX": -1.5, "maxX": 1.5, "limitZ": True,
                                                   "minZ": -1.5, "maxZ": 1.5}}])
        self._waypoints_along(start, gap, 2.6, gap)
        self.void(gap)
        self.kinds.update({"WaterFloatAndBobbing", "LimitRbRotation"})

    # --- conveyors and rolling obstacles --------------------------------------------------------

    def walkway(self, length=10.0, speed=0.8, pallet=1.0):
        """A moving walkway: pallets gliding along the track over a bed, the line always full."""
        self.blend(0.0)
        start = self.at()
        self.surface(length, 0.0, kind="WalkwayBed")
        template = self.new_id("pallet")
        self.add("PalletTemplate", self._along(start, 0.0, up=-3.0), [
            kinematic_body(cid=template + "Body"),
            box([self.width - 0.4, 0.04, pallet - 0.05]),
            renderer("pallet")], oid=template, active=False)
        line = length - 0.6 - pallet
        count = int(line // (pallet * 1.5))
        self.add("Walkway", self._along(start, 0.3 + pallet / 2, up=0.02), [
            {"type": "LinearSpawnSystem", "fields": {"rbMain": {"id": template + "Body"}, "direction": "Zpositive",
                                                     "initializeImmediately": True, "adjustDirection": True,
                                                     "speedMove": speed, "maxDistance": _r(line),
                                                     "mainRbSize": pallet, "itensCount": count}}])
        self._waypoints_along(start, length, CRUISE, 3.5)
        self.kinds.add("LinearSpawnSystem")

    def crate_crossing(self, lane=16.0, speed=1.2, run=8.0, cross_at=4.0):
        """Crates crossing the track on a conveyor, at the gaps of their pattern; the autopilot
        waits for a wide one."""
        gate = self.new_id("laneGate")
        self.approach(cross_at - 1.6, cross_at - 1.6, gate)
        start = self.at(-(cross_at - 1.6))
        self.surface(run - (cross_at - 1.6), 0.0, kind="Crossing")
        side = (lane - self.width) / 2
        for s in (-1, 1):
            self.add("ConveyorLane", self._along(start, cross_at, s * (self.width / 2 + side / 2), -THICKNESS / 2),
                     [box([side, THICKNESS, 1.4]), renderer("pool")])
        template = self.new_id("crate")
        self.add("CrateTemplate", self._along(start, cross_at, up=-3.0), [
            kinematic_body(cid=template + "Body"), box([1.0, 0.8, 1.0]), renderer("crate")], oid=template,
            active=False)
        self.add("CrateConveyor", self._along(start, cross_at, -lane / 2, 0.4), [
            {"type": "DynimicSpawnSystem", "fields": {"rbMain": {"id": template + "Body"}, "direction": "Zpositive",
                                                      "maxDistance": lane, "speedMove": speed, "multiplierList": 1,
                                                      "mainRbSize": 1.0,
                                                      "spawnsGapList": [{"gapToSpawn": 1}, {"gapToSpawn": 6},
                                                                        {"gapToSpawn": 4}]}}],
            heading=(self.heading + 90) % 360)
        # Clear of crates from 2.8 m upstream (they come from the left) to 1 m downstream.
        self._gate_object(gate, self._along(start, cross_at, -0.9, 0.8), {"clearZone": True},
                          [box([3.8, 1.6, 1.8])])
        self.waypoint(self.at(-(run - cross_at) + 2.5), CRUISE)
        self.waypoint(self.at(), CRUISE)
        self.kinds.add("DynimicSpawnSystem")

    def roll_crossing(self, run=8.0, cross_at=4.0, lane=6.0, interval=5.0, roll_speed=1.0, radius=0.3):
        """A lane of rolls crossing the track (they roll along the world's Z axis, so the track
        runs along X here) and off its far edge; the autopilot waits for the lane to be clear."""
        assert self.heading in (90.0, 270.0), "rolls cross only a track that runs along X"
        gate = self.new_id("rollGate")
        self.approach(cross_at - 1.8, cross_at - 1.8, gate)
        start = self.at(-(cross_at - 1.8))
        self.surface(run - (cross_at - 1.8), 0.0, kind="Crossing")
        # The rolls come from the left and roll to the right: -Z when heading 90, +Z when 270.
        self.add("RollLane", self._along(start, cross_at, -(self.width / 2 + lane / 2), -THICKNESS / 2),
                 [box([lane, THICKNESS, 1.4]), renderer("pool")])
        template = self.new_id("roll")
        self.add("RollTemplate", self._along(start, cross_at, up=-3.0), [
            {"type": "Rigidbody", "id": template + "Body", "fields": {"mass": 15, "interpolation": "Interpolate"}},
            {"type": "CapsuleCollider", "fields": {"radius": radius, "height": 1.0, "direction": 0}},
            renderer("roll")], oid=template, active=False, rotation=[0, 0, 0])
        self.add("RollLauncher", self._along(start, cross_at, -(self.width / 2 + lane - 0.6), radius + 0.05), [
            {"type": "RollManager", "fields": {"mainRollList": [{"id": template + "Body"}], "direction": "Xpositive",
                                               "rollMass": 15, "invertDirection": self.heading == 90.0,
                                               "autoCenterMass": True,
                                               "velocity": _r(roll_speed / radius / 0.02, 1),
                                               "intervalToShoot": interval, "initialCount": 1,
                                               "startShoot": False}}])
        self._gate_object(gate, self._along(start, cross_at, -0.75, 0.8), {"clearZone": True},
                          [box([3.5, 1.6, 2.0])])
        self.blinkers(start, cross_at)
        self.waypoint(self.at(-(run - cross_at) + 2.5), CRUISE)
        self.waypoint(self.at(), CRUISE)
        self.kinds.add("RollManager")

    def blinkers(self, start, along):
        """Two warning lamps beside a crossing, lit in turn."""
        lamps = []
        for i, across in enumerate((-(self.width / 2 + 0.6), self.width / 2 + 0.6)):
            lid = self.new_id("lamp")
            self.add("Lamp", self._along(start, along - 1.2, across, 1.2), [renderer("lamp")], oid=lid)
            lamps.append(lid)
        self.add("Blinker", self._along(start, along - 1.2, 0.0, 2.0), [
            {"type": "SwitchObjectsWithTime", "fields": {"object1": {"id": lamps[0]}, "object2": {"id": lamps[1]},
                                                         "timeToSwitch": 0.5}}])
        self.kinds.add("SwitchObjectsWithTime")

    # --- cannons --------------------------------------------------------------------------------

    def cannon_run(self, length=12.0, side=1, distance=6.0, height=2.0):
        """A straight run past a turret across a gap that keeps its barrel on the chair and fires
        small, light balls at it: a hit only nudges the chair, and the balls that land on the
        track are too small to trip it and roll off into the gap."""
        self.blend(0.0)
        start = self.at()
        self.surface(length, 0.0, kind="CannonRun")
        where = self._along(start, length / 2, side * distance, 0.0)
        self.add("CannonPillar", [where[0], where[1] + height / 2, where[2]], [box([0.8, height, 0.8]),
                                                                              renderer("cannon")])
        turret = self.new_id("turret")
        base, barrel, muzzle = turret + "Base", turret + "Barrel", turret + "Muzzle"
        ammo, flash = turret + "Ball", turret + "Flash"
        self.add("CannonAmmoTemplate", [where[0], where[1] - 3.0, where[2]], [
            {"type": "Rigidbody", "fields": {"mass": 0.05, "interpolation": "Interpolate",
                                             "collisionDetectionMode": "ContinuousDynamic"}},
            {"type": "SphereCollider", "fields": {"radius": 0.03}},
            renderer("cannon"),
            {"type": "CannonAmmo", "id": ammo}], oid=ammo + "Object", active=False)
        self.add("MuzzleFlash", [where[0], where[1] - 3.0, where[2]], [
            {"type": "ParticleSystem", "fields": {"duration": 0.4}}], oid=flash, active=False)
        self.add("Turret", [where[0], where[1] + height + 0.3, where[2]], [
            {"type": "CanhaoEnemy", "fields": {"baseGiratoria": {"id": base}, "canoPivot": {"id": barrel}}},
            {"type": "CannonManager", "fields": {
                # Light balls: a hit nudges the chair, it never knocks it over.
                "explosionParticle": {"id": flash}, "ammoPrefabList": [{"id": ammo}], "ammoMass": 0.05,
                "ammoMaxVelocity": 14, "intervalToShoot": 1.6, "randomAnglesIndex": True, "shootForces": [0.6, 0.7],
                "horizontalRandomAlgles": [-3, 0, 3],
                "shootOrigins": [{"origin": {"id": muzzle}, "particlePoint": {"id": muzzle}, "particleSize": 1}]}}],
            rotation=[0, 0, 0], oid=turret)
        self.add("TurretBase", [0, 0, 0], [renderer("cannon"), {"type": "OnlyOneOnScale"}], rotation=[0, 0, 0],
                 oid=base, parent=turret)
        self.add("TurretBarrel", [0, 0.3, 0], [renderer("cannon")], rotation=[0, 0, 0], oid=barrel, parent=base)
        self.add("TurretMuzzle", [0, 0, 0.8], [], rotation=[0, 0, 0], oid=muzzle, parent=barrel)
        self._waypoints_along(start, length, CRUISE, 4.0)
        self.kinds.update({"CannonManager", "CanhaoEnemy", "CannonAmmo", "OnlyOneOnScale"})

    # --- decoration -----------------------------------------------------------------------------

    def spinner_sign(self, along=2.0, across=None):
        """A sign beside the track that sways and bobs (it moves only its transform)."""
        across = self.width / 2 + 1.0 if across is None else across
        self.add("SpinnerSign", self.at(along, across, 1.5), [
            renderer("lamp"),
            {"type": "AutoRotationTest", "fields": {"minAngle": -40, "maxAngle": 40, "rotationSpeed": 30,
                                                    "rotateY": True, "moveDistance": 0.4, "moveSpeed": 0.2,
                                                    "moveY": True}}])
        self.kinds.add("AutoRotationTest")

    def welcome_confetti(self, along=3.0):
        """A trigger across the track that sets off confetti when the chair passes."""
        confetti = self.new_id("confetti")
        self.add("Confetti", self.at(along, 0.0, 3.0), [
            {"type": "ParticleSystem", "id": confetti, "fields": {"playOnAwake": False, "duration": 2.0}}])
        self.add("ConfettiTrigger", self.at(along, 0.0, 1.0), [
            box([self.width, 2.0, 0.6]),
            {"type": "TriggerEnterVelna", "fields": {"VelnaEnter": [{"target": {"id": confetti},
                                                                     "operation": "Play"}]}}])
        self.kinds.add("TriggerEnterVelna")

    # --- geometry -------------------------------------------------------------------------------

    def _along(self, start, along, across=0.0, up=0.0):
        f, r = self.forward(), self.right()
        return [start[i] + f[i] * along + r[i] * across + (up if i == 1 else 0.0) for i in range(3)]
