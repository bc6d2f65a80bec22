import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Controls.Styles 1.4

// Clears the text beside it.
Q.Button {
    width: 16
    height: 16
    style: ButtonStyle {
        padding { left: 0; right: 0; top: 0; bottom: 0 }
        background: Item {}
        label: Image {
            source: "../../icon/text_clear.png"
            opacity: control.enabled ? 1 : 0.5
        }
    }
}
