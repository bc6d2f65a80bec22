import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Qt.labs.settings 1.0
import Brask.qel 1.0
import "../../QtControls"
import "../../Controls"
import "../../Js/Tutorial.js" as Tutorial

// The time axis of one direction (or of an effect animation): a scale of 1/60 s cells, the
// frame row and one row per track (wall, hit, attack, connection). Cells are selected by click
// and rubber band, selected keyframes are dragged along the axis, the arrow keys move a
// one-cell selection, and the menu adds, empties, copies, cuts, pastes and deletes keyframes
// and tracks. Every change is one undo step.
Item {
    id: timeline
    objectName: "timeline"
    property int animationId: -1
    property int motionId: -1
    property int directionId: -1
    property bool effect: false
    property int totalFrameCount: 0
    property int cellWidth: 16
    property bool isAnimOnly: false
    property bool isImageAnim: false
    property int frameId: -1
    property int cellIndex: -1
    property int selectedTimelineId: -1
    property bool frameLocked: false
    property bool framePreviewVisible: true
    // The embedding page: told of the current cell and track and of what the chosen cells are
    // about, and asked to show their settings again after an edit (see callHost).
    property var host: null
    // The headers' width, dragged at their border.
    property int leftPaneWidth: 183
    readonly property int minimumLeftPaneWidth: 100
    readonly property int frameRowId: Gui.AnimMotionDirectionFrameTimelineId
    readonly property int interpolatedFrame: 0
    readonly property int keyframe: 1
    readonly property int emptyKeyframe: 2
    readonly property int rowHeight: 32
    readonly property int rowsTop: 66
    readonly property alias selection: selection
    readonly property alias areaModel: areaModel
    readonly property alias frameStrip: frameStrip
    readonly property alias contextMenu: timelinePopup
    readonly property alias cellArea: cellArea
    readonly property alias cellView: cellView

    // Pointer state of a rubber band or a keyframe drag.
    property bool bounding: false
    property bool boundingAdd: false
    property string lastMultiSelection: ""
    property point startPoint
    // A band started on the frame row keeps its start there, under the header that stays put:
    // its y in the view, and whether the pointer came back above the tracks to scroll them up.
    property bool startIsOnFrame: false
    property real startViewY: 0
    property bool boundingWasOnRows: false
    property bool boundingUpScrolling: false
    property bool moving: false
    property int movingOffsetX: 0

    signal changed()

    // At most this many tracks show at once; the others scroll up under the header.
    readonly property int visibleTrackCount: 5
    implicitHeight: rowsTop + rowHeight * Math.max(1, Math.min(visibleTrackCount, areaModel.trackCount)) + 20

    onAnimationIdChanged: updateSettings()
    onMotionIdChanged: updateSettings()
    onDirectionIdChanged: updateSettings()
    onTotalFrameCountChanged: if (cellIndex >= totalFrameCount) cellIndex = totalFrameCount - 1

    Settings {
        category: "Timeline.cellWidth"
        property alias cellWidth: timeline.cellWidth
    }

    Settings {
        category: "Timeline.leftFocusScope"
        property alias width: timeline.leftPaneWidth
    }

    // While either pane has the keyboard, the Edit menu and its shortcuts work on the timeline.
    readonly property bool leftPaneFocused: leftPane.activeFocus
    readonly property bool rightPaneFocused: cellArea.activeFocus
    readonly property bool panesFocused: leftPaneFocused || rightPaneFocused
    readonly property alias popup: timelinePopup
    onPanesFocusedChanged: {
        if (typeof applicationWindow === "undefined")
            return
        if (panesFocused)
            applicationWindow.activeMenu = timelinePopup
        else if (applicationWindow.activeMenu === timelinePopup)
            applicationWindow.activeMenu = null
    }

    function resizeLeftPane(width) {
        leftPaneWidth = Math.max(minimumLeftPaneWidth, Math.min(Math.round(width), timeline.width - minimumLeftPaneWidth))
    }

    // The host's functions: focusSetting ("frame", "area" or ""), setAreaFrameList (a track's
    // chosen cells), selectFrameIdList (the frames chosen on the frame row), refreshAreaItem,
    // refreshAreaSetting and refreshFrameSetting. A timeline without a host calls nothing.
    function callHost(name) {
        if (host)
            host[name].apply(host, Array.prototype.slice.call(arguments, 1))
    }

    // What a rubber band chose: one row's cells are that row's settings, several rows none.
    function tellHostOfSelection() {
        var ids = selection.getTimelineIdList()
        if (ids.length > 1) {
            callHost("focusSetting", "")
            return
        }
        if (ids.length === 0)
            return
        if (ids[0] === frameRowId) {
            callHost("focusSetting", "frame")
            callHost("selectFrameIdList", selection.getSelectionIdList(frameRowId))
        } else {
            callHost("setAreaFrameList", selection.getSelection(ids[0]))
            callHost("focusSetting", "area")
        }
        if (host)
            host.timelineId = ids[0]
    }

    function countCells() {
        return effect ? ProjectData.getAnimationDataValue(animationId, "totalFrameCount")
                      : ProjectData.getTimelineTotalFrameCount(animationId, motionId, directionId)
    }

    function updateSettings() {
        if (animationId < 0)
            return
        effect = ProjectData.getAnimationDataValue(animationId, "type") === ProjectData.AnimationEffect
        if (!effect && (motionId < 0 || directionId < 0))
            return
        if (!effect && !ProjectData.getAnimationDirectionDataValue(animationId, motionId, directionId, "exists"))
            return
        selection.clear()
        updateSelection()
        totalFrameCount = countCells()
        readFrameToggles()
        isAnimOnly = !effect && ProjectData.isAnimationDirectionAnimOnly(animationId, motionId, directionId)
        var resource = ProjectData.getResourceInfo(animationId, effect ? -1 : motionId, effect ? -1 : directionId, 0)
        isImageAnim = resource.length > 0 && resource[0] === true && resource[1] >= 0
        areaModel.refresh()
    }

    // The frame row's lock and preview toggles as stored, also after an undo.
    function readFrameToggles() {
        frameLocked = ProjectData.getTimelineInfoValue(animationId, motionId, directionId, frameRowId, "frameLocked") === true
        framePreviewVisible = ProjectData.getTimelineInfoValue(animationId, motionId, directionId, frameRowId,
                                                               "framePreviewVisible") !== false
    }

    function updateDislay() {
        totalFrameCount = countCells()
        frameStrip.refresh()
        forEachStrip(function(strip) { strip.refresh() })
        callHost("refreshFrameSetting")
        callHost("refreshAreaSetting")
        changed()
    }

    function refresh(timelineId) {
        forEachStrip(function(strip) { if (timelineId < 0 || strip.timelineId === timelineId) strip.refresh() })
        if (timelineId < 0 || timelineId === frameRowId)
            frameStrip.refresh()
        if (timelineId < 0) {
            totalFrameCount = countCells()
            readFrameToggles()
        }
        areaModel.refresh()
    }

    function refreshName(timelineId) { areaModel.refreshName(timelineId) }

    function forEachStrip(action) {
        for (var i = 0; i < stripRepeater.count; i++) {
            var strip = stripRepeater.itemAt(i)
            if (strip)
                action(strip)
        }
    }

    function updateSelection() {
        frameStrip.selection = selection.getSelection(frameRowId)
        forEachStrip(function(strip) { strip.selection = selection.getSelection(strip.timelineId) })
    }

    function getTimelineCellListItem(timelineId) {
        if (timelineId === frameRowId)
            return frameStrip
        for (var i = 0; i < stripRepeater.count; i++) {
            var strip = stripRepeater.itemAt(i)
            if (strip && (timelineId < 0 || strip.timelineId === timelineId))
                return strip
        }
        return null
    }

    function getFrameKeyInfo(timelineId, cell) {
        var info = ProjectData.getTimelineKeyframeInfo(animationId, motionId, directionId, timelineId, cell)
        if (!Array.isArray(info) || !info[0])
            return interpolatedFrame
        return info[1] ? keyframe : emptyKeyframe
    }

    function isTimelineLocked(timelineId) {
        if (timelineId < 0 || timelineId === frameRowId)
            return frameLocked
        return ProjectData.getTimelineInfoValue(animationId, motionId, directionId, timelineId, "locked") === true
    }

    function getTimelineIdByIndex(index) {
        return index < 0 ? frameRowId : areaModel.getTimelineIdByIndex(index)
    }

    function getTimelineType(timelineId) {
        return timelineId === frameRowId ? -1
             : ProjectData.getTimelineInfoValue(animationId, motionId, directionId, timelineId, "timelineType")
    }

    // Takes one track's cells out of the selection and keeps the others'.
    function unselectTimelineKeyframes(timelineId) {
        var rest = JSON.parse(selection.getMultiSelection() || "{}")
        delete rest[timelineId]
        selection.setMultiSelection(JSON.stringify(rest))
        updateSelection()
        tellHostOfSelection()
    }

    function focusTimeline(timelineId) {
        selection.clear()
        selection.add(timelineId, cellIndex)
        updateSelection()
    }

    // The tracks scroll vertically; the scale and the frame row above them stay put.
    readonly property real headerTop: cellView.contentY

    function scrollToCell(frame) {
        var pos = frame * cellWidth
        if (pos + cellWidth > cellView.contentX + cellView.width)
            cellView.contentX = pos + cellWidth - cellView.width
        else if (pos < cellView.contentX)
            cellView.contentX = pos
    }

    function selectFrameIndex(frame) {
        cellIndex = frame
        selection.clear()
        selection.add(frameRowId, frame)
        updateSelection()
        scrollToCell(frame)
    }

    function selectFrameIdList(ids) {
        selection.clear()
        ids.forEach(function(id) { selection.addId(frameRowId, id) })
        updateSelection()
        if (ids.length === 1)
            scrollToCell(selection.getSelection(frameRowId)[0])
    }

    // A cell chosen by the user: it becomes current and toggles in the selection.
    function selectFrame(timelineId, frame) {
        cellIndex = frame
        if (host)
            host.cellIndex = frame
        selection.toggle(timelineId, frame)
        updateSelection()
        if (timelineId === frameRowId && ProjectData.isAnimationFrameKeyframe(animationId, motionId, directionId, frame)) {
            frameId = ProjectData.getAnimationFrameId(animationId, motionId, directionId, frame)
            callHost("focusSetting", "frame")
        } else {
            frameId = -1
        }
        if (timelineId !== frameRowId) {
            callHost("setAreaFrameList", [frame])
            callHost("focusSetting", "area")
        }
        if (host)
            host.timelineId = timelineId
    }

    // Places in the cell area: the row of a content y (-2 the scale, -1 the frame row, else a
    // track index) and the cell of an x. The scale and the frame row cover the top of the view.
    function rowAt(y) {
        if (y - headerTop < rowHeight)
            return -2
        if (y - headerTop < rowsTop)
            return -1
        return trackIndexAt(y)
    }

    function trackIndexAt(y) {
        return Math.max(0, Math.min(Math.floor((y - rowsTop) / rowHeight), areaModel.trackCount - 1))
    }

    function cellAt(x) {
        return Math.floor(x / cellWidth)
    }

    function clampCell(cell) {
        return Math.max(0, Math.min(totalFrameCount - 1, cell))
    }

    // The time scale points at a cell: it becomes current, and a frame that starts there becomes
    // the chosen frame. What the menu offers there is about frames.
    function pointScale(x) {
        var cell = cellAt(x)
        selectedTimelineId = -1
        timelinePopup.filter = 0
        if (cell < 0 || cell >= totalFrameCount)
            return
        cellIndex = cell
        if (host)
            host.cellIndex = cell
        if (ProjectData.isAnimationFrameKeyframe(animationId, motionId, directionId, cell))
            frameId = ProjectData.getAnimationFrameId(animationId, motionId, directionId, cell)
    }

    function pressCell(x, y, modifiers) {
        var row = rowAt(y)
        var cell = cellAt(x)
        selectedTimelineId = -1
        cellArea.forceActiveFocus()
        if (row === -2) {
            pointScale(x)
            return
        }
        if (cell < 0 || cell >= totalFrameCount)
            return
        var timelineId = getTimelineIdByIndex(row)
        if (row >= 0)
            Tutorial.report("onListSelected", row)
        if (selection.has(timelineId, cell)) {
            var movable = row >= 0 ? getFrameKeyInfo(timelineId, cell) !== interpolatedFrame
                                     && (isImageAnim || selection.getSelection(frameRowId).length === 0)
                                   : isImageAnim && !selection.has(frameRowId, 0)
            if (movable) {
                setMovingStart(x, y)
                return
            }
        }
        var ctrl = (modifiers & Qt.ControlModifier) !== 0
        if (ctrl && selection.hasNonKeyframes())
            return
        setBoundingStart(x, y, ctrl)
    }

    function setBoundingStart(x, y, ctrl) {
        bounding = true
        boundingAdd = ctrl
        lastMultiSelection = ctrl ? selection.getMultiSelection() : ""
        startPoint = Qt.point(x, y)
        startIsOnFrame = rowAt(y) < 0
        startViewY = y - headerTop
        boundingWasOnRows = false
        boundingUpScrolling = false
        setBoundingLast(x, y)
    }

    function setBoundingLast(x, y) {
        if (startIsOnFrame)
            startPoint = Qt.point(startPoint.x, headerTop + startViewY)
        band.x = Math.min(startPoint.x, x)
        band.y = Math.min(startPoint.y, y)
        band.width = Math.abs(x - startPoint.x) + 1
        band.height = Math.abs(y - startPoint.y) + 1
        band.visible = true
        if (boundingAdd)
            selection.setMultiSelection(lastMultiSelection)
        else
            selection.clear()
        var rows = []
        var top = Math.min(startPoint.y, y)
        var bottom = Math.max(startPoint.y, y)
        if (rowAt(top) < 0)
            rows.push(-1)
        // A point on the frame row counts as the top of the tracks in view.
        if (rowAt(bottom) >= 0 && areaModel.trackCount > 0) {
            for (var r = trackIndexAt(Math.max(top, headerTop + rowsTop)); r <= trackIndexAt(bottom); r++)
                rows.push(r)
        }
        var collected = {}
        var cells = [clampCell(cellAt(band.x)), clampCell(cellAt(band.x + band.width - 1))]
        rows.forEach(function(r) {
            var id = getTimelineIdByIndex(r)
            for (var c = cells[0]; c <= cells[1]; c++) {
                if (getFrameKeyInfo(id, c) !== interpolatedFrame) {
                    collected[id] = collected[id] || []
                    collected[id].push(c)
                }
            }
        })
        selection.addMultiIfAble(JSON.stringify(collected))
        tellHostOfSelection()
        updateSelection()
        autoScroll(x, y)
    }

    // A band dragged past an edge of the cells scrolls them 4 pixels at a time, again every
    // 100 ms while the pointer stays out there: sideways past the left or right edge, up above
    // the tracks, down below the view.
    function autoScroll(x, y) {
        var step = 0
        if (x < cellView.contentX)
            step = -Math.min(4, cellView.contentX)
        else if (x > cellView.contentX + cellView.width)
            step = Math.min(4, Math.max(0, cellView.contentWidth - cellView.width - cellView.contentX))
        var vertical = verticalScrollStep(y)
        if (step === 0 && vertical === 0) {
            scrollTimer.stop()
            return
        }
        cellView.contentX += step
        cellView.contentY += vertical
        // The pointer keeps its place in the view, so it moves on in the content.
        scrollTimer.point = Qt.point(x + step, y + vertical)
        scrollTimer.restart()
    }

    // A band started on the frame row scrolls up only once the pointer has been over the
    // tracks and come back above them.
    function verticalScrollStep(y) {
        var viewY = y - headerTop
        if (viewY >= rowsTop) {
            boundingWasOnRows = true
            boundingUpScrolling = false
        } else if (startIsOnFrame && boundingWasOnRows) {
            boundingUpScrolling = true
        }
        if (viewY < rowsTop && (!startIsOnFrame || boundingUpScrolling))
            return -Math.min(4, cellView.contentY)
        if (viewY > cellView.height)
            return Math.min(4, Math.max(0, cellView.contentHeight - cellView.height - cellView.contentY))
        return 0
    }

    // True when the band was a click on one cell.
    function setBoundingEnd(x, y) {
        scrollTimer.stop()
        bounding = false
        if (!band.visible)
            return false
        setBoundingLast(x, y)
        scrollTimer.stop()
        band.visible = false
        var oneCell = cellAt(band.x) === cellAt(band.x + band.width - 1) && rowAt(band.y) === rowAt(band.y + band.height - 1)
        if (selection.isEmpty()) {
            callHost("focusSetting", "")
            return oneCell
        }
        var ids = selection.getTimelineIdList()
        if (ids.length !== 1)
            return false
        var cells = selection.getSelection(ids[0])
        return cells.length === 1 && cells[0] === cellAt(band.x)
    }

    function releaseBand(x, y, modifiers) {
        if (!setBoundingEnd(x, y))
            return
        if ((modifiers & Qt.ControlModifier) === 0)
            selection.clear()
        selectFrame(getTimelineIdByIndex(Math.max(-1, rowAt(startPoint.y))), clampCell(cellAt(x)))
    }

    function getBackCellIndexOffset(offset) {
        var back = 0
        var parsed = JSON.parse(selection.getMultiSelection())
        for (var id in parsed) {
            parsed[id].forEach(function(ci) {
                if (ci + offset + back < 0)
                    back = -(ci + offset)
                else if (ci + offset + back >= totalFrameCount)
                    back = totalFrameCount - 1 - (ci + offset)
            })
        }
        return back
    }

    function setMovingStart(x, y) {
        moving = true
        startPoint = Qt.point(x, y)
        movingFrameStrip.selection = selection.getSelection(frameRowId)
        for (var i = 0; i < movingRepeater.count; i++) {
            var copy = movingRepeater.itemAt(i)
            copy.selection = selection.getSelection(copy.timelineId)
        }
        movingOffsetX = 0
    }

    function setMovingLast(x, y) {
        var dx = x - startPoint.x
        var offset = dx === 0 ? 0 : (dx > 0 ? 1 : -1) * Math.round(Math.abs(dx) / cellWidth)
        var corrected = offset + getBackCellIndexOffset(offset)
        if (corrected !== offset) {
            movingOffsetX = corrected * cellWidth
            offset = corrected
        } else {
            movingOffsetX = dx
        }
        return offset
    }

    function setMovingEnd(x, y, frameRow) {
        moving = false
        var offset = setMovingLast(x, y)
        movingOffsetX = 0
        if (offset === 0)
            return
        UndoRedo.beginSingle(frameRow ? "moveAnimationTimelineFrameEnd" : "moveAnimationTimelineKeyEnd")
        var moved = ProjectData.moveKeyframes(animationId, motionId, directionId, selection.getMultiSelection(), offset)
        UndoRedo.endSingle()
        selection.setMultiSelection(moved)
        updateSelection()
        updateDislay()
    }

    // The row and cell the arrow keys move from and to.
    function stepSelection(rowStep, cellStep, key) {
        Tutorial.report("onShortcutPressed", key)
        var ids = selection.getTimelineIdList().filter(function(id) { return id !== frameRowId })
        var current = ids.length > 0 ? ids[0] : frameRowId
        var order = [frameRowId].concat(effect ? [] : ProjectData.getAnimationDirectionDataValue(animationId, motionId,
                                                                                               directionId, "timelineIdList"))
        var at = Math.max(0, order.indexOf(current))
        var row = order[Math.max(0, Math.min(order.length - 1, at + rowStep))]
        var cell = cellStep < 0 ? (cellIndex > 0 ? cellIndex - 1 : cellIndex)
                 : cellStep > 0 ? (cellIndex < totalFrameCount - 1 ? cellIndex + 1 : cellIndex) : cellIndex
        selection.clear()
        selectFrame(row, cell)
    }

    // The edits of the menu.
    function edit(name, action) {
        UndoRedo.beginSequence(name)
        action()
        UndoRedo.endSequence()
    }

    function addTrack(name, report, title, type) {
        Tutorial.report("onActionTriggered", report)
        var id = -1
        edit(name, function() { id = areaModel.appendNew(title, type) })
        changed()
        return id
    }

    function prepareMenu(timelineId, cell) {
        timelinePopup.frameMode = timelineId === frameRowId
        if (!selection.has(timelineId, cell)) {
            selection.clear()
            selectFrame(timelineId, cell)
        }
        timelinePopup.keyCell = cell
        timelinePopup.keyTimelineId = timelineId
        var info = getFrameKeyInfo(timelineId, cell)
        timelinePopup.filter = info === interpolatedFrame ? 1 : info === keyframe ? 3 : timelinePopup.frameMode ? timelinePopup.filter : 2
        timelinePopup.locked = isTimelineLocked(timelineId)
    }

    // A press on the time or frame header: the menu is about frames, and the right button opens it.
    function pressHeader(timelineId, button) {
        leftPane.forceActiveFocus()
        selectedTimelineId = timelineId
        timelinePopup.filter = 0
        if (button === Qt.RightButton)
            timelinePopup.popup()
    }

    // The menu offers no edit of a row that has just been locked.
    function refreshMenuLock() {
        timelinePopup.locked = isTimelineLocked(timelinePopup.keyTimelineId)
    }

    function selectionHasFirstFrame() { return selection.has(frameRowId, 0) }

    function timelinePopupOpen() { timelinePopup.popup() }

    function startRename() {
        if (headerView.currentItem)
            headerView.currentItem.startRename()
    }

    function singleSelectedTimeline() {
        var ids = selection.getTimelineIdList()
        return ids.length === 1 ? ids[0] : undefined
    }

    TimelineCellMultiSelectionItem {
        id: selection
        animationId: timeline.animationId
        motionId: timeline.motionId
        directionId: timeline.directionId
        onSelectionChanged: timelinePopup.selectionRevision++
    }

    AnimationAreaListModel {
        id: areaModel
        property int trackCount: 0
        animationId: timeline.animationId
        motionId: timeline.effect ? -1 : timeline.motionId
        directionId: timeline.effect ? -1 : timeline.directionId
        onRowsInserted: trackCount = rowCount()
        onRowsRemoved: trackCount = rowCount()
        onModelReset: trackCount = rowCount()
        onRowsMoved: trackCount = rowCount()
    }

    Connections {
        target: ProjectData
        function onAnimationDirectionUpdated(animationId, motionId, directionId) {
            if (animationId === timeline.animationId && motionId === timeline.motionId && directionId === timeline.directionId)
                timeline.refresh(-1)
        }
    }

    Row {
        anchors.fill: parent

        // Headers: the time, the frame row and one per track.
        Column {
            id: leftPane
            objectName: "timelineLeftPane"
            width: timeline.leftPaneWidth
            clip: true
            Rectangle {
                width: parent.width
                height: timeline.rowHeight
                color: "#454545"
                MouseArea {
                    objectName: "timeHeaderArea"
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onPressed: timeline.pressHeader(-1, mouse.button)
                }
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Text { text: qsTr("Time"); color: "#C3C3C3"; width: 40 }
                    Button { objectName: "cellWidthMinus"; text: "-"; width: 20; onClicked: if (timeline.cellWidth > 4) timeline.cellWidth-- }
                    Q.Slider {
                        objectName: "cellWidthSlider"
                        width: 90
                        minimumValue: 4
                        maximumValue: 16
                        stepSize: 1
                        tickmarksEnabled: true
                        value: timeline.cellWidth
                        onValueChanged: timeline.cellWidth = value
                    }
                    Button { objectName: "cellWidthPlus"; text: "+"; width: 20; onClicked: if (timeline.cellWidth < 16) timeline.cellWidth++ }
                }
            }
            Rectangle {
                objectName: "frameHeader"
                width: parent.width
                height: timeline.rowHeight
                color: "#D9D9D9"
                Text { x: 4; anchors.verticalCenter: parent.verticalCenter; text: qsTr("Frame"); opacity: timeline.frameLocked ? 0.5 : 1 }
                MouseArea {
                    objectName: "frameHeaderArea"
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onPressed: timeline.pressHeader(timeline.frameRowId, mouse.button)
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !timeline.effect
                    CheckBox {
                        objectName: "frameLock"
                        text: qsTr("Lock")
                        checked: timeline.frameLocked
                        onClicked: {
                            timeline.edit("setAnimationTimelineFrameLock", function() {
                                ProjectData.setTimelineInfoValue(timeline.animationId, timeline.motionId, timeline.directionId,
                                                                 timeline.frameRowId, "frameLocked", checked)
                            })
                            timeline.frameLocked = checked
                            // The click set the box: it follows the stored state again after undo.
                            checked = Qt.binding(function() { return timeline.frameLocked })
                            timeline.callHost("refreshFrameSetting")
                            timeline.callHost("refreshAreaItem")
                            timeline.refreshMenuLock()
                        }
                    }
                    CheckBox {
                        objectName: "frameVisible"
                        text: qsTr("Show")
                        checked: timeline.framePreviewVisible
                        onClicked: {
                            timeline.edit("setAnimationTimelineFrameVisible", function() {
                                ProjectData.setTimelineInfoValue(timeline.animationId, timeline.motionId, timeline.directionId,
                                                                 timeline.frameRowId, "framePreviewVisible", checked)
                            })
                            timeline.framePreviewVisible = checked
                            checked = Qt.binding(function() { return timeline.framePreviewVisible })
                            timeline.callHost("refreshAreaItem")
                        }
                    }
                }
            }
            Rectangle { width: parent.width; height: 2; color: "black" }
            ListView {
                id: headerView
                objectName: "trackHeaderView"
                width: parent.width
                height: Math.max(0, cellScrollView.viewport.height - timeline.rowsTop)
                clip: true
                interactive: false
                // The chosen track is the page's: a key moving the current row alone would leave
                // F2 renaming a track that is not the chosen one.
                keyNavigationEnabled: false
                model: areaModel
                property var moveList: []
                // The free part below the track headers: a menu about no track.
                MouseArea {
                    objectName: "freeHeaderArea"
                    parent: headerView
                    anchors.fill: parent
                    z: -1
                    acceptedButtons: Qt.RightButton
                    onPressed: {
                        leftPane.forceActiveFocus()
                        headerView.currentIndex = -1
                        timeline.selectedTimelineId = -1
                        timelinePopup.filter = -1
                        timelinePopup.frameMode = false
                        timelinePopup.popup()
                    }
                }
                delegate: TimelineTrackHeader {
                    width: leftPane.width
                    height: timeline.rowHeight
                    page: timeline
                    headerView: ListView.view
                }
                Keys.onPressed: {
                    if (event.key === Qt.Key_F2 && timeline.selectedTimelineId >= 0
                            && timeline.selectedTimelineId !== timeline.frameRowId && headerView.currentItem) {
                        Tutorial.report("onShortcutPressed", "F2")
                        headerView.currentItem.startRename()
                        event.accepted = true
                    }
                }
            }
        }

        // The cells, with an always visible horizontal scroll bar.
        Q.ScrollView {
            id: cellScrollView
            width: timeline.width - leftPane.width
            height: timeline.height
            horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOn
            verticalScrollBarPolicy: Qt.ScrollBarAsNeeded

            Flickable {
                id: cellView
                objectName: "timelineCellView"
                contentWidth: timeline.totalFrameCount * timeline.cellWidth + 1
                contentHeight: timeline.rowsTop + timeline.rowHeight * areaModel.trackCount
                flickableDirection: Flickable.HorizontalAndVerticalFlick
                interactive: false
                // The track headers follow the rows.
                onContentYChanged: headerView.contentY = contentY

                Item {
                    width: cellView.contentWidth
                    height: Math.max(cellView.height, cellView.contentHeight)

                    Rectangle {
                        objectName: "timeScale"
                        y: timeline.headerTop
                        z: 2
                        width: parent.width
                        height: timeline.rowHeight
                        color: "#454545"
                        Repeater {
                            model: timeline.totalFrameCount + 1
                            Rectangle { x: timeline.cellWidth * index; y: 24; width: 1; height: 7; color: "#656565" }
                        }
                        Repeater {
                            model: Math.ceil(timeline.totalFrameCount / 5)
                            Text { x: timeline.cellWidth * index * 5 + 1; y: 2; text: index * 5; color: "#C3C3C3"; font.pixelSize: 10 }
                        }
                        Rectangle {
                            visible: timeline.cellIndex >= 0
                            x: timeline.cellWidth * timeline.cellIndex
                            width: timeline.cellWidth
                            height: parent.height
                            color: "#00A452"
                            opacity: 0.5
                        }
                    }
                    TimelineCellListItem {
                        id: frameStrip
                        objectName: "frameCellListItem"
                        y: timeline.headerTop + timeline.rowHeight
                        z: 2
                        width: parent.width
                        height: timeline.rowHeight
                        cellWidth: timeline.cellWidth
                        animationId: timeline.animationId
                        motionId: timeline.effect ? -1 : timeline.motionId
                        directionId: timeline.effect ? -1 : timeline.directionId
                        frameType: true
                    }
                    Rectangle { y: timeline.headerTop + timeline.rowHeight * 2; z: 2; width: parent.width; height: 2; color: "black" }
                    Repeater {
                        id: stripRepeater
                        model: areaModel
                        TimelineCellListItem {
                            objectName: "TimelineCellListItem"
                            y: timeline.rowsTop + timeline.rowHeight * index
                            width: parent.width
                            height: timeline.rowHeight
                            cellWidth: timeline.cellWidth
                            animationId: timeline.animationId
                            motionId: timeline.motionId
                            directionId: timeline.directionId
                            frameType: false
                            timelineId: model.id
                        }
                    }
                    Rectangle {
                        objectName: "selectedRowHighlight"
                        visible: timeline.selectedTimelineId >= 0
                        z: timeline.selectedTimelineId === timeline.frameRowId ? 3 : 1
                        y: timeline.selectedTimelineId === timeline.frameRowId ? timeline.headerTop + timeline.rowHeight
                           : timeline.rowsTop + timeline.rowHeight * Math.max(0, indexOfSelected())
                        width: parent.width
                        height: timeline.rowHeight
                        color: "#FFC000"
                        opacity: 0.25
                        function indexOfSelected() {
                            for (var i = 0; i < areaModel.trackCount; i++) {
                                if (areaModel.getTimelineIdByIndex(i) === timeline.selectedTimelineId)
                                    return i
                            }
                            return -1
                        }
                    }
                    // The moving copies of the selection while keyframes are dragged.
                    Item {
                        visible: timeline.moving
                        z: 3
                        x: timeline.movingOffsetX
                        width: parent.width
                        height: parent.height
                        opacity: 0.5
                        TimelineCellListItem {
                            id: movingFrameStrip
                            y: timeline.headerTop + timeline.rowHeight
                            z: 1
                            width: parent.width
                            height: timeline.rowHeight
                            cellWidth: timeline.cellWidth
                            animationId: timeline.animationId
                            motionId: timeline.effect ? -1 : timeline.motionId
                            directionId: timeline.effect ? -1 : timeline.directionId
                            nonSelectionInvisible: true
                        }
                        Repeater {
                            id: movingRepeater
                            model: areaModel
                            TimelineCellListItem {
                                y: timeline.rowsTop + timeline.rowHeight * index
                                width: parent.width
                                height: timeline.rowHeight
                                cellWidth: timeline.cellWidth
                                animationId: timeline.animationId
                                motionId: timeline.motionId
                                directionId: timeline.directionId
                                frameType: false
                                timelineId: model.id
                                nonSelectionInvisible: true
                            }
                        }
                    }
                    Rectangle {
                        visible: timeline.cellIndex >= 0
                        x: timeline.cellWidth * timeline.cellIndex + Math.floor(timeline.cellWidth / 2)
                        y: timeline.headerTop + timeline.rowHeight
                        z: 3
                        width: 1
                        height: Math.min(cellView.height, cellView.contentHeight) - timeline.rowHeight
                        color: "#00A452"
                    }
                    Rectangle {
                        id: band
                        objectName: "rubberBand"
                        visible: false
                        z: 4
                        color: "transparent"
                        border.color: "orange"
                        border.width: 1
                    }
                    MouseArea {
                        id: cellArea
                        objectName: "timelineCellArea"
                        anchors.fill: parent
                        z: 5
                        // A band dragged up or down must not scroll the page around the timeline.
                        preventStealing: true
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        property bool frameRowPress: false
                        property bool scalePress: false
                        onPressed: {
                            scalePress = timeline.rowAt(mouse.y) === -2
                            if (mouse.button === Qt.RightButton) {
                                var row = timeline.rowAt(mouse.y)
                                var cell = timeline.cellAt(mouse.x)
                                if (scalePress) {
                                    cellArea.forceActiveFocus()
                                    timeline.pointScale(mouse.x)
                                    timelinePopup.frameMode = false
                                    timelinePopup.popup()
                                    return
                                }
                                if (row >= -1 && cell >= 0 && cell < timeline.totalFrameCount) {
                                    timeline.prepareMenu(timeline.getTimelineIdByIndex(row), cell)
                                    timelinePopup.popup()
                                }
                                return
                            }
                            frameRowPress = timeline.rowAt(mouse.y) === -1
                            timeline.pressCell(mouse.x, mouse.y, mouse.modifiers)
                        }
                        onPositionChanged: {
                            if (scalePress)
                                timeline.pointScale(mouse.x)
                            else if (timeline.moving)
                                timeline.setMovingLast(mouse.x, mouse.y)
                            else if (timeline.bounding)
                                timeline.setBoundingLast(mouse.x, mouse.y)
                        }
                        onReleased: {
                            if (timeline.moving)
                                timeline.setMovingEnd(mouse.x, mouse.y, frameRowPress)
                            else if (timeline.bounding)
                                timeline.releaseBand(mouse.x, mouse.y, mouse.modifiers)
                        }
                        onCanceled: {
                            scrollTimer.stop()
                            timeline.moving = false
                            timeline.bounding = false
                            band.visible = false
                        }
                        Keys.onLeftPressed: timeline.stepSelection(0, -1, "Left")
                        Keys.onRightPressed: timeline.stepSelection(0, 1, "Right")
                        Keys.onUpPressed: timeline.stepSelection(-1, 0, "Up")
                        Keys.onDownPressed: timeline.stepSelection(1, 0, "Down")
                    }
                }
            }
        }
    }

    // The border between the headers and the cells: dragged, it resizes the headers.
    MouseArea {
        objectName: "leftPaneHandle"
        x: leftPane.width - 3
        width: 6
        height: parent.height
        z: 10
        cursorShape: Qt.SplitHCursor
        property real startX: 0
        property int startWidth: 0
        onPressed: {
            startX = mapToItem(timeline, mouse.x, 0).x
            startWidth = timeline.leftPaneWidth
        }
        onPositionChanged: timeline.resizeLeftPane(startWidth + mapToItem(timeline, mouse.x, 0).x - startX)
    }

    // The middle button drags the cells, and on the track headers the tracks up and down.
    MouseMiddleFlickMouseArea {
        objectName: "timelineMiddleDrag"
        scrollView: cellScrollView
    }

    MouseMiddleFlickMouseArea {
        objectName: "trackHeaderMiddleDrag"
        scrollView: QtObject {
            readonly property Item viewport: headerView
            readonly property Item flickableItem: cellView
        }
        horzEnabled: false
    }

    Timer {
        id: scrollTimer
        objectName: "timelineScrollTimer"
        property point point
        interval: 100
        onTriggered: if (timeline.bounding && band.visible) timeline.setBoundingLast(point.x, point.y)
    }

    TimelinePopup {
        id: timelinePopup
        page: timeline
    }
}
