#pragma once

struct SceneView;
struct Shader;

// Something a pressure plate grants the player, fired with the right mouse button.
class Ability {
public:
    virtual ~Ability() = default;
    virtual void fire() = 0;
    // Advances the ability by one frame; returns how many of its shots are left.
    virtual int update(float dt) = 0;
    virtual void draw(const SceneView& scene) const = 0;
    virtual void drawDepth(const Shader& depthShader) const = 0;
};
