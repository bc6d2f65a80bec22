import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import QtQuick.Layouts 1.15
import Brask.qel 1.0
import "../../Controls"
import "../../Dialog"

// One font: a TrueType file of the project (or the built-in one) with its size, or an image
// font cut from a picture by its letter layout, with its letter widths; a sample shows it.
ResourcePage {
    id: page
    getter: "getFontDataValue"
    setter: "setFontDataValue"
    names: ["name", "imageFontFlag", "imageId", "fontName", "fontSize", "fixedWidth", "hankakuWidth",
            "zenkakuWidth", "letterLayout"]
    property var images: []
    property alias sampleText: sampleInput.text

    refreshExtra: function() {
        fontNames.refresh()
        images = [[qsTr("(none)"), -1]].concat(ProjectData.getImageIdList().filter(function(id) {
            return ProjectData.getImageDataValue(id, "folder") !== true
        }).map(function(id) { return [String(ProjectData.getImageDataValue(id, "name")), id] }))
    }

    FontFamilyListModel { id: fontNames }
    FileSelectDialog { id: fontFiles }

    // A chosen file joins the project's fonts and becomes this font's file.
    function addFontFile(path) {
        var answer = fontNames.addFile(path)
        if (answer.error !== undefined)
            applicationWindow.alert(answer.error)
        else
            page.setValue("fontName", answer.name, "fontFontName")
    }

    // A click ticks one radio and unticks the other, which undoes both bindings: they follow
    // the font's flag again, whether the change was taken or not.
    function chooseKind(imageFont) {
        page.setValue("imageFontFlag", imageFont, "fontImageFontFlag")
        trueTypeButton.checked = Qt.binding(function() { return page.valid && page.values.imageFontFlag !== true })
        imageFontButton.checked = Qt.binding(function() { return page.valid && page.values.imageFontFlag === true })
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 4
        enabled: page.valid

        RowLayout {
            Q.ExclusiveGroup { id: fontKind }
            C.RadioButton {
                id: trueTypeButton
                objectName: "trueTypeFontButton"
                text: qsTr("TrueType font")
                exclusiveGroup: fontKind
                checked: page.valid && page.values.imageFontFlag !== true
                onClicked: page.chooseKind(false)
            }
            C.RadioButton {
                id: imageFontButton
                objectName: "imageFontButton"
                text: qsTr("Image font")
                exclusiveGroup: fontKind
                checked: page.valid && page.values.imageFontFlag === true
                onClicked: page.chooseKind(true)
            }
        }

        GridLayout {
            columns: 2
            visible: page.valid && page.values.imageFontFlag !== true
            Q.Label { text: qsTr("Font file:") }
            RowLayout {
                C.ComboBox {
                    objectName: "fontNameInput"
                    Layout.preferredWidth: 240
                    model: fontNames
                    textRole: "name"
                    currentIndex: page.valid ? Math.max(0, fontNames.getIndexByName(page.values.fontName)) : 0
                    onActivated: page.setValue("fontName", textAt(index), "fontFontName")
                }
                C.Button {
                    objectName: "addFontFileButton"
                    text: qsTr("Add font file...")
                    onClicked: fontFiles.selectFont("", page.addFontFile)
                }
            }
            Q.Label { text: qsTr("Font size:") }
            C.SpinBox {
                objectName: "fontSizeInput"
                width: 90
                minimumValue: 1
                maximumValue: 256
                value: page.valid ? page.values.fontSize : 12
                onEditingFinished: page.setValue("fontSize", value, "fontFontSize")
            }
        }

        GridLayout {
            columns: 2
            visible: page.valid && page.values.imageFontFlag === true
            Q.Label { text: qsTr("Image:") }
            C.ComboBox {
                objectName: "fontImageInput"
                Layout.preferredWidth: 240
                model: page.images.map(function(image) { return image[0] })
                currentIndex: Math.max(0, page.images.findIndex(function(image) { return image[1] === page.values.imageId }))
                onActivated: page.setValue("imageId", page.images[index][1], "fontImageId")
            }
            Q.Label { text: qsTr("Fixed width:") }
            C.CheckBox {
                objectName: "fixedWidthInput"
                checked: page.valid && page.values.fixedWidth === true
                onClicked: {
                    page.setValue("fixedWidth", checked, "fontFixedWidth")
                    checked = Qt.binding(function() { return page.valid && page.values.fixedWidth === true })
                }
            }
            Q.Label { text: qsTr("Half-width letter width:") }
            C.SpinBox {
                objectName: "hankakuWidthInput"
                width: 90
                maximumValue: 512
                value: page.valid ? page.values.hankakuWidth : 0
                onEditingFinished: page.setValue("hankakuWidth", value, "fontHankakuWidth")
            }
            Q.Label { text: qsTr("Full-width letter width:") }
            C.SpinBox {
                objectName: "zenkakuWidthInput"
                width: 90
                maximumValue: 512
                value: page.valid ? page.values.zenkakuWidth : 0
                onEditingFinished: page.setValue("zenkakuWidth", value, "fontZenkakuWidth")
            }
            Q.Label { text: qsTr("Letter layout:"); Layout.alignment: Qt.AlignTop }
            Q.TextArea {
                objectName: "letterLayoutInput"
                Layout.preferredWidth: 320
                Layout.preferredHeight: 100
                text: page.valid ? page.values.letterLayout : ""
                onActiveFocusChanged: if (!activeFocus) page.setValue("letterLayout", text, "fontLetterLayout")
            }
            // The picture the letters are cut from, with its division into cells.
            Q.Label { text: qsTr("Letters:"); Layout.alignment: Qt.AlignTop }
            Q.ScrollView {
                Layout.preferredWidth: 320
                Layout.preferredHeight: 120
                Item {
                    width: fontPicture.width
                    height: fontPicture.height
                    TransparentChecker { anchors.fill: parent }
                    GridImageItem {
                        id: fontPicture
                        objectName: "fontImagePicture"
                        readonly property int imageId: page.valid && page.values.imageFontFlag === true
                                                       ? page.values.imageId : -1
                        horzDivCount: imageId >= 0 ? ProjectData.getImageDataValue(imageId, "horzDivCount") || 1 : 1
                        vertDivCount: imageId >= 0 ? ProjectData.getImageDataValue(imageId, "vertDivCount") || 1 : 1
                        filename: imageId >= 0 ? ProjectData.getImageDataValue(imageId, "filename") || "" : ""
                    }
                }
            }
        }

        RowLayout {
            Q.Label { text: qsTr("Sample:") }
            Q.TextField {
                id: sampleInput
                objectName: "fontSampleInput"
                Layout.preferredWidth: 320
                text: "ABC abc 123"
            }
            Q.Label { text: qsTr("Letter spacing:") }
            C.SpinBox { id: sampleSpacing; objectName: "sampleLetterSpacing"; width: 90; minimumValue: -64; maximumValue: 64 }
        }

        SampleGround {
            objectName: "fontSampleGround"
            Layout.fillWidth: true
            Layout.fillHeight: true
            FontImageItem {
                id: sample
                objectName: "fontSample"
                x: 4
                y: 4
                fontId: page.valid ? page.itemId : -1
                text: sampleInput.text
                letterSpacing: sampleSpacing.value
                property var edits: page.values
                onEditsChanged: refresh()
            }
        }

        // Where the item is used.
        ReferrerPane {
            objectName: "referrers"
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            objectId: 0
            dataType: ProjectData.DataTypeFont
            itemId: page.valid ? page.itemId : -1
            onVisibleChanged: if (visible) refresh()
        }
    }
}
