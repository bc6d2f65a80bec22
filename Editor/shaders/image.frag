// The game's image overlay: an image drawn over the picture with imgAlpha as its opacity.
// imgRect is where one copy of the image lies, in fractions of the effect; tiled repeats it.
varying highp vec2 qt_TexCoord0;
uniform sampler2D source;
uniform sampler2D imgSource;
uniform lowp float qt_Opacity;
uniform highp float imgAlpha;
uniform highp vec4 imgRect;
uniform bool tiled;
void main()
{
    lowp vec4 t = texture2D(source, qt_TexCoord0);
    highp vec2 at = (qt_TexCoord0 - imgRect.xy) / imgRect.zw;
    if (tiled)
        at = fract(at);
    lowp vec4 i = vec4(0.0);
    if (at.x >= 0.0 && at.x <= 1.0 && at.y >= 0.0 && at.y <= 1.0)
        i = texture2D(imgSource, at) * imgAlpha;
    gl_FragColor = (i + t * (1.0 - i.a)) * qt_Opacity;
}
