import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Controls.Styles 1.4
import "../Singletons"
import "../Js/Tutorial.js" as Tutorial

Q.RadioButton {
    id: radioButton
    style: RadioButtonStyle {
        label: Text {
            text: control.text
            verticalAlignment: Text.AlignVCenter
            font.family: Theme.mediumFont
            font.pixelSize: Theme.labelFontSize
            color: control.enabled ? Theme.normalText : Theme.disabledText
        }
    }
    onCheckedChanged: {
        if (objectName === "")
            return
        if (typeof applicationWindow !== "undefined")
            applicationWindow.raiseHand(radioButton)
        Tutorial.report("onButtonClicked", objectName)
    }
    TrackingHook { control: radioButton }
}
