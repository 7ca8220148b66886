-- Every powered character in the drawer, for the scenarios in tests/play/powers. A row has:
--   entry     its card, without "_entry", which is also its template
--   works     whether the power has done its job; it is given the target's root, where that stood, and the owner's root
--   use       how a player works it once a part is selected; by default, by holding the action button for `hold` seconds
--   start     how to leave it at work, and `flick`, one brief use; both default to the action button
--   latches   true if `start` leaves no finger down
--   settle    seconds from then until it has worked (0.5)
--   target    the template it is tried on ("alien"), and `reach`, how far away that stands (8)
--   drop      the height at which to let go of it (3.2)
--   digs      true if it breaks terrain when its hand is dragged to point at the ground, down to the height `low_aim` (2.3)
--   lasts     seconds until all that it made is gone (5); or `keeps`, true if its first use changes the owner for good
local hud = require "hud"

local function wounded(target)
    local alien = target:get("Aline")
    return alien.up_targ < 5 or not alien.live
end

local function bruised(target)
    for _, part in ipairs(target:all("AlineParts")) do
        if part.xxx < 5 then return true end
    end
end

local function torn(target) return not target:get("Aline").stylbody end

local function moved(distance)
    return function(target, x) return math.abs(target:child("chest").x - x) > distance end
end

local function carries(component)
    return function(target) return #target:all(component) > 0 end
end

local function start_swing(owner, target)
    local chest = target:child("chest")
    press(owner:child("hand"))
    move_to(chest.x, chest.y, 0.3)
end

--- Drags the owner by its hand into the target.
local function swing(owner, target)
    start_swing(owner, target)
    wait(0.3)
    release()
end

local function arm_and_swing(owner, target)
    hud.fire()
    wait(0.8)
    swing(owner, target)
end

--- Holds the owner with one finger, and presses the action button with another.
local function fire_while_holding(owner)
    local x, y = to_screen(hud.control("action_button"))
    press(owner:child("hips"))
    touch(1, "down", x, y)
    wait(0.2)
    touch(1, "up", x, y)
    release()
end

local function power_buttons(owner)
    hud.select(owner:child("torso"))
    hud.press("power_on")
    wait(1)
    hud.press("power_off")
end

--- Knocks the owner's fist on the ground.
local function thump(owner)
    local hand = owner:child("hand")
    look_at(hand.x, 5, 12)
    press(hand)
    move_to(hand.x, -0.5, 0.1)
    release()
end

local function start_held_fire(owner)
    fire_while_holding(owner)
    press(owner:child("hips"))
end

local function power_on(owner)
    hud.select(owner:child("torso"))
    hud.press("power_on")
end

local function power_flick(owner)
    if not hud.control("popup").active then hud.select(owner:child("torso")) end
    hud.press("power_on")
    hud.press("power_off")
end

local function suit_up_and_shine()
    hud.fire()
    wait(0.3)
    hud.fire()
end

local function stops_a_shot(target, _, owner)
    local from, to = target:child("chest"), owner:child("chest")
    local ball = spawn("ball", (from.x + to.x) / 2, 3)
    local side = from.x > to.x and 1 or -1
    ball:get("Body").velocity = {-20 * side, 0}
    wait(0.3)
    return ball:get("Body").velocity.x * side >= 0 and (ball.x - to.x) * side > 3
end

local powers = {
    {entry = "sunbeam_alien", hold = 0.4, works = wounded, digs = true},
    {entry = "lightning_alien", hold = 0.4, works = wounded, digs = true},
    {entry = "fireball_alien", works = torn, digs = true},
    {entry = "ice_alien", settle = 5.6, reach = 11, works = carries("fixjointofice"), lasts = 10},
    {entry = "burst_alien", works = wounded, digs = true},
    {entry = "magic_alien", hold = 0.8, works = moved(2), digs = true},
    {entry = "chilli_alien", drop = 6.4, hold = 0.6, reach = 13, works = wounded},
    {entry = "gumballs_alien", hold = 1, works = bruised},
    {entry = "sonic_alien", works = torn, digs = true},
    {entry = "planet_alien", use = arm_and_swing, reach = 6, works = moved(2), keeps = true},
    {entry = "tree_alien", reach = 6, works = moved(2)},
    {entry = "saw_alien", use = arm_and_swing, reach = 5, works = torn, digs = true, low_aim = 0.5},
    {entry = "barrier_alien", reach = 12, works = stops_a_shot},
    {entry = "prism_alien", settle = 1.5, works = moved(2), digs = true},
    {entry = "comets_alien", settle = 1.5, works = moved(1.5)},
    {entry = "crystals_alien", settle = 1, works = wounded},
    {entry = "gale_alien", settle = 1, works = moved(4)},
    {entry = "vortex_alien", settle = 1, reach = 14, works = moved(1.5), lasts = 6},
    {entry = "salvo_alien", settle = 1.2, reach = 15, works = wounded, digs = true, lasts = 9},
    {entry = "radar_alien", settle = 2, works = wounded, digs = true, lasts = 8},
    {entry = "firework_alien", settle = 1, reach = 11, works = wounded, digs = true},
    {entry = "candle_alien", reach = 12, works = stops_a_shot, lasts = 7},
    {entry = "bubble_alien", reach = 12, works = stops_a_shot, lasts = 7},
    {entry = "boulder_alien", reach = 12, works = stops_a_shot, lasts = 7},
    {entry = "cook_doll", use = suit_up_and_shine, works = torn, keeps = true},
    {entry = "boxer_doll", use = swing, start = start_swing, flick = thump, reach = 5, works = moved(5)},
    {entry = "jester_doll", use = fire_while_holding, start = start_held_fire, flick = fire_while_holding, reach = 5,
     works = moved(5)},
    {entry = "shockwave_doll", reach = 6, works = moved(5)},
    {entry = "sheriff_doll", target = "ragdoll", works = carries("nijapower"), lasts = 21},
    {entry = "diver_doll", use = suit_up_and_shine, works = wounded, keeps = true},
    {entry = "beam_dinosaur", drop = 3.4, use = power_buttons, start = power_on, flick = power_flick, latches = true,
     target = "titan", reach = 12, works = function(target) return target:get("Aline").up_targ < 10 end},
}

local methods = {}

--- The part by which the owner is selected.
function methods.handle(_, owner) return owner:child("torso") or owner:child("thigh") end

function methods.work(power, owner, target)
    if power.use then power.use(owner, target) else hud.fire(power.hold) end
end

for _, power in ipairs(powers) do setmetatable(power, {__index = methods}) end
return powers
