-- Every component with behaviour comes to life in play. Nothing is spawned here but by touch.
local hud = require "hud"
local editor = require "editor"
local workshop = require "workshop"

local abstract = {"BaseVfx"}

local function go(button, destination)
    tap(find(button))
    for _ = 1, 200 do
        if scene() == destination then return frames(2) end
        frames(1)
    end
    error(button .. " does not lead to " .. destination)
end

local function afresh()
    key("R")
    frames(3)
end

local function stroke(from, to)
    press(from.x, from.y)
    move_to(to.x, to.y, 0.1)
    release()
    frames(2)
end

-- The screens.
frames(5)
go("accept_button", "WorldScene")
go("menu_button", "MenuScene")
tap(find("privacy_button"))
tap(find("close_privacy_button"))
go("skin_editor_button", "SkinEditor")
editor.save()
frames(2)

-- Everything in the drawer, fired.
for _, name in ipairs(hud.entries()) do
    afresh()
    local bystander = hud.drag_in("alien", 5, 3.2)
    local thing = hud.entry(name):get("DRGCLODS") and bystander
    thing = hud.drag_in(name, thing and 5 or 0, 3.2) or thing
    tap(thing:all("OBJECTS")[1])
    hud.fire(0.2)
    wait(thing:alive() and thing:get("Bomb2D") and 3 or 0.7)
end

-- What only a blow brings out: each is swung into its victim by the finger.
for _, blow in ipairs {
    {"syringe", "alien"}, {"spear", "alien"}, {"cleaver", "human"}, {"throwing_star", "human"}, {"anvil", "brick_wall"},
} do
    afresh()
    hud.drag_in(blow[2], 3, 3.2)
    wait(0.5)
    drag(hud.drag_in(blow[1], -4, 3.6), 7, 3.6, 0.25)
    wait(0.5)
end

-- A crate brought down hard on an alien's head bursts it to pieces.
afresh()
local victim = hud.drag_in("alien", 3, 3.2)
wait(0.5)
local crate = hud.drag_in("crate", 3, 10)
wait(0.2)
press(crate)
move_to(victim:child("head").x, 10, 0.2)
move_to(victim:child("head").x, 0, 0.05)
release()
wait(0.5)

-- The popup and the tools.
afresh()
local left, right = hud.drag_in("crate", -3, 1), hud.drag_in("crate", 3, 1)
hud.select(left)
hud.press("freeze")
hud.press("freeze")
hud.close_popup()
for _, tool in ipairs {"weld", "spring", "rod", "remove", "brick", "dig"} do
    hud.press(tool .. "_tool")
    stroke(left, right)
end

-- Every exhibit, and each of its buttons.
go("menu_button", "MenuScene")
go("workshop_button", "Workshop")
local exhibits = {}
for i, exhibit in ipairs(all("Exhibit")) do exhibits[i] = exhibit.object.name end
local handiwork = {
    hinge_exhibit = function(stage) stroke({x = stage.x - 3, y = 5.2}, stage:child("swing_ball")) end,
    belfry_exhibit = function(stage) drag(stage:child("bell"), stage.x - 6, 1, 0.1) end,
}
for _, name in ipairs(exhibits) do
    local stage = workshop.visit(name)
    wait(0.3)
    if handiwork[name] then handiwork[name](stage) end
    for _, button in ipairs(stage:child("buttons"):children()) do
        if button:alive() and button.active then tap(button) end
        wait(0.3)
        if find("ad_card") then tap(find("close_ad_button")) end
    end
end

local accounted, unused = {}, {}
for _, names in ipairs {components("used"), components("inert"), abstract} do
    for _, name in ipairs(names) do accounted[name] = true end
end
for _, name in ipairs(components()) do
    if not accounted[name] then unused[#unused + 1] = name end
end
assert(#unused == 0, "never created: " .. table.concat(unused, " "))
