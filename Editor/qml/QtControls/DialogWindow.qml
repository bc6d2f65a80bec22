import QtQuick 2.15
import "../Singletons"

// A dialog on the theme's ground, which the theme's drop-downs and fields stand out from;
// its captions are DialogCaptions.
Window {
    color: Theme.window2
}
