import QtQuick 2.15
import Brask.qel 1.0
import QtQuick.Controls 1.4 as Q
import Qt.labs.settings 1.0 as L
import "../../QtControls"
import "../../Controls"
import "../../Js/Tutorial.js" as Tutorial

// Edits one switch/variable condition; OK hands the fields to the callback, which writes them.
Window {
    id: dialog
    property var callback: null
    property int sceneId: -1
    // A tile gimmick may name the switches and variables of the object that touches the tile.
    property bool offerTouchedObject: false
    property bool swtch: true
    property int switchObjectId: -1
    property int switchQualifierId: -1
    property int switchId: -1
    property int switchValue: 0
    property int variableObjectId: -1
    property int variableQualifierId: -1
    property int variableId: -1
    property int compareOperator: 0
    property int compareValueType: 0
    property real comparedValue: 0
    property int comparedVariableObjectId: -1
    property int comparedVariableQualifierId: -1
    property int comparedVariableId: -1

    objectName: "SwitchVariableConditionDialog"
    title: qsTr("Switch/variable condition settings")
    modality: Qt.ApplicationModal
    visible: false
    width: 640
    height: 320

    function fill() {
        switchRadio.checked = swtch
        variableRadio.checked = !swtch
        switchPicker.objectId = switchObjectId
        switchPicker.sceneId = sceneId
        switchPicker.qualifierId = switchQualifierId
        switchPicker.itemId = switchId
        switchPicker.refresh()
        variablePicker.objectId = variableObjectId
        variablePicker.sceneId = sceneId
        variablePicker.qualifierId = variableQualifierId
        variablePicker.itemId = variableId
        variablePicker.refresh()
        comparedPicker.objectId = comparedVariableObjectId
        comparedPicker.sceneId = sceneId
        comparedPicker.qualifierId = comparedVariableQualifierId
        comparedPicker.itemId = comparedVariableId
        comparedPicker.refresh()
        switchValueBox.currentIndex = switchValue
        operatorBox.currentIndex = compareOperator
        valueTypeBox.currentIndex = compareValueType
        valueBox.value = comparedValue
    }

    function take() {
        swtch = switchRadio.checked
        switchObjectId = switchPicker.objectId
        switchQualifierId = switchPicker.qualifierId
        switchId = switchPicker.itemId
        switchValue = switchValueBox.currentIndex
        variableObjectId = variablePicker.objectId
        variableQualifierId = variablePicker.qualifierId
        variableId = variablePicker.itemId
        compareOperator = operatorBox.currentIndex
        compareValueType = valueTypeBox.currentIndex
        comparedValue = valueBox.value
        comparedVariableObjectId = comparedPicker.objectId
        comparedVariableQualifierId = comparedPicker.qualifierId
        comparedVariableId = comparedPicker.itemId
    }

    onVisibleChanged: {
        if (visible)
            fill()
    }

    L.Settings {
        category: "SwitchVariableConditionDialog.root"
        property alias x: dialog.x
        property alias y: dialog.y
        property alias width: dialog.width
        property alias height: dialog.height
    }

    GradationRectangle { anchors.fill: parent }
    Q.ExclusiveGroup { id: kind }

    Column {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 6
        Row {
            spacing: 4
            RadioButton { id: switchRadio; objectName: "swtch"; text: qsTr("Use a switch"); exclusiveGroup: kind }
            SwitchVariablePicker { id: switchPicker; offerTouchedObject: dialog.offerTouchedObject; referenceType: ProjectData.VariableReferenceConditionBase; isSwitch: true; enabled: switchRadio.checked }
            // A new switch of the chosen owner, chosen at once; its addition is one undo step.
            Button {
                objectName: "New"
                text: qsTr("New")
                enabled: switchRadio.checked && switchPicker.objectId >= 0
                onClicked: {
                    var owner = switchPicker.objectId
                    var made = applicationWindow.createResource("addSwitch()", function() { return ProjectData.addSwitch(owner) },
                                                                dialog)
                    if (typeof made !== "number" || made < 0)
                        return
                    switchPicker.itemId = made
                    switchPicker.refresh()
                }
            }
            ComboBox {
                id: switchValueBox
                objectName: "switchValue"
                width: 120
                enabled: switchRadio.checked
                model: ProjectData.getObjectSwitchConditionNameList()
            }
        }
        Row {
            spacing: 4
            RadioButton { id: variableRadio; text: qsTr("Use a variable"); exclusiveGroup: kind }
            SwitchVariablePicker { id: variablePicker; offerTouchedObject: dialog.offerTouchedObject; referenceType: ProjectData.VariableReferenceConditionBase; isSwitch: false; enabled: variableRadio.checked }
            ComboBox {
                id: operatorBox
                objectName: "compareOperator"
                width: 60
                enabled: variableRadio.checked
                model: ProjectData.getVariableCompareOperatorStringList()
            }
        }
        Row {
            spacing: 4
            enabled: variableRadio.checked
            x: 24
            ComboBox {
                id: valueTypeBox
                objectName: "compareValueType"
                width: 140
                model: [qsTr("Constant"), qsTr("Variable"), qsTr("Not a number(NaN)")]
            }
            SpinBox {
                id: valueBox
                objectName: "comparedValue"
                visible: valueTypeBox.currentIndex === 0
                decimals: 2
                minimumValue: -99999999
                maximumValue: 99999999
            }
            SwitchVariablePicker { id: comparedPicker; offerTouchedObject: dialog.offerTouchedObject; referenceType: ProjectData.VariableReferenceConditionSecond; isSwitch: false; visible: valueTypeBox.currentIndex === 1 }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        spacing: 4
        Button {
            objectName: "OK"
            text: qsTr("OK")
            onClicked: {
                Tutorial.report("onOkDialog", dialog)
                dialog.take()
                if (!dialog.callback)
                    return
                dialog.callback()
                dialog.close()
            }
        }
        Button {
            objectName: "Cancel"
            text: qsTr("Cancel")
            onClicked: {
                Tutorial.report("onCancelDialog", dialog)
                dialog.close()
            }
        }
    }
}
