import QtQuick.Controls 1.4 as Q

Q.Tab {
}
