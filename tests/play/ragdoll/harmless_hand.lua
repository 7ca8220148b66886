-- A ragdoll's hands only bleed: shot again and again by the player, the hand stays on and the ragdoll lives.
local hud = require "hud"
scene("WorldScene")
local root = hud.drag_in("ragdoll", 0, 3.1)
local ragdoll, hand = root:get("RagdollManag"), root:child("hand")
tap(hud.control("close_drawer_button"))
wait(1.5)
local pistol = spawn("pistol", hand.x - 5, hand.y - 0.42)
pistol:get("Body").type = "static"
look_at(hand, 5)
frames(2)
tap(pistol)
local stains = #hand:children()
for _ = 1, 4 do
    hud.fire()
    wait(0.5)
end
assert(hand:alive() and ragdoll.DMG > 0, "four shots in the hand neither blow it off nor kill")
assert(#hand:children() == stains + 3, "they hit it, and leave three stains")
look_at(hand, 3)
screenshot("harmless_hand.png")
wait(7.5)
assert(ragdoll.DMG > 0, "nor start a slow death")
