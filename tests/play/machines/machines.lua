local hud = require "hud"

--- The most that a reading strays from its first value within a time after an action.
local function travel(read, seconds, action)
    local first, most = read(), 0
    if action then action() end
    for _ = 1, seconds * 20 do
        wait(0.05)
        most = math.max(most, math.abs(read() - first))
    end
    return most
end

-- By touch, flipped or not: each moves when switched, stops when switched again and leaves nothing when deleted.
local machines = {
    { name = "press", height = 4.5, part = "ram", reading = "y", stroke = 5 },
    { name = "piston", height = 2.3, part = "glove", reading = "x", stroke = 2.5 },
    { name = "lift", height = 4.1, part = "platform", reading = "y", stroke = 2.8 },
    { name = "spinner", height = 3.4, part = "rotor", reading = "angle", stroke = 90 },
    { name = "thruster", height = 1.5, reading = "y", stroke = 8 },
}
for _, case in ipairs(machines) do
    for _, flipped in ipairs { false, true } do
        scene("WorldScene")
        local machine = hud.drag_in(case.name, 0, case.height)
        local part = case.part and machine:child(case.part) or machine
        local function read() return part[case.reading] end
        wait(0.7)
        hud.select(part)
        if flipped then hud.press("flip") end
        wait(0.3)
        assert(travel(read, 0.3) < case.stroke / 20, case.name .. " waits")
        sounds()
        assert(travel(read, 1.2, hud.fire) > case.stroke * 0.7 and #sounds() > 0, case.name .. " works")
        if case.name == "piston" then assert(part.x * machine.scale_x > 5, "it punches the way it faces") end
        hud.fire()
        wait(case.part and 1.2 or 4)
        assert(travel(read, 0.3) < case.stroke / 20, case.name .. " stops")

        -- It carries on without its joint, and without its moving part.
        for _, joint in ipairs { "SliderJoint", "HingeJoint" } do
            if part:get(joint) then part:get(joint).breakForce = 0 end
        end
        frames(3)
        hud.fire(0.1)
        if case.part then part:destroy() end
        hud.fire(0.1)
        hud.fire(0.1)
        machine:get("OBJECTS"):del()
        frames(2)
        assert(#find("world"):children() == 0 and stats().missing_references == 0, case.name .. " goes quietly")
    end
end

-- The press crushes a crate.
scene("WorldScene")
local press_frame, crate = spawn("press", 0, 4.35), spawn("crate", 0, 1.7)
wait(0.5)
press_frame:get("OBJECTS"):One()
wait(1)
assert(not crate:alive())

-- The grabber carries one loose thing at a time, and hands it back to the world without a fall's speed.
scene("WorldScene")
local grabber, first = spawn("grabber", 0, 5), spawn("crate", 0, 1)
local second, car = spawn("ball", 5, 1), spawn("car", -9, 2)
tap(grabber)
hud.fire(0.2)
drag(grabber, 5, 5.5, 0.6)
drag(grabber, 2, 8, 0.6)
wait(2)
assert(first.y > 4 and second.y < 1.5 and second.parent == find("world"))
hud.fire()
assert(first.parent == find("world") and first:get("Body").velocity.y > -5)
drag(grabber, -11.5, 5, 0.6)
hud.fire(0.5)
assert(car:child("rear_wheel").parent == car and car:child("boot"), "it takes nothing apart")

assert(stats().missing_references == 0 and #logs("warning") == 0)
