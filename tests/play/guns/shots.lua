-- Tracers, owners, robots and arrows.
scene("WorldScene")
wait(1)

local function tracer(gun)
    local line = gun:get("LineRenderer")
    return line.enabled and line.points[2] or nil
end

local function clear()
    find("world"):get("destroytrach"):delt()
    frames(1)
end

-- A miss: a firearm still traces and recoils, a laser only recoils, the heavy gun does neither.
for _, case in ipairs {{"pistol", true, true}, {"laser_gun", false, true}, {"plasma_cannon", false, false}} do
    local gun = spawn(case[1], 0, 5, 90)
    gun:get("OBJECTS"):One()
    assert((tracer(gun) ~= nil) == case[2], case[1] .. ": tracer of a miss")
    assert((gun:get("Body").velocity.y < 0) == case[3], case[1] .. ": recoil of a miss")
    clear()
end

local mirrored = spawn("pistol", 0, 5)
mirrored.scale_x = -1
mirrored:get("WEPANSMANGER"):shoot()
assert(tracer(mirrored).x < -40, "a mirrored gun fires to the left")
local copy = spawn(mirrored, 0, 9)
wait(0.3)
assert(not tracer(mirrored) and not tracer(copy), "tracers fade, also on a gun copied in the middle of a shot")
clear()

local function face_off(gun_template, target_template)
    local target = spawn(target_template, 0, 3.2)
    wait(0.3)
    return spawn(gun_template, -8, target:child("head").y - 0.4), target:get("Aline")
end

local gun, alien = face_off("rivet_gun", "alien")
gun:get("newmodwapen").other = {"liquids"}
gun:get("newmodwapen"):shoot()
assert(math.abs(tracer(gun).x) < 2, "when the second ray finds nothing, the tracer ends at the first one's hit")
assert(alien.object:child("head"):get("Body").velocity.x > 10, "the rivet shoves the part")
clear()

gun, alien = face_off("laser_gun", "alien_robot")
local health = alien.up_targ
gun:get("lasergunmanger"):shoot()
assert(alien.up_targ == health and not tracer(gun), "lasers glance off robots")
clear()

for _, owned_by_target in ipairs {true, false} do
    gun, alien = face_off("plasma_cannon", "alien")
    gun:get("begwepanes").perant = owned_by_target and alien.object or find("trash")
    gun:get("begwepanes"):shoot()
    assert(alien.live and (alien.up_targ == health) == owned_by_target, "an owned heavy gun wounds all but its owner")
    clear()
end

gun, alien = face_off("bow", "alien")
gun:get("ARROWMANGER"):shoot()
local arrow = find("arrow")
frames(3)
local velocity = arrow:get("Body").velocity
assert(math.abs(arrow.angle - math.deg(math.atan(velocity.y, velocity.x))) < 0.1, "an arrow points along its flight")
wait(0.5)
assert(alien.up_targ < health, "and hurts what it hits")
clear()
assert(not arrow:alive(), "arrows go with the clear button")
