import QtQuick 2.15 as Q

Q.Row {
    id: row
    TrackingHook { control: row }
}
