-- What the scenarios with blades and syringes share.
local blades = {}

--- Throws a new one from the left, level with a part: tip first, or at another angle.
function blades.throw(template, part, speed, angle)
    local item = spawn(template, part.x - (template == "spear" and 5 or 3.3), part.y + 0.1, angle)
    item:get("Body").velocity = {speed or 18, 0}
    wait(0.3)
    return item
end

--- The part that the item is lodged in, if any.
function blades.victim(item)
    local slider = item:get("SliderJoint")
    return slider and slider.connectedBody and slider.connectedBody.object
end

function blades.speed(object)
    local velocity = object:get("Body").velocity
    return math.sqrt(velocity.x ^ 2 + velocity.y ^ 2)
end

function blades.distance(a, b)
    return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2)
end

--- Drags the item back along its own axis, and lets go once it has come to rest.
function blades.pull_out(item)
    local back = math.rad(item.angle + 180)
    press(item)
    move_to(item.x + 6 * math.cos(back), item.y + 6 * math.sin(back), 0.4)
    wait(0.4)
    release()
end

return blades
