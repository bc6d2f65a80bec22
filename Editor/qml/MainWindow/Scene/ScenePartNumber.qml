import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as QC

// A label and a spin box for one number of the part shown in view, with a slider before the
// spin box where asked.
Row {
    id: number
    property var view
    property string key
    // Written under this key when it differs, as "#width" for "width".
    property string writeKey: key
    property bool single: true
    // The transaction's name after the view's prefix, when it is not the key.
    property string transactionName: ""
    // The stored value is the shown one times this (300 for seconds kept in 1/300 s).
    property real factor: 1
    // Writes the value in its own way when set, instead of the view's write.
    property var writer: null
    // The slider commits on every move; it covers the spin box's range in its steps.
    property bool slider: false
    // The spin box, too, writes every value the user steps or types to, not only the last.
    property bool writesEachValue: false
    property alias fieldWidth: spin.width
    property alias label: labelText.text
    property alias decimals: spin.decimals
    property alias minimumValue: spin.minimumValue
    property alias maximumValue: spin.maximumValue
    property alias stepSize: spin.stepSize
    property alias suffix: spin.suffix
    // True while the controls are set from the part, so the slider's change is no edit.
    property bool showing: false
    objectName: key
    spacing: 4
    enabled: view ? !view.locked : false

    function show(shown) {
        showing = true
        spin.value = shown
        bar.value = shown
        showing = false
    }

    function commit(shown) {
        var stored = factor === 1 ? shown : Math.round(shown * factor * 1e6) / 1e6
        if (writer)
            writer(stored)
        else
            view.write(writeKey, stored, single, key, transactionName)
    }

    Text {
        id: labelText
        color: "#e0e0e0"
        anchors.verticalCenter: parent.verticalCenter
    }
    QC.Slider {
        id: bar
        objectName: "slider"
        visible: number.slider
        width: 100
        anchors.verticalCenter: parent.verticalCenter
        minimumValue: spin.minimumValue
        maximumValue: spin.maximumValue
        stepSize: spin.stepSize
        // Only the user's moves are edits: a press or the keys of the focused slider.
        onValueChanged: {
            if (number.showing || !number.slider || !(pressed || activeFocus))
                return
            // The slider's steps add up in binary fractions: the number is kept as shown.
            var shown = Number(value.toFixed(spin.decimals))
            number.show(shown)
            number.commit(shown)
        }
    }
    QC.SpinBox {
        id: spin
        objectName: "spin"
        width: 100
        minimumValue: -999999
        maximumValue: 999999
        decimals: 2
        onValueChanged: {
            if (number.writesEachValue && !number.showing && activeFocus) {
                number.show(value)
                number.commit(value)
            }
        }
        onEditingFinished: {
            number.show(value)
            number.commit(value)
        }
    }
    Connections {
        target: view
        function onLoaded() {
            var current = view.value(key)
            if (current !== undefined)
                number.show(current / factor)
        }
    }
}
