-- The hall of powers does what its signs say.
local hud = require "hud"
local workshop = require "workshop"

workshop.visit("boxing_exhibit")
local crate = find("upper_crate")
local x = crate.x
press(find("boxer"):child("hand"))
move_to(crate.x, crate.y, 0.3)
wait(0.6)
release()
assert(crate.x < x - 5, "the crate is punched away")

workshop.visit("spring_fist_exhibit")
wait(1)
tap(find("jester"):child("thigh"))
sounds()
hud.fire(0.2)
assert(table.concat(sounds(), " "):find("spring"), "the glove shoots out")

workshop.visit("power_buttons_exhibit")
wait(1)
hud.select(find("caster"):child("chest"))
hud.press("power_on")
wait(0.3)
assert(all("litningpower")[1].pow_hit, "the lightning is on")
assert(stats().missing_references == 0)
