/*
 * Applies one frame's input snapshot to the player, the level and the render switches. Walking
 * keys act on every frame they are held, while J, the right button and F1 to F10 act once per
 * press, through latches or the record of last frame's keys. warp and actOnFunctionKey are only
 * reached from handleKeysAndButtons. The function keys change FrameSwitches, renderGlobals, the
 * blending state, the composition program's bloom uniform or the lit shader, and report to the
 * console.
 */
#include "app/InputHandler.h"

#include "app/Console.h"
#include "app/DebugWarpTargets.h"
#include "gameplay/Player.h"
#include "render/Blending.h"
#include "render/RenderGlobals.h"
#include "render/SharedShaders.h"
#include "render/Texture.h"
#include "render/Uniforms.h"
#include "world/Level.h"

namespace {

const char* onOff(bool on)
{
    return on ? "on" : "off";
}

}  // namespace

void InputHandler::handleKeysAndButtons(const InputSnapshot& input, Player& player, Level& level,
                                        FrameSwitches& switches, const FrameSwitches& before,
                                        const Shader& postProcessingShader)
{
    if (input.pressed(GameKey::W))
        player.moveForward();
    if (input.pressed(GameKey::A))
        player.moveLeft();
    if (input.pressed(GameKey::S))
        player.moveBackward();
    if (input.pressed(GameKey::D))
        player.moveRight();

    // Space revives a dead player at the level start; otherwise it jumps. On every frame Space is
    // up the jump is released.
    if (input.pressed(GameKey::Space)) {
        if (player.body.dead)
            player.body.revive(level.start);
        else
            player.body.jump(player.lastFrameTime);
    }
    if (!input.pressed(GameKey::Space))
        player.body.releaseJump();

    // J only sets the latch while held; the warp happens on the first frame it is up, so one press
    // gives one warp.
    if (input.pressed(GameKey::J))
        warpLatch = true;
    if (!input.pressed(GameKey::J) && warpLatch)
        warp(player, level);

    if (input.leftButton)
        player.shootLatch = true;
    // shoot runs on every frame with the button up; unlike the teleport branch below, its latch is
    // not checked or cleared here.
    if (!input.leftButton)
        player.shoot();

    if (input.rightButton)
        player.teleportLatch = true;
    // Teleport fires on release and only with an ability; the latch is cleared either way, so a
    // release without one is used up.
    if (!input.rightButton && player.teleportLatch) {
        player.teleportLatch = false;
        if (player.body.hasAbility)
            player.body.ability->fire();
    }

    // A key acts only on the frame it goes down; the states are recorded in a second loop, after
    // all handlers, so each handler sees last frame's state.
    for (int number = 1; number <= 10; ++number)
        if (input.pressed(functionKey(number)) && !functionKeysDown[number - 1])
            actOnFunctionKey(number, level, switches, before, postProcessingShader);
    for (int number = 1; number <= 10; ++number)
        functionKeysDown[number - 1] = input.pressed(functionKey(number));
}

// Puts the player on top of the next platform of the warp list; an index the level lacks is skipped.
void InputHandler::warp(Player& player, const Level& level)
{
    warpLatch = false;
    // debugWarpIndex stays in 0..3, so the warp visits platforms 7, 5, 0 and 9 in turn.
    const int index = debugWarpTargets[static_cast<size_t>(debugWarpIndex)];
    if (index >= 0 && static_cast<size_t>(index) < level.platforms.size()) {
        const Platform& platform = level.platforms[index];
        // Lifted by the platform's z size, e.g. position (2, 3, 1) with size.z 0.5 puts the player
        // at (2, 3, 1.5).
        player.body.position = platform.position + glm::vec3(0.0f, 0.0f, platform.size.z);
    }
    // Advances even when the index was skipped, so a small level still moves on to the next entry.
    debugWarpIndex = (debugWarpIndex + 1) % 4;
}

void InputHandler::actOnFunctionKey(int number, Level& level, FrameSwitches& switches, const FrameSwitches& before,
                               const Shader& postProcessingShader)
{
    std::ostream& out = console();
    switch (number) {
    case 1:
        out << "Controls: " << endLine << "W, A, S, D ... move" << endLine << "Space ... jump/revive" << endLine
            << "Left click ... shoot projectile" << endLine
            << "Right click ... shoot teleportation projectile (if available)" << endLine;
        break;
    case 2:
        switches.performanceStatsEnabled = !switches.performanceStatsEnabled;
        // Worded from `before`: with F2 up at frame start, pressing it prints "on".
        out << "Performance stats toggled " << onOff(!before.performanceStatsEnabled) << endLine;
        break;
    case 3:
        switches.wireframeEnabled = !switches.wireframeEnabled;
        out << "Wireframe toggled " << onOff(!before.wireframeEnabled) << endLine;
        break;
    case 4:
        // Flips between 1 and 0; any other value becomes 1. The platforms' textures take the new
        // setting at once.
        renderGlobals.textureSamplingQuality = renderGlobals.textureSamplingQuality == 1 ? 0 : 1;
        applySamplingSettings(level.platforms);
        out << "Texture sampling quality set to "
            << (renderGlobals.textureSamplingQuality == 0 ? " nearest neighbor" : " bilinear") << endLine;
        break;
    case 5:
        // Cycles 0, 1, 2, 0: disabled, nearest neighbour, linear.
        renderGlobals.mipMappingQuality = (renderGlobals.mipMappingQuality + 1) % 3;
        applySamplingSettings(level.platforms);
        if (renderGlobals.mipMappingQuality == 1)
            out << "Mip mapping quality set to nearest neighbor" << endLine;
        else if (renderGlobals.mipMappingQuality == 2)
            out << "Mip mapping quality set to linear" << endLine;
        else
            out << "Mip mapping disabled" << endLine;
        break;
    case 6:
        switches.bloomEnabled = !switches.bloomEnabled;
        useProgram(postProcessingShader.program);
        // The composition program also gets the new state through this uniform, not only the
        // switch.
        setUniform(postProcessingShader.program, "bloomActivated", switches.bloomEnabled ? 1 : 0);
        out << "Bloom toggled " << onOff(!before.bloomEnabled) << endLine;
        break;
    case 7:
        switches.shadowsEnabled = !switches.shadowsEnabled;
        out << "Shadows toggled " << onOff(!before.shadowsEnabled) << endLine;
        break;
    case 8:
        renderGlobals.viewFrustumCullingEnabled = !renderGlobals.viewFrustumCullingEnabled;
        // Worded from the new value, as culling lives in renderGlobals rather than in the
        // switches.
        out << "View frustum culling toggled " << onOff(renderGlobals.viewFrustumCullingEnabled) << endLine;
        break;
    case 9: {
        // Read from the live blending state, not from the switches, and flipped after the message.
        const bool wasEnabled = blendingEnabled();
        out << "Blending toggled " << onOff(!wasEnabled) << endLine;
        setBlending(!wasEnabled);
        break;
    }
    case 10:
        // F10 rebuilds the lit shader and prints nothing.
        rebuildShader(litShader);
        break;
    }
}
