local workshop = require "workshop"
local function near(value, goal, slack) return math.abs(value - goal) < slack end

local function bend(sprig)
    press(sprig)
    move_to(sprig.x + 3, 0.6, 0.4)
    wait(0.2)
    assert(sprig.angle < -45, "a finger bends " .. sprig.path)
end

local stage = workshop.visit("muscles_exhibit")
for name, rest in pairs {left = 25, slow = 0, quick = 0, right = -25} do
    local sprig = stage:child(name):child("sprig")
    bend(sprig)
    release()
    wait(2.5)
    assert(near(sprig.angle, rest, 5), name .. " comes to rest at " .. sprig.angle)
end

stage = workshop.visit("jelly_exhibit")
wait(1)
tap(stage:child("turn"))
wait(1)
assert(stage:child("jelly").scale_x < 0 and stage:child("face").y > 3.7, "the welds hold it up, either way round")
tap(stage:child("loosen"))
drag(stage:child("face"), stage.x + 1, 3.8, 0.2)
wait(3)
assert(stage:child("face").y < 2, "without them it falls")

stage = workshop.visit("level_exhibit")
local saucer, fighter = stage:child("saucer"), stage:child("fighter"):child("sprig")
local shy = stage:child("shy"):child("sprig")
saucer.y = 9
wait(0.1)
saucer.angle = 70
wait(0.4)
assert(near(saucer.angle, 70, 1), "high up, the saucer keeps its tilt")
wait(0.85)
assert(saucer.angle < 45, "near the floor it levels out")
bend(fighter)
release()
wait(4)
assert(near(fighter.angle, 0, 25), "the flower fights back")
bend(shy)
assert(shy:get("Animator").state == "blushing")
release()

stage = workshop.visit("puppet_exhibit")
local stride = 0
for _ = 1, 20 do
    wait(0.1)
    stride = math.max(stride, math.abs(stage:child("left_leg").angle - stage:child("right_leg").angle))
end
assert(near(stride, 90, 10), "the legs swing against each other, by " .. stride)

stage = workshop.visit("catch_exhibit")
local sprig = stage:child("sprig")
assert(sprig:get("HingeJoint").useLimits)
bend(sprig)
assert(near(sprig:get("testtimin").hingeAngle, sprig.angle, 3), "the gauge follows")
release()

stage = workshop.visit("thrust_exhibit")
local scout, hoverer = stage:child("scout"), stage:child("hoverer")
local x, y = scout.x, scout.y
tap(stage:child("go_left"))
wait(2)
assert(scout.x < x - 1.5 and near(scout.y, y, 0.01), "the scout goes left")
assert(near(hoverer.y, 3, 1) and near(hoverer.angle, 0, 5), "the jet holds the other saucer up")
assert(stats().missing_references == 0 and #logs("warning") == 0)
