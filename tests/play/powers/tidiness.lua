-- Powers leave nothing lying about, and survive the loss of their owner, their target or the scene.
local hud = require "hud"
local powers = require "powers"

local function stage(power)
    scene("WorldScene")
    hud.control("hints"):destroy() -- It would go by itself, and spoil the count.
    look_at(0, 5, 12)
    local owner = spawn(power.entry, -5, power.drop or 3.2)
    if owner:get("RagdollManag") then owner:get("RagdollManag"):flip() end
    wait(0.6)
    tap(power:handle(owner))
    return owner
end

local interruptions = {
    function(owner) owner:destroy() end,
    function(_, target) target:destroy() end,
    function() scene("WorldScene") end,
}

for _, power in ipairs(powers) do
    for i, interrupt in ipairs(interruptions) do
        local owner = stage(power)
        local target = spawn(power.target or "alien", (power.reach or 8) - 5, 3.2)
        if power.start then power.start(owner, target) else press(hud.control("action_button")) end
        wait(0.25)
        interrupt(owner, target)
        wait(0.6)
        if not power.latches then release() end
        assert(stats().missing_references == 0 and #logs("warning") == 0, power.entry .. " survives loss " .. i)
    end

    local owner = stage(power)
    wait(2)
    if power.keeps then
        hud.fire()
        wait(3)
    end
    local before = stats().objects
    for _ = 1, 50 do
        if power.flick then power.flick(owner) else hud.fire(0.05) end
        wait(0.2)
    end
    wait(power.lasts or 5)
    assert(stats().objects == before, ("%s leaves %d objects"):format(power.entry, stats().objects - before))
end
