// An icon button through which the page background shows.
IconButton {
    drawBase: false
}
