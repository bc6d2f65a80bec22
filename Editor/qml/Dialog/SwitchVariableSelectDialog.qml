import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import Qt.labs.settings 1.0 as L
import Brask.qel 1.0
import "../QtControls"
import "../Controls"
import "../Singletons"
import "../Js/Tutorial.js" as Tutorial

// Switches and variables of any owner ticked in two trees. Opening ticks the [swtch, objectId,
// itemId] triples of json; OK hands callback the ticked switches, then the ticked variables.
Window {
    id: dialog
    objectName: "SwitchVariableSelectDialog"
    title: qsTr("Select switch/variable")
    width: 480
    height: 360
    modality: Qt.WindowModal
    color: Theme.window1
    property var json: []
    property int selfObjectId: -1
    property var callback: null
    readonly property bool variable: tabs.currentIndex === 0
    readonly property var shownList: variable ? variableList : switchList
    readonly property alias switchList: switchList
    readonly property alias variableList: variableList

    L.Settings {
        category: "SwitchVariableSelectDialog.root"
        property alias x: dialog.x
        property alias y: dialog.y
        property alias width: dialog.width
        property alias height: dialog.height
    }
    L.Settings {
        category: "SwitchVariableSelectDialog.listRectangle"
        property alias width: listPane.width
    }

    // The [objectId, itemId] pairs of the triples of one kind.
    function pairsOf(swtch) {
        return (json || []).filter(function(entry) { return entry[0] === swtch })
                           .map(function(entry) { return [entry[1], entry[2]] })
    }

    function ticked() {
        function triples(list, swtch) {
            return list.getCheckList().map(function(pair) { return [swtch, pair[0], pair[1]] })
        }
        return triples(switchList, true).concat(triples(variableList, false))
    }

    function accept() {
        Tutorial.report("onOkDialog", dialog)
        if (callback)
            callback(ticked())
        else
            close()
    }

    function cancel() {
        Tutorial.report("onCancelDialog", dialog)
        close()
    }

    onVisibleChanged: {
        if (!visible)
            return
        switchList.setCheckList(pairsOf(true))
        variableList.setCheckList(pairsOf(false))
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 0

        Row {
            id: tabs
            property int currentIndex: 0
            Repeater {
                model: [qsTr("Variable"), qsTr("Switch")]
                Rectangle {
                    objectName: "switchVariableTab" + index
                    width: tabText.implicitWidth + 4
                    height: tabText.implicitHeight + 4
                    border.color: "black"
                    border.width: 1
                    color: tabs.currentIndex === index ? Theme.selectedBack : Theme.controlBack
                    Q.Label {
                        id: tabText
                        anchors.centerIn: parent
                        text: modelData
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            tabs.currentIndex = index
                            Tutorial.report("onListSelected", index)
                        }
                    }
                }
            }
        }
        BorderLine {
            Layout.fillWidth: true
            margin: 3
        }

        SplitView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            orientation: Qt.Horizontal

            Item {
                id: listPane
                width: 200
                Layout.minimumWidth: 200
                SwitchVariableSelectList {
                    id: switchList
                    objectName: "switchSelectList"
                    anchors.fill: parent
                    visible: !dialog.variable
                    variable: false
                    selfObjectId: dialog.selfObjectId
                    fullSearchOnFiltering: true
                }
                SwitchVariableSelectList {
                    id: variableList
                    objectName: "variableSelectList"
                    anchors.fill: parent
                    visible: dialog.variable
                    variable: true
                    selfObjectId: dialog.selfObjectId
                    fullSearchOnFiltering: true
                }
            }

            // What the item selected in the shown list holds, for reading only.
            ColumnLayout {
                id: detail
                objectName: "switchVariableDetail"
                Layout.minimumWidth: 100
                Layout.fillWidth: true
                enabled: false
                readonly property int objectId: dialog.shownList.objectId
                readonly property int ownerId: objectId === Gui.SelfObject ? dialog.selfObjectId : objectId
                readonly property int itemId: dialog.shownList.itemId

                function value(key) {
                    if (itemId < 0 || ownerId < 0)
                        return undefined
                    return dialog.variable ? ProjectData.getVariableDataValue(ownerId, itemId, key)
                                           : ProjectData.getSwitchDataValue(ownerId, itemId, key)
                }

                Q.CheckBox {
                    visible: !dialog.variable
                    text: qsTr("Initial value")
                    checked: detail.value("initialValue") === true
                }
                Row {
                    visible: dialog.variable
                    spacing: 4
                    Q.Label { text: qsTr("Initial value:"); anchors.verticalCenter: parent.verticalCenter }
                    Q.SpinBox {
                        decimals: 2
                        minimumValue: -1e9
                        maximumValue: 1e9
                        value: dialog.variable ? Number(detail.value("initialValue") || 0) : 0
                    }
                }
                BorderLine { Layout.preferredWidth: 400; margin: 8 }
                Q.CheckBox {
                    text: qsTr("not saved in play data")
                    checked: detail.itemId >= 0 && detail.value("toBeSaved") === false
                }
                Item { width: 32; height: 32 }
                Q.Label { text: qsTr("Memo:") }
                Q.TextArea {
                    objectName: "switchVariableMemo"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 100
                    readOnly: true
                    text: detail.value("memo") || ""
                }
                ListView {
                    objectName: "switchVariableReferrers"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: ReferrerListModel {
                        objectId: detail.ownerId
                        itemId: detail.itemId
                        dataType: dialog.variable ? ProjectData.DataTypeVariable : ProjectData.DataTypeSwitch
                    }
                    highlight: Rectangle { color: "lightsteelblue"; radius: 5 }
                    delegate: Item {
                        width: ListView.view.width
                        height: 32
                        Q.Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: model.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }

        Row {
            Layout.alignment: Qt.AlignRight
            Layout.preferredHeight: 32
            spacing: 8
            Button { objectName: "okButton"; text: qsTr("OK"); onClicked: dialog.accept() }
            Button { objectName: "cancelButton"; text: qsTr("Cancel"); onClicked: dialog.cancel() }
        }
    }
}
