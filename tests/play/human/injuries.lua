-- A human is bruised without dying, and dies of a burst, a torn joint or a burn.
local hud = require "hud"

local function stand(y)
    scene("WorldScene")
    look_at(0, 7, 14)
    local root = spawn("human", 0, y or 3.2)
    wait(y and 4 or 1)
    return root, root:get("playerV")
end

local function skin(part) return select(3, texels(part)) end

local root, human = stand()
local fresh = skin(root:child("foot"))
root, human = stand(35)
assert(human.live and skin(root:child("foot")) ~= fresh, "a long fall bruises, and no more")
assert(skin(root:child("head")) == fresh, "the other parts keep their own skin")

root, human = stand()
spawn("anvil", 0, 9):get("Body").velocity = {0, -70}
wait(0.15)
screenshot("human_burst.png")
assert(not human.live and #root:all("DrawLines") < 13 and find("human_pieces"), "an anvil bursts a part")
wait(16)
assert(not find("human_pieces"), "the pieces go by themselves")

root, human = stand()
root:child("shin"):get("HingeJoint").breakForce = 0
wait(2)
assert(not human.live and root:child("head").y < 2.5, "a torn joint kills")
assert(skin(root:child("shin")) ~= fresh and skin(root:child("thigh")) ~= fresh, "and marks both ends")

root, human = stand()
local ray = spawn("heat_ray", -7, 4.6)
ray:get("Body").type = "static"
tap(ray)
hud.fire()
assert(human.dmg and skin(root:child("head")) ~= fresh, "the heat ray burns")
wait(9.5)
screenshot("human_burnt.png")
assert(human.live and root:child("head").y < 2.5, "it writhes on the ground")
wait(1)
assert(not human.live, "for ten seconds")
wait(10)
look_at(0, 2, 8)
hud.select(root:child("thigh"))
hud.press("heal")
hud.press("flip")
wait(3)
assert(human.live and root:child("head").y > 4.8 and root.scale_x < 0, "healed and flipped, it stands facing left")

root, human = stand()
human.super, human.dmg, human.maxHP = true, true, 0
wait(11)
assert(human.live, "a super human survives hurt and lost health")
human.super = false
frames(1)
assert(not human.live, "a normal one dies without health")
assert(stats().missing_references == 0 and #logs("warning") == 0)
