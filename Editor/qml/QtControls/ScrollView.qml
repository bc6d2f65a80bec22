import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Controls.Styles 1.4

Q.ScrollView {
    id: scrollView
    // Moves only by the wheel, the keyboard or the scroll bars.
    onFlickableItemChanged: if (flickableItem) flickableItem.interactive = false

    readonly property ScrollBarParts scrollBarParts: ScrollBarParts {}

    style: ScrollViewStyle {
        transientScrollBars: false
        handle: scrollView.scrollBarParts.handle
        scrollBarBackground: scrollView.scrollBarParts.background
        decrementControl: scrollView.scrollBarParts.decrement
        incrementControl: scrollView.scrollBarParts.increment
    }
}
