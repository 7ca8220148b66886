-- One tool at a time, and the two that work on tiles.
local hud = require "hud"

scene("WorldScene")
local tools = find("tools"):children()
for _, chosen in ipairs(tools) do
    hud.press(chosen.name)
    for _, tool in ipairs(tools) do
        local lit = hud.control(tool.name .. "_button"):get("Image").color.r > 0.9
        assert(tool.active == (tool == chosen) and lit == tool.active, "only " .. chosen.name .. " is on and lit")
    end
end

hud.press("brick_tool")
press(-3, 4.2)
move_to(3, 4.2, 0.5)
release()
local crate = spawn("crate", 0, 7)
wait(1)
assert(crate.y > 5, "laid bricks carry a crate")
screenshot("bricks.png")

hud.press("dig_tool")
sounds()
hud.open_tab("guns")
assert(#sounds() == 1, "a tap on the drawer only clicks, and digs no hole behind it")
press(-3, 4.2)
move_to(3, 4.2, 0.5)
release()
wait(1)
assert(crate.y < 1.2, "the crate falls when they are erased")
