-- Every kind of creature in the drawer, for the scenarios in tests/play/creatures.
--   entry     its card, without "_entry"
--   drop      the height at which to let go of it
--   part      the part that is watched, dragged and selected
--   height    the range in which that part stays while the creature stands
--   unhurt    whether the creature with that root is alive and whole
--   sway      the speed which that part stays below, if it marks time
--   roams     true if it does not stay where it is put
--   stays_down  true if it does not get up after a throw

local function uncut(root)
    for _, sprite in ipairs(root:all("CuttableSprite")) do
        if sprite.damaged then return false end
    end
    return true
end

local function ragdoll_unhurt(root)
    return uncut(root) and root:get("RagdollManag").DMG > 0
end

local function monster_unhurt(root) return root:get("DamageHolder").damage == 0 end

local function human_unhurt(root)
    local human = root:get("playerV")
    return human.live and not human.dmg and not root:child("split_skin")
end

local function dinosaur_unhurt(root)
    return uncut(root) and root:get("dainomanger").orgforc > 0
end

return {
    {entry = "ragdoll", drop = 3.2, part = "head", height = {4.4, 4.8}, unhurt = ragdoll_unhurt},
    {entry = "ragdoll_knight", drop = 3.2, part = "head", height = {4.4, 4.8}, unhurt = ragdoll_unhurt},
    {entry = "ragdoll_immortal", drop = 3.2, part = "head", height = {4.4, 4.8}, unhurt = ragdoll_unhurt},
    {entry = "ragdoll_titan", drop = 6.2, part = "head", height = {8.9, 9.4}, unhurt = ragdoll_unhurt},
    {entry = "yeti", drop = 3.2, part = "trunk", height = {2.5, 2.8}, unhurt = monster_unhurt},
    {entry = "cactus", drop = 3.2, part = "trunk", height = {2.7, 2.9}, unhurt = monster_unhurt},
    {entry = "crab", drop = 3.2, part = "trunk", height = {1.3, 1.6}, unhurt = monster_unhurt},
    {entry = "boiler_bot", drop = 3.2, part = "trunk", height = {2.8, 3.1}, unhurt = monster_unhurt},
    {entry = "worm", drop = 3.2, part = "segment_3", height = {0.4, 2}, unhurt = monster_unhurt, roams = true},
    {entry = "glutton", drop = 3.2, part = "head", height = {4.7, 5.1}, roams = true,
     unhurt = function(root) return root:get("Aline").live and root:get("Aline").up_targ == 5 end},
    {entry = "human", drop = 3.2, part = "head", height = {4.9, 5.2}, unhurt = human_unhurt},
    {entry = "dinosaur", drop = 3.4, part = "torso", height = {3.2, 3.8}, sway = 2.5, unhurt = dinosaur_unhurt},
}
