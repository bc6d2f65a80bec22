import QtQuick 2.15
import QtTest 1.2
import "../../qml/Controls"
import "../../qml/Js/JsTool.js" as JsTool
import "../../qml/Js/ShellLogic.js" as ShellLogic

TestCase {
    name: "Routing"

    Component { id: queueComponent; DelayQueue {} }

    function test_jumpLinkSelectsTheTabThenDeliversTheLinkOneTickLater() {
        var queue = createTemporaryObject(queueComponent, this)
        // Counts the ticks that have run to their end.
        var ticks = 0
        queue.triggered.connect(function() { ticks++ })
        var events = []
        var link = new JsTool.LinkInfo({ "region": 3, "subRegion": 21, "objectId": 7, "refresh": true })
        var routed = ShellLogic.deliverJumpLink(queue.add, link,
            function(region) { events.push("tab " + region + " in tick " + ticks) },
            function(delivered) { events.push("link " + delivered.objectId + " in tick " + ticks) })
        verify(routed)
        compare(events, [], "the link acted before the first tick")
        tryCompare(events, "length", 2, 1000)
        compare(events, ["tab 3 in tick 0", "link 7 in tick 1"])
    }

    function test_jumpLinkWithoutRegionDoesNothing() {
        var queue = createTemporaryObject(queueComponent, this)
        var link = new JsTool.LinkInfo({ "objectId": 7 })
        delete link.region
        var routed = ShellLogic.deliverJumpLink(queue.add, link, function() { fail("tab selected") },
                                                function() { fail("link delivered") })
        verify(!routed)
        verify(!queue.running)
    }

    function test_regionChange_data() {
        return [
            { tag: "same region and sub-region", last: [0, -1], region: 0, option: null, change: false },
            { tag: "same region, other sub-region", last: [4, 1], region: 4, option: { "subRegion": 2 },
              change: true, subRegion: 2, opened: false },
            { tag: "same region, option without sub-region", last: [4, -1], region: 4, option: { "id": 3 },
              change: false },
            { tag: "project screen to scene", last: [100, -1], region: 0, option: null, change: true,
              subRegion: -1, opened: true },
            { tag: "creation screen to material", last: [101, -1], region: 4, option: null, change: true,
              subRegion: -1, opened: true },
            { tag: "project list to creation", last: [100, -1], region: 101, option: null, change: true,
              subRegion: -1, opened: false },
            { tag: "scene to object", last: [0, -1], region: 3, option: null, change: true,
              subRegion: -1, opened: false }
        ]
    }

    function test_regionChange(data) {
        var change = ShellLogic.regionChange(data.last[0], data.last[1], data.region, data.option)
        compare(change !== null, data.change)
        if (!data.change)
            return
        compare(change.subRegion, data.subRegion)
        compare(change.projectOpened, data.opened)
    }

    function test_linkInfo() {
        var link = new JsTool.LinkInfo({ "region": 3, "objectId": 7 })
        compare(link.subRegion, -1)
        compare(link.get("objectId", 0), 7)
        compare(link.get("sceneId", -5), -5)
        verify(link.has("objectId"))
        verify(!link.has("sceneId"))
        link.setDefault("objectId", 9)
        link.setDefault("sceneId", 2)
        compare(link.objectId, 7, "setDefault replaced a member")
        compare(link.sceneId, 2)
    }

    function test_projectDrop_data() {
        return [
            { tag: "project file", urls: ["file:///p/Game.tslproject"], accepted: true },
            { tag: "legacy project file", urls: ["file:///p/Game.zuvproject"], accepted: true },
            { tag: "other suffix", urls: ["file:///p/Game.json"], accepted: false },
            { tag: "two project files", urls: ["file:///a/Game.tslproject", "file:///b/Game.tslproject"],
              accepted: false },
            { tag: "nothing", urls: [], accepted: false }
        ]
    }

    function test_projectDrop(data) {
        compare(ShellLogic.isProjectDrop(data.urls), data.accepted)
    }
}
