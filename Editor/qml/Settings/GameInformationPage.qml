import QtQuick 2.15
import Brask.qel 1.0
import "../QtControls"
import "../Controls"
import "../Singletons"

// The game's title, author, genre, description and languages; written by the dialog's OK.
Item {
    id: page
    objectName: "gameInformationPage"

    readonly property var textKeys: ["title", "author", "genre", "description"]
    readonly property int languageCount: 12
    // The codes of the project's language table, in table order.
    readonly property var languageCodes: {
        var codes = []
        for (var i = 0; i < languageCount; i++)
            codes.push(ProjectData.getLangCodeByLanguage(i))
        return codes
    }
    property var texts: ({})
    property var checkedCodes: []
    property string mainLanguage: ""

    function load() {
        var read = {}
        textKeys.forEach(function(key) { read[key] = String(ProjectData.getGameInformationDataValue(key)) })
        texts = read
        var codes = ProjectData.getGameInformationDataValue("language")
        checkedCodes = codes ? codes.map(String) : []
        mainLanguage = String(ProjectData.getGameInformationDataValue("mainLanguage"))
    }

    function setText(key, text) {
        if (texts[key] === text)
            return
        var changed = Object.assign({}, texts)
        changed[key] = text
        texts = changed
    }

    // Checked languages keep the table's order; the main language is always among them.
    function setLanguageChecked(code, checked) {
        var codes = languageCodes.filter(function(c) {
            return c === code ? checked : checkedCodes.indexOf(c) >= 0
        })
        if (codes.indexOf(mainLanguage) < 0 && codes.length > 0)
            mainLanguage = codes[0]
        checkedCodes = codes
    }

    function setMainLanguage(code) {
        mainLanguage = code
        if (checkedCodes.indexOf(code) < 0)
            setLanguageChecked(code, true)
    }

    // Called inside the dialog's transaction; only what changed is written.
    function apply() {
        textKeys.forEach(function(key) {
            if (String(ProjectData.getGameInformationDataValue(key)) !== texts[key])
                ProjectData.setGameInformationDataValue(key, texts[key])
        })
        if (String(ProjectData.getGameInformationDataValue("mainLanguage")) !== mainLanguage)
            ProjectData.setGameInformationDataValue("mainLanguage", mainLanguage)
        var stored = ProjectData.getGameInformationDataValue("language")
        if (JSON.stringify(stored ? stored.map(String) : []) !== JSON.stringify(checkedCodes))
            ProjectData.setGameInformationDataValue("language", checkedCodes)
    }

    Column {
        x: Theme.margin
        y: Theme.margin
        width: page.width - 2 * Theme.margin
        spacing: 6

        Repeater {
            model: [[qsTr("Title:"), "title"], [qsTr("Author:"), "author"], [qsTr("Genre:"), "genre"]]
            delegate: Row {
                spacing: 8
                Label { width: 100; text: modelData[0] }
                RectangleTextInput {
                    objectName: modelData[1] + "Input"
                    width: 360
                    text: page.texts[modelData[1]] !== undefined ? page.texts[modelData[1]] : ""
                    onTextChanged: page.setText(modelData[1], text)
                }
            }
        }
        Row {
            spacing: 8
            Label { width: 100; text: qsTr("Description:") }
            RectangleTextEdit {
                objectName: "descriptionInput"
                width: 360
                height: 80
                text: page.texts.description !== undefined ? page.texts.description : ""
                onTextChanged: page.setText("description", text)
            }
        }
        Label { text: qsTr("Languages:") }
        Grid {
            columns: 4
            spacing: 4
            Repeater {
                model: page.languageCodes
                // Each box as wide as its label: the grid gives each column its widest box.
                delegate: CheckBox {
                    objectName: "language_" + modelData
                    readonly property bool chosen: page.checkedCodes.indexOf(modelData) >= 0
                    text: Qt.locale(modelData).nativeLanguageName + " (" + modelData + ")"
                    checked: chosen
                    // A click sets the box itself; it follows the page's list again, so that
                    // the dialog opened again shows what the project holds.
                    onClicked: {
                        page.setLanguageChecked(modelData, checked)
                        checked = Qt.binding(function() { return chosen })
                    }
                }
            }
        }
        Row {
            spacing: 8
            Label { width: 100; text: qsTr("Main language:") }
            // Only a language the game has can be its main language.
            ComboBox {
                objectName: "mainLanguageCombo"
                width: 200
                model: page.checkedCodes
                currentIndex: page.checkedCodes.indexOf(page.mainLanguage)
                onActivated: page.setMainLanguage(page.checkedCodes[index])
            }
        }
    }
}
