import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Qt.labs.settings 1.0
import Brask.qel 1.0
import "../../Controls"
import "../../Dialog"
import "../../Js/Tutorial.js" as Tutorial
import "SceneSettingsLogic.js" as Logic
import "../../Js/SceneIcons.js" as SceneIcons

// The scenes of the project, as names with small icons or as pictures of the scenes ("Switch
// icons"). Scenes are made and set up through the scene settings dialog, each in one undo step.
TreeListPane {
    id: sceneList
    objectName: "sceneList"
    dataType: ProjectData.DataTypeScene
    title: qsTr("Scene list")
    newItemName: function() { return ProjectData.getVacantSceneName("scene", 3) }
    createHandler: function() { addUpdateScene(selectedItem(), -1) }

    readonly property int itemId: selectedIdList.length > 0 ? selectedIdList[0] : -1
    // The scene the Scene tab edits: the current row's, or the first selected one's.
    property int sceneId: -1
    // false: rows show the scenes' pictures; true: names with small icons.
    property bool simpleDisplay: false
    property alias settingsDialog: settingsDialog
    signal settingUpdated()

    treeListView.simpleDisplay: simpleDisplay
    treeListView.shrinkIconUpdated: true
    treeListView.getIconFilename: iconOf
    settingsMenuText: qsTr("Scene settings")
    settingsEnabled: isScene(itemId) && selectedIdList.length === 1
    settingsHandler: function() {
        Tutorial.report("onActionTriggered", "SceneSettings")
        addUpdateScene(null, itemId)
    }

    onSceneIdChanged: settingUpdated()
    onSelectedIdListChanged: sceneId = selectedIdList.length > 0 ? selectedIdList[0] : -1
    Connections {
        target: sceneList.treeListView
        function onItemIdChanged() { sceneList.sceneId = sceneList.treeListView.itemId }
    }

    // The project was closed.
    function unload() {
        treeListView.focusId = -1
        sceneId = -1
        settingsDialog.sceneId = -1
        selectedIdList = []
    }

    // The project was just opened: the rows, and the scene chosen in it, if any.
    function refreshOnLoaded() {
        treeListView.refreshPartial()
        if (focusId >= 0)
            focusOn()
    }

    Settings {
        category: "SceneList.root"
        property alias simpleDisplay: sceneList.simpleDisplay
    }

    function isScene(id) {
        return id >= 0 && treeListModel.exists(id) && ProjectData.getSceneDataValue(id, "folder") !== true
    }

    function iconOf(id, folder) {
        if (!folder && !simpleDisplay && hasWindow())
            applicationWindow.refreshSceneIcon(id, true)
        return SceneIcons.address(id, folder, simpleDisplay, SceneIcons.nextCounter())
    }

    function switchIcons() {
        simpleDisplay = !simpleDisplay
    }

    // The selected scene's row when exactly one is selected, else null.
    function selectedItem() {
        return selectedIdList.length === 1 ? treeListModel.getModelIndexById(selectedIdList[0]) : null
    }

    // index: where a new scene goes (the top row of the view when null); sceneId -1 adds a scene.
    function addUpdateScene(index, sceneId) {
        var adding = sceneId < 0
        if (!adding) {
            if (!isScene(sceneId))
                return
            settingsDialog.nameHandler = withValidName
            settingsDialog.changeHandler = applySceneChange
            settingsDialog.open(sceneId)
            return
        }
        var place = index && index.valid ? index : treeListView.indexAt(-1, -1)
        settingsDialog.createHandler = function(name, pairs, writeEffects) {
            return createScene(place, name, pairs, writeEffects)
        }
        settingsDialog.openNew(newItemName())
    }

    // Runs proceed with the name: a name another scene holds asks for the valid one first, and
    // No runs nothing. Answers whether proceed ran at once.
    function withValidName(name, proceed) {
        var valid = ProjectData.getValidSceneName(name)
        if (valid === name || !hasWindow()) {
            proceed(valid)
            return true
        }
        applicationWindow.confirm(kind.renameTitle, kind.renameText.arg(valid).arg(name), function(answer) {
            if (answer === 1)
                proceed(valid)
        }, sceneList)
        return false
    }

    // The dialog stays open while the name is asked about.
    function createScene(place, name, pairs, writeEffects) {
        return withValidName(name, function(valid) {
            settingsDialog.sceneName = valid
            if (applyNewScene(place, valid, pairs, writeEffects))
                settingsDialog.close()
        })
    }

    // writeEffects(id), when given, puts the filter effects chosen for the scene into it. The
    // Scene tab lets go of its scene meanwhile.
    function applyNewScene(place, name, pairs, writeEffects) {
        var keptSceneId = sceneId
        sceneId = -1
        var id = addScene(place, name, pairs, writeEffects)
        sceneId = keptSceneId
        if (id < 0)
            return true
        if (keptSceneId >= 0)
            treeListModel.updateItem(keptSceneId)
        treeListView.refreshPartial()
        treeListView.scrollBottom()
        focusTimer.sceneId = id
        focusTimer.restart()
        refreshPicture(id)
        settingUpdated()
        return true
    }

    // A configured scene's settings are written while the Scene tab lets go of its scene; the
    // scene is chosen again once the rows are laid out.
    function applySceneChange(id, write) {
        var keptSceneId = sceneId
        sceneId = -1
        write()
        sceneId = keptSceneId
        if (keptSceneId >= 0)
            treeListModel.updateItem(keptSceneId)
        focusTimer.sceneId = id
        focusTimer.restart()
    }

    // The new scene's id, -1 when it could not be made (nothing of it is then left).
    function addScene(place, name, pairs, writeEffects) {
        UndoRedo.beginSequence("addScene")
        var id = treeListModel.addItem(place, name)
        if (id >= 0) {
            UndoRedo.requestRefreshScene(id, -1, false)
            if (writeEffects)
                writeEffects(id)
            Logic.writeChanged(function(key, v) { ProjectData.setSceneDataValue(id, key, v) },
                               function(key) { return ProjectData.getSceneDataValue(id, key) }, pairs)
            UndoRedo.requestRefreshScene(id, -1, true)
        }
        UndoRedo.endSequence()
        if (id < 0) {
            UndoRedo.rollBackLastSequence()
            if (hasWindow())
                applicationWindow.alert(qsTr("Failed to add an item."), null, sceneList)
        }
        return id
    }

    // The view takes the new scene once the rows it was added to are laid out.
    Timer {
        id: focusTimer
        property int sceneId: -1
        interval: 100
        onTriggered: {
            sceneList.treeListView.autoActiveFocusOneShot = true
            sceneList.treeListView.focusOn(sceneId)
        }
    }

    // The picture of the scene after a change of it.
    function refreshPicture(sceneId) {
        if (hasWindow() && sceneId >= 0)
            applicationWindow.refreshSceneIcon(sceneId, false)
    }

    function saveSceneAsImage(sceneId) {
        if (!isScene(sceneId))
            return
        imageFiles.selectImageToSave(function(path) {
            applicationWindow.captureSceneImage(sceneId, -1, function(arg, captured) {
                if (!captured || !ProjectData.saveSceneImageCacheToFile(sceneId, path))
                    applicationWindow.alert(qsTr("Failed to save"), null, sceneList)
            }, null, {})
        })
    }

    FileSelectDialog { id: imageFiles }

    SceneSettingsDialog {
        id: settingsDialog
        objectName: "sceneListSettingsDialog"
        onApplied: {
            if (!isNew) {
                sceneList.treeListView.refreshPartial()
                sceneList.refreshPicture(sceneId)
                sceneList.settingUpdated()
            }
        }
    }

    Q.MenuItem {
        id: saveImageMenuItem
        objectName: "saveSceneImageItem"
        text: qsTr("Save scene as image file")
        enabled: sceneList.selectedIdList.length === 1 && sceneList.isScene(sceneList.itemId)
        onTriggered: {
            Tutorial.report("onActionTriggered", "SaveSceneAsImageFile")
            sceneList.saveSceneAsImage(sceneList.itemId)
        }
    }

    Q.MenuItem {
        id: switchIconsMenuItem
        objectName: "switchIconsItem"
        text: qsTr("Switch icons")
        onTriggered: {
            Tutorial.report("onActionTriggered", "SwitchIcons")
            sceneList.switchIcons()
        }
    }

    leadingTools: Component {
        Row {
            spacing: 4
            Q.Button {
                objectName: "sceneSettingsButton"
                text: qsTr("Settings")
                tooltip: qsTr("Settings")
                enabled: sceneList.settingsEnabled
                onClicked: {
                    Tutorial.report("onButtonClicked", "SceneSettings")
                    sceneList.addUpdateScene(null, sceneList.itemId)
                }
            }
            Q.Button {
                objectName: "switchIconsButton"
                text: qsTr("Icons")
                tooltip: qsTr("Switch icons")
                checkable: true
                checked: !sceneList.simpleDisplay
                onClicked: {
                    Tutorial.report("onButtonClicked", "SwitchIcons")
                    sceneList.switchIcons()
                }
            }
        }
    }

    // The picture of a scene before its settings, and "Switch icons" after them, above the start.
    Component.onCompleted: {
        var settingsAt = menuIndex("settingsMenuItem")
        contextMenu.insertItem(settingsAt, saveImageMenuItem)
        contextMenu.insertItem(settingsAt + 2, switchIconsMenuItem)
    }

    function menuIndex(name) {
        for (var i = 0; i < contextMenu.items.length; i++) {
            if (contextMenu.items[i].objectName === name)
                return i
        }
        return contextMenu.items.length
    }
}
