#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "gameplay/FlowFieldCell.h"

namespace {

// The particles' cell lookup as the game first wrote it: 20·x in single precision, then fmod and
// floor in double precision, with 20 added to a negative result.
int fmodCell(float coordinate)
{
    int index = static_cast<int>(std::floor(std::fmod(static_cast<double>(coordinate * 20.0f), 20.0)));
    if (index < 0)
        index += 20;
    return index;
}

void expectSameCellAsFmod(float coordinate)
{
    EXPECT_EQ(flowFieldCell(coordinate), fmodCell(coordinate))
        << "coordinate " << coordinate << " (bits 0x" << std::hex << std::bit_cast<std::uint32_t>(coordinate) << ")";
}

float below(float value) { return std::nextafter(value, -std::numeric_limits<float>::infinity()); }
float above(float value) { return std::nextafter(value, std::numeric_limits<float>::infinity()); }

}  // namespace

TEST(FlowFieldCell, AgreesWithTheFmodLookupAtTheEdges)
{
    constexpr float twoTo31 = 2147483648.0f;
    // Coordinates scaled by 20 land on exact multiples of the cell count at whole units, on cell
    // borders at multiples of 0.05, and near the end of the int range at ±2^31 / 20.
    const float edges[] = {
        0.0f, -0.0f, 0.01f, -0.01f, 0.05f, -0.05f, 0.5f, -0.5f, 0.95f, -0.95f, 1.0f, -1.0f, 2.0f, -2.0f,
        7.35f, -7.35f, 19.0f, -19.0f, 20.0f, -20.0f, 123.45f, -123.45f, 1000.0f, -1000.0f,
        std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::min(), -std::numeric_limits<float>::min(),
        8388608.0f / 20.0f, -8388608.0f / 20.0f,  // 20·x about 2^23: the last floats with a fraction
        16777216.0f, -16777216.0f,
        twoTo31 / 20.0f, -twoTo31 / 20.0f, twoTo31 / 19.0f, -twoTo31 / 19.0f, twoTo31 / 21.0f, -twoTo31 / 21.0f,
        1e10f, -1e10f, 3e38f, -3e38f, std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
    };
    for (const float edge : edges) {
        expectSameCellAsFmod(edge);
        expectSameCellAsFmod(below(edge));
        expectSameCellAsFmod(above(edge));
    }
    // 20·x itself just below, at and just above ±2^31, where the integer road hands over to fmod.
    for (const float scaled : {twoTo31, -twoTo31, below(twoTo31), above(-twoTo31), above(twoTo31), below(-twoTo31)})
        expectSameCellAsFmod(scaled / 20.0f);
}

TEST(FlowFieldCell, AgreesWithTheFmodLookupAcrossEveryMagnitude)
{
    // Every 4099th bit pattern: both signs, every exponent, subnormals; infinities and NaNs left out.
    for (std::uint64_t bits = 0; bits <= 0xffffffffu; bits += 4099) {
        const float coordinate = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        if (std::isfinite(coordinate))
            expectSameCellAsFmod(coordinate);
    }
    // Every float on either side of each cell border in the first units around 0.
    for (int border = -200; border <= 200; ++border) {
        const float coordinate = static_cast<float>(border) / 20.0f;
        float down = coordinate, up = coordinate;
        for (int step = 0; step < 64; ++step) {
            expectSameCellAsFmod(down = below(down));
            expectSameCellAsFmod(up = above(up));
        }
    }
}
