import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../Dialog"
import "../../Js/Tutorial.js" as Tutorial
import "../../Js/ParticlePreview.js" as ParticlePreview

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
    // [key, label, kind, minimum, maximum, mode]; kinds: "int", "real", "seconds" (shown in
    // seconds, stored in 1/300 s), "rotations" (shown in degrees, stored in turns), "bool",
    // "colour" (0-255); mode: "gravity", "rotation" or "" for both.
    readonly property var parameters: [
        ["playSe", qsTr("Play SE"), "bool"], ["playSeId", qsTr("Sound effect"), "int", -1],
        ["playVoice", qsTr("Play voice"), "bool"], ["playVoiceId", qsTr("Voice"), "int", -1],
        ["x", qsTr("Position:") + " X", "int"], ["y", "Y", "int"],
        ["xDispersion", qsTr("* Dispersion") + " X", "int", 0, undefined, "gravity"],
        ["yDispersion", qsTr("* Dispersion") + " Y", "int", 0, undefined, "gravity"],
        ["duration300", qsTr("Duration:"), "seconds", 0], ["loop", qsTr("Loop"), "bool"],
        ["previousEmit", qsTr("Previous emitting"), "bool"], ["emitVolume", qsTr("Volume:"), "int"],
        ["instantEmit", qsTr("Instant emitting"), "bool"], ["lifetime300", qsTr("Lifetime"), "seconds"],
        ["lifetimeDispersion", qsTr("* Dispersion"), "seconds", 0], ["direction", qsTr("Direction:"), "real"],
        ["directionDispersion", qsTr("* Dispersion"), "real", 0],
        ["speed", qsTr("Speed"), "real", undefined, undefined, "gravity"],
        ["speedDispersion", qsTr("* Dispersion"), "real", 0, undefined, "gravity"],
        ["startSize", qsTr("Start size:"), "real"], ["startSizeDispersion", qsTr("* Dispersion"), "real", 0],
        ["endSize", qsTr("End size:"), "real"], ["endSizeDispersion", qsTr("* Dispersion"), "real", 0],
        ["startRotation", qsTr("Start rotation:"), "real"], ["startRotationDispersion", qsTr("* Dispersion"), "real", 0],
        ["endRotation", qsTr("End rotation:"), "real"], ["endRotationDispersion", qsTr("* Dispersion"), "real", 0],
        ["addMode", qsTr("Additive"), "bool"],
        ["gravityDirection", qsTr("Gravity direction:"), "real", undefined, undefined, "gravity"],
        ["gravity", qsTr("Gravity:"), "real", undefined, undefined, "gravity"],
        ["normalAccel", qsTr("Normal accel:"), "real", undefined, undefined, "gravity"],
        ["normalAccelDispersion", qsTr("* Dispersion"), "real", 0, undefined, "gravity"],
        ["tangentAccel", qsTr("Tangent accel:"), "real", undefined, undefined, "gravity"],
        ["tangentAccelDispersion", qsTr("* Dispersion"), "real", 0, undefined, "gravity"],
        ["rotations", qsTr("Rotations:"), "rotations", undefined, undefined, "rotation"],
        ["rotationsDispersion", qsTr("* Dispersion"), "real", 0, undefined, "rotation"],
        ["startRotationWidth", qsTr("Start radius:"), "real", undefined, undefined, "rotation"],
        ["startRotationWidthDispersion", qsTr("* Dispersion"), "real", 0, undefined, "rotation"],
        ["endRotationWidth", qsTr("End radius:"), "real", undefined, undefined, "rotation"],
        ["endRotationWidthDispersion", qsTr("* Dispersion"), "real", 0, undefined, "rotation"],
        ["startAlpha", "START " + qsTr("Opacity:"), "colour"], ["startAlphaDispersion", qsTr("* Dispersion"), "colour"],
        ["startR", "R:", "colour"], ["startRDispersion", qsTr("* Dispersion"), "colour"],
        ["startG", "G:", "colour"], ["startGDispersion", qsTr("* Dispersion"), "colour"],
        ["startB", "B:", "colour"], ["startBDispersion", qsTr("* Dispersion"), "colour"],
        ["endAlpha", "END " + qsTr("Opacity:"), "colour"], ["endAlphaDispersion", qsTr("* Dispersion"), "colour"],
        ["endR", "R:", "colour"], ["endRDispersion", qsTr("* Dispersion"), "colour"],
        ["endG", "G:", "colour"], ["endGDispersion", qsTr("* Dispersion"), "colour"],
        ["endB", "B:", "colour"], ["endBDispersion", qsTr("* Dispersion"), "colour"],
        ["touchDisappear", qsTr("Disappear when touching a wall or hit area"), "bool"],
        ["disappearCount", qsTr("Times"), "int"],
        ["touchBound", qsTr("Bound when touching a wall or hit area"), "bool"],
        ["repulsion", qsTr("* Repulsion"), "real", 0, 1]
    ]
    readonly property var overlayKeys: ["x", "y", "xDispersion", "yDispersion", "emitterMode"]
    readonly property var otherKeys: ["description", "emitterMode", "check", "templateId"]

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
            UndoRedo.undoAndMakeUnredoable()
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

    FileSelectDialog { id: imageFiles }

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
        Repeater {
            model: pane.parameters
            Row {
                readonly property string key: modelData[0]
                readonly property string kind: modelData[2]
                readonly property string mode: modelData[5] || ""
                spacing: 6
                height: 22
                enabled: mode === "" || (mode === "rotation") === pane.rotationMode
                Text { width: 160; anchors.verticalCenter: parent.verticalCenter; text: modelData[1]; color: "#e0e0e0"; elide: Text.ElideRight }
                Q.CheckBox {
                    objectName: parent.kind === "bool" ? parent.key : ""
                    visible: parent.kind === "bool"
                    checked: pane.revision >= 0 && pane.values[parent.key] === true
                    onClicked: pane.edit(parent.key, checked)
                }
                Q.SpinBox {
                    id: spin
                    objectName: parent.kind !== "bool" ? parent.key : ""
                    visible: parent.kind !== "bool"
                    width: 100
                    decimals: parent.kind === "int" || parent.kind === "colour" ? 0 : 2
                    minimumValue: modelData[3] !== undefined ? modelData[3] : -99999
                    maximumValue: parent.kind === "colour" ? 255 : modelData[4] !== undefined ? modelData[4] : 99999
                    // Set on each reading: typing replaces a binding of value.
                    function show() {
                        if (parent.kind !== "bool")
                            value = Number(pane.shown(parent.kind, pane.values[parent.key] || 0))
                    }
                    Component.onCompleted: show()
                    Connections { target: pane; function onRevisionChanged() { spin.show() } }
                    onEditingFinished: {
                        var value = pane.stored(parent.kind, this.value)
                        if (value !== pane.values[parent.key])
                            pane.edit(parent.key, value)
                    }
                }
            }
        }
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
            Q.Button {
                objectName: "Plus"
                text: "+"
                width: 32
                onClicked: {
                    Tutorial.report("onButtonClicked", "Plus")
                    imageFiles.selectImage("", function(path) { pane.addTemplateImage(path) })
                }
            }
            Q.Button {
                objectName: "Minus"
                text: "-"
                width: 32
                enabled: pane.values.templateId >= 0
                onClicked: { Tutorial.report("onButtonClicked", "Minus"); pane.removeTemplateImage() }
            }
        }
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
    }
}
