import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Controls.Private 1.0 as P
import "../Singletons"

Q.GroupBox {
    id: groupBox
    property int stylePaddingTop: 26

    style: P.GroupBoxStyle {
        padding { top: groupBox.stylePaddingTop; left: 10; right: 10; bottom: 8 }
        panel: Item {
            Rectangle {
                anchors.fill: parent
                radius: 5
                border.color: Theme.groupBoxFrame
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.groupBox1 }
                    GradientStop { position: 1; color: Theme.groupBox2 }
                }
            }
            Text {
                x: 8
                y: 4
                text: control.title
                font.family: Theme.heavyFont
                font.bold: true
                font.pixelSize: Theme.fontSize
                color: control.enabled ? Theme.normalText : Theme.disabledText
            }
        }
    }
}
