.pragma library

// Moves a window fully onto the virtual desktop: the right and bottom edges first, then the
// left and top, so a window larger than the screen keeps its title bar reachable.
function fitIntoScreen(window) {
    var screen = window.screen
    if (!screen)
        return
    if (window.x + window.width > screen.virtualX + screen.width)
        window.x = screen.virtualX + screen.width - window.width
    if (window.x < screen.virtualX)
        window.x = screen.virtualX
    if (window.y + window.height > screen.virtualY + screen.height)
        window.y = screen.virtualY + screen.height - window.height
    if (window.y < screen.virtualY)
        window.y = screen.virtualY
}
