-- Every posture of the popup, facing either way, with a rifle in the hand.
local aliens, hud = require "aliens", require "hud"
scene("WorldScene")

for _, side in ipairs { 1, -1 } do
    local root, alien = aliens.stand(0, side < 0)
    local head, chest = root:child("head"), root:child("chest")
    alien.grab:drop("rifle")

    local function take(posture)
        look_at(chest.x, 2, 8)
        hud.select(head)
        hud.press(posture)
        hud.close_popup()
        wait(2.5)
        screenshot(("alien_%s_%s.png"):format(posture, side > 0 and "right" or "left"))
    end
    local function aimsAhead() return aliens.gap(aliens.heading(alien.wapp), side > 0 and 0 or 180) < 20 end

    take("sit")
    assert(head.y > 2.4 and head.y < 3.3 and aimsAhead(), "it sits")
    take("lie")
    assert(head.y < 1.8 and aliens.gap(chest.angle, -90 * side) < 25 and aimsAhead(), "it lies on its belly")
    take("stand")
    assert(head.y > 4.7 and aimsAhead(), "it gets up")
    local from = head.x
    take("walk")
    assert((head.x - from) * side > 3 and head.y > 4.5 and aimsAhead(), "it walks the way it faces")
    take("stand")
    side = -side
    take("flip")
    assert(aimsAhead(), "the rifle turns round with it")
    assert(aliens.unhurt(alien), "none of which hurts")

    for _ = 1, 2 do
        alien:elxtrsty()
        wait(0.6)
        assert(not aimsAhead(), "a shock throws its arm up")
        wait(1)
        assert(alien.up_targ == 2.5 and not alien._animelxtrsty.enabled, "halves its health, and ends")
        alien:heel()
    end
    root:destroy()
end
