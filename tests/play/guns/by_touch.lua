-- Every gun of the drawer answers the action button, lying in the world and in an alien's hand.
local hud = require "hud"
local guns = {"pistol", "revolver", "smg", "rifle", "shotgun", "sniper_rifle", "bow", "laser_gun", "rail_gun",
              "plasma_cannon", "rivet_gun", "heat_ray", "hole_punch"}

local function shots(seconds)
    sounds()
    hud.fire(seconds)
    frames(2)
    local count = 0
    for _, name in ipairs(sounds()) do
        if name:match("^guns/") and not name:match("ricochet") then count = count + 1 end
    end
    return count
end

scene("WorldScene")
for _, name in ipairs(guns) do
    local gun = hud.drag_in(name, 0, 2)
    wait(0.8)
    hud.select(gun)
    assert(shots() >= 1, name .. " fires where it lies")
    if name == "sniper_rifle" then assert(shots() == 0, "a press that comes too soon does nothing") end
    if name == "smg" then assert(shots(0.5) >= 5, "an automatic fires while the button is held") end
    hud.press("clear_world")
end

local alien = spawn("alien", 0, 3.2)
wait(1)
hud.select(alien:child("head"))
hud.close_popup()
assert(shots() == 0, "an empty hand fires nothing")
for _, name in ipairs(guns) do
    hud.drag_in(name, alien:child("head"))
    local gun = assert(alien:get("Aline").wapp, "the alien takes the " .. name)
    wait(0.3)
    local repeats = name == "rivet_gun" or name == "hole_punch"
    assert(shots(0.25) == (repeats and 2 or 1), name .. " fires in a hand")
    gun:destroy()
end
assert(stats().missing_references == 0)
