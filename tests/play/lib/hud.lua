-- Plays the sandbox's interface by touch, as a player does.
local hud = {}

--- The object of that name in the interface, shown or not.
function hud.control(name)
    return assert(find("hud"):child(name), "the interface has no " .. name)
end

--- Slides a finger between two pixels and lifts it, after a rest so that nothing is flung.
function hud.swipe(fromX, fromY, toX, toY)
    local steps = 8
    touch(0, "down", fromX, fromY)
    frames(1)
    for i = 1, steps do
        touch(0, "move", fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps)
        frames(1)
    end
    frames(10)
    touch(0, "up", toX, toY)
    frames(2)
end

--- Opens the drawer at a tab: "creatures", "guns" and so on.
function hud.open_tab(subject)
    if not hud.control("drawer").active then tap(hud.control("open_drawer_button")) end
    if not hud.control(subject .. "_page").active then tap(hud.control(subject .. "_tab")) end
end

--- Turns a switch of the drawer on or off: "flip_switch", "titan_switch" or "togweap".
function hud.switch(name, on)
    local switch = hud.control(name)
    if switch:get("Toggle").isOn == on then return end
    wait(0.2) -- An alien that was just dropped looks at the flip switch only now.
    tap(switch)
end

--- The names of the drawer's entries, as `hud.entry` takes them, tab by tab.
function hud.entries()
    local names = {}
    for _, tab in ipairs(hud.control("tabs"):children()) do
        local page = hud.control(tab.name:gsub("_tab$", "_page"))
        for _, entry in ipairs(page:child("entries"):children()) do
            names[#names + 1] = entry.name:match("(.*)_entry")
        end
    end
    return names
end

--- Brings the drawer's entry `<name>_entry` into view and returns it.
function hud.entry(name)
    local entry = hud.control(name .. "_entry")
    hud.open_tab(entry.parent.parent.name:match("(.*)_page"))
    scroll_to(entry)
    return entry
end

--- Drags an entry to a world point on screen, or onto an object. Returns what appeared under "world", if anything.
function hud.drag_in(name, x, y)
    local entry = hud.entry(name)
    local before = {}
    for _, object in ipairs(find("world"):children()) do before[object] = true end

    press(entry)
    local px, py = to_screen(entry)
    local _, height = screen_size()
    local upX, upY = to_world(px, py + height / 5)
    move_to(upX, upY, 0.05)
    if y then move_to(x, y, 0.05) else move_to(x.x, x.y, 0.05) end
    release()

    for _, object in ipairs(find("world"):children()) do
        if not before[object] then return object end
    end
end

--- The object that the popup and the action buttons act on.
function hud.selection()
    return hud.control("popup"):get("pupboutons").game
end

--- Presses a button by its name without "_button": "heal", "delete", "clear_world", "hand".
function hud.press(name)
    tap(hud.control(name .. "_button"))
end

function hud.close_popup()
    if hud.control("popup").active then hud.press("close") end
end

--- Double-taps a body, which opens the popup, and returns the selection.
function hud.select(body)
    hud.close_popup()
    double_tap(body)
    assert(hud.control("popup").active, "a double tap on " .. body.name .. " opens the popup")
    return hud.selection()
end

--- Presses the action button, and holds it if given a time.
function hud.fire(seconds)
    press(hud.control("action_button"))
    wait(seconds or 0)
    release()
end

--- The window shapes that the interface must hold at: 4:3, 16:9, a phone's 20:9 and 21:9.
hud.window_sizes = {{1024, 768}, {1280, 720}, {2400, 1080}, {2520, 1080}}

--- Whether two rectangles from `screen_rect` share more than their edges.
function hud.overlap(a, b)
    return a.left < b.right - 0.5 and b.left < a.right - 0.5 and a.bottom < b.top - 0.5 and b.bottom < a.top - 0.5
end

--- Whether a rectangle from `screen_rect` lies wholly on the screen.
function hud.on_screen(rect)
    local width, height = screen_size()
    return rect.left >= -0.5 and rect.bottom >= -0.5 and rect.right <= width + 0.5 and rect.top <= height + 0.5
end

return hud
