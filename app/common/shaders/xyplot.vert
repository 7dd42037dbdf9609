#version 440
// An XY-plot vertex: x a value of the x channel, y a value. The colour arrives
// as the bytes of 0xRRGGBBAA in memory order (A, B, G, R).
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 color;
layout(location = 0) out vec4 v_color;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float rangeStart;
    float rangeEnd;
    float valueLow;
    float valueHigh;
    float itemWidth;
    float itemHeight;
    float mode;
};

void main()
{
    float u = (position.x - rangeStart) / (rangeEnd - rangeStart);
    float v = (position.y - valueLow) / (valueHigh - valueLow);
    v_color = color.wzyx;
    // A value at the bottom of the range lies on the plot's lower edge, whose line
    // would light the row below the plot: it is kept on the last row.
    float y = (1.0 - v) * itemHeight;
    if (abs(y - itemHeight) < 1.0 / 256.0)
        y = itemHeight - 1.0 / 256.0;
    gl_Position = qt_Matrix * vec4(u * itemWidth, y, 0.0, 1.0);
    if (mode > 0.5)
        gl_PointSize = 6.0;
}
