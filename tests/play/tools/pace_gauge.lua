-- The knob of the time slider shows the pace at which the world runs, whichever control set it.
local hud = require "hud"

scene("WorldScene")
local knob, track = hud.control("time_controls"):child("knob"), hud.control("time_controls"):child("track")
local signs = {stopped = 0, slowed = 0.5, running = 1}

local function shows(pace, why)
    frames(1)
    local at, along = screen_rect(knob), screen_rect(track)
    -- The track's rounded ends stick out by half its height beyond the stretch that the knob travels.
    local cap = (along.top - along.bottom) / 2
    local share = ((at.left + at.right) / 2 - along.left - cap) / (along.right - along.left - 2 * cap)
    assert(math.abs(share - math.min(pace, 1)) < 0.02, ("%s: the knob stands at %.2f, not %.2f"):format(why, share, pace))
    local wanted = pace <= 0 and "stopped" or pace < 1 and "slowed" or "running"
    for sign in pairs(signs) do
        assert(hud.control(sign .. "_sign").active == (sign == wanted), why .. ": the knob shows the sign " .. wanted)
    end
end

shows(1, "at first")
hud.press("slow_time")
shows(0.2, "after Slow")
hud.press("stop_time")
shows(0, "after Stop")

local slider = hud.control("slow_slider")
local x, y = to_screen(slider)
hud.swipe(x, y, x + 40, y)
local chosen = slider:get("Slider").value
assert(chosen > 0.5, "the slider moves")
shows(0, "after the slider alone")
hud.press("slow_time")
shows(chosen, "after Slow again")
screenshot("pace_gauge_slow.png")
hud.press("normal_speed")
shows(1, "after Play")
time_scale(0) -- As an ad break does.
shows(0, "during an ad break")
