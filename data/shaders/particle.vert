#version 330 core

layout(location = 0) in vec3 corner;          // quad corner, -0.5 ... 0.5
layout(location = 1) in vec3 particleCentre;  // world space, one per instance
layout(location = 2) in vec4 particleColour;  // rgb and remaining life

uniform mat4 view;
uniform mat4 projection;

out vec2 quadPosition;
out vec4 colour;

// Edge length of a spark in world units: small beside the burst's rings of radius 0.1 and 0.05.
const float sparkSize = 0.04;

void main()
{
    // Spread the quad in view space so it always faces the camera.
    vec4 centre = view * vec4(particleCentre, 1.0);
    centre.xy += corner.xy * sparkSize;
    gl_Position = projection * centre;
    quadPosition = corner.xy;
    colour = particleColour;
}
