// Runs the OpenGL tests inside the game's own (hidden) window and context.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include "app/Window.h"
#include "render/GlobalGlState.h"

namespace {

// Every test starts with OpenGL's error flags clear, so a test that asks for errors sees only
// the ones its own calls raised, whichever tests ran before it in this process.
class ClearGlErrors : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        while (glGetError() != GL_NO_ERROR) {
        }
    }
};

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no context; running them does.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    if (openGameWindow(WindowVisibility::Hidden) == nullptr)
        return 1;
    setUpGlobalGlState();
    testing::UnitTest::GetInstance()->listeners().Append(new ClearGlErrors);
    return RUN_ALL_TESTS();
}
