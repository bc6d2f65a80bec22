import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../Js/Tutorial.js" as Tutorial

Q.Menu {
    id: menu
    onAboutToShow: Tutorial.report("onContextMenuPopup", title !== "" ? title : objectName, 0, 0)
    onAboutToHide: Tutorial.report("onContextMenuClosed", title !== "" ? title : objectName)
}
