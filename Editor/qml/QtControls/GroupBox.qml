import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Controls.Private 1.0 as P
import "../Controls"

Q.GroupBox {
    id: groupBox
    property int stylePaddingTop: 26

    style: P.GroupBoxStyle {
        padding { top: groupBox.stylePaddingTop; left: 10; right: 10; bottom: 8 }
        panel: GroupBoxPanel { title: control.title }
    }
}
