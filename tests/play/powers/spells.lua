-- The finer rules of spell effects, and the exhibits of their hall.
local workshop = require "workshop"

local function near(a, b, slack) return math.abs(a - b) <= slack end

--- Plays an effect with no caster from (0, 10) to (x, 10), where a weightless body of mass 10 waits. `change` may set
--- fields of the template's copy. Returns the effect and the body.
local function cast(template, x, duration, change)
    scene("WorldScene")
    local rig = build(([[
testnewvfx: {VFX: %s, p1: from, p2: to, _Duration: %g, _Radius: 4}
children:
  from: {position: [0, 10]}
  to: {position: [%g, 10], Body: {mass: 10, gravityScale: 0}, CircleCollider: }
]]):format(template, duration, x))
    local launcher = rig:get("testnewvfx")
    if change then
        local model = spawn(template, 0, 0)
        model.name = "model"
        change(model)
        launcher.VFX = model
    end
    launcher:ON()
    frames(2)
    return find(template), rig:child("to"):get("Body")
end

-- A beam strikes when it stops, in proportion to its length, and then removes itself.
for _, length in ipairs {0, 5, 10} do
    local beam, body = cast("prism_beam", length, 0.8)
    wait(0.7)
    assert(body.velocity.x == 0 and near(beam:child("tip").x, length, 0.01), "it only shines")
    wait(0.2)
    assert(near(body.velocity.x, length * 4 / 10, 0.01), "a beam of length " .. length)
    wait(1)
    assert(not beam:alive())
end

-- A projectile strikes on arrival, unless its time is up before.
for _, case in ipairs {{flight = 0.6, lasts = 2, speed = 4}, {flight = 0, lasts = 2, speed = 4}, {flight = 2, lasts = 1, speed = 0}} do
    local _, body = cast("comet", 10, case.lasts, function(model) model:get("ProjectileVfx")._FlySpeed = case.flight end)
    logs()
    wait(2.5)
    assert(near(body.velocity.x, case.speed, 0.01), "a flight of " .. case.flight)
    local said = table.concat(logs(), "|")
    assert((said:find("(10.00, 0.00, 0.00)", 1, true) ~= nil) == (case.speed > 0), "it logs the way it strikes: " .. said)
end

-- A safety limit below the duration is raised by it; one of 0 leaves no delay after the stop.
local shield = cast("water_shield", 20, 8)
assert(shield:get("WaterShield")._SafetyDestroy == 15)
shield:get("WaterShield"):OnHit({4, 10, 0}, {1, 0, 0})
assert(find("water_shield_splash").x == 4)
cast("gale", 20, 1, function(model) model:get("WindAoeVfx")._SafetyDestroy = 0 end)
wait(1.1)
assert(#all("WindAoeVfx") == 1, "only the model is left")

-- The shards of the earth shield rise from its floor into their places, and fall back onto it.
shield = cast("earth_shield", 20, 2)
local keystone = shield:child("shard_6")
assert(keystone.y < 11)
wait(1.5)
assert(near(keystone.y, 16.7, 0.01))
wait(1.6)
assert(keystone.y > 9.9 and keystone.y < 12 and keystone.scale_x < 0.3, "it lies on the floor, and dwindles")

-- A spell that the caster does not know is not cast; one that it knows opens its circle.
scene("WorldScene")
local power = spawn("gale_alien", 0, 3.2):child("power")
for _, index in ipairs {-1, 1, 0} do
    power:get("VFXTester").index = index
    power:get("VFXTester"):On()
    wait(0.4)
    assert((find("gale") ~= nil) == (index == 0) and (power:child("circle").scale_x > 1) == (index == 0))
end
assert(stats().missing_references == 0)

-- Pulses that overlap leave no gap, and a shuttling particle arrives however long the frames are.
scene("WorldScene")
local rig = build [[
ToggleObject: {dmg: lamp, fireRate: 0.2, o: 0.3}
ParticleSystem: {lifetime: 100}
LineParticles: {startPoint: ., endPoint: lamp, particleSpeed: 60}
children: {lamp: {position: [4.5, 0]}}
]]
wait(0.3)
for _ = 1, 60 do
    frames(1)
    assert(rig:child("lamp").active, "stays on")
end
rig:get("ParticleSystem").lifetime = 0.01 -- The next to set out ends at once.
wait(0.3)
assert(rig:get("ParticleSystem").count == 0, "the particle has arrived")

local stage = workshop.visit("spell_range_exhibit")
for _, case in ipairs {{"beam", "BeamVfx"}, {"comet", "ProjectileVfx"}, {"gale", "WindAoeVfx"}, {"shield", "ParticleSystemShield"}} do
    tap(stage:child(case[1]))
    frames(2)
    assert(#all(case[2]) == 1, case[1])
end

stage = workshop.visit("chasers_exhibit")
local ball = stage:child("ball")
press(ball)
move_to(ball.x - 6, 4, 0.5)
for _, chaser in ipairs(stage:all("rock")) do
    local deadline = game_time() + 4
    repeat
        frames(3)
        assert(game_time() < deadline, "each rocket finds the ball")
    until near(chaser.object.x, ball.x, 2) and near(chaser.object.y, ball.y, 2)
end
screenshot("steering_rockets.png")
release()

stage = workshop.visit("streams_exhibit")
wait(2.5)
local ribbon = stage:child("ball"):get("ParticleSystem")
assert(near(ribbon.aspect.y, 10, 0.1) and near(ribbon.angle.x, -90, 3), "the ribbon spans the gap")
assert(stage:child("star"):get("ParticleSystem").count == 1, "one star at a time")
screenshot("particle_links.png")

stage = workshop.visit("strike_exhibit")
local strike = stage:child("strike")
tap(stage:child("go"))
wait(1.9)
assert(stage:child("trap"):get("Animator").state == "spring" and strike:child("shadow"):get("ParticleSystem").emitting)
screenshot("shadow_strike.png")
key("Space")
wait(0.2)
assert(near(strike:get("Body").velocity.x, 0, 0.3) and stats().missing_references == 0, "stopped")
