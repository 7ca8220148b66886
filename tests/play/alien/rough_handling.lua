-- A finger lifts and swings an alien without harm; a long fall bruises it; a slam breaks it.
local aliens = require "aliens"
scene("WorldScene")
tap(find("close_drawer_button"))
look_at(0, 8, 16)

local root, alien = aliens.stand(0)
for _, part in ipairs { "head", "chest", "foot" } do
    press(root:child(part))
    move_to(0, 12, 0.7)
    for _, x in ipairs { -8, 8, -8, 0 } do move_to(x, 12, 0.5) end
    assert(alien.catsh and not alien.ground and root:child("belly").y > 6, "it dangles by its " .. part)
    screenshot("alien_dangling.png")
    move_to(0, 7, 0.7)
    wait(0.3)
    release()
    wait(2.5)
    assert(aliens.unhurt(alien) and root:child("head").y > 4.7, "and is on its feet again, unhurt")
end
root:destroy()

root = spawn("alien", 0, 35)
alien = root:get("Aline")
wait(3)
assert(alien.live and alien.up_targ < 5, "a long fall bruises")
root:destroy()

root, alien = aliens.stand(0)
press(root:child("head"))
move_to(-6, 20, 1)
move_to(4, -6, 0.12)
wait(0.3)
screenshot("alien_slammed.png")
release()
assert(not alien.live and (not alien.stylbody or #root:all("AlineParts") < 14), "a slam bursts or tears")
wait(16)
assert(not find("flesh_pieces") and not find("blood_spray") and not find("blood_splash"), "the mess goes by itself")
assert(stats().missing_references == 0)
