-- The dinosaur charges, turns round, uses its hand, shows its cuts, and goes limp as its strength runs out.
local hud = require "hud"

local function stand(x)
    scene("WorldScene")
    look_at(0, 7, 14)
    local root = spawn("dinosaur", x, 3.2)
    wait(1.5)
    return root, root:get("dainomanger"), root:child("torso")
end

local root, dinosaur, torso = stand(-12)
local alien = spawn("alien", -1, 3.2):get("Aline")
tap(torso)
hud.fire()
wait(1.8)
screenshot("dinosaur_charge.png")
assert(root:get("Animator").state == "foword", "leaning forward, it runs")
wait(1.5)
assert(torso.x > -6 and not alien.live, "and bites what is in its way")

local x = torso.x
hud.select(torso)
hud.press("flip")
assert(math.abs(torso.x - x) < 0.5 and root:child("head").x < x - 2, "it turns round where it is")

root, dinosaur, torso = stand(0)
local pistol = spawn("pistol", 3.5, 0.6)
tap(torso)
hud.press("hand")
wait(0.5)
local held = dinosaur.wapp
assert(held and held.scale_y == 3 and not pistol:alive(), "what it takes grows")
drag(root:child("claw"), 4, 7)
wait(1)
assert(held.angle > 25, "its arm aims where it was dragged")
hud.press("hand")
assert(not held:alive() and not dinosaur.wapp, "what it lets go is gone")

root, dinosaur, torso = stand(0)
local strength = dinosaur.orgforc
pistol = spawn("pistol", 0.4, 12, -90)
pistol:get("Body").type = "static"
tap(pistol)
for shots = 1, strength / 3 do
    hud.fire()
    wait(0.2)
    assert(dinosaur.orgforc == strength - 3 * shots, "each bullet takes 3")
    if shots == 5 then assert(torso.y > 3.1, "wounded, it still stands") end
end
wait(2)
assert(torso.y < 2.6, "without strength it falls")
tap(torso)
sounds()
hud.fire()
wait(2)
for _, sound in ipairs(sounds()) do assert(not sound:find("dinosaur"), "and is silent") end

root, dinosaur, torso = stand(0)
spawn("anvil", 0.4, 8):get("Body").velocity = {0, -30}
wait(0.5)
assert(torso:get("CuttableSprite").damaged and dinosaur.orgforc == strength, "a knock cuts it and takes no strength")
local tail = root:child("tail")
tail:add("SpringJoint").breakForce = 0
frames(3)
assert(dinosaur.orgforc == strength, "a tie that snaps is no torn limb")
tail:get("HingeJoint").breakForce = 0
wait(0.5)
screenshot("dinosaur_cut.png")
assert(dinosaur.orgforc <= 0 and tail:child("flesh"):get("CuttableSprite").damaged, "a torn limb is cut deep, and fells it")
assert(stats().missing_references == 0 and #logs("warning") == 0)
