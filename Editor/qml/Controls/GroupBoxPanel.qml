import QtQuick 2.15
import "../Singletons"

// The face of a group box: the theme's gradient panel with the title in the heavy font. Quick
// Controls' group boxes draw with it as their style's panel; the start screen's plain ones put
// their contents inside it, within the group box's padding.
Item {
    property string title
    // The group box's padding round its contents.
    readonly property int paddingTop: 26
    default property alias contents: contentArea.data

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
    Item {
        id: contentArea
        anchors.fill: parent
        anchors.topMargin: parent.paddingTop
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.bottomMargin: 8
    }
}
