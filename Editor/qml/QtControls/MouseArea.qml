import QtQuick 2.15 as Q

Q.MouseArea {
    id: mouseArea
    onPressed: {
        if (typeof applicationWindow !== "undefined")
            applicationWindow.raiseHand(mouseArea)
    }
    TrackingHook { control: mouseArea }
}
