ZoomSliderBase {
}
