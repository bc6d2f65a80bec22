import QtQuick 2.15

// The icon of a flow link: two screens, the upper one leading down to the lower one.
Item {
    width: 16
    height: 40
    readonly property color shade: "#a0c0ff"

    Rectangle { x: 2; width: 12; height: 9; color: "transparent"; border.color: parent.shade; border.width: 2 }
    Rectangle { x: 7; y: 9; width: 2; height: 18; color: parent.shade }
    // The arrow head: a square turned by 45 degrees, of which the lower half shows.
    Item {
        y: 22
        width: 16
        height: 8
        clip: true
        Rectangle { x: 3; y: -5; width: 10; height: 10; rotation: 45; color: parent.parent.shade }
    }
    Rectangle { x: 2; y: 31; width: 12; height: 9; color: "transparent"; border.color: parent.shade; border.width: 2 }
}
