import QtQuick 2.15
import QtQuick.Controls.Styles 1.4
import "../Singletons"

// The list of a drop-down box, in a window of its own: without the theme's back colour there,
// the theme's text colour can vanish into the default menu grey.
MenuStyle {
    font.family: Theme.mediumFont
    font.pixelSize: Theme.labelFontSize
    __labelColor: Theme.controlText
    __selectedLabelColor: Theme.selectedText
    __selectedBackgroundColor: Theme.selectedBack
    __backgroundColor: Theme.controlBack
    __borderColor: Theme.controlFrame
    __maxPopupHeight: 600
    __menuItemType: "comboboxitem"
    __scrollerStyle: ScrollViewStyle {}
}
