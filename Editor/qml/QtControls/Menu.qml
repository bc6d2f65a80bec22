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

    // A menu is known by its object name, which does not change with the language.
    readonly property string reportName: objectName !== "" ? objectName : title
    // Quick Controls place the menu's window only after announcing it: the opening is reported
    // with the window's place on the screen once that is known, and before the menu closes.
    property bool mOpeningUnreported: false

    function reportOpening() {
        if (!mOpeningUnreported)
            return
        mOpeningUnreported = false
        var place = __popupGeometry
        Tutorial.report("onContextMenuPopup", reportName, place.x, place.y)
    }

    onAboutToShow: {
        mOpeningUnreported = true
        Qt.callLater(reportOpening)
    }
    onAboutToHide: {
        reportOpening()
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
