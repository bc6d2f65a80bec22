import QtQuick 2.15
import Brask.qel 1.0
import "../QtControls"
import "../Js/ShellLogic.js" as ShellLogic

// The file pickers of the pages. Each starts in the material folder, or in the folder of the
// current file when one is given, and hands the chosen local path (or paths) to the callback.
// The chosen folder becomes the material folder. A cancel calls nothing.
Item {
    id: fileSelectDialog
    property var callback: null

    function pick(title, label, patterns, options, fileName, callback) {
        fileDialog.title = title
        fileDialog.nameFilters = ["%1 (%2)".arg(label).arg(patterns), fileDialog.allFilesFilter]
        fileDialog.selectExisting = options.existing !== false
        fileDialog.selectMultiple = options.multiple === true
        fileDialog.folder = fileName && !options.materialFolder
                ? ShellLogic.parentFolder(SystemService.getUrlFromLocalFile(fileName))
                : applicationWindow.materialFolder
        fileSelectDialog.callback = callback
        fileDialog.open()
    }

    function selectImage(fileName, callback) {
        pick(qsTr("Load image"), qsTr("Image files"), "*.png *.jpg *.webp *.tga", {}, fileName, callback)
    }
    function selectImageMulti(fileName, callback) {
        pick(qsTr("Load image"), qsTr("Image files"), "*.png *.jpg *.webp *.tga", { "multiple": true },
             fileName, callback)
    }
    function selectGameIcon(fileName, callback) {
        pick(qsTr("Load image"), qsTr("Image files"), "*.png *.jpg *.gif", {}, fileName, callback)
    }
    function selectImageToSave(callback) {
        pick(qsTr("Select an image file to be saved"), qsTr("Image files"), "*.png",
             { "existing": false, "materialFolder": true }, "", callback)
    }
    function selectAnimOnly(fileName, callback) {
        pick(qsTr("Load animation only"), qsTr("Animation only files"), "*.gif *.sspj", {}, fileName, callback)
    }
    function selectBgm(fileName, callback) {
        pick(qsTr("Load BGM"), qsTr("BGM files"), "*.ogg", {}, fileName, callback)
    }
    function selectBgmMulti(fileName, callback) {
        pick(qsTr("Load BGM"), qsTr("BGM files"), "*.ogg", { "multiple": true }, fileName, callback)
    }
    function selectSe(fileName, callback) {
        pick(qsTr("Load SE"), qsTr("SE files"), "*.ogg", {}, fileName, callback)
    }
    function selectSeMulti(fileName, callback) {
        pick(qsTr("Load SE"), qsTr("SE files"), "*.ogg", { "multiple": true }, fileName, callback)
    }
    function selectVoice(fileName, callback) {
        pick(qsTr("Load voice"), qsTr("Voice files"), "*.ogg", {}, fileName, callback)
    }
    function selectVoiceMulti(fileName, callback) {
        pick(qsTr("Load voice"), qsTr("Voice files"), "*.ogg", { "multiple": true }, fileName, callback)
    }
    function selectMovie(fileName, callback) {
        pick(qsTr("Load movie"), qsTr("Movie files"), "*.mp4 *.webm", { "materialFolder": true }, fileName, callback)
    }
    function selectMovieMulti(fileName, callback) {
        pick(qsTr("Load movie"), qsTr("Movie files"), "*.mp4 *.webm", { "multiple": true }, fileName, callback)
    }
    function selectFont(fileName, callback) {
        pick(qsTr("Load font"), qsTr("TrueType fonts"), "*.ttf *.ttc", {}, fileName, callback)
    }
    function selectPlugin(fileName, callback) {
        pick(qsTr("Load plugin"), qsTr("Plugin files"), "*.js *.coffee", {}, fileName, callback)
    }

    FileDialog {
        id: fileDialog
        objectName: "FileDialog"

        onAccepted: {
            var urls = fileUrls
            folder = ShellLogic.parentFolder(String(urls[0]))
            applicationWindow.materialFolder = folder
            var paths = Array.prototype.map.call(urls, function(url) {
                return SystemService.getLocalFileFromUrl(String(url))
            })
            var chosen = selectMultiple ? paths : paths[0]
            selectMultiple = false
            close()
            if (fileSelectDialog.callback)
                fileSelectDialog.callback(chosen)
        }
        onRejected: selectMultiple = false
    }
}
