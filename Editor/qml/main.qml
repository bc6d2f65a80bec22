import QtQuick 2.15
import QtQuick.Controls 1.4
import Brask.qel 1.0

// The editor's main window, in its first form: enough for start-up and the log.
ApplicationWindow {
    id: applicationWindow
    objectName: "ApplicationWindow"
    title: "TESAL"
    width: 1280
    height: 800
    visible: true

    property int lastRegion: 0

    // Program code reaches the shell through these (ProjectData.setApplicationMain).
    function jumpLinkJson(text) {
        console.log("jumpLinkJson", text)
    }

    function alert(text) {
        console.log("alert", text)
    }

    // The loop ends only after the close was accepted (or on a termination signal);
    // only then does the log end.
    Connections {
        target: Qt.application
        function onAboutToQuit() {
            ProjectData.endLogging()
        }
    }

    Component.onCompleted: ProjectData.setApplicationMain(applicationWindow)
}
