import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Controls.Styles 1.4
import "../Singletons"
import "../Js/Tutorial.js" as Tutorial

Q.Button {
    id: button
    height: Theme.controlHeight
    activeFocusOnPress: true

    // A width that its user gave the button, seen once it is complete, is the text's width;
    // otherwise the text takes its own. The label's size never feeds the button's width back.
    property bool __widthGiven: false
    Component.onCompleted: __widthGiven = width !== implicitWidth

    style: ButtonStyle {
        label: Item {
            implicitWidth: (icon.visible ? control.height : 0) + (control.text === "" ? 0 : labelText.implicitWidth + 4)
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
                    width: text === "" ? 0 : control.__widthGiven ? control.width : implicitWidth + 4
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

    // Off on a button whose page reports its clicks itself, under the tutorial's names: one
    // click must not move a tutorial on twice.
    property bool reportsClicks: true

    onClicked: {
        if (objectName === "" || !reportsClicks)
            return
        if (typeof applicationWindow !== "undefined")
            applicationWindow.raiseHand(button)
        Tutorial.report("onButtonClicked", objectName)
    }

    TrackingHook { control: button }
}
