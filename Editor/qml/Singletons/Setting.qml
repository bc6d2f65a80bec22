pragma Singleton
import QtQuick 2.15
import Qt.labs.settings 1.0

// View preferences shared by every page, stored at once on every change.
QtObject {
    // The transparency checkerboard of the image previews.
    readonly property Settings checker: Settings {
        category: "Settings.checker"
        property int r: 128
        property int g: 128
        property int b: 128
        property real contrast: 0.25
    }
}
