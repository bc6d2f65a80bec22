import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Layouts 1.15
import Qt.labs.settings 1.0 as L
import Brask.qel 1.0
import "../../QtControls"
import "../../Singletons"
import "../../Js/Tutorial.js" as Tutorial
import "../../Js/CoffeeScript.js" as CoffeeScript
import "../Plugin/PluginDeclarations.js" as Declarations

// A picker of kinds (of commands, of link conditions): every kind that has a settings page, on
// tabs. Checked kinds are handed back on OK as one object from kind to the settings' JSON text.
// Opened to add (kinds can be checked freely) or to edit one (only that kind, tabs locked).
Window {
    id: root
    property var checkedTypeList: []
    property bool checkChangable: true
    property var jsonObj: null
    property var callback: null
    property int animationId: -1
    property int motionId: -1
    property int objectId: -1
    property int containerType: -1
    property int actionId: -1
    // The kind whose settings page is shown.
    property int commandType: -1
    // The page of the shown kind, null while none is shown.
    property var shownPage: null
    property int tabIndex: 0
    // The settings on the right always belong to a row of the tab shown.
    onTabIndexChanged: {
        if (commandType >= 0 && tabOf(commandType) !== tabIndex)
            hidePage()
    }
    // kind -> whether its box is checked, kind -> its page (made when first shown).
    property var checked: ({})
    property var pages: ({})

    // The tabs' titles and, per tab, the kinds in their order.
    property var tabTitles: []
    property var tabTypes: []
    // The file name of a kind's page in pageFolder, and the kind's name in the list.
    property var pageName: function(type) { return "" }
    property var labelOf: function(type) { return String(type) }
    property string pageFolder: ""
    property string emptyMessage: ""
    property alias settingsCategory: placement.category
    // Where the width of the kind list is kept; empty: it is not kept.
    property string listWidthCategory: ""
    // Buttons the picker's own kind adds before OK.
    default property alias extraButtons: buttonRow.data
    // The last tab's kinds: what the loaded plug-ins declare of pluginCategory (see
    // PluginDeclarations.js), taken anew at each opening.
    property string pluginCategory: ""
    property int pluginKindHead: 0
    property int pluginKindMax: 1
    property var pluginTypes: []
    // Per owner value (a key of pageProperties), the kinds whose pages take it: a list of kinds
    // or a function of the kind. A value not named here goes to every page that has it.
    property var pageValueKinds: ({})

    // A kind's settings page was made (each is made once, when first needed).
    signal pageMade(var page)

    modality: Qt.WindowModal
    // Room for the longest tab and a settings page beside it.
    width: 760
    height: 600

    L.Settings {
        id: placement
        property alias x: root.x
        property alias y: root.y
        property alias width: root.width
        property alias height: root.height
    }

    Loader {
        id: listWidthKeeper
        active: root.listWidthCategory !== ""
        sourceComponent: L.Settings {
            category: root.listWidthCategory
            property real listWidth: 0
            Component.onCompleted: {
                if (listWidth > 0)
                    kindColumn.width = listWidth
            }
        }
    }

    // The settings page of a kind, next to this file; empty when the kind has none yet.
    function pageUrl(type) {
        var name = pageName(type)
        if (name === "")
            return ""
        var url = String(Qt.resolvedUrl(pageFolder + name))
        var path = url.indexOf("qrc:") === 0 ? url.substring(3) : decodeURIComponent(url.replace(/^file:\/\//, ""))
        return SystemService.fileExists(path) ? url : ""
    }

    function typesOfTab(index) {
        return tabTypes[index].filter(function(type) { return pageUrl(type) !== "" })
    }

    function tabOf(type) {
        for (var i = 0; i < tabTypes.length; i++) {
            if (tabTypes[i].indexOf(type) >= 0)
                return i
        }
        return 0
    }

    function page(type) {
        if (pages[type])
            return pages[type]
        var component = Qt.createComponent(pageUrl(type))
        if (component.status !== Component.Ready) {
            console.warn("ObjectActionOtherExecutionCommandDialog", component.errorString())
            return null
        }
        var created = component.createObject(pageArea, { "visible": false, "type": type })
        if (!created)
            return null
        pageProperties(created)
        created.reset()
        created.changed.connect(function() { setChecked(type, true) })
        pages[type] = created
        pageMade(created)
        return created
    }

    // Whether the page of a kind is given the owner's value of key.
    function takesValue(key, type) {
        var kinds = pageValueKinds[key]
        if (kinds === undefined)
            return true
        return typeof kinds === "function" ? kinds(type) : kinds.indexOf(type) >= 0
    }

    // The pages take what they need of the owner; pages without such properties ignore them.
    function pageProperties(created) {
        var values = { "animationId": animationId, "motionId": motionId, "containerType": containerType,
                       "actionId": actionId, "selfObjectId": objectId, "objectId": objectId }
        for (var key in values) {
            if (created.hasOwnProperty(key) && takesValue(key, created.type))
                created[key] = values[key]
        }
        // A page's note wraps within what the page area shows.
        if (created.hasOwnProperty("noteWidth"))
            created.noteWidth = Qt.binding(function() { return pageScroll.viewport.width - 8 })
    }

    // No kind's settings are shown.
    function hidePage() {
        commandType = -1
        for (var key in pages)
            pages[key].visible = false
        shownPage = null
    }

    function show(type) {
        hidePage()
        commandType = type
        var shown = page(type)
        if (shown)
            shown.visible = true
        shownPage = shown
    }

    function setChecked(type, on) {
        var next = {}
        for (var key in checked)
            next[key] = checked[key]
        next[type] = on
        checked = next
    }

    // A plug-in run again since the last opening may declare its kinds anew.
    function refreshPluginKinds() {
        pluginTypes = Declarations.kinds(pluginCategory, pluginKindHead, pluginKindMax)
        for (var type in pages) {
            if (Number(type) >= pluginKindHead)
                pages[type].info = pages[type].declaration()
        }
    }

    function open() {
        refreshPluginKinds()
        var next = {}
        checkedTypeList.forEach(function(type) { next[type] = true })
        checked = next
        hidePage()
        // Adding starts on the first tab, as the picker was first seen; editing on the kind's own.
        tabIndex = checkedTypeList.length > 0 ? tabOf(checkedTypeList[0]) : 0
        if (jsonObj) {
            for (var type in jsonObj) {
                var shown = page(Number(type))
                if (!shown)
                    continue
                pageProperties(shown)
                shown.json = jsonObj[type]
                shown.updateSettings()
            }
        } else {
            for (var k in pages) {
                pageProperties(pages[k])
                pages[k].reset()
            }
        }
        if (checkedTypeList.length > 0)
            show(checkedTypeList[0])
        visible = true
    }

    // The checked kinds in tab order, each with the JSON text of its page.
    function result() {
        var picked = {}
        var any = false
        tabTypes.forEach(function(types) {
            types.forEach(function(type) {
                if (!checked[type])
                    return
                var shown = page(type)
                if (!shown)
                    return
                shown.updateJson()
                picked[type] = shown.json
                any = true
            })
        })
        return any ? picked : null
    }

    // Pages that check their settings first (a CoffeeScript compiled) answer through validate;
    // the first error stops the OK.
    function validatePages(types, done) {
        if (types.length === 0) {
            done(null)
            return
        }
        var shown = page(types[0])
        if (!shown || typeof shown.validate !== "function") {
            validatePages(types.slice(1), done)
            return
        }
        shown.validate(function(error) {
            if (error)
                done(error)
            else
                validatePages(types.slice(1), done)
        })
    }

    property bool validating: false

    function accept() {
        Tutorial.report("onOkDialog", root)
        if (validating)
            return
        var types = []
        tabTypes.forEach(function(list) {
            list.forEach(function(type) {
                if (checked[type])
                    types.push(type)
            })
        })
        validating = true
        validatePages(types, function(error) {
            validating = false
            if (error) {
                CoffeeScript.showError(message, error.error, error.script, error.line)
                return
            }
            var picked = result()
            if (!picked) {
                message.text = root.emptyMessage
                message.open()
                return
            }
            if (callback)
                callback(picked)
            else
                close()
        })
    }

    MessageDialog {
        id: message
        text: root.emptyMessage
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.window1
    }

    Q.SplitView {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: buttonRow.top
        orientation: Qt.Horizontal

        Column {
            id: kindColumn
            // As wide as the longest name of a kind, with its check box.
            readonly property real labelWidth: {
                var widest = 0
                for (var t = 0; t < root.tabTypes.length; t++) {
                    root.typesOfTab(t).forEach(function(type) {
                        widest = Math.max(widest, labelMetrics.advanceWidth(root.labelOf(type)))
                    })
                }
                return widest
            }
            width: Math.max(200, Math.ceil(labelWidth) + 40)
            Layout.minimumWidth: 200
            onWidthChanged: {
                if (listWidthKeeper.item)
                    listWidthKeeper.item.listWidth = width
            }
            enabled: root.checkChangable
            FontMetrics {
                id: labelMetrics
                font.family: Theme.mediumFont
                font.pixelSize: Theme.labelFontSize
            }
            Flow {
                id: tabButtons
                width: parent.width
                Repeater {
                    model: root.tabTitles
                    Button {
                        objectName: "ObjectActionOtherExecutionCommand123"
                        width: Math.max(50, implicitWidth)
                        text: modelData
                        checkable: true
                        checked: root.tabIndex === index
                        // A click toggles the button itself; it follows the shown tab again, so
                        // that one tab alone is drawn pressed.
                        onClicked: {
                            root.tabIndex = index
                            checked = Qt.binding(function() { return root.tabIndex === index })
                        }
                    }
                }
            }
            ListView {
                objectName: "actionCommandKindList"
                // The kinds' names are the program's own: they are shown whole.
                readonly property bool rowsFit: true
                width: parent.width
                // Below the tab buttons, however many rows they take, down to the buttons of the
                // picker: no row lies out of reach.
                height: parent.height - tabButtons.height
                clip: true
                model: root.typesOfTab(root.tabIndex)
                delegate: Rectangle {
                    width: ListView.view.width
                    height: 32
                    color: root.commandType === modelData ? Theme.selectedBack : "transparent"
                    CheckBox {
                        id: kindBox
                        objectName: "kind" + modelData
                        x: 4
                        anchors.verticalCenter: parent.verticalCenter
                        checked: root.checked[modelData] === true
                        // A click sets the box itself; the box follows the picker's state again,
                        // so that the next opening shows it cleared. Ticked or not, the kind's
                        // settings are shown.
                        onClicked: {
                            root.setChecked(modelData, checked)
                            root.show(modelData)
                            checked = Qt.binding(function() { return root.checked[modelData] === true })
                        }
                    }
                    // The name shows the kind's settings and leaves its box as it is.
                    Label {
                        objectName: "kindName" + modelData
                        anchors.left: kindBox.right
                        anchors.leftMargin: 2
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.labelOf(modelData)
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.show(modelData)
                        }
                    }
                }
            }
        }

        Q.ScrollView {
            id: pageScroll
            Layout.minimumWidth: 200
            Item {
                id: pageArea
                width: childrenRect.width + 8
                height: childrenRect.height + 8
            }
        }
    }

    Row {
        id: buttonRow
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 4
        height: 32
        spacing: 4
        Button {
            objectName: "commandPickerOk"
            text: qsTr("OK")
            onClicked: root.accept()
        }
        Button {
            objectName: "commandPickerCancel"
            text: qsTr("Cancel")
            onClicked: {
                Tutorial.report("onCancelDialog", root)
                root.close()
            }
        }
    }
}
