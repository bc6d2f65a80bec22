import QtQuick 2.15
import "../Singletons"

// The background of every dialog.
Rectangle {
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.window1 }
        GradientStop { position: 1; color: Theme.window2 }
    }
}
