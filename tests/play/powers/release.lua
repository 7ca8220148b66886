-- Letting go of the action button ends a beam, even if the selection has changed meanwhile.
local hud = require "hud"

scene("WorldScene")
look_at(0, 5, 12)
local owner, crate = spawn("sunbeam_alien", 0, 3.2), spawn("crate", -6, 1)
local beam = owner:all("superpowwr")[1]
wait(0.6)
tap(owner:child("thigh"))

local x, y = to_screen(hud.control("action_button"))
touch(1, "down", x, y)
wait(0.5)
assert(beam.pow_hit, "the beam is on")
hud.control("popup"):get("pupboutons").game = crate
touch(1, "up", x, y)
frames(3)
assert(not beam.pow_hit, "the beam is off")
