-- The buttons and toys of the humans' hall do what their signs say.
local workshop = require "workshop"

local stage = workshop.visit("first_aid_exhibit")
local patient = stage:child("patient")
tap(stage:child("numb"))
assert(patient:child("arm"):get("stickmov").animatin, "a numb forearm takes its arm along")
tap(stage:child("drain"))
assert(not patient:get("playerV").live and stage:child("tough"):get("playerV").live)
tap(stage:child("heal"))
tap(stage:child("hurt"))
assert(patient:get("playerV").live and patient:get("playerV").dmg)

stage = workshop.visit("dinosaur_tricks_exhibit")
local pet = stage:child("pet")
for _, button in ipairs {"fetch", "look", "turn"} do
    tap(stage:child(button))
    wait(0.5)
end
local dinosaur = pet:get("dainomanger")
assert(dinosaur.wapp and pet:child("head").scale_x < 0 and pet.scale_x < 0 and dinosaur.orgforc > 0)
for _ = 1, 5 do tap(stage:child("tire")) end
assert(dinosaur.orgforc <= 0)

stage = workshop.visit("giant_killer_exhibit")
wait(1)
drag(stage:child("glove"), stage:child("giant").x - 2, 4, 0.3)
wait(0.3)
assert(stage:child("giant"):child("blood_splat") or find("blood_spray"), "the glove draws a titan's blood")
assert(stats().missing_references == 0 and #logs("warning") == 0)
