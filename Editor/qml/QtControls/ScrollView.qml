import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Controls.Styles 1.4
import "../Singletons"

Q.ScrollView {
    id: scrollView
    // Moves only by the wheel, the keyboard or the scroll bars.
    onFlickableItemChanged: if (flickableItem) flickableItem.interactive = false

    style: ScrollViewStyle {
        transientScrollBars: false
        handle: Rectangle {
            implicitWidth: 20
            implicitHeight: 20
            color: Theme.scrollBar1
        }
        scrollBarBackground: Rectangle {
            implicitWidth: 20
            implicitHeight: 20
            color: Theme.scrollBar2
        }
        decrementControl: Item {
            implicitWidth: 20
            implicitHeight: 20
            Image {
                anchors.fill: parent
                source: styleData.horizontal ? "../../icon/scrollbar_arrow_left.png" : "../../icon/scrollbar_arrow_up.png"
            }
        }
        incrementControl: Item {
            implicitWidth: 20
            implicitHeight: 20
            Image {
                anchors.fill: parent
                source: styleData.horizontal ? "../../icon/scrollbar_arrow_right.png" : "../../icon/scrollbar_arrow_down.png"
            }
        }
    }
}
