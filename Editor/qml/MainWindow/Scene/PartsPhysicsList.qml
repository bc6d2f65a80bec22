// The physics part kinds to place: disks, rectangles, pins, ropes, springs, axes, explosions
// and forces.
PartsKindList {
    objectName: "partsPhysicsList"
    treeListViewTitle: qsTr("Physics part list")
    partCategory: treeListModel.PartCategoryPhysics
    // The physics type chosen, -1 for none.
    readonly property int physicsTypeId: kindId
}
