#version 330 core

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 textureCoordinates;

out vec2 coordinates;

void main()
{
    coordinates = textureCoordinates;
    gl_Position = vec4(position, 1.0);
}
