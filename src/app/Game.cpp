#include "app/Game.h"

#include <GL/glew.h>
#include <glm/gtc/matrix_transform.hpp>

#include "math/CameraProjection.h"
#include "render/SharedShaders.h"

Game::Game(double now)
    : previousFrameTime(now), projection(cameraProjection()),
      cube(cubeMaterial, glm::vec3(0.0f, 0.0f, 0.0f), glm::vec3(1.0f))
{
    litShader = Shader("shaders/shader.vert", "shaders/shader.frag");
    cubeMaterial.diffuseColor = glm::vec3(0.8f, 0.6f, 0.4f);
}

void Game::runFrame(const InputSnapshot& /*input*/, double now, FrameParts parts)
{
    const double dt = now - previousFrameTime;
    previousFrameTime = now;
    lastFrameStep = static_cast<float>(dt);
    cube.rotation += glm::vec3(0.3f, 0.2f, 0.5f) * lastFrameStep;
    if (parts == FrameParts::SimulationAndRendering)
        render();
}

void Game::render()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SceneView scene;
    scene.cameraPosition = glm::vec3(0.0f, -3.0f, 1.2f);
    scene.view = glm::lookAt(scene.cameraPosition, glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    scene.projection = projection;
    cube.draw(scene, 0);
}
