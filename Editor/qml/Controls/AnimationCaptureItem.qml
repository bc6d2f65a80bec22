import QtQuick 2.15
import Brask.qel 1.0

// Draws one cell of an animation's image sheet off to the side of the window and hands the
// picture to the project as the icons of the frame it shows. Requests wait their turn; every
// request's callback runs, captured or not.
Item {
    id: capture
    x: -20000
    width: 1
    height: 1
    clip: true
    property var queue: []
    property var current: null

    // The cell of an image sheet that a frame shows is drawn; the editor draws no other animation
    // off screen, so other requests end at once. False when nothing can be captured.
    function captureImage(image, imageId, horzDivCount, vertDivCount, cellIndex, animationName, animationId,
                          motionId, directionId, frameId, callback, argument) {
        if (!image || imageId < 0) {
            if (callback)
                callback(argument)
            return false
        }
        queue.push({ "imageId": imageId, "horz": Math.max(1, horzDivCount), "vert": Math.max(1, vertDivCount),
                     "cell": cellIndex, "animationId": animationId, "motionId": motionId,
                     "directionId": directionId, "frameId": frameId, "callback": callback, "argument": argument })
        if (current === null)
            next()
        return true
    }

    function finish(request) {
        current = null
        if (request.callback)
            request.callback(request.argument)
        next()
    }

    function next() {
        if (queue.length === 0)
            return
        var request = queue.shift()
        current = request
        var filename = ProjectData.getImageFilename(request.imageId)
        sheet.source = filename !== "" ? SystemService.getUrlFromLocalFile(filename) : ""
        if (sheet.status !== Image.Ready) {
            finish(request)
            return
        }
        var cellWidth = Math.floor(sheet.sourceSize.width / request.horz)
        var cellHeight = Math.floor(sheet.sourceSize.height / request.vert)
        capture.width = Math.max(1, cellWidth)
        capture.height = Math.max(1, cellHeight)
        sheet.x = -(request.cell % request.horz) * cellWidth
        sheet.y = -Math.floor(request.cell / request.horz) * cellHeight
        var grabbing = capture.grabToImage(function(result) {
            ProjectData.saveAnimImage(request.animationId, request.motionId, request.directionId, request.frameId,
                                      result.image, capture.width, capture.height)
            capture.finish(request)
        })
        if (!grabbing)
            finish(request)
    }

    Image {
        id: sheet
        asynchronous: false
        cache: false
    }
}
