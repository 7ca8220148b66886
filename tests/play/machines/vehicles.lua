local hud = require "hud"

-- Each drives the way it faces, however it came to face that way, and stops at the next press.
for _, name in ipairs { "car", "tank" } do
    for _, turned in ipairs { "not at all", "in the drawer", "by the popup" } do
        local case = name .. " flipped " .. turned
        scene("WorldScene")
        hud.switch("flip_switch", turned == "in the drawer")
        local vehicle = hud.drag_in(name, 0, 2.5)
        wait(1)
        assert(hud.select(vehicle:child(name == "car" and "rear_wheel" or "wheel_2")) == vehicle, case)
        if turned == "by the popup" then hud.press("flip") end
        hud.close_popup()
        local heading = turned == "not at all" and 1 or -1

        hud.fire()
        for _ = 1, 45 do
            if vehicle.x * heading > 20 then break end
            wait(0.1)
            assert(math.abs(vehicle.angle) < 8, case .. " catches on nothing")
        end
        assert(vehicle.x * heading > 20, case .. " drives")
        hud.fire()
        wait(2.5)
        assert(math.abs(vehicle:get("Body").velocity.x) < 0.3, case .. " stops")
    end
end

-- A shot point-blank at a creature astride the barrel's end does not tip the tank, which drives on.
for _, delay in ipairs { 0.9, 1.5, 2 } do
    local case = "fired " .. delay .. " s after the bot came"
    scene("WorldScene")
    local tank = hud.drag_in("tank", 0, 2.5)
    wait(1)
    assert(hud.select(tank:child("wheel_2")) == tank)
    hud.close_popup()
    local bot = hud.drag_in("boiler_bot", 4.2, 3.6)
    wait(delay)
    assert(bot:child("trunk").y > tank:child("muzzle").y and bot:child("boot").y < tank:child("muzzle").y, case)
    hud.fire()
    for _ = 1, 30 do
        wait(0.1)
        assert(math.abs(tank.angle) < 25, case .. ": the tank stays on its tracks")
    end
    assert(tank.x > 10, case .. ": and drives")
end

-- Only the panel that meets a wall dents, and the dent stays welded on.
scene("WorldScene")
local car = spawn("car", 0, 2)
spawn("anvil", -16, 1.5):get("Body").type = "static"
car.scale_x = -1
car:get("OBJECTS"):One()
wait(2)
car:get("OBJECTS"):One()
local dent = assert(car:child("dented_bonnet"), "the bonnet dents")
assert(not car:child("bonnet") and car:child("boot") and car:child("roof"))
assert(math.abs(dent.x - car.x + 2.8) < 0.3, "in the place of the bonnet")

-- An alien rides the tank that it holds.
scene("WorldScene")
local alien = spawn("alien", 0, 3.2)
wait(1)
hud.drag_in("tank", alien:child("chest"))
wait(1)
tap(alien:child("head"))
hud.fire()
wait(2)
assert(alien:child("head").x > 5, "the action button starts a held tank")

assert(stats().missing_references == 0 and #logs("warning") == 0)
