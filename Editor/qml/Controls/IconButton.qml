import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Controls.Styles 1.4
import QtGraphicalEffects 1.15
import "../Singletons"

// A 40 x 40 button showing an image; a base image tinted with the window colour lies below.
Q.Button {
    id: iconButton
    property url imageSource
    // Only the hovered, checked and pressed marks are drawn when false.
    property bool drawBase: true
    property url hoveredImage: "../../icon/button_hovered.png"
    property url checkedImage: "../../icon/button_checked.png"
    property url pressedImage: "../../icon/button_pressed.png"

    width: 40
    height: 40
    checked: false

    // The image may come through the button's icon source as well.
    function takeIconSource() {
        if (iconSource != "") {
            imageSource = iconSource
            iconSource = ""
        }
    }

    onIconSourceChanged: takeIconSource()
    Component.onCompleted: takeIconSource()

    style: ButtonStyle {
        padding { left: 0; right: 0; top: 0; bottom: 0 }
        background: Item {
            Image {
                id: base
                anchors.fill: parent
                source: "../../icon/button_base.png"
                visible: false
            }
            ColorOverlay {
                anchors.fill: parent
                visible: iconButton.drawBase
                source: base
                color: control.enabled ? Theme.window2 : Theme.window1
            }
            Image {
                anchors.fill: parent
                source: iconButton.hoveredImage
                visible: control.activeFocus || control.hovered
            }
            Image {
                anchors.fill: parent
                source: iconButton.checkedImage
                visible: control.checked && !control.pressed
            }
            Image {
                anchors.fill: parent
                source: iconButton.pressedImage
                visible: control.pressed && iconButton.pressedImage != ""
            }
        }
        label: Image {
            source: iconButton.imageSource
            fillMode: Image.Stretch
        }
    }
}
