import QtQuick 2.15
import Brask.qel 1.0
import QtQuick.Controls 1.4 as Q
import Qt.labs.settings 1.0 as L
import "../../QtControls"
import "../../Controls"
import "../../Js/Tutorial.js" as Tutorial
import "../../Js/CoffeeScript.js" as CoffeeScript

// Edits one switch/variable assignment; OK hands the fields to the callback, which writes them.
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
    property int variableAssignOperator: 0
    property int variableAssignValueType: 0
    property real assignValue: 0
    property int assignVariableObjectId: -1
    property int assignVariableQualifierId: -1
    property int assignVariableId: -1
    property int randomMin: 1
    property int randomMax: 10
    property string assignScript: ""
    property bool useCoffeeScript: false
    property string javaScript: ""
    // Compiles CoffeeScript: an object with getJavaScriptFromCoffeeScript(source, callback);
    // the window's when left null.
    property var compiler: null
    property bool compiling: false

    objectName: "SwitchVariableAssignDialog"
    title: qsTr("Switch/variable assignment settings")
    modality: Qt.ApplicationModal
    visible: false
    width: 640
    height: 360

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
        sourcePicker.objectId = assignVariableObjectId
        sourcePicker.sceneId = sceneId
        sourcePicker.qualifierId = assignVariableQualifierId
        sourcePicker.itemId = assignVariableId
        sourcePicker.refresh()
        switchValueBox.currentIndex = switchValue
        operatorBox.currentIndex = variableAssignOperator
        valueTypeBox.currentIndex = variableAssignValueType
        valueBox.value = assignValue
        minBox.value = randomMin
        maxBox.value = randomMax
        scriptField.text = assignScript
        coffeeBox.checked = useCoffeeScript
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
        variableAssignOperator = operatorBox.currentIndex
        variableAssignValueType = valueTypeBox.currentIndex
        assignValue = valueBox.value
        assignVariableObjectId = sourcePicker.objectId
        assignVariableQualifierId = sourcePicker.qualifierId
        assignVariableId = sourcePicker.itemId
        randomMin = minBox.value
        randomMax = maxBox.value
        assignScript = scriptField.text
        useCoffeeScript = coffeeBox.checked
    }

    function finish() {
        if (callback)
            callback()
        close()
    }

    // A CoffeeScript assignment is compiled before it is taken, its JavaScript kept without
    // trailing ";" and line feeds; an error keeps the dialog open.
    function accept() {
        if (compiling)
            return
        take()
        if (!callback)
            return
        if (swtch || variableAssignValueType !== 3 || !useCoffeeScript) {
            finish()
            return
        }
        compiling = true
        CoffeeScript.compile(compiler, assignScript, function(result) {
            compiling = false
            if (result.error !== undefined) {
                CoffeeScript.showError(errorMessage, result.error, assignScript, result.line)
                return
            }
            javaScript = result.javascript
            finish()
        })
    }

    onVisibleChanged: {
        if (visible)
            fill()
    }

    L.Settings {
        category: "SwitchVariableAssignDialog.root"
        property alias x: dialog.x
        property alias y: dialog.y
        property alias width: dialog.width
        property alias height: dialog.height
    }

    MessageDialog { id: errorMessage }

    GradationRectangle { anchors.fill: parent }
    Q.ExclusiveGroup { id: kind }

    Column {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 6
        Row {
            spacing: 4
            RadioButton { id: switchRadio; objectName: "swtch"; text: qsTr("Change switch value"); exclusiveGroup: kind }
            SwitchVariablePicker { id: switchPicker; offerTouchedObject: dialog.offerTouchedObject; referenceType: ProjectData.VariableReferenceAssignBase; isSwitch: true; enabled: switchRadio.checked }
            ComboBox {
                id: switchValueBox
                objectName: "switchValue"
                width: 100
                enabled: switchRadio.checked
                model: [qsTr("ON"), qsTr("OFF"), qsTr("Toggle")]
            }
        }
        Row {
            spacing: 4
            RadioButton { id: variableRadio; text: qsTr("Change variable value"); exclusiveGroup: kind }
            SwitchVariablePicker { id: variablePicker; offerTouchedObject: dialog.offerTouchedObject; referenceType: ProjectData.VariableReferenceAssignBase; isSwitch: false; enabled: variableRadio.checked }
            ComboBox {
                id: operatorBox
                objectName: "variableAssignOperator"
                width: 60
                enabled: variableRadio.checked
                model: ["=", "+=", "-=", "*=", "/=", "%="]
            }
        }
        Column {
            x: 24
            spacing: 4
            enabled: variableRadio.checked
            ComboBox {
                id: valueTypeBox
                objectName: "variableAssignValueType"
                width: 140
                model: [qsTr("Constant"), qsTr("Variable"), qsTr("Random"), qsTr("Script")]
            }
            SpinBox {
                id: valueBox
                objectName: "assignValue"
                visible: valueTypeBox.currentIndex === 0
                decimals: 2
                minimumValue: -99999999
                maximumValue: 99999999
            }
            SwitchVariablePicker { id: sourcePicker; offerTouchedObject: dialog.offerTouchedObject; referenceType: ProjectData.VariableReferenceAssignSecond; isSwitch: false; visible: valueTypeBox.currentIndex === 1 }
            Row {
                spacing: 4
                visible: valueTypeBox.currentIndex === 2
                SpinBox { id: minBox; objectName: "randomMin"; minimumValue: -99999999; maximumValue: 99999999 }
                Label { text: ".."; anchors.verticalCenter: parent.verticalCenter }
                SpinBox { id: maxBox; objectName: "randomMax"; minimumValue: -99999999; maximumValue: 99999999 }
            }
            Column {
                spacing: 4
                visible: valueTypeBox.currentIndex === 3
                RectangleTextEdit { id: scriptField; objectName: "assignScript"; width: 400; height: 80 }
                CheckBox { id: coffeeBox; objectName: "useCoffeeScript"; text: qsTr("Use CoffeeScript") }
            }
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
                dialog.accept()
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
