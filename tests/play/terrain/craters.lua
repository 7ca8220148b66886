-- A hole in the ground shows the earth behind it, in the shade of the ground along its upper and left sides.
local hud = require "hud"
local looks = require "looks"
scene("WorldScene")
local map = find("terrain"):get("TileMap")
local anvil = hud.drag_in("anvil", 4, 11)
wait(2)
drag(anvil, 12, 4, 1)
wait(1)
look_at(4, -1, 4)
local color = looks.shoot("crater.png")

-- The cells of the hole, by the world points of their lower left corners.
local holes = {}
for x = 2, 6, 0.5 do
    for y = -4, -0.5, 0.5 do
        local cell = map:cellAt({ x = x + 0.25, y = y + 0.25 })
        if map:tile(cell) == 0 then holes[#holes + 1] = { x = x, y = y } end
    end
end
assert(#holes >= 8, "the anvil breaks the lawn")

local function solid(x, y) return map:tile(map:cellAt({ x = x, y = y })) ~= 0 end
local middles, shaded, lit = {}, {}, {}
for _, hole in ipairs(holes) do
    middles[#middles + 1] = color(hole.x + 0.25, hole.y + 0.25)
    if solid(hole.x - 0.25, hole.y + 0.25) then shaded[#shaded + 1] = color(hole.x + 0.04, hole.y + 0.25) end
    if solid(hole.x + 0.75, hole.y + 0.25) then lit[#lit + 1] = color(hole.x + 0.46, hole.y + 0.25) end
end
local wall, shade, lip = looks.mean(middles), looks.mean(shaded), looks.mean(lit)
assert(wall.r > 115 and wall.r > wall.b + 40, "the hole shows earth, not a dark gap")
assert(#shaded > 0 and #lit > 0 and shade.r + 30 < lip.r, "its sides are shaded toward the light")
