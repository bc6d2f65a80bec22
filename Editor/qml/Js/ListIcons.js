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

// Where a row's picture of width x height is drawn: small icons and folders are 16 high,
// between 16 and 64 wide, their right edge where a square icon's ends; the pictures of a
// large display fill 80 wide or rowHeight high. A picture without a size is left as it is.
function iconBox(width, height, small, rowHeight) {
    if (width <= 0 || height <= 0)
        return { "x": 0, "width": width, "height": height }
    if (small) {
        var w = Math.max(16, Math.min(64, 16 * width / height))
        return { "x": 16 - w, "width": w, "height": 16 }
    }
    if (width * rowHeight >= height * 80)
        return { "x": 0, "width": 80, "height": 80 * height / width }
    return { "x": 0, "width": rowHeight * width / height, "height": rowHeight }
}
