-- Each monster takes its own number of pistol shots and dies its own death. A long fall counts as a hit.
local function apart(monster, name)
    local weld = monster:child(name):get("FixedJoint")
    return not weld or not weld.enabled
end

local monsters = {
    {"yeti", part = "trunk", shots = 6, dead = function(it) return it:child("trunk").y < 2.2 end},
    {"cactus", part = "trunk", shots = 4, dead = function(it) return it:child("trunk").y < 2 and not apart(it, "arm") end},
    {"cactus", part = "trunk", shots = 6, dead = function(it) return apart(it, "arm") end},
    {"crab", part = "trunk", shots = 5, dead = function(it) return apart(it, "shell") and it:child("trunk").y < 1.2 end},
    {"boiler_bot", part = "trunk", shots = 8, dead = function(it) return it:child("trunk").y < 2.4 end},
    {"worm", part = "segment_3", shots = 5, dead = function(it) return it:child("tail"):get("Body").gravityScale == 3 end},
}

local function shoot(part)
    local gun = spawn("pistol", 0, 20)
    local muzzle = gun:child("muzzle")
    gun.x, gun.y = part.x - muzzle.x, gun.y + part.y - muzzle.y
    gun:get("WEPANSMANGER"):shoot()
    gun:destroy()
end

scene("WorldScene")
for _, row in ipairs(monsters) do
    local name = row[1]
    local monster = spawn(name, 0, 3.2)
    for shot = 1, row.shots do
        wait(1.5)
        assert(not row.dead(monster), name .. " is dead before shot " .. shot)
        shoot(monster:child(row.part))
    end
    wait(4)
    assert(row.dead(monster), name .. " survives its last shot")
    if name == "worm" then
        assert(#monster:child(row.part):children() == 3, "a segment has room for three stains")
    end
    monster:destroy()

    monster = spawn(name, 0, 45)
    wait(3)
    assert(monster:get("DamageHolder").damage > 0, "a long fall hurts " .. name)
    monster:destroy()
    frames(1)
end
assert(stats().missing_references == 0 and #logs("warning") == 0)
