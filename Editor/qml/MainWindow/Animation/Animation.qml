import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Layouts 1.15
import Brask.qel 1.0
import "../../Controls"
import "../../Js/JsTool.js" as JsTool

// The animation page: the animation list, and the records of the selected animation: motions,
// directions and frames of a motion animation, the own frames of an effect animation, or the
// layers of a particle animation, with their settings. Every change is an undoable edit; the
// page reads the animation again after its own calls and after undo and redo.
Item {
    id: page
    readonly property int region: Gui.RegionAnimation
    property var focusOption: ({ "id": -1 })
    property var linkInfo: JsTool.gLinkInfo
    property alias animationId: editor.animationId
    property int revision: 0
    property int motionId: -1
    property int directionId: -1
    property int frameId: -1
    property int particleId: -1
    // The track of the selected direction (or of the effect animation's frame row) and the
    // keyframe cell chosen in it, for copying and pasting keyframes.
    property int timelineId: Gui.AnimMotionDirectionFrameTimelineId
    property int keyframeCell: -1
    readonly property int animationType: revision >= 0 && editor.hasAnimation() ? editor.value("type") : -1

    function unload() {
        animationId = -1
        clearSelection()
        animationList.refresh()
    }

    function updateSettings() {
        reload()
    }

    function reload() {
        revision++
        // A record that an undo took away is no longer selected.
        if (!contains(editor.motions(), motionId))
            motionId = -1
        if (!contains(editor.directions(motionId), directionId))
            directionId = -1
        if (!contains(editor.frames(motionId, directionId), frameId))
            frameId = -1
        if (!contains(editor.particleLayers(), particleId))
            particleId = -1
        if (timelineId !== Gui.AnimMotionDirectionFrameTimelineId && !contains(editor.timelines(motionId, directionId), timelineId))
            timelineId = Gui.AnimMotionDirectionFrameTimelineId
        if (!contains(editor.keyframeCells(ownerMotion(), ownerDirection(), timelineId), keyframeCell))
            keyframeCell = -1
    }

    // The motion and direction whose frames an edit works on: none for an effect animation.
    function ownerMotion() {
        return animationType === ProjectData.AnimationEffect ? -1 : motionId
    }

    function ownerDirection() {
        return animationType === ProjectData.AnimationEffect ? -1 : directionId
    }

    // Pastes at the chosen keyframe cell of the chosen track and selects the first pasted one.
    function pasteKeyframes() {
        var selection = {}
        selection[timelineId] = [keyframeCell]
        var cells = ProjectData.pasteTimelineKeyframeList(animationId, ownerMotion(), ownerDirection(), timelineId,
                                                          JSON.stringify(selection))
        if (cells.length > 0)
            keyframeCell = cells[0]
    }

    function copyKeyframe(cell) {
        var selection = {}
        selection[timelineId] = [cell]
        ProjectData.copyTimelineKeyframeList(animationId, ownerMotion(), ownerDirection(), JSON.stringify(selection))
    }

    // The selected id, or the first of the ids a paste answered.
    function firstOr(ids, current) {
        return ids.length > 0 ? ids[0] : current
    }

    function contains(entries, id) {
        for (var i = 0; i < entries.length; i++) {
            if (entries[i].id === id)
                return true
        }
        return false
    }

    function clearSelection() {
        motionId = -1
        directionId = -1
        frameId = -1
        particleId = -1
        timelineId = Gui.AnimMotionDirectionFrameTimelineId
        keyframeCell = -1
    }

    // Runs one change of the animation and shows its result.
    function change(action) {
        if (!editor.hasAnimation())
            return
        action()
        reload()
    }

    onLinkInfoChanged: {
        if (linkInfo && linkInfo.animationId !== undefined && linkInfo.animationId === animationId)
            reload()
    }

    onVisibleChanged: {
        if (visible) {
            animationList.refresh()
            reload()
        }
    }

    AnimationEditor { id: editor }

    Q.SplitView {
        anchors.fill: parent
        orientation: Qt.Horizontal

        AnimationList {
            id: animationList
            width: 240
            Layout.minimumWidth: 200
            refreshCallback: function() { page.reload() }
            onFocusIdChanged: {
                page.animationId = focusId
                page.clearSelection()
                page.reload()
            }
        }

        Flickable {
            id: settings
            objectName: "animationSettings"
            Layout.fillWidth: true
            contentHeight: column.height + 16
            clip: true
            visible: page.animationType >= 0

            Column {
                id: column
                x: 8
                y: 8
                spacing: 8

                Row {
                    spacing: 6
                    Text { width: 120; anchors.verticalCenter: parent.verticalCenter; text: qsTr("Type"); color: "#e0e0e0" }
                    Q.ComboBox {
                        objectName: "typeComboBox"
                        width: 160
                        model: [qsTr("Motion animation"), qsTr("Effect animation"), qsTr("Particle animation")]
                        currentIndex: Math.max(0, page.animationType)
                        onActivated: page.change(function() { editor.setValue("type", index) })
                    }
                }
                Row {
                    spacing: 16
                    visible: page.animationType !== ProjectData.AnimationParticle
                    AnimationValueField {
                        label: qsTr("Origin X")
                        value: page.revision >= 0 ? editor.value("originX") : 0
                        onEdited: page.change(function() { editor.setValue("originX", value) })
                    }
                    AnimationValueField {
                        label: qsTr("Origin Y")
                        value: page.revision >= 0 ? editor.value("originY") : 0
                        onEdited: page.change(function() { editor.setValue("originY", value) })
                    }
                }
                AnimationValueField {
                    label: qsTr("Memo")
                    kind: "text"
                    value: page.revision >= 0 ? editor.value("memo") : ""
                    onEdited: page.change(function() { editor.setValue("memo", value) })
                }

                // Motion animation: motions, their directions and the frames of a direction.
                Row {
                    spacing: 12
                    visible: page.animationType === ProjectData.AnimationMotion
                    AnimationRecordList {
                        objectName: "motionList"
                        title: qsTr("Motions")
                        entries: page.revision >= 0 ? editor.motions() : []
                        currentId: page.motionId
                        onSelected: { page.motionId = id; page.directionId = -1; page.frameId = -1 }
                        onAddRequested: page.change(function() { page.motionId = editor.addMotion() })
                        onDeleteRequested: page.change(function() { editor.deleteMotion(id) })
                        onMoveRequested: page.change(function() { editor.moveMotion(id, step) })
                        clipboard: true
                        onCopyRequested: ProjectData.copyAnimationMotionList(page.animationId, [id])
                        onPasteRequested: page.change(function() {
                            page.motionId = page.firstOr(ProjectData.pasteAnimationMotionList(page.animationId), page.motionId)
                        })
                    }
                    AnimationRecordList {
                        objectName: "directionList"
                        title: qsTr("Directions")
                        entries: page.revision >= 0 ? editor.directions(page.motionId) : []
                        currentId: page.directionId
                        canAdd: page.motionId >= 0
                        onSelected: { page.directionId = id; page.frameId = -1; page.keyframeCell = -1 }
                        onAddRequested: page.change(function() { page.directionId = editor.addDirection(page.motionId) })
                        onDeleteRequested: page.change(function() { editor.deleteDirection(page.motionId, id) })
                        onMoveRequested: page.change(function() { editor.moveDirection(page.motionId, id, step) })
                        clipboard: true
                        canPaste: page.motionId >= 0
                        onCopyRequested: ProjectData.copyAnimationDirectionList(page.animationId, page.motionId, [id])
                        onPasteRequested: page.change(function() {
                            page.directionId = page.firstOr(ProjectData.pasteAnimationDirectionList(page.animationId, page.motionId),
                                                            page.directionId)
                        })
                    }
                    AnimationRecordList {
                        objectName: "frameList"
                        title: qsTr("Frames")
                        entries: page.revision >= 0 ? editor.frames(page.motionId, page.directionId) : []
                        currentId: page.frameId
                        canAdd: page.directionId >= 0
                        label: function(entry) { return qsTr("Frame %1 (%2)").arg(entry.id).arg(entry.frameCount300 / 5) }
                        onSelected: page.frameId = id
                        onAddRequested: page.change(function() { page.frameId = editor.addFrame(page.motionId, page.directionId) })
                        onDeleteRequested: page.change(function() { editor.deleteFrame(page.motionId, page.directionId, id) })
                        onMoveRequested: page.change(function() { editor.moveFrame(page.motionId, page.directionId, id, step) })
                        clipboard: true
                        canPaste: page.directionId >= 0
                        onCopyRequested: ProjectData.copyAnimationFrameList(page.animationId, page.motionId, page.directionId, [id])
                        onPasteRequested: page.change(function() {
                            page.frameId = page.firstOr(ProjectData.pasteAnimationFrameList(page.animationId, page.motionId,
                                                                                            page.directionId), page.frameId)
                        })
                    }
                }

                // The tracks of the selected direction (the frame row first) and the keyframes of
                // the chosen one: tracks and keyframes are copied and pasted here.
                Row {
                    spacing: 12
                    visible: page.animationType === ProjectData.AnimationMotion && page.directionId >= 0
                    AnimationRecordList {
                        objectName: "trackList"
                        title: qsTr("Tracks")
                        canAdd: false
                        clipboard: true
                        entries: page.revision >= 0
                                 ? [{ "id": Gui.AnimMotionDirectionFrameTimelineId, "name": qsTr("Frames") }]
                                   .concat(editor.timelines(page.motionId, page.directionId))
                                 : []
                        currentId: page.timelineId
                        canCopy: currentId >= 0 && currentId !== Gui.AnimMotionDirectionFrameTimelineId
                        onSelected: { page.timelineId = id; page.keyframeCell = -1 }
                        onDeleteRequested: {
                            if (id !== Gui.AnimMotionDirectionFrameTimelineId)
                                page.change(function() { editor.deleteTimeline(page.motionId, page.directionId, id) })
                        }
                        onMoveRequested: {
                            if (id !== Gui.AnimMotionDirectionFrameTimelineId)
                                page.change(function() { editor.moveTimeline(page.motionId, page.directionId, id, step) })
                        }
                        onCopyRequested: ProjectData.copyTimelineTrackList(page.animationId, page.motionId, page.directionId, [id])
                        onPasteRequested: page.change(function() {
                            page.timelineId = page.firstOr(ProjectData.pasteTimelineTrackList(page.animationId, page.motionId,
                                                                                              page.directionId), page.timelineId)
                        })
                    }
                    AnimationRecordList {
                        objectName: "keyframeList"
                        title: qsTr("Keyframes")
                        editable: false
                        clipboard: true
                        entries: page.revision >= 0 ? editor.keyframeCells(page.motionId, page.directionId, page.timelineId) : []
                        currentId: page.keyframeCell
                        canPaste: currentId >= 0
                        label: function(entry) { return qsTr("Cell %1").arg(entry.id) }
                        onSelected: page.keyframeCell = id
                        onCopyRequested: page.copyKeyframe(id)
                        onPasteRequested: page.change(page.pasteKeyframes)
                    }
                }
                Column {
                    spacing: 4
                    visible: page.animationType === ProjectData.AnimationMotion && page.motionId >= 0
                    Text { text: qsTr("Motion"); color: "#a0c0ff" }
                    Repeater {
                        model: [["name", qsTr("Name"), "text"], ["dispFrameCount300", qsTr("Frame length (1/300 s)"), "int"],
                                ["loopCount", qsTr("Loop count"), "int"], ["infiniteLoop", qsTr("Infinite loop"), "bool"],
                                ["reversePlay", qsTr("Reverse play"), "bool"]]
                        AnimationValueField {
                            label: modelData[1]
                            kind: modelData[2]
                            minimum: 0
                            value: page.revision >= 0 ? ProjectData.getAnimationMotionDataValue(page.animationId, page.motionId, modelData[0]) : undefined
                            onEdited: page.change(function() { ProjectData.setAnimationMotionDataValue(page.animationId, page.motionId, modelData[0], value) })
                        }
                    }
                }
                Column {
                    spacing: 4
                    visible: page.animationType === ProjectData.AnimationMotion && page.directionId >= 0
                    Text { text: qsTr("Direction"); color: "#a0c0ff" }
                    Repeater {
                        model: [["name", qsTr("Name"), "text"], ["directionBit", qsTr("Directions shown"), "int"],
                                ["yFlip", qsTr("Flip vertically"), "bool"]]
                        AnimationValueField {
                            label: modelData[1]
                            kind: modelData[2]
                            minimum: 0
                            value: page.revision >= 0 ? ProjectData.getAnimationDirectionDataValue(page.animationId, page.motionId, page.directionId, modelData[0]) : undefined
                            onEdited: page.change(function() {
                                ProjectData.setAnimationDirectionDataValue(page.animationId, page.motionId, page.directionId, modelData[0], value)
                            })
                        }
                    }
                }

                // Effect animation: its own frames and play settings.
                Row {
                    spacing: 12
                    visible: page.animationType === ProjectData.AnimationEffect
                    AnimationRecordList {
                        objectName: "effectFrameList"
                        title: qsTr("Frames")
                        entries: page.revision >= 0 ? editor.frames(-1, -1) : []
                        currentId: page.frameId
                        label: function(entry) { return qsTr("Frame %1 (%2)").arg(entry.id).arg(entry.frameCount300 / 5) }
                        onSelected: page.frameId = id
                        onAddRequested: page.change(function() { page.frameId = editor.addFrame(-1, -1) })
                        onDeleteRequested: page.change(function() { editor.deleteFrame(-1, -1, id) })
                        onMoveRequested: page.change(function() { editor.moveFrame(-1, -1, id, step) })
                        clipboard: true
                        onCopyRequested: ProjectData.copyAnimationFrameList(page.animationId, -1, -1, [id])
                        onPasteRequested: page.change(function() {
                            page.frameId = page.firstOr(ProjectData.pasteAnimationFrameList(page.animationId, -1, -1), page.frameId)
                        })
                    }
                    AnimationRecordList {
                        objectName: "effectKeyframeList"
                        title: qsTr("Keyframes")
                        editable: false
                        clipboard: true
                        entries: page.revision >= 0 ? editor.keyframeCells(-1, -1, Gui.AnimMotionDirectionFrameTimelineId) : []
                        currentId: page.keyframeCell
                        canPaste: currentId >= 0
                        label: function(entry) { return qsTr("Cell %1").arg(entry.id) }
                        onSelected: page.keyframeCell = id
                        onCopyRequested: page.copyKeyframe(id)
                        onPasteRequested: page.change(page.pasteKeyframes)
                    }
                    Column {
                        spacing: 4
                        Repeater {
                            model: [["frameCount300", qsTr("Frame length (1/300 s)"), "int"], ["loopCount", qsTr("Loop count"), "int"],
                                    ["infiniteLoop", qsTr("Infinite loop"), "bool"], ["reversePlay", qsTr("Reverse play"), "bool"]]
                            AnimationValueField {
                                label: modelData[1]
                                kind: modelData[2]
                                minimum: 0
                                value: page.revision >= 0 ? editor.value(modelData[0]) : undefined
                                onEdited: page.change(function() { editor.setValue(modelData[0], value) })
                            }
                        }
                    }
                }

                // The selected frame, of a direction or of an effect animation.
                Column {
                    spacing: 4
                    readonly property int ownerMotion: page.animationType === ProjectData.AnimationEffect ? -1 : page.motionId
                    readonly property int ownerDirection: page.animationType === ProjectData.AnimationEffect ? -1 : page.directionId
                    visible: page.frameId >= 0 && page.animationType !== ProjectData.AnimationParticle
                    id: frameSettings
                    Text { text: qsTr("Frame"); color: "#a0c0ff" }
                    Repeater {
                        model: [["frameCount300", qsTr("Length (1/300 s)"), "int"], ["imageTileX", qsTr("Cell column"), "int"],
                                ["imageTileY", qsTr("Cell row"), "int"], ["offsetX", qsTr("Offset X"), "real"],
                                ["offsetY", qsTr("Offset Y"), "real"], ["scalingX", qsTr("Scale X"), "real"],
                                ["scalingY", qsTr("Scale Y"), "real"], ["rotation", qsTr("Rotation"), "real"],
                                ["alpha", qsTr("Opacity"), "int"], ["interpType", qsTr("Interpolation"), "int"]]
                        AnimationValueField {
                            label: modelData[1]
                            kind: modelData[2]
                            value: page.revision >= 0
                                   ? ProjectData.getAnimationFrameDataValue(page.animationId, frameSettings.ownerMotion, frameSettings.ownerDirection, page.frameId, modelData[0])
                                   : undefined
                            onEdited: page.change(function() {
                                ProjectData.setAnimationFrameDataValue(page.animationId, frameSettings.ownerMotion, frameSettings.ownerDirection, page.frameId, modelData[0], value)
                            })
                        }
                    }
                }

                // Particle animation: its layers.
                Row {
                    spacing: 12
                    visible: page.animationType === ProjectData.AnimationParticle
                    AnimationRecordList {
                        objectName: "particleLayerList"
                        title: qsTr("Layers")
                        entries: page.revision >= 0 ? editor.particleLayers() : []
                        currentId: page.particleId
                        onSelected: page.particleId = id
                        onAddRequested: page.change(function() { page.particleId = editor.addParticleLayer() })
                        onDeleteRequested: page.change(function() { editor.deleteParticleLayer(id) })
                        onMoveRequested: page.change(function() { editor.moveParticleLayer(id, step) })
                        clipboard: true
                        onCopyRequested: ProjectData.copyParticleLayer(page.animationId, id)
                        onPasteRequested: page.change(function() {
                            var layerId = ProjectData.pasteParticleLayer(page.animationId)
                            if (layerId >= 0)
                                page.particleId = layerId
                        })
                    }
                    Column {
                        spacing: 4
                        visible: page.particleId >= 0
                        Repeater {
                            model: [["name", qsTr("Name"), "text"], ["templateId", qsTr("Particle image"), "int"],
                                    ["duration300", qsTr("Duration (1/300 s)"), "int"], ["loop", qsTr("Loop"), "bool"],
                                    ["emitVolume", qsTr("Emit volume"), "int"], ["lifetime300", qsTr("Lifetime (1/300 s)"), "int"],
                                    ["gravity", qsTr("Gravity"), "real"]]
                            AnimationValueField {
                                label: modelData[1]
                                kind: modelData[2]
                                value: page.revision >= 0 ? ProjectData.getAnimParticleLayerValue(page.animationId, page.particleId, modelData[0]) : undefined
                                onEdited: page.change(function() { ProjectData.setAnimParticleLayerValue(page.animationId, page.particleId, modelData[0], value) })
                            }
                        }
                    }
                    ParticlePreviewView {
                        objectName: "particlePreview"
                        animationId: page.animationType === ProjectData.AnimationParticle ? page.animationId : -1
                        revision: page.revision
                    }
                }
            }
        }
    }
}
