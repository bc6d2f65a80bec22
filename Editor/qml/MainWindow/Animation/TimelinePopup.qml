import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../QtControls"
import "../../Js/Tutorial.js" as Tutorial

// The timeline's menu: new tracks, keyframes at the cell it was opened on, and copy, cut,
// paste, delete and rename of tracks or of the selected keyframes. Each action is one undo step.
Menu {
    id: menu
    objectName: "timelinePopup"
    property var page
    // none -1, frame-frame 0, interpolated 1, empty keyframe 2, keyframe 3
    property int filter: -1
    property bool frameMode: false
    property int keyCell: -1
    property int keyTimelineId: -1
    property bool locked: false
    readonly property bool headerSelected: page.selectedTimelineId >= 0 && page.selectedTimelineId !== page.frameRowId
    // The clipboard items work on a motion's tracks, or on the cells while they have the keyboard.
    readonly property bool clipboardReachable: page.motionId >= 0 || page.rightPaneFocused
    // Raised by the page on every change of its selection, so that the items' states that
    // read it (through function calls) are worked out again.
    property int selectionRevision: 0
    readonly property alias addWallTrackMi: addWallTrackMi
    readonly property alias addKeyframeMi: addKeyframeMi
    readonly property alias addEmptyKeyframeMi: addEmptyKeyframeMi
    readonly property alias copyMi: copyMi
    readonly property alias cutMi: cutMi
    readonly property alias pasteMi: pasteMi
    readonly property alias deleteMi: deleteMi
    readonly property alias renameMi: renameMi
    readonly property var addItemMi: null
    readonly property var importMi: null
    readonly property var exportMi: null

    function keyTimeline() {
        var id = page.singleSelectedTimeline()
        return id !== undefined && (page.isImageAnim || id !== page.frameRowId) ? id : undefined
    }

    function canPaste() {
        var mime = ProjectData.mimeType
        var id = page.singleSelectedTimeline()
        if (mime === "Timeline/TrackList")
            return page.leftPaneFocused && page.isImageAnim
        if (mime === "Timeline/Frame/KeyframeList")
            return page.isImageAnim && id === page.frameRowId
        var kinds = ["Timeline/Wall/KeyframeList", "Timeline/Hit/KeyframeList", "Timeline/Attack/KeyframeList",
                     "Timeline/Connection/KeyframeList"]
        return id !== undefined && id !== page.frameRowId && kinds.indexOf(mime) === page.getTimelineType(id)
    }

    function afterKeyframeEdit() {
        page.selection.clear()
        page.updateSelection()
        page.updateDislay()
    }

    function copy() {
        if (page.selectedTimelineId >= 0)
            ProjectData.copyTimelineTrackList(page.animationId, page.motionId, page.directionId, [page.selectedTimelineId])
        else
            ProjectData.copyTimelineKeyframeList(page.animationId, page.motionId, page.directionId,
                                                 page.selection.getMultiSelection())
    }

    function removeSelected(trackName, keyframesName) {
        if (page.selectedTimelineId >= 0) {
            var id = page.selectedTimelineId
            page.edit(trackName, function() { page.areaModel.deleteById(id) })
            page.selectedTimelineId = -1
            page.refresh(-1)
        } else {
            page.edit(keyframesName, function() { page.selection.deleteKeyframes() })
            afterKeyframeEdit()
        }
        page.callHost("refreshAreaSetting")
        page.changed()
    }

    function paste() {
        if (ProjectData.mimeType === "Timeline/TrackList") {
            var ids = []
            page.edit("pasteAnimationTimelineTrack", function() {
                ids = ProjectData.pasteTimelineTrackList(page.animationId, page.motionId, page.directionId)
            })
            page.areaModel.refresh()
            if (ids.length > 0)
                page.selectedTimelineId = ids[0]
        } else {
            var timelineId = page.singleSelectedTimeline()
            var cells = []
            page.edit("pasteAnimationTimelineKeyframes", function() {
                cells = ProjectData.pasteTimelineKeyframeList(page.animationId, page.motionId, page.directionId, timelineId,
                                                              page.selection.getMultiSelection())
            })
            var pasted = {}
            pasted[timelineId] = cells
            page.selection.setMultiSelection(JSON.stringify(pasted))
            page.updateSelection()
            page.updateDislay()
        }
        page.callHost("refreshAreaSetting")
        page.changed()
    }

    function addKeyframe(empty) {
        Tutorial.report("onActionTriggered", empty ? "AddEmptyKeyframe" : "AddKeyframe")
        var timelineId = keyTimelineId
        var cell = keyCell
        page.edit(empty ? "addAnimationTimelineEmptyKey" : "addAnimationTimelineKey", function() {
            if (empty)
                page.areaModel.addEmptyKeyframe(timelineId, cell)
            else
                page.areaModel.addKeyframe(timelineId, cell)
        })
        var strip = page.getTimelineCellListItem(timelineId)
        if (strip)
            strip.refresh()
        page.callHost("refreshAreaSetting")
        page.changed()
    }

    Q.MenuItem {
        id: addWallTrackMi
        text: qsTr("Add wall area track")
        enabled: page.motionId >= 0 && !page.effect
        onTriggered: page.addTrack("addAnimationTimelineWall", "AddWallTrack", qsTr("Wall Detection"), 0)
    }
    Q.MenuItem {
        text: qsTr("Add hit area track")
        enabled: page.motionId >= 0 && !page.effect
        onTriggered: page.addTrack("addAnimationTimelineHitArea", "AddHitTrack", qsTr("Collision Detection"), 1)
    }
    Q.MenuItem {
        text: qsTr("Add attack area track")
        enabled: page.motionId >= 0 && !page.effect
        onTriggered: page.addTrack("addAnimationAttackArea", "AddAttackTrack", qsTr("Attack Detection"), 2)
    }
    Q.MenuItem {
        text: qsTr("Add connection point track")
        enabled: page.motionId >= 0 && !page.effect
        onTriggered: page.addTrack("addAnimationTimelineConnection", "AddConnectionTrack", qsTr("Connection Point"), 3)
    }
    Q.MenuSeparator {}
    Q.MenuItem {
        id: addKeyframeMi
        text: qsTr("Add keyframe")
        enabled: !menu.locked && !menu.frameMode && (menu.filter === 1 || menu.filter === 2)
        onTriggered: menu.addKeyframe(false)
    }
    Q.MenuItem {
        id: addEmptyKeyframeMi
        text: qsTr("Add empty keyframe")
        enabled: !menu.locked && !menu.frameMode && (menu.filter === 1 || menu.filter === 3)
        onTriggered: menu.addKeyframe(true)
    }
    Q.MenuSeparator {}
    Q.MenuItem {
        id: copyMi
        text: qsTr("Copy")
        enabled: menu.selectionRevision >= 0 && menu.clipboardReachable && (menu.headerSelected || menu.keyTimeline() !== undefined)
        onTriggered: menu.copy()
    }
    Q.MenuItem {
        id: cutMi
        text: qsTr("Cut")
        enabled: menu.selectionRevision >= 0 && menu.clipboardReachable && !menu.locked
                 && (menu.headerSelected || (menu.keyTimeline() !== undefined && !page.selectionHasFirstFrame()))
        onTriggered: {
            menu.copy()
            menu.removeSelected("cutAnimationTimelineTrack", "cutAnimationTimelineKeyframes")
        }
    }
    Q.MenuItem {
        id: pasteMi
        text: qsTr("Paste")
        enabled: menu.selectionRevision >= 0 && menu.clipboardReachable && !menu.locked && menu.canPaste()
        onTriggered: menu.paste()
    }
    Q.MenuItem {
        id: deleteMi
        text: qsTr("Delete")
        enabled: menu.selectionRevision >= 0 && menu.clipboardReachable && !menu.locked
                 && (menu.headerSelected || (page.isImageAnim && (menu.filter === 2 || menu.filter === 3)
                                             && !page.selectionHasFirstFrame()))
        onTriggered: menu.removeSelected("deleteAnimationTimeline", "deleteAnimationTimelineKeyframes")
    }
    Q.MenuItem {
        id: renameMi
        text: qsTr("Rename")
        enabled: menu.headerSelected
        onTriggered: {
            Tutorial.report("onActionTriggered", "Rename")
            page.startRename()
        }
    }
}
