import QtQuick 2.15
import Brask.qel 1.0
import "../Controls"
import "../QtControls"
import "../Singletons"
import "../Js/JsTool.js" as JsTool

// The project creation page: a name, the folder it goes into, a title and the game type,
// whose template the new project starts from, or an empty project without a template. Made
// of Qt Quick items alone: it is the page a new user's first window shows.
Rectangle {
    id: createProject
    color: Theme.recentProjectBack

    readonly property alias projectName: nameField.text
    readonly property alias projectBasePath: folderField.text
    readonly property alias gameTitle: titleField.text
    readonly property alias gameType: gameTypeBox.currentIndex

    function refresh() {
        if (folderField.text === "")
            folderField.text = SystemService.getDefaultProjectBasePath()
        nameField.text = ProjectData.getCandidateName(folderField.text)
    }

    function projectPath() {
        return folderField.text + "/" + nameField.text
    }

    // A new project goes into a folder that does not exist yet, or is empty.
    function checkFolders() {
        if (nameField.text === "" || folderField.text === "") {
            applicationWindow.alert(qsTr("Enter the project name and the folder."), null, createProject)
            return false
        }
        if (!SystemService.isDir(folderField.text)) {
            applicationWindow.alert(folderField.text + "\n"
                                    + qsTr("The specified path does not exist.\nCheck the path, and then try again."),
                                    null, createProject)
            return false
        }
        if (SystemService.fileExists(projectPath()) && !SystemService.dirEmpty(projectPath())) {
            applicationWindow.alert(projectPath() + "\n" + qsTr("The project folder already exists."),
                                    null, createProject)
            return false
        }
        return true
    }

    // The entry of the game type list that asks for an empty project.
    readonly property int emptyProjectIndex: 2

    function create() {
        applicationWindow.checkValidProjectName(createProject, qsTr("Project name"), nameField.text, false, function() {
            applicationWindow.checkValidProjectName(createProject, qsTr("Folder"), folderField.text, true, function() {
                if (!checkFolders())
                    return
                if (TutorialManager.isPresetData())
                    startPresetCreation(nameField.text, folderField.text)
                else
                    startCreation(nameField.text, folderField.text, gameTypeBox.currentIndex, titleField.text)
            })
        })
    }

    // The settings of an empty project: the page's own defaults.
    function emptyProjectSettings(title) {
        return JSON.stringify({ "gameType": 0, "title": title, "playerCount": 1, "tileWidth": 24,
                                "tileHeight": 24, "screenWidth": 640, "screenHeight": 480 })
    }

    // Creates the project from its game type's template (or empty), then opens it; a project
    // that cannot be created or opened is removed again.
    function startCreation(name, basePath, type, title) {
        var folder = basePath + "/" + name
        applicationWindow.runJob(qsTr("Creating a new project..."), AsyncProcessing, false,
            function() {
                if (type === emptyProjectIndex)
                    AsyncProcessing.createProjectAsync(name, basePath, emptyProjectSettings(title))
                else
                    AsyncProcessing.createProjectByGameTypeAsync(name, basePath, type, title)
            },
            function(created) {
                if (!created) {
                    ProjectData.removeDir(folder)
                    return
                }
                openCreated(folder, basePath, function() { ProjectData.removeDir(folder) })
            }, createProject)
    }

    // failed: what is done when the project does not open.
    function openCreated(folder, basePath, failed) {
        applicationWindow.runJob(qsTr("Loading the project..."), AsyncProcessing, false,
            function() { AsyncProcessing.loadProjectAsync(folder + "/" + ProjectData.getProjectIdName()) },
            function(loaded) {
                if (!loaded) {
                    failed()
                    return
                }
                applicationWindow.projectFolder = SystemService.getUrlFromLocalFile(basePath)
                applicationWindow.setRegion(Gui.RegionScene,
                                            new JsTool.LinkInfo({ "region": Gui.RegionScene, "id": -1 }))
            }, createProject)
    }

    // A running tutorial names a preset: the companion sends it and the project starts from it.
    property var presetRequest: null
    function startPresetCreation(name, basePath) {
        presetRequest = { "folder": basePath + "/" + name, "basePath": basePath }
        presetTimeout.start()
        TutorialManager.loadPresetData(name, basePath)
    }

    // The unpacked preset stays when it does not open: the folder holds nothing else.
    function finishPresetCreation(loaded) {
        var request = presetRequest
        presetRequest = null
        presetTimeout.stop()
        if (!request)
            return
        if (loaded !== true) {
            applicationWindow.alert(qsTr("Failed to create new project"), null, createProject)
            return
        }
        openCreated(request.folder, request.basePath, function() {
            applicationWindow.alert(qsTr("Failed to open new project"), null, createProject)
        })
    }

    Connections {
        target: TutorialManager
        function onPresetDataLoaded(result) { createProject.finishPresetCreation(result) }
    }

    // The companion may not answer (no such preset, no companion). The request ends with the
    // wait: a preset that comes after the user was told of the failure is dropped.
    property alias presetWaitMs: presetTimeout.interval
    function abandonPresetCreation() {
        TutorialManager.cancelPresetData()
        finishPresetCreation(false)
    }

    Timer {
        id: presetTimeout
        interval: 30000
        onTriggered: createProject.abandonPresetCreation()
    }

    onVisibleChanged: {
        if (visible)
            refresh()
    }

    Component.onCompleted: refresh()

    FileDialog {
        id: folderDialog
        title: qsTr("Select the folder of the project")
        selectFolder: true
        onAccepted: {
            folderField.text = SystemService.getLocalFileFromUrl(String(fileUrl))
            createProject.refresh()
        }
    }

    Grid {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.margins: 24
        columns: 3
        columnSpacing: 8
        rowSpacing: 12
        verticalItemAlignment: Grid.AlignVCenter

        Label { text: qsTr("Project name") }
        PlainTextField {
            id: nameField
            objectName: "projectNameField"
            width: 320
            font.family: Theme.fixedFont
            font.pixelSize: Theme.fontSize
        }
        Item { width: 1; height: 1 }

        Label { text: qsTr("Folder") }
        PlainTextField {
            id: folderField
            objectName: "projectBasePathField"
            width: 320
            font.family: Theme.fixedFont
            font.pixelSize: Theme.fontSize
        }
        PlainButton {
            objectName: "projectBasePathButton"
            width: 100
            text: qsTr("Browse...")
            onClicked: {
                folderDialog.folder = SystemService.getUrlFromLocalFile(folderField.text)
                folderDialog.open()
            }
        }

        Label { text: qsTr("Game title") }
        PlainTextField {
            id: titleField
            objectName: "gameTitleField"
            width: 320
            font.family: Theme.fixedFont
            font.pixelSize: Theme.fontSize
        }
        Item { width: 1; height: 1 }

        Label { text: qsTr("Game type") }
        PlainComboBox {
            id: gameTypeBox
            objectName: "gameTypeComboBox"
            width: 320
            // In the order of the game types: side view 0, top view 1; then no template.
            model: [qsTr("Side view action"), qsTr("Top view action"), qsTr("Create an empty project")]
        }
        Item { width: 1; height: 1 }

        Item { width: 1; height: 1 }
        PlainButton {
            objectName: "createProjectButton"
            width: 160
            text: qsTr("Create")
            onClicked: createProject.create()
        }
    }
}
