import QtQuick 2.15
import "../../QtControls" as C

// A duration kept in 1/300 seconds, shown in seconds with its unit, with room for the value
// beside the arrows.
C.SpinBox {
    property var view
    property string name
    objectName: name
    width: 130
    minimumValue: 0
    maximumValue: 9999
    decimals: 2
    suffix: qsTr(" s")
    value: (view.value(name) || 0) / 300
    onEditingFinished: view.write(name, Math.round(value * 300))
}
