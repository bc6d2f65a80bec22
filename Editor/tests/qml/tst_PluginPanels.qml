import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import Brask.qel 1.0
import "../../qml/MainWindow/Object"
import "../../qml/MainWindow/Object/LinkCondition"
import "../../qml/MainWindow/Object/Command"
import "../../qml/MainWindow/Plugin"
import "../../qml/MainWindow/Tileset"
import "../../qml/Controls"

// The plug-in pages build; the custom setting panels hand back what their parameters hold.
TestCase {
    id: testCase
    name: "PluginPanels"
    when: windowShown

    function test_builds_data() {
        return ["MainWindow/Plugin/Plugin", "MainWindow/Plugin/PluginSetting", "MainWindow/Plugin/PluginPreview",
                "MainWindow/Plugin/PluginParamItem", "MainWindow/Plugin/PluginLogDialog",
                "MainWindow/Plugin/PluginScriptErrorDialog", "MainWindow/Tileset/TilesetAutoTileCustomSetting",
                "MainWindow/Object/Command/ObjectActionCommandCustomSetting",
                "MainWindow/Object/LinkCondition/ObjectActionLinkConditionCustomSetting", "Dialog/PluginTrustDialog"].map(function(file) {
            return { tag: file, file: file }
        })
    }

    function test_builds(data) {
        var component = Qt.createComponent("../../qml/" + data.file + ".qml")
        compare(component.status, Component.Ready, component.errorString())
        var object = component.createObject(testCase, { "width": 400, "height": 300 })
        verify(object !== null, data.file)
        object.destroy()
    }

    // The help text, the log and the script error are read-only texts that wrap and that the
    // user can select and copy from.
    function test_texts_are_read_only_wrapped_and_selectable_data() {
        return [{ tag: "help", file: "Plugin", text: "pluginHelpText", tabs: "PluginPreviewHelp", tab: 1 },
                { tag: "log", file: "PluginLogDialog", text: "pluginLogText" },
                { tag: "script error", file: "PluginScriptErrorDialog", text: "scriptErrorText" }]
    }

    function test_texts_are_read_only_wrapped_and_selectable(data) {
        var component = Qt.createComponent("../../qml/MainWindow/Plugin/" + data.file + ".qml")
        compare(component.status, Component.Ready, component.errorString())
        var page = createTemporaryObject(component, testCase, { "width": 400, "height": 300 })
        if (data.tabs)
            findChild(page, data.tabs).getTab(data.tab).active = true
        tryVerify(function() { return findChild(page, data.text) !== null }, 5000, data.text)
        var text = findChild(page, data.text)
        verify(text.readOnly)
        verify(text.selectByMouse)
        compare(text.wrapMode, TextEdit.Wrap)
    }

    Component {
        id: commandPanel
        ObjectActionCommandCustomSetting {}
    }
    Component {
        id: listPane
        TreeListPane {
            width: 300
            height: 300
            newItemName: function() { return "item" }
        }
    }

    // A window of its own: what this test case holds is never shown, so it is never laid out.
    Component {
        id: previewComponent
        Window {
            property alias preview: shownPreview
            width: 500
            height: 300
            visible: true
            PluginPreview { id: shownPreview; anchors.fill: parent }
        }
    }

    // A list's header spans its entries, each as wide as the view less its margin at least and
    // named by its own header, which folds it away. A view narrower than a panel on its own page
    // keeps the panel narrower too.
    function test_e_the_list_header_is_as_wide_as_its_widest_entry_data() {
        var commands = { list: "actionCommandList", entries: "pluginCommandPreview", header: "pluginCommandListHeader",
                         head: ProjectData.ActionCommandCustomHead, panel: commandPanel }
        var conditions = { list: "linkConditionList", entries: "pluginConditionPreview", header: "pluginConditionListHeader",
                           head: ProjectData.LinkConditionCustomHead, panel: conditionPanel }
        return [{ tag: "commands", lists: commands, width: 500 }, { tag: "conditions", lists: conditions, width: 500 },
                { tag: "commands, narrow", lists: commands, width: 120 },
                { tag: "conditions, narrow", lists: conditions, width: 120 }]
    }

    function test_e_the_list_header_is_as_wide_as_its_widest_entry(data) {
        var preview = createTemporaryObject(previewComponent, testCase, { "width": data.width }).preview
        var lists = data.lists
        preview[lists.list] = [{ "type": lists.head + 100, "width": 0, "info": { "id": 7, "name": "Jump", "parameter": [] } }]
        var entries = findChild(preview, lists.entries)
        tryCompare(entries, "count", 1)
        var header = findChild(preview, lists.header)
        tryVerify(function() { return entries.itemAt(0).width >= data.width - 16 }, 5000, "entry " + entries.itemAt(0).width + " in " + preview.width)
        var panel = findChild(entries.itemAt(0), "pluginEntryPanel")
        var ownWidth = createTemporaryObject(lists.panel, testCase).width
        if (data.width > ownWidth)
            compare(header.width, entries.itemAt(0).width)
        else
            verify(panel.width < ownWidth, "the panel kept its own width " + ownWidth + " in a view of " + data.width)
        compare(entries.itemAt(0).title, "Jump")
        var entryHeader = findChild(entries.itemAt(0), "pluginEntryHeader")
        compare(entryHeader.headerName, "Jump")
        compare(panel.type, lists.head + 100)
        verify(panel.visible)
        mouseClick(entryHeader)
        verify(!panel.visible, "the entry's header does not fold it")
        mouseClick(entryHeader)
        mouseClick(header)
        verify(!entries.itemAt(0).visible, "the list's header does not fold the list")
    }

    // The plug-in list's tool bar reads "Add folder", "Add plugin", "Delete" from the left; the
    // scene list leads with its "Add scene".
    function test_d_the_tool_bar_puts_add_folder_first_data() {
        return [{ tag: "plug-ins", type: ProjectData.DataTypePlugin, folderFirst: true },
                { tag: "scenes", type: ProjectData.DataTypeScene, folderFirst: false }]
    }

    function test_d_the_tool_bar_puts_add_folder_first(data) {
        var pane = createTemporaryObject(listPane, testCase, { "dataType": data.type })
        var add = findChild(pane, "treeAddButton")
        var folder = findChild(pane, "treeAddFolderButton")
        var remove = findChild(pane, "treeDeleteButton")
        tryVerify(function() { return add.width > 0 && folder.width > 0 && remove.width > 0 })
        compare(folder.x < add.x, data.folderFirst)
        verify(remove.x > Math.max(add.x, folder.x), "Delete comes last")
    }
    // The plug-in list's tool bar is 30 pixels high and names what its buttons add; the other
    // lists keep their short texts and their buttons' height.
    function test_d_the_tool_bar_texts_and_height_data() {
        return [{ tag: "plug-ins", type: ProjectData.DataTypePlugin, add: "Add plugin", folder: "Add folder", height: 30 },
                { tag: "scenes", type: ProjectData.DataTypeScene, add: "Add", folder: "Folder", height: -1 },
                { tag: "objects", type: ProjectData.DataTypeObject, add: "Add", folder: "Folder", height: -1 }]
    }

    function test_d_the_tool_bar_texts_and_height(data) {
        var pane = createTemporaryObject(listPane, testCase, { "dataType": data.type })
        var add = findChild(pane, "treeAddButton")
        var folder = findChild(pane, "treeAddFolderButton")
        compare(add.text, data.add)
        compare(folder.text, data.folder)
        var bar = findChild(pane, "treeToolBar")
        tryVerify(function() { return bar.height > 0 })
        compare(bar.height, data.height > 0 ? data.height : Math.max(add.implicitHeight, folder.implicitHeight))
    }

    // With nothing chosen, the tileset, plug-in and portal lists keep their Delete button live;
    // the scene and object lists leave it off until a row is chosen.
    function test_d_the_delete_button_without_a_choice_data() {
        return [{ tag: "tilesets", type: ProjectData.DataTypeTileset, enabled: true },
                { tag: "plug-ins", type: ProjectData.DataTypePlugin, enabled: true },
                { tag: "portals", type: ProjectData.DataTypeTransitionPortal, enabled: true },
                { tag: "scenes", type: ProjectData.DataTypeScene, enabled: false },
                { tag: "objects", type: ProjectData.DataTypeObject, enabled: false }]
    }

    function test_d_the_delete_button_without_a_choice(data) {
        var pane = createTemporaryObject(listPane, testCase, { "dataType": data.type })
        compare(pane.selectedIdList.length, 0)
        compare(findChild(pane, "treeDeleteButton").enabled, data.enabled)
    }
    Component {
        id: conditionPanel
        ObjectActionLinkConditionCustomSetting {}
    }
    Component {
        id: autoTilePanel
        TilesetAutoTileCustomSetting {}
    }
    Component {
        id: errorDialog
        PluginScriptErrorDialog {}
    }

    Component {
        id: pluginSetting
        PluginSetting {}
    }
    Component {
        id: paramItem
        PluginParamItem {
            width: 160
            height: 24
            listModel: PluginParameterListModel {}
        }
    }

    // A Json parameter's text is black while it parses and red otherwise; an empty text is red.
    function test_a_json_text_is_red_unless_it_parses_data() {
        return [{ tag: "object", text: "{\"a\": 1}", color: "#000000" }, { tag: "number", text: "3", color: "#000000" },
                { tag: "empty", text: "", color: "#ff0000" }, { tag: "broken", text: "{\"a\":", color: "#ff0000" }]
    }
    function test_a_json_text_is_red_unless_it_parses(data) {
        var item = createTemporaryObject(paramItem, testCase, { "valueJson": JSON.stringify("[1]") })
        item.paramType = item.listModel.TypeJson
        var text = findChild(item, "pluginParamJson")
        verify(text !== null)
        text.text = data.text
        compare(String(text.textColor), data.color)
    }

    // A value text that does not parse is logged with the value the control holds, which stays.
    function test_a_a_broken_value_text_is_logged_with_the_value_held() {
        var item = createTemporaryObject(paramItem, testCase, { "valueJson": JSON.stringify("kept") })
        item.paramType = item.listModel.TypeString
        testFiles.startLogCapture()
        item.setValue("{\"a\":")
        var logged = testFiles.takeLog().filter(function(line) {
            return line.indexOf("PluginParamItem.setValue: json error: ") >= 0
        })
        compare(logged.length, 1)
        verify(logged[0].indexOf("{\"a\": \"kept\" ") >= 0, logged[0])
        compare(findChild(item, "pluginParamString").text, "kept")
    }

    QtObject {
        id: applicationWindow
        property var alerts: []
        function alert(message) { alerts.push(message) }
        function showPluginScriptError(error, script, line) { alerts.push(error) }
        function setTrackingControl(control) {}
        function unsetTrackingControl(control) {}
        function raiseHand(control) {}
        property var compiles: []
        function getJavaScriptFromCoffeeScript(text, callback) { compiles.push(callback) }
    }

    // "Open folder" opens the folder of the script file named in the panel, as a local path;
    // without a file it is disabled.
    function test_f_open_folder_takes_the_folder_of_the_script_file_data() {
        return [{ tag: "path", file: "/home/ann/plugins/walk.js", folder: "/home/ann/plugins" },
                { tag: "url", file: "file:///home/ann/my%20plugins/walk.js", folder: "/home/ann/my plugins" },
                { tag: "none", file: "", folder: "" }]
    }
    function test_f_open_folder_takes_the_folder_of_the_script_file(data) {
        var setting = createTemporaryObject(pluginSetting, testCase, { "width": 400, "height": 300, "pluginId": 9999 })
        setting.fileName = data.file
        compare(setting.scriptFolder(), data.folder)
        compare(findChild(setting, "pluginOpenFolderButton").enabled, data.folder !== "")
    }

    // An update that fails before it records anything leaves the user's last edit alone.
    function test_a_failed_plugin_update_keeps_the_previous_edit() {
        UndoRedo.clear()
        UndoRedo.beginSequence("userEdit")
        var kept = ProjectData.addAnimationParticleSample(-1, ProjectData.getVacantAnimationName("kept", 3), "Bonfire")
        UndoRedo.endSequence()
        verify(kept >= 0)
        var name = ProjectData.getAnimationDataValue(kept, "name")
        var setting = createTemporaryObject(pluginSetting, testCase, { "width": 400, "height": 300, "pluginId": 9999 })
        var script = "(function () { return { getInfo: function (name) { return name }, initialize: function () {}, "
                     + "finalize: function () {}, setLocale: function () {}, call: function () {}, "
                     + "setParamValue: function () {} } })()"
        var done = []
        var file = testFiles.makeFolder("pluginUpdate") + "/counter.js"
        verify(testFiles.writeFile(file, script))
        setting.checkAndSetSrcFilenameJs(file, script, function(ok) { done.push(ok) })
        compare(done, [false], "there is no such plug-in to update")
        compare(applicationWindow.alerts.length, 1, "the failure is told")
        compare(ProjectData.getAnimationDataValue(kept, "name"), name, "the previous edit stays")
        UndoRedo.undo()
        UndoRedo.clear()
    }

    Component { id: pluginsComponent; TreeListModel { dataType: ProjectData.DataTypePlugin } }

    // A CoffeeScript source compiled while another plug-in was chosen goes to the plug-in it was
    // loaded for; the one chosen meanwhile keeps its own file.
    function test_a_compiled_plugin_goes_to_the_plugin_it_was_loaded_for() {
        UndoRedo.clear()
        verify(ProjectData.getVacantPluginName("first", 3) !== "", "the project data is there")
        var plugins = createTemporaryObject(pluginsComponent, testCase)
        plugins.refresh()
        UndoRedo.beginSequence("plug-ins")
        var first = plugins.addItem(plugins.getRootIndex(), "first")
        var second = plugins.addItem(plugins.getRootIndex(), "second")
        UndoRedo.endSequence()
        var setting = createTemporaryObject(pluginSetting, testCase, { "width": 400, "height": 300, "pluginId": first })
        var file = testFiles.makeFolder("pluginCompile") + "/walk.coffee"
        verify(testFiles.writeFile(file, "x = 1"))
        var script = "(function () { return { getInfo: function (name) { return name }, initialize: function () {}, "
                     + "finalize: function () {}, setLocale: function () {}, call: function () {}, "
                     + "setParamValue: function () {} } })()"
        applicationWindow.compiles = []
        setting.checkAndSetSrcFilename(file)
        compare(applicationWindow.compiles.length, 1)
        setting.pluginId = second
        applicationWindow.compiles[0]({ "javascript": script })
        compare(applicationWindow.alerts, [])
        compare(ProjectData.getPluginDataValue(first, "srcFilename"), file)
        verify(ProjectData.getPluginDataValue(second, "srcFilename") !== file, "the plug-in chosen meanwhile took the script")
        compare(findChild(setting, "pluginFileNameInput").text === file, false)
        while (UndoRedo.canUndo)
            UndoRedo.undo()
        UndoRedo.clear()
    }

    function test_a_command_panel_resets_to_the_defaults_and_hands_back_its_values() {
        var panel = createTemporaryObject(commandPanel, testCase)
        panel.info = { "id": 7, "name": "Jump", "description": "Jumps",
                       "parameter": [{ "id": 1, "name": "Height", "type": "Number", "defaultValue": 3 },
                                     { "id": 2, "name": "Sound", "type": "String", "defaultValue": "abc" }] }
        panel.reset()
        compare(JSON.parse(JSON.parse(panel.json).valueJson), [{ "id": 1, "value": 3 }, { "id": 2, "value": "abc" }])
        compare(panel.model.rowCount(), 2)
        var changes = 0
        panel.changed.connect(function() { changes++ })
        panel.model.updateValue(1, 5)
        compare(changes, 1)
        panel.updateJson()
        var setting = JSON.parse(panel.json)
        compare(setting.customId, 7)
        compare(JSON.parse(setting.valueJson)[0].value, 5)
        compare(setting.embeddedSetting, [])
        panel.info = null
        compare(panel.resetJson, "{\"customId\": -1, \"valueJson\": \"[]\"}")
    }

    Component {
        id: textsModel
        TreeListModel { dataType: ProjectData.DataTypeText }
    }

    // A text typed in the embedded box for one text resource goes when the user chooses another
    // text: the box shows that text's own, and the setting handed back carries nothing typed.
    function test_a_text_typed_for_one_text_does_not_go_to_the_next_one_chosen() {
        var texts = createTemporaryObject(textsModel, testCase)
        var language = String(ProjectData.getGameInformationDataValue("mainLanguage"))
        UndoRedo.beginSequence("texts")
        var ids = ["A text", "B text"].map(function(body) {
            var id = texts.addItem(texts.getRootIndex(), body)
            ProjectData.setTextDataValue2(id, "text", language, body)
            return id
        })
        UndoRedo.endSequence()
        var panel = createTemporaryObject(commandPanel, testCase, { "width": 400, "height": 300 })
        panel.info = { "id": 7, "name": "Say", "parameter": [
                { "id": 3, "name": "Words", "type": "TextId", "defaultValue": ids[0] },
                { "id": 4, "name": "Body", "type": "EmbeddedEditable", "sourceId": 3, "reference": "text",
                  "width": 120, "height": 60 }] }
        panel.reset()
        // The row's present control: those made while the row was set up wait to be deleted.
        var box = null
        tryVerify(function() {
            var item = findChild(panel, "customParam_4")
            box = item ? item.control : null
            return box !== null
        })
        compare(box.text, "A text")
        box.forceActiveFocus()
        box.selectAll()
        keyClick(Qt.Key_X)
        box.editingFinished()
        panel.updateJson()
        compare(JSON.parse(panel.json).embeddedSetting[0].value, JSON.stringify("x"), "the typed text is not handed back")
        panel.model.updateValue(3, ids[1])
        tryCompare(box, "text", "B text")
        panel.updateJson()
        compare(JSON.parse(panel.json).embeddedSetting,
                [{ "sourceType": 9, "sourceValue": ids[1], "reference": "text", "value": JSON.stringify("B text") }])
        while (UndoRedo.canUndo)
            UndoRedo.undo()
        UndoRedo.clear()
    }

    // Embedded views take the size they ask for: an image with its one-pixel frame, a text box
    // with its frame and margin, a font menu as it is. The red square of any other source sits
    // in the plain cell, whatever size the row asks for.
    function test_a_embedded_views_take_the_size_they_ask_for_data() {
        return [{ tag: "image", id: 2, width: 42, height: 32 }, { tag: "text", id: 4, width: 44, height: 34 },
                { tag: "font", id: 5, width: 40, height: 30 },
                { tag: "embedded text", id: 6, width: 160, height: 24, square: true },
                { tag: "editable image", id: 7, width: 160, height: 24, square: true },
                { tag: "editable other reference", id: 8, width: 160, height: 24, square: true }]
    }

    function test_a_embedded_views_take_the_size_they_ask_for(data) {
        var panel = createTemporaryObject(commandPanel, testCase, { "width": 400, "height": 300 })
        panel.info = { "id": 7, "name": "Show", "parameter": [
                { "id": 1, "name": "Picture", "type": "ImageId", "defaultValue": -1 },
                { "id": 2, "name": "Shown", "type": "Embedded", "sourceId": 1, "width": 40, "height": 30 },
                { "id": 3, "name": "Words", "type": "TextId", "defaultValue": -1 },
                { "id": 4, "name": "Body", "type": "EmbeddedEditable", "sourceId": 3, "reference": "text",
                  "width": 40, "height": 30 },
                { "id": 5, "name": "Face", "type": "EmbeddedEditable", "sourceId": 3, "reference": "fontId",
                  "width": 40, "height": 30 },
                { "id": 6, "name": "Quoted", "type": "Embedded", "sourceId": 3, "width": 40, "height": 30,
                  "defaultValue": 0 },
                { "id": 7, "name": "Drawn", "type": "EmbeddedEditable", "sourceId": 1, "reference": "text",
                  "width": 40, "height": 30, "defaultValue": 0 },
                { "id": 8, "name": "Colour", "type": "EmbeddedEditable", "sourceId": 3, "reference": "color",
                  "width": 40, "height": 30, "defaultValue": 0 }] }
        panel.reset()
        tryVerify(function() { return findChild(panel, "customParam_" + data.id) !== null })
        var cell = findChild(panel, "customParam_" + data.id)
        compare(cell.width, data.width)
        compare(cell.height, data.height)
        compare(findChild(cell, "pluginParamEmbedded") !== null, data.square === true)
    }

    // Only the auto-tile panel starts an empty setting from the default; elsewhere an empty
    // setting is logged and the values shown stay, and "null" is no setting on any panel.
    function test_a_an_empty_setting_is_the_default_on_the_auto_tile_panel_only_data() {
        return [{ tag: "command, empty", panel: commandPanel, json: "", kept: true, logged: true },
                { tag: "command, null", panel: commandPanel, json: "null", kept: true },
                { tag: "condition, empty", panel: conditionPanel, json: "", kept: true, logged: true },
                { tag: "condition, null", panel: conditionPanel, json: "null", kept: true },
                { tag: "auto tile, empty", panel: autoTilePanel, json: "", kept: false },
                { tag: "auto tile, null", panel: autoTilePanel, json: "null", kept: true }]
    }

    function test_a_an_empty_setting_is_the_default_on_the_auto_tile_panel_only(data) {
        var panel = createTemporaryObject(data.panel, testCase)
        var parameter = [{ "id": 1, "name": "Height", "type": "Number", "defaultValue": 3 }]
        if (panel.hasOwnProperty("info"))
            panel.info = { "id": 7, "name": "Jump", "parameter": parameter }
        else
            panel.parameter = parameter
        var stored = JSON.stringify([{ "id": 1, "value": 5 }])
        panel.json = JSON.stringify({ "customId": 7, "valueJson": stored })
        panel.updateSettings()
        compare(panel.valueString, stored)
        testFiles.startLogCapture()
        panel.json = data.json
        panel.updateSettings()
        var logged = testFiles.takeLog().filter(function(line) {
            return line.indexOf(panel.panelName + ".updateSettings: json error: ") >= 0
        })
        compare(panel.valueString, data.kept ? stored : "[]")
        compare(panel.json, data.kept ? data.json : panel.defaultJson)
        compare(logged.length, data.logged ? 1 : 0)
    }

    // The tileset dialog keeps its auto-tile panel: an embedded edit left unapplied when the
    // dialog closed is gone when it opens again, and is not handed back.
    function test_a_the_auto_tile_panel_drops_an_unapplied_embedded_edit_on_reopening() {
        var panel = createTemporaryObject(autoTilePanel, testCase)
        panel.parameter = [{ "id": 1, "name": "Words", "type": "TextId", "defaultValue": -1 },
                           { "id": 2, "name": "Body", "type": "EmbeddedEditable", "sourceId": 1, "reference": "text" }]
        panel.json = JSON.stringify({ "valueJson": "[]" })
        panel.updateSettings()
        var model = panel.model
        var shown = model.data(model.index(1, 0), 261)
        model.updateValue(2, JSON.stringify("typed"))
        compare(model.data(model.index(1, 0), 261), JSON.stringify("typed"))
        panel.json = JSON.stringify({ "valueJson": "[]" })
        panel.updateSettings()
        compare(model.data(model.index(1, 0), 261), shown)
        panel.updateJson()
        verify(panel.json.indexOf("typed") < 0, panel.json)
    }

    function test_b_the_error_dialog_selects_the_failing_line_data() {
        return [{ tag: "line 2", line: 2, selected: "2: b\n" }, { tag: "line 0", line: 0, selected: "" },
                { tag: "beyond", line: 9, selected: "" }]
    }

    function test_b_the_error_dialog_selects_the_failing_line(data) {
        var dialog = createTemporaryObject(errorDialog, testCase)
        dialog.scriptText = "a\nb\nc"
        dialog.errorLine = data.line
        dialog.show()
        var script = findChild(dialog, "scriptErrorScript")
        compare(script.text, "1: a\n2: b\n3: c")
        compare(script.selectedText.replace("\u2029", "\n"), data.selected)
        dialog.close()
    }

    // A command's new variables go to the project, a condition's to the acting object; another
    // entry on the condition panel is a change of the condition.
    function test_c_new_variables_and_entry_changes_follow_the_panel() {
        var command = createTemporaryObject(commandPanel, testCase, { "selfObjectId": 5 })
        var condition = createTemporaryObject(conditionPanel, testCase, { "selfObjectId": 5 })
        compare(command.variableContainerId, 0)
        compare(condition.variableContainerId, 5)
        var changes = 0
        condition.changed.connect(function() { changes++ })
        condition.info = { "id": 3, "name": "Near", "parameter": [] }
        compare(changes, 1)
        condition.updating = true
        condition.info = null
        compare(changes, 1, "a change while updating is the panel's own")
    }
}
