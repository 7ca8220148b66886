-- The finer rules of the powers.
local aliens = require "aliens"
local hud = require "hud"

local function logged(text)
    for _, line in ipairs(logs()) do
        if line:find(text, 1, true) then return true end
    end
end

local function selected(template)
    scene("WorldScene")
    local owner = spawn(template, -5, 3.2)
    owner.y = 3.2 * owner.scale_y
    if owner:get("RagdollManag") then owner:get("RagdollManag"):flip() end
    wait(1)
    tap(owner:child("thigh"))
    wait(0.3)
    return owner
end

-- The popup's buttons switch a beam, which hits no faster than its rate and is still drawn when it meets nothing.
for template, class in pairs {sunbeam_alien = "superpowwr", lightning_alien = "litningpower"} do
    local owner = selected(template)
    local beam = owner:child("power"):get(class)
    beam.fireRate = 0.5
    local target, titan = aliens.stand(4, true, "titan")
    hud.select(owner:child("head"))
    hud.press("power_on")
    wait(0.8)
    assert(titan.up_targ == 8, class .. " hits twice in under a second")
    target:destroy()

    beam.dir.x, beam.dir.y = beam.object.x, beam.object.y + 1
    frames(2)
    local points = (beam.object:child("strand") or beam.object):get("LineRenderer").points
    assert(points[#points].y > 30, class .. " reaches into the sky")

    beam.dir.x, beam.dir.y = owner:child("head").x, owner:child("head").y
    wait(1)
    assert(aliens.unhurt(owner:get("Aline")), class .. " spares its owner")
    hud.press("power_off")
    assert(not beam.pow_hit and not beam.a.active and logged("offf"), class .. " is switched off")
end

-- Switching on also throws a bolt and sets off a burst.
hud.select(selected("fireball_alien"):child("head"))
hud.press("power_on")
hud.press("power_on")
assert(#all("PowerBulet") == 1, "one bolt within its rate")
hud.select(selected("burst_alien"):child("head"))
hud.press("power_on")
assert(find("explosion_small"), "a burst")

-- A bolt only wounds a titan.
selected("fireball_alien")
local _, titan = aliens.stand(4, true, "titan")
hud.fire()
wait(0.6)
assert(titan.HP == 39 and titan.stylbody, "a titan loses one point and no limb")

-- Humans and ragdolls are harmed by the effects of the hits.
for _, template in ipairs {"sunbeam_alien", "lightning_alien", "fireball_alien", "sonic_alien"} do
    selected(template)
    local human = spawn("human", 3, 3.2):get("playerV")
    hud.fire(1)
    assert(not human.live, template .. " kills a human")
    selected(template)
    local ragdoll = spawn("ragdoll", 3, 3.2)
    hud.fire(1)
    wait(7)
    assert(ragdoll:get("RagdollManag").DMG == 0, template .. " kills a ragdoll")
end

-- The giant breathes where its head is turned.
local giant = selected("chilli_alien")
look_at(0, 7, 12)
wait(2)
local mouth = giant:child("power")
local level = mouth:child("ahead").y - mouth.y
press(giant:child("head").x + 1.5, giant:child("head").y)
move_to(giant:child("head").x + 1, giant:child("head").y + 2, 0.3)
assert(mouth:child("ahead").y - mouth.y > level + 0.5, "dragging its face up raises its aim")
release()

-- The magic beam goes round its three looks, also while it fires, and ends at its range.
local magic = selected("magic_alien"):child("power"):get("PhysicalMagicBeam2D")
magic:StartFiring()
for _, look in ipairs {"helix", "vine", "rainbow"} do
    magic:CycleBeamType()
    frames(2)
    local lines = magic.object:all("LineRenderer")
    assert(#lines == 1 and lines[1].object.name == look .. "_beam", look)
    local from, to = table.unpack(lines[1].points)
    assert(math.abs(math.sqrt((to.x - from.x) ^ 2 + (to.y - from.y) ^ 2) - 35) < 0.01, "its range")
end

-- A summon is not repeated while it lasts.
for template, class in pairs {tree_alien = "DESTROY", planet_alien = "RACING", ice_alien = "AudioSource"} do
    local owner = selected(template)
    local before = #owner:all(class)
    hud.fire()
    hud.fire()
    assert(#owner:all(class) == before + 1, template .. " makes one at a time")
end

-- A punch needs a finger on its owner.
selected("jester_doll")
aliens.stand(0)
hud.fire(0.15)
assert(not find("punch_hit"), "no knockout without a drag")

-- The suit goes on, steps through its modes, and leaves its wearer within reach of a finger.
local diver = selected("diver_doll")
hud.fire()
local chest = diver:child("chest")
assert(chest:child("plate").active and chest:get("CuttableSprite").indestructible and not chest:get("BoxCollider").enabled)
for _, mode in ipairs {{lamp = true, log = "Mode 2 activated!"}, {log = "Mode 3 activated!"}, {propeller = true}} do
    hud.fire()
    assert(diver:child("lamp").active == (mode.lamp or false) and diver:child("propeller").active == (mode.propeller or false))
    assert(not mode.log or logged(mode.log), mode.log)
end
wait(1)
assert(hud.select(chest) == chest and diver:child("head").y > 4.3, "it stands, and can be selected")

-- Each power of the super ragdoll answers the action button, and only when chosen.
local heard = {"beam_loop", "fireball", "ice_charge", "magic_loop", "star", "shock_wave", "gumball", "saw_loop"}
for index, sound in ipairs(heard) do
    local ragdoll = selected("ragdoll_super"):get("RagdollManag")
    assert(#ragdoll.object:all("PowerTrigger") == 0)
    ragdoll.superpow = index
    ragdoll:addskin("ragdoll/hero", 0)
    wait(0.6)
    sounds()
    hud.fire(0.3)
    assert(table.concat(sounds(), " "):find(sound), "power " .. index)
    assert(ragdoll.DMG > 0 and stats().missing_references == 0)
end
