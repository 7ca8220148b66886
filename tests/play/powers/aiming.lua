-- A power follows the hand that is dragged: pointed at the ground, it digs.
local hud = require "hud"

local function tiles()
    local count = 0
    for _, map in ipairs(all("TileMap")) do count = count + map:tileCount() end
    return count
end

for _, power in ipairs(require "powers") do
    if power.digs then
        scene("WorldScene")
        local owner = spawn(power.entry, 0, 3.2)
        wait(1)
        local before = tiles()
        press(owner:child("hand"))
        move_to(1.4, power.low_aim or 2.3, 0.3)
        wait(0.3)
        local x, y = to_screen(hud.control("action_button"))
        touch(1, "down", x, y)
        wait(0.6)
        touch(1, "up", x, y)
        release()
        wait(power.settle or 0)
        assert(tiles() < before, power.entry .. " digs where it points")
    end
end
