-- Every entry of the drawer is dragged in, selected, flipped, fired and deleted by touch, and leaves nothing behind.
local hud = require "hud"
local editor = require "editor"

local function census()
    local counts = {}
    for _, object in ipairs(objects()) do counts[object.path] = (counts[object.path] or 0) + 1 end
    return counts
end

local function surplus(before)
    for path, count in pairs(census()) do
        if count > (before[path] or 0) then return path end
    end
end

local function belongs(object, root)
    return object ~= nil and (object == root or belongs(object.parent, root))
end

local function chosen(thing)
    return find("popup") and belongs(hud.selection(), thing)
end

--- Double-taps one part after another, until the popup is open for one of them.
local function select(thing)
    for _, marker in ipairs(thing:all("OBJECTS")) do
        for _, target in ipairs {marker.object, table.unpack(marker.object:children())} do
            hud.close_popup()
            if target.active then
                look_at(target, 9)
                double_tap(target)
                if chosen(thing) then return end
                wait(0.3)
            end
        end
    end
    error("it cannot be selected")
end

local function play(name)
    scene("WorldScene")
    hud.control("hints"):destroy()
    local isOutfit = hud.entry(name):get("DRGCLODS")
    frames(2)
    local before = census()

    local thing
    if isOutfit then
        thing = spawn("alien", 0, 3.2)
        local naked = stats().objects
        hud.drag_in(name, thing:child("head"))
        assert(stats().objects > naked, "it dresses nobody")
    else
        thing = assert(hud.drag_in(name, 0, 3.5), "nothing appears")
    end

    hud.press("stop_time") -- Some bombs would not outlast the fall.
    select(thing)
    local part = hud.selection()
    local partFacing, facing = part.scale_x, thing.scale_x
    hud.press("normal_speed")
    hud.press("flip")
    assert(part.scale_x ~= partFacing or thing.scale_x ~= facing, "Flip does not turn it")

    hud.fire(0.2)
    wait(0.2)
    if thing:alive() then
        assert(chosen(thing), "firing loses the selection")
        hud.press("delete")
        assert(not thing:alive(), "Delete leaves it there")
    end
    hud.close_popup()

    -- Shots and smoke go by themselves, and Sweep takes the debris.
    for _ = 1, 20 do
        hud.press("clear_debris")
        if not surplus(before) then break end
        wait(1)
    end
    local leftover = surplus(before)
    if leftover then error("it leaves " .. leftover) end
    assert(stats().missing_references == 0, "a reference is missing")
    local complaint = logs("warning")[1]
    assert(not complaint, complaint)
end

scene("SkinEditor")
editor.save() -- So that the Saved tab has an entry too.
frames(2)

local entries, failures = hud.entries(), {}
assert(entries[1] == "alien" and entries[#entries] == "saved", "the search goes from the first tab to the last")
for _, name in ipairs(entries) do
    local passed, why = pcall(play, name)
    if not passed then failures[#failures + 1] = name .. ": " .. why end
end
assert(#failures == 0, table.concat(failures, "\n"))
