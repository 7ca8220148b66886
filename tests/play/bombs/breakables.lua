-- An ordinary explosion breaks the props and walls beside it, and spares those beyond its reach.
for _, case in ipairs({
    -- template, the height at which it stands, what must be gone afterwards
    {"crate", 1, "DestObjict"},
    {"barrel", 1.3, "DestObjict"},
    {"bottle", 0.8, "DestObjict"},
    {"pumpkin", 0.9, "DestObjict"},
    {"brick_wall", 3, "wall"},
    {"stone_wall", 2.5, "EXPWAL"},
}) do
    local template, height, class = table.unpack(case)
    scene("WorldScene")
    local near, far = spawn(template, 3, height), spawn(template, -18, height)
    wait(1)
    local function whole(prop) return prop:alive() and prop.active and prop:get(class) ~= nil end
    assert(whole(near), template .. " survives being put down")
    spawn("timed_bomb", 0, 0.8):get("explomanger"):explod()
    wait(0.6)
    assert(not whole(near), template .. " breaks in a blast")
    assert(whole(far), template .. " is safe far from it")
end
