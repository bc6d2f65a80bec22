import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows
import "../../../Js/CoffeeScript.js" as CoffeeScript
import "../../../QtControls" as C

// The settings page of one command kind, built from the kind's payload members: a new command
// starts from the payload the model gives for the kind, a loaded one from its JSON, and every
// member is edited by the shared row its key and type call for. A kind's page file only names
// the kind and the options a convention cannot know (choices, specials, when a row shows).
Column {
    id: settingPage
    property int type: -1
    property string json: ""
    property bool previewable: true
    // key -> { label, row, choices, specials, when(values), decimals, minimum, maximum }
    property var options: ({})
    // The member holding the CoffeeScript source of a script kind; "" for other kinds.
    property string scriptKey: ""
    // A line under the rows on what the kind needs before it acts or holds; "" for none.
    property string note: ""
    // How wide the note may be: the picker gives the width its page area shows.
    property real noteWidth: 480

    // What the picker or the scene page hands over.
    property int animationId: -1
    property int motionId: -1
    property int containerType: -1
    property int selfObjectId: -1
    property int objectId: -1
    // Instance mode: a placed object's copy, in the scene of sceneId; locked rows take nothing.
    property bool instanceMode: false
    property bool locked: false
    property int sceneId: -1
    // Compiles CoffeeScript: an object with getJavaScriptFromCoffeeScript(source, callback);
    // the window's when left null.
    property var compiler: null
    // Runs a script on the object in the test play: function(objectId, script, container,
    // callback); the window's script test when left null.
    property var scriptTester: null

    // The payload being edited, and a counter the rows re-read on.
    property var values: ({})
    property int revision: 0
    // Answers which members and fresh payload belong to the kind: the command kinds' model, or
    // the link conditions' one for a condition page.
    property QtObject kinds: ObjectActionCommandListModel {}
    readonly property var fields: kinds.getFieldList(type)

    signal changed()
    // Asks the page's host for a service by name ("selectScenePosition": callback(x, y) gets a
    // point the user picks on the scene shown).
    signal requested(string command, var callback)
    // Editors holding an unfinished entry (a script being typed) hand it over now.
    signal flushRequested()

    spacing: 4

    function reset() {
        values = JSON.parse(kinds.getNewJson(type))
        revision++
    }

    function updateSettings() {
        var read
        try {
            read = JSON.parse(json)
        } catch (e) {
            reset()
            return
        }
        values = read
        revision++
    }

    function updateJson() {
        flushRequested()
        json = JSON.stringify(values, null, "\t")
    }

    // A member by its path: "key", or "filterEffect.noise" inside a nested record; "" names the
    // payload itself (the reset list).
    function member(path) {
        if (path === "")
            return values
        var holder = values
        var keys = path.split(".")
        for (var i = 0; i < keys.length - 1 && holder; i++)
            holder = holder[keys[i]]
        return holder ? holder[keys[keys.length - 1]] : undefined
    }

    function setValue(path, value) {
        if (JSON.stringify(member(path)) === JSON.stringify(value))
            return
        if (path === "") {
            values = value
        } else {
            var keys = path.split(".")
            var holder = values
            for (var i = 0; i < keys.length - 1; i++)
                holder = holder[keys[i]]
            holder[keys[keys.length - 1]] = value
        }
        revision++
        changed()
    }

    // Several members as one change (a picked sound brings its playing settings).
    function setValues(changes) {
        for (var key in changes)
            values[key] = changes[key]
        revision++
        changed()
    }

    function shown(field) {
        var option = options[field.key]
        if (Rows.rowKind(field, option) === "hidden")
            return false
        return !option || !option.when || option.when(values)
    }

    // Answers done(null) when the settings can be taken, else done({error, script, line}); a
    // CoffeeScript source is compiled first and its JavaScript kept without trailing ";" and
    // line feeds. The source goes to the compiler as a value; nothing here runs the result.
    function validate(done) {
        flushRequested()
        if (scriptKey === "" || values.useCoffeeScript !== true) {
            done(null)
            return
        }
        var source = String(values[scriptKey] || "")
        CoffeeScript.compile(compiler, source, function(result) {
            if (result.error !== undefined) {
                done({ "error": result.error, "script": source, "line": result.line })
                return
            }
            values.javaScript = result.javascript
            revision++
            done(null)
        })
    }


    // The script as it stands runs on the edited object in the test play; a CoffeeScript
    // source is compiled first, and one that does not compile runs nothing.
    function testScript() {
        validate(function(error) {
            if (error) {
                console.warn("CommandSettingPage: the script does not compile:", error.error)
                return
            }
            var script = values.useCoffeeScript === true ? String(values.javaScript || "") : String(values[scriptKey] || "")
            var window = typeof applicationWindow !== "undefined" ? applicationWindow : null
            var tester = scriptTester || (window ? window.startScriptTest : null)
            if (tester)
                tester(selfObjectId, script, settingPage, function(result) {})
        })
    }

    Text {
        objectName: "commandNote"
        visible: settingPage.fields.length === 0
        color: "#e0e0e0"
        text: qsTr("This command has no settings.")
    }
    Repeater {
        model: settingPage.fields
        CommandFieldRow {
            page: settingPage
            field: modelData
            option: settingPage.options[modelData.key] || ({})
            visible: (settingPage.revision, settingPage.shown(modelData))
        }
    }
    Text {
        objectName: "settingNote"
        visible: settingPage.note !== ""
        width: Math.max(240, settingPage.noteWidth)
        wrapMode: Text.WordWrap
        color: "#e0e0e0"
        text: settingPage.note
    }
    C.Button {
        objectName: "scriptTestButton"
        visible: settingPage.scriptKey !== "" && settingPage.selfObjectId >= 0
        text: qsTr("Test")
        onClicked: settingPage.testScript()
    }
}
