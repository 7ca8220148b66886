-- What the scenarios with aliens share.
local aliens = {}

--- Spawns an alien on the flat ground and lets it settle. Returns its root and its `Aline`.
function aliens.stand(x, facingLeft, template)
    local root = spawn(template or "alien", x, 3.2)
    local alien = root:get("Aline")
    root.y = 3.2 * root.scale_y
    if facingLeft then alien:shengfaceb() end
    wait(1.5)
    return root, alien
end

--- Whether it is alive, whole and in full health.
function aliens.unhurt(alien)
    return alien.live and alien.stylbody and alien.up_targ == 5 * alien.object.scale_y
end

--- Gives every part the same velocity.
function aliens.throw(root, x, y)
    for _, body in ipairs(root:all("Body")) do body.velocity = {x, y} end
end

--- The direction in which an item's x points, in degrees.
function aliens.heading(item)
    local mirrored = item.scale_x * item.parent.scale_x < 0
    return (item.angle + (mirrored and 180 or 0) + 180) % 360 - 180
end

--- How far apart two angles are.
function aliens.gap(a, b)
    return math.abs((a - b + 180) % 360 - 180)
end

return aliens
