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
    // Off on a radio whose page reports its choices itself, under the tutorial's names.
    property bool reportsChecks: true
    // Every change raises the hand, so the tutorial maker sees where it happened; only a named
    // radio reports it.
    onCheckedChanged: {
        if (typeof applicationWindow !== "undefined")
            applicationWindow.raiseHand(radioButton)
        if (objectName !== "" && reportsChecks)
            Tutorial.report("onButtonClicked", objectName)
    }
    TrackingHook { control: radioButton }
}
