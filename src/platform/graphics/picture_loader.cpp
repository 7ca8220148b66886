/*
 * Wraps the decoding of each picture in a deferred task, whose shared future is the caller's
 * handle and, for SVG, also the queue entry. Whichever thread waits on it first runs the decoder,
 * and others block until it is done. The queue is touched only under `mutex_`.
 */
#include "platform/graphics/picture_loader.h"

#include "platform/core/files.h"
#include "platform/engine.h"
#include "platform/graphics/picture_formats.h"

namespace kb {
namespace {

constexpr std::size_t threadCount = 2;

std::unique_ptr<Bitmap> decodeFile(const std::string& path) {
    // An unreadable file becomes empty text, which both readers refuse, so it ends as null.
    const std::string bytes = readFile(path).value_or("");
    std::optional<Bitmap> decoded = path.ends_with(".svg") ? rasteriseSvg(bytes) : readPng(bytes);
    return decoded ? std::make_unique<Bitmap>(std::move(*decoded)) : nullptr;
}

}  // namespace

PictureLoader::PictureLoader(Engine& engine) {
    if (engine.options.window) startThreads();
}

Bitmap::Pending PictureLoader::request(const std::string& path) {
    // A deferred task runs once, on the first thread that waits for it.
    Bitmap::Pending pending = std::async(std::launch::deferred, decodeFile, path).share();
    if (!path.ends_with(".svg")) return pending;  // SDL starts its PNG decoder without a lock.
    const std::scoped_lock lock(mutex_);
    queue_.push_back(pending);
    requested_.notify_one();
    return pending;
}

void PictureLoader::startThreads() {
    while (threads_.size() < threadCount) threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

void PictureLoader::catchUp() {
    for (Bitmap::Pending next = takeNext(); next.valid(); next = takeNext()) next.wait();
}

void PictureLoader::work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        // Decoding runs outside the lock, so requests can come in meanwhile.
        if (const Bitmap::Pending next = takeNext(); next.valid()) next.wait();
        std::unique_lock lock(mutex_);
        // The condition is tested before sleeping, so a request made during the decoding is not
        // missed.
        requested_.wait(lock, stop, [this] { return !queue_.empty(); });
    }
}

Bitmap::Pending PictureLoader::takeNext() {
    const std::scoped_lock lock(mutex_);
    if (queue_.empty()) return {};
    Bitmap::Pending next = std::move(queue_.front());
    queue_.pop_front();
    return next;
}

}  // namespace kb
