-- The glutton runs after its doughnut, either way, until it is near, the doughnut is gone, or it is dead.
local hud = require "hud"

scene("WorldScene")
look_at(0, 4, 12)
local glutton = hud.drag_in("glutton", 0, 3.2)
local alien, belly, doughnut = glutton:get("Aline"), glutton:child("belly"), glutton:child("doughnut")
wait(2)

for _, x in ipairs {-9, 4} do
    press(doughnut)
    move_to(x, 1.5, 0.6)
    wait(0.2)
    release()
    assert(glutton:get("Animator").state == "wolking", "it sets off")
    wait(4)
    assert(math.abs(belly.x - doughnut.x) < 3 and glutton:get("Animator").state == "idel", "it stops at the doughnut")
    assert((belly.scale_x < 0) == (x > 0), "it faces the way it went")
    assert(alien.live and alien.up_targ == 5 and glutton:child("head").y > 4.5, "running does it no harm")
end

doughnut:destroy()
wait(0.5)
alien.live = false
wait(0.1)
for _, hand in ipairs {"hand", "far_hand"} do
    assert(glutton:child(hand):get("Body").gravityScale == 1, "its " .. hand .. " goes limp")
end
assert(alien.f == 0)
assert(stats().missing_references == 0 and #logs("warning") == 0)
