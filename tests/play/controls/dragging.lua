-- The finger on bodies, and on the drawer's entries.
local hud = require "hud"
scene("WorldScene")

local alien = hud.drag_in("alien", -6, 3.3)
wait(1)
for _, name in ipairs {"hand", "belly", "chest"} do
    tap(alien:child(name))
    assert(hud.selection().name == name, "among overlapping parts a finger takes the one it is aimed at")
    wait(0.3)
end
local head = alien:child("head")
press(head)
move_to(-6, 10, 0.6)
wait(0.3)
assert(head.y > 9 and alien:get("Aline").catsh and head:get("BONANIM").ani, "a finger lifts an alien")
local x, y = to_world(to_screen(hud.control("clear_world_button")))
local joints = stats().joints
move_to(x, y, 0)
frames(1)
assert(not alien:get("Aline").catsh and not head:get("BONANIM").ani and stats().joints < joints,
       "sliding onto the interface lets go")
release()
assert(alien:alive(), "and presses no button")
hud.press("clear_world")

local crate = hud.drag_in("crate", 0, 1.1)
time_scale(0)
drag(crate, 5, 6, 0.1)
assert(math.abs(crate.x - 5) < 0.01 and math.abs(crate.y - 6) < 0.01, "with time stopped it goes straight to the finger")
assert(not hud.drag_in("pistol", crate), "a gun dropped on a crate is not created")
time_scale(1)
hud.close_popup()

hud.open_tab("creatures")
hud.switch("flip_switch", true)
assert(hud.drag_in("pistol", -4, 4).scale_x < 0, "the flip switch reaches the tabs that were closed")
hud.switch("flip_switch", false)
assert(hud.drag_in("pistol", -8, 4).scale_x > 0)
assert(hud.drag_in("surprise", 9, 4))

hud.press("clear_world")

hud.switch("titan_switch", true)
local titan = hud.drag_in("alien", -6, 6.4)
hud.switch("titan_switch", false)
alien = hud.drag_in("alien_grub", 4, 3.3)
for _, wearer in ipairs {titan, alien} do assert(not hud.drag_in("cape", wearer:child("chest"))) end
assert(titan:get("Aline").titen and not titan:child("cape") and alien:child("cape"), "outfits fit all but titans")
hud.drag_in("tuxedo", alien:child("chest"))
hud.drag_in("pistol", alien:child("chest"))
assert(alien:child("tuxedo") and not alien:child("cape") and alien:get("Aline").wapp, "an outfit is not in the way")
assert(hud.drag_in("cape", 10, 5), "an outfit dropped in the open lies loose")
hud.press("clear_world")

tap(hud.entry("crate"))
local tip = find("drag_tip"):get("Text")
assert(tip.color.a > 0.9 and #find("world"):children() == 0, "a tap on an entry only tells how to use it")
frames(100)
assert(tip.color.a == 0)

hud.open_tab("guns")
local list = hud.control("guns_page"):get("ScrollList")
hud.swipe(800, 70, 500, 80)
assert(list.scroll > 200 and #find("world"):children() == 0, "dragging along the list scrolls it, and spawns nothing")

press(hud.entry("rifle"))
move_to(0, 6, 0.1)
assert(find("world"):get("destroytrach").drag)
lose_focus()
frames(2)
release()
assert(not find("world"):get("destroytrach").drag and #find("world"):children() == 0, "a cancelled drag spawns nothing")

hud.press("close_drawer")
assert(not find("drawer") and hud.drag_in("ball", 0, 5), "the drawer folds away and comes back")
assert(stats().missing_references == 0)
