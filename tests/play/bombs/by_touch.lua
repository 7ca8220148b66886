-- Everything in the Bombs tab works by touch, and leaves nothing behind.
local hud = require "hud"
local aliens = require "aliens"

local function heard(name)
    for _, sound in ipairs(sounds()) do
        if sound == name then return true end
    end
end

local function objects_in_play()
    local count = 0
    for _, object in ipairs(objects()) do
        if not object.path:match("^hud/") then count = count + 1 end
    end
    return count
end

local function leaves_nothing(name, play)
    scene("WorldScene")
    hud.entry(name)
    wait(1)
    local objects, joints = objects_in_play(), stats().joints
    sounds()
    play()
    hud.press("clear_world")
    wait(5)
    assert(objects_in_play() == objects and stats().joints == joints, name .. " leaves nothing behind")
end

for _, row in ipairs {
    -- template, the sound of its blast
    {"timed_bomb", "explosions/medium"},
    {"grenade", "explosions/small"},
    {"cluster_bomb", "explosions/small"},
    {"explosive_barrel", "explosions/medium"},
    {"land_mine", "explosions/medium"},
    {"bone_bomb", "bombs/fumes"},
    {"freeze_bomb", "bombs/freeze"},
    {"vortex_bomb", "explosions/medium"},
    {"firecrackers", "bombs/cracker"},
} do
    local name, blast = table.unpack(row)
    leaves_nothing(name, function()
        local bomb = hud.drag_in(name, 0, 3)
        wait(1.5)
        assert(bomb:alive(), name .. " can be put down")
        tap(bomb)
        hud.fire()
        wait(4.2)
        assert(not bomb:alive() and heard(blast), name .. " goes off at the action button")
    end)
end

for _, name in ipairs {"dynamite", "air_bomb"} do
    leaves_nothing(name, function()
        local bomb = hud.drag_in(name, 0, 8)
        wait(2.7)
        assert(not bomb:alive(), name .. " goes off by itself")
    end)
end

for _, row in ipairs {
    -- template, the sound of its hit
    {"bazooka", "explosions/medium"},
    {"heavy_gun", "bombs/heavy_gun"},
    {"grenade_launcher", "explosions/small"},
    {"thumper", "bombs/shock_wave"},
    {"frost_launcher", "bombs/freeze"},
} do
    local name, hit = table.unpack(row)
    for _, way in ipairs {1, -1} do
        leaves_nothing(name, function()
            local root, shooter = aliens.stand(-8 * way, way < 0)
            local target = aliens.stand(8 * way)
            hud.drag_in(name, root:child("belly"))
            wait(1)
            tap(root:child("head"))
            local victim, start = target:get("Aline"), target:child("chest").x
            hud.fire()
            wait(1.6)
            local struck = victim.HP < 15 or #target:all("fixjointofice") > 0 or not aliens.unhurt(victim)
                or (target:child("chest").x - start) * way > 1
            assert(heard(hit) and struck, name .. " hits what its holder faces")
            assert(aliens.unhurt(shooter), name .. " spares its holder")
        end)
    end
end
assert(stats().missing_references == 0 and #logs("warning") == 0)
