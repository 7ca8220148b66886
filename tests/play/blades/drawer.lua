-- Every blade and syringe can be dragged in, selected, flipped, frozen and deleted, loose or stuck in an alien.
local aliens, blades, hud = require "aliens", require "blades", require "hud"

local function handle(item, button)
    assert(hud.select(item) == item, item.name .. " can be selected")
    hud.press(button)
    wait(0.3)
end

scene("WorldScene")
hud.open_tab("blades")
for _, name in ipairs {"knife", "sword", "sabre", "axe", "cleaver", "spear", "throwing_star", "throwing_knife", "melon",
                       "target_board", "syringe", "tearing_syringe", "healing_syringe", "morphing_syringe",
                       "venom_dart"} do
    local before = stats().objects
    local item = hud.drag_in(name, 0, name == "target_board" and 1.7 or 1.2)
    wait(1.2)
    for _, button in ipairs {"flip", "freeze", "delete"} do handle(item, button) end
    wait(1)
    assert(not item:alive() and stats().objects <= before, name .. " leaves something behind")
end

for _, name in ipairs {"knife", "spear"} do
    scene("WorldScene")
    local root, alien = aliens.stand(2)
    local item = blades.throw(name, root:child("head"))
    alien:heel()
    wait(2)
    handle(item, "flip")
    alien:shengfaceb()
    wait(2)
    assert(alien.live and alien.stylbody and blades.speed(root:child("head")) < 1, name .. " harms when flipped")
end
assert(stats().missing_references == 0 and #logs("warning") == 0)
