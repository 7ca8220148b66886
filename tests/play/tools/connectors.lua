-- Struts, springs and rods, made and cut by touch.
local hud = require "hud"

local function gap(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2) end

local function two_crates()
    scene("WorldScene")
    local left, right = spawn("crate", -3, 1), spawn("crate", 3, 1)
    wait(0.2)
    return left, right
end

local function stroke(tool, from, to)
    hud.press(tool .. "_tool")
    press(from.x, from.y)
    move_to(to.x, to.y, 0.1)
    release()
    frames(2)
end

--- The name of what a ray on those layers hits on its way down between the crates.
local function first_below(layers)
    local probe = build("{position: [0, 3], testscript: {layer: " .. layers ..
                        ", p: ., pa: aim}, children: {aim: {position: [0, -1]}}}")
    frames(2)
    probe:destroy()
    local lines = logs("info")
    frames(1)
    return lines[#lines]
end

local function cut(x, y)
    hud.press("remove_tool")
    tap(x, y)
end

-- `give` is how far it stretches under a hanging crate; `swings` is whether that crate ends up below the other.
local connectors = {
    {tool = "weld", class = "zyar", joints = 2, give = {0, 0.1}, swings = false},
    {tool = "spring", class = "jbad", joints = 1, give = {0.3, 2}, swings = true},
    {tool = "rod", class = "hingjoint", joints = 2, give = {0, 0.1}, swings = true},
}

for _, case in ipairs(connectors) do
    local function check(holds, what) assert(holds, case.tool .. ": " .. what) end
    local function count() return #all(case.class) end

    local left, right = two_crates()
    stroke(case.tool, left, right)
    check(count() == 1 and stats().joints == case.joints, "joins two crates")
    check(all("statickvars")[1].jont, "its tool counts as a joint tool")
    local name = all(case.class)[1].object.name
    check(first_below("all") == name and first_below("usual") ~= name, "stops no ordinary ray")
    hud.press("hand_tool")
    hud.select(left)
    hud.press("flip")
    hud.close_popup()
    wait(0.2)
    check(math.abs(left.x + 3) < 0.1 and math.abs(right.x - 3) < 0.1, "lets one be flipped in peace")
    press(left)
    move_to(-3, 10, 0.8)
    local lowest, longest = math.huge, 0
    for _ = 1, 90 do
        frames(1)
        lowest, longest = math.min(lowest, right.y - left.y), math.max(longest, gap(left, right))
    end
    check(longest - 6 > case.give[1] - 0.05 and longest - 6 < case.give[2], "gives by " .. longest - 6)
    check((lowest < -5) == case.swings, "swings or stays level")
    local ends = all(case.class)[1].object:get("LineRenderer").points
    check(gap(ends[1], left) < 0.4 and gap(ends[2], right) < 0.4, "is drawn between them")
    release()
    hud.press("stop_time")
    cut((left.x + right.x) / 2 + 0.2, (left.y + right.y) / 2 + 0.2)
    hud.press("normal_speed")
    check(count() == 0 and stats().joints == 0, "is cut, joints and all")

    for _, fromTheAir in ipairs {false, true} do
        local crate, air = two_crates(), {x = 1, y = 9}
        crate.y = 9
        hud.press("stop_time")
        stroke(case.tool, fromTheAir and air or crate, fromTheAir and crate or air)
        hud.press("normal_speed")
        wait(1.5)
        check(count() == 1 and crate.y > 3 and math.abs(gap(crate, air) - 4) < 1.5, "pins a crate to the world")
    end

    for victim = 1, 2 do
        local crates = {two_crates()}
        stroke(case.tool, crates[1], crates[2])
        hud.press("hand_tool")
        hud.select(crates[victim])
        hud.press("delete")
        frames(3)
        local survivor = crates[3 - victim]
        check(count() == 0 and stats().joints == 0 and survivor:alive(), "goes with either crate")
        check(not survivor:get("FixedJoint") and not survivor:get("SpringJoint"), "leaves the other one free")
    end

    left = two_crates()
    stroke(case.tool, {x = -3.5, y = 0.5}, {x = -2.5, y = 1.5})
    stroke(case.tool, {x = 0, y = 5}, {x = 4, y = 5})
    check(count() == 0, "is not made on one crate, or on none")
    drag(hud.control("slow_slider"), left.x, left.y)
    hud.drag_in("ball", left.x, left.y)
    check(count() == 0, "is not made by a stroke from the interface")
    press(left)
    move_to(0, 5, 0.1)
    lose_focus()
    frames(3)
    release()
    check(count() == 0, "is not made by a cancelled stroke")
end

assert(stats().missing_references == 0 and #logs("warning") == 0)
