// The game's negative filter.
varying highp vec2 qt_TexCoord0;
uniform sampler2D source;
uniform lowp float qt_Opacity;
uniform highp float intensity;
void main()
{
    lowp vec4 t = texture2D(source, qt_TexCoord0);
    if (t.a <= 0.0)
        discard;
    gl_FragColor = vec4(mix(t.rgb, (vec3(1.0) - t.rgb) * t.a, intensity), t.a) * qt_Opacity;
}
