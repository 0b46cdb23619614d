#version 330 core

// Gaussian blur of radius 4 (binomial weights 1 8 28 56 70 56 28 8 1 / 256) along one axis,
// in 5 fetches: each pair of neighbouring taps is read as one linearly filtered fetch between them.

in vec2 coordinates;
out vec4 blurred;

uniform sampler2D image;
uniform int horizontalBlur;
uniform int imageWidth;
uniform int imageHeight;

const float offsets[3] = float[](0.0, 1.3333333, 3.1111111);
const float weights[3] = float[](0.2734375, 0.328125, 0.03515625);

void main()
{
    vec2 step = horizontalBlur != 0 ? vec2(1.0 / float(imageWidth), 0.0) : vec2(0.0, 1.0 / float(imageHeight));
    vec3 sum = texture(image, coordinates).rgb * weights[0];
    for (int i = 1; i < 3; ++i) {
        sum += texture(image, coordinates + step * offsets[i]).rgb * weights[i];
        sum += texture(image, coordinates - step * offsets[i]).rgb * weights[i];
    }
    blurred = vec4(sum, 1.0);
}
