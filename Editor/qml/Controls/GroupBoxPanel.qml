import QtQuick 2.15
import "../Singletons"

// The face of a group box: the theme's gradient panel with the title in the heavy font. Quick
// Controls' group boxes and the start screen's plain ones draw with it.
Item {
    property string title

    Rectangle {
        anchors.fill: parent
        radius: 5
        border.color: Theme.groupBoxFrame
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.groupBox1 }
            GradientStop { position: 1; color: Theme.groupBox2 }
        }
    }
    Text {
        x: 8
        y: 4
        text: parent.title
        font.family: Theme.heavyFont
        font.bold: true
        font.pixelSize: Theme.fontSize
        color: enabled ? Theme.normalText : Theme.disabledText
    }
}
