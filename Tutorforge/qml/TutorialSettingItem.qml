import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Layouts 1.15
import Brask.qel 1.0

// The authoring mode's working area: the open tutorial's steps as a tree, the settings of the
// chosen step and the save, language, undo and redo bar. Every edit is one named undo step of
// the companion's undo service; trial runs go to the editor through the tutorial manager.
Item {
    id: view
    objectName: "TutorialSettingItem"

    // The main window: alert, confirm and reloadTutorial.
    property var mainWindow: null
    property var tutorialEventDialog: null

    property int itemId: -1
    property var selectedIdList: []
    property bool folder: true
    property bool loaded: TutorialManager.tutorialName !== ""

    property int px: 0
    property int py: 0
    property string windowKey: ""
    property string hint: ""
    property string hint2: ""
    property string condition: ""
    property string icon: ""
    property string command: ""
    property int jump: -1
    property int jumpNo: -1
    property bool showArrow: false
    property bool updating: false

    readonly property var iconNames: ["click", "doubleClick", "rightClick", "eye", "wait", "keyboard"]
    readonly property bool stepSelected: itemId >= 0 && !folder
    readonly property bool positioned: px !== -9999 || py !== -9999
    property var jumpEntries: []

    property alias itemModel: itemModel
    property alias selectionModel: selectionModel
    property alias treeView: treeView

    // Writes one mirror to its step in an undo step of its own; X and Y join an open one.
    function commit(key, value, transaction) {
        if (updating || itemId < 0)
            return false
        var own = !((key === "x" || key === "y") && UndoRedo.inTransaction())
        if (own)
            UndoRedo.beginSequence(transaction)
        itemModel.setValue(itemId, key, value)
        if (own)
            UndoRedo.endSequence()
        return true
    }

    function moveIndicator() {
        TutorialManager.updateIndicatorXyWindowKey(px, py, windowKey)
    }

    onPxChanged: if (commit("x", px, "setX")) moveIndicator()
    onPyChanged: if (commit("y", py, "setY")) moveIndicator()
    onWindowKeyChanged: if (commit("windowKey", windowKey, "setWindowKey")) moveIndicator()
    onHintChanged: commit("hint", hint, "setHint")
    onHint2Changed: commit("hint2", hint2, "setHint2")
    onConditionChanged: commit("condition", condition, "setCondition")
    onCommandChanged: commit("command", command, "setCommand")
    onJumpChanged: if (commit("jump", jump, "setJump")) TutorialManager.startFromId(itemId)
    onJumpNoChanged: if (commit("jumpNo", jumpNo, "setJumpNo")) TutorialManager.startFromId(itemId)
    onIconChanged: if (commit("icon", icon, "setIcon")) TutorialManager.startFromId(itemId)
    onShowArrowChanged: if (commit("showArrow", showArrow, "setShowArrow")) TutorialManager.startFromId(itemId)

    // The chosen step's values into the mirrors and the inputs, without writing them back.
    function loadMirrors() {
        updating = true
        if (itemId >= 0) {
            px = itemModel.getValue(itemId, "x")
            py = itemModel.getValue(itemId, "y")
            windowKey = itemModel.getValue(itemId, "windowKey")
            hint = itemModel.getValue(itemId, "hint")
            hint2 = itemModel.getValue(itemId, "hint2")
            condition = itemModel.getValue(itemId, "condition")
            icon = itemModel.getValue(itemId, "icon")
            command = itemModel.getValue(itemId, "command")
            jump = itemModel.getValue(itemId, "jump")
            jumpNo = itemModel.getValue(itemId, "jumpNo")
            showArrow = itemModel.getValue(itemId, "showArrow")
        }
        windowKeyField.text = windowKey
        xSpinBox.value = px
        ySpinBox.value = py
        iconBox.currentIndex = iconNames.indexOf(icon)
        commandField.text = command
        hintArea.text = hint
        hint2Area.text = hint2
        conditionField.text = condition
        updating = false
        rebuildJumpMenus()
    }

    function updateSelection() {
        selectedIdList = selectionModel.getTreeSelectedIdList()
        itemId = selectedIdList.length === 1 ? selectedIdList[0] : -1
        var index = itemModel.getModelIndexById(itemId)
        folder = itemId < 0 || itemModel.data(index, itemModel.RoleFolder) === true
        loadMirrors()
    }

    // The rows again after a load, keeping the tree open.
    function refreshTree(full) {
        if (full)
            itemModel.refresh()
        else
            itemModel.refreshPartial()
        treeView.rootIndex = itemModel.getRootIndex()
        expandAll(treeView.rootIndex)
    }

    function expandAll(parent) {
        for (var r = 0; r < itemModel.rowCount(parent); r++) {
            var index = itemModel.index(r, 0, parent)
            if (itemModel.rowCount(index) > 0) {
                treeView.expand(index)
                expandAll(index)
            }
        }
    }

    function select(ids) {
        selectionModel.setSelectedIdList(ids)
        if (ids.length > 0)
            selectionModel.setCurrentIndex(itemModel.getModelIndexById(ids[0]), 0)
        updateSelection()
    }

    // After a load or a reload of the tutorial.
    function reset() {
        refreshTree(true)
        select([])
    }

    // The jump menus list the tree under "(Next)"; the chosen step itself is marked unusable.
    function rebuildJumpMenus() {
        var entries = [{ id: -1, name: qsTr("(Next)") }, { id: -2, name: "----" }]
        function add(node, depth) {
            var prefix = new Array(depth + 1).join("    ")
            entries.push({ id: node.id, name: prefix + node.name + (node.id === itemId ? " ×" : "") })
            for (var i = 0; node.children && i < node.children.length; i++)
                add(node.children[i], depth + 1)
        }
        var tree = JSON.parse(itemModel.getTreeJson())
        for (var i = 0; i < tree.children.length; i++)
            add(tree.children[i], 0)
        jumpEntries = entries
    }

    function jumpIndex(id) {
        for (var i = 0; i < jumpEntries.length; i++) {
            if (jumpEntries[i].id === id)
                return i
        }
        return 0
    }

    // A jump to the step itself or to the separator is no jump.
    function chooseJump(index) {
        var id = jumpEntries[index] ? jumpEntries[index].id : -1
        return id === itemId || id === -2 ? -1 : id
    }

    function addItem() {
        if (!loaded)
            return
        UndoRedo.beginSequence("addTutorialItem")
        var id = itemModel.addItem(itemId)
        UndoRedo.endSequence()
        refreshTree(false)
        select([id])
    }

    function addFolder() {
        if (!loaded)
            return
        UndoRedo.beginSequence("addFolder")
        var id = itemModel.addFolder(itemId)
        UndoRedo.endSequence()
        refreshTree(false)
        select([id])
    }

    function deleteSelected() {
        if (selectedIdList.length === 0)
            return
        var ids = selectedIdList
        UndoRedo.beginSequence("deleteTutorialItem")
        itemModel.deleteIdList(ids)
        UndoRedo.endSequence()
        refreshTree(false)
        select([])
    }

    function copySelected() {
        if (selectedIdList.length > 0)
            TutorialManager.copyTutorialItemList(selectedIdList)
    }

    function cutSelected() {
        copySelected()
        deleteSelected()
    }

    function paste() {
        if (TutorialManager.mimeType !== "TutorialItemData/ItemList")
            return
        UndoRedo.beginSequence("pasteTutorialItemList")
        var ids = TutorialManager.pasteTutorialItemList()
        UndoRedo.endSequence()
        if (ids.length === 0) {
            mainWindow.alert(qsTr("The clipboard holds no tutorial items."))
            return
        }
        refreshTree(false)
        select(ids)
    }

    function rename(id, typed) {
        var index = itemModel.getModelIndexById(id)
        if (!index.valid || typed === "" || typed === itemModel.data(index, itemModel.RoleName))
            return
        var valid = itemModel.getValidName(typed)
        var done = function() {
            refreshTree(false)
            rebuildJumpMenus()
        }
        if (valid === typed) {
            UndoRedo.beginSequence("changeSceneName")
            itemModel.changeItemName(index, typed)
            UndoRedo.endSequence()
            done()
            return
        }
        mainWindow.confirm(qsTr("There is the same tutorial item name.\nChange %2 to %1 ?").arg(valid).arg(typed),
                           qsTr("Tutorial item name change"), function(yes) {
            if (!yes)
                return
            UndoRedo.beginSequence("changeName")
            itemModel.changeItemName(itemModel.getModelIndexById(id), valid)
            UndoRedo.endSequence()
            done()
        })
    }

    // Rows dropped near a row's top edge, or on a step, go before that row; dropped on a folder
    // they go to its end; below the last row, to the end of the top level. A row dropped onto
    // itself or into its own subtree stays where it is, and no undo step is made.
    function dropRows(ids, target, nearTop) {
        var kind = !target.valid ? 3 : !nearTop && itemModel.data(target, itemModel.RoleFolder) === true ? 2 : 1
        if (kind !== 3) {
            for (var k = 0; k < ids.length; k++) {
                var moved = itemModel.getModelIndexById(ids[k])
                if (itemModel.data(target, itemModel.RoleId) === ids[k] || itemModel.isAncestor(moved, target))
                    return false
            }
        }
        UndoRedo.beginSequence("moveTreeItem(" + kind + ")")
        if (kind === 1)
            itemModel.moveIdListBeforeIndex(target, ids)
        else
            itemModel.moveIdListIntoIndex(kind === 2 ? target : itemModel.getRootIndex(), ids)
        UndoRedo.endSequence()
        refreshTree(false)
        select(ids)
        return true
    }

    function toggleProhibited(id) {
        UndoRedo.beginSequence("changeProhibited")
        itemModel.setValue(id, "prohibited", !itemModel.getValue(id, "prohibited"))
        UndoRedo.endSequence()
        refreshTree(false)
    }

    // F4: the mouse's place relative to the tracked window becomes the step's place.
    function takeCursorPosition() {
        if (!stepSelected)
            return
        var cursor = TutorialManager.getCursorPos()
        var origin = TutorialManager.getXy(windowKey)
        UndoRedo.beginSequence("setXy")
        px = cursor.x - origin.x
        py = cursor.y - origin.y
        UndoRedo.endSequence()
        loadMirrors()
        TutorialManager.startFromId(itemId)
    }

    function save() {
        var error = TutorialManager.save()
        if (error !== "")
            mainWindow.alert(error)
    }

    function chooseTranslation(locale) {
        if (locale === TutorialManager.locale)
            return
        var apply = function() {
            TutorialManager.locale = locale
            mainWindow.reloadTutorial()
        }
        if (!TutorialManager.modified) {
            apply()
            return
        }
        mainWindow.confirm(qsTr("The tutorial is needed to be reloaded to apply the translation.\nDo you save tutorial?"),
                           "", function(yes) {
            // Saved first: the reload reads the file again.
            if (yes && TutorialManager.save() === "")
                apply()
            else
                translationBox.currentIndex = translationBox.model.indexOf(TutorialManager.locale)
        })
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_F4) {
            takeCursorPosition()
            event.accepted = true
        } else if (event.key === Qt.Key_X && event.modifiers === Qt.NoModifier) {
            event.accepted = true
        }
    }

    TutorialItemListModel {
        id: itemModel
        onErrorOccurred: view.mainWindow.alert(message)
    }

    TreeListItemSelectionModel {
        id: selectionModel
        model: itemModel
        onSelectionChanged: view.updateSelection()
    }

    Connections {
        target: TutorialManager
        function onJumpLinkChanged(json) {
            view.refreshTree(false)
            if (view.selectedIdList.length === 0)
                treeView.selection.clearCurrentIndex()
            view.updateSelection()
        }
        function onActionIdChanged(id) { view.select([id]) }
    }

    Connections {
        target: view.tutorialEventDialog
        function onEventUpdateRequested(eventText) {
            if (view.stepSelected) {
                view.condition = eventText
                conditionField.text = eventText
            }
        }
        function onControlNameUpdateRequested(controlName) {
            if (!view.stepSelected)
                return
            view.windowKey = controlName
            windowKeyField.text = controlName
            TutorialManager.startFromId(view.itemId)
        }
    }

    Q.Menu {
        id: itemMenu
        title: qsTr("Tutorial item menu")
        Q.MenuItem { text: qsTr("Add folder"); enabled: view.loaded; onTriggered: view.addFolder() }
        Q.MenuItem { text: qsTr("Add item"); enabled: view.loaded; onTriggered: view.addItem() }
        Q.MenuItem { text: qsTr("Copy"); enabled: view.selectedIdList.length > 0; onTriggered: view.copySelected() }
        Q.MenuItem { text: qsTr("Cut"); enabled: view.selectedIdList.length > 0; onTriggered: view.cutSelected() }
        Q.MenuItem {
            text: qsTr("Paste")
            enabled: TutorialManager.mimeType === "TutorialItemData/ItemList"
            onTriggered: view.paste()
        }
        Q.MenuItem { text: qsTr("Delete"); enabled: view.selectedIdList.length > 0; onTriggered: view.deleteSelected() }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 4

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                Layout.preferredWidth: 320
                Layout.fillHeight: true
                enabled: view.loaded

                Q.TreeView {
                    id: treeView
                    objectName: "tutorialItemTree"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    model: itemModel
                    selection: selectionModel
                    selectionMode: Q.SelectionMode.ExtendedSelection
                    headerVisible: true
                    property int editingId: -1

                    Q.TableViewColumn {
                        role: "name"
                        title: qsTr("Tutorial item list")
                        width: treeView.width - 24
                    }

                    itemDelegate: Item {
                        id: cell
                        readonly property int rowId: styleData.index.valid
                            ? itemModel.data(styleData.index, itemModel.RoleId) : -1
                        Text {
                            anchors.fill: parent
                            anchors.rightMargin: 20
                            verticalAlignment: Text.AlignVCenter
                            visible: treeView.editingId !== cell.rowId
                            text: styleData.value === undefined ? "" : styleData.value
                            color: styleData.textColor
                            elide: Text.ElideRight
                        }
                        Q.TextField {
                            anchors.fill: parent
                            anchors.rightMargin: 20
                            visible: treeView.editingId === cell.rowId
                            onVisibleChanged: if (visible) { text = styleData.value; forceActiveFocus(); selectAll() }
                            onEditingFinished: {
                                if (treeView.editingId !== cell.rowId)
                                    return
                                treeView.editingId = -1
                                view.rename(cell.rowId, text)
                                treeView.forceActiveFocus()
                            }
                        }
                        // The prohibited mark: solid when set, faint otherwise; a click toggles it.
                        Text {
                            objectName: "prohibitedMark"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16
                            text: "\u2298"
                            color: "#c00000"
                            opacity: styleData.index.valid && itemModel.data(styleData.index, itemModel.RoleProhibited) ? 1 : 0.5
                            MouseArea {
                                anchors.fill: parent
                                onClicked: view.toggleProhibited(cell.rowId)
                            }
                        }
                    }

                    onDoubleClicked: TutorialManager.startFromId(itemModel.data(index, itemModel.RoleId))

                    Keys.onPressed: {
                        if (event.key === Qt.Key_Delete) {
                            view.deleteSelected()
                            event.accepted = true
                        } else if (event.key === Qt.Key_F2 && view.itemId >= 0) {
                            editingId = view.itemId
                            event.accepted = true
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.RightButton
                        onClicked: itemMenu.popup()
                    }

                    // Dragging rows: the tree's own mouse handling keeps choosing rows; a press that
                    // travels more than a few pixels drops the rows chosen at the press where it ends.
                    Connections {
                        target: treeView.__mouseArea
                        property var pressPoint: null
                        property var draggedIds: []
                        function onPressed(mouse) {
                            var p = treeView.__mouseArea.mapToItem(treeView, mouse.x, mouse.y)
                            var pressed = treeView.indexAt(p.x, p.y)
                            var onChosenRow = pressed.valid
                                && view.selectedIdList.indexOf(itemModel.data(pressed, itemModel.RoleId)) >= 0
                            pressPoint = onChosenRow ? Qt.point(mouse.x, mouse.y) : null
                            draggedIds = onChosenRow ? view.selectedIdList.slice() : []
                        }
                        function onReleased(mouse) {
                            var start = pressPoint
                            pressPoint = null
                            if (!start || Math.abs(mouse.y - start.y) <= 6 || draggedIds.length === 0)
                                return
                            var p = treeView.__mouseArea.mapToItem(treeView, mouse.x, mouse.y)
                            if (p.x < 0 || p.y < 0 || p.x > treeView.width || p.y > treeView.height) {
                                view.select(draggedIds)
                                return
                            }
                            var target = treeView.indexAt(p.x, p.y)
                            var above = treeView.indexAt(p.x, p.y - 6)
                            var nearTop = target.valid && (!above.valid || itemModel.data(above, itemModel.RoleId)
                                                           !== itemModel.data(target, itemModel.RoleId))
                            if (!view.dropRows(draggedIds, target, nearTop))
                                view.select(draggedIds)
                        }
                    }
                }

                RowLayout {
                    Q.Button {
                        objectName: "addFolderButton"
                        text: qsTr("Add folder")
                        iconSource: "qrc:/resource/png/add_folder.png"
                        onClicked: view.addFolder()
                    }
                    Q.Button {
                        objectName: "addItemButton"
                        text: qsTr("Add item")
                        iconSource: "qrc:/resource/png/new_data.png"
                        onClicked: view.addItem()
                    }
                    Q.Button {
                        objectName: "deleteButton"
                        text: qsTr("Delete")
                        iconSource: "qrc:/resource/png/delete.png"
                        enabled: view.selectedIdList.length > 0
                        onClicked: view.deleteSelected()
                    }
                }
            }

            Q.GroupBox {
                objectName: "settingsGroup"
                Layout.fillWidth: true
                Layout.fillHeight: true
                title: qsTr("Settings") + " #" + view.itemId
                enabled: view.loaded && view.stepSelected

                GridLayout {
                    anchors.fill: parent
                    columns: 2

                    Q.Label { text: qsTr("Track:") }
                    RowLayout {
                        Q.TextField {
                            id: windowKeyField
                            objectName: "windowKeyField"
                            Layout.preferredWidth: 256
                            Layout.preferredHeight: 32
                            onEditingFinished: view.windowKey = text
                        }
                        Q.Button {
                            text: "<="
                            enabled: view.windowKey !== TutorialManager.currentWindowKey
                            onClicked: {
                                view.windowKey = TutorialManager.currentWindowKey
                                windowKeyField.text = view.windowKey
                                TutorialManager.startFromId(view.itemId)
                            }
                        }
                        Q.Label { text: TutorialManager.currentWindowKey }
                    }

                    Q.Label { text: qsTr("X:") }
                    RowLayout {
                        Q.SpinBox {
                            id: xSpinBox
                            objectName: "xSpinBox"
                            Layout.preferredWidth: 128
                            Layout.preferredHeight: 24
                            minimumValue: -9999
                            maximumValue: 4096
                            onEditingFinished: view.px = value
                        }
                        Q.Label { text: qsTr("Y:") }
                        Q.SpinBox {
                            id: ySpinBox
                            objectName: "ySpinBox"
                            Layout.preferredWidth: 128
                            Layout.preferredHeight: 24
                            minimumValue: -9999
                            maximumValue: 4096
                            onEditingFinished: view.py = value
                        }
                    }

                    Q.Label { text: qsTr("Icon:") }
                    RowLayout {
                        Q.ComboBox {
                            id: iconBox
                            objectName: "iconBox"
                            model: view.iconNames
                            onActivated: view.icon = index >= 0 ? view.iconNames[index] : ""
                        }
                        Q.Label { text: qsTr("Command:") }
                        Q.TextField {
                            id: commandField
                            objectName: "commandField"
                            Layout.preferredWidth: 384
                            Layout.preferredHeight: 32
                            onEditingFinished: view.command = text
                        }
                    }

                    Item { width: 1; height: 1 }
                    Q.CheckBox {
                        objectName: "showArrowBox"
                        text: qsTr("Show arrow")
                        enabled: view.positioned
                        checked: view.showArrow
                        onClicked: view.showArrow = checked
                    }

                    Q.Label { text: qsTr("Hint:"); Layout.alignment: Qt.AlignTop }
                    Q.TextArea {
                        id: hintArea
                        objectName: "hintArea"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.minimumWidth: 512
                        Layout.minimumHeight: 192
                        wrapMode: TextEdit.NoWrap
                        onTextChanged: if (!view.updating) view.hint = text
                    }

                    Q.Label { text: TutorialManager.locale2; Layout.alignment: Qt.AlignTop }
                    Q.TextArea {
                        id: hint2Area
                        objectName: "hint2Area"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 192
                        onTextChanged: if (!view.updating) view.hint2 = text
                    }

                    Q.Label { text: qsTr("Condition:") }
                    Q.TextField {
                        id: conditionField
                        objectName: "conditionField"
                        Layout.preferredWidth: 416
                        Layout.preferredHeight: 32
                        onEditingFinished: view.condition = text
                    }

                    Q.Label { text: qsTr("Jump:") }
                    RowLayout {
                        Q.ComboBox {
                            objectName: "jumpBox"
                            Layout.preferredWidth: 256
                            Layout.preferredHeight: 32
                            model: view.jumpEntries
                            textRole: "name"
                            currentIndex: view.jumpIndex(view.jump)
                            onActivated: {
                                view.jump = view.chooseJump(index)
                                currentIndex = Qt.binding(function() { return view.jumpIndex(view.jump) })
                            }
                        }
                        Q.Label { text: qsTr("Jump(No):") }
                        Q.ComboBox {
                            objectName: "jumpNoBox"
                            Layout.preferredWidth: 256
                            Layout.preferredHeight: 32
                            model: view.jumpEntries
                            textRole: "name"
                            currentIndex: view.jumpIndex(view.jumpNo)
                            onActivated: {
                                view.jumpNo = view.chooseJump(index)
                                currentIndex = Qt.binding(function() { return view.jumpIndex(view.jumpNo) })
                            }
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Q.Button { objectName: "saveButton"; text: qsTr("Save"); onClicked: view.save() }
            Q.Label { text: qsTr("Translation:") }
            Q.ComboBox {
                id: translationBox
                objectName: "translationBox"
                model: ["ja_JP", "en_US"]
                Component.onCompleted: currentIndex = model.indexOf(TutorialManager.locale)
                onActivated: view.chooseTranslation(model[index])
            }
            Item { Layout.fillWidth: true }
            Q.Button {
                objectName: "undoButton"
                text: qsTr("Undo")
                enabled: UndoRedo.canUndo
                onClicked: UndoRedo.undo()
            }
            Q.Button {
                objectName: "redoButton"
                text: qsTr("Redo")
                enabled: UndoRedo.canRedo
                onClicked: UndoRedo.redo()
            }
        }
    }
}
