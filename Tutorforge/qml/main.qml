import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Dialogs 1.3
import Qt.labs.settings 1.1
import Brask.qel 1.0

// The companion's main window. Shipped, it is a one-pixel tool window that holds the
// CoffeeScript compiler's web view, loaded with the window so that it is ready before the
// editor's first request; it takes no keyboard focus, so the editor started beside it keeps the
// keys. In the authoring program it is the tutorial editor's window instead,
// without the compiler: the editor's compile requests wait in the queue, unanswered.
Q.ApplicationWindow {
    id: mainWindow
    readonly property bool making: TutorialManager.isMakingSupported()
    // Null once the manager has gone: started without a server name it deletes itself at the
    // start, and closing the window then ends the program through the event loop.
    readonly property QtObject manager: TutorialManager

    x: 0
    y: -64
    width: 1
    height: 1
    flags: making ? Qt.Window : Qt.Tool | Qt.WindowDoesNotAcceptFocus
    visible: true
    title: !making ? qsTr("-")
                   : (TutorialManager.modified ? "*" : "")
                     + (TutorialManager.tutorialName !== "" ? TutorialManager.tutorialName : qsTr("Tutorial editor"))

    property bool ready: false
    // Requests waiting for the compiler, oldest first: [key, source literal].
    property var queue: []
    // The open scenario file, for the reload after a change of language.
    property string tutorialPath: ""
    readonly property var authoringView: authoringLoader.item
    readonly property var eventDialog: eventDialogLoader.item

    function requestCoffeeJs(key, source) {
        if (!ready || queue.length > 0) {
            queue.push([key, source])
            return
        }
        compile(key, source, null)
    }

    function compile(key, source, done) {
        compilerLoader.item.compile(source, function(result) {
            TutorialManager.callbackCoffeeJs(parseInt(key, 10), result)
            if (done)
                done()
        })
    }

    function workOffQueue() {
        if (queue.length === 0)
            return
        var entry = queue[0]
        compile(entry[0], entry[1], function() {
            queue.shift()
            workOffQueue()
        })
    }

    onReadyChanged: if (ready) workOffQueue()

    // Authoring: the window's messages and questions.
    function alert(text, title) {
        dialog.open(title || qsTr("Tutorial Editor"), text, ["ok"], null)
    }

    function showMessage(text) {
        alert(text)
    }

    // callback(yes) with true for Yes.
    function confirm(text, title, callback) {
        dialog.open(title || qsTr("Tutorial Editor"), text, ["yes", "no"], function(button) {
            callback(button === "yes")
        })
    }

    function openTutorial() {
        fileDialogLoader.active = true
    }

    function openTutorialFile(path) {
        unload()
        tutorialPath = path
        var error = TutorialManager.loadTutorial(path)
        UndoRedo.clear()
        TutorialManager.modified = false
        authoringView.reset()
        if (error !== "")
            alert(qsTr("Failed to open new project") + "\n" + error)
    }

    // The authoring view starts on the first scenario of the source tree when the program runs
    // from it, else of the shipped folder; without that file it starts empty.
    function openFirstScenario() {
        var path = (SystemService.debug() ? "../Tutorforge/" : "tutorial-win/") + "qml/Tutorial/TutorialSideViewStep0.js"
        if (SystemService.fileExists(path))
            openTutorialFile(path)
    }

    function reloadTutorial() {
        if (TutorialManager.tutorialName === "")
            return
        openTutorialFile(tutorialPath)
    }

    function unload() {
        TutorialManager.unload()
        UndoRedo.clear()
        TutorialManager.modified = false
        if (authoringView)
            authoringView.reset()
    }

    function requestClose() {
        if (manager)
            manager.requestClose()
    }

    // Closing with unsaved changes asks first; the window closes once the answer is in.
    property bool closeAnswered: false
    onClosing: {
        if (!making) {
            requestClose()
            return
        }
        if (closeAnswered || !manager || !manager.modified) {
            UndoRedo.closeUndoView()
            if (!closeAnswered)
                requestClose()
            return
        }
        close.accepted = false
        dialog.open(qsTr("Tutorial Editor"), "\"" + TutorialManager.tutorialName + "\"\n" + qsTr("Save change?"),
                    ["yes", "no", "cancel"], function(button) {
            if (button === "cancel")
                return
            if (button === "yes") {
                var error = TutorialManager.save()
                if (error !== "") {
                    alert(error)
                    return
                }
            }
            unload()
            closeAnswered = true
            closeTimer.start()
        })
    }

    Timer {
        id: closeTimer
        interval: 100
        onTriggered: mainWindow.close()
    }

    Settings {
        category: mainWindow.making ? "main.applicationWindow" : "main.applicationWindow-"
        property alias x: mainWindow.x
        property alias y: mainWindow.y
        property alias width: mainWindow.width
        property alias height: mainWindow.height
    }

    menuBar: making ? authoringMenuBar : null

    property Q.MenuBar authoringMenuBar: Q.MenuBar {
        Q.Menu {
            title: qsTr("&File")
            Q.MenuItem { text: qsTr("&Open tutorial"); onTriggered: mainWindow.openTutorial() }
            Q.MenuItem {
                text: qsTr("Close tutorial")
                enabled: TutorialManager.tutorialName !== ""
                onTriggered: mainWindow.unload()
            }
            Q.MenuItem {
                text: qsTr("Save tutorial")
                enabled: TutorialManager.tutorialName !== ""
                shortcut: StandardKey.Save
                onTriggered: mainWindow.authoringView.save()
            }
            Q.MenuItem {
                text: qsTr("Open tutorial folder")
                enabled: mainWindow.tutorialPath !== ""
                onTriggered: SystemService.openDesktopFolder(SystemService.getPath(mainWindow.tutorialPath))
            }
            Q.MenuItem { text: qsTr("Exit"); onTriggered: mainWindow.close() }
        }
        Q.Menu {
            title: qsTr("&Edit")
            Q.MenuItem { text: qsTr("&Add folder"); onTriggered: mainWindow.authoringView.addFolder() }
            Q.MenuItem { text: qsTr("Create &item"); onTriggered: mainWindow.authoringView.addItem() }
            Q.MenuItem {
                text: qsTr("Copy")
                shortcut: StandardKey.Copy
                enabled: mainWindow.authoringView && mainWindow.authoringView.selectedIdList.length > 0
                onTriggered: mainWindow.authoringView.copySelected()
            }
            Q.MenuItem {
                text: qsTr("Cut")
                shortcut: StandardKey.Cut
                enabled: mainWindow.authoringView && mainWindow.authoringView.selectedIdList.length > 0
                onTriggered: mainWindow.authoringView.cutSelected()
            }
            Q.MenuItem {
                text: qsTr("Paste")
                shortcut: StandardKey.Paste
                enabled: TutorialManager.mimeType === "TutorialItemData/ItemList"
                onTriggered: mainWindow.authoringView.paste()
            }
            Q.MenuItem {
                text: qsTr("Delete")
                enabled: mainWindow.authoringView && mainWindow.authoringView.selectedIdList.length > 0
                onTriggered: mainWindow.authoringView.deleteSelected()
            }
            Q.MenuSeparator {}
            Q.MenuItem {
                text: qsTr("&Undo")
                shortcut: StandardKey.Undo
                enabled: UndoRedo.canUndo
                onTriggered: UndoRedo.undo()
            }
            Q.MenuItem {
                text: qsTr("&Redo")
                shortcut: "Ctrl+Y"
                enabled: UndoRedo.canRedo
                onTriggered: UndoRedo.redo()
            }
            Q.MenuSeparator {}
            Q.MenuItem {
                text: qsTr("Start tutorial")
                shortcut: StandardKey.Refresh
                onTriggered: TutorialManager.startFromId(-1)
            }
            Q.MenuItem {
                text: qsTr("Start current")
                shortcut: "F6"
                onTriggered: TutorialManager.startFromId(mainWindow.authoringView.itemId)
            }
        }
        Q.Menu {
            title: qsTr("&Help")
            Q.MenuItem {
                text: qsTr("&Version")
                onTriggered: mainWindow.alert(qsTr("Version:") + " VERSION")
            }
            Q.MenuItem {
                text: qsTr("&License")
                onTriggered: licenseLoader.active = true
            }
        }
    }

    Loader {
        id: compilerLoader
        objectName: "compilerLoader"
        active: !mainWindow.making
        y: 32
        width: 200
        height: 200
        source: "CoffeeCompiler.qml"
        onLoaded: item.readyToCompile.connect(function() { mainWindow.ready = true })
    }

    Loader {
        id: authoringLoader
        anchors.fill: parent
        active: mainWindow.making
        focus: true
        source: "TutorialSettingItem.qml"
        onLoaded: {
            item.mainWindow = mainWindow
            item.focus = true
            eventDialogLoader.active = true
            mainWindow.openFirstScenario()
        }
    }

    Loader {
        id: eventDialogLoader
        active: false
        source: "TutorialEventDialog.qml"
        onLoaded: authoringLoader.item.tutorialEventDialog = item
    }

    // Made for one choice and destroyed after it: a file dialog left alive keeps watching folders.
    Loader {
        id: fileDialogLoader
        active: false
        sourceComponent: FileDialog {
            objectName: "TutorialSelectDialog"
            title: qsTr("Open tutorial")
            nameFilters: [qsTr("Tutorial scenario (*.js)")]
            Component.onCompleted: open()
            onAccepted: {
                var path = decodeURIComponent(fileUrl.toString().replace(/^file:\/\//, ""))
                fileDialogLoader.active = false
                mainWindow.openTutorialFile(path)
            }
            onRejected: fileDialogLoader.active = false
        }
    }

    Loader {
        id: licenseLoader
        objectName: "licenseLoader"
        active: false
        sourceComponent: Window {
            title: qsTr("License")
            width: 640
            height: 480
            visible: true
            onClosing: licenseLoader.active = false
            Q.TextArea {
                anchors.fill: parent
                readOnly: true
                wrapMode: TextEdit.Wrap
                objectName: "licenseText"
                // The notices stand in the words of their licences, so they are not translated.
                text: "Qt 5 (Qt Core, Gui, Widgets, Network, Xml, Qml, Quick, Quick Controls, WebEngine)\n"
                      + "Copyright (C) The Qt Company Ltd. and other contributors.\n"
                      + "Used under the GNU Lesser General Public License version 3 (LGPL-3.0).\n"
                      + "The licence text and the source code are available at https://www.qt.io/licensing/ "
                      + "and https://code.qt.io/.\n\n"
                      + "Qt WebEngine contains Chromium, Copyright The Chromium Authors, under BSD-style licences; "
                      + "its notices are listed at chrome://credits/.\n\n"
                      + "CoffeeScript 1.12.7\n"
                      + "Copyright (c) 2009-2017 Jeremy Ashkenas\n\n"
                      + "Permission is hereby granted, free of charge, to any person obtaining a copy of this software "
                      + "and associated documentation files (the \"Software\"), to deal in the Software without "
                      + "restriction, including without limitation the rights to use, copy, modify, merge, publish, "
                      + "distribute, sublicense, and/or sell copies of the Software, and to permit persons to whom the "
                      + "Software is furnished to do so, subject to the following conditions:\n\n"
                      + "The above copyright notice and this permission notice shall be included in all copies or "
                      + "substantial portions of the Software.\n\n"
                      + "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, "
                      + "INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR "
                      + "PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR "
                      + "ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, "
                      + "ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE "
                      + "SOFTWARE.\n"
            }
        }
    }

    CompanionDialog {
        id: dialog
    }

    // The authoring window comes back where it was saved. Still the one-pixel window, it grows to
    // its working size, placed where its title bar and menus can be reached.
    Component.onCompleted: {
        TutorialManager.connected()
        if (making && width === 1 && height === 1) {
            x = 64
            y = 64
            width = 966
            height = 788
        }
    }
}
