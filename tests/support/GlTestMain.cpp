// Runs the OpenGL tests inside the game's own (hidden) window and context.
#include <gtest/gtest.h>

#include "app/Window.h"
#include "render/GlobalGlState.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no context; running them does.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    if (openGameWindow(WindowVisibility::Hidden) == nullptr)
        return 1;
    setUpGlobalGlState();
    return RUN_ALL_TESTS();
}
