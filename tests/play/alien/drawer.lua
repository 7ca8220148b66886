-- Every alien and outfit comes out of the drawer.
local aliens, hud = require "aliens", require "hud"
scene("WorldScene")
look_at(0, 3, 10)

local outfits = { "armour", "cape", "tuxedo", "swim_ring" }
local crowd = {}
for i, name in ipairs { "alien", "alien_grub", "alien_gill", "alien_ember", "alien_robot" } do
    local root = hud.drag_in(name, i * 4.5 - 19, 4)
    crowd[i] = root:get("Aline")
    wait(0.7)
    for k = 1, math.min(i, #outfits) do
        hud.drag_in(outfits[k], root:child("head"))
        assert(root:child(outfits[k]), name .. " puts on the " .. outfits[k])
        assert(k == 1 or not root:child(outfits[k - 1]), "and takes off what it wore")
    end
end

hud.open_tab("creatures")
hud.switch("titan_switch", true)
hud.switch("flip_switch", true)
local titan = hud.drag_in("alien_grub", 11, 6.5):get("Aline")
table.insert(crowd, titan)
wait(2)
assert(titan.titen and titan.object:child("head").scale_x > 0, "the switches make a titan that faces left")
for _, alien in ipairs(crowd) do assert(aliens.unhurt(alien), "arriving does not hurt " .. alien.object.name) end
screenshot("alien_crowd.png")
