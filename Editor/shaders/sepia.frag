// The game's sepia filter: the luma tinted brown.
varying highp vec2 qt_TexCoord0;
uniform sampler2D source;
uniform lowp float qt_Opacity;
uniform highp float intensity;
void main()
{
    lowp vec4 t = texture2D(source, qt_TexCoord0);
    if (t.a <= 0.0)
        discard;
    highp float y = 0.299 * t.r + 0.587 * t.g + 0.114 * t.b;
    gl_FragColor = vec4(mix(t.rgb, vec3(y, y * 0.691588785, y * 0.401869), intensity), t.a) * qt_Opacity;
}
