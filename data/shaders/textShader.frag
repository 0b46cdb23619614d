#version 330 core

in vec2 glyphCoordinates;

// The glyph's coverage, in red; the sampler keeps its default unit 0.
uniform sampler2D glyph;
uniform vec3 textColor;

layout(location = 0) out vec4 fragmentColor;

void main()
{
    float coverage = texture(glyph, glyphCoordinates).r;
    fragmentColor = vec4(textColor, coverage);
}
