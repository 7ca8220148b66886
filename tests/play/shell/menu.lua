-- The title screen: its toys, the privacy panel, the store link and the loading screen.
scene("MenuScene")
wait(3)
screenshot("menu.png")
assert(find("alien"):get("Aline").live and find("alien"):child("head").y > 4.5, "the cast stands")

local letter = find("letter_a")
local x, y = letter.x, letter.y
drag(letter, x, y + 20, 0.3)
assert(letter.y > y + 0.5, "a letter can be pulled")
wait(4)
assert(math.abs(letter.x - x) < 1 and math.abs(letter.y - y) < 1, "and goes back to its place")

local function stored()
    local reader = build("pupgdrp:"):get("pupgdrp")
    return reader.s .. "=" .. reader.n
end
assert(stored() == "=0")
for _, step in ipairs {
    { "privacy_button", "=0" }, { "personal_ads_switch", "0=0", "allowed" }, { "personal_ads_switch", "1=1", "refused" },
    { "close_privacy_button", "1=1", "play_button" },
    { "privacy_button", "1=1" }, { "personal_ads_switch", "0=0" }, { "close_privacy_button", "-1=-1" },
} do
    tap(find(step[1]))
    assert(stored() == step[2], step[1] .. " left " .. stored())
    assert(not step[3] or find(step[3]), step[3])
end

assert(#logs("warning") == 0)
tap(find("rate_button"))
assert(table.concat(logs(), "\n"):find("Opening https://example.com/knockabout", 1, true))
local actions = find("menu"):get("GDPRMANGER")
actions.gmlin = "file:///bin/sh"
actions:rate()
assert(#logs("error") == 1, "only web addresses are opened")

local loading = find("loading"):get("LoadingScreen")
loading:LoadSceneWithLoadingScreen(99)
frames(3)
assert(#logs("error") == 1 and scene() == "MenuScene" and not find("loading_panel"), "an unknown scene changes nothing")

find("workshop_button"):get("STARMAP"):shang()
local progress = 0
while scene() == "MenuScene" do
    local now = find("loading_bar"):get("Slider").value
    assert(now >= progress, "the bar only fills")
    progress = now
    frames(1)
end
assert(scene() == "Workshop" and progress == 1)
assert(stats().missing_references == 0)
