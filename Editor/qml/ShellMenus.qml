import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "QtControls"
import "Singletons"
import "Js/Tutorial.js" as Tutorial

// The menus of the application window's menu bar, made once the window has drawn its first
// frame (or when a menu is opened before that). Items with a tutorial name report it before
// they act; their shortcuts work in the whole window.
Item {
    id: menuBar
    visible: false
    readonly property bool inputEnabled: applicationWindow.menuEnabled
    readonly property bool projectOpen: ProjectData.projectLoaded && inputEnabled
    readonly property var menus: [fileMenu, editMenu, settingsMenu, toolMenu, helpMenu]

    function act(name, action) {
        applicationWindow.reportAction(name)
        action()
    }

    function setLocale(locale) {
        SystemService.displayLocale = locale
        applicationWindow.alert(qsTr("Restart to enable the setting."))
    }

    Menu {
        id: fileMenu
        title: qsTr("&File")
        objectName: "File"
        enabled: menuBar.inputEnabled
        Q.MenuItem {
            text: qsTr("Create project")
            shortcut: StandardKey.New
            enabled: menuBar.inputEnabled
            onTriggered: menuBar.act("CreateProject", function() {
                applicationWindow.replaceProject(function() {
                    applicationWindow.setRegion(Gui.RegionProjectCreate)
                })
            })
        }
        Q.MenuItem {
            text: qsTr("&Open project")
            shortcut: StandardKey.Open
            enabled: menuBar.inputEnabled
            onTriggered: menuBar.act("OpenProject", function() {
                applicationWindow.replaceProject(function() {
                    applicationWindow.setRegion(Gui.RegionProjectSelect)
                    applicationWindow.openProject()
                })
            })
        }
        Q.MenuItem {
            text: qsTr("Close project")
            shortcut: StandardKey.Close
            enabled: menuBar.projectOpen
            onTriggered: menuBar.act("CloseProject", function() {
                applicationWindow.replaceProject(function() {
                    applicationWindow.setRegion(Gui.RegionProjectSelect)
                })
            })
        }
        Q.MenuItem {
            text: qsTr("Save project")
            shortcut: StandardKey.Save
            enabled: menuBar.projectOpen
            onTriggered: menuBar.act("SaveProject", applicationWindow.saveProject)
        }
        Q.MenuItem {
            text: qsTr("Save project as...")
            shortcut: StandardKey.SaveAs
            enabled: menuBar.projectOpen
            onTriggered: menuBar.act("SaveProjectAs", applicationWindow.saveProjectAs)
        }
        Q.MenuItem {
            text: qsTr("Open project folder")
            enabled: ProjectData.projectLoaded
            onTriggered: menuBar.act("OpenProjectFolder", function() {
                var path = ProjectData.getProjectPath()
                if (path !== "")
                    applicationWindow.openFolder(path)
            })
        }
        Q.MenuSeparator {}
        Q.MenuItem {
            text: qsTr("Build a game...")
            enabled: ProjectData.projectLoaded
            onTriggered: menuBar.act("BuildGame", applicationWindow.showGameBuildDialog)
        }
        Q.MenuItem {
            text: qsTr("Archive the project...")
            enabled: ProjectData.projectLoaded
            onTriggered: menuBar.act("ArchiveProject", applicationWindow.archiveProject)
        }
        Q.MenuSeparator {}
        Q.MenuItem {
            text: qsTr("Exit")
            shortcut: StandardKey.Quit
            enabled: menuBar.inputEnabled
            // The closing chain asks to save; the log ends only when the editor really ends.
            onTriggered: menuBar.act("Exit", applicationWindow.close)
        }
    }

    Menu {
        id: editMenu
        title: qsTr("&Edit")
        objectName: "Edit"
        enabled: menuBar.projectOpen
        ActiveMenuItem { text: qsTr("&Add folder"); itemName: "addFolderMi"; tutorialName: "AddFolder" }
        ActiveMenuItem { text: qsTr("Create &item"); itemName: "addItemMi"; tutorialName: "CreateItem" }
        ActiveMenuItem {
            text: qsTr("Copy")
            shortcut: StandardKey.Copy
            itemName: "copyMi"
            tutorialName: "Copy"
        }
        ActiveMenuItem {
            text: qsTr("Cut")
            shortcut: StandardKey.Cut
            itemName: "cutMi"
            tutorialName: "Cut"
        }
        ActiveMenuItem {
            text: qsTr("Paste")
            shortcut: StandardKey.Paste
            itemName: "pasteMi"
            tutorialName: "Paste"
        }
        ActiveMenuItem {
            text: qsTr("Delete")
            shortcut: StandardKey.Delete
            itemName: "deleteMi"
            tutorialName: "Delete"
        }
        Q.MenuSeparator {}
        Q.MenuItem {
            text: qsTr("&Undo")
            shortcut: StandardKey.Undo
            enabled: UndoRedo.canUndo && menuBar.inputEnabled
            onTriggered: applicationWindow.undo()
        }
        Q.MenuItem {
            id: redoItem
            text: qsTr("&Redo")
            shortcut: StandardKey.Redo
            enabled: UndoRedo.canRedo && menuBar.inputEnabled
            onTriggered: applicationWindow.redo()
        }
        Q.MenuSeparator {}
        ActiveMenuItem { text: qsTr("&Import"); itemName: "importMi"; tutorialName: "Import" }
        ActiveMenuItem { text: qsTr("&Export"); itemName: "exportMi"; tutorialName: "Export" }
        Q.MenuSeparator {}
        Q.MenuItem {
            text: qsTr("Play test")
            shortcut: StandardKey.Refresh
            enabled: menuBar.projectOpen
            onTriggered: menuBar.act("PlayTest(F5)", function() {
                var mainWindow = applicationWindow.mainWindow
                mainWindow.playTestButton.forceActiveFocus()
                applicationWindow.startPlayerWithParam({ "startScene": true }, applicationWindow)
            })
        }
    }

    Menu {
        id: settingsMenu
        title: qsTr("&Settings")
        objectName: "Settings"
        enabled: menuBar.inputEnabled
        ProjectSettingsItem { text: qsTr("&Project settings"); tutorialName: "ProjectSettings"; focusId: 0 }
        ProjectSettingsItem {
            text: qsTr("&Operation keys management")
            tutorialName: "OperationKeysManagement"
            focusId: 1
        }
        ProjectSettingsItem { text: qsTr("&Sound"); tutorialName: "Sound"; focusId: 2 }
        ProjectSettingsItem { text: qsTr("&Game information"); tutorialName: "GameInformation"; focusId: 3 }
        ProjectSettingsItem { text: qsTr("&Player characters"); tutorialName: "PlayerCharacters"; focusId: 4 }
        Q.MenuSeparator {}
        Menu {
            title: qsTr("Display locale")
            objectName: "DisplayLocale"
            LocaleItem { text: qsTr("English(US)"); locale: "en_US" }
            LocaleItem { text: qsTr("Japanese"); locale: "ja_JP" }
            LocaleItem { text: qsTr("Raw"); locale: "Raw"; visible: SystemService.debug() }
        }
        Menu {
            title: qsTr("Theme")
            objectName: "Theme"
            ThemeItem { text: qsTr("Theme(default)"); themeName: "default" }
            ThemeItem { text: qsTr("Theme(light)"); themeName: "light" }
        }
    }

    Menu {
        id: toolMenu
        title: qsTr("&Tool")
        objectName: "Tool"
        enabled: menuBar.projectOpen
        RegionItem { text: qsTr("&Scene"); tutorialName: "Scene"; region: Gui.RegionScene }
        RegionItem { text: qsTr("&Tileset"); tutorialName: "Tileset"; region: Gui.RegionTileset }
        RegionItem { text: qsTr("&Animation"); tutorialName: "Animation"; region: Gui.RegionAnimation }
        RegionItem { text: qsTr("&Object"); tutorialName: "Object"; region: Gui.RegionObject }
        RegionItem { text: qsTr("&Material"); tutorialName: "Material"; region: Gui.RegionMaterial }
        RegionItem { text: qsTr("&Transition"); tutorialName: "Transition"; region: Gui.RegionTransition }
        RegionItem { text: qsTr("&Plugin"); tutorialName: "Plugin"; region: Gui.RegionPlugin }
        Q.MenuSeparator {}
        Q.MenuItem {
            text: qsTr("Option")
            onTriggered: menuBar.act("Option", applicationWindow.showOptionDialog)
        }
    }

    Menu {
        id: helpMenu
        title: qsTr("&Help")
        objectName: "Help"
        enabled: menuBar.inputEnabled
        Q.MenuItem {
            text: qsTr("&Help")
            onTriggered: applicationWindow.showHelp()
        }
        Q.MenuItem {
            text: Tutorial.property("running", false) ? qsTr("Stop tutorial") : qsTr("Tutorial...")
            onTriggered: {
                if (Tutorial.property("running", false))
                    menuBar.act("StopTutorial", function() { TutorialManager.stopTutorial() })
                else
                    menuBar.act("Tutorial", applicationWindow.showTutorialSelectDialog)
            }
        }
        Q.MenuItem {
            text: qsTr("&Version...")
            onTriggered: menuBar.act("Version", function() {
                applicationWindow.showMessage(qsTr("Tessal") + "\n" + qsTr("Version") + " " + SystemService.version()
                                              + "\n" + SystemService.copyright())
            })
        }
    }

    // The Edit menu's Redo item holds one redo key; this answers the others.
    Shortcut {
        sequences: Gui.otherRedoKeys()
        enabled: menuBar.inputEnabled
        onActivated: menuBar.redoFromKey()
    }

    // Ctrl+Y in a text field redoes its typing, as the field's own redo keys do; a field whose
    // undo is the editor's (undoEnabled false) passes it on.
    function redoFromKey() {
        var focus = applicationWindow.activeFocusItem
        if (focus && focus.canRedo !== undefined && !focus.readOnly && focus.undoEnabled !== false)
            focus.redo()
        else if (redoItem.enabled)
            applicationWindow.redo()
    }

    // Triggers the item of the page that offers the Edit menu's actions.
    component ActiveMenuItem: Q.MenuItem {
        property string itemName
        property string tutorialName
        enabled: menuBar.inputEnabled && applicationWindow.activeMenuItemEnabled(itemName)
        onTriggered: menuBar.act(tutorialName, function() { applicationWindow.triggerActiveMenuItem(itemName) })
    }

    component ProjectSettingsItem: Q.MenuItem {
        property string tutorialName
        property int focusId
        enabled: ProjectData.projectLoaded
        onTriggered: menuBar.act(tutorialName, function() { applicationWindow.showProjectSettings(focusId) })
    }

    component LocaleItem: Q.MenuItem {
        property string locale
        checkable: true
        checked: SystemService.displayLocale === locale
        enabled: !checked
        onTriggered: menuBar.setLocale(locale)
    }

    component ThemeItem: Q.MenuItem {
        property string themeName
        checkable: true
        checked: Theme.name === themeName
        enabled: !checked
        onTriggered: Theme.setTheme(themeName)
    }

    component RegionItem: Q.MenuItem {
        property string tutorialName
        property int region
        onTriggered: menuBar.act(tutorialName, function() { applicationWindow.setRegion(region) })
    }
}
