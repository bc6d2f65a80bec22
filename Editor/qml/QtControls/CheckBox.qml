import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Controls.Styles 1.4
import "../Singletons"

Q.CheckBox {
    id: checkBox
    style: CheckBoxStyle {
        label: Text {
            text: control.text
            verticalAlignment: Text.AlignVCenter
            font.family: Theme.mediumFont
            font.pixelSize: Theme.labelFontSize
            color: control.enabled ? Theme.normalText : Theme.disabledText
        }
    }
    TrackingHook { control: checkBox }
}
