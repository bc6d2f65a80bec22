import QtQuick 2.15 as Q
import "../Singletons"

// A caption of a DialogWindow, in the theme's text colour, which reads on the dialog's ground.
Q.Text {
    color: Theme.normalText
}
