import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Layouts 1.15
import Brask.qel 1.0
import "../../Controls"
import "../../Dialog"
import "../../QtControls" as C
import "../../Singletons"

// One animation-only resource: where it was loaded from, its animations, a preview and the
// places that use it. Every load is one undo step; a failed one leaves no step to redo.
Item {
    id: page
    property int animOnlyId: -1
    // A resource, not a folder, that exists.
    property bool valid: false
    property string srcFilename: ""
    property string filename: ""
    property var animationNameList: []

    function hasWindow() { return typeof applicationWindow !== "undefined" && applicationWindow !== null }

    function alert(message) {
        if (hasWindow())
            applicationWindow.alert(message, null, page)
    }

    function refresh() {
        valid = animOnlyId >= 0 && ProjectData.getAnimOnlyDataValue(animOnlyId, "folder") !== true
        srcFilename = valid ? ProjectData.getAnimOnlyDataValue(animOnlyId, "srcFilename") : ""
        filename = valid ? ProjectData.getAnimOnlyFilename(animOnlyId) : ""
        animationNameList = valid ? ProjectData.getAnimOnlyAnimationNameList(animOnlyId) : []
        animations.refresh()
        referrerPane.refresh()
        srcInput.text = srcFilename
        // A new load keeps the animation's name: show the new file.
        showPreview()
    }

    // A canvas larger than the view opens on the parts its frame draws, or on its middle.
    function showPreview() {
        preview.reload()
        var view = previewArea.flickableItem
        var shown = preview.current && preview.current.drawnRect ? preview.current.drawnRect() : Qt.rect(0, 0, 0, 0)
        var at = shown.width > 0 ? Qt.point(shown.x + shown.width / 2, shown.y + shown.height / 2)
                                 : Qt.point(preview.width / preview.scaling / 2, preview.height / preview.scaling / 2)
        var centred = function(place, size, visible) { return Math.max(0, Math.min(place - visible / 2, size - visible)) }
        view.contentX = centred(at.x * preview.scaling, preview.width, previewArea.viewport.width)
        view.contentY = centred(at.y * preview.scaling, preview.height, previewArea.viewport.height)
    }

    function togglePlaying() {
        if (preview.playing)
            preview.pause()
        else
            preview.play()
    }

    // True when the file was loaded; otherwise the message is shown and nothing is left to redo.
    function load(path) {
        if (!valid)
            return false
        UndoRedo.beginSequence("loadAnimOnly")
        var result = ProjectData.updateAnimOnly(animOnlyId, path)
        UndoRedo.endSequence()
        if (result !== true) {
            UndoRedo.rollBackLastSequence()
            refresh()
            alert(result)
            return false
        }
        refresh()
        return true
    }

    function setSrcFilename(path) {
        if (!valid || path === srcFilename)
            return
        UndoRedo.beginSequence("changeAnimOnlySrcFilename")
        ProjectData.setAnimOnlyDataValue(animOnlyId, "srcFilename", path)
        UndoRedo.endSequence()
        refresh()
    }

    function openFolder() {
        var folder = SystemService.getPath(srcFilename)
        if (srcFilename === "" || !SystemService.isDir(folder)) {
            alert(qsTr("Folder not found"))
            return false
        }
        SystemService.openDesktopFolder(folder)
        return true
    }

    onAnimOnlyIdChanged: refresh()
    Component.onCompleted: refresh()

    Connections {
        target: UndoRedo
        function onCanUndoChanged() { page.refresh() }
        function onCanRedoChanged() { page.refresh() }
    }
    Connections {
        target: ProjectData
        function onProjectLoadedChanged() { page.refresh() }
    }

    FileSelectDialog { id: animOnlyFiles }

    Shortcut {
        sequence: "F6"
        enabled: page.visible && preview.current !== null
        onActivated: page.togglePlaying()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 4
        enabled: page.valid

        RowLayout {
            Layout.fillWidth: true
            Q.Label { text: qsTr("Reference source:") }
            Q.TextField {
                id: srcInput
                objectName: "srcFilenameInput"
                Layout.fillWidth: true
                onEditingFinished: page.setSrcFilename(text)
            }
            C.Button {
                objectName: "loadButton"
                text: qsTr("Load")
                onClicked: animOnlyFiles.selectAnimOnly(page.srcFilename, page.load)
            }
            C.Button {
                objectName: "updateButton"
                text: qsTr("Update")
                enabled: page.srcFilename !== ""
                onClicked: page.load(page.srcFilename)
            }
            C.Button {
                objectName: "openButton"
                text: qsTr("Open")
                enabled: page.srcFilename !== ""
                onClicked: page.openFolder()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                Layout.preferredWidth: 200
                Layout.fillHeight: true
                Q.Label { text: qsTr("Animation list:") }
                // Each animation with its length, one radio button a row; the preview shows the
                // picked row's animation, the first one until another is picked.
                Q.ScrollView {
                    id: animationNames
                    objectName: "animationNameList"
                    property string picked: ""
                    readonly property int count: animationRows.count
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Column {
                        Q.ExclusiveGroup { id: animationNameGroup }
                        Repeater {
                            id: animationRows
                            model: AnimOnlyAnimationListModel {
                                id: animations
                                itemId: page.valid ? page.animOnlyId : -1
                            }
                            C.RadioButton {
                                objectName: "animationName_" + model.name
                                text: model.name + "  " + model.length
                                exclusiveGroup: animationNameGroup
                                // A list made anew keeps the picked animation while it is listed.
                                checked: animationNames.picked === model.name
                                         || (index === 0 && page.animationNameList.indexOf(animationNames.picked) < 0)
                                onCheckedChanged: if (checked) animationNames.picked = model.name
                                Component.onCompleted: if (checked) animationNames.picked = model.name
                            }
                        }
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Q.ScrollView {
                    id: previewArea
                    objectName: "animOnlyPreviewArea"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Item {
                        width: preview.width
                        height: preview.height
                        TransparentChecker { anchors.fill: parent }
                        AnimOnlyItem {
                            id: preview
                            objectName: "animOnlyPreview"
                            explicitReload: true
                            scaling: zoomBox.scaling
                            filename: page.filename
                            animationName: animationRows.count > 0 ? animationNames.picked : ""
                            onAnimationNameChanged: if (animationName !== "") page.showPreview()
                        }
                    }
                }
                RowLayout {
                    C.Button {
                        objectName: "animOnlyPlayButton"
                        text: preview.playing ? qsTr("Pause") : qsTr("Play")
                        enabled: preview.current !== null
                        onClicked: page.togglePlaying()
                    }
                    C.Button {
                        objectName: "animOnlyStopButton"
                        text: qsTr("Stop")
                        enabled: preview.current !== null
                        onClicked: preview.stop()
                    }
                    ZoomSpinBox { id: zoomBox; objectName: "animOnlyZoom"; scrollView: null }
                }
            }
        }

        ReferrerPane {
            id: referrerPane
            objectName: "animOnlyReferrers"
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            objectId: 0
            dataType: ProjectData.DataTypeAnimOnly
            itemId: page.valid ? page.animOnlyId : -1
        }
    }
}
