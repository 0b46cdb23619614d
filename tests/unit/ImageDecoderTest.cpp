/*
 * Tests ImageDecoder, which is given a list of image paths up front and hands out each decoded
 * RgbImage through take. The fixture writes three one-colour TGA files of different sizes into a
 * temporary folder before each test. The tests take images out of list order, take a path more
 * often than it is listed, take paths never listed, and take files that are missing or unreadable.
 * The last test drops decoders that still hold untaken images.
 */
#include <string>
#include <vector>

#include <SOIL/SOIL.h>
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "render/ImageDecoder.h"

namespace {

// Images told apart by their size and their one colour.
struct Sample {
    // Samples differ in width, height and byte value, so getting the wrong file's image fails the
    // comparison.
    const char* name;
    int width;
    int height;
    unsigned char value;
};

const std::vector<Sample> samples = {{"a.tga", 4, 2, 10}, {"b.tga", 3, 5, 20}, {"c.tga", 8, 1, 30}};

class ImageDecoderTest : public ::testing::Test {
protected:
    ImageDecoderTest()
    {
        for (const Sample& sample : samples) {
            // Three channels, with every byte set to the sample's value.
            std::vector<unsigned char> pixels(static_cast<size_t>(sample.width * sample.height * 3), sample.value);
            SOIL_save_image(path(sample.name).c_str(), SOIL_SAVE_TYPE_TGA, sample.width, sample.height, 3,
                            pixels.data());
        }
    }

    std::string path(const std::string& name) const { return (folder.path() / name).string(); }

    // The image is the sample's: its size and every byte.
    static void expectSample(const RgbImage& image, const Sample& sample)
    {
        // ASSERT inside this helper ends only the helper, not the calling test.
        ASSERT_TRUE(image.loaded()) << sample.name;
        ASSERT_EQ(image.width, sample.width) << sample.name;
        ASSERT_EQ(image.height, sample.height) << sample.name;
        for (int i = 0; i < sample.width * sample.height * 3; ++i)
            ASSERT_EQ(image.pixels[i], sample.value) << sample.name << " byte " << i;
    }

    // The temporary folder lives as long as the fixture, so the written files last through the
    // whole test.
    TempFolder folder;
};

}  // namespace

TEST_F(ImageDecoderTest, EveryImageArrivesAtItsOwnPathInWhateverOrderTaken)
{
    ImageDecoder decoder({path("a.tga"), path("b.tga"), path("c.tga")});
    expectSample(decoder.take(path("c.tga")), samples[2]);
    expectSample(decoder.take(path("a.tga")), samples[0]);
    expectSample(decoder.take(path("b.tga")), samples[1]);
}

TEST_F(ImageDecoderTest, APathListedTwiceGivesAnImageEachTimeAndMoreOnTheSpot)
{
    ImageDecoder decoder({path("b.tga"), path("a.tga"), path("b.tga")});
    // b.tga is listed twice but taken three times. The third take still gets the image, decoded on
    // the spot.
    for (int time = 0; time < 3; ++time)
        expectSample(decoder.take(path("b.tga")), samples[1]);
    expectSample(decoder.take(path("a.tga")), samples[0]);
    expectSample(decoder.take(path("a.tga")), samples[0]);
}

TEST_F(ImageDecoderTest, UnlistedPathsAreDecodedWhenTaken)
{
    ImageDecoder decoder({path("a.tga")});
    expectSample(decoder.take(path("c.tga")), samples[2]);
    ImageDecoder withoutList;
    expectSample(withoutList.take(path("b.tga")), samples[1]);
}

TEST_F(ImageDecoderTest, AMissingOrUndecodableFileGivesAnEmptyImage)
{
    const std::string garbage = folder.write("garbage.png", "not an image");
    const std::string missing = path("missing.png");
    // A path ending in the separator, naming the folder itself rather than a file.
    const std::string noName = (folder.path() / "").string();  // an entry without a texture name
    ImageDecoder decoder({missing, path("a.tga"), garbage, noName});
    // missing is taken a second time and is still empty. A failed entry does not hold up the good
    // image listed after it.
    for (const std::string& empty : {garbage, missing, noName, missing}) {
        const RgbImage image = decoder.take(empty);
        EXPECT_FALSE(image.loaded()) << empty;
        EXPECT_EQ(image.width, 0) << empty;
        EXPECT_EQ(image.height, 0) << empty;
    }
    expectSample(decoder.take(path("a.tga")), samples[0]);
}

TEST_F(ImageDecoderTest, ADecoderDroppedBeforeItsImagesAreTakenStops)
{
    // Start-up stopped by a broken level leaves most of the list untaken.
    std::vector<std::string> many;
    for (int i = 0; i < 200; ++i)
        many.push_back(path(samples[static_cast<size_t>(i) % samples.size()].name));
    {
        // This decoder is destroyed with 199 of its 200 images untaken. The test completes only if
        // that destruction returns.
        ImageDecoder decoder(many);
        expectSample(decoder.take(path("a.tga")), samples[0]);
    }
    // This decoder has nothing taken at all and is dropped at the end of the test.
    ImageDecoder untouched(many);
}
