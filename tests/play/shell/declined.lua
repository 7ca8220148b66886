-- A player who declines is never interrupted, even after trying the workshop's exhibits of the ad hooks.
local workshop = require "workshop"

frames(5)
tap(find("decline_button"))
frames(5)
assert(scene() == "WorldScene" and #logs("warning") == 1)

local stage = workshop.visit("test_ad_exhibit")
logs()
for _, button in ipairs { "show", "load", "show" } do tap(stage:child(button)) end
tap(find("close_ad_button"))
tap(stage:child("show"))
local said = table.concat(logs(), "|")
assert(said == "Interstitial ad is not ready yet.|Loading the interstitial ad.|" ..
    "Interstitial ad loaded with response : placeholder card for test/interstitial|Showing interstitial ad.|" ..
    "Interstitial ad is not ready yet.", said)

stage = workshop.visit("ad_pause_exhibit")
tap(stage:child("done"))
assert(stage:child("done_lamp"):child("light").active and not stage:child("waiting_lamp"):child("light").active)
local holder = find("world"):get("ADMOBMANAGER")
holder.ads = true
time_scale(0)
tap(stage:child("resume"))
assert(time_scale() == 1 and not holder.ads)

tap(workshop.visit("privacy_note_exhibit"):child("refuse"))
assert(build("pupgdrp:"):get("pupgdrp").s == "1")

scene("WorldScene")
time_scale(10)
wait(3)
assert(not find("ad_prompt") and time_scale() == 10)
assert(#logs("warning") == 0 and stats().missing_references == 0)
