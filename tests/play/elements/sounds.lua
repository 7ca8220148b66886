scene("WorldScene")

local function heard(name) return table.concat(sounds(), " "):find(name) ~= nil end

for template, sound in pairs {
    plank = "impacts/wood", anvil = "impacts/metal", ball = "impacts/rubber", pistol = "impacts/clack",
    alien = "impacts/flesh", alien_robot = "impacts/metal", ragdoll = "impacts/cloth",
} do
    local thing = spawn(template, 0, 5)
    sounds()
    wait(1)
    assert(heard(sound), template .. " lands with " .. sound)
    thing:destroy()
end

local ragdoll = spawn("ragdoll", 0, 3)
wait(1)
local hand = ragdoll:child("hand")
local whole = select(3, texels(hand))
hand:get("HingeJoint").breakForce = 0
frames(3)
assert(heard("gore/rip") and find("ragdoll_tear") and hand:child("seam_leak"), "a torn limb rips and leaks")
assert(select(3, texels(hand)) ~= whole, "and is cracked")
assert(stats().missing_references == 0)
