-- Real shots and slams against ragdolls.
local function stand(template)
    scene("WorldScene")
    local root = spawn(template, 0, 3.1)
    root.y = 3.1 * root.scale_y
    wait(1)
    return root, root:get("RagdollManag")
end

--- Fires a pistol at a part from the left, which is the ragdoll's front.
local function shoot(part)
    local pistol = spawn("pistol", part.x - 5, part.y - 0.42)
    pistol:get("Body").type = "static"
    pistol:get("OBJECTS"):One()
    pistol:destroy()
    frames(3)
end

local function cut(part) return part:get("CuttableSprite"):lostShare() > 0.01 end

for _, case in ipairs {
    {template = "ragdoll", part = "head", cut = true, dies = "at once"},
    {template = "ragdoll", part = "far_shin", cut = true, dies = "later"},
    {template = "ragdoll", part = "far_hand", cut = true},
    {template = "ragdoll_immortal", part = "head", cut = true, heals = true},
    {template = "ragdoll_knight", part = "head", cut = false},
    {template = "ragdoll_titan", part = "head", cut = false},
} do
    local root, ragdoll = stand(case.template)
    local part, name = root:child(case.part), case.template .. ", shot in the " .. case.part
    shoot(part)
    assert(cut(part) == case.cut, name .. ": the cut")
    assert((ragdoll.DMG == 0) == (case.dies == "at once"), name .. ": at once")
    wait(6.7)
    assert((ragdoll.DMG == 0) == (case.dies == "at once"), name .. ": just before seven seconds")
    wait(0.5)
    assert((ragdoll.DMG == 0) == (case.dies ~= nil), name .. ": after seven seconds")
    wait(4)
    assert((root:child("head").y < 3.5) == (case.dies ~= nil), name .. ": only the dead fall")
    assert(cut(part) == (case.cut and not case.heals), name .. ": healing")
end

-- The third bullet blows a limb off, which cuts its neighbour, kills, and makes the hand let go.
local root, ragdoll = stand("ragdoll")
root:child("palm"):get("grab"):addwap("revolver")
local shin, gun = root:child("far_shin"), ragdoll.wapp
for _ = 1, 3 do shoot(shin) end
assert(not shin:alive() and cut(root:child("far_thigh")) and ragdoll.DMG == 0)
assert(ragdoll.wapp == nil and gun:get("FixedJoint") == nil)

-- A part keeps three stains at most. A second skin mends it, and takes the same region of the sheet.
root, ragdoll = stand("ragdoll")
local chest = root:child("chest")
chest:get("DamageHolder").limit = 100
for _ = 1, 4 do chest:get("damgeparts"):hit({chest.x, chest.y}) end
frames(2)
assert(cut(chest) and #chest:children() == 3)
local function region() return table.concat(root:child("head"):get("SpriteRenderer").sprite.rect, " ") end
local face = region()
for _, skin in ipairs {"ragdoll/clown", "ragdoll/punk", "ragdoll/button"} do ragdoll:addskin(skin, 0) end
assert(not cut(chest) and region() == face)

-- A slam by the finger cracks a ragdoll; a titan's fist or a plate of armour cracks the ground.
local function tiles()
    local count = 0
    for _, map in ipairs(all("TileMap")) do count = count + map:tileCount() end
    return count
end
for _, case in ipairs {{"ragdoll", "head"}, {"ragdoll_titan", "hand"}, {"ragdoll_knight", "hand"}} do
    root, ragdoll = stand(case[1])
    look_at(0, 3, 22)
    local before = tiles()
    press(root:child(case[2]))
    move_to(0, 17, 1)
    wait(0.5)
    assert(ragdoll.DMG > 0 and tiles() == before, "lifting " .. case[1] .. " does no harm")
    move_to(3, -2, 0.15)
    wait(0.6)
    release()
    if case[1] == "ragdoll" then
        wait(7)
        assert(ragdoll.DMG == 0, "a slam kills")
    else
        assert(tiles() < before, case[1] .. " breaks the ground")
    end
end
assert(stats().missing_references == 0 and #logs("warning") == 0)
