// The other part kinds to place: cameras, courses, slopes and loops.
PartsKindList {
    objectName: "partsOthersList"
    treeListViewTitle: qsTr("Other part list")
    partCategory: treeListModel.PartCategoryOthers
    // The other part type chosen, -1 for none.
    readonly property int othersTypeId: kindId
}
