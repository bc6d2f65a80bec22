import QtQuick 2.15
import QtQuick.Controls.Styles 1.4
import "../Singletons"

// The list of a drop-down box, in a window of its own: a white sheet whose entries lie on the
// theme's own backs, so that the theme's text colour reads on them.
MenuStyle {
    id: dropDownStyle
    font.family: Theme.mediumFont
    font.pixelSize: Theme.labelFontSize
    __labelColor: Theme.normalText
    __selectedLabelColor: Theme.selectedText
    __selectedBackgroundColor: Theme.selectedBack
    __backgroundColor: "white"
    __borderColor: Theme.controlFrame
    __maxPopupHeight: 600
    __menuItemType: "comboboxitem"
    __scrollerStyle: ScrollViewStyle {}

    frame: Rectangle {
        color: dropDownStyle.__backgroundColor
        border.width: 2
        border.color: dropDownStyle.__borderColor
        radius: 5
    }

    // A drop-down entry is its text alone, centred in small capitals. Its back leaves the
    // frame's sides showing, as the list's padding is the style's own.
    menuItemPanel: Item {
        readonly property int margin: 6
        implicitWidth: Math.max(parent ? parent.width : 0, Math.round(label.implicitWidth + 2 * margin))
        implicitHeight: Math.round(label.implicitHeight + 4)
        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: 1
            anchors.rightMargin: 1
            color: styleData.selected && styleData.enabled ? Theme.selectedBack : Theme.normalBack1
        }
        Text {
            id: label
            anchors.fill: parent
            anchors.leftMargin: parent.margin
            anchors.rightMargin: parent.margin
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: styleData.text
            elide: Text.ElideRight
            font.family: dropDownStyle.font.family
            font.pixelSize: dropDownStyle.font.pixelSize
            font.capitalization: Font.SmallCaps
            color: !styleData.enabled ? dropDownStyle.__disabledLabelColor
                 : styleData.selected ? dropDownStyle.__selectedLabelColor : dropDownStyle.__labelColor
        }
    }
}
