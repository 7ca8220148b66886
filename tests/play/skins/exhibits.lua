local editor, workshop = require "editor", require "workshop"

scene("SkinEditor")
tap(find("human_button"))
local human = find("human")
local unpainted = editor.sheet(human)
press(-1, 1)
move_to(2, 1, 0.3)
release()
local painted = editor.sheet(human)
assert(painted ~= unpainted)
screenshot("skins_human.png")
editor.save()

local stage = workshop.visit("changing_room_exhibit")
tap(stage:child("slot_2"))
assert(editor.sheet(stage:child("chest")) == unpainted, "an empty slot changes nothing")
tap(stage:child("slot_1"))
for _, part in ipairs(stage:all("DrawLines")) do assert(editor.sheet(part.object) == painted, part.object.name) end
screenshot("skins_changing_room.png")

local function alpha(object, x, y)
    local width, _, bytes = texels(object)
    return bytes:byte((y * width + x) * 4 + 4)
end

local foil = workshop.visit("scratch_card_exhibit"):child("foil")
press(foil.x - 1, foil.y)
move_to(foil.x + 1, foil.y, 0.3)
release()
assert(alpha(foil, 100, 80) == 0 and alpha(foil, 100, 125) == 255, "the foil goes where it is rubbed")
screenshot("skins_scratch_card.png")

local sheet = workshop.visit("pantograph_exhibit"):child("sheet")
press(sheet.x + 0.1, sheet.y + 0.1)
move_to(sheet.x + 0.9, sheet.y + 0.6, 1)
release()
assert(alpha(sheet, 25, 25) == 255, "a tenth of the square is a tenth of the sheet")
screenshot("skins_pantograph.png")

local corner = workshop.visit("magnifier_exhibit"):child("corner")
assert(texels(corner) == 28, "it has its own copy of its region")
screenshot("skins_magnifier.png")

stage = workshop.visit("export_exhibit")
tap(stage:child("export"))
for n = 0, 2 do
    local file <close> = assert(io.open(("%s/Resources/seveimage/skin%d.png"):format(data_folder(), n), "rb"))
    assert(file:read(4) == "\x89PNG")
end
screenshot("skins_export.png")
assert(stats().missing_references == 0 and #logs("warning") == 0)
