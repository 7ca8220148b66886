-- Every kind of creature in the drawer, for the scenarios in tests/play/creatures.
--   entry     its card, without "_entry"
--   drop      the height at which to let go of it
--   part      the part that is watched, dragged and selected
--   height    the range in which that part stays while the creature stands
--   unhurt    whether the creature with that root is alive and whole
--   roams     true if it does not stay where it is put
--   stays_down  true if it does not get up after a throw

local function ragdoll_unhurt(root)
    for _, sprite in ipairs(root:all("CuttableSprite")) do
        if sprite.damaged then return false end
    end
    return root:get("RagdollManag").DMG > 0
end

return {
    {entry = "ragdoll", drop = 3.2, part = "head", height = {4.4, 4.8}, unhurt = ragdoll_unhurt},
    {entry = "ragdoll_knight", drop = 3.2, part = "head", height = {4.4, 4.8}, unhurt = ragdoll_unhurt},
    {entry = "ragdoll_immortal", drop = 3.2, part = "head", height = {4.4, 4.8}, unhurt = ragdoll_unhurt},
    {entry = "ragdoll_titan", drop = 6.2, part = "head", height = {8.9, 9.4}, unhurt = ragdoll_unhurt},
}
