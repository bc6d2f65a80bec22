import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import QtQuick.Layouts 1.15
import Brask.qel 1.0
import "../../Controls"
import "../../Dialog"
import "../../Js/MediaRequests.js" as MediaRequests

// One movie: its file, frame size and volume, and a preview that plays it. A chosen file is
// refused, named, when it shows no picture (a sound file); the frame size measured goes into
// the record in the same undo step as the file. A file that could not be checked in time (slow
// to decode) is taken without a size, and the user is told.
ResourcePage {
    id: page
    getter: "getMovieDataValue"
    setter: "setMovieDataValue"
    names: ["name", "filename", "srcFilename", "volume", "width", "height"]
    // The file being looked at before it is taken: {request, path, take, dialog}; none: null.
    property var pictureCheck: null

    function pickFile(start, callback) {
        movieFiles.selectMovie(start, function(path) { page.takeIfPicture(path, callback) })
    }

    // The size the probe answers when it could not tell whether the file shows a picture.
    readonly property int uncheckedSize: -1

    // take(path, size) runs once the file has shown a picture, with its frame size
    // {width, height}, or with null when it could not be checked; a file without a picture is
    // refused and the user told.
    function takeIfPicture(path, take) {
        var dialog = applicationWindow.createProcessingDialog(page)
        pictureCheck = { "request": MediaRequests.next(), "path": path, "take": take, "dialog": dialog }
        dialog.callback = function() { page.pictureChecked(pictureCheck.request, uncheckedSize, uncheckedSize) }
        dialog.show()
        ProjectData.requestMovieSize(pictureCheck.request, path)
    }

    function pictureChecked(request, width, height) {
        var check = pictureCheck
        if (!check || check.request !== request)
            return
        pictureCheck = null
        check.dialog.callback = null
        check.dialog.hide()
        if (width > 0 && height > 0) {
            check.take(check.path, { "width": width, "height": height })
        } else if (width === uncheckedSize) {
            check.take(check.path, null)
            applicationWindow.alert(qsTr("%1 could not be checked in time: it was taken without its frame size.")
                                    .arg(check.path), null, page)
        } else {
            applicationWindow.alert(qsTr("%1 shows no picture: choose a movie file.").arg(check.path), null, page)
        }
    }

    // Gives the movie its file and the file's frame size, inside the caller's step: true, or a
    // message for the user. A size not known is none (0 × 0, which the game plays at the screen's
    // size), never the size the record had for another file.
    function takeFile(id, path, size) {
        var result = ProjectData.updateMovie(id, path)
        if (result === true) {
            ProjectData.setMovieDataValue(id, "width", size ? size.width : 0)
            ProjectData.setMovieDataValue(id, "height", size ? size.height : 0)
        }
        return result
    }

    function replace(path, size) {
        return replaceFile("changeMovie", function() { return page.takeFile(page.itemId, path, size) })
    }

    Connections {
        target: ProjectData
        function onMovieSizeObtained(movieId, width, height) {
            page.pictureChecked(movieId, width, height)
        }
    }

    FileSelectDialog { id: movieFiles }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 4
        enabled: page.valid

        GridLayout {
            columns: 3
            Layout.fillWidth: true
            Q.Label { text: qsTr("File:") }
            Q.Label {
                objectName: "movieFilename"
                Layout.fillWidth: true
                elide: Text.ElideMiddle
                text: page.valid ? page.values.filename : ""
            }
            C.Button {
                objectName: "replaceButton"
                text: qsTr("Replace")
                onClicked: page.pickFile(page.values.srcFilename, page.replace)
            }
            Q.Label { text: qsTr("Source:") }
            Q.Label {
                Layout.fillWidth: true
                elide: Text.ElideMiddle
                text: page.valid ? page.values.srcFilename : ""
            }
            Q.Button {
                text: qsTr("Update")
                enabled: page.valid && page.values.srcFilename !== "" && SystemService.fileExists(page.values.srcFilename)
                onClicked: page.takeIfPicture(page.values.srcFilename, page.replace)
            }
            Q.Label { text: qsTr("Size:") }
            Q.Label {
                objectName: "movieSize"
                Layout.columnSpan: 2
                text: page.valid ? "%1 × %2".arg(page.values.width).arg(page.values.height) : ""
            }
            Q.Label { text: qsTr("Volume:") }
            C.SpinBox {
                objectName: "volumeSpinBox"
                width: 90
                Layout.columnSpan: 2
                minimumValue: 0
                maximumValue: 100
                value: page.valid ? page.values.volume : 100
                onEditingFinished: page.setValue("volume", value)
            }
        }

        MediaPreview {
            id: preview
            objectName: "moviePreview"
            Layout.fillWidth: true
            Layout.fillHeight: true
            showPicture: true
            filename: page.valid ? page.values.filename : ""
            volume: page.valid ? page.values.volume : 100
            onLoopEdited: preview.loop = loop
        }

        // Where the item is used.
        ReferrerPane {
            objectName: "referrers"
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            objectId: 0
            dataType: ProjectData.DataTypeMovie
            itemId: page.valid ? page.itemId : -1
            onVisibleChanged: if (visible) refresh()
        }
    }
}
