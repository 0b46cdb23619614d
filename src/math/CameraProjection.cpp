/*
 * Builds the fixed perspective matrix that the camera uses.
 */
#include "math/CameraProjection.h"

#include <cmath>

glm::mat4 cameraProjection()
{
    const float halfFieldOfView = 0.61086524f;  // 35 degrees
    // f is the cotangent of the half angle. For 35 degrees it is about 1.428.
    const float f = static_cast<float>(std::cos(halfFieldOfView) / std::sin(halfFieldOfView));
    glm::mat4 projection(0.0f);
    // Scaling x by height over width (720/1280) keeps pixels square on the wide screen.
    projection[0][0] = f * 720.0f / 1280.0f;
    projection[1][1] = f;
    projection[2][2] = -1.0002f;    // -(far + near) / (far - near)
    projection[2][3] = -1.0f;
    projection[3][2] = -0.020002f;  // -2 far near / (far - near)
    return projection;
}
