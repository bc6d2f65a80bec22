// The game's noise filter: the drawn picture mixed with grain that changes with the time.
varying highp vec2 qt_TexCoord0;
uniform sampler2D source;
uniform lowp float qt_Opacity;
uniform highp float intensity;
uniform highp float time;
void main()
{
    lowp vec4 t = texture2D(source, qt_TexCoord0);
    if (t.a <= 0.0)
        discard;
    highp vec2 p = qt_TexCoord0 * sin(time);
    highp float n = fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
    gl_FragColor = vec4(mix(t.rgb, vec3(n), intensity), t.a * (1.0 - intensity) + intensity) * qt_Opacity;
}
