-- Reads what the player sees.
local looks = {}

--- Takes a screenshot, written to a path if one is given, and returns a function that gives the colour at a world
--- point as {r = , g = , b = }, from 0 to 255.
function looks.shoot(path)
    local width, _, bytes = screenshot(path)
    return function(x, y)
        local px, py = to_screen(x, y)
        local i = (math.floor(py) * width + math.floor(px)) * 4
        local r, g, b = bytes:byte(i + 1, i + 3)
        return { r = r, g = g, b = b }
    end
end

--- The mean of a list of colours.
function looks.mean(colors)
    local sum = { r = 0, g = 0, b = 0 }
    for _, color in ipairs(colors) do
        for channel, value in pairs(color) do sum[channel] = sum[channel] + value / #colors end
    end
    return sum
end

return looks
