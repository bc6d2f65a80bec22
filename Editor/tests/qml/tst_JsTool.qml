import QtQuick 2.15
import QtTest 1.2
import "../../qml/Js/JsTool.js" as JsTool
import "../../qml/Js/ShellLogic.js" as ShellLogic
import "../../qml/Js/ResourceTree.js" as ResourceTree

TestCase {
    name: "JsTool"

    function test_fps_data() {
        return [
            { tag: "one time", times: [100], fps: 0 },
            { tag: "100 ms apart", times: [0, 100, 200, 300], fps: 10 },
            { tag: "same time counts as a tiny gap", times: [0, 0], fps: 1000 / 0.000001 }
        ]
    }

    function test_fps(data) {
        compare(JsTool.fpsOfTimes(data.times), data.fps)
    }

    function test_fpsKeepsTheLastTenKicks() {
        var counter = new JsTool.FpsCounter()
        for (var i = 0; i < 25; i++)
            counter.kick()
        compare(counter.times.length, 10)
    }

    function test_fpsText() {
        var counter = new JsTool.FpsCounter()
        counter.times = [0, 1000 / 12.05]
        compare(counter.getFps(2), "12.05")
        compare(counter.getFps(0), 12)
    }

    // A pointer at 50 or 149 lies inside a 100-pixel view at 50; the content is 300 wide.
    function test_edgeScrollStep_data() {
        return [
            { tag: "inside", pointer: 100, position: 50, step: 0 },
            { tag: "on the first pixel", pointer: 50, position: 50, step: 0 },
            { tag: "on the last pixel", pointer: 149, position: 50, step: 0 },
            { tag: "before the view", pointer: 49, position: 50, step: -4 },
            { tag: "after the view", pointer: 150, position: 50, step: 4 },
            { tag: "near the start", pointer: -10, position: 3, step: -3 },
            { tag: "at the start", pointer: -10, position: 0, step: 0 },
            { tag: "near the end", pointer: 400, position: 198, step: 2 },
            { tag: "at the end", pointer: 400, position: 200, step: 0 }
        ]
    }

    function test_edgeScrollStep(data) {
        compare(JsTool.edgeScrollStep(data.pointer, data.position, 100, 300), data.step)
    }

    function test_trimSemicolonNewline_data() {
        return [
            { tag: "semicolon, line feed, semicolon", script: "a();\n;", trimmed: "a()" },
            { tag: "nothing to trim", script: "a()", trimmed: "a()" },
            { tag: "inner semicolons stay", script: "a();b()\n", trimmed: "a();b()" }
        ]
    }

    function test_trimSemicolonNewline(data) {
        compare(JsTool.trimSemicolonNewline(data.script), data.trimmed)
    }

    function test_getTimeStr_data() {
        return [
            { tag: "plain", ms: 61234, fraction: false, text: "01:01" },
            { tag: "with fraction", ms: 61234, fraction: true, text: "01:01.234" },
            { tag: "fraction only for true", ms: 61234, fraction: 1, text: "01:01" },
            { tag: "short fraction padded", ms: 5007, fraction: true, text: "00:05.007" }
        ]
    }

    function test_getTimeStr(data) {
        compare(ShellLogic.getTimeStr(data.ms, data.fraction), data.text)
    }

    function test_archiveFilename_data() {
        return [
            { tag: "no suffix", path: "/home/u/Game", file: "/home/u/Game.zip" },
            { tag: "zip kept", path: "/home/u/Game.zip", file: "/home/u/Game.zip" },
            { tag: "upper-case zip kept", path: "/home/u/Game.ZIP", file: "/home/u/Game.ZIP" },
            { tag: "other suffix", path: "/home/u/Game.v2", file: "/home/u/Game.v2.zip" },
            { tag: "zip inside the name", path: "/home/u/zip.Game", file: "/home/u/zip.Game.zip" }
        ]
    }

    function test_archiveFilename(data) {
        compare(ShellLogic.archiveFilename(data.path), data.file)
    }

    function test_disableTreeItemId() {
        var tree = { "id": -1, "folder": true, "children": [
            { "id": 3, "folder": false },
            { "id": 8, "folder": true, "children": [{ "id": 3, "folder": false }, { "id": 4, "folder": false }] }
        ] }
        ShellLogic.disableTreeItemId(tree, 3)
        compare(tree.children[0].enabled, false)
        compare(tree.children[1].children[0].enabled, false)
        compare(tree.children[1].children[1].enabled, undefined)
    }

    function test_scrollPosition_data() {
        return [
            { tag: "visible stays", position: 100, start: 120, size: 20, result: 100 },
            { tag: "left of view", position: 100, start: 50, size: 20, result: 50 },
            { tag: "right of view", position: 100, start: 290, size: 20, result: 110 },
            { tag: "larger than view", position: 100, start: 150, size: 400, result: 150 }
        ]
    }

    function test_scrollPosition(data) {
        compare(JsTool.scrollPosition(data.position, 200, data.start, data.size), data.result)
    }

    function test_firstEnabledItemSkipsDisabledAndFolders() {
        var tree = JSON.parse('{"id":-1,"name":"root","folder":true,"children":[' +
            '{"id":9,"name":"sep","separator":true},' +
            '{"id":1,"name":"off","folder":false,"enabled":false},' +
            '{"id":5,"name":"dir","folder":true},' +
            '{"id":2,"name":"on \\"q\\"","folder":false}]}')
        var index = ResourceTree.indexTree(tree)
        compare(index.firstEnabledId, 2)
        compare(index.names[1], "off")
        compare(index.names[2], "on \"q\"")
        verify(!index.enabled[1])
        verify(index.names[5] === undefined, "a folder was taken for an item")
    }
}
