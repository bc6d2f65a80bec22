// The game's mosaic filter: blocks of up to mosaicLevel pixels take one texel.
varying highp vec2 qt_TexCoord0;
uniform sampler2D source;
uniform lowp float qt_Opacity;
uniform highp float intensity;
uniform highp float mosaicLevel;
uniform highp vec2 texSize;
void main()
{
    highp float level = mosaicLevel * intensity;
    highp vec2 at = qt_TexCoord0;
    if (level > 1.0) {
        at.x = float(int((qt_TexCoord0.x / level) * texSize.x + 0.5)) * level / texSize.x;
        at.y = float(int((qt_TexCoord0.y / level) * texSize.y + 0.5)) * level / texSize.y;
    }
    gl_FragColor = texture2D(source, at) * qt_Opacity;
}
