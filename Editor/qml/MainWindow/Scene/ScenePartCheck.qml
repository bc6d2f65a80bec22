import QtQuick 2.15
import QtQuick.Controls 1.4 as Q

// A check box for one flag of the part shown in view.
Q.CheckBox {
    id: box
    property var view
    property string key
    enabled: view ? !view.locked : false
    onClicked: view.write(key, checked, false)

    Connections {
        target: box.view
        function onLoaded() {
            box.checked = box.view.value(box.key) === true
        }
    }
}
