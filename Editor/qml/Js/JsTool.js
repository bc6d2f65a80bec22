.pragma library

// The QML form of a jump link: region and sub-region default to -1, every member of the
// source object is copied.
function LinkInfo(source) {
    this.region = -1
    this.subRegion = -1
    if (source) {
        for (var key in source) {
            if (source.hasOwnProperty(key))
                this[key] = source[key]
        }
    }
}

LinkInfo.prototype.get = function(name, defaultValue) {
    return this.hasOwnProperty(name) ? this[name] : defaultValue
}

LinkInfo.prototype.has = function(name) {
    return this.hasOwnProperty(name)
}

LinkInfo.prototype.setDefault = function(name, value) {
    if (!this.hasOwnProperty(name))
        this[name] = value
}

var gLinkInfo = new LinkInfo()

// Scrolls the view so that the rectangle (content coordinates) is visible.
function scrollVisible(scrollView, x, y, w, h) {
    var flick = scrollView.flickableItem
    var viewport = scrollView.viewport
    flick.contentX = scrollPosition(flick.contentX, viewport.width, x, w)
    flick.contentY = scrollPosition(flick.contentY, viewport.height, y, h)
}

// Scrolls the nearest scroll view that holds the item so that the item is visible.
function scrollIntoView(item) {
    for (var holder = item.parent; holder; holder = holder.parent) {
        if (holder.flickableItem === undefined || holder.viewport === undefined)
            continue
        var at = item.mapToItem(holder.flickableItem.contentItem, 0, 0)
        scrollVisible(holder, at.x, at.y, item.width, item.height)
        return
    }
}

function scrollPosition(position, viewportSize, start, size) {
    if (start < position)
        position = start
    if (start + size > position + viewportSize)
        position = Math.min(start, start + size - viewportSize)
    return position
}

// How far a drag held past the view's edge scrolls on one axis: 4 pixels towards the pointer
// while it lies before the view's start or after its last pixel, never past the content's ends.
function edgeScrollStep(pointer, position, viewportSize, contentSize) {
    if (pointer < position)
        return Math.max(0, position - 4) - position
    if (pointer > position + viewportSize - 1)
        return Math.min(Math.max(0, contentSize - viewportSize), position + 4) - position
    return 0
}

// Frames per second over the last ten kicks.
function FpsCounter() {
    this.times = []
}

FpsCounter.prototype.kick = function() {
    if (this.times.length >= 10)
        this.times.splice(0, this.times.length - 9)
    this.times.push(Date.now())
}

FpsCounter.prototype.clear = function() {
    this.times = []
}

FpsCounter.prototype.getFps = function(decimals) {
    var value = fpsOfTimes(this.times)
    if (decimals === undefined)
        return value
    if (decimals <= 0)
        return Math.floor(value)
    var p = Math.pow(10, decimals)
    var v = Math.floor(value * p)
    var fraction = String(v % p)
    while (fraction.length < decimals)
        fraction = "0" + fraction
    return Math.floor(v / p) + "." + fraction
}

function fpsOfTimes(times) {
    if (times.length < 2)
        return 0
    var sum = 0
    for (var i = 1; i < times.length; i++) {
        var gap = times[i] - times[i - 1]
        sum += 1 / (gap === 0 ? 0.000001 : gap)
    }
    return 1000 * sum / (times.length - 1)
}

// The script without the semicolons and line feeds at its end.
function trimSemicolonNewline(script) {
    var end = script.length
    while (end > 0 && (script[end - 1] === ";" || script[end - 1] === "\n"))
        end--
    return script.substring(0, end)
}
