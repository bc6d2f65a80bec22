import QtQuick 2.15
import Brask.qel 1.0
import "../../../QtControls"

// A condition kind that has no settings of its own.
Column {
    readonly property int type: ProjectData.LinkConditionJumpTop
    property string json: "{}"
    signal changed()

    function reset() { json = "{}" }
    function updateSettings() {}
    function updateJson() { json = "{}" }

    Label {
        text: qsTr("The action changes when the jump reaches its peak.")
    }
}
