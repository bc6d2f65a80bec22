import QtQuick 2.15
import Brask.qel 1.0

// Draws one cell of an animation's image sheet, or one moment of a SpriteStudio animation, off
// to the side of the window and hands the picture to the project as the icons of the frame it
// shows. Requests wait their turn; a request's callback runs unless the project refused its
// picture.
Item {
    id: capture
    x: -20000
    width: 1
    height: 1
    clip: true
    property var queue: []
    property var current: null

    // The cell of an image sheet that a frame shows is drawn, or the moment of a SpriteStudio
    // animation it starts at (the cell index is then its time in 1/300 s); a GIF is not drawn
    // off screen, so its requests end at once. False when nothing can be captured.
    function captureImage(image, imageId, horzDivCount, vertDivCount, cellIndex, animationName, animationId,
                          motionId, directionId, frameId, callback, argument) {
        var animOnlyFile = !image && imageId >= 0 ? ProjectData.getAnimOnlyFilename(imageId) : ""
        if (animOnlyFile.slice(-5) === ".sspj" && animationName !== "")
            return captureSpriteStudio(animOnlyFile, animationName, cellIndex, animationId, motionId, directionId,
                                       frameId, callback, argument)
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

    // The SpriteStudio animation of the resource at the time (in 1/300 s), on its whole canvas.
    function captureSpriteStudio(filename, animationName, time300, animationId, motionId, directionId, frameId,
                                 callback, argument) {
        queue.push({ "filename": filename, "animationName": animationName, "time300": time300,
                     "animationId": animationId, "motionId": motionId, "directionId": directionId,
                     "frameId": frameId, "callback": callback, "argument": argument })
        if (current === null)
            next()
        return true
    }

    function finish(request, refused) {
        current = null
        if (!refused && request.callback)
            request.callback(request.argument)
        next()
    }

    function next() {
        if (queue.length === 0)
            return
        var request = queue.shift()
        current = request
        if (request.filename !== undefined) {
            drawSpriteStudio(request)
            return
        }
        sheet.visible = true
        spriteStudio.visible = false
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
        grab(request)
    }

    function drawSpriteStudio(request) {
        sheet.visible = false
        spriteStudio.visible = true
        spriteStudio.animationName = request.animationName
        spriteStudio.filename = ""
        spriteStudio.filename = request.filename
        // A file that cannot be read draws nothing, at the size the item last had: no picture.
        if (!spriteStudio.isLoaded()) {
            finish(request)
            return
        }
        spriteStudio.setPlayFrame(Math.floor(request.time300 / 5))
        capture.width = Math.max(1, spriteStudio.imageWidth)
        capture.height = Math.max(1, spriteStudio.imageHeight)
        grab(request)
    }

    function grab(request) {
        var grabbing = capture.grabToImage(function(result) {
            var stored = ProjectData.saveAnimImage(request.animationId, request.motionId, request.directionId,
                                                   request.frameId, result.image, capture.width, capture.height)
            capture.finish(request, !stored)
        })
        if (!grabbing)
            finish(request)
    }

    Image {
        id: sheet
        asynchronous: false
        cache: false
    }

    SsImageItem {
        id: spriteStudio
        visible: false
        repeat: false
    }
}
