-- Every kind of hand takes a knife off the ground, turns round with it unhurt, and lets it go.
local aliens = require "aliens"

for _, case in ipairs {
    {template = "alien", owner = "Aline", x = 1.5, work = "grabing", flip = "shengfaceb", part = "head", facing = 1,
     unhurt = aliens.unhurt},
    {template = "ragdoll", owner = "RagdollManag", x = -1.5, work = "grab", flip = "flip", part = "head", facing = -1,
     unhurt = function(ragdoll) return ragdoll.DMG > 0 end},
    {template = "dinosaur", owner = "dainomanger", x = 3.5, work = "grb", flip = "flipdaino", part = "torso", facing = 1,
     unhurt = function(dinosaur) return dinosaur.orgforc == 42 end, growth = 3},
} do
    scene("WorldScene")
    look_at(0, 4, 7)
    local root = spawn(case.template, 0, 3.2)
    local owner, name = root:get(case.owner), case.template
    wait(1.5)
    local lying = spawn("knife", case.x, 0.4)
    wait(0.5)
    owner[case.work](owner)
    wait(1.5)
    local knife = assert(owner.wapp, name .. " takes a knife")
    assert(not lying:alive() and knife.parent == find("world") and knife.scale_y == (case.growth or 1))

    local function holdsAhead(side)
        return (knife.x - root:child(case.part).x) * side > 0.5 and knife.y > 1.5 and knife.scale_x * side > 0
            and aliens.gap(aliens.heading(knife), side > 0 and 0 or 180) < 25
    end
    screenshot(name .. "_knife.png")
    assert(holdsAhead(case.facing), name .. " holds it ahead")
    owner[case.flip](owner)
    wait(8)
    screenshot(name .. "_knife_flipped.png")
    assert(holdsAhead(-case.facing), name .. " turns round with it")
    assert(case.unhurt(owner), name .. " is not cut by it")

    owner[case.work](owner)
    wait(1.5)
    assert(not owner.wapp and (case.growth and not knife:alive() or knife.y < 1.5), name .. " lets it go")
end
assert(stats().missing_references == 0 and #logs("warning") == 0)
