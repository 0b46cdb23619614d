#version 330 core

// Gaussian blur of radius 7 (sigma 3) along one axis, in 9 fetches: each pair of neighbouring
// taps is read as one linearly filtered fetch between them.

in vec2 coordinates;
out vec4 blurred;

uniform sampler2D image;
uniform int horizontalBlur;
uniform int imageWidth;
uniform int imageHeight;

const float offsets[5] = float[](0.0, 1.4584295, 3.4039848, 5.3518058, 7.0);
const float weights[5] = float[](0.1345983, 0.2351025, 0.1369731, 0.0517783, 0.0088470);

void main()
{
    vec2 step = horizontalBlur != 0 ? vec2(1.0 / float(imageWidth), 0.0) : vec2(0.0, 1.0 / float(imageHeight));
    vec3 sum = texture(image, coordinates).rgb * weights[0];
    for (int i = 1; i < 5; ++i) {
        sum += texture(image, coordinates + step * offsets[i]).rgb * weights[i];
        sum += texture(image, coordinates - step * offsets[i]).rgb * weights[i];
    }
    blurred = vec4(sum, 1.0);
}
