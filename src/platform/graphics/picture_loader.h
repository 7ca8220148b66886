#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/graphics/bitmap.h"

namespace kb {

class Engine;

/// Decodes picture files on other threads before they are needed, so that the first explosion does not stutter. Whoever
/// needs a picture sooner decodes it there and then, so a run never depends on how far the threads have come.
class PictureLoader {
public:
    /// Starts the threads if there is a window. Without one, most pictures are never needed.
    explicit PictureLoader(Engine& engine);

    Bitmap::Pending request(const std::string& path);
    void startThreads();
    /// Decodes here whatever no thread has begun.
    void catchUp();

private:
    void work(const std::stop_token& stop);
    Bitmap::Pending takeNext();

    std::mutex mutex_;
    std::condition_variable_any requested_;
    std::deque<Bitmap::Pending> queue_;
    std::vector<std::jthread> threads_;  ///< Last, so that they end before the rest goes.
};

}  // namespace kb
