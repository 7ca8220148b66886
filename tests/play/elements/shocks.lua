local aliens = require "aliens"
local hud = require "hud"

scene("WorldScene")

local holder, holding = aliens.stand(-8)
local root, alien = aliens.stand(0)
hud.drag_in("shock_prod", holder:child("chest"))
wait(1)
assert(holding.wapp and aliens.unhurt(holding), "a prod spares the one who holds it")

local coil = hud.drag_in("spark_coil", 4, 2)
wait(0.5)
sounds()
press(coil)
move_to(1, 2.2, 0.4)
local flashed = false
for _ = 1, 20 do
    frames(1)
    flashed = flashed or root:child("xray").active
end
assert(flashed and alien.up_targ == 2.5, "one shock shows the bones and halves the health")
assert(table.concat(sounds(), " "):find("elements/zap"), "and is heard")

for _ = 1, 12 do
    if root:child("chest"):get("ignoet").ignor then break end
    move_to(root:child("head").x, root:child("head").y + 1, 0.5)
end
release()
assert(root:child("chest"):get("ignoet").ignor, "the coil sets a weakened alien alight")
coil:destroy()
wait(1.5)
assert(not root:child("xray").active, "the flashing ends")
assert(stats().missing_references == 0)
