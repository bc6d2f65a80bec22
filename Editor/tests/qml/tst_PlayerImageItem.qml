import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0

// The runtime's frame item as a preview frame sizes itself by it: the game's screen until a
// frame arrives, also after its first drawing.
Item {
    id: area
    width: 400
    height: 300

    TestCase {
        name: "PlayerImageItem"
        when: windowShown

        Component { id: itemComponent; PlayerImageItem {} }

        function test_anItemWithoutAFrameIsAsLargeAsTheScreenOnceDrawn() {
            verify(ProjectData.screenWidth !== 16)
            var item = createTemporaryObject(itemComponent, area)
            compare([item.implicitWidth, item.implicitHeight], [16, 16])
            waitForRendering(item)
            tryCompare(item, "implicitWidth", ProjectData.screenWidth)
            compare(item.implicitHeight, ProjectData.screenHeight)
        }
    }
}
