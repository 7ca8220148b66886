-- Every power, on a character dragged from the drawer, facing either way: it does its job and spares its owner.
local hud = require "hud"

local function unhurt(owner)
    local alien, ragdoll = owner:get("Aline"), owner:get("RagdollManag")
    if alien then return alien.live and alien.stylbody and alien.up_targ == 5 * owner.scale_y end
    for _, sprite in ipairs(owner:all("CuttableSprite")) do
        if sprite.damaged then return false end
    end
    return not ragdoll or ragdoll.DMG > 0
end

for _, power in ipairs(require "powers") do
    for _, side in ipairs {1, -1} do
        local case = ("%s facing %s"):format(power.entry, side > 0 and "right" or "left")
        scene("WorldScene")
        look_at(0, 5, 12)
        hud.open_tab("powers")
        hud.switch("flip_switch", side < 0)
        local owner = hud.drag_in(power.entry, -5 * side, power.drop or 3.2)
        local x = ((power.reach or 8) - 5) * side
        local target = spawn(power.target or "alien", x, 3.2)
        target.y = 3.2 * target.scale_y
        wait(1.5)
        assert(not power.works(target, x, owner), case .. " does nothing unasked")

        tap(power:handle(owner))
        wait(0.3)
        power:work(owner, target)
        wait(power.settle or 0.5)
        assert(power.works(target, x, owner), case .. " works")
        assert(unhurt(owner), case .. " spares its owner")
        assert(stats().missing_references == 0 and #logs("warning") == 0, case .. " runs cleanly")
    end
end
