.pragma library

// The scene's settings in the order the settings dialog writes them.
var settingNames = ["tilesetIdList", "memo", "playBgmType", "bgmId", "loopBgmFlag", "bgColorR", "bgColorG", "bgColorB",
                    "setBgImageFlag", "bgImageId", "bgImagePlacement", "bgImageMoveSpeed", "bgImageMoveDirection",
                    "layerMoveSpeed", "gravityAccel", "gravityDirection", "airResistance", "screenAutoScroll",
                    "screenAutoScrollSpeed", "screenAutoScrollDirection", "limitAreaX", "limitAreaY",
                    "limitAreaWidth", "limitAreaHeight", "limitCameraX", "limitCameraY", "limitCameraWidth",
                    "limitCameraHeight", "initialMenuLayerId", "preloadMenuLayerIdList"]

// Lists compare by their entries (the scene answers menu layer ids as texts).
function same(stored, chosen) {
    if (Array.isArray(chosen) || (stored !== null && typeof stored === "object"))
        return String(stored) === String(chosen)
    return stored === chosen
}

// A control the user left alone keeps the stored value, which its rounding or bounds may not show.
function touchedOnly(pairs, shownPairs, getValue) {
    return pairs.map(function(pair, i) {
        var shown = shownPairs[i]
        return shown && shown[0] === pair[0] && same(shown[1], pair[1]) ? [pair[0], getValue(pair[0])] : pair
    })
}

// Writes the values that differ from the stored ones, in their order, as one undo step.
function applySettings(undoRedo, setValue, getValue, pairs) {
    var changed = pairs.filter(function(pair) { return !same(getValue(pair[0]), pair[1]) })
    undoRedo.beginSequence("updateScene")
    changed.forEach(function(pair) { setValue(pair[0], pair[1]) })
    undoRedo.endSequence()
    return changed.length
}

// The rectangle of the whole scene: its screens side by side.
function wholeArea(screenWidth, screenHeight, horzScreenCount, vertScreenCount) {
    return [0, 0, screenWidth * horzScreenCount, screenHeight * vertScreenCount]
}
