import QtQuick 2.15
import Brask.qel 1.0

// The frame at the timeline's current cell, as its cell of the image sheet in the frame's
// colour and opacity there; while it plays, the frame of each cell in turn. The frame row's
// preview toggle hides it. Frames drawn from a SpriteStudio project show its animation at the
// time of the cell; other animation-only resources show nothing here.
Rectangle {
    id: preview
    objectName: "framePreview"
    property int animationId: -1
    property int motionId: -1
    property int directionId: -1
    property int cellIndex: 0
    // The cells of the time axis played, 60 a second, from the first again after the last.
    property int cellCount: 0
    property bool frameVisible: true
    // The track the user works on: the frame row (its picture) or a timeline (its area).
    property int focusTimelineId: -1
    readonly property bool playing: playTimer.running
    property int playedCell: 0
    property double playStart: 0
    readonly property int shownCell: playing ? playedCell : cellIndex

    function play() {
        if (cellCount <= 0)
            return
        playedCell = 0
        playStart = Date.now()
        playTimer.start()
    }
    function stop() { playTimer.stop() }

    Timer {
        id: playTimer
        interval: 16
        repeat: true
        onTriggered: {
            if (preview.cellCount <= 0) {
                stop()
                return
            }
            preview.playedCell = Math.floor((Date.now() - preview.playStart) * 60 / 1000) % preview.cellCount
        }
    }
    // Another animation or direction is not played on.
    onAnimationIdChanged: stop()
    onMotionIdChanged: stop()
    onDirectionIdChanged: stop()
    onVisibleChanged: if (!visible) stop()
    // Raised by the page after every edit, so that the shown frame is read again.
    property int revision: 0
    // Image flag, image id, file name, division counts and the sheet cell of the frame there.
    readonly property var resource: revision >= 0 && animationId >= 0
                                    ? ProjectData.getResourceInfo(animationId, motionId, directionId, shownCell) : []
    readonly property bool sheet: resource.length >= 6 && resource[0] === true && resource[1] >= 0
    readonly property int imageId: sheet ? resource[1] : -1
    readonly property int horzDivCount: sheet ? Math.max(1, resource[3]) : 1
    readonly property int vertDivCount: sheet ? Math.max(1, resource[4]) : 1
    readonly property int cell: sheet ? resource[5] : 0
    readonly property int cellWidth: sheet ? Math.max(1, Math.floor(ProjectData.getImageDataValue(imageId, "width") / horzDivCount)) : 1
    readonly property int cellHeight: sheet ? Math.max(1, Math.floor(ProjectData.getImageDataValue(imageId, "height") / vertDivCount)) : 1
    // The frame's colour and opacity, for a sheet's cell and a SpriteStudio animation alike.
    readonly property var rgba: revision >= 0 && (sheet || spriteStudioFile !== "") ? ["r", "g", "b", "alpha"].map(function(key) {
        var value = ProjectData.getAnimationFrameInterpolatedValue(animationId, motionId, directionId, shownCell, key)
        return typeof value === "number" ? Math.max(0, Math.min(255, Math.round(value))) : 255
    }) : [255, 255, 255, 255]
    readonly property alias frameImage: frameImage
    // A drag moved or resized the frame's picture or an area; the page reads them again.
    signal framesEdited()
    // A press picked the frame row (its picture) or a timeline (its area).
    signal timelineChosen(int timelineId)
    // The SpriteStudio project and its animation the frame draws from, or empty.
    readonly property string spriteStudioFile: resource.length >= 7 && resource[0] === false
                                               && String(resource[2]).slice(-5) === ".sspj" ? resource[2] : ""
    width: 192
    height: 192
    color: "#202020"

    function tint(item) { item.setRgba(rgba[0], rgba[1], rgba[2], rgba[3]) }
    onRgbaChanged: {
        tint(frameImage)
        tint(spriteStudio)
    }
    onShownCellChanged: if (spriteStudio.visible) spriteStudio.setPlayFrame(shownCell)

    // The project's tile grid at the picture's zoom, a line through the box's centre.
    GridItem {
        objectName: "framePreviewGrid"
        anchors.fill: parent
        scaling: frameImage.fit
        gridWidth: Math.max(1, ProjectData.tileWidth)
        gridHeight: Math.max(1, ProjectData.tileHeight)
        originX: Math.round(preview.width / 2 / frameImage.fit)
        originY: Math.round(preview.height / 2 / frameImage.fit)
    }

    SsImageItem {
        id: spriteStudio
        objectName: "framePreviewSpriteStudio"
        readonly property real fit: Math.min(4, preview.width / Math.max(1, imageWidth), preview.height / Math.max(1, imageHeight))
        anchors.centerIn: parent
        width: implicitWidth
        height: implicitHeight
        scaling: fit
        visible: preview.spriteStudioFile !== "" && preview.frameVisible
        animationName: preview.resource.length >= 7 ? preview.resource[6] : ""
        filename: preview.spriteStudioFile
        onFrameSwapped: setPlayFrame(preview.shownCell)
        // Another animation of the same project starts at its first frame: show it at the cell's time.
        onAnimationNameChanged: if (visible) setPlayFrame(preview.shownCell)
        Component.onCompleted: preview.tint(spriteStudio)
    }

    // The frame's offset, centre, scaling (percent) and turn (degrees) at the frame shown.
    readonly property var framePlace: {
        var keys = ["offsetX", "offsetY", "centerX", "centerY", "scalingX", "scalingY", "rotation"]
        var place = {}
        keys.forEach(function(key) {
            var value = revision >= 0 && sheet
                    ? ProjectData.getAnimationFrameInterpolatedValue(animationId, motionId, directionId, shownCell, key) : undefined
            place[key] = typeof value === "number" ? value : key.indexOf("scaling") === 0 ? 100 : 0
        })
        return place
    }

    // The cell's corner lies on the frame's origin, as the areas and the focus have it; the
    // frame scales it about its centre, turns it there and moves it by its offset.
    TrimImageItem {
        id: frameImage
        objectName: "framePreviewImage"
        // Small cells are shown larger, large ones fit the box, reaching from its centre.
        readonly property real fit: Math.min(4, preview.width / 2 / preview.cellWidth, preview.height / 2 / preview.cellHeight)
        x: frameAreas.x
        y: frameAreas.y
        width: preview.cellWidth * fit
        height: preview.cellHeight * fit
        transform: [
            Scale {
                origin.x: frameImage.fit * preview.framePlace.centerX
                origin.y: frameImage.fit * preview.framePlace.centerY
                xScale: preview.framePlace.scalingX / 100
                yScale: preview.framePlace.scalingY / 100
            },
            Rotation {
                origin.x: frameImage.fit * preview.framePlace.centerX
                origin.y: frameImage.fit * preview.framePlace.centerY
                angle: preview.framePlace.rotation
            },
            Translate {
                x: frameImage.fit * preview.framePlace.offsetX
                y: frameImage.fit * preview.framePlace.offsetY
            }
        ]
        visible: preview.sheet && preview.frameVisible
        imageId: preview.imageId
        tileWidth: preview.cellWidth
        tileHeight: preview.cellHeight
        trimX0: preview.cell % preview.horzDivCount
        trimX1: trimX0
        trimY0: Math.floor(preview.cell / preview.horzDivCount)
        trimY1: trimY0
        Component.onCompleted: preview.tint(frameImage)
    }

    // The direction's wall, hit, attack and connection areas of the frame shown, at the
    // picture's zoom. The frame's origin is the box's centre.
    AreaItem {
        id: frameAreas
        objectName: "framePreviewAreas"
        x: preview.width / 2
        y: preview.height / 2
        scaling: frameImage.fit
        animationId: preview.animationId
        motionId: preview.motionId
        directionId: preview.directionId
        frame: preview.shownCell
        focusTimelineId: preview.focusTimelineId
        readonly property int revision: preview.revision
        onRevisionChanged: refresh()
    }
    // Over the areas, at their origin and zoom: the handles or the frame of the track's picture
    // or area at the frame shown.
    FocusHandleItem {
        id: frameFocus
        objectName: "framePreviewFocus"
        x: frameAreas.x
        y: frameAreas.y
        itemType: Gui.ItemTypeAnimation
        scaling: frameAreas.scaling
        animationId: preview.animationId
        motionId: preview.motionId
        directionId: preview.directionId
        frame: preview.shownCell
        frameItemWidth: preview.cellWidth
        frameItemHeight: preview.cellHeight
        focusIdList: preview.focusTimelineId >= 0 ? [preview.focusTimelineId] : []
        readonly property int revision: preview.revision
        onRevisionChanged: refresh()
    }
    FocusHandleDragArea {
        objectName: "framePreviewMouseArea"
        anchors.fill: parent
        handle: frameFocus
        stepName: "framePreview.pressed"
        enabled: !preview.playing
        onEdited: preview.framesEdited()
        onFocusChosen: {
            var ids = frameFocus.getFocusIdList()
            if (ids.length === 1)
                preview.timelineChosen(ids[0])
        }
    }
}
