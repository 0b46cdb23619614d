/*
 * Decodes a fixed list of images on a worker thread while another thread takes them by path. The
 * mutex guards the images, the taken flags, decodedCount and stopping. The condition variable
 * wakes takers as each image lands.
 */
#include "render/ImageDecoder.h"

#include <utility>

ImageDecoder::ImageDecoder(std::vector<std::string> paths)
{
    entries.reserve(paths.size());
    for (std::string& path : paths)
        entries.push_back({std::move(path), RgbImage(), false});
    // The thread starts only after the entries are filled, so the worker never sees the vector
    // change.
    worker = std::thread(&ImageDecoder::decodeAll, this);
}

ImageDecoder::~ImageDecoder()
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        // stopping is set under the lock, and the worker checks it only between images. The join
        // can therefore wait for one decode to finish.
        stopping = true;
    }
    if (worker.joinable())
        worker.join();
}

void ImageDecoder::decodeAll()
{
    // The paths never change once the worker runs; only the images and the count are shared.
    for (size_t i = 0; i < entries.size(); ++i) {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            if (stopping)
                return;
        }
        RgbImage image(entries[i].path);
        {
            const std::lock_guard<std::mutex> lock(mutex);
            // Entries are decoded in order, so setting decodedCount to i + 1 marks every earlier
            // entry ready as well.
            entries[i].image = std::move(image);
            decodedCount = i + 1;
        }
        entryDecoded.notify_all();
    }
}

RgbImage ImageDecoder::take(const std::string& path)
{
    std::unique_lock<std::mutex> lock(mutex);
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        // The taken flag makes a repeated path go to its next untaken entry, so each copy is
        // handed out once.
        if (entry.taken || entry.path != path)
            continue;
        entry.taken = true;
        // wait drops the lock while it sleeps, which lets the worker store the image this call is
        // waiting for.
        entryDecoded.wait(lock, [&] { return decodedCount > i; });
        return std::move(entry.image);
    }
    // The lock is released before decoding on this thread, so the worker is not held up meanwhile.
    lock.unlock();
    return RgbImage(path);
}
