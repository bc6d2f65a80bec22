.pragma library

// The built-in icon files of the resource lists' rows.
var folder = "../../icon/mini_folder.png"
var other = "../../icon/tileset.png"

// A row of a list without icons of its own.
function defaultIcon(isFolder) {
    return isFolder ? folder : other
}

var physicsIcons = ["disk", "rectangle", "pin", "rope", "spring", "axis", "explosion", "force"]
var othersIcons = ["camera", "line_course", "curve_course", "circle_course", "slope", "loop"]

// A placed part by its kind: objects and start points, physics parts by their type, others
// parts by their othersType, portals.
function partIcon(partType, objectId, physicsType, othersType, startPointObjectId) {
    var name = ""
    if (partType === 0)
        name = objectId === startPointObjectId ? "start_point" : "object"
    else if (partType === 1)
        name = physicsIcons[physicsType] || ""
    else if (partType === 2)
        name = othersIcons[othersType] || ""
    else if (partType === 3)
        name = "portal"
    return name !== "" ? "../../icon/" + name + ".png" : other
}

// An animation by its type: motions, effects, particles.
function animationIcon(type) {
    var names = ["motion", "effect", "particle"]
    return names[type] !== undefined ? "../../icon/" + names[type] + ".png" : other
}
