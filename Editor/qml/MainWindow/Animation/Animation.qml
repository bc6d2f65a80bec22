import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Layouts 1.15
import Brask.qel 1.0
import "../../Controls"
import "../../QtControls" as C
import "../../Js/JsTool.js" as JsTool

// The animation page: the animation list, and the records of the selected animation: motions,
// directions and frames of a motion animation, the own frames of an effect animation, or the
// layers of a particle animation, with their settings. Every change is an undoable edit; the
// page reads the animation again after its own calls and after undo and redo.
Item {
    id: page
    objectName: "animationPage"
    readonly property int region: Gui.RegionAnimation
    property var focusOption: ({ "id": -1 })
    property var linkInfo: JsTool.gLinkInfo
    property alias animationId: editor.animationId
    property int revision: 0
    // The one selected motion, direction and frame (-1 while none or several are).
    property int motionId: -1
    // Every selected motion: their settings are shown and edited together.
    property var motionIds: []
    property int directionId: -1
    property int frameId: -1
    property int particleId: -1
    // What the timeline tells: its current cell and track, what its chosen cells are about
    // ("frame", "area" or "") and the chosen cells of a track.
    property int cellIndex: -1
    property int timelineId: Gui.AnimMotionDirectionFrameTimelineId
    property string settingFocus: ""
    property var areaFrameList: []
    readonly property int animationType: revision >= 0 && editor.hasAnimation() ? editor.value("type") : -1
    readonly property alias motionModel: motionModel
    readonly property alias directionModel: directionModel
    readonly property alias frameModel: frameModel
    readonly property alias timeline: timeline
    readonly property alias animationEditor: editor
    readonly property alias particleLayers: particleLayers
    readonly property alias particleSettings: particleSettings

    function unload() {
        animationId = -1
        clearSelection()
        animationList.refresh()
    }

    function updateSettings() {
        reload()
    }

    // Reads the animation again after an edit, an undo or a redo: the lists keep their
    // selections where their records survive.
    function reload() {
        revision++
        directionAnimations.refresh()
        motionModel.refreshPartial()
        if (!contains(editor.motions(), motionId))
            motionId = -1
        motionIds = motionModel.getSelectedIdList()
        directionModel.refreshPartial()
        if (!contains(editor.directions(motionId), directionId))
            directionId = -1
        frameModel.refreshPartial()
        frameModel.refreshParam()
        if (!contains(editor.frames(ownerMotion(), ownerDirection()), frameId))
            frameId = -1
        if (!contains(editor.particleLayers(), particleId))
            particleId = -1
        timeline.refresh(-1)
        directionMaterials.refresh()
        animationMaterials.refresh()
        motionMaterials.refresh()
    }

    // The motion and direction whose frames an edit works on: none for an effect animation.
    function ownerMotion() {
        return animationType === ProjectData.AnimationEffect ? -1 : motionId
    }

    function ownerDirection() {
        return animationType === ProjectData.AnimationEffect ? -1 : directionId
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
        motionIds = []
        directionId = -1
        frameId = -1
        particleId = -1
    }

    // The selections of the three lists: one selected record is the one the settings show.
    function selectMotions(ids) {
        motionIds = ids
        motionId = ids.length === 1 ? ids[0] : -1
        directionId = -1
        frameId = -1
        if (motionId < 0)
            return
        // The direction chosen in the list is the shown one; the first, while none is.
        if (directionModel.getSelectedIdList().length === 0 && directionModel.getIdByIndex(0) >= 0)
            directionModel.setSelected(directionModel.getIdByIndex(0), true, true)
        if (directionModel.getSelectedIdList().length > 0)
            selectDirections(directionModel.getSelectedIdList())
    }

    // A shown motion animation starts with the motion chosen in the list: the first, while
    // none is.
    function selectFirstMotionIfNone() {
        if (animationType !== ProjectData.AnimationMotion)
            return
        if (motionModel.getSelectedIdList().length === 0 && motionModel.getIdByIndex(0) >= 0)
            motionModel.setSelected(motionModel.getIdByIndex(0), true, true)
        if (motionModel.getSelectedIdList().length > 0)
            selectMotions(motionModel.getSelectedIdList())
    }

    function selectDirections(ids) {
        directionId = ids.length === 1 ? ids[0] : -1
        frameId = -1
        selectFirstFrameIfNone()
    }

    // A direction's frames are shown with a frame chosen: the first, while none is. The
    // timeline keeps its own selection and current cell.
    function selectFirstFrameIfNone() {
        if (animationType !== ProjectData.AnimationMotion || frameModel.getSelectedIdList().length > 0)
            return
        var first = frameModel.getIdByIndex(0)
        if (first < 0)
            return
        frameModel.setSelected(first, true, true)
        selectFrames([first], -1)
    }

    function selectFrames(ids, cell) {
        frameId = ids.length === 1 ? ids[0] : -1
        if (cell >= 0 && timeline.visible)
            timeline.selectFrameIndex(cell)
    }

    // The timeline's calls as its host.
    function focusSetting(kind) {
        settingFocus = kind
    }

    function setAreaFrameList(cells) {
        areaFrameList = cells
    }

    // Frames chosen on the timeline's frame row are the frame list's selection.
    function selectFrameIdList(ids) {
        ids.forEach(function(id, index) { frameModel.setSelected(id, true, index === 0) })
        frameId = ids.length === 1 ? ids[0] : -1
    }

    // The preview draws the areas of the tracks; the settings read the frame's values.
    function refreshAreaItem() {
        revision++
    }

    function refreshAreaSetting() {
        revision++
    }

    function refreshFrameSetting() {
        frameModel.refreshParam()
        revision++
    }

    // The id new records go after: the one selected record, else none.
    function currentOf(model) {
        var ids = model.getSelectedIdList()
        return ids.length === 1 ? ids[0] : -1
    }

    function addRecord(name, model, afterId) {
        if (!editor.hasAnimation())
            return -1
        UndoRedo.beginSequence(name)
        var id = model.insertNewAfter(afterId)
        UndoRedo.endSequence()
        if (id >= 0) {
            model.setSelected(id, true, true)
            if (model === motionModel)
                selectMotions([id])
            else if (model === directionModel)
                selectDirections([id])
            else
                selectFrames([id], -1)
        }
        reload()
        return id
    }

    // Sets the chosen frame's sheet cell, or that of a new copy of the first selected frame, in
    // one undo step; the frame's icon is drawn again from the new cell.
    function pickFrameCell(column, row, asNewFrame) {
        var frame = frameId
        UndoRedo.beginSequence("setAnimationFrameImageXy")
        if (asNewFrame) {
            // A refresh after an undo drops the list's selection: the shown frame stands in.
            var ids = frameModel.getSelectedIdList()
            frame = frameModel.insertNewAfterWithCopy(ids.length > 0 ? ids[0] : frameId)
        }
        if (frame >= 0) {
            ProjectData.setAnimationFrameDataValue(animationId, ownerMotion(), ownerDirection(), frame, "imageTileX", column)
            ProjectData.setAnimationFrameDataValue(animationId, ownerMotion(), ownerDirection(), frame, "imageTileY", row)
        }
        UndoRedo.endSequence()
        if (frame < 0)
            return
        if (asNewFrame) {
            frameModel.setSelected(frame, true, true)
            selectFrames([frame], -1)
        }
        reload()
        frameModel.updateIcon(frame)
    }

    function deleteRecords(name, model) {
        var ids = model.getSelectedIdList()
        if (ids.length === 0)
            return
        UndoRedo.beginSequence(name)
        ids.forEach(function(id) { model.deleteById(id) })
        UndoRedo.endSequence()
        reload()
    }

    function pasteRecords(name, model, paste) {
        var ids = []
        UndoRedo.beginSequence(name)
        ids = paste()
        UndoRedo.endSequence()
        model.refreshPartial()
        if (ids.length > 0)
            model.setSelectedBetween(ids[0], ids[ids.length - 1])
        reload()
    }

    // Frames on the clipboard go to the frames of the one selected direction, unless that
    // direction plays an animation-only resource, which has no frames of its own.
    function directionPasteGoesToFrames() {
        if (ProjectData.mimeType !== "Animation/FrameList")
            return false
        var ids = directionModel.getSelectedIdList()
        if (ids.length !== 1)
            return false
        var resource = directionModel.getResourceInfo(ids[0])
        return resource.length === 0 || resource[0]
    }

    function pasteFrames() {
        pasteRecords("pasteAnimationFrame", frameModel, function() {
            return ProjectData.pasteAnimationFrameList(page.animationId, page.ownerMotion(), page.ownerDirection())
        })
    }

    function renameRecord(model, id, rename) {
        UndoRedo.beginSequence("setAnimationName")
        rename()
        UndoRedo.endSequence()
        model.updateItem(id)
        reload()
    }

    // Runs one change of the animation's own values and shows its result.
    function change(action) {
        if (!editor.hasAnimation())
            return
        action()
        reload()
    }

    onLinkInfoChanged: {
        if (linkInfo && linkInfo.animationId !== undefined && linkInfo.animationId === animationId)
            showLinked(linkInfo)
    }

    // A motion of another animation waits until the list has chosen that animation.
    property var pendingLink: null
    function showMotion(animationId, motionId) {
        var link = { "animationId": animationId, "motionId": motionId }
        if (animationId === page.animationId)
            return showLinked(link)
        pendingLink = link
        animationList.treeListView.focusOn(animationId)
    }

    // A list read afresh keeps the choice of the records that are still there.
    function refreshKeepingChoice(model) {
        var chosen = model.getSelectedIdList()
        model.refresh()
        chosen.forEach(function(id) { model.setSelected(id, true, false) })
    }

    // Shows the linked animation read afresh: the motion the link names is chosen, else the
    // shown motion and direction stay (an undo shows the place it changed), else the first
    // motion is chosen. The direction's frames start again from the first.
    function showLinked(info) {
        refreshKeepingChoice(motionModel)
        refreshKeepingChoice(directionModel)
        frameModel.refresh()
        particleLayers.updateSettings()
        particleSettings.updateSettings()
        reload()
        if (info.motionId !== undefined && contains(editor.motions(), info.motionId)) {
            motionModel.setSelected(info.motionId, true, true)
            selectMotions([info.motionId])
        }
        if (motionModel.getSelectedIdList().length === 0)
            selectFirstMotionIfNone()
        selectFirstFrameIfNone()
    }

    onVisibleChanged: {
        if (visible) {
            animationList.refresh()
            reload()
        }
    }

    AnimationMotionListModel {
        id: motionModel
        itemId: page.animationType === ProjectData.AnimationMotion ? page.animationId : -1
    }
    AnimationDirectionListModel {
        id: directionModel
        animationId: page.animationId
        motionId: page.motionId
    }
    AnimationFrameListModel {
        id: frameModel
        animationId: page.animationId
        motionId: page.ownerMotion()
        directionId: page.ownerDirection()
    }

    AnimationEditor { id: editor }
    AnimationMotionDataService {
        id: motionService
        itemId: page.animationId
        motionIdList: page.motionIds
    }
    // The materials the selected direction can draw its frames from.
    AnimationMotionMaterialListModel {
        id: directionMaterials
        itemId: page.animationId
        motionIdList: page.motionId >= 0 ? [page.motionId] : []
    }
    // The animations inside the direction's animation-only material, one of which it plays.
    AnimOnlyAnimationListModel {
        id: directionAnimations
        readonly property var resource: page.revision >= 0 && page.directionId >= 0
                                        ? ProjectData.getAnimationDirectionResourceInfo(page.animationId, page.motionId, page.directionId)
                                        : []
        isImage: resource.length === 0 || resource[0]
        itemId: resource.length > 0 ? resource[1] : -1
    }

    Q.SplitView {
        anchors.fill: parent
        orientation: Qt.Horizontal

        AnimationList {
            id: animationList
            width: 240
            Layout.minimumWidth: 200
            refreshCallback: function() { page.reload() }
            onFocusIdChanged: {
                // The old motion id must not pick a motion of the new animation.
                page.clearSelection()
                page.animationId = focusId
                page.reload()
                page.selectFirstMotionIfNone()
                var link = page.pendingLink
                if (link && link.animationId === focusId) {
                    page.pendingLink = null
                    // After the lists bound to the animation have taken it.
                    Qt.callLater(page.showLinked, link)
                }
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
                    Text { width: 150; anchors.verticalCenter: parent.verticalCenter; text: qsTr("Type"); color: "#e0e0e0" }
                    C.ComboBox {
                        objectName: "typeComboBox"
                        width: 240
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
                    AnimationMaterialSummary {
                        id: animationMaterials
                        objectName: "animationMaterials"
                        anchors.verticalCenter: parent.verticalCenter
                        animationId: page.animationId
                    }
                }
                AnimationValueField {
                    label: qsTr("Memo")
                    kind: "text"
                    value: page.revision >= 0 ? editor.value("memo") : ""
                    onEdited: page.change(function() { editor.setValue("memo", value) })
                }

                // Motion animation: motions, their directions and the frames of a direction, with
                // their pictures; several are selected with Ctrl or Shift and dragged as one.
                Row {
                    spacing: 12
                    visible: page.animationType === ProjectData.AnimationMotion
                    AnimationItemList {
                        title: qsTr("Motions")
                        listView.objectName: "motionListView"
                        listView.listViewModel: motionModel
                        listView.mimeType: "Animation/MotionList"
                        listView.clickedCallback: function(id, ids) { page.selectMotions(ids) }
                        onAddRequested: page.addRecord("addAnimationMotion", motionModel, page.currentOf(motionModel))
                        onDeleteRequested: page.deleteRecords("deleteAnimationMotion", motionModel)
                        onCopyRequested: ProjectData.copyAnimationMotionList(page.animationId, motionModel.getSelectedIdList())
                        onPasteRequested: page.pasteRecords("pasteAnimationMotion", motionModel, function() {
                            return ProjectData.pasteAnimationMotionList(page.animationId)
                        })
                        onNameEdited: page.renameRecord(motionModel, id, function() {
                            ProjectData.setAnimationMotionDataValue(page.animationId, id, "name", name)
                        })
                    }
                    AnimationItemList {
                        title: qsTr("Directions")
                        enabled: page.motionId >= 0
                        listView.objectName: "directionListView"
                        listView.listViewModel: directionModel
                        listView.mimeType: "Animation/DirectionList"
                        listView.autoGenerationIcon: true
                        listView.clickedCallback: function(id, ids) { page.selectDirections(ids) }
                        onAddRequested: page.addRecord("addAnimationDirection", directionModel, page.currentOf(directionModel))
                        onDeleteRequested: page.deleteRecords("deleteAnimationDirection", directionModel)
                        onCopyRequested: ProjectData.copyAnimationDirectionList(page.animationId, page.motionId,
                                                                                directionModel.getSelectedIdList())
                        onPasteRequested: page.directionPasteGoesToFrames()
                                          ? page.pasteFrames()
                                          : page.pasteRecords("pasteAnimationDirection", directionModel, function() {
                                              return ProjectData.pasteAnimationDirectionList(page.animationId, page.motionId)
                                          })
                        onNameEdited: page.renameRecord(directionModel, id, function() {
                            ProjectData.setAnimationDirectionDataValue(page.animationId, page.motionId, id, "name", name)
                        })
                    }
                    AnimationItemList {
                        title: qsTr("Frames")
                        enabled: page.directionId >= 0
                        listView.objectName: "frameListView"
                        listView.listViewModel: frameModel
                        listView.mimeType: "Animation/FrameList"
                        listView.withCellIndex: true
                        listView.nameEditable: false
                        listView.clickedCallback: function(id, ids, cell) { page.selectFrames(ids, cell) }
                        onAddRequested: page.addRecord("addAnimationFrame", frameModel, page.currentOf(frameModel))
                        onDeleteRequested: page.deleteRecords("deleteAnimationFrame", frameModel)
                        onCopyRequested: ProjectData.copyAnimationFrameList(page.animationId, page.ownerMotion(),
                                                                            page.ownerDirection(), frameModel.getSelectedIdList())
                        onPasteRequested: page.pasteFrames()
                    }
                }

                // The time axis of the selected direction, or of the effect animation.
                Timeline {
                    id: timeline
                    width: Math.max(480, settings.width - 32)
                    height: implicitHeight
                    visible: page.animationType === ProjectData.AnimationEffect
                             || (page.animationType === ProjectData.AnimationMotion && page.directionId >= 0)
                    animationId: visible ? page.animationId : -1
                    motionId: page.ownerMotion()
                    directionId: page.ownerDirection()
                    host: page
                    onChanged: page.reload()
                    onFrameIdChanged: if (frameId >= 0) page.frameId = frameId
                }
                // The preview with its play buttons beside it.
                Row {
                    spacing: 4
                    visible: timeline.visible
                    AnimationFramePreview {
                        id: framePreview
                        animationId: timeline.animationId
                        motionId: page.ownerMotion()
                        directionId: page.ownerDirection()
                        cellIndex: Math.max(0, timeline.cellIndex)
                        cellCount: timeline.totalFrameCount
                        focusTimelineId: page.timelineId
                        frameVisible: timeline.framePreviewVisible
                        revision: page.revision
                        onFramesEdited: page.refreshFrameSetting()
                        onTimelineChosen: page.timelineId = timelineId
                        // Test play takes over: the page's own preview stops.
                        Connections {
                            target: typeof applicationWindow !== "undefined" ? applicationWindow : null
                            function onPreviewRequested() { framePreview.stop() }
                        }
                    }
                    Column {
                        spacing: 4
                        C.Button {
                            objectName: "framePreviewPlay"
                            text: qsTr("Play")
                            enabled: framePreview.cellCount > 0
                            onClicked: framePreview.play()
                        }
                        C.Button {
                            objectName: "framePreviewStop"
                            text: qsTr("Stop")
                            enabled: framePreview.playing
                            onClicked: framePreview.stop()
                        }
                    }
                }
                // The selected motions' settings: where they differ a field says so, and an edit
                // sets every selected motion in one undo step.
                Column {
                    objectName: "motionSettings"
                    spacing: 4
                    visible: page.animationType === ProjectData.AnimationMotion && page.motionIds.length > 0
                    Row {
                        spacing: 16
                        Text {
                            text: page.motionIds.length > 1 ? qsTr("Motions (%1)").arg(page.motionIds.length) : qsTr("Motion")
                            color: "#a0c0ff"
                        }
                        // The sheets its directions draw from.
                        AnimationMaterialSummary {
                            id: motionMaterials
                            objectName: "motionMaterials"
                            animationId: page.animationId
                        }
                    }
                    Repeater {
                        // Field, label, kind, reader and setter of the motion service.
                        model: [["name", qsTr("Name"), "text", "getName2", "setName"],
                                ["dispFrameCount300", qsTr("Frame length (1/300 s)"), "int", "getDispFrameCount2", "setDispFrameCount"],
                                ["loopCount", qsTr("Loop count"), "int", "getLoopCount2", "setLoopCount"],
                                ["infiniteLoop", qsTr("Infinite loop"), "bool", "getInfiniteLoop", "setInfiniteLoop"],
                                ["reversePlay", qsTr("Reverse play"), "bool", "getReversePlay", "setReversePlay"]]
                        AnimationValueField {
                            objectName: "motionField_" + modelData[0]
                            // Motions are found by name: several chosen ones are not given one.
                            enabled: modelData[0] !== "name" || page.motionIds.length === 1
                            // A flag reads 0, 1 or 2 (mixed); other values read [state, value].
                            readonly property var reading: page.revision >= 0 && motionService.motionIdList.length > 0
                                                           ? motionService[modelData[3]]() : undefined
                            label: modelData[1]
                            kind: modelData[2]
                            minimum: 0
                            mixed: kind === "bool" ? reading === 2 : !!reading && reading[0] === 2
                            value: kind === "bool" ? reading === 1 : reading ? reading[1] : undefined
                            onEdited: page.change(function() {
                                motionService[modelData[4]](value)
                                if (modelData[0] === "name")
                                    motionModel.updateItem(page.motionIds[0])
                            })
                        }
                    }
                }
                Column {
                    spacing: 4
                    visible: page.animationType === ProjectData.AnimationMotion && page.directionId >= 0
                    Text { text: qsTr("Direction"); color: "#a0c0ff" }
                    Repeater {
                        model: [["name", qsTr("Name"), "text"], ["yFlip", qsTr("Flip vertically"), "bool"]]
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
                    // The directions the direction is shown for, as the keypad's arrows rather than their bits.
                    Text { text: qsTr("Directions shown"); color: "#e0e0e0" }
                    EightDirectionSelection {
                        id: shownDirections
                        objectName: "directionBit"
                        readonly property int stored: page.revision >= 0 ? Number(ProjectData.getAnimationDirectionDataValue(
                                page.animationId, page.motionId, page.directionId, "directionBit")) || 0 : 0
                        directionBit: stored
                        onDirectionBitChanged: {
                            if (directionBit === stored)
                                return
                            var chosen = directionBit
                            directionBit = Qt.binding(function() { return shownDirections.stored })
                            page.change(function() {
                                ProjectData.setAnimationDirectionDataValue(page.animationId, page.motionId, page.directionId,
                                                                           "directionBit", chosen)
                            })
                        }
                    }
                    Text { text: qsTr("Select material for animation frames"); color: "#a0c0ff" }
                    Q.ExclusiveGroup { id: materialGroup }
                    Repeater {
                        model: directionMaterials
                        C.RadioButton {
                            objectName: "directionMaterial_" + index
                            text: model.name
                            exclusiveGroup: materialGroup
                            checked: chosen()
                            function chosen() {
                                return page.revision >= 0 && model.id === ProjectData.getAnimationDirectionDataValue(
                                           page.animationId, page.motionId, page.directionId, "resourceInfoId")
                            }
                            onClicked: {
                                var id = model.id
                                if (id !== ProjectData.getAnimationDirectionDataValue(page.animationId, page.motionId,
                                                                                      page.directionId, "resourceInfoId"))
                                    page.change(function() {
                                        UndoRedo.beginSequence("chooseDirectionMaterial")
                                        editor.chooseDirectionResourceInfo(page.motionId, page.directionId, id)
                                        UndoRedo.endSequence()
                                    })
                                // The click set the button: it follows the direction again after undo.
                                checked = Qt.binding(function() { return chosen() })
                            }
                        }
                    }
                    Text {
                        visible: directionAnimationRows.count > 0
                        text: qsTr("Animation played")
                        color: "#a0c0ff"
                    }
                    Q.ExclusiveGroup { id: directionAnimationGroup }
                    Repeater {
                        id: directionAnimationRows
                        model: directionAnimations
                        C.RadioButton {
                            objectName: "directionAnimation_" + model.name
                            text: model.name + "  " + model.length
                            exclusiveGroup: directionAnimationGroup
                            checked: chosen()
                            function chosen() {
                                return page.revision >= 0 && model.name === ProjectData.getAnimationDirectionDataValue(
                                           page.animationId, page.motionId, page.directionId, "animationName")
                            }
                            onClicked: {
                                var name = model.name
                                if (!chosen())
                                    page.change(function() {
                                        UndoRedo.beginSequence("chooseDirectionAnimation")
                                        ProjectData.setAnimationDirectionDataValue(page.animationId, page.motionId,
                                                                                   page.directionId, "animationName", name)
                                        ProjectData.remakeAnimationFrameList(page.animationId, page.motionId, page.directionId)
                                        UndoRedo.endSequence()
                                    })
                                checked = Qt.binding(function() { return chosen() })
                            }
                        }
                    }
                }

                // Effect animation: its own frames and play settings.
                Row {
                    spacing: 12
                    visible: page.animationType === ProjectData.AnimationEffect
                    AnimationItemList {
                        title: qsTr("Frames")
                        listView.objectName: "effectFrameListView"
                        listView.listViewModel: frameModel
                        listView.mimeType: "Animation/FrameList"
                        listView.withCellIndex: true
                        listView.clickedCallback: function(id, ids, cell) { page.selectFrames(ids, cell) }
                        onAddRequested: page.addRecord("addEffectFrame", frameModel, page.currentOf(frameModel))
                        onDeleteRequested: page.deleteRecords("deleteEffectFrame", frameModel)
                        onCopyRequested: ProjectData.copyAnimationFrameList(page.animationId, -1, -1, frameModel.getSelectedIdList())
                        onPasteRequested: page.pasteRecords("pasteEffectFrame", frameModel, function() {
                            return ProjectData.pasteAnimationFrameList(page.animationId, -1, -1)
                        })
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
                    // The image sheet the frame draws from, its cell framed: a click picks the
                    // frame's cell, Alt with a click adds a copy of the frame showing that cell.
                    GridImageItem {
                        id: frameSheet
                        objectName: "frameSheet"
                        // Image flag, item id, file name, division counts and the frame's cell.
                        readonly property var resource: page.revision >= 0 && page.frameId >= 0
                                                        ? frameModel.getResourceInfo(page.frameId) : undefined
                        readonly property bool sheet: !!resource && resource.length === 6 && resource[0] && resource[2] !== ""
                        visible: sheet
                        filename: sheet ? resource[2] : ""
                        horzDivCount: sheet ? Math.max(1, resource[3]) : 1
                        vertDivCount: sheet ? Math.max(1, resource[4]) : 1
                        focusIndex: sheet ? resource[5] : -1
                        // Large sheets are shown smaller, so that the page stays readable.
                        scaling: Math.min(1, 480 / Math.max(1, imageWidth))
                        MouseArea {
                            objectName: "frameSheetArea"
                            // The item's scale carries the scaling: inside it, sizes are image pixels.
                            width: frameSheet.imageWidth
                            height: frameSheet.imageHeight
                            // A press picks: a quick second click is a double click and
                            // would be no click at all.
                            onPressed: {
                                var column = Math.floor(mouse.x * frameSheet.horzDivCount / frameSheet.imageWidth)
                                var row = Math.floor(mouse.y * frameSheet.vertDivCount / frameSheet.imageHeight)
                                if (column < 0 || row < 0 || column >= frameSheet.horzDivCount || row >= frameSheet.vertDivCount)
                                    return
                                page.pickFrameCell(column, row, (mouse.modifiers & Qt.AltModifier) !== 0)
                            }
                        }
                    }
                }

                // Particle animation: its emitters, their markers over the preview and their settings.
                Column {
                    spacing: 8
                    visible: page.animationType === ProjectData.AnimationParticle
                    Row {
                        spacing: 4
                        C.Button {
                            objectName: "addParticleLayerButton"
                            text: "+"
                            width: 32
                            onClicked: page.particleId = particleLayers.appendNew()
                        }
                        ParticleLayerListView {
                            id: particleLayers
                            width: Math.max(300, settings.width - 80)
                            animationId: page.animationType === ProjectData.AnimationParticle ? page.animationId : -1
                            onLayerIdChanged: page.particleId = layerId
                            dragDropCallback: function() { send([{ "setLayers": getVisibleLayerIdList() }]) }
                            onLayerVisibleChanged: {
                                particleMarkers.setParticleVisible(layerId, visible)
                                var parameters = {}
                                parameters[String(layerId)] = visible ? particleSettings.parametersOf(layerId) : {}
                                send([{ "setLayers": getVisibleLayerIdList() }, { "setParameters": parameters }])
                            }
                        }
                    }
                    ParticlePreviewView {
                        id: particlePreviewControls
                        objectName: "particlePreviewControls"
                        animationId: particleLayers.animationId
                    }
                    // The running game's frames, under the emitters' markers, the game's screen 320 wide.
                    ParticlePreviewFrame {
                        id: particlePreview
                        objectName: "particlePreview"
                        zoom: 320 / Math.max(1, ProjectData.flipScreenWidth)
                        playing: particlePreviewControls.playing
                        // An animation loaded has the screen of the project as it is now, until its frames come.
                        readonly property int shownAnimation: particleLayers.animationId
                        onShownAnimationChanged: updateSize()
                        AnimParticleItem {
                            id: particleMarkers
                            x: parent.width / 2
                            y: parent.height / 2
                            scaling: particlePreview.zoom
                            animationId: particleLayers.animationId
                        }
                        // The chosen layer's emitter: its point, or the handles of its spread.
                        FocusHandleItem {
                            id: particleFocus
                            objectName: "particlePreviewFocus"
                            x: particleMarkers.x
                            y: particleMarkers.y
                            itemType: Gui.ItemTypeAnimation
                            scaling: particleMarkers.scaling
                            animationId: particleMarkers.animationId
                            focusIdList: page.particleId >= 0 ? [page.particleId] : []
                            readonly property int revision: page.revision
                            onRevisionChanged: refresh()
                        }
                        // The emitters are picked and their point or spread dragged.
                        FocusHandleDragArea {
                            objectName: "particlePreviewMouseArea"
                            anchors.fill: parent
                            handle: particleFocus
                            stepName: "particlePreview.pressed"
                            onEdited: {
                                particleSettings.updateSettings()
                                particleMarkers.refresh()
                                var parameters = {}
                                parameters[String(particleLayers.layerId)] = particleSettings.parametersOf(particleLayers.layerId)
                                particleSettings.send([{ "setParameters": parameters }])
                            }
                            onFocusChosen: {
                                var ids = particleFocus.getFocusIdList()
                                if (ids.length === 1 && ids[0] !== particleLayers.layerId)
                                    particleLayers.setLayerId(ids[0])
                            }
                        }
                    }
                    AnimationParticleSetting {
                        id: particleSettings
                        width: 420
                        height: contentHeight
                        animationId: particleLayers.animationId
                        layerId: particleLayers.layerId
                        particleVisible: particleLayers.particleVisible
                        updateFocusHandle: function() { particleMarkers.refresh(); particleFocus.refresh() }
                    }
                }
            }
        }
    }
}
