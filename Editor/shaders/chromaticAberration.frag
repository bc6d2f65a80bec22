// The game's chromatic aberration filter: red and blue shifted apart by up to shift pixels.
varying highp vec2 qt_TexCoord0;
uniform sampler2D source;
uniform lowp float qt_Opacity;
uniform highp float intensity;
uniform highp float shift;
uniform highp vec2 resolution;
void main()
{
    lowp vec4 t = texture2D(source, qt_TexCoord0);
    highp float o = (1.0 / resolution.x) * shift * intensity;
    lowp float red = texture2D(source, vec2(qt_TexCoord0.x - o, qt_TexCoord0.y)).r;
    lowp float blue = texture2D(source, vec2(qt_TexCoord0.x + o, qt_TexCoord0.y)).b;
    gl_FragColor = vec4(red, t.g, blue, t.a) * qt_Opacity;
}
