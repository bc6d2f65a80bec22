import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Layouts 1.15
import Qt.labs.settings 1.1
import Brask.qel 1.0

// The user's actions as the editor reports them, and the controls that announced themselves.
// A double click hands a line to the authoring view: an event becomes a step's condition, a
// control name the step's tracked window.
Window {
    id: root
    objectName: "TutorialEventDialog"
    title: qsTr("Tutorial event")
    width: 966
    height: 788
    visible: true
    flags: Qt.Window | Qt.WindowTitleHint | Qt.WindowSystemMenuHint

    property alias coordinates: coordinatesField.text
    property alias eventModel: eventModel
    property alias raisedHandModel: raisedHandModel

    signal eventUpdateRequested(string eventText)
    signal controlNameUpdateRequested(string controlName)

    TutorialEventListModel {
        id: eventModel
        onCoordsTextChanged: coordinatesField.text = text
        onRaisedHandChanged: {
            raisedHandModel.textList = names
            raisedHandModel.refresh()
        }
    }

    TutorialRaisedHandListModel {
        id: raisedHandModel
    }

    Connections {
        target: TutorialManager
        function onEventLogAppended(line) { eventModel.addEventText(line) }
        function onEventLogCoordsChanged(text) { eventModel.setCoordsText(text) }
        function onEventLogHandRaised(names) { eventModel.setRaisedHand(names) }
    }

    Settings {
        category: "TutorialEventDialog.root"
        property alias x: root.x
        property alias y: root.y
        property alias width: root.width
        property alias height: root.height
    }

    component EventRow: Rectangle {
        property ListView list
        property bool richText: false
        signal doubleClicked()
        width: list.width
        color: ListView.isCurrentItem ? "lime" : index % 2 === 0 ? "white" : "#e8e8e8"
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            x: 4
            text: model.name
            textFormat: richText ? Text.RichText : Text.PlainText
        }
        implicitHeight: label.implicitHeight + 2
        implicitWidth: label.implicitWidth + 8
        MouseArea {
            anchors.fill: parent
            onClicked: list.currentIndex = index
            onDoubleClicked: parent.doubleClicked()
        }
    }

    Q.GroupBox {
        anchors.fill: parent
        anchors.margins: 8

        Q.SplitView {
            anchors.fill: parent
            orientation: Qt.Horizontal

            ColumnLayout {
                Layout.minimumWidth: 200
                Layout.fillWidth: true
                Q.TextField {
                    id: coordinatesField
                    objectName: "coordinatesField"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 32
                }
                ListView {
                    id: eventList
                    objectName: "eventList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: eventModel
                    delegate: EventRow {
                        objectName: "eventRow" + index
                        list: eventList
                        richText: true
                        height: 32
                        onDoubleClicked: root.eventUpdateRequested(eventModel.getTagStrippedText(model.name))
                    }
                    onCountChanged: scrollTimer.restart()
                    Timer {
                        id: scrollTimer
                        interval: 1
                        onTriggered: eventList.positionViewAtEnd()
                    }
                }
                Q.Button {
                    objectName: "clearEventsButton"
                    text: qsTr("Clear")
                    onClicked: eventModel.clear()
                }
            }

            ColumnLayout {
                Layout.minimumWidth: 200
                Q.Label {
                    text: qsTr("Tracking control")
                }
                ListView {
                    id: raisedHandList
                    objectName: "raisedHandList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: raisedHandModel
                    delegate: EventRow {
                        objectName: "raisedHandRow" + index
                        list: raisedHandList
                        width: Math.max(raisedHandList.width, implicitWidth)
                        height: implicitHeight
                        onDoubleClicked: root.controlNameUpdateRequested(model.name)
                    }
                }
            }
        }
    }
}
