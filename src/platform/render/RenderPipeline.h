#pragma once
// Draws the frame: every enabled camera in depth order, each with the renderers on its layers, with
// the scene's light. Hooked into the frame loop's render phase once a window is attached; with
// rendering off nothing is drawn and renderers are never asked to submit.
#include "platform/render/DrawList.h"
#include "platform/render/FrameStatistics.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"

#include <glm/vec3.hpp>

#include <memory>

namespace platform {

class Camera;
class Window;

struct Lighting {
    glm::vec3 direction{0.0f, 1.0f, 0.0f};  // towards the light
    glm::vec3 colour{1.0f, 0.96f, 0.88f};
    glm::vec3 ambient{0.20f, 0.18f, 0.30f};
    // The light that a transform turned by Euler angles (degrees) shines; +Z is where it points.
    void SetFromEuler(const glm::vec3& degrees);
};

class RenderPipeline {
public:
    // Draws to this window from now on, every frame, and presents it. Null detaches.
    static void Attach(Window* window);
    static Window* AttachedWindow();

    static Lighting& Light();

    // What the last drawn frame cost; with rendering off all counts are 0 and the API is "none".
    static FrameStatistics LastFrame();

    // Draws every enabled camera now, without presenting.
    static void RenderCameras();
    // Draws one camera with its renderers, plus any extra items.
    static void Render(Camera& camera, const DrawList* extra = nullptr);
    // Draws a frame of every camera and reads the screen back; empty with rendering off.
    static Image Screenshot();

    // Draws a sorted list through a camera's matrices into whatever target is bound.
    static void Execute(const DrawList& list, const Camera& camera);

    // Compiles every built-in shader and draws each once into a small target, so that the first
    // real use does not stall a frame. Returns the number of programs prepared.
    static int WarmUpShaders();

    // A soft round dot, the default look of a particle.
    static const std::shared_ptr<Texture>& SoftDot();
};

}  // namespace platform
