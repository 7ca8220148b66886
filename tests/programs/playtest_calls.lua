-- The playtest tool's own calls, in the small world beside this file.
local function near(a, b, tolerance) return math.abs(a - b) <= (tolerance or 0.01) end

local function fails(message, action, ...)
    local ok, problem = pcall(action, ...)
    assert(not ok, "expected an error with: " .. message)
    assert(problem:find(message, 1, true), problem)
end

-- Objects, components and time.
assert(scene() == "Yard")
local block = spawn("block", 2, 5)
local body = block:get("Body")
assert(block.parent == find("world") and block:child("face").path == "world/block/face" and block.layer == "items")
assert(body.object == block and ({[body] = true})[all("Body")[1]], "one handle for one thing")
assert(body.mass == 2 and #block:all("SpriteRenderer") == 1 and block:get("Camera") == nil)
body.velocity = {x = 3, y = 0}
local start = game_time()
wait(0.5)
assert(near(game_time() - start, 0.5) and near(block.x, 3.5, 0.1) and near(body.velocity.x, 3))
time_scale(0)
block.x, block.y, block.angle = -4, 2, 30
wait(0.5)
assert(near(block.x, -4) and near(block.y, 2) and near(block.angle, 30) and stats().bodies == 1)
time_scale(1)

local post = build("{name: post, position: [5, 1], children: {lamp: {active: false}}}")
assert(post:children()[1].name == "lamp" and not find("lamp"))
post:child("lamp").active = true
local line = find("lamp"):add("LineRenderer")
line.points = {{0, 1}, {x = 2, y = 3}}
assert(#line.points == 2 and line.points[2].y == 3)

-- Pictures and sounds.
local width, height, bytes = texels(block:child("face"))
assert(width == 8 and height == 4 and #bytes == 128 and bytes:sub(1, 4) == "\0\0\255\255", "bottom row first")
block:child("face"):get("AudioSource"):play()
frames(1)
assert(table.concat(sounds()) == "click" and #sounds() == 0)
screenshot(data_folder() .. "/shot.png")
assert(io.open(data_folder() .. "/shot.png", "rb"):read(4) == "\137PNG" and stats().draw_calls > 0)
look_at(post, 3)
local px, py = to_screen(post)
assert(near(px, 640) and near(py, 360) and near(select(2, to_world(640, 720)), 4))

-- Gestures.
local switch = find("switch"):get("Toggle")
tap(switch)
assert(switch.isOn)
start = game_time()
double_tap(switch)
assert(switch.isOn and game_time() - start < 0.2)
press(switch)
assert(switch.isOn)
release()
assert(not switch.isOn)
press(switch)
lose_focus()
frames(1)
release()
assert(not switch.isOn, "a cancelled touch is no click")
touch(7, "down", to_screen(switch))
touch(7, "up", to_screen(switch))
frames(2)
assert(switch.isOn)

drag(find("slider"), to_world(740, 690))
assert(near(find("slider"):get("Slider").value, 75, 1))
fails('"interface/list/content/last" is not on screen: it is scrolled out', tap, find("last"))
scroll_to(find("last"))
tap(find("last"))
assert(find("last"):get("Toggle").isOn)

-- Mistakes.
fails("is not on screen", tap, block)
fails("nonsense", spawn, "nonsense", 0, 0)
fails("nonsense", all, "nonsense")
fails("nonsense", key, "nonsense")
fails("nonsense", scene, "nonsense")
assert(#logs("error") == 1 and #logs() == 0)
fails("nonsense", build, "Body: {nonsense: 1}")
fails("nonsense", function() return block.nonsense end)
fails("nonsense", function() body:nonsense() end)
fails("nonsense", function() body.nonsense = 1 end)
fails("expected a number", function() body.mass = "heavy" end)
fails("cannot write", screenshot, "/dev/null/shot.png")
local loop = {}
loop[1] = loop
fails("nested too deeply", function() line.points = loop end)

-- What is destroyed stays so, even when its memory is used again.
local list = find("list"):get("ScrollList")
find("content"):destroy()
block:destroy()
assert(block:alive())
frames(1)
assert(spawn("block", 0, 0) ~= block and not block:alive() and not body:alive() and list.content == nil)
fails("destroyed", function() return block.x end)
fails("destroyed", function() body.mass = 1 end)
scene(1)
assert(scene() == "Void" and not post:alive() and stats().objects == 0)
