-- Plays the skin editor by touch.
local editor = {}

--- The world point in the middle of a texel of the doll's sheet.
function editor.point(x, y)
    return (x + 0.5 - 200) / 64, (y + 0.5 - 256) / 64
end

--- All texels of an object's texture, as one string.
function editor.sheet(object)
    return (select(3, texels(object)))
end

--- Red, green, blue and alpha of a texel of the doll's sheet.
function editor.texel(x, y)
    local at = (y * 400 + x) * 4
    return editor.sheet(find("rag")):byte(at + 1, at + 4)
end

--- Taps the nth piece on a page of the gallery: "faces", "hair" and so on.
function editor.wear(page, n)
    tap(find(page .. "_tab"))
    tap(find(page .. "_page"):child("pieces"):children()[n])
end

function editor.pick_colour(n)
    tap(find("palette"):children()[n])
end

function editor.save()
    tap(find("save_button"))
    frames(1)
    assert(scene() == "WorldScene", "saving leads back to the world")
end

return editor
