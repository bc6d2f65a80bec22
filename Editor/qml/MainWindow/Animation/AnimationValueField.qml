import QtQuick 2.15
import QtQuick.Controls 1.4 as Q

// A labelled input of one value: a number (spin box), a flag (check box) or a text. It shows
// value and reports an edit once the user finishes it.
Row {
    id: root
    property string label: ""
    property var value
    // "int", "real", "bool" or "text".
    property string kind: "int"
    property real minimum: -99999
    property real maximum: 99999
    signal edited(var value)
    spacing: 6
    height: 24

    Text { width: 120; anchors.verticalCenter: parent.verticalCenter; text: root.label; color: "#e0e0e0" }
    Loader {
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: root.kind === "bool" ? checkInput : root.kind === "text" ? textInput : numberInput
    }
    Component {
        id: numberInput
        Q.SpinBox {
            width: 90
            minimumValue: root.minimum
            maximumValue: root.maximum
            decimals: root.kind === "real" ? 2 : 0
            value: Number(root.value || 0)
            onEditingFinished: {
                if (value !== Number(root.value || 0))
                    root.edited(root.kind === "real" ? value : Math.round(value))
            }
        }
    }
    Component {
        id: checkInput
        Q.CheckBox {
            checked: !!root.value
            onClicked: root.edited(checked)
        }
    }
    Component {
        id: textInput
        Q.TextField {
            width: 160
            text: root.value === undefined ? "" : String(root.value)
            onEditingFinished: {
                if (text !== String(root.value))
                    root.edited(text)
            }
        }
    }
}
