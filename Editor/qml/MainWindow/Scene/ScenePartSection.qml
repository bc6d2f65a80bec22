import QtQuick 2.15
import "../../Controls"

// A section of a part's settings under a header that folds it away.
Column {
    id: section
    property alias title: header.headerName
    property alias open: header.contentVisible
    default property alias content: body.data
    spacing: 4

    OpenCloseHeader { id: header; objectName: "sectionHeader" }
    Column {
        id: body
        visible: section.open
        spacing: 4
        leftPadding: 8
    }
}
