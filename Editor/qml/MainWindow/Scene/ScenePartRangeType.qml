import QtQuick 2.15
import QtQuick.Controls 1.4 as Q

// The shape of an explosion's or force's range: a fan (0) or a band (1).
Row {
    id: rangeRow
    property var view
    property int rangeType: 0
    spacing: 8
    enabled: !view.locked

    Q.ExclusiveGroup { id: shapes }
    Q.RadioButton {
        text: qsTr("Fan(angle)")
        exclusiveGroup: shapes
        checked: rangeRow.rangeType === 0
        onClicked: rangeRow.view.write("rangeType", 0, false)
    }
    Q.RadioButton {
        text: qsTr("Rectangle(width)")
        exclusiveGroup: shapes
        checked: rangeRow.rangeType === 1
        onClicked: rangeRow.view.write("rangeType", 1, false)
    }

    Connections {
        target: rangeRow.view
        function onLoaded() { rangeRow.rangeType = rangeRow.view.value("rangeType") || 0 }
    }
}
