.pragma library

// Scrolls a graph canvas so that its graph item's focused element is in sight. The canvas is
// a scroll view whose content shows graph point (originX, originY) at its top left, scaled.
function scrollToFocus(view, graph, scaling) {
    var focus = graph.focusGraphItem()
    if (focus[1] < 0)
        return
    var rect = graph.getRect(focus[0], focus[1], focus[3])
    if (rect[0] === -1 && rect[2] === -1)
        return
    var flick = view.flickableItem
    var left = (rect[0] - view.originX) * scaling, top = (rect[1] - view.originY) * scaling
    var right = (rect[2] - view.originX) * scaling, bottom = (rect[3] - view.originY) * scaling
    if (left < flick.contentX || right > flick.contentX + view.viewport.width)
        flick.contentX = Math.max(0, Math.min(left - 40, flick.contentWidth - view.viewport.width))
    if (top < flick.contentY || bottom > flick.contentY + view.viewport.height)
        flick.contentY = Math.max(0, Math.min(top - 40, flick.contentHeight - view.viewport.height))
}
