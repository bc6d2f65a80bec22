import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as QC
import QtQuick.Layouts 1.15
import Qt.labs.settings 1.0
import Brask.qel 1.0
import "../../Controls"
import "../../Js/JsTool.js" as JsTool
import "../../Js/Tutorial.js" as Tutorial
import "TilesetPageLogic.js" as Logic

// The tileset page: the tileset list, the tileset image with its tile selection, and the basic,
// animation and gimmick settings of the selected tiles.
Item {
    id: page
    readonly property int region: Gui.RegionTileset
    property var focusOption: ({ "id": -1 })
    property var linkInfo: JsTool.gLinkInfo
    property int tilesetId: -1
    property var selection: []
    // The page's first width: the panes start from it and then keep what the user makes them.
    property real firstWidth: 0
    onWidthChanged: if (firstWidth === 0 && width > 0) firstWidth = width
    readonly property int listFirstWidth: 206

    function unload() {
        tilesetId = -1
        selection = []
        tilesetList.refresh()
        imageView.reload()
    }

    function refresh() {
        tilesetList.refresh()
        followLink(linkInfo)
    }

    // A jump link chooses the tileset (or tree entries) and the tab, and hands itself on to them.
    function followLink(link) {
        if (link && link.tilesetId !== undefined && link.tilesetId >= 0)
            tilesetList.treeListView.focusOn(link.tilesetId)
        else if (link && link.tilesetIdList !== undefined)
            tilesetList.treeListView.setSelectedIdList(link.tilesetIdList)
        // The tab's enabling follows the tileset's type, so the settings come first.
        updateSettings()
        // Tiles named by the link are selected once their tileset is shown.
        var tiles = Logic.linkedSelection(link)
        var linkedId = link && link.tilesetId !== undefined ? link.tilesetId : tilesetId
        if (tiles !== null && linkedId >= 0 && linkedId === tilesetId)
            selection = tiles
        linkedTiles = tiles !== null && linkedId !== tilesetId ? { "tilesetId": linkedId, "tiles": tiles } : null
        var tab = Logic.linkedTab(link)
        if (tab >= 0 && details.getTab(tab) && details.getTab(tab).enabled) {
            details.currentIndex = tab
            if (detail(tab))
                detail(tab).linkInfo = link
        }
        if (link)
            imageView.linkInfo = link
    }

    onLinkInfoChanged: if (visible) followLink(linkInfo)

    property int tilesetType: 0
    // Tiles a jump link named in a tileset still being chosen.
    property var linkedTiles: null

    // The detail tabs, each made when the page is; null before.
    function detail(index) {
        var tab = details.getTab(index)
        return tab ? tab.item : null
    }

    function reloadDetails() {
        for (var i = 0; i < details.count; i++) {
            if (detail(i))
                detail(i).reload()
        }
    }

    function updateSettings() {
        tilesetType = tilesetId >= 0 ? ProjectData.getTilesetDataValue(tilesetId, "tilesetType") : 0
        imageView.reload()
        reloadDetails()
    }

    onVisibleChanged: {
        if (visible)
            refresh()
    }

    // Runs proceed with the name to use: the chosen one when it is the tileset's own (oldName) or
    // no tileset holds it, else the valid one once the user agrees; No leaves the dialog open.
    function withValidName(name, oldName, proceed) {
        var valid = name === oldName ? name : ProjectData.getValidTilesetName(name)
        if (valid === name || !tilesetList.hasWindow())
            return proceed(valid)
        applicationWindow.confirm(qsTr("Tileset name change"),
                                  qsTr("There is the same tileset name.\nChange %2 to %1 ?").arg(valid).arg(name),
                                  function(answer) { if (answer === 1) proceed(valid) }, page)
        return -1
    }

    // A new tileset with the dialog's values, one undo step.
    function createTileset(pairs) {
        return withValidName(pairs[0][1], null, function(chosen) {
            settingsDialog.close()
            // The values join the add's own step.
            var inAddStep = { "beginSequence": function() {}, "endSequence": function() {} }
            return tilesetList.addItem(function(id) {
                Logic.applySettings(inAddStep, function(key, value) { ProjectData.setTilesetDataValue(id, key, value) },
                                    function(key) { return ProjectData.getTilesetDataValue(id, key) }, pairs.slice(1),
                                    function(previous) { ProjectData.updateTilesetPluginSetting(id, previous) })
            }, chosen)
        })
    }

    // The dialog's values for the tileset it shows, with the name checked as for a new one.
    function changeTileset(pairs) {
        var oldName = ProjectData.getTilesetDataValue(settingsDialog.tilesetId, "name")
        withValidName(pairs[0][1], oldName, function(chosen) {
            settingsDialog.applyChange([["name", chosen]].concat(pairs.slice(1)))
        })
    }

    TilesetSettingsDialog {
        id: settingsDialog
        onNewAccepted: page.createTileset(pairs)
        onChangeAccepted: page.changeTileset(pairs)
        onApplied: {
            tilesetList.treeListModel.updateName(tilesetId, ProjectData.getTilesetDataValue(tilesetId, "name"))
            page.updateSettings()
        }
    }

    // The settings of one tileset, from the menu or the list's Settings button.
    function addUpdateTileset(id) {
        Tutorial.report("onButtonClicked", "TilesetSettings")
        settingsDialog.open(id)
    }

    Q.MenuItem {
        id: settingsItem
        objectName: "tilesetSettingsItem"
        text: qsTr("Tileset settings")
        enabled: page.tilesetId >= 0 && tilesetList.selectedIdList.length === 1
        onTriggered: {
            Tutorial.report("onActionTriggered", "TilesetSettings")
            page.addUpdateTileset(page.tilesetId)
        }
    }

    Component.onCompleted: tilesetList.contextMenu.insertItem(tilesetList.contextMenu.items.length, settingsItem)

    // The pane widths the user chose stay for the next session.
    Settings {
        category: "Tileset.tilesetList"
        property alias width: tilesetList.width
    }
    Settings {
        category: "Tileset.tilesetImage"
        property alias width: imageView.width
    }

    Q.SplitView {
        anchors.fill: parent
        orientation: Qt.Horizontal

        TreeListPane {
            id: tilesetList
            objectName: "tilesetList"
            width: page.listFirstWidth
            Layout.minimumWidth: 200
            dataType: ProjectData.DataTypeTileset
            title: qsTr("Tileset list")
            newItemName: function() { return ProjectData.getVacantTilesetName("tile", 3) }
            createHandler: function() { settingsDialog.openNew(newItemName()) }
            leadingTools: Component {
                QC.Button {
                    objectName: "tilesetSettingsButton"
                    text: qsTr("Settings")
                    tooltip: qsTr("Tileset settings")
                    enabled: page.tilesetId >= 0 && tilesetList.selectedIdList.length === 1
                    onClicked: page.addUpdateTileset(page.tilesetId)
                }
            }
            // A folder, or more than one tileset, shows nothing.
            function chosenTileset() {
                return focusId >= 0 && selectedIdList.length <= 1 && !ProjectData.isTilesetFolder(focusId) ? focusId : -1
            }
            function choose() {
                if (page.tilesetId === chosenTileset())
                    return
                page.tilesetId = chosenTileset()
                var linked = page.linkedTiles
                page.linkedTiles = null
                page.selection = linked && linked.tilesetId === page.tilesetId ? linked.tiles : []
                page.updateSettings()
            }
            onFocusIdChanged: choose()
            onSelectedIdListChanged: choose()
        }
        // The sheet starts 1092 wide where the page leaves the settings room for their rows
        // (at most 420, at least 160, leaving the sheet 380 for its zoom and toggles).
        TilesetImageView {
            id: imageView
            objectName: "tilesetImagePane"
            width: Math.min(1092, page.firstWidth - page.listFirstWidth
                                  - Math.max(160, Math.min(420, page.firstWidth - page.listFirstWidth - 380)))
            Layout.minimumWidth: 100
            visible: page.tilesetId >= 0
            tilesetId: page.tilesetId
            selection: page.selection
            detailTabIndex: details.currentIndex
            onSelectionEdited: {
                page.selection = tiles
                page.reloadDetails()
            }
            onTilesEdited: page.reloadDetails()
        }
        QC.TabView {
            id: details
            objectName: "tilesetDetails"
            // The settings take what the sheet leaves.
            Layout.fillWidth: true
            Layout.minimumWidth: 100
            visible: page.tilesetId >= 0
            // A tab that is no longer offered gives way to the basic settings.
            onCurrentIndexChanged: if (getTab(currentIndex) && !getTab(currentIndex).enabled) currentIndex = 0

            Q.Tab {
                title: qsTr("Basic settings")
                active: true
                TilesetBasicSettings {
                    tilesetId: page.tilesetId
                    tilesetType: page.tilesetType
                    onNameEdited: tilesetList.treeListModel.updateName(page.tilesetId, ProjectData.getTilesetDataValue(page.tilesetId, "name"))
                    selection: page.selection
                    imageItem: imageView.imageItem
                    onWallsChanged: imageView.repaintWalls()
                    onTintsChanged: imageView.reload()
                }
            }
            Q.Tab {
                title: qsTr("Animation")
                active: true
                enabled: page.tilesetType !== 2
                onEnabledChanged: if (!enabled && details.currentIndex === 1) details.currentIndex = 0
                TilesetAnimationView {
                    tilesetId: page.tilesetId
                    selection: page.selection
                }
            }
            Q.Tab {
                title: qsTr("Gimmick settings")
                active: true
                enabled: page.tilesetType === 1
                onEnabledChanged: if (!enabled && details.currentIndex === 2) details.currentIndex = 0
                TilesetGimmickSettings {
                    tilesetId: page.tilesetId
                    selection: page.selection
                    imageItem: imageView.imageItem
                }
            }
        }
    }
}
