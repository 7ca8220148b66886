-- Makes a character by touch, and leaves a copy of its texels for meet_the_doll.lua.
local editor, hud = require "editor", require "hud"

scene("WorldScene")
hud.open_tab("saved")
assert(hud.control("nothing_saved").active)
hud.press("editor")
frames(1)
for page, n in pairs {outfits = 4, faces = 2, hair = 3} do editor.wear(page, n) end
editor.pick_colour(17)
press(editor.point(100, 360))
move_to(editor.point(160, 300))
release()
tap(find("immortal_switch"))
tap(find("fireball_power"))
assert(io.open("painted", "wb")):write(editor.sheet(find("rag"))):close()
editor.save()
