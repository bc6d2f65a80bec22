import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as QC
import Brask.qel 1.0

// The portal page of the transition tab: which ways a portal can be passed, and the settings
// of each direction.
QC.TabView {
    id: root
    objectName: "TransitionPortalPositionAB"
    property int portalId: -1
    property var portalList: null
    property var linkInfo: ({})
    property int revision: 0
    readonly property bool sameForBothWays: revision >= 0 && portalId >= 0
                                            && ProjectData.getTransitionPortalValue(portalId, "reverseMoveSettingSame") === true

    readonly property bool mutualMove: value("movableRight") === true && value("movableLeft") === true
    enabled: portalId >= 0

    function value(name) {
        return revision >= 0 && portalId >= 0 ? ProjectData.getTransitionPortalValue(portalId, name) : undefined
    }

    function write(name, newValue) {
        if (portalId < 0 || value(name) === newValue)
            return
        UndoRedo.beginSequence("setTransitionPortal " + name)
        ProjectData.setTransitionPortalValue(portalId, name, newValue)
        UndoRedo.endSequence()
        revision++
    }

    // Both sides of the portal lie in one scene, so each view shows the other side too.
    function areasShareAScene() {
        var a = ProjectData.getTransitionPortalAreaValue(portalId, 0, "sceneId")
        return a !== undefined && a >= 0 && a === ProjectData.getTransitionPortalAreaValue(portalId, 1, "sceneId")
    }

    // Ids inside the tabs do not reach this far: each loaded tab reloads its own settings.
    function updateSettings() {
        revision++
        for (var i = 0; i < count; i++) {
            var tab = getTab(i)
            if (tab && tab.item)
                tab.item.updateSettings()
        }
    }

    function moveSetting(i) {
        var tab = getTab(i + 1)
        return tab && tab.item ? tab.item.setting : null
    }

    onPortalIdChanged: updateSettings()
    onVisibleChanged: {
        if (visible)
            updateSettings()
    }
    onLinkInfoChanged: {
        if (!linkInfo)
            return
        if (linkInfo.a2b === true || linkInfo.a2b === false) {
            currentIndex = linkInfo.a2b ? 1 : 2
            var view = moveSetting(linkInfo.a2b ? 0 : 1)
            if (view)
                view.linkInfo = linkInfo
        }
        if (linkInfo.refresh)
            updateSettings()
    }
    onSameForBothWaysChanged: {
        if (sameForBothWays && currentIndex === 2)
            currentIndex = 1
    }

    Q.Tab {
        title: qsTr("Positioning")
        Row {
            id: positioning
            padding: 8
            spacing: 16
            // Each area's scene preview reaches down to the tab's foot.
            readonly property real areaWidth: Math.max(360, (width - 2 * padding - 2 * spacing - flags.width) / 2)
            readonly property real areaHeight: height - 2 * padding
            // The tab's items live in its own scope, so the view reaches them through this.
            function updateSettings() {
                areaA.updateSettings()
                areaB.updateSettings()
            }
            TransitionPortalAreaSetting {
                id: areaA
                portalId: root.portalId
                index: 0
                width: positioning.areaWidth
                height: positioning.areaHeight
                portalList: root.portalList
                mutualMove: root.mutualMove
                onAreaChanged: areaB.updateSettings()
                onPortalUpdated: if (root.areasShareAScene()) areaB.refreshPortal()
            }
            Column {
                id: flags
                spacing: 8
                PortalMoveArrow { view: root; name: "movableRight" }
                PortalMoveArrow { view: root; name: "movableLeft"; pointsLeft: true }
            }
            TransitionPortalAreaSetting {
                id: areaB
                portalId: root.portalId
                index: 1
                width: positioning.areaWidth
                height: positioning.areaHeight
                portalList: root.portalList
                mutualMove: root.mutualMove
                onAreaChanged: areaA.updateSettings()
                onPortalUpdated: if (root.areasShareAScene()) areaA.refreshPortal()
            }
        }
    }
    Q.Tab {
        title: qsTr("A => B")
        Q.ScrollView {
            id: aToB
            readonly property var setting: aToBSetting
            function updateSettings() { setting.updateSettings() }
            TransitionPortalMoveSetting {
                id: aToBSetting
                portalId: root.portalId
                index: 0
                scrollView: aToB
                linkInfo: root.linkInfo && root.linkInfo.a2b === true ? root.linkInfo : ({})
                onRevisionChanged: root.revision++
            }
        }
    }
    Q.Tab {
        title: qsTr("B => A")
        enabled: !root.sameForBothWays
        Q.ScrollView {
            id: bToA
            readonly property var setting: bToASetting
            function updateSettings() { setting.updateSettings() }
            TransitionPortalMoveSetting {
                id: bToASetting
                portalId: root.portalId
                index: 1
                scrollView: bToA
                linkInfo: root.linkInfo && root.linkInfo.a2b === false ? root.linkInfo : ({})
            }
        }
    }
}
