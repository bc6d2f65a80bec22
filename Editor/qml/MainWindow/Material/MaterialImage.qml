import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import QtQuick.Layouts 1.15
import Brask.qel 1.0
import "../../Controls"
import "../../Dialog"

// One image: its file and size, its division into cells, shown over the picture as a grid.
// A flat list of every image goes from one to the next without the folders.
ResourcePage {
    id: page
    getter: "getImageDataValue"
    setter: "setImageDataValue"
    names: ["name", "filename", "srcFilename", "horzDivCount", "vertDivCount", "width", "height"]
    refreshExtra: function() {
        imageModel.refresh()
        // Set, not bound: choosing in the box would end a binding.
        imagePicker.currentIndex = rowOfImage(itemId)
        // A replaced file keeps its name: read it again.
        picture.reload()
    }

    // An image chosen in the flat list, for the tree list to select.
    signal imageChosen(int id)

    ImageListModel {
        id: imageModel
        flat: true
    }

    // The flat list's row of an image, -1 when it has none.
    function rowOfImage(id) {
        for (var row = 0; row < imageModel.rowCount(); row++) {
            if (imageModel.getIdByIndex(imageModel.index(row, 0)) === id)
                return row
        }
        return -1
    }

    function pickFile(start, callback) { imageFiles.selectImage(start, callback) }

    function replace(path) {
        return replaceFile("changeImage", function() { return ProjectData.changeImage(page.itemId, path) })
    }

    FileSelectDialog { id: imageFiles }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 4

        RowLayout {
            Q.Label { text: qsTr("Image:") }
            C.ComboBox {
                id: imagePicker
                objectName: "imagePicker"
                Layout.preferredWidth: 240
                model: imageModel
                textRole: "name"
                onActivated: page.imageChosen(imageModel.getIdByIndex(imageModel.index(index, 0)))
            }
        }

        GridLayout {
            columns: 3
            Layout.fillWidth: true
            enabled: page.valid
            Q.Label { text: qsTr("File:") }
            Q.Label {
                objectName: "imageFilename"
                Layout.fillWidth: true
                elide: Text.ElideMiddle
                text: page.valid ? page.values.filename : ""
            }
            C.Button {
                objectName: "replaceButton"
                text: qsTr("Replace")
                onClicked: page.pickFile(page.values.srcFilename, page.replace)
            }
            Q.Label { text: qsTr("Size:") }
            Q.Label {
                objectName: "imageSize"
                Layout.columnSpan: 2
                text: page.valid ? "%1 × %2".arg(page.values.width).arg(page.values.height) : ""
            }
            Q.Label { text: qsTr("Division:") }
            RowLayout {
                Layout.columnSpan: 2
                C.SpinBox {
                    objectName: "horzDivCountInput"
                    width: 90
                    minimumValue: 1
                    maximumValue: 256
                    value: page.valid ? page.values.horzDivCount : 1
                    onEditingFinished: page.setValue("horzDivCount", value)
                }
                Q.Label { text: "×" }
                C.SpinBox {
                    objectName: "vertDivCountInput"
                    width: 90
                    minimumValue: 1
                    maximumValue: 256
                    value: page.valid ? page.values.vertDivCount : 1
                    onEditingFinished: page.setValue("vertDivCount", value)
                }
            }
        }

        Q.ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Item {
                width: picture.width
                height: picture.height
                TransparentChecker { anchors.fill: parent }
                GridImageItem {
                    id: picture
                    objectName: "imagePicture"
                    horzDivCount: page.valid ? page.values.horzDivCount : 1
                    vertDivCount: page.valid ? page.values.vertDivCount : 1
                    filename: page.valid ? page.values.filename : ""
                }
            }
        }

        // Where the item is used.
        ReferrerPane {
            objectName: "referrers"
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            objectId: 0
            dataType: ProjectData.DataTypeImage
            itemId: page.valid ? page.itemId : -1
            onVisibleChanged: if (visible) refresh()
        }
    }
}
