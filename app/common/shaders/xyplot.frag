#version 440
// Lines keep their colour; points become round discs fading towards the rim.
layout(location = 0) in vec4 v_color;
layout(location = 0) out vec4 fragColor;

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
    vec4 c = v_color;
    if (mode > 0.5) {
        float d = length(gl_PointCoord - vec2(0.5, 0.5));
        if (d > 0.5)
            discard;
        c.a *= 1.0 - 2.0 * d;
    }
    c.a *= qt_Opacity;
    fragColor = vec4(c.rgb * c.a, c.a);
}
