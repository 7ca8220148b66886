-- Walks through the workshop by touch.
local workshop = {}

local function exhibit_in_front()
    for _, exhibit in ipairs(all("Exhibit")) do
        if exhibit.inFront then return exhibit.object end
    end
end

--- Goes to the exhibit of that name, loading the workshop if need be. Returns the stage that it has put up: look for
--- what it shows, and for its buttons, with `stage:child(name)`.
function workshop.visit(name)
    if scene() ~= "Workshop" then scene("Workshop") end
    local exhibit = assert(find("halls"):child(name), "the workshop has no " .. name)
    tap(find("halls_button"))
    tap(find(exhibit.parent.name .. "_button"))
    for _ = 1, #all("Exhibit") do
        if exhibit_in_front() == exhibit then break end
        tap(find("next_button"))
    end
    for _, child in ipairs(exhibit:children()) do
        if child.name == "stage" and child.active then return child end
    end
    error("the tour does not reach " .. name)
end

return workshop
