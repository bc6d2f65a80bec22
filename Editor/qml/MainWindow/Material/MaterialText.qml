import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import QtQuick.Layouts 1.15
import Brask.qel 1.0
import "../../Controls"
import "../../Dialog"

// One text resource: its font and spacings, and its text in each of the game's languages,
// the main language first. Each language's text is one undo step.
ResourcePage {
    id: page
    getter: "getTextDataValue"
    setter: "setTextDataValue"
    names: ["name", "fontId", "letterSpacing", "lineSpacing"]
    property var languages: []
    property var texts: ({})
    property var fonts: []
    property alias textDialog: textDialog

    // The game's languages, the main language first.
    function languageCodes() {
        var codes = ProjectData.getGameInformationDataValue("language") || []
        var main = String(ProjectData.getGameInformationDataValue("mainLanguage"))
        codes = codes.map(String).filter(function(code) { return code !== main })
        if (main !== "")
            codes.unshift(main)
        return codes
    }

    refreshExtra: function() {
        var codes = languageCodes()
        languages = codes
        var read = {}
        codes.forEach(function(code) { read[code] = valid ? String(ProjectData.getTextDataValue2(itemId, "text", code)) : "" })
        texts = read
        fonts = [[qsTr("(none)"), -1]].concat(ProjectData.getFontIdList().map(function(id) {
            return [String(ProjectData.getFontDataValue(id, "name")), id]
        }).filter(function(font) { return ProjectData.getFontDataValue(font[1], "folder") !== true }))
        // A new model puts the box on its first row and drops the binding: it follows the text again.
        fontInput.currentIndex = Qt.binding(function() {
            return Math.max(0, page.fonts.findIndex(function(font) { return font[1] === page.values.fontId }))
        })
    }

    // "Add" of the text list: the dialog asks for the contents, font and spacings, and on OK
    // add(fill) creates the text in one undo step with them; a failed add leaves the dialog open.
    function createText(add) {
        var codes = languageCodes()
        if (codes.length === 0) {
            alert(qsTr("The game has no language to write the text in."))
            return
        }
        textDialog.text = ""
        textDialog.callback = function() {
            var id = add(function(newId) {
                ProjectData.setTextDataValue(newId, "fontId", textDialog.fontId)
                ProjectData.setTextDataValue(newId, "letterSpacing", textDialog.letterSpacing)
                ProjectData.setTextDataValue(newId, "lineSpacing", textDialog.lineSpacing)
                ProjectData.setTextDataValue2(newId, "text", codes[0], textDialog.text)
            })
            if (id >= 0)
                textDialog.close()
        }
        textDialog.show()
    }

    TextDialog { id: textDialog }

    // The text and language of the last text edit, which a quick edit of the same may join.
    property string lastTextEdit: ""

    function setText(code, text) {
        if (!valid || texts[code] === text)
            return
        // Quick edits of one language fold into one step; another language's edit stays its own.
        var edit = itemId + "/" + code
        if (edit !== lastTextEdit)
            UndoRedo.setUnmergeable()
        lastTextEdit = edit
        UndoRedo.beginSingle("textText")
        ProjectData.setTextDataValue2(itemId, "text", code, text)
        UndoRedo.endSingle()
        refresh()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 4
        enabled: page.valid

        RowLayout {
            Q.Label { text: qsTr("Font:") }
            C.ComboBox {
                id: fontInput
                objectName: "textFontInput"
                Layout.preferredWidth: 200
                model: page.fonts.map(function(font) { return font[0] })
                currentIndex: Math.max(0, page.fonts.findIndex(function(font) { return font[1] === page.values.fontId }))
                onActivated: page.setValue("fontId", page.fonts[index][1], "textFontId")
            }
            Q.Label { text: qsTr("Letter spacing:") }
            C.SpinBox {
                objectName: "letterSpacingInput"
                width: 100
                minimumValue: -100
                maximumValue: 100
                value: page.valid ? page.values.letterSpacing : 0
                onEditingFinished: page.setValue("letterSpacing", value, "textLetterSpacing")
            }
            Q.Label { text: qsTr("Line spacing:") }
            C.SpinBox {
                objectName: "lineSpacingInput"
                width: 100
                minimumValue: -100
                maximumValue: 100
                value: page.valid ? page.values.lineSpacing : 0
                onEditingFinished: page.setValue("lineSpacing", value, "textLineSpacing")
            }
        }

        // The main language's text as the game lays it out in the chosen font.
        SampleGround {
            objectName: "textPreviewGround"
            Layout.fillWidth: true
            Layout.preferredHeight: 80
            FontImageItem {
                objectName: "textPreview"
                x: 4
                y: 4
                fontId: page.valid ? page.values.fontId : -1
                letterSpacing: page.valid ? page.values.letterSpacing : 0
                lineSpacing: page.valid ? page.values.lineSpacing : 0
                text: page.languages.length > 0 ? (page.texts[page.languages[0]] || "") : ""
            }
        }

        Repeater {
            model: page.languages
            delegate: ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Q.Label { text: qsTr("Text (%1):").arg(modelData) }
                Q.TextArea {
                    objectName: "textInput_" + modelData
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    text: page.texts[modelData] || ""
                    onActiveFocusChanged: if (!activeFocus) page.setText(modelData, text)
                }
            }
        }

        // Where the item is used.
        ReferrerPane {
            objectName: "referrers"
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            objectId: 0
            dataType: ProjectData.DataTypeText
            itemId: page.valid ? page.itemId : -1
            onVisibleChanged: if (visible) refresh()
        }
    }
}
