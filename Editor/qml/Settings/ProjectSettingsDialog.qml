import QtQuick 2.15
import Qt.labs.settings 1.0 as L
import Brask.qel 1.0
import "../QtControls"
import "../Controls"
import "../Singletons"
import "../Js/Tutorial.js" as Tutorial

// The project's settings, each page read when the dialog opens; OK writes every page as one
// undo step, Cancel leaves the project as it was.
Window {
    id: dialog
    objectName: "ProjectSettingsDialog"
    title: qsTr("Project settings")
    modality: Qt.WindowModal
    width: 760
    height: 560

    // The page the settings menu asks for: 0 general, 1 operation keys, 2 sound, 3 game
    // information, 4 player characters.
    property int focusId: 1
    readonly property var pages: [generalSettingsPage, operationKeysPage, soundSettingPage, gameInformationPage,
                                  playerCharactersPage]
    readonly property alias currentPage: tabs.currentIndex

    function pageIndex(id) { return id >= 0 && id < pages.length ? id : 0 }

    function load() {
        pages.forEach(function(page) { page.load() })
        tabs.currentIndex = pageIndex(focusId)
    }

    // The general page may ask first; a "no" keeps the dialog open and writes nothing.
    function accept() {
        generalSettingsPage.confirmApply(function(proceed) {
            if (!proceed)
                return
            UndoRedo.beginSequence("changeProjectSetting")
            pages.forEach(function(page) { page.apply() })
            UndoRedo.endSequence()
            close()
        })
    }

    onVisibleChanged: {
        if (visible)
            load()
    }

    L.Settings {
        category: "ProjectSettingsDialog.root"
        property alias x: dialog.x
        property alias y: dialog.y
        property alias width: dialog.width
        property alias height: dialog.height
    }

    GradationRectangle { anchors.fill: parent }

    Row {
        id: tabs
        x: Theme.margin
        y: Theme.margin
        spacing: 2
        property int currentIndex: 0
        Repeater {
            model: [qsTr("General"), qsTr("Operation keys management"), qsTr("Sound"), qsTr("Game information"),
                    qsTr("Player characters")]
            delegate: Button {
                text: modelData
                checkable: true
                checked: tabs.currentIndex === index
                onClicked: tabs.currentIndex = index
            }
        }
    }

    Item {
        anchors.top: tabs.bottom
        anchors.topMargin: Theme.margin
        anchors.bottom: buttonBar.top
        width: parent.width
        GeneralSettingsPage { id: generalSettingsPage; anchors.fill: parent; visible: tabs.currentIndex === 0 }
        OperationKeysPage { id: operationKeysPage; anchors.fill: parent; visible: tabs.currentIndex === 1 }
        SoundSettingPage { id: soundSettingPage; anchors.fill: parent; visible: tabs.currentIndex === 2 }
        GameInformationPage { id: gameInformationPage; anchors.fill: parent; visible: tabs.currentIndex === 3 }
        PlayerCharactersPage { id: playerCharactersPage; anchors.fill: parent; visible: tabs.currentIndex === 4 }
    }

    Rectangle {
        id: buttonBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: 32
        color: "gray"
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Button {
                objectName: "projectSettingsOk"
                text: qsTr("OK")
                onClicked: {
                    Tutorial.report("onOkDialog", dialog)
                    dialog.accept()
                }
            }
            Button {
                text: qsTr("Cancel")
                onClicked: {
                    Tutorial.report("onCancelDialog", dialog)
                    dialog.close()
                }
            }
        }
    }
}
