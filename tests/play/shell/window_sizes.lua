-- At 4:3, 16:9 and 21:9 every label is readable, nothing is cut off and no control lies over another.
local hud = require "hud"

local function readable(where)
    screenshot(where .. ".png")
    local _, height = screen_size()
    for _, text in ipairs(texts()) do
        local size = text.size * 720 / height
        assert(size >= 12, ("%s: \"%s\" is %.1f px high at 720 lines"):format(where, text.text, size))
        assert(not text.cut, ("%s: \"%s\" is cut off"):format(where, text.text))
    end
end

local function apart(where, names, within)
    for i, first in ipairs(names) do
        local a = assert(screen_rect(within:child(first)), where .. ": " .. first .. " shows")
        assert(hud.on_screen(a), where .. ": " .. first .. " is on the screen")
        for _, second in ipairs({table.unpack(names, i + 1)}) do
            local b = screen_rect(within:child(second))
            assert(not hud.overlap(a, b), ("%s: %s and %s overlap"):format(where, first, second))
        end
    end
end

-- Whether a stretch of the world, at a height, shows beside the interface's edge controls.
local function in_view(left, right, y, clear_of)
    local width = screen_size()
    local x0, x1 = to_screen(left, y), to_screen(right, y)
    return x0 >= (clear_of and screen_rect(clear_of).right or 0) and x1 <= width
end

for _, size in ipairs(hud.window_sizes) do
    resize(size[1], size[2])
    local shape = size[1] .. "x" .. size[2]

    scene("MenuScene")
    wait(0.5)
    readable("menu_" .. shape)
    apart("the menu at " .. shape, {"play_button", "skin_editor_button", "workshop_button", "quit_button",
                                    "privacy_button", "rate_button"}, find("menu"))
    for _, name in ipairs({"dinosaur", "yeti"}) do
        local character = find(name)
        assert(in_view(character.x - 3, character.x + 3, character.y), "the menu at " .. shape .. " shows the " .. name)
    end

    scene("WorldScene")
    wait(0.5)
    local alien = spawn("alien", 0, 3)
    wait(1)
    hud.select(alien:child("head"))
    readable("world_" .. shape)
    apart("the sandbox at " .. shape, {"scene_buttons", "tool_bar", "time_controls", "world_buttons", "drawer",
                                       "action_button", "hand_button"}, find("hud"))
    apart("the drawer at " .. shape, {"tabs", "switches"}, find("hud"))

    scene("Workshop")
    wait(0.5)
    readable("workshop_" .. shape)
    local gate = find("controls_hall"):child("banner") -- The first hall, where the workshop opens.
    assert(in_view(gate.x, gate.x + 4, gate.y + 7, find("hud"):child("tool_bar")),
           "the workshop at " .. shape .. " shows its first banner beside the tools")

    scene("SkinEditor")
    wait(0.5)
    readable("editor_" .. shape)
end
