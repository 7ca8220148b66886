-- Panning, zooming, following and shaking.
local hud = require "hud"
scene("WorldScene")
local rig, eye = find("camera_rig"), find("camera")
local camera, hand = eye:get("Camera"), find("hand_tool"):get("Selicttargit")
local function near(a, b) return math.abs(a - b) < 0.05 end

local x, y = to_world(400, 500)
hud.swipe(400, 500, 700, 420)
local nowX, nowY = to_world(700, 420)
assert(near(x, nowX) and near(y, nowY), "the point first touched stays under the finger")

look_at(-95, 45)
hud.swipe(200, 600, 1000, 250)
assert(rig.x == hand.camp[1].x and rig.y == hand.camp[2].y, "a pan stops at the bounds")
look_at(0, 3)
hud.swipe(600, 60, 300, 60)
assert(rig.x == 0, "scrolling the drawer does not pan")

local function pinch(from, to)
    for _, stroke in ipairs {{"down", from}, {"move", to}, {"up", to}} do
        touch(0, stroke[1], 640 - stroke[2] / 2, 500)
        touch(1, stroke[1], 640 + stroke[2] / 2, 500)
        frames(1)
    end
    frames(1)
end
pinch(100, 300)
assert(near(camera.size, 7), "a hundred pixels make one unit")
pinch(100, 1000)
assert(camera.size == hand.zoomoutmin)
for _ = 1, 3 do pinch(1000, 100) end
assert(camera.size == hand.zoomoutmax)
mouse("move", 640, 500)
wheel(2)
wait(0.5)
assert(camera.size < hand.zoomoutmax - 0.5, "the wheel zooms in")

look_at(0, 3, 9)
local crate = spawn("crate", 4, 1)
tap(crate)
hud.press("follow")
crate.x = 20
frames(3)
assert(near(rig.x, 20), "the camera follows")
hud.press("unfollow")
crate.x = 10
frames(3)
assert(near(rig.x, 20), "and lets go")

local shaker, shaken = eye:get("cameracontroler"), false
for _ = 1, 10 do
    shaker:startshek(0.2, 0.5)
    frames(2)
    shaken = shaken or eye.x < rig.x
end
wait(0.5)
assert(shaken and eye.x == rig.x and eye.y == rig.y, "overlapping shakes leave the camera where it was")
