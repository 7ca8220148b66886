-- Paint guns and beam weapons answer the action button, lying and held, and stop when it is let go.
local aliens, hud, workshop = require "aliens", require "hud", require "workshop"

local function played(pattern)
    local count = 0
    for _, name in ipairs(sounds()) do
        if name:match(pattern) then count = count + 1 end
    end
    return count
end

local weapons = {
    -- template, its sound, how often that starts while the button is held for 1.1 s
    {"paint_pistol", "paint_", 4}, {"paint_smg", "paint_", 14}, {"paint_blaster", "paint_", 11},
    {"paint_shotgun", "paint_", 2}, {"paint_rifle", "paint_", 5}, {"paint_sniper", "paint_", 1},
    {"push_beam", "push_loop", 1}, {"pulse_beam", "pulse_loop", 1}, {"cutting_beam", "cutting_loop", 1},
    {"storm_caller", "thunder", 2},
}
for _, row in ipairs(weapons) do
    local name, sound, times = table.unpack(row)
    for _, held in ipairs {false, true} do
        scene("WorldScene")
        build "{extends: bedrock_tiles, position: [5, 0], TileMap: {patches: [{tile: x, rect: [0, 0, 4, 30]}]}}"
        local alien
        if held then
            local root
            root, alien = aliens.stand(-8)
            hud.drag_in(name, root:child("head"))
            wait(0.5)
            tap(root:child("head"))
        else
            local weapon = hud.drag_in(name, -6, 1)
            wait(0.8)
            tap(weapon)
        end
        local objects = stats().objects
        sounds()
        hud.fire(1.1)
        local count = played(sound)
        assert(count <= times and count >= times * 0.9, ("%s fires %d times"):format(name, count))
        wait(2.5)
        assert(stats().objects == objects and stats().voices == 0, name .. " does not stop")
        assert(not held or aliens.unhurt(alien), name .. " hurts its owner")
    end
end

-- Everything but the cutting beam moves a thing in its way.
for _, row in ipairs(weapons) do
    scene("WorldScene")
    local weapon, tyre = spawn(row[1], -6, 0.35), spawn("tyre", 1, 0.9)
    wait(0.5)
    tap(weapon)
    hud.fire(0.3)
    wait(0.5)
    assert((math.abs(tyre.x - 1) > 0.3) == (row[1] ~= "cutting_beam"), row[1] .. " moves the tyre to " .. tyre.x)
end

scene("WorldScene")
local caller = spawn("storm_caller", 0, 20, 90)
frames(2)
caller:get("OBJECTS"):One()
assert(not find("storm_bolt"), "no lightning until the sight has touched something")

local stage = workshop.visit("wave_exhibit")
drag(stage:child("right_emitter"), stage.x + 3, 4)
frames(1)
local points, globe = stage:child("wave"):get("LineRenderer").points, stage:child("right_emitter"):child("globe")
assert(#points == 50 and math.abs(stage.x + points[50].x - globe.x) < 0.01, "the wave follows its ends")

for _, push in ipairs {function() key("K", 1) end, function() tap(stage:child("push_on")) wait(1) end} do
    scene("Workshop")
    stage = workshop.visit("pusher_exhibit")
    local crate = stage:child("crate")
    local x = crate.x
    push()
    assert(crate.x > x + 1, "the pusher pushes")
end
workshop.visit("knife_throwing_exhibit")
assert(not find("pusher_glow"), "its glows go with it")
assert(stats().missing_references == 0 and #logs("warning") == 0)
