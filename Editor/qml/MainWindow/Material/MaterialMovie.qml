import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Layouts 1.15
import Brask.qel 1.0
import "../../Controls"
import "../../Dialog"
import "../../Js/MediaRequests.js" as MediaRequests

// One movie: its file, frame size and volume, and a preview that plays it. A new file has its
// frame size measured at once; the record takes the size when the answer comes.
ResourcePage {
    id: page
    getter: "getMovieDataValue"
    setter: "setMovieDataValue"
    names: ["name", "filename", "srcFilename", "volume", "width", "height"]
    property int sizeRequest: -1

    function pickFile(start, callback) { movieFiles.selectMovie(start, callback) }

    // The record's size follows the file; called after each new file.
    function measureItem(id) {
        var filename = ProjectData.getMovieDataValue(id, "filename")
        if (filename === "")
            return
        sizeRequest = MediaRequests.next()
        ProjectData.requestMovieSize(sizeRequest, filename, id)
    }

    function replace(path) {
        var done = replaceFile("changeMovie", function() { return ProjectData.updateMovie(page.itemId, path) })
        if (done)
            measureItem(itemId)
        return done
    }

    Connections {
        target: ProjectData
        function onMovieSizeObtained(movieId, width, height) {
            if (movieId === page.sizeRequest)
                page.refresh()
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
            Q.Button {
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
                onClicked: page.replace(page.values.srcFilename)
            }
            Q.Label { text: qsTr("Size:") }
            Q.Label {
                objectName: "movieSize"
                Layout.columnSpan: 2
                text: page.valid ? "%1 × %2".arg(page.values.width).arg(page.values.height) : ""
            }
            Q.Label { text: qsTr("Volume:") }
            Q.SpinBox {
                objectName: "volumeSpinBox"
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
