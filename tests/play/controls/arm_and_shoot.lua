-- The main road, by touch alone: two aliens, a pistol, aiming, and shooting until the other goes limp.
local hud = require "hud"
scene("WorldScene")

local shooter = hud.drag_in("alien", -5, 3.3)
hud.switch("flip_switch", true)
local victim = hud.drag_in("alien", 4, 3.3)
hud.switch("flip_switch", false)
assert(not find("spawn_hint") and find("play_hint"), "the first drop brings the next hint")
wait(1.5)
assert(shooter:child("head").scale_x < 0 and victim:child("head").scale_x > 0, "they face each other")

hud.drag_in("pistol", shooter:child("belly"))
local pistol = assert(shooter:get("Aline").wapp, "a pistol dropped on an alien goes into its hand")
wait(1)

drag(shooter:child("hand"), -2, 3.6, 0.6)
wait(1.5)
assert(math.abs(pistol.angle) < 15 and pistol.x > shooter:child("chest").x + 1.5, "the arm stays where it was dragged")

hud.select(shooter:child("head"))
screenshot("arm_and_shoot_aim.png")
hud.press("close")

local function skin()
    local texture = {}
    for _, part in ipairs(victim:all("AlineParts")) do texture[#texture + 1] = select(3, texels(part)) end
    return table.concat(texture)
end

local unhurt, height = skin(), victim:child("head").y
hud.fire()
assert(skin() ~= unhurt, "the shot leaves a wound")
wait(0.4)
hud.fire()
wait(1)
assert(victim:child("head").y < height - 0.5, "it sags")
screenshot("arm_and_shoot_wounded.png")

-- The player follows it down, correcting the arm by how far the pistol is off.
local way = 0
for _ = 1, 20 do
    if not victim:get("Aline").live then break end
    local from, muzzle, head = shooter:child("shoulder"), pistol:child("muzzle"), victim:child("head")
    way = way + 0.8 * (math.atan(head.y - muzzle.y, head.x - muzzle.x) - math.rad(pistol.angle))
    drag(shooter:child("hand"), from.x + 2 * math.cos(way), from.y + 2 * math.sin(way), 0.2)
    wait(0.5)
    hud.fire()
end
wait(2)
assert(not victim:get("Aline").live and victim:child("head").y < 2, "it goes limp")
assert(shooter:get("Aline").up_targ == 5, "the shooter is unhurt")
screenshot("arm_and_shoot_limp.png")

hud.press("clear_debris")
assert(not victim:alive() and shooter:alive(), "sweeping takes the dead and leaves the living")
hud.press("clear_world")
assert(#find("world"):children() == 0)
assert(stats().missing_references == 0)
