// A 30 x 30 icon button with hovered and checked marks only.
IconButton {
    width: 30
    height: 30
    drawBase: false
    hoveredImage: "../../icon/minibutton_hovered.png"
    checkedImage: "../../icon/minibutton_checked.png"
    pressedImage: ""
}
