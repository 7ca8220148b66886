local workshop = require "workshop"

local stage
local function click(name, seconds)
    tap(stage:child(name))
    wait(seconds or 0)
end

stage = workshop.visit("modes_exhibit")
local head = stage:child("head")
click("sleep", 2)
assert(head.y < 3, "it lies down to sleep")
click("knock")
click("knock")
click("wake", 2)
assert(head.y < 3, "stunned, it does not get up")
click("revive", 3)
assert(head.y > 4.3, "revived, it does")

stage = workshop.visit("poses_exhibit")
local shin = stage:child("shin")
local hanging = shin.y
click("sit", 1)
assert(shin.y > hanging + 0.8, "the seated pose raises its legs")

stage = workshop.visit("stepping_exhibit")
local cushion, boot = stage:child("pincushion"), stage:child("left_boot")
local start = boot.x
drag(cushion, cushion.x + 5, cushion.y, 1.5)
wait(1.5)
assert(boot.x > start + 3 and math.abs(boot.x - cushion.x) < 1 and math.abs(boot.y) < 0.05, "the boots follow")

stage = workshop.visit("balance_exhibit")
local reel, alarm = stage:child("reel"), stage:child("alarm"):child("light")
local function hold_at(angle, seconds)
    reel:get("Body").type = "static"
    reel.angle = angle
    wait(seconds)
    return alarm.active
end
assert(not hold_at(40, 1.9) and not hold_at(0, 0.1) and not hold_at(40, 1.9), "short tilts do not add up")
assert(hold_at(40, 0.2) and math.abs(reel:get("superRagdool").rot - math.sin(math.rad(20))) < 0.001)
assert(hold_at(180, 0.9) and not hold_at(180, 0.2), "a second on either end restores it")

stage = workshop.visit("guard_exhibit")
wait(1.5)
assert(stage:child("gunner"):child("hand").y > 2.8, "the gunner aims")
click("guard", 1)
assert(stage:child("shield").active and stage:child("visor").active)
sounds()
click("shoot", 0.1)
assert(table.concat(sounds()):find("guns/"), "the gunner came armed")
wait(8)
assert(stage:child("knight"):get("RagdollManag").DMG > 0)
click("guard")
assert(not stage:child("shield").active and not stage:child("visor").active)
assert(stats().missing_references == 0 and #logs("warning") == 0)
