-- What one shot of each kind of gun does to an alien, a titan, glass and brick.
local guns = {
    -- template, component, alien, titan, cells of glass, cells of brick
    {"pistol", "WEPANSMANGER", "hurt", "unhurt", 5, 0},
    {"shotgun", "WEPANSMANGER", "hurt", "unhurt", 21, 21},
    {"laser_gun", "lasergunmanger", "hurt", "hurt", 1, 0},
    {"rail_gun", "lasergunmanger", "dead", "dead", 1, 0},
    {"plasma_cannon", "begwepanes", "dead", "dead", 21, 21},
    {"rivet_gun", "newmodwapen", "hurt", "unhurt", 5, 0},
    {"heat_ray", "liserwepans", "unhurt", "unhurt", 0, 0},
    {"hole_punch", "wapeansDes", "unhurt", "unhurt", 0, 0},
}

scene("WorldScene")
wait(1)

local function fire(row, x, y)
    local gun = spawn(row[1], x, y)
    gun.y = 2 * gun.y - gun:child("muzzle").y
    gun:get(row[2]):shoot()
    gun:destroy()
end

local function shoot_creature(row, template, height)
    local creature = spawn(template, 0, height)
    local alien = creature:get("Aline")
    frames(3)
    local health, head = alien.up_targ, creature:child("head")
    fire(row, head.x - 10, head.y)
    frames(4)
    local result = not alien.live and "dead" or alien.up_targ < health and "hurt" or "unhurt"
    creature:destroy()
    frames(1)
    return result
end

-- The muzzle is inside the wall, so that a blast has cells on every side.
local function shoot_wall(row, material, symbol)
    local wall = build(("{extends: %s, position: [-10, 4], TileMap: {patches: [{tile: %s, rect: [0, 0, 20, 20]}]}}")
        :format(material, symbol))
    fire(row, -8.1, 9.2)
    local cleared = 400 - wall:get("TileMap"):tileCount()
    wall:destroy()
    frames(1)
    return cleared
end

for _, row in ipairs(guns) do
    local found = table.concat({shoot_creature(row, "alien", 3.2), shoot_creature(row, "titan", 8),
                                shoot_wall(row, "glass_tiles", "g"), shoot_wall(row, "brick_tiles", "b")}, " ")
    local expected = table.concat(row, " ", 3)
    assert(found == expected, ("%s: expected %s, found %s"):format(row[1], expected, found))
end
assert(stats().missing_references == 0)
