// The game's colour fill: every channel moves toward rgb by intensity (the fill's alpha).
varying highp vec2 qt_TexCoord0;
uniform sampler2D source;
uniform lowp float qt_Opacity;
uniform highp float intensity;
uniform highp vec3 rgb;
highp float toward(highp float v, highp float c)
{
    if (v < c)
        return v + (c - v) * intensity;
    if (v > c)
        return v - (v - c) * intensity;
    return v;
}
void main()
{
    lowp vec4 t = texture2D(source, qt_TexCoord0);
    if (t.a <= 0.0)
        discard;
    gl_FragColor = vec4(toward(t.r, rgb.r), toward(t.g, rgb.g), toward(t.b, rgb.b), t.a) * qt_Opacity;
}
