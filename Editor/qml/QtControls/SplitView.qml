import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../Singletons"

Q.SplitView {
    handleDelegate: Rectangle {
        width: 4
        height: 4
        color: Theme.normalBack1
    }
}
