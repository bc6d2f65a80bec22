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

// The alignment of a message's text: left or top first.
function textAlignments(horizontal) {
    return horizontal ? [qsTr("Left"), qsTr("Centre"), qsTr("Right")] : [qsTr("Top"), qsTr("Centre"), qsTr("Bottom")]
}

// The point of the screen an image or a movie is anchored to: the centre first.
function screenAnchors(horizontal) {
    return horizontal ? [qsTr("Centre"), qsTr("Left"), qsTr("Right")] : [qsTr("Centre"), qsTr("Top"), qsTr("Bottom")]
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

// The rows' labels by member key, every built-in kind's member among them. They are translated
// as a row shows them: this table is made once, and the translation may change after.
var kLabels = {
    "swtch": QT_TR_NOOP("Switch (off: variable)"),
    "targettingType": QT_TR_NOOP("Target"),
    "targetObjectType": QT_TR_NOOP("Target group"),
    "targetObjectId": QT_TR_NOOP("Target object"),
    "targetQualifierId": QT_TR_NOOP("Target instance"),
    "objectTypeByType": QT_TR_NOOP("Object group"),
    "useType": QT_TR_NOOP("Condition"),
    "dispWhileMoving": QT_TR_NOOP("Visible while moving"),
    "fallFromStep": QT_TR_NOOP("Falls from a step"),
    "playerObject": QT_TR_NOOP("Player objects included"),
    "enemyObject": QT_TR_NOOP("Enemy objects included"),
    "useCoffeeScript": QT_TR_NOOP("CoffeeScript"),
    "assignScript": QT_TR_NOOP("Script"),
    "textFlag": QT_TR_NOOP("Show a text (off: a variable)"),
    "objectId": QT_TR_NOOP("Object"),
    "seId": QT_TR_NOOP("Sound effect"),
    "textId": QT_TR_NOOP("Text"),
    "templateId": QT_TR_NOOP("Template"),
    "colorA": QT_TR_NOOP("Opacity"),
    "colorR": QT_TR_NOOP("Red"),
    "colorG": QT_TR_NOOP("Green"),
    "colorB": QT_TR_NOOP("Blue"),
    "positionType": QT_TR_NOOP("Position"),
    "createPosition": QT_TR_NOOP("Position"),
    "horzAlign": QT_TR_NOOP("Horizontal alignment"),
    "vertAlign": QT_TR_NOOP("Vertical alignment"),
    "absoluteRotation": QT_TR_NOOP("Absolute rotation"),
    "actionChangeHide": QT_TR_NOOP("Hide when the action changes"),
    "actionId": QT_TR_NOOP("Action"),
    "adjustX": QT_TR_NOOP("Adjust X"),
    "adjustY": QT_TR_NOOP("Adjust Y"),
    "angle": QT_TR_NOOP("Angle"),
    "apartNearPlayerLockedPlayerPrior": QT_TR_NOOP("Away from the nearest player, locked player first"),
    "arcAngle": QT_TR_NOOP("Arc angle"),
    "assignValue": QT_TR_NOOP("Value to assign"),
    "assignVariableId": QT_TR_NOOP("Variable to assign"),
    "assignVariableObjectId": QT_TR_NOOP("Object of the variable to assign"),
    "assignVariableQualifierId": QT_TR_NOOP("Instance of the variable to assign"),
    "attackChange": QT_TR_NOOP("Change the attack"),
    "attributePresetId": QT_TR_NOOP("Attribute preset"),
    "attributeType": QT_TR_NOOP("Attribute type"),
    "attributeValue": QT_TR_NOOP("Attribute value"),
    "backgroundHeight": QT_TR_NOOP("Background height"),
    "backgroundTransparency": QT_TR_NOOP("Background transparency"),
    "backgroundType": QT_TR_NOOP("Background type"),
    "backgroundWidth": QT_TR_NOOP("Background width"),
    "bgmId": QT_TR_NOOP("BGM"),
    "centerAdjustX": QT_TR_NOOP("Center adjust X"),
    "centerAdjustY": QT_TR_NOOP("Center adjust Y"),
    "centerObjectId": QT_TR_NOOP("Center object"),
    "centerQualifierId": QT_TR_NOOP("Center instance"),
    "changeMoveSpeed": QT_TR_NOOP("Change the move speed"),
    "childObject": QT_TR_NOOP("Child object"),
    "chromaticAberration": QT_TR_NOOP("Chromatic aberration"),
    "circleDistance": QT_TR_NOOP("Circle distance"),
    "closeByKey": QT_TR_NOOP("Close by key"),
    "closeByOk": QT_TR_NOOP("Close by OK"),
    "comma": QT_TR_NOOP("Comma separators"),
    "compareValue": QT_TR_NOOP("Value to compare"),
    "compareValueType": QT_TR_NOOP("Compare with"),
    "compareVariableId": QT_TR_NOOP("Variable to compare"),
    "compareVariableObjectId": QT_TR_NOOP("Object of the variable to compare"),
    "compareVariableOperator": QT_TR_NOOP("Comparison"),
    "compareVariableQualifierId": QT_TR_NOOP("Instance of the variable to compare"),
    "connectId": QT_TR_NOOP("Connect"),
    "darkness": QT_TR_NOOP("Darkness"),
    "defaultSize": QT_TR_NOOP("Original size"),
    "defocus": QT_TR_NOOP("Defocus"),
    "digitFlag": QT_TR_NOOP("Set the digits"),
    "digits": QT_TR_NOOP("Digits"),
    "direction": QT_TR_NOOP("Direction"),
    "directionId": QT_TR_NOOP("Direction"),
    "directionType": QT_TR_NOOP("Direction type"),
    "distanceEffect": QT_TR_NOOP("Distance effect"),
    "downwardType": QT_TR_NOOP("Downward type"),
    "duration300": QT_TR_NOOP("Duration"),
    "durationUnlimited": QT_TR_NOOP("Unlimited duration"),
    "effectDirection": QT_TR_NOOP("Effect direction"),
    "effectDirectionType": QT_TR_NOOP("Effect direction type"),
    "effectId": QT_TR_NOOP("Effect"),
    "effectRangeBaseConnect": QT_TR_NOOP("Range from a connection"),
    "effectRangeBaseConnectId": QT_TR_NOOP("Connection of the range"),
    "effectType": QT_TR_NOOP("Effect type"),
    "effectValue": QT_TR_NOOP("Effect strength"),
    "enemyAttackArea": QT_TR_NOOP("Enemy attack area"),
    "exceptFlag": QT_TR_NOOP("All but the chosen"),
    "excludeEnemyObject": QT_TR_NOOP("Exclude enemy objects"),
    "excludePlayerObject": QT_TR_NOOP("Exclude player objects"),
    "fadeIn": QT_TR_NOOP("Fade in"),
    "fadeOut": QT_TR_NOOP("Fade out"),
    "fadein": QT_TR_NOOP("Fade in"),
    "fadeout": QT_TR_NOOP("Fade out"),
    "farValue": QT_TR_NOOP("Far value"),
    "fillA": QT_TR_NOOP("Fill opacity"),
    "fillB": QT_TR_NOOP("Fill blue"),
    "fillBlack": QT_TR_NOOP("Fill with black"),
    "fillG": QT_TR_NOOP("Fill green"),
    "fillR": QT_TR_NOOP("Fill red"),
    "finalGridMagnet": QT_TR_NOOP("Snap to the grid at the end"),
    "fitDispDirToMoveDir": QT_TR_NOOP("Face the move direction"),
    "flipX": QT_TR_NOOP("Flip horizontally"),
    "flipY": QT_TR_NOOP("Flip vertically"),
    "fontId": QT_TR_NOOP("Font"),
    "gameSpeed": QT_TR_NOOP("Game speed"),
    "gameStop": QT_TR_NOOP("Stop the game"),
    "gravity": QT_TR_NOOP("Gravity"),
    "gridMagnet": QT_TR_NOOP("Snap to the grid"),
    "height": QT_TR_NOOP("Height"),
    "heightDispersion": QT_TR_NOOP("Height spread"),
    "hideExceptInitial": QT_TR_NOOP("All but the initial one"),
    "horizontalInfinite": QT_TR_NOOP("Move horizontally for ever"),
    "horizontalMoveDuration300": QT_TR_NOOP("Horizontal move duration"),
    "horizontalMoveStartRight": QT_TR_NOOP("Start to the right"),
    "ignoreOtherObjectWallArea": QT_TR_NOOP("Ignore other objects' wall areas"),
    "ignoreWall": QT_TR_NOOP("Ignore walls"),
    "imageId": QT_TR_NOOP("Image"),
    "imagePlacement": QT_TR_NOOP("Image placement"),
    "imageTransparency": QT_TR_NOOP("Image transparency"),
    "interval300": QT_TR_NOOP("Interval"),
    "keyId": QT_TR_NOOP("Key"),
    "layerId": QT_TR_NOOP("Layer"),
    "layerIndex": QT_TR_NOOP("Layer number"),
    "leftRightMargin": QT_TR_NOOP("Left and right margin"),
    "lockObjectOnScreen": QT_TR_NOOP("Lock an object on the screen"),
    "lockTouchedObject": QT_TR_NOOP("Lock the touched object"),
    "lockViewportLightObject": QT_TR_NOOP("Lock an object in the light"),
    "loop": QT_TR_NOOP("Loop"),
    "lowerPriority": QT_TR_NOOP("Lower priority"),
    "monochrome": QT_TR_NOOP("Monochrome"),
    "mosaic": QT_TR_NOOP("Mosaic"),
    "moveDistance": QT_TR_NOOP("Move distance"),
    "moveDuration300": QT_TR_NOOP("Move duration"),
    "moveType": QT_TR_NOOP("Move type"),
    "movieId": QT_TR_NOOP("Movie"),
    "nearPlayerLockedPlayerPrior": QT_TR_NOOP("Towards the nearest player, locked player first"),
    "nearValue": QT_TR_NOOP("Near value"),
    "negaPosiReverse": QT_TR_NOOP("Negative"),
    "noise": QT_TR_NOOP("Noise"),
    "objectStop": QT_TR_NOOP("Stop the objects"),
    "objectType": QT_TR_NOOP("Object type"),
    "oneTimeEffect": QT_TR_NOOP("One-time effect"),
    "pan": QT_TR_NOOP("Pan"),
    "particleId": QT_TR_NOOP("Particle"),
    "pitch": QT_TR_NOOP("Pitch"),
    "playerAttackArea": QT_TR_NOOP("Player attack area"),
    "posX": QT_TR_NOOP("Position X"),
    "posY": QT_TR_NOOP("Position Y"),
    "priority": QT_TR_NOOP("Display priority"),
    "priorityMostFront": QT_TR_NOOP("Frontmost"),
    "probability": QT_TR_NOOP("Probability"),
    "qualifierId": QT_TR_NOOP("Instance"),
    "randomMax": QT_TR_NOOP("Random maximum"),
    "randomMin": QT_TR_NOOP("Random minimum"),
    "randomMoveDuration300": QT_TR_NOOP("Random move duration"),
    "randomMoveStop300": QT_TR_NOOP("Random move pause"),
    "rectangle": QT_TR_NOOP("Rectangle"),
    "rectangleDistance": QT_TR_NOOP("Rectangle distance"),
    "rectangleHeight": QT_TR_NOOP("Rectangle height"),
    "removeBit": QT_TR_NOOP("Effects to remove (bits)"),
    "reverse": QT_TR_NOOP("Reverse"),
    "rotation": QT_TR_NOOP("Rotation"),
    "rotationFlag": QT_TR_NOOP("Rotation"),
    "script": QT_TR_NOOP("Script"),
    "scrollSpeed": QT_TR_NOOP("Scroll speed"),
    "scrollUp": QT_TR_NOOP("Scroll up"),
    "second300": QT_TR_NOOP("Seconds"),
    "secondType": QT_TR_NOOP("Seconds type"),
    "secondVariableId": QT_TR_NOOP("Seconds variable"),
    "secondVariableObjectId": QT_TR_NOOP("Object of the seconds variable"),
    "secondVariableQualifierId": QT_TR_NOOP("Instance of the seconds variable"),
    "sepia": QT_TR_NOOP("Sepia"),
    "soundType": QT_TR_NOOP("Sound type"),
    "speedUpByKey": QT_TR_NOOP("Speed up by key"),
    "stopActionWhileMoving": QT_TR_NOOP("Stop the action while moving"),
    "stopAnimWhileMoving": QT_TR_NOOP("Stop the animation while moving"),
    "stopGame": QT_TR_NOOP("Stop the game"),
    "stopObject": QT_TR_NOOP("Stop the objects"),
    "switchCondition": QT_TR_NOOP("Switch condition"),
    "switchId": QT_TR_NOOP("Switch"),
    "switchObjectId": QT_TR_NOOP("Object of the switch"),
    "switchQualifierId": QT_TR_NOOP("Instance of the switch"),
    "switchValue": QT_TR_NOOP("Switch value"),
    "takeOverSwitches": QT_TR_NOOP("Take over switches"),
    "takeOverVariables": QT_TR_NOOP("Take over variables"),
    "targetEffect": QT_TR_NOOP("Target effects"),
    "targetMenu": QT_TR_NOOP("Target menus"),
    "targetObject": QT_TR_NOOP("Target object"),
    "targetTile": QT_TR_NOOP("Target tiles"),
    "tileAttackArea": QT_TR_NOOP("Tile attack area"),
    "timerVariableId": QT_TR_NOOP("Timer variable"),
    "timerVariableObjectId": QT_TR_NOOP("Object of the timer variable"),
    "timerVariableQualifierId": QT_TR_NOOP("Instance of the timer variable"),
    "topBottomMargin": QT_TR_NOOP("Top and bottom margin"),
    "turnType": QT_TR_NOOP("Turn type"),
    "type": QT_TR_NOOP("Type"),
    "useConnect": QT_TR_NOOP("Use a connection"),
    "useEffect": QT_TR_NOOP("Use an effect"),
    "useInertia": QT_TR_NOOP("Use inertia"),
    "useObjectParameter": QT_TR_NOOP("Use the object's parameters"),
    "useRotation": QT_TR_NOOP("Use rotation"),
    "variableAssignOperator": QT_TR_NOOP("Assignment"),
    "variableAssignValueType": QT_TR_NOOP("Assign from"),
    "variableId": QT_TR_NOOP("Variable"),
    "variableObjectId": QT_TR_NOOP("Object of the variable"),
    "variableQualifierId": QT_TR_NOOP("Instance of the variable"),
    "verticalInfinite": QT_TR_NOOP("Move vertically for ever"),
    "verticalMoveDuration300": QT_TR_NOOP("Vertical move duration"),
    "verticalMoveStartDown": QT_TR_NOOP("Start downwards"),
    "voiceId": QT_TR_NOOP("Voice"),
    "volume": QT_TR_NOOP("Volume"),
    "width": QT_TR_NOOP("Width"),
    "widthDispersion": QT_TR_NOOP("Width spread"),
    "windowHeight": QT_TR_NOOP("Window height"),
    "windowTransparency": QT_TR_NOOP("Window transparency"),
    "windowType": QT_TR_NOOP("Window type"),
    "windowWidth": QT_TR_NOOP("Window width"),
    "withoutDecimalPlaces": QT_TR_NOOP("Without decimals"),
    "xRate": QT_TR_NOOP("X rate"),
    "yRate": QT_TR_NOOP("Y rate"),
    "zeroPadding": QT_TR_NOOP("Zero padding")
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
    if (option && option.bits)
        return "bits"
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

// The label the page or the table gives a member; "" for a member neither knows (a plug-in's).
function ownLabel(key, option) {
    if (option && option.label)
        return option.label
    var known = kLabels[leafKey(key)]
    return known !== undefined ? qsTr(known) : ""
}

function label(key, option) {
    var own = ownLabel(key, option)
    if (own !== "")
        return own
    // A key's own words, without the "Id" that only says the value is an id.
    var words = leafKey(key).replace(/300$/, "").replace(/Id$/, "").replace(/([A-Z])/g, " $1").toLowerCase()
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

// Shown while any of the keys is on.
function whenAnyOn(keys) {
    return function(values) {
        return keys.some(function(key) { return values[key] === true })
    }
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
// An object's own filter effect can also centre its image on the object.
function filterEffectOptions(path, onObject) {
    var types = [qsTr("Noise"), qsTr("Mosaic"), qsTr("Monochrome"), qsTr("Sepia"), qsTr("Negative reverse"), qsTr("Defocus"),
                 qsTr("Chromatic aberration"), qsTr("Darkness"), qsTr("Display image"), qsTr("Fill color")]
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
    var placements = [qsTr("Center"), qsTr("Magnify"), qsTr("Tiling"), qsTr("Magnify with keeping ratio")]
    options[path + "imagePlacement"].choices = onObject ? placements.concat([qsTr("Center of this object")]) : placements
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
