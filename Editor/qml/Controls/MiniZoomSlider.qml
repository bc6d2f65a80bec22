// The zoom slider at three quarters of its size; its steps need the mouse like ZoomSpinBox's.
ZoomSliderBase {
    size: 0.75
    width: 295
    height: 30
    mouseStepsOnly: true
}
