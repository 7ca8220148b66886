-- Selecting, and every button of the popup.
local hud = require "hud"
scene("WorldScene")

local crate = spawn("crate", 6, 1)
wait(0.3)
tap(crate)
wait(0.2)
tap(crate)
assert(hud.selection() == crate and not find("popup"), "slow taps select, but open nothing")
assert(find("selection_marker"):get("SpriteRenderer").enabled and math.abs(find("selection_marker").x - 6) < 0.1)
wait(0.3)

hud.select(crate)
assert(not find("walk_button") and not find("heal_button") and not find("power_on_button"), "a crate takes no orders")
hud.press("flip")
assert(crate.scale_x == -1)
crate.tag = "noflip"
hud.press("flip")
assert(crate.scale_x == -1)

hud.press("freeze")
assert(crate:get("Body").type == "static")
local angle = crate.angle
press(find("rotate_button"))
frames(13)
release()
assert(math.abs(crate.angle - angle + 30) < 3, "it turns while the button is held")
hud.press("freeze")
assert(crate:get("Body").type == "dynamic")

local bystander = spawn("barrel", to_world(to_screen(find("delete_button"))))
bystander:get("Body").type = "static"
hud.press("delete")
assert(not crate:alive() and bystander:alive(), "a button does not select what lies behind it")
assert(not find("popup") and not find("selection_marker"):get("SpriteRenderer").enabled)
bystander:destroy()

local alien = spawn("alien", -3, 3.2)
local head, state = alien:child("head"), alien:get("Aline")
local charged = build "{extends: crate, position: [6, 1], explotionpower: {effect: firework_burst}}"
wait(1)
hud.select(charged)
assert(find("power_on_button") and not find("walk_button"), "a crate with a power takes no orders, but has the power")
charged:destroy()
hud.select(head)
assert(find("power_on_button") and find("power_off_button"))
for _, posture in ipairs {{"sit", 2, 4}, {"lie", 0, 2}, {"stand", 4.5, 5.5}} do
    hud.press(posture[1])
    wait(3)
    assert(head.y > posture[2] and head.y < posture[3], posture[1] .. " leaves the head at " .. head.y)
end

local facing = head.scale_x
hud.press("flip")
assert(head.scale_x == -facing)
state:minesdmeg(2)
hud.press("heal")
assert(state.up_targ == 5)

spawn("pistol", alien:child("palm").x, alien:child("palm").y)
hud.press("grab")
assert(state.wapp, "it picks up what is in reach")
hud.press("hand")
assert(not state.wapp, "and lets go by the button beside the action button")

hud.press("walk")
assert(alien:get("Animator").state == "wolking")
hud.press("ignite")
assert(not state.standing)
hud.press("delete")
assert(not alien:alive(), "deleting a part deletes the alien")

local followed = spawn("crate", 0, 1)
wait(0.3)
tap(followed)
hud.press("follow")
assert(find("unfollow_button"))
followed:destroy()
frames(3)
assert(find("follow_button") and not find("unfollow_button"), "Follow goes out with its target")

local width, height = screen_size()
local corner = spawn("crate", to_world(width - 20, height - 130))
corner:get("Body").type = "static"
hud.select(corner)
for _, button in ipairs(find("popup_card"):children()) do
    if button.active then
        local x, y = to_screen(button)
        assert(x > 30 and x < width - 30 and y < height - 30, button.name .. " stays on screen")
    end
end
assert(stats().missing_references == 0)
