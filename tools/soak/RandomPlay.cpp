#include "RandomPlay.h"

#include "app/Game.h"

namespace {

// The tour gives each function key two rounds of `renderEvery` frames: the key goes down on the
// first frame of a round, which is drawn, and up on the next. F5 has three states and gets a third
// round.
constexpr int tourKeys = 10;
constexpr int roundsPerKey = 3;

// Then one shot at the platform underfoot, whose burst brings the particles' buffers into being:
// look down, click, wait a second for the burst, look up again.
constexpr int burstFrames = 64;

// Last, three taps of J reach the plate's terrace; after a moment to land, a walk ahead onto the
// plate, for at most a few seconds.
constexpr int warpFrames = 6;
constexpr int landingFrames = 30;
constexpr int plateWalkFrames = 240;

}  // namespace

InputSnapshot RandomPlay::randomHold()
{
    InputSnapshot input;
    for (GameKey key : {GameKey::W, GameKey::A, GameKey::S, GameKey::D, GameKey::Space})
        input.press(key, generator() % 3 == 0);
    input.cursorX = 640.0 + static_cast<double>(static_cast<int>(generator() % 41) - 20);
    input.cursorY = 360.0 + static_cast<double>(static_cast<int>(generator() % 21) - 10);
    return input;
}

InputSnapshot RandomPlay::next(Game& game, int frame, int renderEvery)
{
    InputSnapshot input;
    if (game.player().body.dead) {
        input.press(GameKey::Space, frame % 2 == 0);
        return input;
    }

    const int tourFrames = tourKeys * roundsPerKey * renderEvery;
    if (frame < tourFrames) {
        const int round = frame / renderEvery;
        const int key = 1 + round / roundsPerKey;
        const int roundOfKey = round % roundsPerKey;
        input.press(functionKey(key), frame % renderEvery == 0 && (roundOfKey < 2 || key == 5));
        return input;
    }
    const int shot = frame - tourFrames;
    if (shot < burstFrames) {
        input.cursorY = shot == 0 ? 560.0 : shot == burstFrames - 1 ? 160.0 : 360.0;
        input.leftButton = shot == 1;
        return input;
    }
    const int opening = shot - burstFrames;
    if (opening < warpFrames) {
        input.press(GameKey::J, opening % 2 == 0);
        return input;
    }
    if (opening < warpFrames + landingFrames + plateWalkFrames && !game.player().body.hasAbility) {
        input.press(GameKey::W, opening >= warpFrames + landingFrames);
        return input;
    }

    atRandom = true;
    if (frame % 20 == 0)
        held = randomHold();
    input = held;
    input.leftButton = frame % 15 < 2;
    input.rightButton = frame % 90 < 2;
    if (frame % 173 == 0)
        input.press(functionKey(1 + static_cast<int>(generator() % 10)));
    if (frame % 431 == 0)
        input.press(GameKey::J);
    return input;
}
