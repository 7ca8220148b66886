-- Throws a sample of the game's templates together and prints where everything came to lie.
scene("WorldScene")
local names = templates()
for i = 1, 16 do
    spawn(names[math.random(#names)], i % 4 * 3 - 6, 3 + i // 4 * 3)
end
drag(spawn("crate", 8, 1), 0, 4, 0.5)
wait(2)
print(stats().hash)
