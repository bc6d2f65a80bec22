.pragma library
.import Brask.qel 1.0 as Brask
.import "../../../Js/ResourceTree.js" as ResourceTree
.import "../ObjectSettingChoices.js" as Choices

// The shared rows of the command pages: which row edits a payload member (by its key and
// type, unless the page's option for the key names one), the member's label, and the lists the
// reference rows offer. The pages only add what a convention cannot know: choices, specials
// and when a member is shown.

var kNone = -1
var kSelfObject = -2
var kOtherThanSelfObject = -3

// Keys of resources, each with the project tree it is picked from.
var kResourceTrees = {
    "seId": function(p) { return p.getSeTreeJson() },
    "voiceId": function(p) { return p.getVoiceTreeJson() },
    "bgmId": function(p) { return p.getBgmTreeJson() },
    "movieId": function(p) { return p.getMovieTreeJson() },
    "imageId": function(p) { return p.getImageTreeJson(false) },
    "textId": function(p) { return p.getTextTreeJson() },
    "fontId": function(p) { return p.getFontTreeJson() },
    "effectId": function(p) { return p.getEffectTreeJson() },
    "particleId": function(p) { return p.getParticleTreeJson() }
}

function project() { return Brask.ProjectData }

// Keys picked from a list that the page's inputs give: [value, label] pairs for a page.
var kListChoices = {
    "connectId": connectionPoints,
    "effectRangeBaseConnectId": connectionPoints,
    "directionId": directions,
    "actionId": function(page) {
        var owner = page.member("objectId")
        return Choices.actions(owner === kSelfObject ? page.selfObjectId : owner)
    },
    "keyId": function(page) { return Choices.operationKeys() },
    "layerIndex": function(page) { return [[kNone, qsTr("None")]].concat(sceneLayers(page.sceneId)) },
    "layerId": function(page) { return menuLayers() },
    "positionType": function(page) { return placements(false) },
    "createPosition": function(page) { return placements(false) }
}

// Where a display or a new object is placed; the message, image and movie kinds can also
// place on the screen.
function placements(onScreen) {
    var choices = [[0, qsTr("Center of this object")], [1, qsTr("Center of the locked object")]]
    if (onScreen)
        choices.push([2, qsTr("A position on the screen")])
    return choices
}

function connectionPoints(page) {
    return Choices.animationConnectionPoints(page.animationId, page.motionId)
}

// The directions of the page's motion (the animation's first for none), after the move direction.
function directions(page) {
    var animationId = page.animationId
    if (animationId < 0)
        return [[-2, qsTr("According to move direction")]]
    var motionId = page.motionId >= 0 ? page.motionId : project().getAnimationDataValue(animationId, "firstMotionId")
    var choices = [[-2, String(project().getAnimationDirectionDataValue(animationId, motionId, -2, "name"))]]
    var ids = project().getAnimationDirectionIdList(animationId, motionId) || []
    var names = project().getAnimationDirectionNameList(animationId, motionId) || []
    ids.forEach(function(id, index) { choices.push([id, String(names[index])]) })
    return choices
}

// The layers by index: those of the given scene, else every index some scene has, named after
// the first scene that has it (the command runs in whichever scene shows the object).
function sceneLayers(sceneId) {
    var sceneIds = sceneId >= 0 ? [sceneId] : project().getSceneIdList().filter(function(id) {
        return id !== Brask.Gui.MenuSceneId
    })
    var names = []
    sceneIds.forEach(function(id) {
        project().getSceneLayerNameList(id).forEach(function(name, index) {
            if (names[index] === undefined)
                names[index] = name
        })
    })
    return names.map(function(name, index) { return [index, index + ": " + name] })
}

// The layers of the menu scene by their ids.
function menuLayers() {
    var choices = [[kNone, qsTr("None")]]
    if (project().getSceneIdList().indexOf(Brask.Gui.MenuSceneId) < 0)
        return choices
    project().getSceneLayerIdList(Brask.Gui.MenuSceneId).forEach(function(id, index) {
        choices.push([id, String(project().getSceneLayerName(Brask.Gui.MenuSceneId, index))])
    })
    return choices
}

