import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import Brask.qel 1.0
import "../../Controls"
import "../../Dialog"
import "../../Js/Tutorial.js" as Tutorial
import "../../Js/ParticlePreview.js" as ParticlePreview
import "../../Js/ResourceTree.js" as ResourceTree

// Every setting of the selected emitter of a particle animation. Each change is one undoable
// edit of the project and, unless the emitter is hidden, goes at once to the running preview
// as a "particle" message. Durations show seconds (1/300 s stored), rotations degrees.
Flickable {
    id: pane
    objectName: "animationParticleSetting"
    property int animationId: -1
    property int layerId: -1
    property bool particleVisible: true
    property bool updating: false
    property bool inTransaction: false
    // Called after a change of position, dispersion or emitter mode.
    property var updateFocusHandle: null
    // Reached through a property so that tests can capture the preview messages.
    property var projectData: ProjectData
    property var values: ({})
    property int revision: 0
    property var templateIdList: []
    readonly property int lineImageCount: 7
    readonly property int templateRowCount: Math.ceil(templateIdList.length / lineImageCount)
    readonly property bool rotationMode: revision >= 0 && values.emitterMode === 1

    // Previous emitting fills a looping emitter ahead of time; an instant one has no time.
    function usable(key) {
        return key !== "previousEmit" || (revision >= 0 && !!values.loop && !values.instantEmit)
    }
    // [key, label, kind, minimum, maximum, mode, section]; kinds: "int", "real", "degrees"
    // (with a dial), "seconds" (shown in seconds, stored in 1/300 s), "rotations" (shown in
    // degrees, stored in turns), "bool", "colour" (0-255, with a slider), "ratio" (0-1, with a
    // slider); mode: "gravity", "rotation" or "" for both; section: where the row is shown.
    readonly property var parameters: [
        ["x", qsTr("Position:") + " X", "int", undefined, undefined, "", "position"],
        ["y", "Y", "int", undefined, undefined, "", "position"],
        ["xDispersion", qsTr("* Dispersion") + " X", "int", 0, undefined, "gravity", "position"],
        ["yDispersion", qsTr("* Dispersion") + " Y", "int", 0, undefined, "gravity", "position"],
        ["duration300", qsTr("Duration:"), "seconds", 0, undefined, "", "particle"],
        ["loop", qsTr("Loop"), "bool", undefined, undefined, "", "particle"],
        ["previousEmit", qsTr("Previous emitting"), "bool", undefined, undefined, "", "particle"],
        ["emitVolume", qsTr("Volume:"), "int", undefined, undefined, "", "particle"],
        ["instantEmit", qsTr("Instant emitting"), "bool", undefined, undefined, "", "particle"],
        ["lifetime300", qsTr("Lifetime"), "seconds", undefined, undefined, "", "particle"],
        ["lifetimeDispersion", qsTr("* Dispersion"), "seconds", 0, undefined, "", "particle"],
        ["direction", qsTr("Direction:"), "degrees", undefined, undefined, "", "particle"],
        ["directionDispersion", qsTr("* Dispersion"), "real", 0, undefined, "", "particle"],
        ["speed", qsTr("Speed"), "real", undefined, undefined, "gravity", "particle"],
        ["speedDispersion", qsTr("* Dispersion"), "real", 0, undefined, "gravity", "particle"],
        ["startSize", qsTr("Start size:"), "real", undefined, undefined, "", "particle"],
        ["startSizeDispersion", qsTr("* Dispersion"), "real", 0, undefined, "", "particle"],
        ["endSize", qsTr("End size:"), "real", undefined, undefined, "", "particle"],
        ["endSizeDispersion", qsTr("* Dispersion"), "real", 0, undefined, "", "particle"],
        ["startRotation", qsTr("Start rotation:"), "real", undefined, undefined, "", "particle"],
        ["startRotationDispersion", qsTr("* Dispersion"), "real", 0, undefined, "", "particle"],
        ["endRotation", qsTr("End rotation:"), "real", undefined, undefined, "", "particle"],
        ["endRotationDispersion", qsTr("* Dispersion"), "real", 0, undefined, "", "particle"],
        ["addMode", qsTr("Additive"), "bool", undefined, undefined, "", "particle"],
        ["gravityDirection", qsTr("Gravity direction:"), "degrees", undefined, undefined, "gravity", "mode"],
        ["gravity", qsTr("Gravity:"), "real", undefined, undefined, "gravity", "mode"],
        ["normalAccel", qsTr("Normal accel:"), "real", undefined, undefined, "gravity", "mode"],
        ["normalAccelDispersion", qsTr("* Dispersion"), "real", 0, undefined, "gravity", "mode"],
        ["tangentAccel", qsTr("Tangent accel:"), "real", undefined, undefined, "gravity", "mode"],
        ["tangentAccelDispersion", qsTr("* Dispersion"), "real", 0, undefined, "gravity", "mode"],
        ["rotations", qsTr("Rotations:"), "rotations", undefined, undefined, "rotation", "mode"],
        ["rotationsDispersion", qsTr("* Dispersion"), "real", 0, undefined, "rotation", "mode"],
        ["startRotationWidth", qsTr("Start radius:"), "real", undefined, undefined, "rotation", "mode"],
        ["startRotationWidthDispersion", qsTr("* Dispersion"), "real", 0, undefined, "rotation", "mode"],
        ["endRotationWidth", qsTr("End radius:"), "real", undefined, undefined, "rotation", "mode"],
        ["endRotationWidthDispersion", qsTr("* Dispersion"), "real", 0, undefined, "rotation", "mode"],
        ["startAlpha", "START " + qsTr("Opacity:"), "colour", undefined, undefined, "", "colour"],
        ["startAlphaDispersion", qsTr("* Dispersion"), "int", 0, 255, "", "colour"],
        ["startR", "R:", "colour", undefined, undefined, "", "colour"],
        ["startRDispersion", qsTr("* Dispersion"), "int", 0, 255, "", "colour"],
        ["startG", "G:", "colour", undefined, undefined, "", "colour"],
        ["startGDispersion", qsTr("* Dispersion"), "int", 0, 255, "", "colour"],
        ["startB", "B:", "colour", undefined, undefined, "", "colour"],
        ["startBDispersion", qsTr("* Dispersion"), "int", 0, 255, "", "colour"],
        ["endAlpha", "END " + qsTr("Opacity:"), "colour", undefined, undefined, "", "colour"],
        ["endAlphaDispersion", qsTr("* Dispersion"), "int", 0, 255, "", "colour"],
        ["endR", "R:", "colour", undefined, undefined, "", "colour"],
        ["endRDispersion", qsTr("* Dispersion"), "int", 0, 255, "", "colour"],
        ["endG", "G:", "colour", undefined, undefined, "", "colour"],
        ["endGDispersion", qsTr("* Dispersion"), "int", 0, 255, "", "colour"],
        ["endB", "B:", "colour", undefined, undefined, "", "colour"],
        ["endBDispersion", qsTr("* Dispersion"), "int", 0, 255, "", "colour"],
        ["touchDisappear", "+ " + qsTr("Disappear when touching a wall or hit area"), "bool", undefined, undefined, "", "others"],
        ["disappearCount", qsTr("Times"), "int", undefined, undefined, "", "others"],
        ["touchBound", "L " + qsTr("Bound when touching a wall or hit area"), "bool", undefined, undefined, "", "others"],
        ["repulsion", qsTr("* Repulsion"), "ratio", 0, 1, "", "others"]
    ]
    readonly property var overlayKeys: ["x", "y", "xDispersion", "yDispersion", "emitterMode"]
    readonly property var otherKeys: ["description", "playSe", "playSeId", "playVoice", "playVoiceId", "emitterMode", "check",
                                      "templateId"]

    enabled: animationId >= 0 && layerId >= 0
    contentHeight: column.height + 16
    clip: true

    onAnimationIdChanged: updateSettings()
    onLayerIdChanged: updateSettings()
    onVisibleChanged: if (visible) updateSettings()

    // What a control shows for a stored value, and back.
    function shown(kind, value) {
        if (kind === "seconds")
            return Number(value) / 300
        if (kind === "rotations")
            return Number(value) * 360
        return value
    }

    function stored(kind, value) {
        if (kind === "seconds")
            return Math.round(value * 300)
        if (kind === "rotations")
            return value / 360
        if (kind === "int" || kind === "colour")
            return Math.round(value)
        return value
    }

    function allKeys() {
        return parameters.map(function(p) { return p[0] }).concat(otherKeys)
    }

    // Reads the emitter's values; writes nothing and sends nothing.
    function updateSettings() {
        if (animationId < 0 || layerId < 0)
            return
        updating = true
        var read = {}
        allKeys().forEach(function(key) { read[key] = ProjectData.getAnimParticleLayerValue(animationId, layerId, key) })
        values = read
        updateParticleImageList()
        revision++
        updating = false
    }

    function updateParticleImageList() {
        var ids = []
        for (var i = 1; i <= 31; i++)
            ids.push(-i)
        templateIdList = ids.concat(ProjectData.getAnimParticleImageIdList())
    }

    function transactionName(key) {
        return "setAnimationParticle" + key.charAt(0).toUpperCase() + key.slice(1)
    }

    // One change of the user: one undo step (a sequence for the sounds), then the preview.
    function edit(key, value) {
        if (updating)
            return
        var single = key !== "playSeId" && key !== "playVoiceId" && !inTransaction
        if (single)
            UndoRedo.beginSingle(transactionName(key))
        else if (!inTransaction)
            UndoRedo.beginSequence(transactionName(key))
        ProjectData.setAnimParticleLayerValue(animationId, layerId, key, value)
        if (single)
            UndoRedo.endSingle()
        else if (!inTransaction)
            UndoRedo.endSequence()
        var changed = values
        changed[key] = value
        values = changed
        revision++
        if (overlayKeys.indexOf(key) >= 0 && updateFocusHandle)
            updateFocusHandle()
        if (key !== "description")
            applyToPreview(key, value)
    }

    // A value as the preview takes it: its origin is the screen's top-left corner.
    function previewValue(key, value) {
        if (key === "x")
            return value + ProjectData.flipScreenWidth / 2
        if (key === "y")
            return value + ProjectData.flipScreenHeight / 2
        if (key === "templateId")
            return SystemService.getBase64FromFile(ProjectData.getAnimParticleImageFilename(value))
        return value
    }

    function parametersOf(id) {
        var entry = {}
        allKeys().forEach(function(key) {
            if (key !== "description")
                entry[key] = previewValue(key, ProjectData.getAnimParticleLayerValue(animationId, id, key))
        })
        return entry
    }

    function send(entries) {
        ParticlePreview.send(projectData, entries)
    }

    function applyToPreview(key, value) {
        if (updating || !particleVisible)
            return
        var parameters = {}
        var entry = {}
        entry[key] = previewValue(key, value)
        parameters[String(layerId)] = entry
        send([{ "setParameters": parameters }])
    }

    // A template image picked by the user; a text answer is a message for the user.
    function addTemplateImage(file) {
        inTransaction = true
        UndoRedo.beginSequence("addAnimParticleImage")
        var result = ProjectData.addAnimParticleImage(animationId, file)
        if (typeof result === "string") {
            UndoRedo.endSequence()
            UndoRedo.rollBackLastSequence()
            inTransaction = false
            if (typeof applicationWindow !== "undefined")
                applicationWindow.alert(result, null, pane)
            return false
        }
        edit("templateId", result)
        UndoRedo.endSequence()
        inTransaction = false
        updateParticleImageList()
        return true
    }

    function removeTemplateImage() {
        var imageId = values.templateId
        if (!(imageId > 0))
            return
        inTransaction = true
        UndoRedo.beginSequence("removeAnimParticleImage")
        ProjectData.removeAnimParticleImage(animationId, imageId)
        edit("templateId", -1)
        UndoRedo.endSequence()
        inTransaction = false
        updateParticleImageList()
    }

    // A sound file picked with "New" becomes a sound effect or voice of the project and the
    // emitter's sound. A file that cannot be read or added is told as one failure.
    function addSound(soundType, key, path) {
        if (typeof applicationWindow === "undefined")
            return
        var failure = qsTr("Failed to add sound")
        applicationWindow.requestAudioInfo(path, function(success) {
            if (!success) {
                applicationWindow.alert(failure, null, pane)
                return
            }
            var id = applicationWindow.addSound(soundType, path, pane, failure)
            if (id >= 0) {
                soundTrees.reload()
                pane.edit(key, id)
            }
        })
    }

    // The rows of one section of the parameter list.
    function sectionOf(name) {
        return parameters.filter(function(p) { return p[6] === name })
    }

    function colourOf(prefix) {
        var v = values
        var channel = function(name) { return Math.max(0, Math.min(255, Number(v[prefix + name] || 0))) / 255 }
        return Qt.rgba(channel("R"), channel("G"), channel("B"), channel("Alpha"))
    }

    FileSelectDialog { id: imageFiles }
    FileSelectDialog { id: soundFiles }

    // The sound-effect and voice trees the pickers offer, "None" first; read anew with the
    // emitter's values.
    QtObject {
        id: soundTrees
        property int revision: 0
        function reload() { revision++ }
        function withNone(json) {
            return ResourceTree.withNone(json, qsTranslate("Sound", "None"), "AnimationParticleSetting.updateSoundTreeJson")
        }
        readonly property string se: revision >= 0 && pane.revision >= 0 ? withNone(ProjectData.getSeTreeJson()) : ""
        readonly property string voice: revision >= 0 && pane.revision >= 0 ? withNone(ProjectData.getVoiceTreeJson()) : ""
    }

    Component {
        id: parameterRow
        AnimationParticleParameterRow { owner: pane; parameter: modelData }
    }

    Column {
        id: column
        x: 8
        y: 8
        spacing: 4

        Q.TextArea {
            objectName: "description"
            width: 360
            height: 48
            text: pane.revision >= 0 && pane.values.description !== undefined ? pane.values.description : ""
            onActiveFocusChanged: if (!activeFocus && text !== pane.values.description) pane.edit("description", text)
        }
        Repeater {
            // Check key, label, picker key, choices, sound type, file picker.
            model: [["playSe", qsTr("Play SE"), "playSeId", "se", ProjectData.SoundSe, "selectSe"],
                    ["playVoice", qsTr("Play voice"), "playVoiceId", "voice", ProjectData.SoundVoice, "selectVoice"]]
            Row {
                spacing: 6
                C.CheckBox {
                    objectName: modelData[0]
                    width: 160
                    text: modelData[1]
                    checked: isChecked()
                    function isChecked() { return pane.revision >= 0 && pane.values[modelData[0]] === true }
                    onClicked: {
                        var chosen = checked
                        checked = Qt.binding(function() { return isChecked() })
                        pane.edit(modelData[0], chosen)
                    }
                }
                PopupMenuButton {
                    objectName: modelData[2]
                    width: 160
                    buttonEnabled: true
                    itemTreeJson: soundTrees[modelData[3]]
                    // The picker shows the stored sound; a choice in its menu is the user's edit.
                    readonly property int storedId: pane.revision >= 0 && pane.values[modelData[2]] !== undefined
                                                    ? pane.values[modelData[2]] : -1
                    onStoredIdChanged: itemId = storedId
                    onItemIdChanged: if (itemId !== storedId) pane.edit(modelData[2], itemId)
                    Component.onCompleted: itemId = storedId
                }
                C.Button {
                    objectName: "New"
                    text: qsTr("New")
                    onClicked: {
                        var row = modelData
                        soundFiles[row[5]]("", function(path) { pane.addSound(row[4], row[2], path) })
                    }
                }
            }
        }
        Repeater { model: pane.sectionOf("position"); delegate: parameterRow }

        BorderLine { width: 420; color: "#808080" }
        OpenCloseHeader { id: particleHeader; objectName: "particleSettingsHeader"; headerName: qsTr("Particle settings") }
        Column {
            visible: particleHeader.contentVisible
            spacing: 4
            Repeater { model: pane.sectionOf("particle"); delegate: parameterRow }
            Row {
                spacing: 8
                Text { text: qsTr("Motion pattern"); color: "#e0e0e0"; width: 160 }
                Q.ExclusiveGroup { id: modeGroup }
                Q.RadioButton {
                    objectName: "Gravity"
                    text: qsTr("Gravity")
                    exclusiveGroup: modeGroup
                    checked: !pane.rotationMode
                    onClicked: { Tutorial.report("onButtonClicked", "Gravity"); pane.edit("emitterMode", 0) }
                }
                Q.RadioButton {
                    objectName: "Rotation"
                    text: qsTr("Rotation")
                    exclusiveGroup: modeGroup
                    checked: pane.rotationMode
                    onClicked: { Tutorial.report("onButtonClicked", "Rotation"); pane.edit("emitterMode", 1) }
                }
            }
            Repeater { model: pane.sectionOf("mode"); delegate: parameterRow }
        }

        BorderLine { width: 420; color: "#808080" }
        OpenCloseHeader { id: colourHeader; objectName: "colourHeader"; headerName: qsTr("Color") }
        Column {
            visible: colourHeader.contentVisible
            spacing: 4
            // From the start colour to the end colour, transparency included.
            Item {
                id: colourBar
                objectName: "colourBar"
                width: 200
                height: 32
                readonly property color startColour: pane.revision >= 0 ? pane.colourOf("start") : "transparent"
                readonly property color endColour: pane.revision >= 0 ? pane.colourOf("end") : "transparent"
                TransparentChecker { anchors.fill: parent }
                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: colourBar.startColour }
                        GradientStop { position: 1; color: colourBar.endColour }
                    }
                }
            }
            Repeater { model: pane.sectionOf("colour"); delegate: parameterRow }
        }

        BorderLine { width: 420; color: "#808080" }
        OpenCloseHeader { id: templateHeader; objectName: "templateHeader"; headerName: qsTr("Template") }
        Column {
            visible: templateHeader.contentVisible
            spacing: 4
            Text { text: qsTr("Template:"); color: "#e0e0e0" }
            Grid {
                objectName: "templateGrid"
                columns: pane.lineImageCount
                spacing: 2
                Repeater {
                    model: pane.templateIdList
                    Rectangle {
                        width: 34
                        height: 34
                        color: pane.values.templateId === modelData ? "green" : "transparent"
                        Image {
                            x: 1
                            y: 1
                            width: 32
                            height: 32
                            cache: false
                            fillMode: Image.PreserveAspectFit
                            source: SystemService.getUrlFromLocalFile(ProjectData.getAnimParticleImageFilename(modelData))
                        }
                        MouseArea { anchors.fill: parent; onClicked: pane.edit("templateId", modelData) }
                    }
                }
            }
            Row {
                spacing: 4
                C.Button {
                    objectName: "Plus"
                    text: "+"
                    width: 32
                    onClicked: imageFiles.selectImage("", function(path) { pane.addTemplateImage(path) })
                }
                C.Button {
                    objectName: "Minus"
                    text: "-"
                    width: 32
                    enabled: pane.values.templateId >= 0
                    onClicked: pane.removeTemplateImage()
                }
            }
        }

        BorderLine { width: 420; color: "#808080" }
        OpenCloseHeader { id: othersHeader; objectName: "othersHeader"; headerName: qsTr("Others") }
        Column {
            visible: othersHeader.contentVisible
            spacing: 4
            Row {
                spacing: 8
                Q.ExclusiveGroup { id: checkGroup }
                Q.RadioButton {
                    objectName: "None"
                    text: qsTr("None")
                    exclusiveGroup: checkGroup
                    checked: pane.values.check !== true
                    onClicked: { Tutorial.report("onButtonClicked", "None"); pane.edit("check", false) }
                }
                Q.RadioButton {
                    objectName: "UseHitCheck"
                    text: qsTr("Use hit check")
                    exclusiveGroup: checkGroup
                    checked: pane.values.check === true
                    onClicked: { Tutorial.report("onButtonClicked", "UseHitCheck"); pane.edit("check", true) }
                }
            }
            Repeater { model: pane.sectionOf("others"); delegate: parameterRow }
        }
    }
}
