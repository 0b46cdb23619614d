#version 330 core

in vec3 worldPosition;
in vec3 worldNormal;
in vec2 surfaceCoordinates;
in float clipDepth;
flat in float bakedOrientation;

layout(location = 0) out vec4 fragmentColor;
layout(location = 1) out vec4 brightSpots;

uniform vec3 cameraPosition;
uniform vec3 diffuseColor;
uniform vec3 specularColor;
uniform float glossyness;
uniform vec3 ambientColor;
uniform float invisibility;

uniform int shadowsActivated;
uniform mat4 lightSpaceMatrices[3];
uniform sampler2D shadowMaps[3];
uniform float cascadeEndsClipSpace[3];

uniform float lightMapScale;
uniform vec2 lightMapPosition;
uniform sampler2D lightMap;
uniform sampler2D colorTexture;
uniform sampler2D linesTexture;

// The sun stands where the shadow maps are rendered from: the light looks from (-3.5, -5.3, 7) at the origin.
const vec3 towardsSun = vec3(-0.387585, -0.586915, 0.775170);
const vec3 sunColor = vec3(1.0, 0.95, 0.85);
const vec3 skyColor = vec3(0.55, 0.65, 0.85);

// Fraction of sunlight reaching the fragment according to one cascade, with a 3 x 3 filter.
float sunVisibility(sampler2D shadowMap, mat4 lightSpaceMatrix, float bias)
{
    vec4 shadowCoordinates = lightSpaceMatrix * vec4(worldPosition, 1.0);
    if (shadowCoordinates.z > 1.0)
        return 1.0;
    vec2 texel = 1.0 / vec2(textureSize(shadowMap, 0));
    float lit = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y) {
            float closest = texture(shadowMap, shadowCoordinates.xy + vec2(x, y) * texel).r;
            lit += shadowCoordinates.z - bias <= closest ? 1.0 : 0.0;
        }
    return lit / 9.0;
}

float shadowFactor(float facingSun)
{
    if (shadowsActivated == 0)
        return 1.0;
    float slope = clamp(1.0 - facingSun, 0.0, 1.0);
    // Sampler arrays may only be indexed by constants here, hence the explicit branches.
    if (clipDepth < cascadeEndsClipSpace[0])
        return sunVisibility(shadowMaps[0], lightSpaceMatrices[0], 0.004 + 0.006 * slope);
    if (clipDepth < cascadeEndsClipSpace[1])
        return sunVisibility(shadowMaps[1], lightSpaceMatrices[1], 0.002 + 0.004 * slope);
    if (clipDepth < cascadeEndsClipSpace[2])
        return sunVisibility(shadowMaps[2], lightSpaceMatrices[2], 0.002 + 0.004 * slope);
    return 1.0;
}

void main()
{
    // A ghost platform shows nothing of its own; it still casts its shadow from the depth pass.
    if (invisibility > 0.5)
        discard;

    vec3 n = normalize(worldNormal);
    vec3 towardsEye = normalize(cameraPosition - worldPosition);
    float facingSun = dot(n, towardsSun);
    float diffuse = max(facingSun, 0.0);
    vec3 halfway = normalize(towardsSun + towardsEye);
    float specular = facingSun > 0.0 ? pow(max(dot(n, halfway), 0.0), glossyness) : 0.0;

    // A face seen exactly edge-on can interpolate coordinates in the millions. The textures clamp
    // to their edges, so past a texture's width nothing changes on screen, but a software
    // renderer's anisotropic filter spends time in proportion to the distance: one such face
    // could hold a frame for many seconds. Sane fragments, even the ones just outside a face's
    // edge that set the filter's footprint, stay well inside this range.
    vec2 textureCoordinates = clamp(surfaceCoordinates, -1.0, 2.0);
    vec3 albedo = diffuseColor * texture(colorTexture, textureCoordinates).rgb;
    float grooves = texture(linesTexture, textureCoordinates).r;
    albedo *= 1.0 - 0.5 * grooves;

    // The light map holds, per texel, how much of the sun (red) and of the sky (green) the
    // surface sees from where the level's objects stand at rest. Objects without a tile see both;
    // a turning object (the end gem, a lit trigger) keeps only its sky, its sunlight moves with it.
    float bakedSun = 1.0;
    float skyVisibility = 1.0;
    if (lightMapScale > 0.0) {
        vec3 baked = texture(lightMap, lightMapPosition + clamp(surfaceCoordinates, 0.0, 1.0) * lightMapScale).rgb;
        bakedSun = mix(1.0, baked.r, bakedOrientation);
        skyVisibility = baked.g;
    }

    float sun = min(shadowFactor(facingSun), bakedSun);
    vec3 light = vec3(0.06) + skyColor * 0.55 * skyVisibility + sunColor * 0.9 * diffuse * sun;
    vec3 color = albedo * light + specularColor * specular * sun * 0.6 + ambientColor * albedo;

    fragmentColor = vec4(color, 1.0);
    // Bright surfaces and every specular glint spill light into the bloom.
    float brightness = dot(color, vec3(0.2126, 0.7152, 0.0722));
    vec3 glint = specularColor * specular * sun;
    brightSpots = vec4(color * smoothstep(0.8, 1.1, brightness) + glint * 0.5, 1.0);
}
