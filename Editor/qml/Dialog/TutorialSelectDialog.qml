import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Qt.labs.settings 1.0 as L
import Brask.qel 1.0
import "../QtControls"
import "../Singletons"

// The tutorials the companion offers: groups on the left, the group's tutorials on the right.
// Start (or a double click) starts the chosen tutorial.
Window {
    id: dialog
    objectName: "TutorialSelectDialog"
    title: qsTr("Select a tutorial")
    modality: Qt.WindowModal
    width: 320
    height: 240

    // The last list text the companion sent, and the groups read from it.
    property string listText: ""
    property var groups: []
    readonly property var entries: groupList.currentIndex >= 0 && groupList.currentIndex < groups.length
                                   ? groups[groupList.currentIndex].contents : []

    // Set once an answer came: an empty one means that no companion answered.
    property bool answered: false

    function readList(text) {
        listText = text
        answered = true
        if (text === "") {
            groups = []
            return
        }
        try {
            groups = JSON.parse(text)
        } catch (e) {
            console.log("TutorialSelectDialog: parse error: " + text)
            groups = []
        }
        groupList.currentIndex = groups.length > 0 ? 0 : -1
        entryList.currentIndex = entries.length > 0 ? 0 : -1
    }

    function startEntry(index) {
        var entry = entries[index]
        if (!entry)
            return
        close()
        TutorialManager.start(entry.filename)
    }

    onVisibleChanged: {
        if (visible && listText === "")
            TutorialManager.requestTutorialListJson()
    }

    Connections {
        target: TutorialManager
        function onTutorialListChanged(json) { dialog.readList(json) }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.window2
    }

    TutorialChoiceList {
        id: groupList
        objectName: "TutorialGroupList"
        x: 4
        y: 4
        width: 160
        height: parent.height - buttons.height - 12
        model: dialog.groups
        onCurrentIndexChanged: entryList.currentIndex = dialog.entries.length > 0 ? 0 : -1
    }

    TutorialChoiceList {
        id: entryList
        objectName: "TutorialEntryList"
        anchors.left: groupList.right
        anchors.leftMargin: 4
        anchors.right: parent.right
        anchors.rightMargin: 4
        y: 4
        height: groupList.height
        model: dialog.entries
        onChosen: dialog.startEntry(index)
    }

    Text {
        objectName: "TutorialsUnavailable"
        anchors.centerIn: groupList
        width: dialog.width - 16
        visible: dialog.answered && dialog.groups.length === 0
        wrapMode: Text.WordWrap
        text: qsTr("No tutorials: the tutorial companion did not answer.")
        font.family: Theme.normalFont
        font.pixelSize: Theme.fontSize
        color: Theme.normalText
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 4
        spacing: 4
        Button {
            objectName: "Start"
            text: qsTr("Start")
            enabled: entryList.currentIndex >= 0
            onClicked: dialog.startEntry(entryList.currentIndex)
        }
        Button {
            objectName: "Cancel"
            text: qsTr("Cancel")
            onClicked: dialog.close()
        }
    }

    L.Settings {
        category: "TutorialSelectDialog.root"
        property alias x: dialog.x
        property alias y: dialog.y
        property alias width: dialog.width
        property alias height: dialog.height
    }
}
