local aliens = require "aliens"
local hud = require "hud"

scene("WorldScene")

local function picture(part) return (select(3, texels(part))) end

-- What a chest looks like in each of the two layers.
local model = aliens.stand(-12)
local skin, layers = picture(model:child("chest")), {}
for _, layer in ipairs {"flesh", "bones"} do
    model:child("chest"):get("AlineParts"):injector("alien/sprout_" .. layer, false)
    layers[layer] = picture(model:child("chest"))
end
local step = model:child("chest"):get("ignoet").fireRate
model:destroy()

local function inject(part, flesh)
    local injection = part:add("addinject")
    injection._tex1, injection._Tex2 = flesh, "alien/sprout_bones"
    injection.inject = true
    return injection
end

local function ignite(chest)
    hud.select(chest)
    hud.press("ignite")
    hud.close_popup()
end

-- Fire and acid flood with flesh after five steps and with bone after eleven; an injection after eight and seventeen.
for _, case in ipairs {
    {name = "fire", start = ignite, flesh = 5 * step, bones = 11 * step, health = 5},
    {name = "acid", start = function(chest) chest:get("asidscript"):asi() end, flesh = 5 * step, bones = 11 * step,
     health = 5},
    {name = "injection", start = function(chest) inject(chest, "alien/sprout_flesh") end, flesh = 4, bones = 8.5, health = 2},
} do
    local root, alien = aliens.stand(0)
    local chest = root:child("chest")
    case.start(chest)
    local started = game_time()
    for _, layer in ipairs {"flesh", "bones"} do
        local before = picture(chest)
        wait(1.5)
        assert(picture(chest) ~= before and alien.live, case.name .. " eats at a living alien")
        while picture(chest) ~= layers[layer] and game_time() < started + 10 do frames(1) end
        assert(math.abs(game_time() - started - case[layer]) < 0.35, case.name .. " floods with " .. layer .. " on time")
    end
    assert(not alien.live and alien.up_targ == case.health, case.name .. " kills")
    wait(2.5)
    assert(#root:all("ParticleSystem") == 1, "only the idle shock sparks are left after " .. case.name)
    root:destroy()
end

local root, alien = aliens.stand(0)
inject(root:child("chest"), "particles/dot").ignortime = 0
inject(root:child("head"), nil).ignortime = 0
wait(1.5)
assert(picture(root:child("chest")) == skin and aliens.unhurt(alien), "a small or missing sheet leaves it idle")

root:child("hand"):add("addinject"):cracstarter(0.5)
wait(0.4)
assert(alien.stylbody, "a crack waits")
wait(0.2)
assert(not alien.stylbody, "and then tears the part off")

alien:ignetfire()
wait(1)
root:child("belly"):destroy()
wait(6)
assert(picture(root:child("chest")) == layers.bones, "the rest burns on when a part is gone")
assert(stats().missing_references == 0 and #logs("warning") == 0)
