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

local head = victim:child("head")
local width, _, skin = texels(head)
local model = spawn("alien", 20, 3.2)
model:child("head"):get("AlineParts"):injector(model:get("Aline")._bons, false)
local _, _, skull = texels(model:child("head"))
model:destroy()

--- The texels of the head that have changed: on the face's side, at the back, and those that show bone.
local function wounds()
    local _, _, now = texels(head)
    local front, back, bone = 0, 0, 0
    for at = 1, #now, 4 do
        local texel = now:sub(at, at + 3)
        if texel ~= skin:sub(at, at + 3) then
            if at // 4 % width < width / 2 then front = front + 1 else back = back + 1 end
            if texel == skull:sub(at, at + 3) then bone = bone + 1 end
        end
    end
    return front, back, bone
end

-- The player follows the head down, correcting the arm by how far the pistol is off.
local way = 0
local function shootAtHead()
    for _ = 1, 3 do
        local from, muzzle = shooter:child("shoulder"), pistol:child("muzzle")
        way = way + 0.8 * (math.atan(head.y - muzzle.y, head.x - muzzle.x) - math.rad(pistol.angle))
        drag(shooter:child("hand"), from.x + 2 * math.cos(way), from.y + 2 * math.sin(way), 0.2)
        wait(0.5)
    end
    hud.fire()
end

local height = head.y
shootAtHead()
local entry, exit, bone = wounds()
assert(entry > exit and exit > 0 and bone == 0, "the first shot leaves an entry wound and a smaller exit wound")
wait(1)
assert(head.y < height - 0.5, "it sags")

for _ = 1, 4 do shootAtHead() end
assert(select(3, wounds()) > 30 and victim:get("Aline").live, "the fifth bares the skull")
screenshot("arm_and_shoot_wounded.png")

shootAtHead()
wait(2)
assert(not victim:get("Aline").live and victim:child("head").y < 2, "it goes limp")
assert(shooter:get("Aline").up_targ == 5, "the shooter is unhurt")
screenshot("arm_and_shoot_limp.png")

hud.press("clear_debris")
assert(not victim:alive() and shooter:alive(), "sweeping takes the dead and leaves the living")
hud.press("clear_world")
assert(#find("world"):children() == 0)
assert(stats().missing_references == 0)
