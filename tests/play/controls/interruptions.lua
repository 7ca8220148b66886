-- Whatever takes the window away in the middle of a drag, nothing stays on the finger.
local hud = require "hud"
scene("WorldScene")

local interruptions = {lose_focus, minimize, function() resize(1024, 768) end}

for _, interrupt in ipairs(interruptions) do
    resize(1280, 720)
    local ball = spawn("ball", 0, 1)
    wait(0.5)
    press(ball)
    move_to(0, 5)
    assert(ball.y > 3 and ball:get("TargetJoint"))
    interrupt()
    move_to(3, 6, 0.1)
    assert(not ball:get("TargetJoint"), "the finger lets go, though it is still down")
    release()
    ball:destroy()

    resize(1280, 720)
    frames(1)
    press(hud.entry("crate"))
    move_to(0, 5, 0.2)
    assert(find("world"):get("destroytrach").drag)
    interrupt()
    frames(1)
    release()
    assert(not find("world"):get("destroytrach").drag and #find("world"):children() == 0, "the drop is called off")
end

assert(hud.drag_in("crate", 0, 5), "the next drag works, on the new screen")
screenshot("resized.png")
