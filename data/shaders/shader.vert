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
// 1 while the object stands as it was baked into the light map (not turned), else 0.
flat out float bakedOrientation;

void main()
{
    vec4 world = model * vec4(position, 1.0);
    worldPosition = world.xyz;
    // Our objects are only rotated and uniformly scaled, so the model's upper 3x3 turns normals too.
    worldNormal = mat3(model) * normal;
    surfaceCoordinates = textureCoordinates;
    gl_Position = projection * view * world;
    clipDepth = gl_Position.z;
    mat3 turn = mat3(model);
    vec3 offIdentity = abs(turn[0] - vec3(1.0, 0.0, 0.0)) + abs(turn[1] - vec3(0.0, 1.0, 0.0)) +
                       abs(turn[2] - vec3(0.0, 0.0, 1.0));
    bakedOrientation = dot(offIdentity, vec3(1.0)) < 1e-3 ? 1.0 : 0.0;
}
