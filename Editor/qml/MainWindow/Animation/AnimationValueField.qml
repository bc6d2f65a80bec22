import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../Controls"

// A labelled input of one value: a number (spin box), a flag (check box) or a text. It shows
// value and reports an edit once the user finishes it. While mixed (the selected records
// differ) a number or text reads "Not the same" until clicked, a flag shows a partial check.
Row {
    id: root
    property string label: ""
    property var value
    // "int", "real", "bool" or "text".
    property string kind: "int"
    property real minimum: -99999
    property real maximum: 99999
    property bool mixed: false
    property bool revealed: false
    signal edited(var value)
    spacing: 6
    // A long label takes a second line: the row grows to hold it.
    height: Math.max(24, labelText.implicitHeight)
    onMixedChanged: revealed = false

    Text {
        id: labelText
        width: 150
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.Wrap
        text: root.label
        color: "#e0e0e0"
    }
    Item {
        anchors.verticalCenter: parent.verticalCenter
        width: input.width
        height: input.height
        Loader {
            id: input
            objectName: "valueInput"
            sourceComponent: root.kind === "bool" ? checkInput : root.kind === "text" ? textInput : numberInput
        }
        MixedLook {
            objectName: "mixedLook"
            anchors.fill: parent
            visible: root.mixed && !root.revealed && root.kind !== "bool"
            onClicked: root.revealed = true
        }
    }
    Component {
        id: numberInput
        Q.SpinBox {
            // Wide enough for the largest value it takes.
            width: Math.max(90, implicitWidth)
            minimumValue: root.minimum
            maximumValue: root.maximum
            decimals: root.kind === "real" ? 2 : 0
            value: Number(root.value || 0)
            onEditingFinished: {
                if (value !== Number(root.value || 0) || root.mixed)
                    root.edited(root.kind === "real" ? value : Math.round(value))
            }
        }
    }
    Component {
        id: checkInput
        Q.CheckBox {
            partiallyCheckedEnabled: root.mixed
            checkedState: shown()
            function shown() {
                return root.mixed ? Qt.PartiallyChecked : root.value ? Qt.Checked : Qt.Unchecked
            }
            onClicked: {
                var chosen = checkedState === Qt.Checked
                // The click broke the binding: the box shows the stored value again after undo.
                checkedState = Qt.binding(function() { return shown() })
                root.edited(chosen)
            }
        }
    }
    Component {
        id: textInput
        Q.TextField {
            width: 160
            text: root.value === undefined ? "" : String(root.value)
            onEditingFinished: {
                if (text !== String(root.value) || root.mixed)
                    root.edited(text)
            }
        }
    }
}
