import QtQuick 2.15

// Decides whether the application window may close. A modified project is asked about first;
// the close then happens again once the project is closed. Nothing here ends the log: the log
// ends with the event loop, so a cancelled close keeps logging.
QtObject {
    id: closer
    property var projectData
    property var undoRedo
    // function(callback): the save question; callback(1 saved, 0 not saved, -1 cancelled).
    property var askSave
    // Closes the open project's pages and data.
    property var closeProject
    property var closeCaptureWindow
    property var closeWindow

    // Returns true when the window may close now.
    function handleClosing() {
        if (projectData.modified) {
            askSave(function(result) {
                if (result < 0)
                    return
                closeProject()
                retryTimer.start()
            })
            return false
        }
        projectData.unloadProject()
        closeCaptureWindow()
        // Without an undo stack yet, there is no undo view either.
        if (undoRedo)
            undoRedo.closeUndoView()
        return true
    }

    // The pages let go of the project before the window closes again.
    property Timer retryTimer: Timer {
        interval: 100
        onTriggered: closer.closeWindow()
    }
}
