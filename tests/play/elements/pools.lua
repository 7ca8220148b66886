local hud = require "hud"

scene("WorldScene")

local function heard(name) return table.concat(sounds(), " "):find(name) ~= nil end

for _, case in ipairs {
    {pool = "water", splash = "elements/splash", lives = true, crateLasts = math.huge},
    {pool = "acid", splash = "elements/acid_splash", lives = false, crateLasts = 10},
    {pool = "lava", splash = "elements/lava_splash", lives = false, crateLasts = 1.5},
} do
    local pool = find(case.pool)
    look_at(pool.x, pool.y, 9)
    sounds()
    local root = spawn("alien", pool.x, 2.5)
    local crate = spawn("crate", pool.x - 4, 0.3)
    local entered = game_time()
    wait(1)
    assert(heard(case.splash), case.pool .. " splashes")
    assert(hud.select(crate) == crate, "a thing in " .. case.pool .. " can be selected")
    hud.close_popup()
    screenshot(case.pool .. "_pool.png")

    while crate:alive() and game_time() < entered + 11 do frames(1) end
    local lasted = crate:alive() and math.huge or game_time() - entered
    assert(lasted == case.crateLasts or math.abs(lasted - case.crateLasts) < 0.4, "a crate lasts " .. lasted)
    assert(crate:alive() or #find("trash"):all("Body") > 1, "and leaves its pieces")
    wait(math.max(0, entered + 8 - game_time()))
    assert(root:get("Aline").live == case.lives, "an alien in " .. case.pool)
    hud.press("clear_world")
end

local lava = find("lava")
local dinosaur = spawn("dinosaur", lava.x + 1, 2.5)
wait(1)
assert(dinosaur:get("dainomanger").orgforc == 0, "lava fells a dinosaur")
dinosaur:destroy()
local anvil = spawn("anvil", lava.x, 0)
wait(29.5)
assert(anvil:alive(), "an anvil lasts half a minute in lava")
wait(1)
assert(not anvil:alive(), "and no longer")

local water = find("water")
local gun = spawn("laser_gun", water.x - 2, 2, -90)
gun:get("Body").type = "static"
wait(1)
sounds()
gun:get("lasergunmanger"):shoot()
frames(1)
assert(heard("elements/splash"), "a laser splashes")
assert(stats().missing_references == 0 and #logs("warning") == 0)
