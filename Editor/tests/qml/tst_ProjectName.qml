import QtQuick 2.15
import QtTest 1.2
import "../../qml/Js/ShellLogic.js" as ShellLogic

TestCase {
    name: "ProjectName"

    function test_projectNameError_data() {
        return [
            { tag: "plain name", text: "MyGame", isFolder: false, refused: false },
            { tag: "name with a blank", text: "My Game", isFolder: false, refused: true },
            { tag: "name with a slash", text: "My/Game", isFolder: false, refused: true },
            { tag: "name with a backslash", text: "My\\Game", isFolder: false, refused: true },
            { tag: "name with a colon", text: "My:Game", isFolder: false, refused: true },
            { tag: "name with a bar", text: "My|Game", isFolder: false, refused: true },
            { tag: "name with a quote", text: "My\"Game", isFolder: false, refused: true },
            { tag: "folder with separators", text: "/home/user/games", isFolder: true, refused: false },
            { tag: "folder with a drive", text: "C:\\Users\\games", isFolder: true, refused: false },
            { tag: "folder with a blank", text: "C:\\My games", isFolder: true, refused: true },
            { tag: "folder with a colon past the drive", text: "C:\\a:b", isFolder: true, refused: true },
            { tag: "folder with a question mark", text: "/tmp/a?", isFolder: true, refused: true }
        ]
    }

    function test_projectNameError(data) {
        var error = ShellLogic.projectNameError("Project name", data.text, data.isFolder)
        compare(error !== "", data.refused, error)
    }

    function test_errorListsTheRefusedCharactersInOrder() {
        compare(ShellLogic.projectNameError("Project name", "a b", false),
                "The following may not use for Project name:\n:*?\"<> |\\/")
        compare(ShellLogic.projectNameError("Save directory", "a b", true),
                "The following may not use for Save directory:\n:*?\"<> |")
    }

    function test_parentFolder_data() {
        return [
            { tag: "url", path: "file:///home/u/Game/Game.tslproject", folder: "file:///home/u/Game" },
            { tag: "windows path", path: "C:\\games\\Game.tslproject", folder: "C:\\games" },
            { tag: "no folder", path: "Game.tslproject", folder: "" }
        ]
    }

    function test_parentFolder(data) {
        compare(ShellLogic.parentFolder(data.path), data.folder)
    }
}
