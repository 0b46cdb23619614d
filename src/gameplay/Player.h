#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "gameplay/PlayerBody.h"
#include "render/SceneView.h"
#include "world/GeometrySet.h"

class Level;

// The first-person player: the camera's orientation and eye, and the body that walks, jumps and
// shoots. Angles are radians: yaw 0 faces +y and grows to the left; pitch 0 looks straight down,
// pi/2 ahead and pi straight up.
class Player {
public:
    glm::vec3 cameraPosition{0.0f, 0.0f, 2.0f};  // eye; 0.5 above the body centre after each update
    float pitch = 1.5707964f;
    float roll = 0.0f;
    float yaw;
    double mouseSensitivity = 0.004363323096185923;  // radians per pixel: a quarter of a degree
    Level& level;
    PlayerBody body;
    float lastFrameTime = 0.0f;  // the latest update's dt; the next frame's jump uses it
    bool shootLatch = false;     // left button seen down; the shot leaves when it goes up
    bool teleportLatch = false;  // right button seen down
    float gravity = 8.5f;        // units per second squared
    const GeometryEntry& projectileShape;

    // Body 1 above `start`, facing `startOrientation`.
    Player(Level& level, glm::vec3 start, float startOrientation, const GeometryEntry& projectileShape);

    glm::mat4 viewMatrix() const;
    glm::vec3 viewDirection() const;
    // Turns by the cursor's offset from the window centre, in pixels; pitch stays in [0, pi].
    void look(double dx, double dy);

    void moveForward();
    void moveLeft();
    void moveBackward();
    void moveRight();

    // One frame of the world while the player lives: body, level, particles, pressure plates.
    void update(float dt);
    // Fires an ordinary shot if the left button was seen down since the last one.
    void shoot();
    // A shot from the eye along the view, as both kinds of shot leave.
    Projectile newShot() const;

    // The level, then this player's shots and the ability's, seen through the player's eye.
    void draw(const glm::mat4& projection, const FrustumPlanes& planes, const ShadowData& shadow) const;

    // The player has won while within 2 of the end object's resting place.
    bool hasWon() const;

private:
    void walk(glm::vec2 direction);
};
