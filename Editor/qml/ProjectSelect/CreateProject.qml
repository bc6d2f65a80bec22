import QtQuick 2.15

// The project creation page; its content comes with the project creation work.
Item {
}
