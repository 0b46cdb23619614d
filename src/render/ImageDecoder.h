#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "render/Texture.h"

// Decodes a list of image files on a worker thread, one after another, while the thread that owns
// the OpenGL context does other start-up work; that thread then takes each image to upload it.
// A decoder made without a list decodes every image when it is taken.
class ImageDecoder {
public:
    ImageDecoder() = default;
    // Starts decoding the files in this order. A path may appear more than once.
    explicit ImageDecoder(std::vector<std::string> paths);
    // Stops after the image in progress; images not taken are dropped.
    ~ImageDecoder();
    ImageDecoder(const ImageDecoder&) = delete;
    ImageDecoder& operator=(const ImageDecoder&) = delete;

    // The image of the file at `path`, exactly as RgbImage(path) would decode it: the first entry
    // of the list with that path not taken yet, waited for if it is not ready, or, when there is
    // none, decoded now on the calling thread.
    RgbImage take(const std::string& path);

private:
    struct Entry {
        std::string path;
        RgbImage image;
        bool taken = false;
    };

    void decodeAll();

    std::vector<Entry> entries;
    std::mutex mutex;
    std::condition_variable entryDecoded;
    size_t decodedCount = 0;  // entries [0, decodedCount) hold their images
    bool stopping = false;
    std::thread worker;
};
