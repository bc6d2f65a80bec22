// The game's defocus filter: a tent-weighted blur of up to blurRadius pixels in sampleNum steps.
varying highp vec2 qt_TexCoord0;
uniform sampler2D source;
uniform lowp float qt_Opacity;
uniform highp float intensity;
uniform highp float blurRadius;
uniform highp float sampleNum;
uniform highp vec2 resolution;
// Loops need constant bounds: a radius and sample count of 5 take at most 10 steps a side.
const int kMaxSteps = 16;
void main()
{
    highp float r = blurRadius * intensity;
    highp float n = sampleNum * intensity;
    lowp vec4 result = texture2D(source, qt_TexCoord0);
    if (r > 0.0 && n > 1.0) {
        highp float step = r / n;
        highp vec4 sum = vec4(0.0);
        highp float total = 0.0;
        for (int i = 0; i < kMaxSteps; ++i) {
            highp float dx = -r + float(i) * step;
            if (dx >= r)
                break;
            for (int j = 0; j < kMaxSteps; ++j) {
                highp float dy = -r + float(j) * step;
                if (dy >= r)
                    break;
                highp float w = (r - abs(dx)) * (r - abs(dy));
                sum += texture2D(source, qt_TexCoord0 + vec2(dx / resolution.x, dy / resolution.y)) * w;
                total += w;
            }
        }
        if (total > 0.0)
            result = sum / total;
    }
    gl_FragColor = result * qt_Opacity;
}
