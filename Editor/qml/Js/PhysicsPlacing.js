.pragma library
.import Brask.qel 1.0 as Brask

// What a press that placed a physics part hands to the focus handles, on a scene and on an
// object's layout alike: the drag from the press sizes a disk or rectangle by its handle 3,
// extends a rope, or lays a spring by its handle 1. (x, y) is the snapped press, in the
// handles' pixels.
function layOut(focusHandle, kind, x, y) {
    var Gui = Brask.Gui
    if (kind === Gui.PhysicsTypeDisk || kind === Gui.PhysicsTypeRectangle) {
        focusHandle.setFocusHandle(3, x, y)
        focusHandle.setPhysicsDiskCreating()
    } else if (kind === Gui.PhysicsTypeRope) {
        focusHandle.mode = Brask.FocusHandleItem.ModeRopeExtending
    } else if (kind === Gui.PhysicsTypeSpring) {
        focusHandle.setFocusHandle(1, x, y)
        focusHandle.mode = Brask.FocusHandleItem.ModeSpringLayouting
    }
}

// Ropes and springs are laid out by the drag after their placement: they end the placing,
// every other kind is placed again by the next press.
function endsPlacing(kind) {
    return kind === Brask.Gui.PhysicsTypeRope || kind === Brask.Gui.PhysicsTypeSpring
}
