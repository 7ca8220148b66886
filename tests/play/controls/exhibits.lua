-- The exhibits of the controls hall.
local workshop = require "workshop"
local stage

local function logged(text)
    for _, line in ipairs(logs()) do
        if line == text then return true end
    end
end

local function tilt(stick, dx, dy, seconds)
    local x, y = to_screen(stage:child(stick))
    touch(0, "down", x, y)
    frames(1)
    touch(0, "move", x + dx, y + dy)
    wait(seconds)
    touch(0, "up", x + dx, y + dy)
    frames(2)
end

local function shakes(seconds)
    for _ = 1, seconds * 60 do
        frames(1)
        if find("camera"):get("Camera"):shakeOffset().x ~= 0 then return true end
    end
end

stage = workshop.visit("camera_stick_exhibit")
tilt("stick", 90, 0, 2)
assert(find("camera_rig").x == 10, "the stick pans as far as the bounds")

stage = workshop.visit("free_camera_exhibit")
tap(stage:child("right_ball"))
wait(1.5)
assert(math.abs(stage:child("star").x - stage:child("right_ball").x) < 0.3, "the star follows the selection")
local x = find("camera_rig").x
local ballX, ballY = to_screen(stage:child("left_ball"))
require("hud").swipe(ballX, ballY, ballX + 120, ballY)
assert(find("camera_rig").x < x - 2, "this camera pans even from a body")

stage = workshop.visit("leash_exhibit")
tilt("stick", 0, 90, 0.5)
assert(stage:child("led_ball").y > 4 and not stage:child("led_ball"):get("TargetJoint").enabled)

stage = workshop.visit("pilot_exhibit")
wait(0.5)
x = stage:child("head").x
tilt("move_stick", -90, 30, 0.6)
assert(stage:child("head").x < x - 2 and stage:child("head").scale_x > 0, "it flies left and faces that way")
tilt("move_stick", 90, 0, 0.6)
assert(stage:child("head").scale_x < 0)
press(stage:child("aim_stick"))
move_to(find("camera").x + 11.25, 9, 0.1)
assert(math.abs(stage:child("compass").angle - 90) < 5, "the other stick aims")
release()
wait(1)
spawn("pistol", stage:child("palm").x, stage:child("palm").y)
tap(stage:child("head"))
tap(stage:child("take"))
assert(stage:child("pilot"):get("Aline").wapp)

stage = workshop.visit("kicker_exhibit")
local weight = stage:child("weight")
x = weight.x
assert(not shakes(0.5))
tap(stage:child("kick_right"))
assert(shakes(2) and weight.x > x + 2, "a hard landing shakes the camera")
assert(math.abs(stage:child("star").x - weight.x - 0.9) < 0.3)
wait(2)
tap(stage:child("shake"))
assert(shakes(0.2))
tap(find("replay_button"))
assert(not weight:alive() and math.abs(find("weight").x - x) < 0.01, "the exhibit starts afresh")

stage = workshop.visit("timers_exhibit")
local function light(lamp) return stage:child(lamp):child("light") end
tap(stage:child("light_up"))
tap(stage:child("erase"))
wait(1.1)
assert(not light("blinking_lamp"):get("SpriteRenderer").enabled and not stage:child("spare_barrel"))
assert(light("timed_lamp").active and light("fading_lamp").active and stage:child("brief_crate"))
tap(stage:child("light_up"))
wait(1)
assert(light("blinking_lamp"):get("SpriteRenderer").enabled)
assert(not light("timed_lamp").active, "a second press does not prolong the light")
wait(3)
assert(not light("fading_lamp").active and not stage:child("brief_crate"))

stage = workshop.visit("weather_vane_exhibit")
tap(stage:child("hide"))
wait(0.5)
tap(stage:child("show"))
assert(stage:child("copycat").angle < -30 and math.abs(stage:child("copycat").angle - stage:child("vane").angle) < 5)

stage = workshop.visit("grids_exhibit")
for row, width in pairs {square_row = 1280 / 19, fixed_row = 1280 / 17, wide_row = 1280 / 19 * 2.2} do
    assert(math.abs(stage:child(row):get("GridLayout").cellSize.x - width) < 0.01, row)
end
tap(stage:child("red"))
tap(stage:child("blue"))
assert(light("blue_lamp").active and not light("red_lamp").active)
for _, mode in ipairs {2, 3, 1} do
    tap(stage:child("mode"))
    assert(logged("Mode " .. mode .. " activated!"))
end

stage = workshop.visit("probes_exhibit")
frames(1)
assert(logged("obstacle"))
stage:child("controls"):get("testscript").enabled = false
tap(stage.x + 9, 1)
assert(light("tap_lamp").active and find("sparks") and logged("obstacle"))
assert(stats().missing_references == 0)
