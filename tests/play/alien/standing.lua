-- An alien left alone stays put, gets up after a shove, and sinks as it is hurt.
local aliens = require "aliens"
scene("WorldScene")

local root, alien = aliens.stand(0)
local head = root:child("head")
wait(1.5)
local startX, fastest = head.x, 0
for _ = 1, 120 do
    wait(0.5)
    local velocity = root:child("chest"):get("Body").velocity
    fastest = math.max(fastest, math.abs(velocity.x), math.abs(velocity.y))
end
assert(aliens.unhurt(alien) and head.y > 4.8, "it stands unhurt for a minute")
assert(math.abs(head.x - startX) < 0.15, "without drifting")
assert(fastest < 0.3, "or trembling")

aliens.throw(root, -25, 8)
wait(0.6)
assert(head.x < startX - 2, "a shove sends it reeling")
wait(3)
assert(aliens.unhurt(alien) and head.y > 4.8, "and it gets back on its feet")

alien:minesdmeg(1)
wait(2)
assert(math.abs(head.y - 4) < 0.3, "its health is its height")
alien:heel()
wait(2)
assert(head.y > 4.8, "healed, it straightens up")

alien:minesdmeg(5.5)
assert(alien.live, "the blow that takes the last health does not kill")
alien:minesdmeg(1)
alien:heel()
wait(2)
assert(not alien.live and head.y < 2 and root.tag == "trash", "the next one does, for good")

local giant, titan = aliens.stand(10, false, "titan")
assert(aliens.unhurt(titan) and giant:child("head").y > 9.5, "a titan stands twice as tall")
assert(stats().missing_references == 0)
