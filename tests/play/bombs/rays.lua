-- The rules of the ray fan and of the heavy bullet, on bare components.
local aliens = require "aliens"

local function floating(x, y, extra)
    return build(("{position: [%f, %f], Body: {gravityScale: 0}, CircleCollider: {radius: 0.5, %s}}"):format(x, y, extra or ""))
end

scene("WorldScene")
local above, right, shielded = floating(0, 23), floating(5.5, 20), floating(8, 20)
local between, ghost = floating(3, 23), floating(-3, 20, "trigger: true")
build([[{position: [0, 20], StampBlast: {RaycastCount: 4, RaycastRadius: 10, ForcePerRay: 100, DamageFalloff: false}}]])
wait(0.1)
for body, expected in pairs {[above] = {0, 1.5}, [right] = {1, 0}, [shielded] = {0, 0}, [between] = {0, 0}, [ghost] = {0, 0}} do
    local velocity = body:get("Body").velocity
    assert(math.abs(velocity.x - expected[1]) + math.abs(velocity.y - expected[2]) < 0.02,
           "a ray pushes the first solid body in its way, the less the further off it is")
end

for _, row in ipairs {
    -- fields, immortal, health left, still whole
    {"breck: false", false, 2, true},
    {"breck: false, dmg: false", false, 5, true},
    {"breck: true", false, 5, false},
    {"breck: true", true, 5, true},
} do
    local fields, immortal, health, whole = table.unpack(row)
    scene("WorldScene")
    local _, alien = aliens.stand(0)
    alien.super = immortal
    local blast = build(("{position: [-2, 4], expgreen: {RaycastRadius: 3, %s}}"):format(fields))
    wait(0.25)
    assert(aliens.unhurt(alien), "the wounding fan waits")
    wait(0.12)
    assert(not blast:alive() and alien.up_targ == health and alien.stylbody == whole, "three parts at most: " .. fields)
end

scene("WorldScene")
local row = {}
for i = 1, 5 do row[i] = select(2, aliens.stand(4 * i)) end
row[1].HP, row[2].HP = 1, 0
local bullet = spawn("heavy_bullet", 0, 5.3)
bullet:get("bmng"):add({45, 0})
wait(0.6)
assert(row[1].live and not row[2].live, "a heavy bullet kills only below 0")
assert(row[4].HP == 14 and row[5].HP == 15 and not bullet:alive(), "it passes through four things and ends in the fifth")
assert(stats().missing_references == 0)
