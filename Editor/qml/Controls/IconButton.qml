import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Controls.Styles 1.4
import "../Singletons"

// A 40 x 40 button showing an image; a base image tinted with the window colour lies below.
Q.Button {
    id: iconButton
    property url imageSource
    // Only the hovered, checked and pressed marks are drawn when false.
    property bool drawBase: true
    property url hoveredImage: "../../icon/button_hovered.png"
    property url checkedImage: "../../icon/button_checked.png"
    property url pressedImage: "../../icon/button_pressed.png"

    width: 40
    height: 40
    checked: false

    // The image may come through the button's icon source as well.
    function takeIconSource() {
        if (iconSource != "") {
            imageSource = iconSource
            iconSource = ""
        }
    }

    onIconSourceChanged: takeIconSource()
    Component.onCompleted: takeIconSource()

    style: ButtonStyle {
        padding { left: 0; right: 0; top: 0; bottom: 0 }
        background: Item {
            Image {
                id: base
                anchors.fill: parent
                source: "../../icon/button_base.png"
                visible: false
            }
            // The base multiplied by the window colour: its shading stays, only tinted.
            ShaderEffect {
                anchors.fill: parent
                visible: iconButton.drawBase
                property variant source: base
                property color tint: control.enabled ? Theme.window2 : Theme.window1
                fragmentShader: "
                    varying highp vec2 qt_TexCoord0;
                    uniform sampler2D source;
                    uniform lowp vec4 tint;
                    uniform lowp float qt_Opacity;
                    void main() {
                        lowp vec4 c = texture2D(source, qt_TexCoord0);
                        gl_FragColor = vec4(c.rgb * tint.rgb, c.a) * qt_Opacity;
                    }"
            }
            Image {
                anchors.fill: parent
                source: iconButton.hoveredImage
                visible: control.activeFocus || control.hovered
            }
            Image {
                anchors.fill: parent
                source: iconButton.checkedImage
                // A pressed mark takes its place while pressed; without one it stays.
                visible: control.checked && (!control.pressed || iconButton.pressedImage == "")
            }
            Image {
                anchors.fill: parent
                source: iconButton.pressedImage
                visible: control.pressed && iconButton.pressedImage != ""
            }
        }
        label: Image {
            source: iconButton.imageSource
            fillMode: Image.Stretch
        }
    }
}
