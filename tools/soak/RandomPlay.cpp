#include "RandomPlay.h"

#include <array>

#include "app/Game.h"

namespace {

// The tour presses one function key per round of `renderEvery` frames: the key goes down on the
// first frame of a round, which is drawn, and up on the next. The software renderer compiles code
// for each mix of drawing states it meets, so the tour draws every mix of the switches that change
// how things are drawn: wireframe (F3), texture sampling (F4), blending (F9) and the statistics
// text (F2) walk a Gray code, each step drawn with all three mipmap settings (F5). Help (F1),
// bloom (F6), shadows (F7), culling (F8) and the shader rebuild (F10) are switched and switched
// back on their own. Every switch ends as it started.
constexpr std::array<int, 4> grayCodeKeys = {3, 4, 9, 2};
constexpr std::array<int, 10> singleKeys = {1, 1, 6, 6, 7, 7, 8, 8, 10, 10};
constexpr int mixes = 1 << grayCodeKeys.size();
constexpr int tourRounds = mixes * 4 + static_cast<int>(singleKeys.size());

// The function key pressed in round `round` of the tour.
int tourKey(int round)
{
    if (round >= mixes * 4)
        return singleKeys[static_cast<size_t>(round - mixes * 4)];
    const int mix = round / 4;
    if (round % 4 < 3)
        return 5;
    // The bit in which the Gray codes of `mix` and the next mix differ; after the last mix the
    // code wraps around to the first, so every switch is back where it began.
    const int gray = mix ^ (mix >> 1);
    const int next = ((mix + 1) % mixes) ^ (((mix + 1) % mixes) >> 1);
    int bit = 0;
    while (((gray ^ next) >> bit) != 1)
        ++bit;
    return grayCodeKeys[static_cast<size_t>(bit)];
}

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

    const int tourFrames = tourRounds * renderEvery;
    if (frame < tourFrames) {
        input.press(functionKey(tourKey(frame / renderEvery)), frame % renderEvery == 0);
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
