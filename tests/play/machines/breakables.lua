local hud = require "hud"

local function pieces()
    local count = 0
    for _, holder in ipairs { find("trash"), find("world") } do
        for _, child in ipairs(holder:children()) do
            if child.tag == "trash" then count = count + #child:all("Body") end
        end
    end
    return count
end

-- Each survives being put down, breaks once when thrown, and its pieces go with the sweep button.
for _, case in ipairs {
    { "crate", 10 }, { "barrel", 5 }, { "bottle", 4 }, { "pumpkin", 4 }, { "brick_wall", 20 }, { "stone_wall", 9 },
} do
    local name, count = table.unpack(case)
    scene("WorldScene")
    local prop = hud.drag_in(name, 0, 6)
    wait(1.2)
    assert(prop:alive(), name .. " survives being put down")
    prop.y, prop.angle = 4, 20
    prop:get("Body").velocity = { 10, -40 }
    wait(0.4)
    assert(not prop:alive() and pieces() == count, name .. " breaks into its pieces, once")
    hud.press("clear_debris")
    assert(pieces() == 0)
end

-- Several causes in one frame break a thing once; left alone, the pieces go by themselves.
scene("WorldScene")
local crate, wall = spawn("crate", -5, 1), spawn("brick_wall", 5, 3)
crate:get("DestObjict"):starexp(0.1)
for _ = 1, 2 do
    crate:get("DestObjict"):exp()
    wall:get("wall"):explo({ 5, 0 }, 0)
end
frames(1)
assert(pieces() == 30)
wait(22)
assert(pieces() == 0)

-- A car needs its speed to break a wall; a tank shatters a brick one at a touch.
for _, case in ipairs { { "car", "brick_wall" }, { "car", "stone_wall" }, { "tank", "brick_wall" } } do
    scene("WorldScene")
    local vehicle, target = spawn(case[1], -14, 2), spawn(case[2], 0, 3)
    if case[1] == "car" then vehicle:get("Carsmangercontroler"):activ() else vehicle:get("tankmanger"):One() end
    for _ = 1, 150 do
        if target:alive() then frames(1) end
    end
    assert(not target:alive(), case[1] .. " rams " .. case[2])
    wait(0.3)
    local furthest = 0
    for _, piece in ipairs(find("world"):children()[2]:all("Body")) do furthest = math.max(furthest, piece.object.x) end
    assert(furthest > 1.5, "the pieces fly on")
end

-- A laser breaks a bottle but not a crate.
for name, survives in pairs { bottle = false, crate = true } do
    scene("WorldScene")
    local gun, target = spawn("laser_gun", -4, 0.6), spawn(name, 0, 1)
    wait(0.6)
    gun:get("OBJECTS"):One()
    frames(5)
    assert(target:alive() == survives, name)
end

-- A burr sticks to a character.
scene("WorldScene")
spawn("alien", 0, 3.2)
wait(1)
local burr = spawn("burr", -2.2, 4)
burr:get("Body").velocity = { 20, 2 }
wait(1.5)
assert(burr:get("FixedJoint") and burr.y > 2)

assert(stats().missing_references == 0 and #logs("warning") == 0)
