import QtQuick 2.15
import "../QtControls"
import "../Singletons"
import "../Js/Tutorial.js" as Tutorial

// A push button in the look of the editor's Button, made of Qt Quick items alone, so that the
// start screen draws before Quick Controls have loaded. Clicked with the mouse, or with Space
// or Enter while it has the focus.
Item {
    id: button
    property string text: ""
    readonly property bool pressed: mouseArea.pressed
    readonly property bool hovered: mouseArea.containsMouse

    signal clicked()

    implicitWidth: Math.max(76, labelText.implicitWidth + 12)
    implicitHeight: Theme.controlHeight
    height: Theme.controlHeight
    activeFocusOnTab: true

    function click() {
        if (objectName !== "") {
            Tutorial.report("onButtonClicked", objectName)
            if (typeof applicationWindow !== "undefined")
                applicationWindow.raiseHand(button)
        }
        clicked()
    }

    Keys.onSpacePressed: click()
    Keys.onReturnPressed: click()
    Keys.onEnterPressed: click()

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: button.pressed ? 0 : -1
        color: "#10000000"
        radius: face.radius
    }
    Rectangle {
        id: face
        anchors.fill: parent
        radius: 3
        border.color: button.activeFocus ? "#47b" : "#999"
        gradient: Gradient {
            GradientStop { color: button.pressed ? "#aaa" : "#fefefe"; position: 0 }
            GradientStop { color: button.pressed ? "#ccc" : "#e3e3e3"; position: button.pressed ? 0.1 : 1 }
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: button.activeFocus ? "#47b" : "white"
            opacity: button.hovered || button.activeFocus ? 0.1 : 0
            Behavior on opacity { NumberAnimation { duration: 100 } }
        }
    }
    Text {
        id: labelText
        anchors.centerIn: parent
        width: Math.min(implicitWidth + 4, button.width - 8)
        text: button.text
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        font.family: Theme.mediumFont
        font.pixelSize: Theme.fontSize
        opacity: button.enabled ? 1 : Theme.disabledOpacity
        color: !button.enabled ? Theme.disabledText
             : button.pressed ? Theme.pressedButtonText
             : button.hovered ? Theme.hotButtonText
             : Theme.normalButtonText
    }
    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onPressed: button.forceActiveFocus()
        onClicked: button.click()
    }

    TrackingHook { control: button }
}
