-- Points go in tip first, stay in quietly, travel with their victim and come out again.
local aliens, blades, hud = require "aliens", require "blades", require "hud"

local function fresh(template)
    scene("WorldScene")
    return aliens.stand(2, false, template)
end

local points = {knife = 3, throwing_knife = 3, spear = 0, syringe = 5, venom_dart = 5, morphing_syringe = 5}
for _, name in ipairs {"knife", "throwing_knife", "spear", "syringe", "venom_dart", "morphing_syringe"} do
    local root, alien = fresh()
    local head = root:child("head")
    local item = blades.throw(name, head)
    assert(blades.victim(item) == head, name .. " sticks")
    assert(alien.up_targ == points[name], name .. " leaves a health of " .. alien.up_targ)

    alien:heel()
    for _, dose in ipairs(root:all("addinject")) do dose.inject = false end
    wait(2.5)
    for _ = 1, 30 do
        frames(1)
        assert(blades.speed(item) < 0.5, name .. " jitters at " .. blades.speed(item))
    end
    assert(math.abs(head.x - 2) < 1.5, name .. " launches its victim")

    drag(root:child("chest"), 5, 5, 0.6)
    wait(2)
    assert(blades.victim(item) == head and head.x > 4, name .. " travels with its victim")

    blades.pull_out(item)
    assert(not item:get("SliderJoint") and not item:get("FrictionJoint"), name .. " can be pulled out")
    assert(alien.stylbody and alien.up_targ == 5, name .. " comes out cleanly")
end

-- By touch alone, gently, and then once more with the same knife.
local root, alien = fresh()
local knife = hud.drag_in("knife", -5, 1)
wait(1)
for stab = 1, 2 do
    press(knife)
    move_to(-3, root:child("chest").y, 0.5)
    knife.angle, find("rotation_handle").angle = 0, 0
    move_to(root:child("chest").x - 1.5, root:child("chest").y, 0.6)
    release()
    assert(blades.victim(knife) and alien.up_targ == 3, "a finger pushes a knife in, time " .. stab)
    alien:heel()
    wait(1)
    blades.pull_out(knife)
    wait(1.5)
end

root, alien = fresh()
knife = blades.throw("knife", root:child("head"), 18, 180)
assert(not blades.victim(knife) and aliens.unhurt(alien), "the handle does not stick")

root, alien = fresh("titan")
knife = blades.throw("knife", root:child("belly"))
assert(blades.victim(knife) and aliens.unhurt(alien), "a titan shrugs a knife off")

-- A knife that points down its x axis uses the other pair of stops.
root = fresh()
local head = root:child("head")
knife = build [[{extends: prop, with: {picture: blades/knife, mass: 0.5}, BoxCollider: {size: [2, 0.2]},
                 nifManger: {conect: true, point: tip, size: 1.2, limits: [0, 0, 1.6, 0.3], grip: 100},
                 children: {tip: {position: [-1, 0]}}}]]
knife.x, knife.y, knife:get("Body").velocity = head.x + 2.5, head.y, {-15, 0}
wait(0.5)
assert(math.abs(knife:get("slidermanger").trantion - 0.3) < 0.1, "it sinks to its own inner stop")

-- Whichever of the two is deleted, the other is left as it was.
for _, name in ipairs {"knife", "spear", "sword", "throwing_star"} do
    for _, template in ipairs {"alien", "human"} do
        for _, deleteVictim in ipairs {true, false} do
            scene("WorldScene")
            local before = stats()
            local victim = spawn(template, 2, 3.2)
            frames(2)
            local item = spawn(name, name == "throwing_star" and 0.5 or name == "knife" and -0.8 or -2.4, 3.8)
            item:get("Body").velocity = {20, 0}
            for _ = 1, 20 do
                if not (item:get("FrictionJoint") or item:get("SliderJoint")) then frames(1) end
            end
            assert(item:get("FrictionJoint") or item:get("SliderJoint"), name .. " takes hold of the " .. template)
            local first, second = deleteVictim and victim or item, deleteVictim and item or victim
            first:destroy()
            wait(0.2)
            if deleteVictim then
                assert(not item:get("FrictionJoint") and not item:get("SliderJoint"), name .. " keeps a joint")
                local blade = item:get("PolygonCollider")
                assert(not (blade and blade.trigger), name .. " is solid again")
            end
            second:destroy()
            wait(2)
            assert(stats().objects == before.objects and stats().joints == before.joints, name .. " leaves litter")
        end
    end
end

-- The throwing knife holds a melon well enough to carry it.
scene("WorldScene")
local melon = spawn("melon", 2, 4)
knife = blades.throw("throwing_knife", melon)
wait(0.5)
drag(knife, -3, 6, 0.8)
assert(melon.y > 4, "the melon is carried")
melon.x = 8
frames(2)
assert(not knife:get("FrictionJoint"), "it lets go of what is out of reach")
assert(stats().missing_references == 0)
