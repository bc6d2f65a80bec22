import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../QtControls" as C
import QtQuick.Layouts 1.15
import Brask.qel 1.0
import "../Js/Tutorial.js" as Tutorial
import "../Js/ListIcons.js" as ListIcons
import "../Dialog"

// One collection of the open project as a tree with its toolbar and menu: add, add folder,
// rename, copy, cut, paste and delete, each one undo step. The tree follows the project after
// every edit, undo and load. What differs between the kinds of list comes from kindSettings().
Item {
    id: pane
    // Nothing of the pane draws over the page beside it.
    clip: true
    property alias dataType: treeModel.dataType
    property alias treeListModel: treeModel
    property alias treeListView: treeView
    property alias contextMenu: contextMenu
    property string title: ""
    // A vacant name for a new item; null: the pane offers no "Add".
    property var newItemName: null
    // Runs "Add" in place of the pane's own addItem, e.g. through a settings dialog; null: addItem.
    property var createHandler: null
    // The settings entry of a kind of list, last in its menu; no handler: none.
    property string settingsMenuText: ""
    property bool settingsEnabled: false
    property var settingsHandler: null
    // Buttons of a kind of list that come first in the toolbar; null: none.
    property Component leadingTools: null
    // Deletes (ids, confirm) in place of the pane's own deletion; null: the pane's.
    property var deleteHandler: null
    // The flow page's scene list: no toolbar, no editing, one row at a time, only "Set to a
    // start scene", and rows dragged out onto the flow instead of moved.
    property bool flowSceneList: false
    // Adding, copying and deleting from this list (its toolbar and Edit menu roles).
    property bool editable: !flowSceneList
    property bool renamable: !flowSceneList
    // Scene part and portal lists offer the layers of this scene to choose from (-1: none).
    property int layerSceneId: -1
    // The layer choice shows while the scene has layers to choose from, unless a pane always shows it.
    property bool layerChoiceShown: layerNameList.length > 1
    // Whether "Add folder" can be chosen in the menu now.
    property bool addFolderEnabled: true
    // The chosen layer, -1 for all layers.
    property int layerIndex: -1
    property var layerNameList: []
    // Texts and sequence names that differ from those of the data type.
    property var kindOverrides: ({})
    readonly property int focusId: treeView.focusId
    readonly property var kind: kindSettings(dataType, kindOverrides)
    // The selected ids in tree order, without the root folder.
    property var selectedIdList: []
    readonly property bool hasSelection: selectedIdList.length > 0
    readonly property bool copyable: hasSelection && kind.clipboard !== "" && treeModel.isCopyable(selectedIdList)
    readonly property bool deleteable: hasSelection && treeModel.isDeleteable(selectedIdList)
    // The width the tool bar's buttons need to show their texts whole.
    readonly property real toolBarImplicitWidth: toolRow.implicitWidth

    signal nameChanged(int id)
    // The view's own reports, passed on: a click on a row, a row's or every row's flags
    // changed from the tree, rows moved by a drag, and every selection change (folders too).
    signal itemClicked(int itemId)
    signal itemUpdated(int itemId)
    signal itemsUpdated()
    signal treeItemMoved()
    signal selectedIdListChanged2(var idList)
    // The screen flow's start moved to another scene.
    signal startLinkChanged()
    // A drawing-mode key pressed in the scene list, for the scene canvas.
    signal drawModeChanged(int drawMode)

    // Texts, undo sequence names and project operations of each kind of list.
    function kindSettings(type, overrides) {
        var none = { "clipboard": "", "copy": "", "paste": "", "valueGetter": "", "validName": "",
                     "item": "TreeItem", "renameItem": "", "renameMasksInput": true, "deleteButtonAlways": false, "fixedId": null, "importText": "", "exportText": "", "menuTitle": qsTr("Menu"), "addText": qsTr("Add"), "addReport": "CreateItem",
                     "addButtonText": qsTr("Add"), "folderButtonText": qsTr("Folder"), "toolBarHeight": -1,
                     "renameTitle": qsTr("Name change"), "renameText": qsTr("There is the same name.\nChange %2 to %1 ?") }
        function settings(values) {
            var result = {}
            for (var key in none)
                result[key] = none[key]
            for (key in values)
                result[key] = values[key]
            for (key in overrides)
                result[key] = overrides[key]
            return result
        }
        switch (type) {
        case ProjectData.DataTypeScene:
            return settings({ "item": "Scene", "importText": qsTr("Import scene"), "exportText": qsTr("Export scene"), "fixedId": Gui.MenuSceneId, "clipboard": "Scene/ItemList", "copy": "copySceneList",
                              "paste": "pasteSceneList", "valueGetter": "getSceneDataValue",
                              "validName": "getValidSceneName", "menuTitle": qsTr("Scene Menu"),
                              "addText": qsTr("Add scene"), "renameTitle": qsTr("Scene name change"),
                              "renameText": qsTr("There is the same scene name.\nChange %2 to %1 ?") })
        case ProjectData.DataTypeObject:
            return settings({ "item": "Object", "importText": qsTr("Import object"), "exportText": qsTr("Export object"), "clipboard": "Object/ItemList", "copy": "copyObjectList",
                              "paste": "pasteObjectList", "valueGetter": "getObjectDataValue",
                              "validName": "getValidObjectName", "menuTitle": qsTr("Object Menu"),
                              "addText": qsTr("Add object"), "renameTitle": qsTr("Object name change"),
                              "renameText": qsTr("There is the same object name.\nChange %2 to %1 ?") })
        case ProjectData.DataTypeAnimation:
            return settings({ "item": "Animation", "importText": qsTr("Import animation"), "exportText": qsTr("Export animation"), "clipboard": "Animation/ItemList", "copy": "copyAnimationList",
                              "paste": "pasteAnimationList", "valueGetter": "getAnimationDataValue",
                              "validName": "getValidAnimationName", "menuTitle": qsTr("Animation Menu"),
                              "addText": qsTr("Add animation"), "addReport": "AddAnimation",
                              "renameTitle": qsTr("Animation name change"),
                              "renameText": qsTr("There is the same animation name.\nChange %2 to %1 ?") })
        case ProjectData.DataTypeTileset:
            return settings({ "item": "Tileset", "deleteButtonAlways": true, "importText": qsTr("Import tileset"), "exportText": qsTr("Export tileset"), "clipboard": "Tileset/ItemList", "copy": "copyTilesetList",
                              "paste": "pasteTilesetList", "valueGetter": "getTilesetDataValue",
                              "validName": "getValidTilesetName", "menuTitle": qsTr("Tileset Menu"),
                              "addText": qsTr("Add tileset"), "renameTitle": qsTr("Tileset name change"),
                              "renameText": qsTr("There is the same tileset name.\nChange %2 to %1 ?") })
        case ProjectData.DataTypeTransitionPortal:
            return settings({ "item": "Portal", "deleteButtonAlways": true, "renameItem": "TransitionPortal", "clipboard": "Portal/ItemList", "copy": "copyPortalList",
                              "paste": "pastePortalList", "valueGetter": "getTransitionPortalValue",
                              "validName": "getValidTransitionPortalName", "menuTitle": qsTr("Portal Menu"),
                              "addText": qsTr("Add portal"), "renameTitle": qsTr("Portal name change"),
                              "renameText": qsTr("There is the same portal name.\nChange %2 to %1 ?") })
        case ProjectData.DataTypeScenePart:
            return settings({ "item": "ScenePart", "renameMasksInput": false, "menuTitle": qsTr("Scene object Menu"),
                              "renameTitle": qsTr("Scene object name change"),
                              "renameText": qsTr("There is the same object name.\nChange %2 to %1 ?") })
        case ProjectData.DataTypePlugin:
            return settings({ "item": "Plugin", "deleteButtonAlways": true, "valueGetter": "getPluginDataValue",
                              "validName": "getValidPluginName", "menuTitle": qsTr("Plugin menu"),
                              "addText": qsTr("Add plugin"), "addButtonText": qsTr("Add plugin"),
                              "folderButtonText": qsTr("Add folder"), "toolBarHeight": 30,
                              "renameTitle": qsTr("Plugin name change"),
                              "renameText": qsTr("There is the same plugin name.\nChange %2 to %1 ?") })
        default:
            return settings({})
        }
    }

    // "All layers" first, then the scene's layers in order.
    function updateLayerChoice() {
        var names = []
        if (layerSceneId >= 0) {
            names.push(qsTr("All layers"))
            var count = ProjectData.getSceneDataValue(layerSceneId, "layerCount") || 0
            for (var i = 0; i < count; i++)
                names.push(ProjectData.getSceneLayerName(layerSceneId, i))
        }
        layerNameList = names
        if (layerIndex >= names.length - 1)
            layerIndex = -1
        layerInput.currentIndex = layerIndex + 1
    }

    function chooseLayer(index) {
        if (index >= -1 && index < layerNameList.length - 1)
            layerIndex = index
    }

    onLayerSceneIdChanged: updateLayerChoice()
    // Items made elsewhere while the pane was hidden come in when it is shown.
    onVisibleChanged: {
        if (!visible)
            return
        treeView.refreshPartial()
        updateLayerChoice()
    }

    function hasWindow() { return typeof applicationWindow !== "undefined" && applicationWindow !== null }

    function refresh() { treeView.refresh() }
    // The model reads the project afresh and the view its rows.
    function rebuild() {
        treeModel.refresh()
        treeView.refresh()
    }
    function refreshPartial() { treeView.refreshPartial() }
    function focusOn() { treeView.focusOn(treeView.focusId) }
    function setSelectedIdList(idList) { treeView.setSelectedIdList(idList) }

    // A failed add takes back what it recorded, and nothing before it. fill(id) sets the new
    // item's values inside the same undo step.
    // name: the item's name, the next vacant one when not given.
    function addItem(fill, name) {
        if (newItemName === null)
            return -1
        var place = treeModel.getModelIndexById(treeView.focusId)
        UndoRedo.beginSequence("add" + kind.item)
        var id = treeModel.addItem(place, name !== undefined ? name : newItemName())
        if (id >= 0 && typeof fill === "function")
            fill(id)
        UndoRedo.endSequence()
        if (id < 0) {
            UndoRedo.rollBackLastSequence()
            if (hasWindow())
                applicationWindow.alert(qsTr("Failed to add an item."), null, pane)
            return id
        }
        treeView.refreshPartial()
        treeView.autoActiveFocusOneShot = true
        treeView.focusOn(id)
        return id
    }

    // A portal placed from the portal area view, with that area's scene, layer and position.
    function addPortal(areaIndex, sceneId, layerIndex, x, y) {
        if (dataType !== ProjectData.DataTypeTransitionPortal)
            return -1
        return addItem(function(id) {
            var values = { "sceneId": sceneId, "layerIndex": layerIndex, "x": x, "y": y }
            for (var name in values)
                ProjectData.setTransitionPortalAreaValue(id, areaIndex, name, values[name])
        })
    }

    // The model index of the view's current row, null when there is none.
    function currentRowIndex() { return treeView.focusId >= 0 ? treeModel.getModelIndexById(treeView.focusId) : null }

    function addFolder() {
        return treeView.addFolder(treeModel.getModelIndexById(treeView.focusId))
    }

    // Deletes the ids in one undo step; with confirm, only after the user says yes.
    function deleteIdList(ids, confirm) {
        if (ids.length === 0)
            return false
        var run = function() {
            UndoRedo.beginSequence("delete" + kind.item)
            treeView.deleteIdList(ids)
            UndoRedo.endSequence()
        }
        if (!confirm || !hasWindow()) {
            run()
            return true
        }
        var names = ids.map(nameOf)
        applicationWindow.confirmDataDelete(names.join(", "), function(answer) { if (answer === 1) run() }, pane)
        return true
    }

    function nameOf(id) {
        return kind.valueGetter !== "" ? ProjectData[kind.valueGetter](id, "name")
                                       : treeModel.data(treeModel.getModelIndexById(id), treeModel.RoleName)
    }

    function deleteSelected(confirm) {
        var ids = selectedIdList.filter(function(id) { return id >= 0 })
        if (ids.length === 0 || !treeModel.isDeleteable(ids))
            return false
        if (deleteHandler)
            return deleteHandler(ids, confirm === true)
        return deleteIdList(ids, confirm === true)
    }

    // A kind names its ProjectData operation, or gives a function where it needs more.
    function copySelected() {
        if (!copyable)
            return
        if (typeof kind.copy === "function")
            kind.copy(selectedIdList)
        else
            ProjectData[kind.copy](selectedIdList)
    }

    // The copy, then the deletion without a question: one guard for both.
    function cutSelected() {
        if (!copyable || !deleteable)
            return false
        copySelected()
        return deleteHandler ? deleteHandler(selectedIdList, false) : deleteIdList(selectedIdList, false)
    }

    // After (or into) the target; by default the first chosen row.
    function paste(targetId) {
        if (kind.clipboard === "" || ProjectData.mimeType !== kind.clipboard)
            return []
        var target = targetId !== undefined ? targetId : hasSelection ? selectedIdList[0] : -1
        UndoRedo.beginSequence("paste" + kind.item + "List")
        var ids = typeof kind.paste === "function" ? kind.paste(target) : ProjectData[kind.paste](target)
        UndoRedo.endSequence()
        treeView.refreshPartial()
        if (ids.length > 0)
            treeView.setSelectedIdList(ids)
        return ids
    }

    readonly property bool exchangeable: editable && kind.importText !== ""
    // A folder as the current row exports nothing; the menu scene stays in its project.
    readonly property bool exportable: exchangeable && hasSelection && !treeView.currentIsFolder
            && selectedIdList.indexOf(kind.fixedId) < 0

    function importItems() {
        if (!exchangeable)
            return
        importDialog.callback = function(ids) {
            treeView.refreshPartial()
            if (ids.length > 0)
                treeView.setSelectedIdList(ids)
        }
        importDialog.startSelectingExportedFile()
    }

    function exportItems() {
        if (!exportable)
            return
        exportDialog.itemIdList = selectedIdList
        exportDialog.visible = true
    }

    property alias importDialog: importDialog
    property alias exportDialog: exportDialog
    ImportDialog { id: importDialog; type: pane.dataType }
    ExportDialog { id: exportDialog; type: pane.dataType }

    // Names an item inside the undo step the caller has open.
    function setItemName(id, name) {
        treeModel.changeItemName(treeModel.getModelIndexById(id), name)
        treeModel.updateName(id, name)
        nameChanged(id)
    }

    // The selected row's display item opens its edit field; the menu entry has judged that the
    // row may be renamed.
    function renameSelected() {
        var row = treeView.selectedMouseArea
        if (row === null || row.id() !== treeView.itemId)
            row = treeView.getItemById(treeView.itemId)
        if (row !== null)
            row.startEditName()
    }

    // A name another item of the kind holds asks whether to take the valid one instead.
    function rename(index, text) {
        var id = treeModel.data(index, treeModel.RoleId)
        var apply = function(name) {
            UndoRedo.beginSequence("change" + (kind.renameItem || kind.item) + "Name")
            setItemName(id, name)
            UndoRedo.endSequence()
            // The rows take the new order of names; the key that ended the rename must not reach
            // the window before they settle. A scene part keeps its place by its name.
            if (!kind.renameMasksInput)
                return
            treeModel.refreshPartial()
            if (hasWindow())
                applicationWindow.disableDelayEnable()
        }
        // A kind names its ProjectData look-up, or gives a function where the look-up needs more.
        var valid = typeof kind.validName === "function" ? kind.validName(text)
                  : kind.validName !== "" ? ProjectData[kind.validName](text) : text
        if (valid === text || !hasWindow()) {
            apply(valid)
            return
        }
        applicationWindow.confirm(kind.renameTitle, kind.renameText.arg(valid).arg(text), function(answer) {
            if (answer === 1)
                apply(valid)
        }, pane)
    }

    // A scene that may start the screen flow: not a folder and not the menu scene.
    function canStartScene(sceneId) {
        return dataType === ProjectData.DataTypeScene && sceneId >= 0 && sceneId !== Gui.MenuSceneId
                && treeModel.exists(sceneId) && ProjectData.getSceneDataValue(sceneId, "folder") !== true
    }

    // The flow screen of a scene not yet on the flow is made first, as its own step: an undo
    // of the start link leaves it on the flow.
    function setStartScene(sceneId) {
        if (!canStartScene(sceneId))
            return false
        var screenId = ProjectData.makeAndGetTransitionFlowScreenIdBySceneId(sceneId)
        UndoRedo.beginSequence("setLinkFromStart")
        if (screenId >= 0)
            ProjectData.setTransitionFlowScreenValue(screenId, "start", true)
        UndoRedo.endSequence()
        treeView.refreshPartial()
        if (screenId < 0) {
            if (hasWindow())
                applicationWindow.alert(qsTr("The screen flow has no start to link from."), null, pane)
            return false
        }
        startLinkChanged()
        return true
    }

    TreeListModel { id: treeModel }

    Connections {
        target: ProjectData
        function onProjectLoadedChanged() { pane.rebuild() }
    }
    Connections {
        target: UndoRedo
        function onCanUndoChanged() { treeView.refreshPartial() }
        function onCanRedoChanged() { treeView.refreshPartial() }
    }

    // The entries the main window's Edit menu triggers while this tree has the focus.
    Q.Menu {
        id: contextMenu
        objectName: pane.objectName + "Popup"
        title: pane.kind.menuTitle
        property var addFolderMi: pane.editable ? addFolderItem : null
        property var addItemMi: pane.editable && pane.newItemName !== null ? addItemItem : null
        property var copyMi: pane.editable && pane.kind.clipboard !== "" ? copyItem : null
        property var cutMi: pane.editable && pane.kind.clipboard !== "" ? cutItem : null
        property var pasteMi: pane.editable && pane.kind.clipboard !== "" ? pasteItem : null
        property var deleteMi: pane.editable ? deleteItem : null
        property var exportMi: pane.exchangeable ? exportItem : null
        property var importMi: pane.exchangeable ? importItem : null
        property var activeFocusItem: null

        Q.MenuItem {
            id: addFolderItem
            text: qsTr("Add folder")
            visible: pane.editable
            enabled: pane.addFolderEnabled
            onTriggered: pane.addFolder()
        }
        Q.MenuItem {
            id: addItemItem
            text: pane.kind.addText
            visible: pane.editable && pane.newItemName !== null
            onTriggered: pane.createHandler ? pane.createHandler() : pane.addItem(null)
        }
        Q.MenuItem {
            id: copyItem
            text: qsTr("Copy")
            visible: pane.editable && pane.kind.clipboard !== ""
            enabled: pane.copyable
            onTriggered: pane.copySelected()
        }
        Q.MenuItem {
            id: cutItem
            text: qsTr("Cut")
            visible: pane.editable && pane.kind.clipboard !== ""
            enabled: pane.copyable && pane.deleteable
            onTriggered: pane.cutSelected()
        }
        Q.MenuItem {
            id: pasteItem
            text: qsTr("Paste")
            visible: pane.editable && pane.kind.clipboard !== ""
            enabled: ProjectData.mimeType === pane.kind.clipboard && pane.kind.clipboard !== ""
            onTriggered: pane.paste()
        }
        Q.MenuItem {
            id: deleteItem
            text: qsTr("Delete")
            visible: pane.editable
            enabled: pane.deleteable
            onTriggered: pane.deleteSelected(true)
        }
        Q.MenuItem {
            text: qsTr("Change name")
            visible: pane.renamable
            enabled: pane.selectedIdList.length === 1 && treeView.canRename(pane.selectedIdList[0])
            onTriggered: {
                Tutorial.report("onActionTriggered", "ChangeName")
                pane.renameSelected()
            }
        }
        Q.MenuItem {
            id: importItem
            text: pane.kind.importText
            visible: pane.exchangeable
            onTriggered: pane.importItems()
        }
        Q.MenuItem {
            id: exportItem
            text: pane.kind.exportText
            visible: pane.exchangeable
            enabled: pane.exportable
            onTriggered: pane.exportItems()
        }
        Q.MenuItem {
            objectName: "settingsMenuItem"
            text: pane.settingsMenuText
            visible: pane.settingsHandler !== null
            enabled: pane.settingsEnabled
            onTriggered: pane.settingsHandler()
        }
        Q.MenuItem {
            objectName: "setStartSceneItem"
            text: qsTr("Set to a start scene")
            visible: pane.dataType === ProjectData.DataTypeScene
            enabled: pane.selectedIdList.length === 1 && pane.canStartScene(pane.selectedIdList[0])
            onTriggered: {
                Tutorial.report("onActionTriggered", "SetToStartScene")
                pane.setStartScene(pane.selectedIdList[0])
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 2

        TreeListView {
            id: treeView
            objectName: "treeListView"
            // The pane's own name, such as "sceneList", tells the tutorial which list it was.
            tutorialName: pane.objectName !== "" ? pane.objectName : objectName
            Layout.fillWidth: true
            Layout.fillHeight: true
            treeListModel: treeModel
            treeListViewTitle: pane.title
            contextMenu: contextMenu
            bottomToolbar: toolRow
            // Portals and plug-ins have their marks; other kinds set their own icons or keep the default ones.
            getIconFilename: pane.dataType === ProjectData.DataTypeTransitionPortal
                             ? function(id, folder) { return folder ? ListIcons.folder : "../../icon/portal.png" }
                             : pane.dataType === ProjectData.DataTypePlugin
                               ? function(id, folder) { return folder ? ListIcons.folder : "../../icon/plugin.png" } : null
            textChangedCallback: pane.rename
            // The menu scene keeps its name, and so do built-in switches and variables.
            nameChangeableCallback: function(id) { return id !== pane.kind.fixedId && !treeModel.isNameFixed(id) }
            nameChangeable: pane.renamable
            multiple: !pane.flowSceneList
            // A scene goes onto the flow once, and a folder never.
            dragKeys: pane.flowSceneList ? ["SceneList/Item"] : []
            draggableCallback: pane.flowSceneList ? function(id) {
                return ProjectData.getSceneDataValue(id, "folder") !== true && !ProjectData.isPlacedOnTransitionFlow(true, id)
            } : null
            onSelectedIdListChanged: {
                pane.selectedIdList = idList
                pane.selectedIdListChanged2(idList)
            }
            onItemClicked: pane.itemClicked(itemId)
            onItemUpdated: pane.itemUpdated(itemId)
            onItemsUpdated: pane.itemsUpdated()
            onTreeItemMoved: pane.treeItemMoved()
            Keys.onDeletePressed: if (pane.editable) pane.deleteSelected(true)
            Keys.onPressed: {
                // The scene list's letters choose how the scene canvas draws.
                var modes = { "D": Gui.DrawModePen, "S": Gui.DrawModeRectangle, "R": Gui.DrawModeBounding,
                              "E": Gui.DrawModeEraser, "F": Gui.DrawModeBucket }
                var letter = event.text.toUpperCase()
                if (pane.dataType !== ProjectData.DataTypeScene || !pane.editable || event.modifiers !== Qt.NoModifier
                        || !modes.hasOwnProperty(letter))
                    return
                Tutorial.report("onShortcutPressed", letter)
                pane.drawModeChanged(modes[letter])
                event.accepted = true
            }
        }

        // The leading tools have a line of their own, so that the row's buttons keep their texts.
        Loader { Layout.fillWidth: true; sourceComponent: pane.leadingTools; visible: pane.leadingTools !== null }
        // The layer choice and the filter have a line of their own, so that a narrow pane's
        // buttons leave them room.
        RowLayout {
            Layout.fillWidth: true
            visible: filterInput.visible || layerInput.visible
            C.ComboBox {
                id: layerInput
                objectName: "layerIndex"
                visible: pane.layerChoiceShown
                model: pane.layerNameList
                onActivated: pane.chooseLayer(index - 1)
            }
            Q.TextField {
                id: filterInput
                objectName: "treeFilterInput"
                Layout.fillWidth: true
                readonly property bool sceneParts: [ProjectData.DataTypeScenePart, ProjectData.DataTypeTransitionPortal]
                                                   .indexOf(pane.dataType) >= 0
                placeholderText: sceneParts ? qsTr("Filter by text") : qsTr("Input filtering text")
                // Names filter the switch, variable, scene part and portal trees.
                visible: [9, 10, 14, 15].indexOf(pane.dataType) >= 0
                onTextChanged: treeModel.filterText = text
            }
            Q.Button {
                objectName: "treeFilterClearButton"
                visible: filterInput.visible
                implicitWidth: 28
                text: "x"
                onClicked: {
                    Tutorial.report("onButtonClicked", "x")
                    filterInput.text = ""
                    // Scene parts are listed afresh, with every folder as it was first shown.
                    if (pane.dataType === ProjectData.DataTypeScenePart)
                        pane.rebuild()
                }
            }
        }
        // "Add folder" comes first; the scene list leads with "Add scene".
        GridLayout {
            id: toolRow
            objectName: "treeToolBar"
            readonly property bool addFirst: pane.dataType === ProjectData.DataTypeScene
            Layout.fillWidth: true
            // -1: as high as its buttons.
            Layout.preferredHeight: pane.kind.toolBarHeight
            visible: pane.editable
            Q.Button {
                objectName: "treeAddButton"
                Layout.column: toolRow.addFirst ? 0 : 1
                Layout.fillWidth: true
                Layout.minimumWidth: Math.min(implicitWidth, 64)
                text: pane.kind.addButtonText
                tooltip: pane.kind.addText
                visible: pane.editable && pane.newItemName !== null
                onClicked: {
                    Tutorial.report("onButtonClicked", pane.kind.addReport)
                    if (pane.createHandler)
                        pane.createHandler()
                    else
                        pane.addItem(null)
                }
            }
            Q.Button {
                objectName: "treeAddFolderButton"
                Layout.column: toolRow.addFirst ? 1 : 0
                Layout.fillWidth: true
                Layout.minimumWidth: Math.min(implicitWidth, 64)
                text: pane.kind.folderButtonText
                tooltip: qsTr("Add folder")
                visible: pane.editable
                onClicked: {
                    Tutorial.report("onButtonClicked", "AddFolder")
                    pane.addFolder()
                }
            }
            Q.Button {
                objectName: "treeDeleteButton"
                Layout.column: 2
                Layout.fillWidth: true
                Layout.minimumWidth: Math.min(implicitWidth, 64)
                text: qsTr("Delete")
                tooltip: qsTr("Delete")
                visible: pane.editable
                // Some kinds keep the button live; with nothing chosen it deletes nothing.
                enabled: pane.kind.deleteButtonAlways || pane.deleteable
                onClicked: {
                    Tutorial.report("onButtonClicked", "Delete")
                    pane.deleteSelected(true)
                }
            }
        }
    }

    Component.onCompleted: rebuild()
}