// The system layers a scene effect can also take, then the scene's layers.
function effectLayers(page) {
    return [[-1, project().getSystemLayerName(-1)], [-2, project().getSystemLayerName(-2)]]
            .concat(sceneLayers(page.sceneId))
}

// Labels of keys whose words do not say it themselves.
var kLabels = {
    "swtch": qsTr("Switch (off: variable)"),
    "targettingType": qsTr("Target"),
    "targetObjectType": qsTr("Target group"),
    "targetObjectId": qsTr("Target object"),
    "targetQualifierId": qsTr("Target instance"),
    "objectTypeByType": qsTr("Object group"),
    "useType": qsTr("Condition"),
    "dispWhileMoving": qsTr("Visible while moving"),
    "fallFromStep": qsTr("Falls from a step"),
    "playerObject": qsTr("Player objects included"),
    "enemyObject": qsTr("Enemy objects included"),
    "useCoffeeScript": qsTr("CoffeeScript"),
    "assignScript": qsTr("Script"),
    "textFlag": qsTr("Show a text (off: a variable)"),
    "objectId": qsTr("Object"),
    "seId": qsTr("Sound effect"),
    "textId": qsTr("Text"),
    "templateId": qsTr("Template"),
    "colorA": qsTr("Opacity"),
    "colorR": qsTr("Red"),
    "colorG": qsTr("Green"),
    "colorB": qsTr("Blue"),
    "positionType": qsTr("Position"),
    "createPosition": qsTr("Position"),
    "horzAlign": qsTr("Horizontal alignment"),
    "vertAlign": qsTr("Vertical alignment")
}

// The member's own key, without the path of a nested record.
function leafKey(key) {
    return key.substring(key.lastIndexOf(".") + 1)
}

function rowKind(field, option) {
    if (option && option.row)
        return option.row
    var key = leafKey(field.key)
    if (field.type === "bool")
        return "check"
    if (field.type === "filterEffect" || field.type === "resetList")
        return field.type
    if (field.type === "text")
        return key === "javaScript" ? "hidden" : /[sS]cript$/.test(key) ? "script" : "text"
    if (option && option.choices || kListChoices[key] !== undefined)
        return "choice"
    if (/300$/.test(key))
        return "seconds"
    if (field.type === "double" && /^(angle|direction|rotation)$/.test(key))
        return "angle"
    if (/(^q|Q)ualifierId$/.test(key))
        return "qualifier"
    if (/(^s|S)witchObjectId$|(^v|V)ariableObjectId$/.test(key))
        return "owner"
    if (/(^o|O)bjectId$/.test(key))
        return "object"
    if (/(^s|S)witchId$/.test(key))
        return "switch"
    if (/(^v|V)ariableId$/.test(key))
        return "variable"
    if (kResourceTrees[key] !== undefined)
        return "resource"
    return "number"
}

function label(key, option) {
    if (option && option.label)
        return option.label
    key = leafKey(key)
    if (kLabels[key] !== undefined)
        return kLabels[key]
    // A key's own words, without the "Id" that only says the value is an id.
    var words = key.replace(/300$/, "").replace(/Id$/, "").replace(/([A-Z])/g, " $1").toLowerCase()
    return words.charAt(0).toUpperCase() + words.substring(1)
}

// The member naming the owner of a qualifier, switch or variable; "" when the owner is the
// object itself.
function ownerKey(key, values) {
    var owner = /QualifierId$/.test(key) ? key.replace(/QualifierId$/, "ObjectId")
              : key === "qualifierId" ? "objectId"
              : key.replace(/Id$/, "ObjectId")
    return values && values[owner] !== undefined ? owner : ""
}

// {names, ids} of a tree's items, after the given [id, name] pairs.
function choicesOfTree(treeJson, firsts) {
    var result = { "names": [], "ids": [] }
    ;(firsts || []).forEach(function(pair) {
        result.ids.push(pair[0])
        result.names.push(pair[1])
    })
    try {
        ResourceTree.forEachItem(JSON.parse(treeJson), function(item) {
            if (result.ids.indexOf(item.id) >= 0)
                return
            result.ids.push(item.id)
            result.names.push(item.name)
        })
    } catch (e) {
    }
    return result
}

