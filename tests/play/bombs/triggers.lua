-- What sets explosives off, and what does not.
local aliens = require "aliens"
local hud = require "hud"

local function count(sound)
    local times = 0
    for _, name in ipairs(sounds()) do
        if name == sound then times = times + 1 end
    end
    return times
end

scene("WorldScene")
local near, beside, far = spawn("explosive_barrel", 0, 1.1), spawn("explosive_barrel", 4, 1.1), spawn("explosive_barrel", -25, 1.1)
local pistol = spawn("pistol", -8, 0.4)
wait(1)
pistol:get("OBJECTS"):One()
near:get("explomanger"):explod()
wait(0.1)
assert(not near:alive() and count("explosions/medium") == 1, "a barrel that is set off twice in a frame explodes once")
wait(0.3)
screenshot("barrels.png")
assert(not beside:alive() and far:alive(), "it sets off its neighbour, but none out of reach")
spawn("pistol", -29, 0.4):get("OBJECTS"):One()
frames(2)
assert(not far:alive(), "a shot sets off a barrel")

scene("WorldScene")
local mine, flask = spawn("land_mine", 0, 4), spawn("bone_bomb", 20, 1)
local thrown = spawn("bone_bomb", -20, 12)
wait(2)
assert(mine:alive() and flask:alive() and not thrown:alive(), "a mine can be dropped, and a flask only put down")
spawn("crate", 0, 3)
wait(0.6)
assert(not mine:alive(), "a mine goes off under a crate")

scene("WorldScene")
local root, alien = aliens.stand(0)
hud.drag_in("timed_bomb", root:child("belly"))
local bomb = alien.wapp
tap(root:child("head"))
hud.fire()
wait(2)
hud.fire()
assert(bomb:alive(), "the fuse takes its time")
wait(1.3)
assert(not bomb:alive() and not alien.live, "a bomb is lit in the hand, and a second press does not restart it")

scene("WorldScene")
root, alien = aliens.stand(0)
local torch = build([[{extends: crate, WorksInHand: , children: {beam: {active: false}},
                       OBJECTS: {onrun: "beam:setActive(true)", _of: "beam:setActive(false)"}}]])
alien.grab:drop(torch)
torch:destroy()
local beam = alien.wapp:child("beam")
tap(root:child("head"))
press(hud.control("action_button"))
frames(3)
assert(beam.active, "holding the button reaches a held item")
alien:grabing()
release()
assert(not beam.active, "and so does the release, though the hand has let go")

scene("WorldScene")
root = aliens.stand(2)
local lit = spawn("dynamite", -9, 1)
spawn("explosion", 0, 1)
spawn("freeze_burst", 0, 1)
frames(1)
root:destroy()
lit:destroy()
sounds()
wait(3)
assert(count("explosions/medium") == 0, "a deleted bomb stays quiet, and a pending blast does without its victim")

scene("WorldScene")
local crate = spawn("crate", 3, 4)
for _ = 1, 2 do
    crate.y, crate:get("Body").velocity = 4, {0, 0}
    spawn("freeze_burst", crate.x - 2, crate.y)
    wait(0.3)
    local height = crate.y
    wait(0.5)
    assert(#crate:all("fixjointofice") == 1 and math.abs(crate.y - height) < 0.05, "ice holds a crate in the air")
    drag(crate, crate.x, 9, 0.1)
    assert(not crate:get("fixjointofice") and not crate:child("ice_chunk"), "a finger pulls it free")
end

do -- Breaking out of the ice is not a torn joint.
    scene("WorldScene")
    local alien = spawn("alien", 0, 3.2)
    wait(0.5)
    spawn("freeze_burst", -2, 3)
    wait(0.2)
    assert(#alien:all("fixjointofice") > 0, "the alien is frozen")
    for _, ice in ipairs(alien:all("fixjointofice")) do ice.fx.breakForce = 0 end
    wait(0.5)
    assert(#alien:all("fixjointofice") == 0, "it thaws")
    assert(alien:get("Aline").live and alien:get("Aline").stylbody, "alive and whole")
end
assert(stats().missing_references == 0)
