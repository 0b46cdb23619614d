#version 330 core

in vec3 direction;

layout(location = 0) out vec4 fragmentColor;
layout(location = 1) out vec4 brightSpots;

uniform samplerCube skybox;

void main()
{
    vec3 color = texture(skybox, direction).rgb;
    fragmentColor = vec4(color, 1.0);
    // Only the sun's disc is bright enough to bloom.
    float brightness = dot(color, vec3(0.2126, 0.7152, 0.0722));
    brightSpots = vec4(color * smoothstep(0.92, 1.0, brightness), 1.0);
}
