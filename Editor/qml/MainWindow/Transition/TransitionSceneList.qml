import QtQuick 2.15
import Brask.qel 1.0
import "../../Controls"
import "../../Js/SceneIcons.js" as SceneIcons

// The scenes beside the screen flow: rows not yet on the flow are dragged onto it, and any
// scene can be made the flow's start. The menu scene never shows here.
TreeListPane {
    id: sceneList
    objectName: "transitionSceneList"
    // 0 greys the scenes already on the flow, 1 leaves them out.
    property int hideFilter: 0
    readonly property int sceneId: focusId
    dataType: ProjectData.DataTypeScene
    title: qsTr("Scene list")
    flowSceneList: true
    treeListModel.hideFilter: hideFilter
    // Names with small icons, or the scenes' pictures; the host page switches.
    property bool simpleDisplay: true
    treeListView.simpleDisplay: simpleDisplay
    treeListView.shrinkIconUpdated: true
    treeListView.getIconFilename: function(id, folder) {
        if (!folder && !simpleDisplay && hasWindow())
            applicationWindow.refreshSceneIcon(id, true)
        return SceneIcons.address(id, folder, simpleDisplay, SceneIcons.nextCounter())
    }
}
