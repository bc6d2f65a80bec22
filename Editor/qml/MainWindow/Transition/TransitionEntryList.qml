import QtQuick 2.15
import Brask.qel 1.0
import "../../Controls"
import "../../QtControls"
import "../../Singletons"

// The rows of one list of a link or a portal: each with a minus button that removes it
// as one undo step.
Column {
    id: list
    property var model: null
    property string deleteName: ""
    signal removed()
    spacing: 4

    Repeater {
        model: list.model
        Row {
            spacing: 4
            height: 32
            Button {
                width: 28
                height: 28
                text: "-"
                onClicked: {
                    var rowId = model.id
                    UndoRedo.beginSequence(list.deleteName)
                    list.model.deleteById(rowId)
                    UndoRedo.endSequence()
                    list.removed()
                }
            }
            RectangleText {
                width: Math.max(200, list.width - 32)
                height: 28
                text: model.name
            }
        }
    }
}
