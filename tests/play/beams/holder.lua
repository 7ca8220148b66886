-- The pulse beam's blast throws what lies round the spot where it lands, but not the alien that holds it.
local hud, aliens = require "hud", require "aliens"
scene("WorldScene")
local root, alien = aliens.stand(0)
hud.drag_in("pulse_beam", root:child("belly"))
assert(alien.wapp, "the beam goes into the hand")
local tyre = spawn("tyre", 4.5, 0.9)
wait(1)
drag(root:child("hand"), 2.5, 0.8, 0.4) -- Down at the ground in front of its feet.
wait(1)
local chest, tyreX = root:child("chest"), tyre.x
local x = chest.x
tap(root:child("head"))
tap(hud.control("close_drawer_button"))
look_at(2, 2, 5)
press(hud.control("action_button"))
wait(1)
screenshot("pulse_beam_holder.png")
wait(1)
release()
wait(1)
assert(math.abs(tyre.x - tyreX) > 0.5, "the blast throws the tyre")
assert(math.abs(chest.x - x) < 0.3, ("the blast shoves its holder by %.2f"):format(chest.x - x))
assert(aliens.unhurt(alien))
