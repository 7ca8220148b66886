-- A player who allows ads gets a prompt after 20 s of game time, and then every 300 s.
frames(5)
assert(scene() == "ConsentScene", "the game waits for an answer")
tap(find("accept_button"))
frames(5)
assert(scene() == "WorldScene")
local ads = all("AdManager")[1]

wait(19)
time_scale(0.5)
wait(1.6)
assert(not find("ad_prompt"), "the countdown runs on game time")
local crate = spawn("crate", 0, 9)
wait(0.5)
assert(find("ad_prompt") and time_scale() == 0, "the prompt freezes the world")

local height = crate.y
assert(not pcall(tap, find("menu_button")), "the prompt covers the interface")
tap(find("watch_ad_button"))
wait(1)
assert(find("ad_card") and not find("ad_prompt") and crate.y == height, "the card shows over a frozen world")
tap(find("close_ad_button"))
frames(2)
assert(not find("ad_card") and time_scale() == 1, "closing it resumes at normal speed")

time_scale(10)
wait(29.8)
assert(not find("ad_prompt"))
wait(0.4)
tap(assert(find("watch_ad_button"), "the next prompt comes 300 s later"))
assert(find("ad_card"), "with a fresh card")

key("R")
frames(2)
assert(not ads:alive() and not find("ad_card") and time_scale() == 1, "a reload leaves nothing frozen")
assert(#logs("warning") == 0 and stats().missing_references == 0)
