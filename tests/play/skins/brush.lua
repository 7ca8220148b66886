-- The brush, the eraser, the palette and the gallery.
local editor = require "editor"
scene("SkinEditor")
local rag, size, opacity = find("rag"), find("size_slider"):get("Slider"), find("opacity_slider"):get("Slider")
size.min = 0

--- Touches a texel for one frame. Returns how many texels changed, and their extent about the one touched.
local function dab(x, y)
    local before = editor.sheet(rag)
    local px, py = to_screen(editor.point(x, y))
    touch(0, "down", px, py)
    frames(1)
    touch(0, "up", px, py)
    frames(1)
    local after, count, low, high = editor.sheet(rag), 0, 0, 0
    for j = -8, 8 do
        for i = -8, 8 do
            local at = ((y + j) * 400 + x + i) * 4
            if before:sub(at + 1, at + 4) ~= after:sub(at + 1, at + 4) then
                count, low, high = count + 1, math.min(low, i, j), math.max(high, i, j)
            end
        end
    end
    return ("%d from %d to %d"):format(count, low, high)
end

for _, case in ipairs {
    {tool = "brush", size = 0, at = {130, 300}, expected = "0 from 0 to 0"},
    {tool = "brush", size = 1, at = {130, 300}, expected = "1 from 0 to 0"},
    {tool = "brush", size = 2, at = {130, 320}, expected = "4 from -1 to 0"},
    {tool = "brush", size = 3, at = {130, 340}, expected = "23 from -3 to 2"},
    {tool = "brush", size = 3, at = {300, 100}, expected = "0 from 0 to 0"}, -- Outside the silhouette.
    {tool = "brush", size = 3, at = {250, 490}, expected = "23 from -3 to 2"}, -- Anywhere round the hair.
    {tool = "eraser", size = 3, at = {130, 360}, expected = "36 from -3 to 2"},
} do
    tap(find(case.tool .. "_button"))
    size.value = case.size
    local found = dab(table.unpack(case.at))
    assert(found == case.expected, ("%s of size %d changed %s"):format(case.tool, case.size, found))
end
assert(table.concat(sounds(), " "):find("interface/swish"), "strokes are heard")

editor.pick_colour(1)
opacity.value = 0.4
dab(130, 360)
assert(table.concat({editor.texel(130, 360)}, " ") == "102 102 102 255", "thin white over nothing is an opaque grey")

local before = editor.sheet(rag)
drag(size, editor.point(130, 400))
assert(editor.sheet(rag) == before, "a finger that slides off a slider paints nothing")

local cheek = editor.texel(150, 410)
editor.wear("extras", 2)
assert(editor.texel(150, 410) == cheek and editor.texel(140, 440) < 100, "sunglasses leave the rest of the face alone")
local worn = editor.sheet(find("ch3r"))
editor.wear("hair", 2)
assert(select(4, editor.texel(250, 490)) == 0, "new hair replaces all of the old")
assert(editor.sheet(find("ch3r")) ~= worn, "and the dancing doll wears it")

tap(find("back_button"))
frames(1)
assert(scene() == "WorldScene")
local hud = require "hud"
local unsaved = hud.drag_in("saved", 0, 3)
assert(unsaved:get("RagdollManag").superpow == 0, "a slot that was never saved gives an ordinary ragdoll")
assert(stats().missing_references == 0 and #logs("warning") == 0)
