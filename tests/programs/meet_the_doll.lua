-- Finds the character of paint_a_doll.lua again, in a new run of the game.
local editor, hud = require "editor", require "hud"

scene("WorldScene")
local doll = hud.drag_in("saved", 0, 3)
assert(not hud.control("nothing_saved").active)
wait(1)
local painted = assert(io.open("painted", "rb")):read("a")
for _, part in ipairs(doll:all("damgeparts")) do assert(editor.sheet(part.object) == painted, part.object.name) end
assert(doll:child("fireball_power").active, "it has its power")

doll:child("head"):get("damgeparts"):hit {x = 0, y = 4.5}
wait(2)
assert(doll:child("head").y > 4, "it is immortal")
assert(stats().missing_references == 0 and #logs("warning") == 0)
