#version 330 core

layout(location = 0) in vec4 vertex;  // xy: position in the 1280 x 720 text space; zw: glyph uv

uniform mat4 projection;

out vec2 glyphCoordinates;

void main()
{
    gl_Position = projection * vec4(vertex.xy, 0.0, 1.0);
    glyphCoordinates = vertex.zw;
}
