import QtQuick 2.15
import QtQml.Models 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Controls.Styles 1.4
import Brask.qel 1.0
import "../QtControls" as Parts
import "../Singletons"
import "../Js/Tutorial.js" as Tutorial
import "../Js/TreeDragRules.js" as TreeDragRules
import "../Js/ListIcons.js" as ListIcons

// The tree of one project collection: selection with Shift and Ctrl, renaming in place,
// moving rows by dragging them, and the folder, delete and refresh wrappers the panes use.
Q.TreeView {
    id: treeView
    property var treeListModel: null
    // Its rows are the project's names, in whatever language the user wrote them.
    readonly property bool showsProjectData: true
    property string treeListViewTitle: ""
    // The name a click on a row is reported under to the tutorial manager.
    property string tutorialName: objectName
    property bool dragAndDropEnabled: true
    // With keys, rows are offered to other drop areas under these keys and never moved here.
    property var dragKeys: []
    // Called with a row's id: whether that row may be dragged out (every row when null).
    property var draggableCallback: null
    property bool nameChangeable: true
    // Called with a row's id: whether that row may be renamed (every row of 0 or more when null).
    property var nameChangeableCallback: null
    // Several rows may be chosen at once (Ctrl and Shift clicks); a view chooses one by default.
    property bool multiple: false
    property int focusId: -1
    // One of the selected rows is a folder.
    property bool selectedIsFolder: false
    // The current row is a folder.
    readonly property bool currentIsFolder: selectionModel.currentIndex.valid
            && treeListModel.data(selectionModel.currentIndex, treeListModel.RoleFolder) === true
    // The next automatic selection (or every one) also gives the view the keyboard focus, so
    // that the Edit menu acts on the row just added.
    property bool autoActiveFocus: false
    property bool autoActiveFocusOneShot: false
    readonly property int firstFolder: -2
    property bool visibleAutoFocusEnabled: true
    property var textChangedCallback: null
    // Called with a row's id and folder flag: the address of the row's icon, "" for none;
    // null: the default icons. Raising iconRevision asks every row again.
    property var getIconFilename: null
    property int iconRevision: 0
    // In a scene list, a row's picture is read again when the project reports a new icon for
    // its scene.
    property bool shrinkIconUpdated: false
    // The pane's tool bar below the view, null for none.
    property Item bottomToolbar: null
    // The pane's menu: opened by a right click, and the main window's Edit menu while the
    // tree has the keyboard focus.
    property var contextMenu: null
    // The id of the selected row, -1 for none; the focus id follows it.
    property int itemId: -1
    onItemIdChanged: focusId = itemId
    // The selected row as the panes read it: its model index, its row number within its
    // parent, its folder flag and its display item (null while no drawn row shows it).
    property var selectedItem: null
    property int selectedIndex: -1
    property bool isFolder: false
    property Item selectedMouseArea: null
    // Called without arguments whenever the view takes another selected row (or none).
    property var updateSelectedItem: null
    readonly property bool nameEditing: renamingId >= 0
    // The window whose input the view masks while it brings a row into sight.
    property var inputMask: typeof applicationWindow !== "undefined" ? applicationWindow : null
    readonly property alias selectionModel: selectionModel
    // Small rows with small icons, or, in the scene list, rows tall enough for the scenes' pictures.
    property bool simpleDisplay: true
    readonly property int simpleDisplayHeight: 24
    // The space between the indentation and a row's content.
    readonly property int contentIndent: 8
    // The state icons of a row end this far from the right edge of the name column.
    readonly property int stateIconMargin: 54
    readonly property int richDisplayHeight: treeListModel !== null && treeListModel.dataType === ProjectData.DataTypeScene ? 64 : 24
    readonly property int rowHeight: simpleDisplay ? simpleDisplayHeight : richDisplayHeight
    onSimpleDisplayChanged: refreshIcons()
    property int renamingId: -1
    // The row whose rename Escape closed: its next press counts as one with the field still
    // open, so that the click chooses the row again instead of reopening the field.
    property int escapedRenameId: -1
    onRenamingIdChanged: if (renamingId >= 0) escapedRenameId = -1
    property var dragIds: []
    property var dropTarget: ({ "kind": "none", "index": null })
    // The folder a drop would go into, -2 for none (-1 is the root folder).
    property int dndTargetFolderId: -2

    // Asks the rows for their icons again; an address with a new counter is fetched anew.
    function updateIcon(id) { iconRevision++ }
    function refreshIcons() { iconRevision++ }

    signal itemClicked(int itemId)
    signal itemUpdated(int itemId)
    signal itemsUpdated()
    signal selectedIdListChanged(var idList)
    signal treeItemMoved()

    model: treeListModel
    headerVisible: treeListViewTitle !== ""
    selectionMode: multiple ? Q.SelectionMode.ExtendedSelection : Q.SelectionMode.SingleSelection
    selection: TreeListItemSelectionModel {
        id: selectionModel
        model: treeView.treeListModel
        onSelectedIdListChanged: {
            var ids = getTreeSelectedIdList()
            // The first selected row comes into view, once the view has made its rows.
            if (ids.length > 0)
                treeView.delayShowRow(ids[0])
            treeView.focusId = ids.length > 0 ? ids[0] : -1
            treeView.followSelection(ids)
            treeView.selectedIsFolder = ids.some(function(id) {
                return treeView.treeListModel.data(treeView.treeListModel.getModelIndexById(id),
                                                   treeView.treeListModel.RoleFolder) === true
            })
            treeView.selectedIdListChanged(ids.filter(function(id) { return id >= 0 }))
        }
    }

    readonly property Parts.ScrollBarParts scrollBarParts: Parts.ScrollBarParts {}

    style: TreeViewStyle {
        transientScrollBars: false
        handle: treeView.scrollBarParts.handle
        scrollBarBackground: treeView.scrollBarParts.background
        decrementControl: treeView.scrollBarParts.decrement
        incrementControl: treeView.scrollBarParts.increment
    }

    headerDelegate: Rectangle {
        implicitHeight: headerText.implicitHeight * 1.2
        color: Theme.tableViewHeadBack
        Text {
            id: headerText
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            text: styleData.value !== undefined ? styleData.value : ""
            color: Theme.normalText
        }
        Rectangle {
            anchors.right: parent.right
            width: 1
            height: parent.height
            color: Theme.controlFrame
        }
    }

    rowDelegate: Rectangle {
        // Folders keep small rows beside the scenes' pictures.
        height: model && model.folder === true ? treeView.simpleDisplayHeight : treeView.rowHeight
        color: styleData.row === undefined || styleData.row < 0 ? Theme.outsideAreaTreeList
             : styleData.selected ? (treeView.activeFocus ? Theme.treeSelectedBack1 : Theme.treeSelectedBack2)
             : (styleData.alternate ? Theme.normalBack2 : Theme.normalBack1)
        // Beside a row's content a press chooses the row, before the tree view's own handling
        // sees it; a right press also offers the menu, a left one goes on to the tree view.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onPressed: {
                treeView.forceActiveFocus()
                treeView.pressRowBackground(treeView.backgroundRow(mapToItem(treeView, mouse.x, mouse.y).y), mouse.button)
                mouse.accepted = mouse.button === Qt.RightButton
            }
        }
    }

    // A row's name colour: its "color" role, else the normal text colour. A dark theme draws
    // black and the preset green in its normal text colour, which shows on its dark rows. Read
    // by the row's id, as the row's state icons are.
    function nameColor(id, drawn) {
        var color = treeListModel && drawn ? treeListModel.data(treeListModel.getModelIndexById(id), treeListModel.RoleColor) : undefined
        if (typeof color !== "string" || color === "")
            return Theme.normalText
        if (Theme.isDarkMode && (color === "black" || color === "#307209"))
            return Theme.normalText
        return color
    }

    readonly property bool checkColumn: treeListModel !== null && treeListModel.selection

    Q.TableViewColumn {
        role: "name"
        title: treeView.treeListViewTitle
        width: treeView.viewport.width - (treeView.checkColumn ? 48 : 0)
    }

    // The switch and variable choosers tick rows here; the ticks live in the model.
    Q.TableViewColumn {
        role: "checked"
        title: qsTr("Select")
        width: 48
        visible: treeView.checkColumn
        delegate: Item {
            Parts.CheckBox {
                objectName: "treeCheckBox"
                anchors.centerIn: parent
                visible: styleData.index.valid && treeView.treeListModel
                         && treeView.treeListModel.data(styleData.index, treeView.treeListModel.RoleFolder) !== true
                checked: styleData.value === true
                onClicked: treeView.treeListModel.updateChecked(
                               treeView.treeListModel.data(styleData.index, treeView.treeListModel.RoleObjectId),
                               treeView.treeListModel.data(styleData.index, treeView.treeListModel.RoleId), checked)
            }
        }
    }

    itemDelegate: Item {
        id: cell
        readonly property int rowId: treeView.treeListModel && styleData.index.valid
                                      ? treeView.treeListModel.data(styleData.index, treeView.treeListModel.RoleId) : -1
        readonly property bool renaming: treeView.renamingId === rowId && rowId >= 0
        readonly property bool wanted: styleData.index.valid && rowId === treeView.wantedId
        onWantedChanged: {
            if (wanted && treeView.mOfferedItem === null)
                treeView.mOfferedItem = cell
        }
        readonly property bool folder: treeView.treeListModel && styleData.index.valid
                                       ? treeView.treeListModel.data(styleData.index, treeView.treeListModel.RoleFolder) === true : false
        // Carried rows are drawn faint while they move.
        opacity: rowId >= 0 && treeView.dragIds.indexOf(rowId) >= 0 ? 0.5 : 1
        // Raised when the model reports new icon bits for this row.
        property int infoRevision: 0
        readonly property int infoBit: { infoRevision; return treeView.readInfoBit(rowId, styleData.index.valid) }
        readonly property bool partRow: treeView.treeListModel !== null
                                        && (treeView.treeListModel.dataType === ProjectData.DataTypeScenePart
                                            || treeView.treeListModel.partType === Gui.PartTypePortal)

        // What a pane asks of the row it holds: a rename at once (the pane has judged whether
        // the row may be renamed), the row's id, and its state icons and picture read again.
        function startEditName() { treeView.renamingId = rowId }
        function id() { return rowId }
        function updateIcon() { infoRevision++ }

        // The picture is read again when the row is made, shown, given another index or told of
        // new icons. A row whose id the model no longer finds keeps its picture and tries again
        // shortly: it is on its way out, or the rows are being made anew.
        readonly property var iconTriggers: [rowId, folder, styleData.index, visible, infoRevision, treeView.iconRevision]
        onIconTriggersChanged: reloadIcon()
        Component.onCompleted: reloadIcon()
        function reloadIcon() {
            if (!visible)
                return
            if (rowId < 0) {
                rowIcon.source = ""
                return
            }
            if (!treeView.treeListModel.getModelIndexById(rowId).valid) {
                iconRetryTimer.restart()
                return
            }
            // A list without icons of its own shows the default ones.
            rowIcon.source = treeView.getIconFilename !== null ? treeView.getIconFilename(rowId, folder)
                                                               : ListIcons.defaultIcon(folder)
        }
        Timer {
            id: iconRetryTimer
            interval: 100
            onTriggered: cell.reloadIcon()
        }

        // The folder that would take the dragged rows.
        Rectangle {
            anchors.fill: parent
            visible: styleData.index.valid && treeView.dndTargetFolderId !== -2 && treeView.dndTargetFolderId === cell.rowId
            color: Qt.rgba(1, 0, 0, 0.25)
            border.color: Qt.rgba(0, 0, 0, 0.5)
        }

        Connections {
            target: treeView.treeListModel
            function onInfoIconChanged(id) {
                if (id === -1 || id === cell.rowId)
                    cell.infoRevision++
            }
        }
        Connections {
            target: ProjectData
            enabled: treeView.shrinkIconUpdated && treeView.treeListModel !== null
                     && treeView.treeListModel.dataType === ProjectData.DataTypeScene
            function onSceneIconChanged(sceneId) {
                if (sceneId === cell.rowId)
                    cell.reloadIcon()
            }
        }

        Image {
            id: rowIcon
            objectName: "treeRowIcon"
            readonly property var box: ListIcons.iconBox(implicitWidth, implicitHeight,
                                                          cell.folder || treeView.simpleDisplay,
                                                          treeView.richDisplayHeight)
            // The row's content starts 8 to the right of the indentation.
            x: treeView.contentIndent + (visible ? box.x : 0)
            width: visible ? box.width : 0
            height: visible ? box.height : 0
            anchors.verticalCenter: parent.verticalCenter
            cache: false
            visible: source != ""
        }
        Text {
            id: rowName
            objectName: "treeRowName"
            anchors.verticalCenter: parent.verticalCenter
            x: rowIcon.x + rowIcon.width + (rowIcon.visible ? 4 : 0)
            visible: !cell.renaming
            // A row without a name still shows something to click.
            text: styleData.value !== undefined && styleData.value !== "" ? styleData.value
                                                                           : (styleData.index.valid ? "?" : "")
            // A locked part is drawn faint.
            opacity: cell.partRow && (cell.infoBit & 1) ? 0.5 : 1
            color: treeView.nameColor(cell.rowId, styleData.index.valid)
            elide: Text.ElideRight
        }
        // In place of the name, as wide as what it holds.
        TextInput {
            id: nameInput
            objectName: "treeNameInput"
            x: rowIcon.x + rowIcon.width + (rowIcon.visible ? 4 : 0)
            anchors.verticalCenter: parent.verticalCenter
            width: contentWidth + 4
            height: 20
            verticalAlignment: TextInput.AlignVCenter
            visible: cell.renaming
            selectByMouse: true
            onVisibleChanged: if (visible) { text = styleData.value; selectAll(); forceActiveFocus() }
            onAccepted: treeView.finishRename(styleData.index, text, rowName)
            // Leaving the field ends the rename as Enter does; Escape has ended it already.
            onActiveFocusChanged: if (!activeFocus && cell.renaming) treeView.finishRename(styleData.index, text, null)
            Keys.onEscapePressed: treeView.cancelRename()
            // The row beneath would take a right click as its own: it would choose its row and
            // take the keyboard focus from the edit.
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: !cell.renaming
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            property point pressPoint
            property bool dragging: false
            // A plain press on the row that already was the current one, with no rename open
            // and none that Escape has just closed.
            // Without several rows to choose, Ctrl and Shift change nothing of a press.
            property bool pressedOnCurrent: false
            property bool dragged: false
            // The press ended a rename and chose the row itself.
            property bool chosenOnPress: false
            onPressed: {
                // While a click waits to rename its row, a left press on that row does nothing
                // (a double click may follow); a press elsewhere drops the rename.
                if (clickRenameTimer.running && mouse.button === Qt.LeftButton) {
                    if (clickRenameTimer.rowId === cell.rowId) {
                        pressedOnCurrent = false
                        dragged = false
                        chosenOnPress = true
                        return
                    }
                    clickRenameTimer.stop()
                }
                pressPoint = Qt.point(mouse.x, mouse.y)
                dragging = false
                dragged = false
                var fieldWasOpen = treeView.renamingId >= 0 || treeView.escapedRenameId === cell.rowId
                treeView.escapedRenameId = -1
                pressedOnCurrent = mouse.button === Qt.LeftButton && treeView.plainClick(mouse.modifiers)
                        && !fieldWasOpen && treeView.isCurrentRow(styleData.index)
                chosenOnPress = false
                // A right press leaves a rename open, and with it the menu shut.
                if (mouse.button === Qt.RightButton) {
                    treeView.forceActiveFocus()
                    treeView.rightClickRow(styleData.index)
                    return
                }
                // A left press only prepares a drag: the selection it carries is the one before
                // the press, and the click chooses the row. The row takes the keyboard focus,
                // which ends a rename open on another row; the pane may then make the rows
                // anew, this one too, and no click would follow: that press chooses the row
                // itself.
                var id = cell.rowId
                var modifiers = mouse.modifiers
                var renaming = treeView.nameEditing
                cell.forceActiveFocus()
                if (renaming && !treeView.nameEditing) {
                    chosenOnPress = true
                    treeView.clickRow(treeView.treeListModel.getModelIndexById(id), modifiers)
                }
            }
            onClicked: {
                if (mouse.button !== Qt.LeftButton || dragged || chosenOnPress)
                    return
                if (!pressedOnCurrent || !treeView.scheduleClickRename(cell.rowId))
                    treeView.clickRow(styleData.index, mouse.modifiers)
            }
            onDoubleClicked: {
                clickRenameTimer.stop()
                if (!cell.folder)
                    return
                if (treeView.isExpanded(styleData.index))
                    treeView.collapse(styleData.index)
                else
                    treeView.expand(styleData.index)
            }
            onPositionChanged: {
                if (!treeView.dragAndDropEnabled || cell.rowId < 0 || !(mouse.buttons & Qt.LeftButton))
                    return
                var outside = treeView.dragKeys.length > 0
                if (!dragging && Math.abs(mouse.y - pressPoint.y) > 6) {
                    if (outside ? !treeView.beginOutsideDrag(cell.rowId) : !treeView.canDrag(cell.rowId))
                        return
                    dragging = true
                    dragged = true
                }
                if (!dragging)
                    return
                var p = mapToItem(treeView, mouse.x, mouse.y)
                if (outside)
                    treeView.moveOutsideDrag(p.x, p.y)
                else
                    treeView.moveRowDrag(p.x, p.y - pressPoint.y + cell.height / 2, cell.height)
            }
            onReleased: {
                if (!dragging)
                    return
                dragging = false
                if (treeView.dragKeys.length > 0)
                    treeView.endOutsideDrag()
                else
                    treeView.dropRowDrag()
            }
        }
        // The state a row's first info bit stands for: the start scene, an operable object, a
        // switch or variable that is not saved.
        Image {
            objectName: "stateMark"
            // What the mark stands for, in words.
            readonly property string text: treeView.stateMark(cell.infoBit)
            anchors.right: parent.right
            anchors.rightMargin: treeView.stateIconMargin
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            visible: text !== ""
            source: visible ? treeView.stateIcon() : ""
        }
        // Lock and visibility of scene parts, for a row or every part below a folder.
        Row {
            anchors.right: parent.right
            anchors.rightMargin: treeView.stateIconMargin
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            visible: cell.partRow && styleData.index.valid
            Repeater {
                model: [{ "flag": "locked", "bit": 1, "mixed": 4, "on": "locked", "off": "unlocked" },
                        { "flag": "visible", "bit": 2, "mixed": 8, "on": "visible", "off": "invisible" }]
                delegate: Rectangle {
                    objectName: "partFlag_" + modelData.flag
                    width: 20
                    height: 20
                    color: "transparent"
                    // Faint when locked, and fainter still for a folder whose parts differ.
                    opacity: ((modelData.flag === "locked" && (cell.infoBit & modelData.bit)) ? 0.5 : 1)
                             * ((cell.folder && (cell.infoBit & modelData.mixed)) ? 0.5 : 1)
                    Image {
                        anchors.fill: parent
                        source: "../../icon/" + ((cell.infoBit & modelData.bit) ? modelData.on : modelData.off) + ".png"
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: treeView.toggleFlag(cell.rowId, cell.folder, cell.infoBit, modelData)
                    }
                }
            }
        }
    }

    // The marker of the place where dropped rows go.
    Rectangle {
        id: moveMarker
        objectName: "moveMarker"
        visible: false
        height: 3
        color: "black"
        width: Math.max(0, treeView.viewport.width - x)
        Rectangle { width: 3; height: 11; y: -4; color: "black" }
    }

    // What a row dragged out of the view carries: its id, under the view's keys.
    Item {
        id: outsideDrag
        objectName: "outsideDrag"
        property int itemId: -1
        width: 1
        height: 1
        Drag.keys: treeView.dragKeys
        Drag.hotSpot: Qt.point(0, 0)
    }

    function beginOutsideDrag(id) {
        if (draggableCallback && !draggableCallback(id))
            return false
        outsideDrag.itemId = id
        return true
    }

    function moveOutsideDrag(x, y) {
        outsideDrag.x = x
        outsideDrag.y = y
        outsideDrag.Drag.active = true
    }

    function endOutsideDrag() {
        if (outsideDrag.Drag.active)
            outsideDrag.Drag.drop()
        outsideDrag.Drag.active = false
        outsideDrag.itemId = -1
        // What took the row may have changed the list (a scene placed on the flow).
        refreshPartial()
    }

    // Ctrl and Shift widen or narrow a selection of several rows; where only one row is
    // chosen at a time, a click with them is a plain one.
    function plainClick(modifiers) {
        var kept = multiple ? modifiers : modifiers & ~(Qt.ControlModifier | Qt.ShiftModifier)
        return kept === Qt.NoModifier
    }

    function clickRow(index, modifiers) {
        if (!index.valid) {
            console.warn("TreeListView.clickRow: the row is not known yet, the click is ignored")
            return
        }
        var id = treeListModel.data(index, treeListModel.RoleId)
        // Widening the selection reports nothing; taking a row out reports the one row left,
        // unless the current row was taken.
        if (modifiers & Qt.ShiftModifier && multiple) {
            selectionModel.setSelectedBetweenCurrentAnd(index)
            return
        } else if (modifiers & Qt.ControlModifier && multiple) {
            selectionModel.select(index, ItemSelectionModel.Toggle)
            if (selectionModel.isSelected(index))
                return
            var left = selectionModel.getTreeSelectedIdList()
            if (left.length !== 1 || isCurrentRow(index))
                return
            id = left[0]
        } else {
            selectionModel.setCurrentIndex(index, ItemSelectionModel.ClearAndSelect)
        }
        takeSelectedItem(id)
        if (tutorialName !== "")
            Tutorial.report("onTreeViewItemSelected", tutorialName, id)
        itemClicked(id)
    }

    function stateMark(bits) {
        if (!treeListModel || !(bits & 1))
            return ""
        switch (treeListModel.dataType) {
        case ProjectData.DataTypeScene:
            return qsTr("start")
        case ProjectData.DataTypeObject:
            return qsTr("operable")
        case ProjectData.DataTypeSwitch:
        case ProjectData.DataTypeVariable:
            return qsTr("not saved")
        default:
            return ""
        }
    }

    // The icon of a row's first info bit, by the kind of list.
    function stateIcon() {
        if (!treeListModel)
            return ""
        switch (treeListModel.dataType) {
        case ProjectData.DataTypeScene:
            return "../../icon/start_scene.png"
        case ProjectData.DataTypeObject:
            return "../../icon/controller.png"
        case ProjectData.DataTypeSwitch:
        case ProjectData.DataTypeVariable:
            return "../../icon/no_save.png"
        default:
            return ""
        }
    }

    // Read by the row's id: a row on its way out after the rows were made anew still holds the
    // index it had before, which the model can no longer read.
    function readInfoBit(id, drawn) {
        if (!treeListModel || !drawn)
            return 0
        var bits = treeListModel.data(treeListModel.getModelIndexById(id), treeListModel.RoleInfoBit)
        return bits === undefined || bits === null ? 0 : bits
    }

    // A folder whose parts are partly set becomes wholly set; otherwise the flag flips.
    function toggleFlag(id, folder, bits, flag) {
        var value = folder && (bits & flag.mixed) ? true : !(bits & flag.bit)
        UndoRedo.beginSequence(flag.flag === "locked" ? "lockScenePart" : "showScenePart")
        treeListModel.setProperty(id, flag.flag, value)
        UndoRedo.endSequence()
        if (folder) {
            itemsUpdated()
        } else {
            itemUpdated(id)
            if (flag.flag === "visible" && id === itemId)
                itemClicked(id)
        }
    }

    // A right click keeps a selection that holds the row; the root folder clears it. The menu
    // takes the place of a rename the click was waiting for.
    function rightClickRow(index) {
        var id = index.valid ? treeListModel.data(index, treeListModel.RoleId) : -1
        if (id < 0)
            clearChoice()
        else if (selectionModel.getSelectedIdList().indexOf(id) < 0)
            selectionModel.setCurrentIndex(index, ItemSelectionModel.ClearAndSelect)
        openMenu()
    }

    function openMenu() {
        if (renamingId >= 0)
            return
        clickRenameTimer.stop()
        if (contextMenu)
            contextMenu.popup()
    }

    // The row beside whose content a press came: the one at the right end of the name column.
    function backgroundRow(y) {
        return rowAt(viewport.width - (checkColumn ? 48 : 0) - 8, y)
    }

    // A press beside a row's content makes a row not chosen yet the only chosen one, a left
    // press with the keys on its display item; the root folder, or no row, chooses nothing. A
    // row that no display item shows cannot take the keyboard focus: the selected item is let
    // go instead. A right press then offers the menu.
    function pressRowBackground(index, button) {
        var id = index.valid ? treeListModel.data(index, treeListModel.RoleId) : -1
        if (id < 0) {
            clearChoice()
        } else if (!selectionModel.isSelected(index)) {
            var row = getItemById(id)
            if (row === null) {
                resetSelectedItem()
            } else {
                selectionModel.setCurrentIndex(index, ItemSelectionModel.ClearAndSelect)
                if (button === Qt.LeftButton)
                    row.forceActiveFocus()
            }
        }
        if (button === Qt.RightButton)
            openMenu()
    }

    // Nothing stays chosen, not even the current row a click would rename.
    function clearChoice() {
        clickRenameTimer.stop()
        selectionModel.clearSelection()
        selectionModel.clearCurrentIndex()
        resetSelectedItem()
    }

    // No selected item and no focus id. Done outright, not left to the selection's change
    // signal: a rebuild of the model empties the selection without one.
    function resetSelectedItem() {
        takeSelectedItem(-1)
        selectedIsFolder = false
        focusId = -1
    }

    // The selected item stays while its row stays selected, so that a row added with Ctrl or
    // Shift does not take its place. A change that leaves it out of the selection (the arrow
    // keys, a choice the program makes) moves it to the first selected row: the pane's actions
    // on the selected item must not reach a row that no longer shows as chosen.
    function followSelection(ids) {
        takeSelectedItem(itemId >= 0 && ids.indexOf(itemId) >= 0 ? itemId : ids.length > 0 ? ids[0] : -1)
    }

    // The row of the id becomes the selected item; -1 (or an id the model does not hold)
    // leaves none.
    function takeSelectedItem(id) {
        var index = id !== -1 && treeListModel ? treeListModel.getModelIndexById(id) : null
        selectedItem = index && index.valid ? index : null
        selectedIndex = selectedItem ? selectedItem.row : -1
        selectedMouseArea = selectedItem ? getItemById(id) : null
        if (updateSelectedItem)
            updateSelectedItem()
    }

    // The selected row's id and folder flag; a row that has no id leaves both as they were.
    onSelectedItemChanged: {
        if (selectedItem === null) {
            itemId = -1
            isFolder = false
            return
        }
        var id = treeListModel.data(selectedItem, treeListModel.RoleId)
        if (id === undefined || id === null)
            return
        itemId = id
        isFolder = treeListModel.data(selectedItem, treeListModel.RoleFolder) === true
    }

    // A click beside a row's name, on its indentation, chooses the row as a click on the name
    // does; a folder left closed stays as it is.
    onClicked: function(index) {
        if (!index.valid || (treeListModel.data(index, treeListModel.RoleFolder) === true && !isExpanded(index)))
            return
        forceActiveFocus()
        clickRow(index, Qt.NoModifier)
    }

    // A click below the rows chooses nothing; a right click there also offers the menu, unless
    // a row's name is being edited.
    function clickEmptyArea(rightButton) {
        var renaming = renamingId >= 0
        forceActiveFocus()
        clearChoice()
        if (rightButton && !renaming && contextMenu)
            contextMenu.popup()
    }

    // The field below the last row, down to the bottom of the view.
    MouseArea {
        objectName: "treeEmptyArea"
        parent: treeView.__listView
        y: parent ? Math.max(0, parent.originY + parent.contentHeight - parent.contentY) : 0
        width: parent ? parent.width : 0
        height: parent ? Math.max(0, parent.height - y) : 0
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: treeView.clickEmptyArea(mouse.button === Qt.RightButton)
    }

    // A click on the current row renames it after a while, unless a double click comes first.
    property bool clickRenameEnabled: true
    readonly property bool renamePending: clickRenameTimer.running
    Timer {
        id: clickRenameTimer
        property int rowId: -1
        interval: 500
        onTriggered: treeView.startRename(rowId)
    }

    function isCurrentRow(index) {
        var current = selectionModel.currentIndex
        return index.valid && current.valid && treeListModel.data(current, treeListModel.RoleId)
                === treeListModel.data(index, treeListModel.RoleId)
    }

    // True when the rename was scheduled.
    function scheduleClickRename(id) {
        if (!clickRenameEnabled || !textChangedCallback || renamingId >= 0 || !canRename(id))
            return false
        clickRenameTimer.rowId = id
        clickRenameTimer.restart()
        return true
    }

    function canRename(id) {
        return nameChangeable && id >= 0 && (!nameChangeableCallback || nameChangeableCallback(id))
    }

    // Only a drawn row has a field to edit in: a rename of a row no display item shows would
    // wait unseen, with the menu and click-to-rename shut, until the row is drawn.
    function canStartRename(id) {
        return canRename(id) && getItemById(id) !== null
    }

    function startRename(id) {
        if (canStartRename(id))
            renamingId = id
    }

    function cancelRename() {
        escapedRenameId = renamingId
        renamingId = -1
    }

    // Every changed text goes to the callback, an empty one too: the callback names the row
    // itself, with the name it settles on, so a duplicate the user declines to change never
    // reaches the row. Enter hands the keyboard to the row's name before the callback, which
    // may ask the user something; the hidden field would keep it otherwise.
    function finishRename(index, text, nameItem) {
        renamingId = -1
        if (nameItem)
            nameItem.forceActiveFocus()
        // A row deleted while its name was edited leaves its field with no index.
        if (!index || !index.valid)
            return
        if (text === treeListModel.data(index, treeListModel.RoleName))
            return
        if (textChangedCallback)
            textChangedCallback(index, text)
    }

    // Drags

    // The row a drag carries: its picture follows the pointer up and down only, and its middle
    // is the place the drop area judges.
    Item {
        id: rowDrag
        objectName: "rowDrag"
        width: 1
        Drag.keys: ["TreeList/Item"]
        Drag.hotSpot: Qt.point(0, height / 2)
    }
    // The pointer's x while a row is carried; it picks the folder level.
    property real dragPointerX: 0
    // A row had been entered: the drag state belongs to a drag under way.
    property bool dragEntered: false

    // Whether a held row may be dragged: not the root folder, and what the pane allows.
    function canDrag(id) {
        return id >= 0 && (!draggableCallback || draggableCallback(id))
    }

    // The carried row's middle moves to y; a move of the pointer across alone judges again.
    function moveRowDrag(pointerX, middleY, rowHeight) {
        dragPointerX = pointerX
        rowDrag.height = rowHeight
        var across = rowDrag.Drag.active && rowDrag.y === middleY - rowHeight / 2
        rowDrag.y = middleY - rowHeight / 2
        rowDrag.Drag.active = true
        if (across && dragEntered)
            updateDrag(pointerX, middleY)
    }

    function dropRowDrag() {
        if (rowDrag.Drag.active)
            rowDrag.Drag.drop()
        rowDrag.Drag.active = false
    }

    // The whole view takes the rows carried inside it; the drag ends on the drop and also when
    // the row is carried out of the view, at the place judged last.
    DropArea {
        id: dropArea
        objectName: "treeDropArea"
        anchors.fill: parent
        enabled: treeView.dragAndDropEnabled
        keys: ["TreeList/Item"]
        // Rows of another tree never move this one's.
        onEntered: {
            if (drag.source !== rowDrag) {
                drag.accepted = false
                return
            }
            treeView.beginDrag(treeView.rowAt(treeView.dragPointerX, drag.y))
        }
        onPositionChanged: treeView.updateDrag(treeView.dragPointerX, drag.y)
        onExited: treeView.endDrag()
        onDropped: treeView.endDrag()
    }

    // A drag entering the view: a drag of a selected row carries the whole selection; an
    // unselected row is chosen alone first. Without an index the selection is carried.
    function beginDrag(index) {
        dragEntered = false
        dragIds = []
        dropTarget = { "kind": "none", "index": null }
        hoverTimer.stop()
        hoverTimer.folderId = -1
        dndTargetFolderId = -2
        moveMarker.visible = false
        if (index !== undefined) {
            if (!index.valid)
                return false
            if (!selectionModel.isSelected(index))
                clickRow(index, Qt.NoModifier)
            if (treeListModel.data(index, treeListModel.RoleId) < 0)
                return false
        }
        dragIds = selectionModel.getTreeSelectedIdList().filter(function(id) { return id >= 0 })
        dragEntered = true
        return true
    }

    // The row at a point of the view, invalid where no row is drawn.
    function rowAt(x, y) {
        var point = mapToItem(__listView.contentItem, x, y)
        return __model.mapRowToModelIndex(__listView.indexAt(point.x, point.y))
    }

    // The row at a point of the view; a negative coordinate stands for the first row's (64, 4).
    // Where no row is drawn, the root folder.
    function indexAt(x, y) {
        var index = rowAt(x < 0 ? 64 : x, y < 0 ? 4 : y)
        return index.valid ? index : treeListModel.getModelIndexById(-1)
    }

    function rowIdAt(x, y) {
        var index = rowAt(x, y)
        return index.valid ? treeListModel.data(index, treeListModel.RoleId) : undefined
    }

    // The last pixel line of the row at y.
    function rowBottom(x, y) {
        var id = rowIdAt(x, y)
        var bottom = y
        while (bottom < y + rowHeight && rowIdAt(x, bottom + 1) === id)
            bottom++
        return bottom
    }

    // The gap under the pointer: the upper half of a row points at the gap above it, the lower
    // half at the gap below it. The first gap that every carried row accepts wins; the
    // pointer's x picks the folder level there.
    function updateDrag(x, y) {
        moveMarker.visible = false
        dropTarget = { "kind": "none", "index": null }
        if (x < 0 || y < 0 || x > width || y > height)
            return
        var index = rowAt(x, y)
        if (!index.valid)
            return
        hoverOpen(index)
        dndTargetFolderId = -2
        var id = treeListModel.data(index, treeListModel.RoleId)
        // A picture row's upper half points above it; small rows and folders take 12 pixels.
        var tall = rowHeight > simpleDisplayHeight && treeListModel.data(index, treeListModel.RoleFolder) !== true
        var aboveY = y - 12
        if (tall && rowIdAt(x, aboveY) === id)
            aboveY = y - rowHeight / 2
        var belowY = y + 12
        if (tall && rowIdAt(x, belowY) === id)
            belowY = y + rowHeight / 2
        var aboveId = rowIdAt(x, aboveY)
        var belowId = rowIdAt(x, belowY)
        var below = belowId !== undefined && belowId >= 0 ? rowAt(x, belowY) : null
        var gaps = []
        if (id >= 0 && aboveId !== undefined && aboveId !== id)
            gaps.push({ "upper": rowAt(x, aboveY), "lower": index, "y": rowBottom(x, aboveY) })
        if (below !== null && belowId !== id)
            gaps.push({ "upper": index, "lower": below, "y": rowBottom(x, y) })
        if (below === null)
            gaps.push({ "upper": index, "lower": null, "y": rowBottom(x, y) })
        for (var i = 0; i < gaps.length; i++) {
            var result = TreeDragRules.evaluateAll(treeListModel, dragIds, gaps[i].upper, gaps[i].lower, x)
            if (result === null)
                continue
            moveMarker.x = TreeDragRules.markerX(result.level)
            moveMarker.y = gaps[i].y - 1
            moveMarker.visible = true
            dndTargetFolderId = result.highlight
            if (result.kind !== "none")
                dropTarget = { "kind": result.kind, "index": result.index }
            return
        }
    }

    // A closed folder under the pointer opens after a while, unless it is carried or holds
    // what is carried.
    function hoverOpen(index) {
        var id = treeListModel.data(index, treeListModel.RoleId)
        if (id === hoverTimer.folderId)
            return
        hoverTimer.stop()
        hoverTimer.folderId = -1
        if (id < 0 || !treeListModel.data(index, treeListModel.RoleFolder) || isExpanded(index))
            return
        for (var i = 0; i < dragIds.length; i++) {
            var carried = treeListModel.getModelIndexById(dragIds[i])
            if (dragIds[i] === id || treeListModel.isAncestor(index, carried))
                return
        }
        hoverTimer.folderId = id
        hoverTimer.restart()
    }

    Timer {
        id: hoverTimer
        property int folderId: -1
        interval: 500
        // The waiting folder opens, or closes when it was opened meanwhile.
        onTriggered: {
            var index = treeView.treeListModel.getModelIndexById(folderId)
            if (!index.valid || treeView.dragIds.length === 0)
                return
            if (treeView.isExpanded(index))
                treeView.collapse(index)
            else
                treeView.expand(index)
        }
    }

    // The drag ends at the place judged last (or, given a point, judged there): the rows move
    // as one undo step. A drop without a place still ends as a move does: nothing moved, the
    // rows chosen again. True when rows moved.
    function endDrag(x, y) {
        if (x !== undefined && dragEntered)
            updateDrag(x, y)
        hoverTimer.stop()
        hoverTimer.folderId = -1
        dndTargetFolderId = -2
        moveMarker.visible = false
        var target = dropTarget
        var ids = dragIds
        var entered = dragEntered
        dragIds = []
        dropTarget = { "kind": "none", "index": null }
        dragEntered = false
        // The carried picture is let go once the drop area has finished with it.
        if (rowDrag.Drag.active)
            Qt.callLater(function() { rowDrag.Drag.active = false })
        if (!entered || ids.length === 0)
            return false
        if (target.kind === "into")
            target.folderId = treeListModel.data(target.index, treeListModel.RoleId)
        // The list comes back to where it was, then shows the first moved row.
        var keptY = __listView ? __listView.contentY : 0
        if (__listView)
            __listView.contentY = __listView.originY
        // Closing the tree before the rows change keeps it from drawing rows twice.
        collapse(treeListModel.getRootIndex())
        if (target.kind !== "none")
            moveRows(target, ids)
        treeListModel.refreshPartial()
        maskUntilNextTick()
        expand(treeListModel.getRootIndex())
        // The folder that took the rows shows them.
        if (target.kind === "into")
            expand(treeListModel.getModelIndexById(target.folderId))
        autoSelectTimer.startFor(ids, keptY)
        treeItemMoved()
        return target.kind !== "none"
    }

    // Rows chosen again together, after a drop or when several are chosen at once: the rows
    // made anew settle first; then a drop's list comes back to where it was, and the rows are
    // chosen with the first one brought into sight. Asked for while input is masked, it starts
    // once the input is back; the input waits while it runs. A later choice takes its place.
    Timer {
        id: autoSelectTimer
        interval: 100
        property var ids: []
        property var contentY: null
        property bool pending: false
        function startFor(idList, keptY) {
            ids = idList
            contentY = keptY === undefined ? null : keptY
            pending = true
            if (treeView.inputMask && treeView.inputMask.addInputEnabledCallback)
                treeView.inputMask.addInputEnabledCallback(begin)
            else
                begin()
        }
        function cancel() {
            pending = false
            if (!running)
                return
            stop()
            treeView.releaseFocusMasks(1)
        }
        function begin() {
            if (running || !pending)
                return
            if (treeView.inputMask) {
                treeView.inputMask.disableInput()
                treeView.focusMasks++
            }
            start()
        }
        onTriggered: {
            pending = false
            if (!treeListModel.getModelIndexById(ids[0]).valid)
                console.warn("TreeListView.autoSelectTimer: id not found:", ids[0])
            if (contentY !== null && treeView.__listView)
                treeView.__listView.contentY = contentY
            contentY = null
            treeView.requestFocus(treeView.focusPath(ids[0]), ids.length > 1 ? ids : null)
            treeView.releaseFocusMasks(1)
        }
    }

    function moveRows(target, ids) {
        var into = target.kind === "into"
        UndoRedo.beginSequence(into ? "moveTreeItem(2)" : "moveTreeItem(1)")
        if (into)
            treeListModel.moveIdListIntoIndex(target.index, ids)
        else
            treeListModel.moveIdListBeforeIndex(target.index, ids)
        UndoRedo.endSequence()
    }

    // User input waits for the main window's next tick of delayed calls.
    function maskUntilNextTick() {
        if (inputMask && inputMask.disableDelayEnable)
            inputMask.disableDelayEnable()
    }

    // Wrappers the panes use

    // The view reads its rows again; the model is not rebuilt.
    function refresh() {
        collapse(treeListModel.getRootIndex())
        expand(treeListModel.getRootIndex())
    }

    // The model reads its collection again, with the tree closed, which keeps it from drawing
    // rows twice. Focus requests and the row still waiting to be shown are dropped, as the rows
    // they were asked for may have changed. It is done at once, in a hidden view too, so that a
    // list behind another page holds the items made meanwhile when it is shown, and during a
    // focus run, so that a pane that rebuilds and then reads or chooses its rows finds them.
    // Input stays open: the panes rebuild on every undo, and the key pressed next must count.
    function refreshPartial() {
        dropFocusRequests()
        dropDelayedShow()
        collapse(treeListModel.getRootIndex())
        treeListModel.refreshPartial()
        expand(treeListModel.getRootIndex())
    }

    function addFolder(index) {
        UndoRedo.beginSequence("addFolder")
        var id = treeListModel.addFolder(index)
        UndoRedo.endSequence()
        refreshPartial()
        if (id >= 0)
            setSelectedIdList([id])
        return id
    }

    // The pane opens and closes the undo sequence around the deletion.
    function deleteIdList(idList) {
        treeListModel.deleteIdList(idList)
        // The current row goes too: the row the rebuild would make current beside the deleted
        // ones is not chosen, and a click on it must choose it rather than rename it.
        selectionModel.clear()
        refreshPartial()
        resetSelectedItem()
    }

    function deleteId(id) {
        deleteIdList([id])
    }

    // The listed rows become the selection at once, the first one brought into sight: one row
    // through a focus run, which opens its folders (waiting while input is masked), several
    // through the reselection. One row takes the place of the old selection in one change, so
    // that no empty selection is reported between them.
    function setSelectedIdList(idList) {
        autoSelectTimer.cancel()
        if (idList.length === 0) {
            selectionModel.clearSelection()
            return
        }
        if (idList.length === 1) {
            var index = treeListModel.getModelIndexById(idList[0])
            if (index.valid)
                selectionModel.setCurrentIndex(index, ItemSelectionModel.ClearAndSelect)
            requestFocus(focusPath(idList[0]), null)
            return
        }
        selectIdList(idList)
        autoSelectTimer.startFor(idList)
    }

    // Exactly the listed rows are selected, the first listed one as the current row, from
    // which a Shift click then ranges.
    function selectIdList(idList) {
        selectionModel.setSelectedIdList(idList)
        var first = treeListModel.getModelIndexById(idList[0])
        if (first.valid)
            selectionModel.setCurrentIndex(first, ItemSelectionModel.NoUpdate)
    }

    // Scrolls to the end of the rows.
    function scrollBottom() {
        if (__listView)
            __listView.contentY = Math.max(0, __listView.contentHeight - __listView.height) + __listView.originY
    }

    // Brings the row of the id into sight when its folders are open: towards a row above the
    // view the list scrolls a row's height at a time; a row below comes in one jump to where the
    // bottom row was.
    function showRow(id) {
        var list = __listView
        if (!list || !treeListModel || rowOfId(id) < 0)
            return
        list.forceLayout()
        var topId = topRowId()
        if (topId !== undefined && topId !== id && treeListModel.isLower(topId, id)) {
            if (list.contentY > list.originY) {
                list.contentY = Math.max(list.originY, list.contentY - simpleDisplayHeight)
                topScrollTimer.startFor(id)
            }
            return
        }
        if (topId === id) {
            // Up to the row above it, so that its upper edge shows; with no other row above,
            // a little more than a row's height.
            var offset = -1
            for (; offset >= -simpleDisplayHeight; offset--) {
                var above = viewRowId(offset)
                if (above !== undefined && above !== id)
                    break
            }
            list.contentY = Math.max(list.originY, list.contentY + offset)
            return
        }
        var bottomId = viewRowId(list.height - 1)
        if (bottomId !== undefined && bottomId !== id && treeListModel.isLower(id, bottomId))
            list.contentY += reachHeight(JSON.parse(treeListModel.getReachTree(bottomId, id)))
    }

    // The id of the row y pixels below the top of the view (above it for a negative y), taken
    // 64 from the left edge; undefined where no row is drawn.
    function viewRowId(y) {
        var row = __listView.indexAt(64, __listView.contentY + y)
        return row < 0 ? undefined : treeListModel.data(__model.mapRowToModelIndex(row), treeListModel.RoleId)
    }

    // The top row; one without an id of its own, but for the root folder's, gives way to the
    // next row down.
    function topRowId() {
        var id = viewRowId(0)
        if (id === undefined || id >= 0
                || treeListModel.data(treeListModel.getModelIndexById(id), treeListModel.RoleName) === "/")
            return id
        for (var y = 5; y <= 28; y++) {
            var next = viewRowId(y)
            if (next !== undefined && next !== id)
                return next
        }
        return id
    }

    // The height of the rows a reach tree lists: its skipped entries are the open folders
    // around the first row, whose own rows lie above it.
    function reachHeight(entries) {
        var height = 0
        for (var i = 0; i < entries.length; i++) {
            var entry = entries[i]
            if (!entry.skip)
                height += entry.folder || simpleDisplay ? simpleDisplayHeight : richDisplayHeight
            if (entry.folder && entry.children && isExpanded(treeListModel.getModelIndexById(entry.id)))
                height += reachHeight(entry.children)
        }
        return height
    }

    // The upward scrolling comes back for its row until the row shows; the input waits.
    Timer {
        id: topScrollTimer
        interval: 1
        property var targetId: undefined
        function startFor(id) {
            targetId = id
            if (running)
                return
            if (treeView.inputMask) {
                treeView.inputMask.disableInput()
                treeView.focusMasks++
            }
            start()
        }
        onTriggered: {
            treeView.releaseFocusMasks(1)
            treeView.showRow(targetId)
        }
    }

    // The display item that shows the id, null when no drawn row shows it: the id is published
    // as the wanted one, and the first display item of that row offers itself.
    property var wantedId: undefined
    property Item mOfferedItem: null
    function getItemById(id) {
        mOfferedItem = null
        wantedId = id
        var item = mOfferedItem
        wantedId = undefined
        mOfferedItem = null
        return item
    }

    // The row of the list that shows the id, -1 for none.
    function rowOfId(id) {
        for (var row = 0; row < __listView.count; row++) {
            if (treeListModel.data(__model.mapRowToModelIndex(row), treeListModel.RoleId) === id)
                return row
        }
        return -1
    }

    // Rows read their icons and state marks again: the row of the id when one shows it, or
    // every row for a negative id.
    function updateItem(id) {
        if (id < 0) {
            if (treeListModel)
                treeListModel.infoIconChanged(-1)
            return
        }
        var item = getItemById(id)
        if (item !== null)
            item.updateIcon()
    }

    function selectedIdList() {
        return selectionModel.getTreeSelectedIdList()
    }

    // Opens the folders above the row, selects it and scrolls it into sight. Input stays
    // masked until the view has made the rows it scrolls to. Without an id (or with a
    // negative one) the first item down the tree is chosen. A request for another item than
    // the one on its way (or waiting) drops the requests still waiting, the scrolling of the
    // run under way and the row waiting to be shown.
    function focusOn(id) {
        var path = focusPath(id === undefined ? focusId : id)
        if (path.length === 0)
            return
        var last = path[path.length - 1]
        if (last !== focusRunId && waitingFocusIds().indexOf(last) < 0) {
            dropFocusRequests()
            dropFocusScroll()
            dropDelayedShow()
        }
        requestFocus(path, null)
    }

    function focusPath(id) {
        return treeListModel ? treeListModel.getFocusIdList(id) : []
    }

    // The items the waiting focus requests are for, in request order.
    function waitingFocusIds() {
        return focusQueue.map(function(request) { return request.path[request.path.length - 1] })
    }

    // Focus requests made while input is masked wait, in order, until it comes back. A request
    // for an item already waiting takes the waiting one's place.
    property var focusQueue: []
    property int focusRunId: -2
    property int focusRunToken: 0

    function requestFocus(path, reselect) {
        if (path.length === 0)
            return
        var same = waitingFocusIds().indexOf(path[path.length - 1])
        if (same >= 0) {
            // The item is already on its way: the new request takes the waiting one's place.
            focusQueue[same] = { "path": path, "reselect": reselect }
            return
        }
        focusQueue.push({ "path": path, "reselect": reselect })
        if (inputMask && inputMask.addInputEnabledCallback)
            inputMask.addInputEnabledCallback(startQueuedFocus)
        else
            startQueuedFocus()
    }

    // The waiting focus requests are forgotten: a choice taken back must not return with them.
    function dropFocusRequests() { focusQueue = [] }

    // The run under way still lifts its mask, but scrolls no more.
    function dropFocusScroll() {
        focusRunId = -2
        focusRunToken++
    }

    function startQueuedFocus() {
        if (focusQueue.length === 0)
            return
        var request = focusQueue.shift()
        runFocus(request.path, request.reselect)
    }

    // Each id of the path that the model does not hold is told and passed over.
    function focusIndex(id) {
        var index = treeListModel.getModelIndexById(id)
        if (!index.valid)
            console.warn("TreeListView.autoFocusTimer: id not found:", id)
        return index
    }

    function runFocus(path, reselect) {
        for (var i = 0; i < path.length - 1; i++) {
            var folder = focusIndex(path[i])
            if (folder.valid)
                expand(folder)
        }
        var index = focusIndex(path[path.length - 1])
        if (!index.valid)
            return
        if (reselect)
            selectIdList(reselect)
        else
            selectionModel.setCurrentIndex(index, ItemSelectionModel.ClearAndSelect)
        takeSelectedItem(path[path.length - 1])
        if (autoActiveFocus || autoActiveFocusOneShot) {
            autoActiveFocusOneShot = false
            forceActiveFocus()
        }
        focusRunId = path[path.length - 1]
        var token = ++focusRunToken
        if (inputMask) {
            inputMask.disableInput()
            focusMasks++
        }
        Qt.callLater(function() {
            if (token === treeView.focusRunToken) {
                treeView.showRow(treeView.focusRunId)
                treeView.focusRunId = -2
            }
            treeView.releaseFocusMasks(1)
        })
    }
    // The input masks a focus still holds. A view destroyed before its focus ends (its page
    // left at once, as a jump to another page does) never gets its delayed call: it lifts
    // them as it goes, or the whole window would stay masked.
    property int focusMasks: 0
    function releaseFocusMasks(count) {
        for (; count > 0 && focusMasks > 0; count--) {
            focusMasks--
            inputMask.enableInput()
        }
    }

    // A row brought into view once the view has made its rows; input waits meanwhile. A later
    // choice only takes the waiting one's place.
    property int delayedShowId: -2
    property bool delayedShowPending: false
    function delayShowRow(id) {
        delayedShowId = id
        if (delayedShowPending)
            return
        delayedShowPending = true
        if (inputMask) {
            inputMask.disableInput()
            focusMasks++
        }
        Qt.callLater(showDelayedRow)
    }
    function showDelayedRow() {
        delayedShowPending = false
        var id = delayedShowId
        delayedShowId = -2
        if (id !== -2)
            showRow(id)
        releaseFocusMasks(1)
    }
    // The row waiting to be shown is forgotten; the call already asked for still lifts its mask.
    function dropDelayedShow() { delayedShowId = -2 }

    // The same on becoming visible, except in an empty tree (the root folder alone).
    function visibleAutoFocus() {
        var path = focusPath(focusId)
        if (path.length === 1 && path[0] === -1)
            return
        requestFocus(path, null)
    }

    onVisibleChanged: {
        if (visible && enabled && visibleAutoFocusEnabled)
            visibleAutoFocus()
        else if (!visible)
            dropExchangeMenu()
    }

    // Another project: nothing of the last one stays selected.
    Connections {
        target: ProjectData
        function onProjectLoadedChanged() {
            treeView.selectionModel.clearSelection()
            treeView.resetSelectedItem()
        }
    }

    // F2 renames the chosen row at once, when a row shows it, and tells the tutorial of it.
    function renameByKey() {
        if (!textChangedCallback || !canStartRename(focusId))
            return false
        Tutorial.report("onShortcutPressed", "F2")
        startRename(focusId)
        return true
    }

    // "+" opens the current folder and "-" closes it; the tutorial hears of every press, and the
    // keys are taken only when they open or close something. The tree view hands a key to this
    // handler twice, forwarded from its rows and again on its way up: a press is told once.
    property bool mPlusMinusTold: false
    Keys.onPressed: {
        if (event.key === Qt.Key_F2) {
            event.accepted = renameByKey()
            return
        }
        var index = selectionModel.currentIndex
        var open = event.key === Qt.Key_Plus || event.text === "+"
        if (!open && event.key !== Qt.Key_Minus && event.text !== "-")
            return
        if (!mPlusMinusTold) {
            mPlusMinusTold = true
            Qt.callLater(function() { treeView.mPlusMinusTold = false })
            Tutorial.report("onShortcutPressed", open ? "+" : "-")
        }
        if (!index.valid || isExpanded(index) === open)
            return
        if (open)
            expand(index)
        else
            collapse(index)
        // An item, or a folder with nothing in it, does not open.
        event.accepted = isExpanded(index) === open
    }

    onActiveFocusChanged: {
        if (typeof applicationWindow === "undefined" || !contextMenu)
            return
        if (activeFocus) {
            applicationWindow.activeMenu = contextMenu
            applicationWindow.exchangeMenu = contextMenu
        } else if (applicationWindow.activeMenu === contextMenu) {
            applicationWindow.activeMenu = null
        }
    }

    // A list that is no longer shown takes its Import and Export with it.
    function dropExchangeMenu() {
        if (typeof applicationWindow !== "undefined" && contextMenu && applicationWindow.exchangeMenu === contextMenu)
            applicationWindow.exchangeMenu = null
    }
    Component.onDestruction: {
        dropExchangeMenu()
        releaseFocusMasks(focusMasks)
    }

    // A view made on show brings its focus id forward; one without (-1) chooses the first item
    // down its tree.
    Component.onCompleted: {
        if (!treeListModel)
            return
        expand(treeListModel.getRootIndex())
        if (visible)
            focusOn(focusId)
    }
}
