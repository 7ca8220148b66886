-- Whichever way a gun lies, the hand that takes it holds it facing the way its holder faces: it shoots ahead and
-- never into the holder. For every holder, every road into the hand, and either facing.
local aliens = require "aliens"
local hud = require "hud"

local function uncut(root)
    for _, sprite in ipairs(root:all("CuttableSprite")) do
        if sprite.damaged then return false end
    end
    return true
end

local holders = {
    {template = "alien", owner = "Aline", part = "head", roads = {"grab", "space", "drawer", "addwap"},
     face = function(root, side) if side < 0 then root:get("Aline"):shengfaceb() end end,
     unhurt = function(root) return aliens.unhurt(root:get("Aline")) end},
    -- Its arm aims only once the popup's Grab has been pressed, with or without something in reach.
    {template = "ragdoll", owner = "RagdollManag", part = "head", roads = {"popup", "space", "addwap"}, aims = true,
     face = function(root, side) if side > 0 then root:get("RagdollManag"):flip() end end,
     unhurt = function(root) return uncut(root) and root:get("RagdollManag").DMG > 0 end},
    {template = "dinosaur", owner = "dainomanger", part = "torso", roads = {"grab"},
     face = function(root, side) if side < 0 then root:get("dainomanger"):flipdaino() end end,
     unhurt = function(root) return uncut(root) and root:get("dainomanger").orgforc == 42 end},
}

local function take(holder, road, root, gun)
    if road == "grab" or road == "popup" then
        hud.select(root:child(holder.part))
        hud.press(road == "grab" and "hand" or "grab")
        hud.close_popup()
    elseif road == "space" then
        key("Space")
    elseif road == "drawer" then
        hud.drag_in("pistol", root:child("belly"))
        hud.press("close_drawer")
    else
        root:child("palm"):get("grab"):addwap(gun)
        gun:destroy()
    end
    wait(0.5)
end

scene("WorldScene")
look_at(0, 3, 9)
for _, holder in ipairs(holders) do
    for _, road in ipairs(holder.roads) do
        for _, side in ipairs {1, -1} do
            -- The drawer hands over a new gun, which lies neither way.
            for _, lying in ipairs(road == "drawer" and {1} or {1, -1}) do
                local case = string.format("%s by %s, facing %s, gun lying %s", holder.template, road,
                                           side > 0 and "right" or "left", lying > 0 and "plain" or "mirrored")
                local root = spawn(holder.template, 0, 3.2)
                holder.face(root, side)
                wait(1.5)
                if holder.aims then
                    hud.select(root:child(holder.part))
                    hud.press("grab")
                    hud.close_popup()
                end
                local palm = root:child("palm")
                local gun = road ~= "drawer" and spawn("pistol", palm.x + 0.3 * side, 0.6)
                if gun then
                    gun.scale_x = lying
                    wait(0.5)
                end

                take(holder, road, root, gun)
                local held = assert(root:get(holder.owner).wapp, case .. ": it takes the gun")
                drag(root:child("hand") or root:child("claw"), palm.x + 3 * side, palm.y + 0.3, 0.4)
                wait(1)
                tap(held)
                hud.fire()
                local line = held:get("LineRenderer")
                assert(line.enabled and (line.points[2].x - held.x) * side > 5, case .. ": it shoots ahead")
                wait(1)
                assert(holder.unhurt(root), case .. ": it is unhurt")
                find("world"):get("destroytrach"):delt()
                frames(2)
            end
        end
    end
end
assert(stats().missing_references == 0)
