#version 330 core

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 textureCoordinates;

uniform mat4 model;
uniform mat4 view;
uniform mat4 projection;

out vec3 worldPosition;
out vec3 worldNormal;
out vec2 surfaceCoordinates;
out float clipDepth;

void main()
{
    vec4 world = model * vec4(position, 1.0);
    worldPosition = world.xyz;
    // Our objects are only rotated and uniformly scaled, so the model's upper 3x3 turns normals too.
    worldNormal = mat3(model) * normal;
    surfaceCoordinates = textureCoordinates;
    gl_Position = projection * view * world;
    clipDepth = gl_Position.z;
}
