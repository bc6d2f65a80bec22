import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../Js/Tutorial.js" as Tutorial

Q.Menu {
    id: menu
    // A quick click on a submenu's row opens the submenu on the release, and when the row's
    // opening delay (which the press started) ends, Quick Controls pops the submenu up a second
    // time, which closes it. A submenu that closes that soon after opening, while its row is
    // still the chosen one of the open menu above it, opens again.
    readonly property int reopenWindow: 400
    property double shownAt: 0

    // A menu is known by its object name, which does not change with the language; a menu
    // without one reports nothing.
    readonly property string reportName: objectName
    // The popup is reported where it shows on the screen, which its window knows once placed,
    // right after it is about to show; a menu drawn by the platform has no such window and is
    // reported at the place it was asked to show at.
    property bool popupPending: false
    function reportPopup() {
        if (!popupPending)
            return
        popupPending = false
        Tutorial.report("onContextMenuPopup", reportName, __popupGeometry.x, __popupGeometry.y)
    }
    onAboutToShow: {
        popupPending = reportName !== ""
        Qt.callLater(reportPopup)
    }
    on__PopupGeometryChanged: if (__popupGeometry.width > 0) reportPopup()
    onAboutToHide: {
        reportPopup()
        if (reportName !== "")
            Tutorial.report("onContextMenuClosed", reportName)
    }
    onPopupVisibleChanged: {
        if (__popupVisible) {
            shownAt = Date.now()
            return
        }
        var row = __visualItem
        var above = __parentMenu
        if (!above || !above.hasOwnProperty("title") || !above.__popupVisible || !row
                || row.__menuItemIndex === undefined || Date.now() - shownAt > reopenWindow)
            return
        Qt.callLater(function() {
            if (above.__popupVisible && !menu.__popupVisible && above.__currentIndex === row.__menuItemIndex)
                row.__showSubMenu(true)
        })
    }
}
