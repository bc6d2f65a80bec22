import QtQuick 2.15
import "../Singletons"

// A label as Quick Controls draws one, made of a plain Text so that pages showing only labels
// (the start screen) need not load Quick Controls.
Text {
    color: Theme.normalText
    opacity: enabled ? 1 : 0.5
    verticalAlignment: Text.AlignVCenter
    renderType: Text.NativeRendering
    font.family: Theme.mediumFont
    font.pixelSize: Theme.labelFontSize
    height: font.pixelSize + 4
}
