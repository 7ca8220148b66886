-- The workshop's hall of bombs.
local workshop = require "workshop"

local stage = workshop.visit("chain_reaction_exhibit")
wait(1)
assert(#stage:all("explomanger") == 5, "nothing goes off by itself")
tap(stage:child("light"))
wait(3.7)
screenshot("chain_reaction.png")
wait(1)
assert(#stage:all("explomanger") == 0, "one bomb sets off all the rest")

stage = workshop.visit("stamp_exhibit")
local function after(button)
    tap(stage:child(button))
    local pictures = {}
    for _, part in ipairs(stage:all("damgeparts")) do pictures[#pictures + 1] = select(3, texels(part)) end
    return table.concat(pictures)
end
after("holes_button") -- From the first cut on, each part has a texture of its own.
local whole = after("mend_button")
local painted = after("paint_button")
assert(painted ~= whole and after("holes_button") ~= painted, "blasts paint and cut")
wait(1)
screenshot("stamp_blasts.png")
assert(after("mend_button") == whole, "and mend")
assert(stats().missing_references == 0)
