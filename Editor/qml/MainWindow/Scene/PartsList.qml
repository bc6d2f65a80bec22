import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../Controls"
import "../../Singletons"
import "../../QtControls" as QC
import "../Object"

// What can be placed in the chosen scene, one tab each: the tiles of the scene's tilesets, the
// player start point and the project's objects, the eight physics kinds (with the switch that
// runs the scene's physics in the test play), and the cameras, courses, slopes and loops. The
// last pick in a part tab is placed by the next press on the canvas in any part tab. It only
// offers them; it never changes the objects.
QC.TabView {
    id: partsList
    objectName: "ScenePartsTilesetObjectPhysicsOthers"
    // The scene list of the page: sceneList.sceneId is the scene edited.
    property var sceneList: null
    readonly property int sceneId: sceneList ? sceneList.sceneId : -1
    // The tabs' contents, set by each as it is made.
    property var sceneTilesetList: null
    property var partsObjectList: null
    property var partsPhysicsList: null
    property var partsOthersList: null
    property var simulationButton: null
    // The tiles the canvas marks blinking, as the tileset tab holds them.
    readonly property int emphasisTilesetId: sceneTilesetList ? sceneTilesetList.emphasisTilesetId : -1
    readonly property rect emphasisRect: sceneTilesetList ? sceneTilesetList.emphasisRect : Qt.rect(-1, -1, 0, 0)
    readonly property int tabTileset: 0
    readonly property int tabObject: 1
    readonly property int tabPhysics: 2
    readonly property int tabOthers: 3
    // The part tabs count as Gui.ItemTypeSceneObject, ItemTypeScenePhysics and
    // ItemTypeSceneOthers; the tileset tab offers no part.
    readonly property int itemType: currentIndex
    // What a press on the canvas places from every part tab, until a new choice in a list or
    // the pick is taken back: the object id (99999999 the start point) or the kind, and its item
    // type; -1 for none.
    readonly property int pickedId: objectPick >= 0 ? objectPick : kindPick
    readonly property int pickedType: objectPick >= 0 ? Gui.ItemTypeSceneObject : kindPick >= 0 ? kindType : -1
    readonly property int objectPick: partsObjectList ? partsObjectList.objectId : -1
    property int kindPick: -1
    // Gui.ItemTypeScenePhysics or ItemTypeSceneOthers, the list of the kind picked.
    property int kindType: -1
    // A physics report of the test play was written into the scene.
    signal physicsUpdated()
    // The object tab switched between object marks and motion pictures.
    signal objectIconTypeChanged()
    // The user clicked a row of the list of that item type: the host shows its parts.
    signal kindListClicked(int itemType)

    function focusTab(tab) {
        if (tab >= tabTileset && tab <= tabOthers)
            currentIndex = tab
    }
    function clearPick() {
        clearObjectPick()
        kindPick = -1
    }
    function clearObjectPick() {
        if (!partsObjectList)
            return
        // A pick still on its way to the list would come back after it was taken back.
        partsObjectList.treeListView.dropFocusRequests()
        partsObjectList.setSelectedIdList([])
    }
    // A kind of the physics or the others list replaces the pick before; the other list shows
    // no chosen row.
    function chooseKind(type, kind) {
        clearObjectPick()
        var other = type === Gui.ItemTypeScenePhysics ? partsOthersList : partsPhysicsList
        if (other)
            other.clearSelection()
        kindType = type
        kindPick = kind
    }
    // A kind from the fixed catalogue of the tab, as the canvas's test hooks pick it.
    function pickKind(kind) { chooseKind(itemType, kind) }
    // An object chosen replaces the kind picked.
    onObjectPickChanged: if (objectPick >= 0) kindPick = -1
    // Escape in the lists takes the pick back before the canvas places it.
    Keys.onEscapePressed: escapePick(event)
    function escapePick(event) {
        event.accepted = pickedId >= 0
        if (event.accepted)
            clearPick()
    }
    // A pick taken back elsewhere (after placing, by an object chosen) shows as no selection.
    onKindPickChanged: {
        if (kindPick >= 0)
            return
        var list = kindType === Gui.ItemTypeScenePhysics ? partsPhysicsList
                 : kindType === Gui.ItemTypeSceneOthers ? partsOthersList : null
        if (list)
            list.clearSelection()
    }

    // Every tab is made at once: the canvas paints with the tileset tab's pick while another
    // tab shows.
    Q.Tab {
        title: qsTr("Tileset")
        active: true
        SceneTilesetList {
            sceneList: partsList.sceneList
            Component.onCompleted: partsList.sceneTilesetList = this
        }
    }
    Q.Tab {
        title: qsTr("Object")
        active: true
        PartsObjectList {
            Component.onCompleted: partsList.partsObjectList = this
            onItemClicked: partsList.kindListClicked(Gui.ItemTypeSceneObject)
            onIconTypeChanged: partsList.objectIconTypeChanged()
        }
    }
    Q.Tab {
        title: qsTr("Physics")
        active: true
        Item {
            id: physicsTab
            // The simulation runs only while the physics kinds are shown.
            onVisibleChanged: if (!visible) simulation.stop()

            ObjectPhysicsSimulation {
                id: simulation
                objectName: "sceneSimulation"
                link: PlayerPhysicsLink { container: partsList }
                sceneId: partsList.sceneId
                onApplied: partsList.physicsUpdated()
            }
            PartsPhysicsList {
                anchors { fill: parent; bottomMargin: simulationBar.height }
                Component.onCompleted: partsList.partsPhysicsList = this
                onItemClicked: {
                    partsList.chooseKind(Gui.ItemTypeScenePhysics, physicsTypeId)
                    partsList.kindListClicked(Gui.ItemTypeScenePhysics)
                }
            }
            // Under the physics kinds: the switch that runs the scene's physics in the test play.
            Row {
                id: simulationBar
                anchors { left: parent.left; leftMargin: 4; bottom: parent.bottom }
                height: 32
                spacing: 6
                Text {
                    text: qsTr("Physics simulation:")
                    color: Theme.normalText
                    anchors.verticalCenter: parent.verticalCenter
                }
                Rectangle {
                    objectName: "simulationButton"
                    width: 48
                    height: 24
                    radius: 4
                    border { color: "black"; width: 1 }
                    color: simulation.running ? "#40c040" : "#808080"
                    anchors.verticalCenter: parent.verticalCenter
                    Component.onCompleted: partsList.simulationButton = this
                    Text {
                        anchors.centerIn: parent
                        text: simulation.running ? qsTr("ON") : qsTr("OFF")
                        color: "black"
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: partsList.sceneId >= 0
                        onClicked: {
                            TutorialManager.onButtonClicked("Simulation")
                            if (simulation.running)
                                simulation.stop()
                            else
                                simulation.start()
                        }
                    }
                }
            }
        }
    }
    Q.Tab {
        title: qsTr("Others")
        active: true
        PartsOthersList {
            Component.onCompleted: partsList.partsOthersList = this
            onItemClicked: {
                partsList.chooseKind(Gui.ItemTypeSceneOthers, othersTypeId)
                partsList.kindListClicked(Gui.ItemTypeSceneOthers)
            }
        }
    }
}
