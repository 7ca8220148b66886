-- What one use of each kind of weapon does to each kind of creature, terrain and wall.
-- "-" is no effect. Glass and brick count the cells cleared: the usual blow clears 11, and "22+" is a crater of at least
-- two such blows.
local columns = {"alien", "titan", "human", "ragdoll", "dinosaur", "cactus", "glass", "brick", "wall"}

--- Points the weapon at a spot from that far to the left, presses it, and gives the shot time to arrive.
local function shot(range, seconds)
    return function(template, x, y)
        local gun = spawn(template, x - range, y)
        gun.y = 2 * gun.y - gun:child("muzzle").y
        gun:get("OBJECTS"):One()
        gun:destroy()
        wait(seconds)
    end
end

--- Sets the bomb off just left of the spot.
local function planted(template, x, y)
    local bomb = spawn(template, x - 2, y)
    if bomb:get("tokyobom") then bomb:get("tokyobom"):exp() else bomb:get("explomanger"):explod() end
    wait(0.15)
end

--- Throws it at the spot from that far to the left, tip first.
local function thrown(range)
    return function(template, x, y)
        local body = spawn(template, x - range, y):get("Body")
        body.gravityScale, body.velocity = 0, {32, 0}
        wait(0.3)
    end
end

--- Holds the button of a weapon that is fixed ten units to the left of the spot.
local function beam(template, x, y)
    local gun = spawn(template, x - 10, y - 0.41)
    gun:get("Body").type = "static"
    frames(1)
    gun:get("OBJECTS"):One()
    wait(0.1)
end

local ray, launched = shot(10, 0.07), shot(6, 0.3)
local short, long = thrown(5), thrown(7)

local weapons = {
    -- template, how it is used, the fate of each column
    {"pistol", ray,              "hurt -    -    hurt hurt hurt 3    -    -"},
    {"shotgun", ray,             "hurt -    -    hurt hurt hurt 11   11   -"},
    {"laser_gun", ray,           "hurt hurt -    hurt hurt -    1    -    -"},
    {"rail_gun", ray,            "dead dead -    hurt hurt -    1    -    -"},
    {"plasma_cannon", ray,       "dead dead -    -    -    -    11   11   -"},
    {"rivet_gun", ray,           "hurt -    -    -    hurt -    3    -    -"},
    {"heat_ray", ray,            "-    -    hurt -    -    -    -    -    -"},
    {"hole_punch", ray,          "-    -    -    hurt -    -    -    -    -"},
    {"heavy_gun", launched,      "hurt -    -    -    -    -    9    9    -"},
    {"bazooka", launched,        "dead dead dead dead dead dead 22+  22+  gone"},
    {"frost_launcher", launched, "iced -    iced iced iced iced -    -    -"}, -- A titan breaks free.
    {"timed_bomb", planted,      "dead dead dead dead dead dead 22+  22+  gone"},
    {"bone_bomb", planted,       "dead dead -    -    -    -    -    -    -"},
    {"knife", short,             "hurt hurt dead -    hurt -    1    -    -"},
    {"spear", long,              "hurt hurt dead -    -    -    1    -    -"},
    {"sword", long,              "hurt hurt dead hurt -    hurt 1    -    -"},
    {"axe", long,                "dead dead dead hurt -    hurt 11   11   -"},
    {"cleaver", short,           "hurt hurt dead hurt -    hurt 1    -    -"},
    {"throwing_star", short,     "-    -    hurt -    -    -    1    -    -"},
    {"morphing_syringe", short,  "hurt hurt -    -    -    -    -    -    -"},
    {"paint_rifle", ray,         "-    -    -    -    -    -    -    -    -"},
    {"cutting_beam", beam,       "hurt hurt -    dead -    -    -    -    -"},
    {"storm_caller", beam,       "dead dead dead dead hurt dead 11+  11+  gone"},
}

local function skin(root)
    local pictures = {}
    for _, body in ipairs(root:all("Body")) do
        if body.object:get("SpriteRenderer") then pictures[#pictures + 1] = select(3, texels(body)) end
    end
    return table.concat(pictures)
end

-- A target is set up by a function that returns it, the spot to aim at, and a function that tells its fate.
local function creature(template, height, aim, class, dead)
    return function()
        local root = spawn(template, 0, height)
        frames(3)
        local state, before, spot = root:all(class)[1], skin(root), root:child(aim)
        local counter, strength = root:get("DamageHolder"), class == "dainomanger" and state.orgforc
        return root, spot.x, spot.y, function()
            if dead(state) then return "dead" end
            if skin(root) ~= before or counter and counter.damage > 0 then return "hurt" end
            if strength and state.orgforc < strength then return "hurt" end
            return #root:all("fixjointofice") > 0 and "iced" or "-"
        end
    end
end

local function tiles(material, symbol)
    return function()
        local block = build(("{extends: %s, position: [0, 4], TileMap: {patches: [{tile: %s, rect: [0, 0, 20, 20]}]}}")
            :format(material, symbol))
        return block, 0.5, 9.2, function()
            local cleared = 400 - block:get("TileMap"):tileCount()
            return cleared > 0 and tostring(cleared) or "-"
        end
    end
end

local function wall()
    local root = build("{children: {slab: {BoxCollider: {size: [1, 8]}, wall: {pwer: .inf}}, rubble: {postionforc: }}}")
    local slab = root:child("slab")
    slab.y = 5
    slab:get("wall").parts = root:child("rubble")
    return root, 0, 5, function() return slab:alive() and "-" or "gone" end
end

local function lifeless(state) return not state.live end

local targets = {
    alien = creature("alien", 3.2, "head", "Aline", lifeless),
    titan = creature("titan", 8, "head", "Aline", lifeless),
    human = creature("human", 3.2, "chest", "playerV", lifeless),
    ragdoll = creature("ragdoll", 3, "chest", "RagdollManag", function(state) return state.DMG <= 0 end),
    dinosaur = creature("dinosaur_left", 3.4, "head", "dainomanger", function(state) return state.orgforc <= 0 end),
    cactus = creature("cactus", 2.9, "trunk", "monsterRAGDOOL", function(state) return state.HP <= 0 end),
    glass = tiles("glass_tiles", "g"),
    brick = tiles("brick_tiles", "b"),
    wall = wall,
}

for _, row in ipairs(weapons) do
    local template, use, fates = table.unpack(row)
    local nextFate = fates:gmatch("%S+")
    for _, column in ipairs(columns) do
        scene("WorldScene")
        wait(1)
        local _, x, y, fate = targets[column]()
        use(template, x, y)
        local expected, found = nextFate(), fate()
        local least = tonumber(expected:match("^(%d+)%+$"))
        assert(found == expected or least and (tonumber(found) or 0) >= least,
               ("%s against %s: expected %s, found %s"):format(template, column, expected, found))
    end
end
assert(stats().missing_references == 0)
