-- Blades in an alien's hand, and swung by a finger.
local aliens, blades, hud = require "aliens", require "blades", require "hud"

scene("WorldScene")
local root, alien = aliens.stand(-3)
hud.drag_in("knife", root:child("head"))
local knife = alien.wapp
wait(1)
assert(knife.parent == find("world") and aliens.gap(aliens.heading(knife), 0) < 30, "it is held pointing ahead")

alien:shengfaceb()
wait(1.5)
assert(aliens.gap(aliens.heading(knife), 180) < 30 and knife.scale_x < 0, "it turns round with its owner, edge down")
alien:shengfaceA()
wait(1.5)
assert(aliens.gap(aliens.heading(knife), 0) < 30 and knife.scale_x > 0 and aliens.unhurt(alien), "and back again")

local victim, hurt = aliens.stand(4)
drag(root:child("chest"), 2.2, 3.8, 0.5)
assert(blades.victim(knife) and hurt.up_targ < 5 and aliens.unhurt(alien), "a held knife stabs only others")
wait(1.5)
root:destroy()
wait(0.5)
assert(knife:alive() and not knife:get("FixedJoint"), "it outlasts its owner, free to be taken")

--- Swings a blade down on an alien by touch. Returns the alien, and whether the blade gripped it on the way.
local function chop(name, immortal)
    scene("WorldScene")
    local _, target = aliens.stand(2)
    target.super = immortal or false
    local blade = hud.drag_in(name, -4, 1)
    wait(0.8)
    press(blade)
    move_to(-3, 9, 0.5)
    move_to(0, 9, 0.3)
    wait(0.2)
    local gripped = false
    for y = 8.5, 3, -0.5 do
        move_to(0, y, 1 / 60)
        gripped = gripped or blade:get("addFrenction") ~= nil
    end
    wait(0.1)
    release()
    return target, gripped
end

for _, name in ipairs {"sword", "sabre", "cleaver"} do
    local target, gripped = chop(name)
    assert(target.up_targ < 5 and gripped and target.stylbody, name .. " wounds and drags")
end
assert(not chop("axe").stylbody, "the axe takes parts off")
assert(chop("axe", true).stylbody, "but not an immortal's")

for template, bites in pairs {anvil = false, melon = true} do
    scene("WorldScene")
    local sword = spawn("sword", -3, 0.8)
    spawn(template, 2, 0.8)
    sword:get("Body").velocity = {25, 0}
    local gripped = false
    for _ = 1, 10 do
        frames(1)
        gripped = gripped or sword:get("addFrenction") ~= nil
    end
    assert(gripped == bites, "the sword and the " .. template)
end
assert(stats().missing_references == 0)
