import QtQuick 2.15
import Brask.qel 1.0
import "../../../QtControls"

// The "Probability" condition: how likely, in percent, it holds each time it is checked.
Row {
    id: page
    readonly property int type: ProjectData.LinkConditionProbability
    property string json: ""
    property real probability: 50
    property bool updating: false
    signal changed()

    spacing: 4

    function reset() {
        updating = true
        probability = 50
        updating = false
    }

    function updateSettings() {
        var values
        try {
            values = JSON.parse(json)
        } catch (e) {
            reset()
            return
        }
        updating = true
        probability = values.probability !== undefined ? values.probability : 50
        updating = false
    }

    function updateJson() {
        json = JSON.stringify({ "probability": probability }, null, "\t")
    }

    Label {
        height: percent.height
        text: qsTr("Probability:")
    }
    SpinBox {
        id: percent
        objectName: "probability"
        // As wide as the command rows' number boxes: room for "100.00" beside the arrows.
        width: 110
        decimals: 2
        minimumValue: 0
        maximumValue: 100
        value: page.probability
        onEditingFinished: {
            if (page.updating || value === page.probability)
                return
            page.probability = value
            page.changed()
        }
    }
    Label {
        height: percent.height
        text: "%"
    }
}
