-- The worm crawls head first, bites what it meets, lets go at the action button and can bite again.
local hud = require "hud"

scene("WorldScene")
look_at(0, 4, 10)
local worm = hud.drag_in("worm", -4, 1)
local head = worm:child("head")
local bite = head:get("FixedJoint")

local function feed()
    local prey = spawn("anvil", head.x + 3, 0.7)
    for _ = 1, 100 do
        wait(0.2)
        if bite.connectedBody == prey:get("Body") then break end
    end
    assert(bite.enabled and bite.connectedBody == prey:get("Body"), "it crawls up to the anvil and bites")
    return prey
end

local prey = feed()
press(prey)
move_to(prey.x, 8, 1)
wait(0.5)
assert(head.y > 5, "it hangs on")
move_to(prey.x + 6, 1, 1.5)
release()
wait(1)
tap(worm:child("segment_3"))
press(hud.control("action_button"))
wait(0.3)
assert(not bite.enabled, "it lets go")
prey:destroy()
release()
wait(2)
feed():destroy() -- Its mouth is free again when the prey is gone.
wait(2)
feed()
assert(stats().missing_references == 0 and #logs("warning") == 0)
