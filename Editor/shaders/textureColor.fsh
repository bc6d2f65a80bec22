uniform sampler2D texture;
uniform lowp vec4 color;
uniform lowp float qt_Opacity;
varying highp vec2 vTexCoord;

void main()
{
    lowp vec4 c = texture2D(texture, vTexCoord) * color * qt_Opacity;
    if (c.a <= 0.0)
        discard;
    gl_FragColor = c;
}