// Choices given as a list of labels (values 0, 1, ...) or of [value, label] pairs.
function choicesOfList(list) {
    var result = { "names": [], "ids": [] }
    list.forEach(function(entry, index) {
        var pair = Array.isArray(entry) ? entry : [index, entry]
        result.ids.push(pair[0])
        result.names.push(pair[1])
    })
    return result
}

// The options of several sets, later ones winning.
function merged() {
    var result = {}
    for (var i = 0; i < arguments.length; i++) {
        for (var key in arguments[i])
            result[key] = arguments[i][key]
    }
    return result
}

function whenEquals(key, value) {
    return function(values) { return values[key] === value }
}

function whenOn(key) {
    return function(values) { return values[key] === true }
}

function whenOff(key) {
    return function(values) { return values[key] !== true }
}

// The target selection of the kinds that act on chosen objects; withScene adds "every one in
// the scene" (5) of the effect and particle removals.
function targetOptions(withScene) {
    var targets = [qsTr("An object group"), qsTr("One object"), qsTr("Touched objects"), qsTr("Locked objects")]
    var choices = targets.map(function(name, index) { return [index, name] })
    if (withScene)
        choices.push([5, qsTr("Every one in the scene")])
    return {
        "targettingType": { "choices": choices },
        "targetObjectType": { "choices": [qsTr("All objects"), qsTr("Player group"), qsTr("Enemy group")],
                              "when": whenEquals("targettingType", 0) },
        "targetObjectId": { "when": whenEquals("targettingType", 1),
                            "specials": [[kNone, qsTr("(None)")], [kSelfObject, qsTr("This object")]] },
        "targetQualifierId": { "when": whenEquals("targettingType", 1) },
        "playerObject": { "when": whenEquals("targettingType", 2) },
        "enemyObject": { "when": whenEquals("targettingType", 2) }
    }
}

// A filter effect under path ("" for the payload itself): its type, then the setting of that type.
function filterEffectOptions(path) {
    var types = [qsTr("Noise"), qsTr("Mosaic"), qsTr("Monochrome"), qsTr("Sepia"), qsTr("Negative"), qsTr("Defocus"), qsTr("Chromatic aberration"),
                 qsTr("Darkness"), qsTr("Image"), qsTr("Fill colour")]
    var strengths = ["noise", "mosaic", "monochrome", "sepia", "negaPosiReverse", "defocus", "chromaticAberration",
                     "darkness"]
    var effectType = function(values) {
        var holder = path === "" ? values : values[path.replace(/\.$/, "")]
        return holder ? holder.effectType : -1
    }
    var options = {}
    options[path + "effectType"] = { "label": qsTr("Effect"), "choices": types }
    strengths.forEach(function(key, type) {
        options[path + key] = { "minimum": 0, "maximum": 100,
                                "when": function(values) { return effectType(values) === type } }
    })
    ;["imageId", "imageTransparency", "imagePlacement"].forEach(function(key) {
        options[path + key] = { "when": function(values) { return effectType(values) === 8 } }
    })
    options[path + "imageId"].row = "resource"
    options[path + "imagePlacement"].choices = [qsTr("Centre"), qsTr("Stretch"), qsTr("Tile"), qsTr("Cover")]
    ;["fillA", "fillR", "fillG", "fillB"].forEach(function(key) {
        options[path + key] = { "minimum": 0, "maximum": 255,
                                "when": function(values) { return effectType(values) === 9 } }
    })
    return options
}

// A picked sound brings its own playing settings.
function soundSettings(soundValue) {
    return function(id) {
        if (id < 0)
            return {}
        return { "loop": soundValue(id, "loop") === true, "volume": soundValue(id, "volume"), "pan": soundValue(id, "pan"),
                 "pitch": soundValue(id, "pitch") }
    }
}
