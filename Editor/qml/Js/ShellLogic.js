.pragma library

// The pure rules of the shell: regions, jump-link delivery, project names, play times.

var RegionProjectSelect = 100
var RegionProjectCreate = 101

function isProjectScreenRegion(region) {
    return region === RegionProjectSelect || region === RegionProjectCreate
}

// The sub-region an option names, -1 without one.
function subRegionOf(option) {
    return option && option.subRegion !== undefined ? option.subRegion : -1
}

// What setRegion does for a request, given the region and sub-region shown last:
// "none" when nothing changes; otherwise whether the project was just opened.
function regionChange(lastRegion, lastSubRegion, region, option) {
    var subRegion = subRegionOf(option)
    if (region === lastRegion && subRegion === lastSubRegion)
        return null
    return {
        subRegion: subRegion,
        projectOpened: isProjectScreenRegion(lastRegion) && !isProjectScreenRegion(region)
    }
}

// A jump link reaches its page in two delay ticks: the first selects the tab, so that the
// page exists and is shown, the second hands the page the link.
function deliverJumpLink(addDelayCallback, linkInfo, selectTab, deliver) {
    if (!linkInfo.has("region"))
        return false
    addDelayCallback(function() {
        selectTab(linkInfo.region)
        addDelayCallback(function() { deliver(linkInfo) })
    })
    return true
}

var refusedNameCharacters = [":", "*", "?", "\"", "<", ">", " ", "|"]
var refusedFileNameCharacters = ["\\", "/"]

// The characters a project name (or, with isFolder, a folder path) may not hold.
function refusedCharactersFor(isFolder) {
    return isFolder ? refusedNameCharacters
                    : refusedNameCharacters.concat(refusedFileNameCharacters)
}

// A folder may name a drive ("C:") at its start.
function holdsRefusedCharacter(text, isFolder) {
    var checked = isFolder ? text.replace(/^[A-Za-z]:/, "") : text
    return refusedCharactersFor(isFolder).some(function(c) { return checked.indexOf(c) >= 0 })
}

function twoDigits(value) {
    var text = "0" + Math.floor(value)
    return text.substring(text.length - 2)
}

// "mm:ss", with ".mmm" when withFraction is exactly true.
function getTimeStr(milliseconds, withFraction) {
    var seconds = Math.floor(milliseconds / 1000)
    var text = twoDigits(Math.floor(seconds / 60) % 100) + ":" + twoDigits(seconds % 60)
    if (withFraction === true) {
        var fraction = "00" + Math.floor(milliseconds % 1000)
        text += "." + fraction.substring(fraction.length - 3)
    }
    return text
}

// Sets enabled false on every node of the tree whose id is the given one.
function disableTreeItemId(node, id) {
    if (node.id === id)
        node.enabled = false
    if (node.folder && node.children)
        node.children.forEach(function(child) { disableTreeItemId(child, id) })
}

// The folder part of a path or URL: the text before its last slash, else its last backslash.
function parentFolder(path) {
    var slash = path.lastIndexOf("/")
    return path.substring(0, slash >= 0 ? slash : Math.max(path.lastIndexOf("\\"), 0))
}

// An archive is a zip file whatever name the user typed.
function archiveFilename(path) {
    return /\.zip$/i.test(path) ? path : path + ".zip"
}

// A drag may drop a project: exactly one URL, of a current or a legacy project file.
function isProjectDrop(urls) {
    if (urls.length !== 1)
        return false
    var suffix = String(urls[0]).slice(-11)
    return suffix === ".tslproject" || suffix === ".zuvproject"
}

// The alert for a project name (or folder path) holding a refused character; "" when the
// text is acceptable.
function projectNameError(title, text, isFolder) {
    if (!holdsRefusedCharacter(text, isFolder))
        return ""
    return qsTr("The following may not use for %1:").arg(title) + "\n" + refusedCharactersFor(isFolder).join("")
}
