import QtQuick 2.15 as Q
import "../Singletons"

Q.TextInput {
    id: textInput
    font.family: Theme.fixedFont
    font.pixelSize: Theme.fontSize
    opacity: enabled ? 1 : 0.5
    selectionColor: Theme.selectedEdBack
    selectedTextColor: Theme.selectedEdText
    selectByMouse: true
    // One line: a pasted line break would end up in names and paths.
    validator: Q.RegularExpressionValidator { regularExpression: /[^\n\r]*/ }
    TrackingHook { control: textInput }
}
