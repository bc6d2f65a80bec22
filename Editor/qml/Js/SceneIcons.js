.pragma library

// The icon of a row of a scene list: a folder, or a scene as a small mark or as its picture.
// The counter makes each picture address new, so that the view asks for it again.
function address(sceneId, folder, simpleDisplay, counter) {
    if (folder)
        return "../../icon/mini_folder.png"
    if (sceneId < 0)
        return ""
    if (simpleDisplay)
        return "../../icon/scene.png"
    return "image://sceneimage/%1?%2".arg(sceneId).arg(counter)
}

// A new number for each picture address; kept here, not in a property, so that the bindings
// that ask for addresses do not depend on it.
var counter = 0
function nextCounter() {
    counter++
    return counter
}
