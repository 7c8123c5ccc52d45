// Procedural images by name: drawn once, on first use or by a background warm-up, then shared,
// so that a scene built again (the home menu after every toy) does not draw its pictures again.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/BackgroundTask.h"
#include "engine/image/Image.h"

namespace vindra {

// Thread-safe: any thread may call Get while a warm-up runs; each name is drawn once. A name
// stands for one picture: the first `draw` given for it is the one used.
class ImageCache {
 public:
  using Draw = std::function<Image()>;
  using NamedDraw = std::pair<std::string, Draw>;

  ImageCache() = default;
  // Stops a running warm-up after its current image and waits for it.
  ~ImageCache();
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;

  // Never null; waits when that image is being drawn by the warm-up.
  std::shared_ptr<const Image> Get(const std::string& name, const Draw& draw);
  // Draws these in the background (a thread, or slices between frames where the build has no
  // worker threads), one after another; a warm-up already running is finished first.
  void WarmInBackground(std::vector<NamedDraw> images);
  // Blocks until a started warm-up has finished (tests; the app need never wait).
  void WaitForWarmUp();
  size_t DrawnCount() const;

 private:
  struct Entry {
    std::once_flag once;
    std::shared_ptr<const Image> image;  // set exactly once, inside `once`
  };
  Entry& EntryFor(const std::string& name);

  mutable std::mutex _mutex;  // guards the map, not the drawing
  std::map<std::string, std::unique_ptr<Entry>> _entries;
  size_t _drawn = 0;
  BackgroundTask _warmer;
};

// The process-wide cache the shell's scenes use.
namespace ProceduralImages {
ImageCache& Cache();
inline std::shared_ptr<const Image> Get(const std::string& name, const ImageCache::Draw& draw) {
  return Cache().Get(name, draw);
}
}  // namespace ProceduralImages

}  // namespace vindra
