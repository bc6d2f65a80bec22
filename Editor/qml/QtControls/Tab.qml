import QtQuick.Controls 1.4 as Q

Q.Tab {
    id: tab
    // Held in a property of its own: a tab's children are the page it loads.
    property TrackingHook tracking: TrackingHook { control: tab }
}
