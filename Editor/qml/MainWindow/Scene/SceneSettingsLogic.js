.pragma library

// The scene's settings in the order the settings dialog writes them.
var settingNames = ["horzScreenCount", "vertScreenCount", "tilesetIdList", "memo", "playBgmType", "bgmId", "loopBgmFlag", "bgColorR", "bgColorG", "bgColorB",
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

// Writes the values that differ from the stored ones, in their order; the caller's sequence
// holds them.
function writeChanged(setValue, getValue, pairs) {
    var changed = pairs.filter(function(pair) { return !same(getValue(pair[0]), pair[1]) })
    changed.forEach(function(pair) { setValue(pair[0], pair[1]) })
    return changed.length
}

// The same as one undo step, with alsoWrite (when given) writing the rest in that step.
function applySettings(undoRedo, setValue, getValue, pairs, alsoWrite) {
    undoRedo.beginSequence("updateScene")
    var count = writeChanged(setValue, getValue, pairs)
    if (alsoWrite)
        alsoWrite()
    undoRedo.endSequence()
    return count
}

// What a new scene's settings show before the user changes them: a scene of one screen
// whose areas are that screen; only side views fall.
function newSceneValues(screenWidth, screenHeight, sideView) {
    return {
        "horzScreenCount": 1, "vertScreenCount": 1, "tilesetIdList": [], "memo": "", "playBgmType": 1, "bgmId": -1,
        "loopBgmFlag": true, "bgColorR": 0, "bgColorG": 0, "bgColorB": 0, "setBgImageFlag": false, "bgImageId": -1,
        "bgImagePlacement": 0, "bgImageMoveSpeed": 0, "bgImageMoveDirection": 0, "layerMoveSpeed": [],
        "gravityAccel": sideView ? 9.8 : 0, "gravityDirection": 180, "airResistance": 1, "screenAutoScroll": false,
        "screenAutoScrollSpeed": 0, "screenAutoScrollDirection": 270, "limitAreaX": 0, "limitAreaY": 0,
        "limitAreaWidth": screenWidth, "limitAreaHeight": screenHeight, "limitCameraX": 0, "limitCameraY": 0,
        "limitCameraWidth": screenWidth, "limitCameraHeight": screenHeight, "initialMenuLayerId": -1,
        "preloadMenuLayerIdList": []
    }
}

// The rectangle of the whole scene: its screens side by side.
function wholeArea(screenWidth, screenHeight, horzScreenCount, vertScreenCount) {
    return [0, 0, screenWidth * horzScreenCount, screenHeight * vertScreenCount]
}
