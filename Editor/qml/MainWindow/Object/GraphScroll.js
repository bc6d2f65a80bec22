.pragma library

// Scrolls a graph canvas by the least amount that brings its graph item's focused element into
// sight. The canvas is a scroll view whose content shows graph point (originX, originY) at its
// top left, scaled.
function scrollToFocus(view, graph, scaling) {
    var focus = graph.focusGraphItem()
    if (focus[1] < 0)
        return
    var rect = graph.getRect(focus[0], focus[1], focus[3])
    if (rect[0] === -1 && rect[2] === -1)
        return
    var flick = view.flickableItem
    flick.contentX = scrolledInto(flick.contentX, view.viewport.width, (rect[0] - view.originX) * scaling,
                                  (rect[2] - view.originX) * scaling, flick.contentWidth)
    flick.contentY = scrolledInto(flick.contentY, view.viewport.height, (rect[1] - view.originY) * scaling,
                                  (rect[3] - view.originY) * scaling, flick.contentHeight)
}

// The scroll position along one axis nearest to `position` whose view of `size` holds low..high
// (its start, when the span is larger than the view), within content of `extent`.
function scrolledInto(position, size, low, high, extent) {
    var to = high > position + size ? high - size : position
    if (low < to)
        to = low
    return Math.max(0, Math.min(to, extent - size))
}
