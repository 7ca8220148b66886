local workshop = require "workshop"

local stage = workshop.visit("wrecking_ball_exhibit")
local ball = stage:child("ball")
drag(ball, ball.x - 3.8, 4.8, 0.6)
wait(1.5)
assert(not stage:child("wall"), "the ball breaks the wall")

stage = workshop.visit("catapult_exhibit")
local pumpkin = stage:child("pumpkin")
wait(0.5)
tap(stage:child("swing"))
wait(0.7)
assert(pumpkin.x < stage.x and pumpkin.y > 5, "the catapult throws")

stage = workshop.visit("cart_exhibit")
local deck, tyre = stage:child("deck"), stage:child("left_tyre")
wait(0.5)
tap(stage:child("pin"))
drag(deck, deck.x, 5, 0.6)
assert(tyre.y > 2.5, "pinned wheels come along")

stage = workshop.visit("door_exhibit")
local lever, door = stage:child("lever"), stage:child("door")
local shut = door.x
drag(lever.x, lever.y + 2, lever.x + 2.5, lever.y, 0.4)
wait(1)
assert(door:get("HingeJoint3D").targetAngle >= -85 and door.x < shut - 0.8, "the door follows the lever")

stage = workshop.visit("ropes_exhibit")
press(stage.x - 4, 5)
move_to(stage.x + 1, 5.5, 0.3)
frames(3)
local leash, cordon = stage:child("leash"):get("LineRenderer").points, stage:child("cordon"):get("LineRenderer")
assert(math.abs(leash[1].x - stage.x - 1) < 0.05 and leash[#leash].y < 5, "a rope hangs from the finger")
screenshot("ropes_exhibit.png")
release()
assert(cordon.points[18].y < cordon.points[1].y - 0.1, "the other sags")
stage:child("left_cone"):destroy()
frames(3)
assert(#cordon.points == 0)

assert(stats().missing_references == 0 and #logs("warning") == 0)
