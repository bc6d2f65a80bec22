uniform highp mat4 qt_Matrix;
uniform highp vec2 textureSize;
attribute highp vec4 aVertex;
attribute highp vec2 aTexCoord;
varying highp vec2 vTexCoord;

void main()
{
    gl_Position = qt_Matrix * aVertex;
    vTexCoord = aTexCoord;
}
