-- The ground bears ordinary things, breaks under heavy ones, and swallows what stood on it.
local hud = require "hud"
scene("WorldScene")
local terrain = find("terrain")
local function tiles() return terrain:get("TileMap"):tileCount() end
local whole = tiles()

local crate = hud.drag_in("crate", -6, 11)
wait(2)
assert(math.abs(crate.y - 1) < 0.1 and tiles() == whole, "a dropped crate leaves the lawn whole")

hud.drag_in("anvil", 6, 11)
wait(2)
assert(tiles() < whole, "a dropped anvil breaks it")
local broken = tiles()
hud.drag_in("anvil", 14, 2.7)
wait(2)
assert(tiles() < broken, "so does one dropped from two units up")

local objects = stats().objects
terrain:get("tilemapexp"):exptile({-6, -0.2}, 7, 7)
wait(2)
assert(crate.y < -2, "the crate falls into the hole")
assert(stats().objects <= objects, "the crumbs clear themselves away")

local muncher = spawn("rock_muncher", 20, 2)
wait(4)
assert(muncher.y < -2, "the muncher digs itself in")
assert(stats().missing_references == 0)

-- Plates of armour and a giant's fists break it when they strike hard, but standing and walking leave it whole.
for _, name in ipairs {"ragdoll_knight", "ragdoll_titan"} do
    scene("WorldScene")
    terrain = find("terrain")
    whole = tiles()
    local head = hud.drag_in(name, -6, name == "ragdoll_titan" and 6.4 or 3.2):child("head")
    wait(2)
    look_at(head.x, 3, 12)
    hud.select(head)
    hud.press("walk")
    wait(4)
    assert(head.x > 0 and tiles() == whole, name .. " walks without digging")
end
