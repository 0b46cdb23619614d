#version 330 core

in vec2 coordinates;
out vec4 screenColor;

uniform sampler2D mainImage;
uniform sampler2D brightSpotsBloomImage;
uniform sampler2D hudTexture;
// Bloom starts switched on; the bloom key flips it.
uniform int bloomActivated = 1;

void main()
{
    vec3 color = texture(mainImage, coordinates).rgb;
    if (bloomActivated != 0)
        color += texture(brightSpotsBloomImage, coordinates).rgb * 0.8;

    // The heads-up text is light grey on black: its brightness is its coverage. A soft shadow
    // down and to the right keeps it readable over bright clouds.
    vec3 hud = texture(hudTexture, coordinates).rgb;
    float coverage = clamp(max(hud.r, max(hud.g, hud.b)) / 0.8, 0.0, 1.0);
    float shadow = clamp(texture(hudTexture, coordinates + vec2(-2.0, 2.0) / vec2(textureSize(hudTexture, 0))).r / 0.8, 0.0, 1.0);
    color *= 1.0 - 0.55 * shadow;
    color = mix(color, hud / max(coverage, 0.001), coverage);
    screenColor = vec4(color, 1.0);
}
