local workshop = require "workshop"

local function picture(object) return (select(3, texels(object))) end
local function heard(name) return table.concat(sounds(), " "):find(name) ~= nil end

local stage = workshop.visit("ordeals_exhibit")
tap(stage:child("singe"))
wait(2)
assert(not stage:child("volunteer"):get("Aline").live, "a short burn is soon fatal")

stage = workshop.visit("rash_exhibit")
local patient = stage:child("patient")
local before = picture(patient:child("head"))
tap(patient:child("shin"))
wait(10.5)
local after = picture(patient:child("head"))
wait(0.5)
assert(after ~= before and after == picture(patient:child("head")), "the rash spreads, then stops")
assert(patient:get("Aline").live, "and does no harm")

stage = workshop.visit("wound_chart_exhibit")
local chart, ham = stage:child("chart"), stage:child("ham")
local painter = chart:get("CircleOnClick")
painter.numberOfCircles, painter.spreadRadius, painter.minSize, painter.maxSize = 1, 0, 8, 8
local looks = {[0] = picture(chart)}
for i = 1, 3 do
    tap(chart)
    looks[i] = picture(chart)
end
local function middle(look) return look:sub((138 * 256 + 60) * 4 + 1):sub(1, 4) end
assert(middle(looks[0]) ~= middle(looks[1]) and middle(looks[1]) ~= middle(looks[2]), "skin, flesh, then bone")
assert(middle(looks[2]) == middle(looks[3]), "bone stays")
for _ = 1, 5 do
    ham.y = stage.y + 4
    wait(1)
end
assert(#ham:children() == 3, "the ham keeps three stains")

stage = workshop.visit("gallery_exhibit")
local function canvas(name) return stage:child(name):child("canvas") end
local clean = picture(canvas("slipped"))
canvas("coated"):get("autohell").pixelsToChange = 2000
wait(5)
for _, name in ipairs {"noisy", "coated", "rayed"} do assert(picture(canvas(name)) ~= clean, name .. " changes") end
assert(canvas("coated"):get("autohell").changeComplete and canvas("rayed"):get("NEWREDBON").changeComplete)
tap(find("replay_button"))
stage = workshop.visit("gallery_exhibit")
assert(picture(canvas("slipped")) == clean, "the picture that they share is untouched")

stage = workshop.visit("belfry_exhibit")
local bell = stage:child("bell")
sounds()
drag(bell, stage.x - 6, stage.y + 3, 0.3)
wait(1)
local played = table.concat(sounds(), " ")
for _, sound in ipairs {"impacts/splinter", "elements/whoosh", "impacts/bell"} do
    assert(played:find(sound), "the falling bell plays " .. sound)
end

stage = workshop.visit("bath_exhibit")
stage:child("bath_ball").x, stage:child("bath_ball").y = stage.x, stage.y + 5
wait(0.6)
assert(heard("elements/splash") and math.abs(find("water_splash").y - stage.y - 3.3) < 0.1, "on the water line")

stage = workshop.visit("shapes_exhibit")
wait(1)
assert(not stage:child("hidden_shelf"):get("SpriteRenderer"), "the shelf is invisible")
assert(stage:child("traced_ham").y > stage.y + 2.4, "a traced shape lies on it")
assert(stats().missing_references == 0 and #logs("warning") == 0)
