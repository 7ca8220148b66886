-- Slow, stop and normal speed.
local hud = require "hud"

local function near(a, b) return math.abs(a - b) < 1e-3 end
local function runs_at(pace) return near(time_scale(), pace) and near(stats().pitch, pace) end

scene("WorldScene")
local crate = spawn("crate", 0, 1)
hud.press("stop_time")
assert(runs_at(0))
drag(crate, 3, 9)
assert(near(crate.x, 3) and near(crate.y, 9), "a body follows the finger while time is stopped")
assert(not hud.control("popup").active, "a drag is no double tap")
assert(hud.drag_in("barrel", -4, 5), "the drawer still answers")
hud.press("spring_tool")
drag(crate, -1, 9)

local slider = hud.control("slow_slider")
local x, y = to_screen(slider)
hud.swipe(x, y, x - 68, y)
local pace = slider:get("Slider").value
assert(math.abs(pace - 0.1) < 0.01 and runs_at(0), "the slider alone changes nothing")
hud.press("slow_time")
assert(runs_at(pace))

-- A physics step comes only every twelfth frame now, yet the falling spring's end moves in each, and evenly.
wait(2)
local line = find("spring"):get("LineRenderer")
local height, lastFall = line.points[1].y, nil
for _ = 1, 40 do
    frames(1)
    local fall = height - line.points[1].y
    assert(fall > 0 and (not lastFall or fall / lastFall < 1.2), "slow motion is smooth")
    height, lastFall = line.points[1].y, fall
end
screenshot("slow_motion.png")

time_scale(1)
frames(2)
assert(runs_at(1), "the sound follows when an advertisement ends slow motion")
hud.press("slow_time")
hud.press("normal_speed")
assert(runs_at(1))
hud.press("stop_time")
scene("Workshop")
assert(runs_at(1), "a new scene starts at normal speed and pitch")
