-- Freeze and Heal answer on the body that they act on: a frozen part sits in ice for as long as it is frozen, and a
-- healed character sparkles.
local hud = require "hud"
local looks = require "looks"

--- How far from the colour of ice the middle of the part looks.
local function warmth(part)
    look_at(part, 3)
    frames(1)
    local color, seen = looks.shoot(), {}
    for _, offset in ipairs { { 0, 0 }, { -0.3, 0 }, { 0.3, 0 }, { 0, -0.3 }, { 0, 0.3 } } do
        seen[#seen + 1] = color(part.x + offset[1], part.y + offset[2])
    end
    local mean = looks.mean(seen)
    return math.sqrt((mean.r - 165) ^ 2 + (mean.g - 220) ^ 2 + (mean.b - 255) ^ 2)
end

for _, case in ipairs { { "alien", "head" }, { "human", "head" }, { "ragdoll", "chest" }, { "dinosaur", "torso" },
                        { "crate" } } do
    local name = case[1]
    scene("WorldScene")
    local root = hud.drag_in(name, 0, 3.4)
    wait(1.5)
    local part = case[2] and root:child(case[2]) or root
    hud.select(part)
    local warm = warmth(part)
    hud.press("freeze")
    wait(0.5)
    assert(part:get("Body").type == "static", name .. " freezes")
    assert(part:all("Frost")[1], name .. " is in ice")
    local cold = warmth(part)
    assert(cold < warm - 40, name .. " looks frozen")

    hud.press("freeze")
    wait(0.5)
    assert(part:get("Body").type == "dynamic" and #all("Frost") == 0, name .. " thaws, and its ice is gone")
end

-- Heal makes every part of the one healed sparkle, whatever kind it is.
for _, case in ipairs {
    { "alien", function(root) root:get("Aline"):minesdmeg(2) end, function(root) return root:get("Aline").up_targ == 5 end },
    { "human", function(root) root:get("playerV").dmg = true end, function(root) return not root:get("playerV").dmg end },
} do
    local name, hurt, healed = table.unpack(case)
    scene("WorldScene")
    local root = hud.drag_in(name, 0, 3.4)
    wait(1.5)
    hurt(root)
    hud.select(root:child("head"))
    sounds()
    hud.press("heal")
    frames(2)
    assert(healed(root), name .. " is healed")
    local shining = 0
    for _, body in ipairs(root:all("Body")) do
        if body.object:child("heal_shine") then shining = shining + 1 end
    end
    assert(shining == #root:all("Body"), name .. " sparkles all over")
    local heard = false
    for _, sound in ipairs(sounds()) do heard = heard or sound == "interface/heal" end
    assert(heard, name .. " is heard to heal")
end
assert(stats().missing_references == 0 and #logs("warning") == 0)
