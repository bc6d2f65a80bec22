import QtQuick 2.15
import QtQuick.Window 2.15 as W
import Qt.labs.settings 1.0
import Brask.qel 1.0
import "QtControls"
import "Controls"
import "ProjectSelect"
import "Singletons"
import "Js/JsTool.js" as JsTool
import "Js/ShellLogic.js" as ShellLogic
import "Js/ScreenFit.js" as ScreenFit
import "Js/Tutorial.js" as Tutorial

// The editor's window: menus, the routing between the project screens and the main window,
// the input mask and delayed callbacks, the project chains, dialogs and the shared requests.
// What it shows before its first frame (the menu bar and the start screen) is made of Qt Quick
// items alone: Quick Controls load behind that frame.
W.Window {
    id: applicationWindow
    objectName: "ApplicationWindow"
    title: ProjectData.projectName !== ""
           ? "%1%2 - ".arg(ProjectData.projectName).arg(ProjectData.modified ? "*" : "") + qsTr("Tessal")
           : qsTr("Tessal")
    width: 800
    height: 600
    minimumWidth: 800
    minimumHeight: 600
    visible: false
    color: systemPalette.window

    property int lastRegion: -1
    property int lastSubRegion: -1
    readonly property bool menuEnabled: !inputMask.masked
    property var activeMenu: null
    // The menu of the list that last had the keyboard, while that list is shown: Import and
    // Export stay on for its selection wherever the focus goes.
    property var exchangeMenu: null
    property bool iconDisplay: true
    property bool disableWaitCursor: true
    property url materialFolder: SystemService.getUrlFromLocalFile(SystemService.getDefaultMaterialPath())
    property url importExportFolder: SystemService.getUrlFromLocalFile(SystemService.getDefaultMaterialPath())
    property url projectFolder: SystemService.getUrlFromLocalFile(SystemService.getDefaultProjectBasePath())
    property url outputFolder: SystemService.getUrlFromLocalFile(SystemService.getDefaultOutputPath())
    // The name of the control the running tutorial points at.
    property string trackingName: Tutorial.property("trackingControlName", "")
    // Made with the main window, whose pages use it.
    readonly property alias debugText: debugTextLoader.item
    // Null until it is built: behind the start screen once that has drawn, or when it is
    // first needed before that.
    readonly property alias mainWindow: mainWindowLoader.item
    readonly property alias projectSelect: projectSelect
    readonly property alias projectSettingsDialog: projectSettingsLoader.item
    readonly property alias menuBar: shellMenuBar

    signal previewRequested()

    // ---- Routing

    function setRegion(region, option) {
        var change = ShellLogic.regionChange(lastRegion, lastSubRegion, region, option)
        if (!change)
            return
        if (change.projectOpened)
            refreshOnLoaded()
        lastRegion = region
        lastSubRegion = change.subRegion
        showRegion(region, option ? option : new JsTool.LinkInfo({ "region": region }))
    }

    // Its pages' types load with it, not with the start screen, and so do the fonts and the
    // diagnostics area the start screen does without.
    function builtMainWindow() {
        if (!mainWindowLoader.item) {
            Theme.allFontsWanted = true
            debugTextLoader.active = true
            mainWindowLoader.setSource("MainWindow.qml", { "visible": false })
        }
        return mainWindowLoader.item
    }

    // The start screens or the main window; the main window is built when it is first shown.
    function showProjectScreen(projectScreen) {
        projectSelect.visible = projectScreen
        if (!projectScreen)
            builtMainWindow().visible = true
        else if (mainWindow)
            mainWindow.visible = false
    }

    // A start screen's tab is chosen before the screen shows, so that only that tab is built.
    function showRegion(region, option) {
        var projectScreen = ShellLogic.isProjectScreenRegion(region)
        if (projectScreen)
            projectSelect.jumpLink(option)
        showProjectScreen(projectScreen)
        if (!projectScreen)
            mainWindow.focusTab(region, option)
    }

    function jumpLink(linkInfo) {
        console.log("jumpLink", JSON.stringify(linkInfo))
        var link = new JsTool.LinkInfo(linkInfo)
        var projectScreen = ShellLogic.isProjectScreenRegion(link.region)
        if (projectScreen)
            projectSelect.jumpLink(link)
        showProjectScreen(projectScreen)
        if (!projectScreen)
            mainWindow.jumpLink(link)
    }

    // The animation page with the motion chosen, once the page is shown.
    function showAnimationMotion(animationId, motionId) {
        setRegion(Gui.RegionAnimation)
        addDelayCallback(function() {
            var page = builtMainWindow().animation
            if (page)
                page.showMotion(animationId, motionId)
        })
    }

    function jumpLinkJson(text) {
        var link
        try {
            link = JSON.parse(text)
        } catch (e) {
            console.log("jumpLinkJson: parse error: " + text)
            return
        }
        jumpLink(link)
    }

    function setLastRegion(region) {
        lastRegion = region
    }

    function setLastSubRegion(subRegion) {
        lastSubRegion = subRegion
    }

    // ---- Input mask and delayed callbacks

    function disableInput() { inputMask.disable() }
    function enableInput() { inputMask.enable() }
    function addInputEnabledCallback(callback) { inputMask.addCallback(callback) }
    function addDelayCallback(callback) { delayQueue.add(callback) }

    function disableDelayEnable() {
        disableInput()
        addDelayCallback(enableInput)
    }

    InputMaskCounter { id: inputMask }
    DelayQueue { id: delayQueue }

    // ---- Dialogs

    // A dialog's type loads when the first dialog of the type is made: the start screen does
    // not wait for the types of the dialogs it may never show. The file is relative to this one.
    function makeDialog(file, container, properties) {
        return Qt.createComponent(file).createObject(container ? container : applicationWindow,
                                                     properties ? properties : {})
    }

    function alert(message, callback, container) {
        var dialog = makeDialog("Dialog/AlertDialog.qml", container, { "text": message })
        dialog.callback = function(result) {
            dialog.destroy()
            if (callback)
                callback(result)
        }
        dialog.open()
    }

    // A message under a title of its own (the tutorial player's); a warning shows as an alert.
    // The box is returned, so that the caller can wait for it.
    function showTitled(title, text, warning) {
        var box = makeDialog(warning ? "Dialog/AlertDialog.qml" : "QtControls/MessageDialog.qml", null,
                             { "title": title, "text": text })
        box.visibleChanged.connect(function() {
            if (!box.visible)
                box.destroy()
        })
        box.open()
        return box
    }

    function confirm(title, text, callback, container) {
        var shownTitle = title === null ? qsTr("Tessal") : title
        if (!container) {
            var confirmDialog = made(confirmDialogLoader)
            confirmDialog.title = shownTitle
            confirmDialog.text = text
            confirmDialog.callback = callback
            confirmDialog.open()
            return
        }
        var dialog = makeDialog("Dialog/ConfirmDialog.qml", container, { "title": shownTitle, "text": text })
        dialog.callback = function(result) {
            dialog.destroy()
            if (callback)
                callback(result)
        }
        dialog.open()
    }

    function confirmDataDelete(name, callback, container) {
        confirm(qsTr("Delete data"), qsTr("Delete %1. Are you sure?").arg(name), callback, container)
    }

    function confirmFolderDelete(name, callback, container) {
        confirm(qsTr("Delete folder"), qsTr("Delete %1(and the children). Are you sure?").arg(name),
                callback, container)
    }

    function confirmAnimationMaterialChange(callback, container) {
        confirm(qsTr("Animation material change"),
                qsTr("It is about to change materials.\nIt might cause the animation to be initialized.\nAre you sure?"),
                callback, container)
    }

    function confirmObjectAnimationChange(callback, container) {
        confirm(qsTr("Object animation change"),
                qsTr("It is about to change animations.\nIt might cause all animations of this object to be initialized.\nAre you sure?"),
                callback, container)
    }

    function confirmMoveOutOfGroup(callback, container) {
        confirm(qsTr("Moving out of another group"),
                qsTr("It is about to move the action box out of another group.\nAre you sure?"),
                callback, container)
    }

    function confirmObjectSettingChange(callback, container) {
        confirm(qsTr("Object settings change"),
                qsTr("It is about to change object settings.\nIt might cause the behavior of this object to be changed.\nAre you sure?"),
                callback, container)
    }

    function confirmTilesetTypeChange(callback, container) {
        confirm(qsTr("Tileset type change"),
                qsTr("It is about to change tileset types.\nIt might cause settings of this tileset to be losed.\nAre you sure?"),
                callback, container)
    }

    function showMessage(caption, callback, container) {
        if (!container) {
            var messageBox = made(messageBoxLoader)
            messageBox.text = caption
            messageBoxLoader.callback = callback ? callback : null
            messageBox.open()
            return
        }
        var box = makeDialog("QtControls/MessageDialog.qml", container, { "title": "", "text": caption })
        box.visibleChanged.connect(function() {
            if (box.visible)
                return
            box.destroy()
            if (callback)
                callback()
        })
        box.open()
    }

    function createProgressBarDialog(container) {
        var dialog = makeDialog("Controls/ProgressBarDialog.qml", container)
        dialog.visibleChanged.connect(function() {
            if (!dialog.visible)
                dialog.destroy()
        })
        return dialog
    }

    function createProcessingDialog(container) {
        var dialog = makeDialog("Controls/ProcessingDialog.qml", container,
                                { "title": qsTr("Getting the size of the movie..."), "cancelVisible": false })
        dialog.visibleChanged.connect(function() {
            if (!dialog.visible)
                dialog.destroy()
        })
        return dialog
    }

    // Masks input, then in the next tick shows a progress dialog on the job and starts it.
    // done(true) when the job finished, done(false) when it failed or was cancelled.
    function runJob(title, target, cancellable, start, done, container) {
        disableInput()
        addDelayCallback(function() {
            var dialog = createProgressBarDialog(container ? container : applicationWindow)
            dialog.title = title
            dialog.target = target
            dialog.cancellable = cancellable
            dialog.container = container ? container : applicationWindow
            dialog.callback = function(success) {
                dialog.hide()
                enableInput()
                if (done)
                    done(success)
            }
            dialog.visible = true
            start()
        })
    }

    // The window's own question and message boxes, made when first asked for.
    Loader { id: confirmDialogLoader; active: false; source: "Dialog/ConfirmDialog.qml" }
    Loader {
        id: messageBoxLoader
        active: false
        source: "QtControls/MessageDialog.qml"
        // Called once, when the box shown with it closes.
        property var callback: null
        onLoaded: {
            item.title = ""
            item.visibleChanged.connect(function() {
                if (item.visible || !callback)
                    return
                var answered = callback
                callback = null
                answered()
            })
        }
    }
    Loader { id: saveChangeDialogLoader; active: false; source: "Dialog/SaveChangeDialog.qml" }

    // ---- Project chains

    // Calls back with 1 when the project was saved, 0 when it need not or shall not be,
    // -1 when the user cancelled or the save failed.
    function checkSaveProject(callback) {
        if (!ProjectData.modified)
            return callback(0)
        var saveChangeDialog = made(saveChangeDialogLoader)
        saveChangeDialog.message = "'" + ProjectData.projectName + "'\n" + qsTr("Save change?")
        saveChangeDialog.callback = function(result) {
            if (result !== 1)
                return callback(result)
            runJob(qsTr("Saving the project..."), AsyncProcessing, false,
                   function() { AsyncProcessing.saveProjectAsync() },
                   function(success) { callback(success ? 1 : -1) })
        }
        saveChangeDialog.show()
    }

    // Asks to save, closes the open project and goes on with next() unless cancelled.
    function replaceProject(next) {
        checkSaveProject(function(result) {
            if (result < 0)
                return
            closeOpenProject()
            next()
        })
    }

    function closeOpenProject() {
        unload()
        ProjectData.unloadProject()
    }

    function unload() {
        if (sceneCaptureLoader.item)
            sceneCaptureLoader.item.setSceneId(-1)
        if (mainWindow)
            mainWindow.unload()
    }

    function refreshOnLoaded() {
        // The scene pictures follow the open project's edits.
        sceneCaptureLoader.active = true
        builtMainWindow().refreshOnLoaded()
    }

    function saveProject() {
        contentItem.forceActiveFocus()
        runJob(qsTr("Saving the project..."), AsyncProcessing, false,
               function() { AsyncProcessing.saveProjectAsync() })
    }

    function loadProject(fileUrl) {
        var path = SystemService.getLocalFileFromUrl(String(fileUrl))
        runJob(qsTr("Loading the project..."), AsyncProcessing, false,
               function() { AsyncProcessing.loadProjectAsync(path) },
               function(success) {
                   if (!success)
                       return
                   builtMainWindow().refresh()
                   setRegion(Gui.RegionScene)
               })
    }

    // Asks for a project file and loads it.
    function openProject() {
        var dialog = makeDialog("Dialog/ProjectSelectDialog.qml", applicationWindow, {
            "folder": SystemService.getUrlFromLocalFile(ProjectData.getProjectBasePath())
        })
        dialog.callback = function(result) {
            var fileUrl = dialog.fileUrl
            var folder = dialog.folder
            dialog.destroy()
            saveAsDialog.folder = ShellLogic.parentFolder(String(folder))
            if (result !== 1)
                return
            projectFolder = folder
            loadProject(fileUrl)
        }
        dialog.open()
    }

    function saveProjectAs() {
        contentItem.forceActiveFocus()
        saveAsDialog.folder = projectFolder
        saveAsDialog.open()
    }

    // The save-as folder must be an existing, empty folder.
    function checkSaveAsFolder(path) {
        if (!SystemService.fileExists(path)) {
            alert(path + "\n" + qsTr("The specified path does not exist.\nCheck the path, and then try again."))
            return false
        }
        if (!SystemService.isDir(path)) {
            alert(qsTr("A directory must be selected."))
            return false
        }
        if (!SystemService.dirEmpty(path)) {
            alert(qsTr("The directory it not empty."))
            return false
        }
        return true
    }

    function copyProjectTo(folderUrl) {
        var path = SystemService.getLocalFileFromUrl(String(folderUrl))
        if (!checkSaveAsFolder(path))
            return
        saveAsDialog.folder = ShellLogic.parentFolder(String(folderUrl))
        projectFolder = folderUrl
        runJob(qsTr("Copying the project ..."), AsyncProcessing, false,
               function() { AsyncProcessing.copyAndSaveProjectAsync(ProjectData.getProjectPath(), path) },
               function(copied) {
                   if (!copied)
                       return saveAsDialog.open()
                   ProjectData.setProjectFilename(path + "/" + ProjectData.getProjectIdName())
                   runJob(qsTr("Saving as ..."), AsyncProcessing, false,
                          function() { AsyncProcessing.saveProjectAsync() },
                          function(saved) {
                              if (!saved)
                                  saveAsDialog.open()
                          })
               })
    }

    FileDialog {
        id: saveAsDialog
        title: qsTr("Select new project directory")
        selectFolder: true
        onAccepted: applicationWindow.copyProjectTo(fileUrl)
    }

    function archiveProject() {
        archiveDialog.folder = importExportFolder
        if (!ProjectData.modified)
            return archiveDialog.open()
        checkSaveProject(function(result) {
            if (result === 1)
                archiveDialog.open()
        })
    }

    function writeArchive(fileUrl) {
        importExportFolder = archiveDialog.folder
        var file = ShellLogic.archiveFilename(SystemService.getLocalFileFromUrl(String(fileUrl)))
        runJob(qsTr("Archiving..."), BuildGameItem, true,
               function() { BuildGameItem.archiveProject(file) },
               function(success) {
                   // Cancelled: the archive stops (one that failed has ended already).
                   if (!success)
                       return BuildGameItem.cancel()
                   showMessage(qsTr("Archiving finished."), function() {
                       openFolder(SystemService.getPath(file))
                   })
               })
    }

    FileDialog {
        id: archiveDialog
        title: qsTr("Save as")
        selectExisting: false
        nameFilters: [qsTr("%1 (*.zip)").arg(qsTr("Archive files")), allFilesFilter]
        onAccepted: applicationWindow.writeArchive(fileUrl)
    }

    // Alerts in the container when the text holds a character that a project name (or a
    // folder path) may not hold; otherwise calls back.
    function checkValidProjectName(container, title, text, isFolder, callback) {
        var error = ShellLogic.projectNameError(title, text, isFolder)
        if (error !== "")
            alert(error, null, container)
        else
            callback()
    }

    ProjectCloser {
        id: projectCloser
        projectData: ProjectData
        // No undo view can be open before the start screen has drawn.
        undoRedo: applicationWindow.startFinished ? UndoRedo : null
        askSave: applicationWindow.checkSaveProject
        closeProject: applicationWindow.closeOpenProject
        closeCaptureWindow: function() {
            if (sceneCaptureLoader.item)
                sceneCaptureLoader.item.close()
        }
        closeWindow: applicationWindow.close
    }

    // A confirmed close ends the editor; the log ends with the event loop.
    onClosing: {
        close.accepted = projectCloser.handleClosing()
        if (close.accepted)
            Qt.quit()
    }

    // ---- Edit, settings and help actions

    function reportAction(name) {
        Tutorial.report("onActionTriggered", name)
    }

    function undo() {
        reportAction("Undo")
        ProjectData.cancelOperationRequested()
        UndoRedo.undo()
    }

    function redo() {
        reportAction("Redo")
        ProjectData.cancelOperationRequested()
        UndoRedo.redo()
    }

    // A guide that is there but that no program of the desktop opens is named with its place.
    function showHelp() {
        reportAction("Help")
        if (SystemService.openHelp())
            return
        var path = SystemService.getHelpPath()
        alert((SystemService.fileExists(path) ? qsTr("No program on this desktop opens the guide. It is here:")
                                              : qsTr("The help is not installed.")) + "\n" + path)
    }

    // A folder that no program of the desktop opens is named with its place, as the guide is.
    function openFolder(path) {
        if (!SystemService.openDesktopFolder(path))
            alert(qsTr("No program on this desktop opens the folder. It is here:") + "\n" + path)
    }

    // The project settings dialog, opened on one of its pages.
    function showProjectSettings(focusId) {
        var dialog = made(projectSettingsLoader)
        if (!dialog)
            return
        dialog.focusId = focusId
        dialog.show()
    }

    function showGameBuildDialog() {
        var dialog = made(gameBuildLoader)
        if (dialog)
            dialog.show()
    }

    // The menu whose entry of that name the Edit menu runs: the one of what has the keyboard, and
    // for Import and Export, when that has none, the one of the list that last had it.
    function activeMenuItem(name) {
        var holds = function(menu) { return menu && menu[name] !== undefined && menu[name] !== null }
        if (holds(activeMenu))
            return activeMenu[name]
        if ((name === "importMi" || name === "exportMi") && holds(exchangeMenu))
            return exchangeMenu[name]
        return null
    }

    function triggerActiveMenuItem(name) {
        var item = activeMenuItem(name)
        if (item)
            item.trigger()
    }

    function activeMenuItemEnabled(name) {
        var item = activeMenuItem(name)
        return item !== null && item.enabled
    }

    function appendShortcutHandler(handler) { builtMainWindow().appendShortcutHandler(handler) }
    function removeShortcutHandler(handler) { builtMainWindow().removeShortcutHandler(handler) }

    // The windows of other parts of the editor, made when first needed: the start screen
    // draws without waiting for them.
    // On Windows the scenes are captured in a window of their own, elsewhere in a corner of this one.
    readonly property bool sceneCaptureWindow: SystemService.getPlatform() === "windows"
    Loader {
        id: sceneCaptureLoader
        y: 32
        active: false
        source: applicationWindow.sceneCaptureWindow ? "Controls/SceneCapture.qml" : "Controls/SceneCaptureItem.qml"
        onLoaded: if (applicationWindow.sceneCaptureWindow) item.show()
    }
    Loader { id: animationCapture; active: false; source: "Controls/AnimationCaptureItem.qml" }
    Loader { id: projectSettingsLoader; active: false; source: "Settings/ProjectSettingsDialog.qml" }
    Loader { id: gameBuildLoader; active: false; source: "Dialog/BuildGameDialog.qml" }
    Loader { id: switchSelectLoader; active: false; source: "Dialog/SwitchSelectDialog.qml" }
    Loader { id: pluginScriptErrorLoader; active: false; source: "MainWindow/Plugin/PluginScriptErrorDialog.qml" }

    function made(loader) {
        loader.active = true
        return loader.item
    }
    Loader { id: pluginTrustDialogLoader; active: false; source: "Dialog/PluginTrustDialog.qml" }
    Connections {
        target: ProjectData
        // Asked once the load's progress is gone, so that the question is the only thing shown.
        function onPluginTrustRequested(pluginNames) {
            addInputEnabledCallback(function() { made(pluginTrustDialogLoader).ask(pluginNames) })
        }
    }

    function showTutorialSelectDialog() {
        var dialog = makeDialog("Dialog/TutorialSelectDialog.qml")
        dialog.visibleChanged.connect(function() {
            if (!dialog.visible)
                dialog.destroy()
        })
        dialog.show()
    }

    function showOptionDialog() {
        var dialog = makeDialog("Settings/OptionDialog.qml")
        dialog.visibleChanged.connect(function() {
            if (!dialog.visible)
                dialog.destroy()
        })
        dialog.show()
    }

    SystemPalette { id: systemPalette }

    ShellMenuBar {
        id: shellMenuBar
        anchors.left: parent.left
        anchors.right: parent.right
    }

    // ---- Requests of the pages (test play, compilation, audio, resources, captures)

    // The helpers behind these requests start once the start screen has drawn, or when first
    // asked before that: no game runs and nothing compiles or plays while the window starts.
    Loader {
        id: playerRequestsLoader
        active: applicationWindow.startFinished
        source: "Controls/PlayerRequests.qml"
        onLoaded: {
            item.openWaitingDialog = applicationWindow.openPlayerWaitingDialog
            item.closeWaitingDialog = applicationWindow.closePlayerWaitingDialog
            item.alert = function(message) { applicationWindow.alert(message) }
        }
    }

    function playerRequests() { return made(playerRequestsLoader) }

    property var playerWaitingDialog: null

    function openPlayerWaitingDialog(container, cancelCallback) {
        if (playerWaitingDialog)
            return
        var dialog = makeDialog("Controls/PlayerWaitingDialog.qml", container, { "cancelCallback": cancelCallback })
        // A closed dialog goes later, when the next step of a chain may have opened its own.
        dialog.Component.destruction.connect(function() {
            if (playerWaitingDialog === dialog)
                playerWaitingDialog = null
        })
        playerWaitingDialog = dialog
        dialog.show()
    }

    function closePlayerWaitingDialog() {
        if (playerWaitingDialog)
            playerWaitingDialog.hide()
        playerWaitingDialog = null
    }

    function startPlayer(container, callback) { playerRequests().startPlayer(container, callback) }
    function startPlayerProjectLoad(container, callback) { playerRequests().startPlayerProjectLoad(container, callback) }
    function startPlayerFlushObject(container, callback) { playerRequests().startPlayerFlushObject(container, callback) }
    function startPlayerFlushScene(container, callback) { playerRequests().startPlayerFlushScene(container, callback) }
    function startPlayerScene(sceneId, reload, container, callback) {
        playerRequests().startPlayerScene(sceneId, reload, container, callback)
    }
    function startPlayerPreview(mode, container, callback) { playerRequests().startPlayerPreview(mode, container, callback) }
    function startPlayerObjectConnect(objectId, container, callback) {
        playerRequests().startPlayerObjectConnect(objectId, container, callback)
    }
    function startPlayerObjectRemove(container, callback) { playerRequests().startPlayerObjectRemove(container, callback) }
    function setPlayerAction(objectId, actionId) { return playerRequests().setPlayerAction(objectId, actionId) }
    function sendParticlePreviewScene(container, callback) { playerRequests().sendParticlePreviewScene(container, callback) }
    function sendObjectPhysicsSimulationScene(objectId, container, callback) {
        playerRequests().sendObjectPhysicsSimulationScene(objectId, container, callback)
    }
    function startPlayerWithParam(option, container) { playerRequests().startPlayerWithParam(option, container) }
    function startObjectPreview(objectId, actionId, container, callback, settingCallback) {
        playerRequests().startObjectPreview(objectId, actionId, container, callback, settingCallback)
    }
    function startActionProgramPreview(objectId, container, callback) {
        playerRequests().startActionProgramPreview(objectId, container, callback)
    }
    // In the preview scene, or in the scene of sceneId when one is given.
    function startParticlePreview(animationId, container, callback, sceneId) {
        playerRequests().startParticlePreview(animationId, container, callback, sceneId)
    }
    function startParticleSamplePreview(name, container, callback) {
        playerRequests().startParticleSamplePreview(name, container, callback)
    }
    function restartPlayerScene(container, callback) { playerRequests().restartPlayerScene(container, callback) }
    function startScriptTest(objectId, script, container, callback) {
        playerRequests().startScriptTest(objectId, script, container, callback)
    }

    Loader {
        id: coffeeScriptQueueLoader
        active: applicationWindow.startFinished
        source: "Controls/CoffeeScriptQueue.qml"
        onLoaded: item.objectName = "coffeeScriptQueue"
    }

    function getJavaScriptFromCoffeeScript(source, callback) {
        made(coffeeScriptQueueLoader).getJavaScriptFromCoffeeScript(source, callback)
    }

    Loader {
        id: audioInfoRequestLoader
        active: applicationWindow.startFinished
        source: "Controls/AudioInfoRequest.qml"
    }

    function requestAudioInfo(filename, callback) {
        var audioInfoRequest = made(audioInfoRequestLoader)
        if (!audioInfoRequest.processingDialog) {
            audioInfoRequest.processingDialog = makeDialog("Controls/ProcessingDialog.qml", applicationWindow, {
                "title": qsTr("Getting audio info of the sound..."), "cancelVisible": false })
        }
        audioInfoRequest.requestAudioInfo(filename, callback)
    }

    // Runs a project operation as one undoable step; an error text undoes the step, leaves
    // no redo and is alerted (as the caller's failure text, when it gives one). Returns the
    // new item's id, or -1.
    function createResource(transactionName, operation, container, failureText) {
        UndoRedo.beginSequence(transactionName)
        var result = operation()
        UndoRedo.endSequence()
        if (typeof result !== "string")
            return result
        UndoRedo.rollBackLastSequence()
        alert(failureText ? failureText : result, null, container)
        return -1
    }

    function addImage(filename, container) {
        var error = ProjectData.checkImage(filename)
        if (typeof error === "string" && error !== "") {
            alert(error, null, container)
            return -1
        }
        return createResource("addImage()", function() { return ProjectData.addImage(filename) }, container)
    }

    function addText(container) {
        return createResource("addText()", function() { return ProjectData.addText() }, container)
    }

    function addFont(container) {
        return createResource("addFont()", function() { return ProjectData.addFont() }, container)
    }

    function addAnimOnly(filename, container) {
        return createResource("addAnimOnly()", function() { return ProjectData.addAnimOnly(filename) }, container)
    }

    function addSound(soundType, filename, container, failureText) {
        return createResource("addSound()", function() { return ProjectData.updateSound(soundType, -1, filename) },
                              container, failureText)
    }

    function addVariable(containerId, container) {
        return createResource("addVariable()", function() { return ProjectData.addVariable(containerId) }, container)
    }

    // The picture of a frame, drawn off screen by the animation capture item, becomes its icons.
    // False: nothing is captured. The callback runs when the request ends, except when the
    // project refuses the picture.
    function captureAnimationImage(image, itemId, horzDivCount, vertDivCount, animationIndex, animationName,
                                   animationId, motionId, directionId, frameId, callback, argument) {
        return made(animationCapture).captureImage(image, itemId, horzDivCount, vertDivCount, animationIndex,
                                                   animationName, animationId, motionId, directionId, frameId,
                                                   callback, argument)
    }

    function captureAnimationImage2(animationId, motionId, directionId, frame, motionIdToSave,
                                    directionIdToSave, frameIdToSave, callback, argument) {
        var info = ProjectData.getResourceInfo(animationId, motionId, directionId, frame)
        var image = info[0]
        return captureAnimationImage(image, info[1], info[3], info[4], image ? info[5] : frame * 5, info[6],
                                     animationId, motionIdToSave, directionIdToSave, frameIdToSave, callback, argument)
    }

    function captureSceneImage(sceneId, layerIndex, callback, argument, options) {
        made(sceneCaptureLoader).captureImage(sceneId, layerIndex, callback, argument, options)
    }

    // The small picture the scene lists show, made again after the scene changed.
    function refreshSceneIcon(sceneId, onlyMissing) {
        made(sceneCaptureLoader).refreshIcon(sceneId, onlyMissing)
    }

    function selectSwitch(sceneId, switchObjectId, switchQualifierId, switchId, callback, ownObjectId) {
        var dialog = made(switchSelectLoader)
        if (!dialog)
            return
        dialog.sceneId = sceneId
        dialog.switchObjectId = switchObjectId
        dialog.switchQualifierId = switchQualifierId
        dialog.switchId = switchId
        dialog.ownObjectId = ownObjectId === undefined ? -1 : ownObjectId
        dialog.callback = function(changed) {
            dialog.close()
            if (changed)
                callback(dialog.switchObjectId, dialog.switchQualifierId, dialog.switchId)
        }
        dialog.show()
    }

    // Asked by name from program code, with the name and eight further values that no name
    // answered here reads.
    function getQuickInfo(name, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) {
        var editingScene = mainWindow && mainWindow.visible && mainWindow.region === Gui.RegionScene && mainWindow.scene
        if (name === "editSceneId")
            return editingScene ? mainWindow.scene.sceneId : -1
        if (name === "editLayerIndex")
            return editingScene ? mainWindow.scene.layerIndex : -1
        return undefined
    }

    function showPluginScriptError(error, script, line) {
        var dialog = made(pluginScriptErrorLoader)
        dialog.errorText = error
        dialog.scriptText = script
        dialog.errorLine = line
        dialog.show()
    }

    function getOperationKeyTreeJson(withNone) {
        var children = ProjectData.getOperationKeyIdList().map(function(id) {
            return { "id": id, "name": ProjectData.getOperationKeyValue(id, "name"), "folder": false }
        })
        if (withNone)
            children.unshift({ "id": -1, "name": qsTr("None"), "folder": false })
        return JSON.stringify({ "id": -1, "name": "/", "folder": true, "children": children })
    }

    function disableTreeItemId(node, id) {
        ShellLogic.disableTreeItemId(node, id)
    }

    function getTimeStr(milliseconds, withFraction) {
        return ShellLogic.getTimeStr(milliseconds, withFraction)
    }

    // Diagnostics of the pages: clear() and append(message).
    Loader {
        id: debugTextLoader
        active: false
        sourceComponent: TextEdit { visible: false }
    }

    // ---- Tutorial tracking

    property Item trackedControl: null
    property point trackedPosition
    property bool trackedFirstReport: false

    function setTrackingControl(control) {
        trackedControl = control
        trackedFirstReport = true
    }

    function unsetTrackingControl(control) {
        if (trackedControl === control)
            trackedControl = null
    }

    function raiseHand(control) {
        var names = [control.objectName]
        for (var item = control.parent; item; item = item.parent) {
            if (item.objectName !== "")
                names.push(item.objectName)
        }
        Tutorial.report("onHandRaised", names)
    }

    Connections {
        target: TutorialManager
        ignoreUnknownSignals: true
        function onTrackingControlNameChanged() {
            applicationWindow.trackingName = TutorialManager.trackingControlName
        }
    }

    onTrackingNameChanged: {
        if (trackedControl && trackedControl.objectName !== trackingName)
            trackedControl = null
    }

    Timer {
        interval: 100
        repeat: true
        running: applicationWindow.trackedControl !== null
        onTriggered: {
            var point = applicationWindow.trackedControl.mapToGlobal(0, 0)
            var last = applicationWindow.trackedPosition
            if (!applicationWindow.trackedFirstReport && point.x === last.x && point.y === last.y)
                return
            applicationWindow.trackedFirstReport = false
            applicationWindow.trackedPosition = point
            Tutorial.report("onTrackingControlPositionChanged", point)
        }
    }

    // ---- Content

    // Below the menu bar: the start screens, the main window, the input mask and project drops.
    Item {
        id: content
        anchors.top: shellMenuBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        ProjectSelect {
            id: projectSelect
            anchors.fill: parent
            visible: false
        }

        Loader {
            id: mainWindowLoader
            anchors.fill: parent
        }

        // Input is masked: every button and key is swallowed.
        DisableInput {
            objectName: "inputMask"
            mask: inputMask
            fallbackFocus: mainWindowLoader.item
            cursorShape: applicationWindow.disableWaitCursor ? Qt.WaitCursor : Qt.ArrowCursor
        }

        DropArea {
            anchors.fill: parent
            onEntered: drag.accepted = ShellLogic.isProjectDrop(drag.urls)
            onDropped: {
                var url = drop.urls[0]
                applicationWindow.replaceProject(function() {
                    applicationWindow.setRegion(Gui.RegionProjectSelect)
                    applicationWindow.loadProject(url)
                })
            }
        }
    }

    // The start screen draws first; what it need not wait for follows outside that frame: the
    // menus' entries and the main window behind it.
    property bool startFinished: false
    property bool mFirstFrameSwapped: false
    onFrameSwapped: {
        if (mFirstFrameSwapped)
            return
        mFirstFrameSwapped = true
        Qt.callLater(function() {
            startFinished = true
            menuBar.addEntries()
            builtMainWindow()
        })
    }

    // ---- Placement and remembered folders

    Settings {
        category: "Main.applicationWindow"
        property alias x: applicationWindow.x
        property alias y: applicationWindow.y
        property alias width: applicationWindow.width
        property alias height: applicationWindow.height
    }

    Settings {
        category: "Main.folders"
        property alias materialFolder: applicationWindow.materialFolder
        property alias projectFolder: applicationWindow.projectFolder
        property alias importExportFolder: applicationWindow.importExportFolder
    }

    Settings {
        category: "ObjectList.root"
        property alias iconDisplay: applicationWindow.iconDisplay
    }

    Timer {
        id: fitTimer
        interval: 1
        onTriggered: ScreenFit.fitIntoScreen(applicationWindow)
    }

    property bool mShownOnce: false
    onVisibleChanged: {
        if (visible && !mShownOnce) {
            mShownOnce = true
            fitTimer.start()
        }
    }

    function firstRegion() {
        try {
            var list = JSON.parse(SystemService.getRecentProjectListJson())
            return list.length === 0 ? Gui.RegionProjectCreate : Gui.RegionProjectSelect
        } catch (e) {
            console.log("error: " + e)
            return Gui.RegionProjectSelect
        }
    }

    Component.onCompleted: {
        ProjectData.setApplicationMain(applicationWindow)
        setRegion(firstRegion())
        if (!UndoRedo.isTemporaryDirAvailable())
            alert(qsTr("Temporary directory unavailable."))
        Tutorial.report("launchGui")
    }
}
