-- Wherever a thing is double-tapped, the popup opens whole on the screen and hides none of the controls at the edges.
local hud = require "hud"

local edge_controls = {"scene_buttons", "tool_bar", "time_controls", "world_buttons", "tabs", "switches", "pages",
                       "open_drawer_button", "action_button", "hand_button"}

-- Near each edge and corner of the world that shows between the controls, and in the middle.
local spots = {}
for _, x in ipairs({0.14, 0.5, 0.86}) do
    for _, y in ipairs({0.36, 0.6, 0.83}) do spots[#spots + 1] = {x, y} end
end

for _, size in ipairs(hud.window_sizes) do
    resize(size[1], size[2])
    scene("WorldScene")
    local width, height = screen_size()
    for _, drawer in ipairs({true, false}) do
        if not drawer then hud.press("close_drawer") end
        for _, spot in ipairs(spots) do
            local crate = spawn("crate", to_world(spot[1] * width, spot[2] * height))
            crate:get("Body").gravityScale = 0
            wait(0.3) -- Apart from the last double tap.
            hud.select(crate)
            frames(1)
            local card = screen_rect(hud.control("popup_card"))
            local where = ("at %dx%d, %.2f %.2f"):format(width, height, spot[1], spot[2])
            assert(card and hud.on_screen(card), "the popup is on the screen " .. where)
            for _, name in ipairs(edge_controls) do
                local control = screen_rect(hud.control(name))
                assert(not (control and hud.overlap(card, control)), "the popup keeps clear of " .. name .. " " .. where)
            end
            if spot[2] > 0.8 and spot[1] < 0.2 then screenshot(("popup_%dx%d.png"):format(width, height)) end
            hud.close_popup()
            crate:destroy()
        end
    end
end
