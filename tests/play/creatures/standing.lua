-- Dragged from the drawer facing either way, every creature stands for a minute: unhurt, steady and on its spot.
local hud = require "hud"

for _, kind in ipairs(require "creatures") do
    scene("WorldScene")
    look_at(0, 5, 12)
    local pair = {}
    for i, x in ipairs {9, -9} do
        hud.switch("flip_switch", i == 2)
        pair[i] = {root = hud.drag_in(kind.entry, x, kind.drop)}
        pair[i].part = pair[i].root:child(kind.part)
    end
    wait(4)
    for _, one in ipairs(pair) do one.x = one.part.x end

    for second = 5, 60 do
        wait(1)
        for _, one in ipairs(pair) do
            local when, part = kind.entry .. " at " .. second .. " s ", one.part
            assert(part.y > kind.height[1] and part.y < kind.height[2], when .. "has its " .. kind.part .. " at " .. part.y)
            assert(kind.unhurt(one.root), when .. "is hurt")
            if not kind.roams then
                local velocity = part:get("Body").velocity
                assert(math.abs(part.x - one.x) < 1, when .. "has drifted")
                assert(math.abs(velocity.x) + math.abs(velocity.y) < (kind.sway or 1.5), when .. "trembles")
            end
        end
    end
end
assert(stats().missing_references == 0 and #logs("warning") == 0)
