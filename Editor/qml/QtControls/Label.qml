import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../Singletons"

Q.Label {
    color: Theme.normalText
    opacity: enabled ? 1 : 0.5
    verticalAlignment: Text.AlignVCenter
    font.family: Theme.mediumFont
    font.pixelSize: Theme.labelFontSize
    height: font.pixelSize + 4
}
