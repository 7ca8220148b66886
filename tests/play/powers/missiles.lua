-- The finer rules of rockets and missiles.
local hud = require "hud"

local function armed(template, class)
    scene("WorldScene")
    local owner = spawn(template, -10, 3.2)
    wait(1)
    return owner:child("power"):get(class), owner
end

local function aim(object, x, y) object.x, object.y = object.parent.x + x, object.parent.y + y end

local function floating_anvil(x, y)
    local anvil = spawn("anvil", x, y)
    anvil:get("Body").type = "kinematic"
    return anvil
end

-- A salvo passes through itself, and a later one turns the rockets that are still in flight.
local salvo = armed("salvo_alien", "RocketLauncher")
aim(salvo.p, 1, 1)
salvo:LaunchRockets()
wait(0.5)
aim(salvo.p, 0, 2)
salvo:LaunchRockets()
wait(0.5)
assert(#all("explotonrockit") == 10, "rockets do not set each other off")
for _, rocket in ipairs(all("explotonrockit")) do
    local velocity = rocket.object:get("Body").velocity
    assert(math.abs(velocity.x) < 0.1 and velocity.y >= 13 and math.abs(rocket.object.angle - 90) < 1, "follows the aim")
end

-- Missiles need something to lock on to, and then catch it however it moves.
local radar = armed("radar_alien", "Missilerocks")
aim(radar.point, 0.1, 1)
radar:hit()
assert(#all("Missile") == 0, "nothing in the sky")
local quarry = floating_anvil(radar.object.x + 8, radar.object.y + 4)
aim(radar.point, 0.4, 0.2)
radar:hit()
quarry:get("Body").velocity = {4, 6}
local hits = {}
for _ = 1, 150 do
    frames(1)
    for _, blast in ipairs(all("Stamper")) do
        if not hits[blast] then
            hits[blast], hits[#hits + 1] = true, math.abs(blast.object.y - quarry.y)
        end
    end
end
assert(#hits == 5 and math.max(table.unpack(hits)) < 1 and quarry.y > 20, "all five reach a moving target")

-- Those that lose their target fly on, and end by themselves.
radar = armed("radar_alien", "Missilerocks")
quarry = floating_anvil(radar.object.x + 8, radar.object.y + 4)
aim(radar.point, 0.4, 0.2)
radar:hit()
wait(0.25)
quarry:destroy()
wait(2)
assert(#all("Missile") == 3)
wait(3.5)
assert(#all("Missile") == 0 and stats().missing_references == 0)

-- Aimed at the ground, which has no body, they land where the ray did.
radar = armed("radar_alien", "Missilerocks")
radar.missileCount = 1
aim(radar.point, 0.3, -0.2)
local landing = radar.object.x + radar.object.y * 1.5
radar:hit()
repeat frames(1) until #all("Missile") == 0
assert(math.abs(find("missile_hit").x - landing) < 1, "lands on the spot")

-- The cook's first press brings every pot, once.
local kitchen, cook = armed("cook_doll", "MissileLauncher")
tap(cook:child("thigh"))
hud.fire()
assert(cook:get("RagdollManag").super and not kitchen.tile.active and #all("PowerBulet") == 0)
wait(2.5)
for _, part in ipairs(kitchen.target) do assert(part:child("iro").active, part.name .. " is armoured") end
hud.fire()
assert(kitchen.tile.active and #all("Missile") == 0 and #all("PowerBulet") == 1, "then it throws")
