-- A ragdoll from the drawer obeys the popup, and aims and fires the gun that it comes with.
local hud = require "hud"
local gap = require("aliens").gap

scene("WorldScene")
hud.switch("togweap", true)
local root = hud.drag_in("ragdoll_punk", -4, 3.2)
local ragdoll, head, hand = root:get("RagdollManag"), root:child("head"), root:child("hand")
wait(2)
assert(ragdoll.wapp and ragdoll.wapp.x > head.x and gap(ragdoll.wapp.angle, 0) < 5, "it holds a gun level, to the right")

local victim = spawn("ragdoll", 5, 3)
wait(1)
tap(head)
hud.fire()
wait(0.2)
local hurt = false
for _, sprite in ipairs(victim:all("CuttableSprite")) do hurt = hurt or sprite.damaged end
assert(hurt, "the action button fires it")
victim:destroy()

press(hand)
move_to(hand.x - 0.1, hand.y + 1, 0.4)
wait(0.3)
assert(ragdoll.punshpower)
release()
wait(2)
assert(not ragdoll.punshpower and ragdoll.wapp.angle > 20, "the arm stays where it was aimed")

local function order(command, seconds)
    look_at(head.x, 3, 9)
    hud.select(head)
    local x = head.x
    hud.press(command)
    wait(seconds)
    return head.x - x
end
assert(order("walk", 2) > 3, "it walks the way it faces")
order("stand", 1)
assert(math.abs(order("flip", 1)) < 0.5 and ragdoll.wapp.x < head.x, "it turns on the spot, with its gun")
assert(order("walk", 2) < -3, "and walks back")
order("stand", 1)
for _, case in ipairs {{"sit", 2.5, 3.3}, {"lie", 0, 2}, {"stand", 4.4, 4.8}} do
    order(case[1], 3)
    assert(head.y > case[2] and head.y < case[3], case[1] .. " puts the head at " .. head.y)
end
order("grab", 0.5)
assert(ragdoll.wapp == nil, "it lets go")
order("grab", 0.5)
assert(ragdoll.wapp, "and picks the gun up again")
assert(ragdoll.DMG > 0)

-- With no weapons in the world's lists, nothing is handed out.
hud.press("clear_world")
find("world"):get("worledvars").wapeans = {}
look_at(0, 3, 9)
assert(hud.drag_in("ragdoll", 0, 3.2):get("RagdollManag").wapp == nil)
assert(stats().missing_references == 0 and #logs("warning") == 0)
