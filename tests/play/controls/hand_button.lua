-- The Grab button only works the hand: neither a tap nor a long press fires what the alien holds, or its power.
-- The FIRE button beside it still fires on a press and again while it is held.
local hud = require "hud"
scene("WorldScene")
look_at(0, 3, 8)

--- The sounds of shots and powers since the last look, leaving out the interface's clicks and the knocks of things
--- that fall.
local function shots()
    local heard = {}
    for _, name in ipairs(sounds()) do
        if not name:match("^interface/") and not name:match("^impacts/") then heard[#heard + 1] = name end
    end
    return heard
end

--- Holds a button down for a while and lets go of it.
local function hold(button, seconds)
    press(hud.control(button))
    wait(seconds)
    release()
end

for _, case in ipairs {"rivet_gun", "storm_caller", "hole_punch", "heavy_gun", "paint_smg", "fireball_alien",
                       "gumballs_alien"} do
    local powered = case:match("_alien$")
    local root = spawn(powered and case or "alien", 0, 3.2)
    local alien = root:get("Aline")
    local item = not powered and spawn(case, 1.5, 0.5)
    wait(1.5)
    hud.select(root:child("head"))
    shots()

    hud.press("hand")
    wait(0.5)
    if item then assert(alien.wapp and alien.wapp.name == case, "a tap on Grab takes the " .. case) end
    assert(#shots() == 0, "a tap on Grab fires nothing: " .. case)
    if item then
        hud.press("hand")
        wait(0.3)
        assert(not alien.wapp, "the next lets go of it")
        shots()
    end
    hold("hand_button", 1)
    wait(0.3)
    if item then assert(alien.wapp, "a long press takes it again") end
    assert(#shots() == 0, "and fires nothing while Grab is held: " .. case)

    hold("action_button", 1.2)
    wait(0.3)
    assert(#shots() > 1, "FIRE fires, and again while it is held: " .. case)
    find("world"):get("destroytrach"):delt()
    frames(2)
end
assert(stats().missing_references == 0)
