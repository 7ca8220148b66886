-- The popup acts on a whole monster, whichever part is tapped.
local hud = require "hud"

for _, row in ipairs {
    -- entry, the part that is tapped, a part in front of that
    {"yeti", "arm", "far_arm"},
    {"cactus", "other_arm", "arm"},
    {"crab", "shell", "claw"},
    {"boiler_bot", "arm", "far_arm"},
    {"worm", "segment_3", "head"},
} do
    scene("WorldScene")
    look_at(0, 4, 10)
    local monster = hud.drag_in(row[1], 0, 3.2)
    local back, front = monster:child(row[2]), monster:child(row[3])
    wait(1.5)
    local whole = hud.select(back)
    local height = whole.y
    hud.press("flip")
    wait(2)
    assert(front.x < back.x - 1, row[1] .. " turns round")
    assert(whole.y > height - 1.2 and monster:get("DamageHolder").damage == 0, row[1] .. " is none the worse for it")

    hud.press("freeze")
    local x, y = whole.x, whole.y
    hud.fire()
    wait(1)
    assert(whole.x == x and whole.y == y, row[1] .. " freezes")
    hud.select(whole)
    hud.press("delete")
    assert(not monster:alive(), row[1] .. " is deleted")
end
assert(stats().missing_references == 0 and #logs("warning") == 0)
