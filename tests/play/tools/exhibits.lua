-- The hall of tools.
local workshop = require "workshop"

local function gap(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2) end
local function visit(name)
    local stage = workshop.visit(name .. "_exhibit")
    wait(0.3)
    return stage
end

local stage = visit("hinge")
local ball, pivot = stage:child("swing_ball"), {x = stage.x - 3, y = 5.2}
press(pivot.x, pivot.y)
move_to(ball.x, ball.y)
assert(ball:get("SpriteRenderer").color.b < 0.9, "the ball glows under the finger")
release()
local arm = gap(ball, pivot)
tap(stage:child("pull"))
wait(0.6)
assert(ball.x < stage.x and math.abs(gap(ball, pivot) - arm) < 0.1, "the ball swings round the hinge")
screenshot("hinge.png")

stage = visit("pendulum")
local tyre = stage:child("swing")
assert(math.abs(gap(stage:child("near_peg"), tyre) - 0.7) < 0.05, "the peg rides on the tyre")
screenshot("hangers.png")
tap(stage:child("free"))
wait(1)
assert(not tyre:get("DistanceJoint") and stage:child("frozen_crate").y < 1.2, "both are set free")

stage = visit("angle_limit")
press(stage.x + 2.2, 2.25)
move_to(stage.x + 1.5, 0.3)
local tilt = stage:child("seesaw").angle
assert(tilt < -15 and tilt > -30, "the seesaw stops at its limit, not at " .. tilt)
screenshot("seesaw.png")
release()

stage = visit("tap_hinge")
tap(stage:child("tapped_crate"))
tap(stage:child("tapped_barrel"))
assert(stage:child("tapped_crate"):get("HingeJoint").connectedBody == stage:child("tapped_barrel"):get("Body"))

stage = visit("keyboard_time")
key("S")
wait(0.5)
assert(math.abs(time_scale() - 0.6) < 0.05, "time eases down")
wait(0.6)
assert(math.abs(time_scale() - 0.2) < 1e-3)
key("R")
wait(1.1)
assert(stage:alive() and time_scale() == 1, "and up again")
tap(stage:child("ease_down"))
wait(0.5)

local hands = {
    {name = "firm_hand", pans = true},
    {name = "gliding_hand", pans = true},
    {name = "pointer_hand", pans = false},
    {name = "plain_hand", pans = true},
    {name = "two_hands", pans = false},
}
for _, hand in ipairs(hands) do
    stage = visit(hand.name)
    assert(time_scale() == 1 and not find("hand_tool"), hand.name .. " is the only hand, at normal speed")
    local crate, goal, camera = stage:child("toy_crate"), {x = stage.x - 5, y = 5}, find("camera")
    assert(math.abs(camera.x - stage.x) < 0.01, hand.name .. " starts with the camera in its place")
    press(crate)
    move_to(goal.x, goal.y)
    wait(0.4)
    assert(gap(crate, goal) < 0.2, hand.name .. " lifts a crate")
    release()
    wait(0.8)
    assert(crate.y < 2, hand.name .. " lets go")

    require("hud").swipe(700, 450, 600, 450)
    assert((camera.x > stage.x + 1) == hand.pans, hand.name .. " pans by " .. camera.x - stage.x)
    local size = camera:get("Camera").size
    wheel(2)
    wait(0.3)
    assert((camera:get("Camera").size < size) == hand.pans, hand.name .. " zooms only if it pans")
    if hand.name == "pointer_hand" then tap(stage:child("fine_slow")) end
end

local crate, barrel = stage:child("toy_crate"), stage:child("toy_barrel")
for finger, body in ipairs {crate, barrel} do
    local x, y = to_screen(body)
    touch(finger - 1, "down", x, y)
    frames(2)
    touch(finger - 1, "move", x, y + 120)
    wait(0.5)
end
assert(crate.y > 3.5 and barrel.y > 3.5, "two fingers hold two things")
screenshot("two_hands.png")
touch(1, "up", to_screen(barrel))
wait(0.8)
assert(crate.y > 3.5 and barrel.y < 2, "each lets go of its own")
touch(0, "up", to_screen(crate))
frames(2)

visit("pendulum")
assert(find("hand_tool") and find("tool_bar") and find("time_controls"), "the usual controls are back")
look_at(-180, 3, 9)
frames(3)
local halls = find("halls")
key("R")
frames(2)
assert(not halls:alive(), "away from the keyboard exhibit R restarts again, also between the halls")
assert(stats().missing_references == 0 and #logs("warning") == 0)
