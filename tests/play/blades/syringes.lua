-- What each syringe does to an alien, and when.
local aliens, blades = require "aliens", require "blades"

--- Throws the syringe at the head, and takes it away again 0.3 s later.
local function dose(template, root)
    local syringe = blades.throw(template, root:child("head"))
    assert(blades.victim(syringe), template .. " goes in")
    syringe:destroy()
    frames(1)
end

local function fresh()
    scene("WorldScene")
    return aliens.stand(2)
end

for _, template in ipairs {"syringe", "venom_dart"} do
    local root, alien = fresh()
    dose(template, root)
    assert(#root:all("addinject") == #alien._alinpart, "every part has a dose")
    wait(3.4)
    assert(aliens.unhurt(alien), template .. " does nothing at first")
    wait(4.4)
    assert(alien.up_targ < 5, template .. " weakens")
    wait(1.4)
    assert(not alien.live and alien.stylbody, template .. " kills")
end

local root, alien = fresh()
dose("syringe", root)
dose("syringe", root)
assert(#root:all("addinject") == #alien._alinpart, "a second dose adds nothing")
dose("healing_syringe", root)
wait(9)
assert(aliens.unhurt(alien) and #root:all("addinject") == 0, "the cure stops the poison")
dose("syringe", root)
assert(#root:all("addinject") > 0, "and poison works again afterwards")

for _, whole in ipairs {true, false} do
    root, alien = fresh()
    alien.live, alien.stylbody = false, whole
    wait(2)
    local head = root:child("head")
    spawn("healing_syringe", head.x, head.y + 3, -90)
    wait(2.5)
    assert(alien.live == whole, "the cure revives only an alien in one piece")
    assert(not whole or head.y > 4, "which gets up")
end

root, alien = fresh()
dose("tearing_syringe", root)
wait(0.6)
assert(alien.stylbody, "nothing tears in the first second")
wait(6.5)
assert(#root:all("HingeJoint") == 0, "and everything within seven")

root, alien = fresh()
local skins, count = {}, 0
dose("morphing_syringe", root)
for _ = 1, 5 do
    local skin = select(3, texels(root:child("head")))
    if not skins[skin] then skins[skin], count = true, count + 1 end
    wait(1)
end
assert(count == 5 and aliens.unhurt(alien), "a new skin every second")

root = fresh()
assert(not blades.victim(blades.throw("morphing_syringe", root:child("head"), 18, 90)), "not sideways")

-- The long points need a body to hold on to.
for _, template in ipairs {"spear", "venom_dart", "morphing_syringe"} do
    scene("WorldScene")
    local post = build "{tag: Player, position: [2, 4], BoxCollider: {size: [1, 6]}}"
    assert(not blades.throw(template, post):get("SliderJoint"), template .. " pins itself to the world")
end
assert(stats().missing_references == 0)
