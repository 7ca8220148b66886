-- What each kind of dangerous body does to an alien's part that it meets.
local aliens = require "aliens"

-- An alien that nothing but these components can hurt.
local function target(x, template)
    local root, alien = aliens.stand(x, false, template)
    alien.colpower = {1e6, 1e6}
    return root, alien
end

local function wounded(root)
    for _, part in ipairs(root:all("AlineParts")) do
        if part.xxx < 5 then return true end
    end
end

local function outcome(root)
    return #root:all("AlineParts") < 14 and "burst" or wounded(root) and "wound" or "nothing"
end

local wounds, bursts = "{alindmg: 1, alineexp: 999}", "{alindmg: 1, alineexp: 2}"
local titanWounds, titanBursts = "{_lindmg: 1, _expalin: 999}", "{_lindmg: 1, _expalin: 2}"
local cases = {
    {"CAPCOLLIDER: {alindmg: 999}", "nothing"},
    {"CAPCOLLIDER: " .. wounds, "wound"},
    {"CAPCOLLIDER: " .. bursts, "burst"},
    {"CAPCOLLIDER: " .. wounds, "nothing", flag = "super"},
    {"CAPCOLLIDER: " .. bursts, "wound", flag = "super"},
    {"DANOCOLIDER: " .. wounds, "wound", flag = "super"},
    {"TITENCOLITION: " .. titanWounds, "wound"},
    {"TITENCOLITION: " .. titanBursts, "burst"},
    {"TITENCOLITION: " .. titanWounds, "nothing", flag = "titen"},
    {"TITENCOLITION: " .. titanBursts, "wound", flag = "titen"},
    {"aglzim: {pow: 1}", "wound"},
    {"aglzim: {pow: 999}", "nothing"},
    {"TITINPQNCH: {vl: 1}", "nothing"},
    {"TITINPQNCH: {vl: 1}", "wound", tag = "titn"},
}

local function throw_ball(component, x, y)
    build(("{position: [%f, %f], Body: {mass: 2, gravityScale: 0, velocity: [12, 0]}, CircleCollider: {}, %s}")
        :format(x, y, component))
    wait(0.3)
end

scene("WorldScene")
look_at(0, 7, 14)
local function clear()
    find("world"):get("destroytrach"):delt()
    frames(2)
end

for _, case in ipairs(cases) do
    local root, alien = target(0)
    if case.flag then alien[case.flag] = true end
    if case.tag then root:child("head").tag = case.tag end
    throw_ball(case[1], -2.5, 5.2)
    assert(outcome(root) == case[2], case[1] .. " on " .. (case.flag or "an alien") .. " gives " .. outcome(root))
    clear()
end

for component, cuts in pairs {["DANOCOLIDER: " .. wounds] = true, ["TITENCOLITION: " .. titanBursts] = true,
                              ["TITENCOLITION: " .. titanWounds] = false, ["CAPCOLLIDER: " .. bursts] = false} do
    local dinosaur = spawn("dinosaur", 0, 3.2):get("dainomanger")
    local strength = dinosaur.orgforc
    throw_ball(component, -2.5, 1.2)
    assert((dinosaur.orgforc < strength) == cuts, component .. " on a dinosaur")
    clear()
end

local victim, alien = target(3)
local swung = target(-6)
press(swung:child("head"))
move_to(-14, 6, 0.6)
move_to(12, 5, 0.4)
wait(0.2)
release()
assert(outcome(victim) ~= "nothing", "an alien swung by the finger hurts what it hits")
clear()

victim, swung = target(3), target(-3)
aliens.throw(swung, 60, 0)
wait(0.4)
assert(outcome(victim) == "nothing", "one that flies free does not")
clear()

victim, alien = target(0)
spawn("buzz_saw", -3.5, 5):get("Body").type = "static"
wait(0.9)
assert(wounded(victim) and alien.up_targ < 5, "the saw cuts what it touches")
clear()

for _, name in ipairs {"mace", "shield"} do
    victim = target(0)
    spawn(name, -6, 5.3):get("Body").velocity = {25, 0}
    wait(0.4)
    assert(outcome(victim) ~= "nothing", "a thrown " .. name .. " hurts")
    clear()
end

local titan = aliens.stand(0, false, "titan")
wait(2)
assert(titan:child("foot").y > 0, "a standing titan leaves the ground whole")
for _, terrain in ipairs(all("tilemapexp")) do terrain.power = 1e6 end
aliens.throw(titan, 0, -45)
local lowest = 0
for _ = 1, 30 do
    frames(1)
    lowest = math.min(lowest, titan:child("foot").y)
end
assert(lowest < -1, "a stamping one breaks it")
assert(stats().missing_references == 0 and #logs("warning") == 0)
