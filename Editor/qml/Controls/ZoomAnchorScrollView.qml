import QtQuick 2.15
import "../QtControls"

// A scroll view that keeps a chosen point of its content in place while the zoom changes.
ScrollView {
    id: view
    property var zoomSpinBox: null
    property var mouseMiddleFlickMouseArea: null
    readonly property int anchorTypeNone: -1
    readonly property int anchorTypeRatio: 0
    readonly property int anchorTypeCenter: 1
    property int anchorType: anchorTypeNone
    property real anchorX: 0
    property real anchorY: 0
    property real anchorRatioX: 0
    property real anchorRatioY: 0
    readonly property real scaling: zoomSpinBox ? zoomSpinBox.scaling : 1

    function axisAnchor(position, viewportSize, contentSize) {
        if (contentSize < viewportSize)
            return { "at": 0, "ratio": 0 }
        return { "at": (position + viewportSize / 2) / scaling, "ratio": 0.5 }
    }

    function setCenterAnchor() {
        var flick = flickableItem
        var horizontal = axisAnchor(flick.contentX, viewport.width, flick.contentWidth)
        var vertical = axisAnchor(flick.contentY, viewport.height, flick.contentHeight)
        anchorX = horizontal.at
        anchorRatioX = horizontal.ratio
        anchorY = vertical.at
        anchorRatioY = vertical.ratio
        anchorType = anchorTypeRatio
    }

    function setPositionAnchor(x, y) {
        anchorX = (flickableItem.contentX + x) / scaling
        anchorY = (flickableItem.contentY + y) / scaling
        anchorRatioX = x / viewport.width
        anchorRatioY = y / viewport.height
        anchorType = anchorTypeRatio
    }

    // Kept within the scroll range (0 where the content is smaller than the viewport): a
    // position past the content's end would be clamped later by the scroll bars, at a moment
    // that depends on the event loop, and the view would jump then.
    function anchoredPosition(anchor, ratio, viewportSize, contentSize) {
        return Math.max(0, Math.min(anchor * scaling - viewportSize * ratio, contentSize - viewportSize))
    }

    function updateScrollPos() {
        if (anchorType === anchorTypeNone)
            return
        var flick = flickableItem
        flick.contentX = anchoredPosition(anchorX, anchorRatioX, viewport.width, flick.contentWidth)
        flick.contentY = anchoredPosition(anchorY, anchorRatioY, viewport.height, flick.contentHeight)
    }

    // The eased scroll target along one axis, or null to stay.
    function axisTarget(min, max, position, viewportSize) {
        var w = max - min + 1
        if (w >= viewportSize) {
            if (min >= position)
                return min
            if (max <= position + viewportSize)
                return max - viewportSize
        } else {
            if (min < position)
                return min
            if (max > position + viewportSize)
                return max - viewportSize
        }
        return null
    }

    function scrollToMinMax(minX, minY, maxX, maxY) {
        if (minX === 0 && minY === 0 && maxX === 0 && maxY === 0)
            return
        var flick = flickableItem
        var x = axisTarget(minX, maxX, flick.contentX, viewport.width)
        var y = axisTarget(minY, maxY, flick.contentY, viewport.height)
        if (mouseMiddleFlickMouseArea)
            mouseMiddleFlickMouseArea.setTargetXy(x === null ? flick.contentX : x, y === null ? flick.contentY : y)
    }

    // A zoom set without an anchor keeps the scroll position instead of going back to the
    // point of an earlier zoom, long scrolled away.
    function dropAnchor() { anchorType = anchorTypeNone }

    // The content's size may follow the zoom only after this handler, and the scroll bars clamp
    // the position to the old size meanwhile: the anchor is placed again once both have changed.
    onScalingChanged: {
        updateScrollPos()
        Qt.callLater(updateScrollPos)
    }
}
