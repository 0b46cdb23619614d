#version 330 core

in vec2 quadPosition;
in vec4 colour;

layout(location = 0) out vec4 fragmentColor;
layout(location = 1) out vec4 brightSpots;

// The projectiles' own light blue, whitening towards the middle of each spark.
const vec3 sparkColour = vec3(0.635, 0.773, 0.98);

void main()
{
    float fromCentre = length(quadPosition) * 2.0;
    float spot = 1.0 - smoothstep(0.5, 1.0, fromCentre);
    // Particles are drawn unsorted with depth writes on: the faint rim is dropped rather than
    // blended, so it cannot hide the sparks drawn after it.
    if (spot < 0.3)
        discard;
    vec3 color = colour.rgb + mix(sparkColour, vec3(1.0), spot * 0.6);
    float alpha = colour.a * spot;
    fragmentColor = vec4(color, alpha);
    // A little glow for the bloom pass.
    brightSpots = vec4(color * 0.5, alpha);
}
