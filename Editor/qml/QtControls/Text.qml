import QtQuick 2.15 as Q
import "../Singletons"

Q.Text {
    color: Theme.normalText
    font.family: Theme.normalFont
    font.pixelSize: Theme.fontSize
}
