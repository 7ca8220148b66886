-- Every scene is reached and left by touch, R restarts it, and going round and round leaves nothing behind.
local function go(button, destination)
    tap(assert(find(button), scene() .. " has no " .. button))
    for _ = 1, 200 do
        if scene() == destination then return end
        frames(1)
    end
    error(button .. " does not lead to " .. destination)
end

local routes = {
    { "play_button", "WorldScene", "menu_button", "MenuScene" },
    { "workshop_button", "Workshop", "menu_button", "MenuScene" },
    { "skin_editor_button", "SkinEditor", "back_button", "WorldScene", "menu_button", "MenuScene" },
}

local function census()
    local now = stats()
    return now.objects .. " objects, " .. now.bodies .. " bodies, " .. now.joints .. " joints"
end

frames(5)
go("accept_button", "WorldScene")
go("menu_button", "MenuScene")
local first = census()

for trip = 1, 50 do
    local route = routes[(trip - 1) % #routes + 1]
    for i = 1, #route, 2 do
        go(route[i], route[i + 1])
        if trip <= #routes then
            local litter = build("name: litter")
            key("R")
            frames(1)
            assert(scene() == route[i + 1] and not litter:alive(), "R restarts " .. scene())
            frames(3)
        end
    end
    assert(trip <= #routes or census() == first, census() .. " after trip " .. trip .. ", at first " .. first)
end
assert(#logs("warning") == 0 and stats().missing_references == 0)
