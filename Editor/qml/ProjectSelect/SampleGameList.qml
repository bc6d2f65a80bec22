import QtQuick 2.15

// The sample-game page; its content comes with the sample-game work.
Item {
}
