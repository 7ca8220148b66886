local workshop = require "workshop"
local function tiles(map) return map:get("TileMap"):tileCount() end

for _, tool in ipairs {"muncher", "wrecking_anvil", "disruptor"} do
    local stage = workshop.visit("wreckers_exhibit")
    local mound, wrecker = stage:child("mound"), stage:child(tool)
    local before = tiles(mound)
    wait(0.3)
    drag(wrecker, wrecker.x, 8, 0.4)
    drag(wrecker, mound.x + 3, 3, 0.25)
    wait(0.5)
    assert(tiles(mound) < before, tool .. " breaks the mound")
    tap(find("replay_button"))
end

local stage = workshop.visit("demolition_exhibit")
local wall = stage:child("brick_wall")
for _ = 1, 2 do
    local before = tiles(wall)
    tap(stage:child("blast"))
    assert(tiles(wall) < before - 20, "every press blasts the wall")
end

stage = workshop.visit("eraser_exhibit")
local mosaic = stage:child("mosaic")
assert(tiles(mosaic) == 20 * 8, "the mosaic is laid")
press(mosaic.x + 0.25, 1.25)
move_to(mosaic.x + 2.75, 1.25, 0.3)
release()
assert(tiles(mosaic) == 20 * 8 - 6, "a finger rubs out the cells it crosses")

stage = workshop.visit("brush_exhibit")
local drawing = stage:child("drawing")
assert(tiles(drawing) == 0, "touches on the interface paint nothing")
press(drawing.x + 0.25, 2.25)
move_to(drawing.x + 2.75, 2.25, 0.3)
release()
assert(tiles(drawing) == 6, "a finger lays the cells it crosses")
