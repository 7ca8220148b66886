-- Taking, aiming and letting go.
local aliens = require "aliens"
scene("WorldScene")
look_at(0, 3, 8)

for _, side in ipairs { 1, -1 } do
    local root, alien = aliens.stand(0, side < 0)
    local hand = root:child("hand")
    local function aimsAt(degrees)
        return aliens.gap(aliens.heading(alien.wapp), side > 0 and degrees or 180 - degrees) < 15
    end

    local crate, welded = spawn("crate", 2.6 * side, 1), spawn("revolver", side, 0.5)
    welded:add("FixedJoint")
    alien:grabing()
    assert(not alien.wapp, "it takes neither a prop nor a gun that is joined to something")
    crate:destroy()
    welded:destroy()

    local lying = spawn("pistol", 1.5 * side, 0.5)
    wait(0.5)
    key("Space")
    wait(0.5)
    assert(not lying:alive() and alien.wapp.parent == hand and aimsAt(0), "it picks a gun off the ground")
    assert(alien.wapp.scale_x * hand.scale_x == side, "and holds it the right way up")

    for _, degrees in ipairs { 50, -40 } do
        local shoulder = root:child("shoulder")
        drag(hand, shoulder.x + 2 * side * math.cos(math.rad(degrees)), shoulder.y + 2 * math.sin(math.rad(degrees)))
        wait(1.5)
        assert(aimsAt(degrees), "the arm stays where it was dragged")
    end

    local first = alien.wapp
    alien.grab:drop("smg")
    local second = alien.wapp
    alien:grabing()
    wait(1)
    assert(not alien.wapp and first.y < 1 and second.y < 1, "what it lets go of falls")
    root:destroy()
    frames(1)
    assert(first:alive() and second:alive(), "and is no longer its own")
    find("world"):get("destroytrach"):delt()
    frames(1)
end

local _, titan = aliens.stand(0, false, "titan")
titan.grab:drop("rifle")
assert(titan.wapp and titan.wapp.parent.name == "hand", "a titan has a hand too")
assert(stats().missing_references == 0)
