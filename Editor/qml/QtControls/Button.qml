import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Controls.Styles 1.4
import "../Singletons"
import "../Js/Tutorial.js" as Tutorial

Q.Button {
    id: button
    height: Theme.controlHeight
    activeFocusOnPress: true

    style: ButtonStyle {
        label: Item {
            implicitWidth: labelRow.width
            implicitHeight: labelText.implicitHeight
            Row {
                id: labelRow
                anchors.centerIn: parent
                Image {
                    id: icon
                    source: control.iconSource
                    visible: source != ""
                    width: visible ? Math.min(control.width, control.height) : 0
                    height: width
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    id: labelText
                    anchors.verticalCenter: parent.verticalCenter
                    text: control.text
                    elide: Text.ElideRight
                    // Elided at the right when the button is too narrow for it.
                    width: text === "" ? 0 : Math.min(implicitWidth + 4, control.width - icon.width)
                    horizontalAlignment: Text.AlignHCenter
                    font.family: Theme.mediumFont
                    font.pixelSize: Theme.fontSize
                    opacity: control.enabled ? 1 : Theme.disabledOpacity
                    color: !control.enabled ? Theme.disabledText
                         : control.checked ? Theme.hotButtonText
                         : control.pressed ? Theme.pressedButtonText
                         : control.hovered ? Theme.hotButtonText
                         : Theme.normalButtonText
                }
            }
        }
    }

    onClicked: {
        if (objectName === "")
            return
        if (typeof applicationWindow !== "undefined")
            applicationWindow.raiseHand(button)
        Tutorial.report("onButtonClicked", objectName)
    }

    TrackingHook { control: button }
}
