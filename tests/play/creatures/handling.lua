-- Every creature can be lifted and thrown, gets up again, and leaves nothing behind when it is deleted.
local hud = require "hud"

for _, kind in ipairs(require "creatures") do
    scene("WorldScene")
    look_at(0, 7, 14)
    local empty = stats()
    local root = hud.drag_in(kind.entry, -6, kind.drop)
    local part = root:child(kind.part)
    wait(2)

    local x, y = part.x, part.y
    press(part)
    move_to(x, y + 3, 0.6)
    wait(0.4)
    assert(part.y > y + 2, "a finger lifts " .. kind.entry)
    move_to(x + 6, y + 3, 0.6)
    release()
    wait(6)
    assert(kind.unhurt(root), "a gentle throw hurts " .. kind.entry)
    assert(kind.roams or part.x > x + 2, kind.entry .. " is not thrown")
    assert(kind.stays_down or part.y > kind.height[1], kind.entry .. " does not get up")

    look_at(part, 14)
    hud.select(part)
    hud.press("delete")
    wait(3)
    assert(not root:alive(), kind.entry .. " is not deleted")
    assert(stats().bodies == empty.bodies and stats().joints == empty.joints, kind.entry .. " leaves something behind")
end
assert(stats().missing_references == 0 and #logs("warning") == 0)
