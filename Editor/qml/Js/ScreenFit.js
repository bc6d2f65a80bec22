.pragma library

// The virtual desktop: the rectangle around every screen, so that a window may straddle two.
function desktopOf(screens) {
    if (!screens || screens.length === 0)
        return null
    var desktop = { "left": Infinity, "top": Infinity, "right": -Infinity, "bottom": -Infinity }
    for (var i = 0; i < screens.length; i++) {
        var screen = screens[i]
        desktop.left = Math.min(desktop.left, screen.virtualX)
        desktop.top = Math.min(desktop.top, screen.virtualY)
        desktop.right = Math.max(desktop.right, screen.virtualX + screen.width)
        desktop.bottom = Math.max(desktop.bottom, screen.virtualY + screen.height)
    }
    return desktop
}

// Moves a window fully into the desktop: the right and bottom edges first, then the left and
// top, so a window larger than the desktop keeps its title bar reachable.
function fitInto(window, desktop) {
    if (window.x + window.width > desktop.right)
        window.x = desktop.right - window.width
    if (window.x < desktop.left)
        window.x = desktop.left
    if (window.y + window.height > desktop.bottom)
        window.y = desktop.bottom - window.height
    if (window.y < desktop.top)
        window.y = desktop.top
}

function fitIntoScreen(window) {
    var desktop = desktopOf(Qt.application.screens)
    if (desktop)
        fitInto(window, desktop)
}
