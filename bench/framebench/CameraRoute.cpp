#include "CameraRoute.h"

#include <array>

#include <glm/common.hpp>

#include "app/Game.h"

namespace {

struct Keyframe {
    int frame;
    CameraPose pose;
};

// Yaw 0 faces +y (north) and grows to the left; pitch pi/2 looks level, less looks down.
constexpr std::array<Keyframe, 9> keyframes = {{
    {0, {{0.0f, -2.0f, 1.5f}, 0.0f, 1.45f}},            // the start platform, stones ahead
    {35, {{0.5f, 5.0f, 2.0f}, -0.25f, 1.4f}},           // over the first stone
    {70, {{1.5f, 13.0f, 2.4f}, -0.9f, 1.35f}},          // by the north ferry, looking at the east ferry
    {105, {{10.0f, 19.0f, 3.0f}, -0.2f, 1.5f}},         // the lift and the upper terrace
    {140, {{13.0f, 28.0f, 6.5f}, 1.5708f, 1.4f}},       // west across the ghost bridges
    {170, {{2.0f, 34.0f, 7.5f}, 0.6f, 1.3f}},           // towards the end island
    {200, {{-7.0f, 45.0f, 4.5f}, 0.0f, 1.45f}},         // the end object
    {225, {{-7.0f, 45.0f, 4.5f}, 2.558f, 2.3f}},        // into the sun
    {routeFrames, {{-7.0f, 45.0f, 4.5f}, 3.2f, 1.5f}},  // back south over the level
}};

constexpr CameraPose warmUpPose{{0.0f, -2.0f, 1.5f}, 0.0f, 0.9f};
constexpr int warmUpShot = 2;  // warm-up frame that fires down at the start platform
constexpr int framesPerShot = 30;

// The left button is held in this frame; the shot leaves when it is released in the next.
bool firing(int frame)
{
    if (frame < 0)
        return frame == warmUpShot - warmUpFrames;
    return frame % framesPerShot == framesPerShot - 2;
}

}  // namespace

CameraPose routePose(int frame)
{
    if (frame < 0)
        return warmUpPose;
    for (std::size_t i = 1; i < keyframes.size(); ++i) {
        const Keyframe& from = keyframes[i - 1];
        const Keyframe& to = keyframes[i];
        if (frame <= to.frame) {
            const float t = static_cast<float>(frame - from.frame) / static_cast<float>(to.frame - from.frame);
            return {glm::mix(from.pose.body, to.pose.body, t), glm::mix(from.pose.yaw, to.pose.yaw, t),
                    glm::mix(from.pose.pitch, to.pose.pitch, t)};
        }
    }
    return keyframes.back().pose;
}

void playRouteFrame(Game& game, int frame)
{
    const CameraPose pose = routePose(frame);
    Player& player = game.player();
    player.body.position = pose.body;
    player.body.velocity = glm::vec3(0.0f);
    player.yaw = pose.yaw;
    player.pitch = pose.pitch;
    InputSnapshot input;
    input.leftButton = firing(frame);
    game.runFrame(input, game.previousFrameTime + routeTimeStep);
}
