import QtQuick 2.15
import QtQuick.Window 2.15
import Brask.qel 1.0

// The splash screen, and the loader of the application window behind it. The splash stays
// until the window is built and at least two seconds have passed.
Item {
    id: root
    property int steps: 0

    function countStep() {
        steps++
        if (steps < 2)
            return
        splashWindow.close()
        loader.item.visible = true
    }

    Window {
        id: splashWindow
        title: "Splash window"
        // A window inside an Item waits for that Item's window before it shows; the root
        // Item never gets one.
        transientParent: null
        color: "transparent"
        modality: Qt.ApplicationModal
        flags: Qt.SplashScreen | Qt.FramelessWindowHint
        width: 1400
        height: 500
        visible: true

        Image {
            anchors.centerIn: parent
            source: SystemService.displayLocale === "ja_JP" ? "qrc:/resource/png/splash-ja.png"
                                                           : "qrc:/resource/png/splash-en.png"
        }

        Component.onCompleted: {
            // Reading the project singleton creates it: start-up needs it once this file is loaded.
            void ProjectData.modified
            buildTimer.start()
        }
    }

    Timer {
        id: buildTimer
        interval: 1
        onTriggered: {
            loader.source = "ApplicationMain.qml"
            minimumTimer.start()
        }
    }

    Timer {
        id: minimumTimer
        interval: 2000
        onTriggered: root.countStep()
    }

    Loader {
        id: loader
        onLoaded: root.countStep()
    }

    // The log ends only when the event loop ends: after a confirmed close, or on a
    // termination signal. A cancelled close keeps logging.
    Connections {
        target: Qt.application
        function onAboutToQuit() {
            ProjectData.endLogging()
        }
    }
}
