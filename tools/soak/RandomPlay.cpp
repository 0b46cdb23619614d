#include "RandomPlay.h"

#include "app/Game.h"

namespace {

// The opening: three taps of J (press, let go) reach the plate's terrace; after a moment to land,
// a walk ahead onto the plate, for at most a few seconds.
constexpr int openingWarpFrames = 6;
constexpr int landingFrames = 30;
constexpr int openingFrames = 300;

}  // namespace

InputSnapshot RandomPlay::randomHold()
{
    InputSnapshot input;
    for (GameKey key : {GameKey::W, GameKey::A, GameKey::S, GameKey::D, GameKey::Space})
        input.press(key, random() % 3 == 0);
    input.cursorX = 640.0 + static_cast<double>(static_cast<int>(random() % 41) - 20);
    input.cursorY = 360.0 + static_cast<double>(static_cast<int>(random() % 21) - 10);
    return input;
}

InputSnapshot RandomPlay::next(Game& game, int frame)
{
    InputSnapshot input;
    if (game.player().body.dead) {
        input.press(GameKey::Space, frame % 2 == 0);
        return input;
    }
    if (frame < openingWarpFrames) {
        input.press(GameKey::J, frame % 2 == 0);
        return input;
    }
    if (frame < openingFrames && !game.player().body.hasAbility) {
        input.press(GameKey::W, frame > openingWarpFrames + landingFrames);
        return input;
    }
    if (frame % 20 == 0)
        held = randomHold();
    input = held;
    input.leftButton = frame % 15 < 2;
    input.rightButton = frame % 90 < 2;
    if (frame % 173 == 0)
        input.press(functionKey(1 + static_cast<int>(random() % 10)));
    if (frame % 431 == 0)
        input.press(GameKey::J);
    return input;
}
