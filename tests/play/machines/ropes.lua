local hud = require "hud"

local function frozen_gun(facing)
    scene("WorldScene")
    local gun = spawn("tether_gun", 0, 9)
    gun.scale_x = facing
    gun:get("Body").type = "static"
    frames(1)
    return gun, gun:get("LaserJointConnector"), gun:get("LineRenderer")
end

-- The tether holds a swinging weight, either way round, and lets go of one that is deleted.
for _, facing in ipairs { 1, -1 } do
    local gun, tether, line = frozen_gun(facing)
    tap(gun)
    local weight = spawn("anvil", 5 * facing, 8.5)
    hud.fire()
    local furthest = 0
    for _ = 1, 40 do
        wait(0.05)
        furthest = math.max(furthest, -weight.x * facing)
        assert(weight.y > 2, "it holds")
    end
    assert(furthest > 2, "it swings")
    weight:destroy()
    frames(3)
    assert(not tether:IsConnected() and not line.enabled)
end

-- Ten points to the unit, from 5 to 50. With nothing in reach it hooks the air.
for _, case in ipairs { { gap = 0.2, points = 5 }, { gap = 2.31, points = 23 }, { points = 50 } } do
    local gun, tether, line = frozen_gun(1)
    if case.gap then spawn("crate", case.gap + 0.99, 9) end
    tether:ToggleConnection()
    assert(#line.points == case.points and math.abs(gun:get("DistanceJoint").distance - (case.gap or 10)) < 0.03)
    tether:ToggleConnection()
    frames(1)
    assert(#line.points == 0 and not gun:get("DistanceJoint"))
end

-- Nothing happens when it sees only its own parent object, and it goes two seconds after its weld breaks.
scene("WorldScene")
local welded = build("{extends: tether_gun, position: [0, 5], FixedJoint: {}}")
local tether = welded:get("LaserJointConnector")
tether.parentObject = spawn("crate", 3, 5)
tether:ToggleConnection()
assert(not tether:IsConnected())
wait(1)
tether:ToggleConnection()
assert(tether:IsConnected())
welded:get("FixedJoint").breakForce = 0
wait(1.8)
assert(not tether:IsConnected())
wait(0.4)
assert(not welded:alive())

-- The bridge bears a load, flipped too, under a handrail that sags between its posts.
scene("WorldScene")
local bridge = hud.drag_in("rope_bridge", 0, 3.4)
wait(0.5)
assert(hud.select(bridge:child("slat_3")) == bridge)
hud.press("flip")
local anvil = spawn("anvil", 0, 4.5)
wait(3)
local rail = bridge:get("LineRenderer").points
assert(anvil.y > 2.5 and math.abs(rail[1].x - rail[#rail].x) > 8 and rail[18].y < rail[1].y - 0.3)

assert(stats().missing_references == 0 and #logs("warning") == 0)
