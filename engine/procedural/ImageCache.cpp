// Drawing procedural images once.
#include "engine/procedural/ImageCache.h"

namespace vindra {

ImageCache::~ImageCache() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  WaitForWarmUp();
}

ImageCache::Entry& ImageCache::EntryFor(const std::string& name) {
  std::lock_guard lock(_mutex);
  std::unique_ptr<Entry>& entry = _entries[name];
  if (!entry) entry = std::make_unique<Entry>();
  return *entry;  // entries are never removed: the reference stays good without the lock
}

std::shared_ptr<const Image> ImageCache::Get(const std::string& name, const Draw& draw) {
  Entry& entry = EntryFor(name);
  std::call_once(entry.once, [&] {
    entry.image = std::make_shared<const Image>(draw());
    std::lock_guard lock(_mutex);
    ++_drawn;
  });
  return entry.image;
}

void ImageCache::WarmInBackground(std::vector<NamedDraw> images) {
  WaitForWarmUp();
  _warmer = std::thread([this, images = std::move(images)] {
    for (const auto& [name, draw] : images) {
      {
        std::lock_guard lock(_mutex);
        if (_stopping) return;
      }
      Get(name, draw);
    }
  });
}

void ImageCache::WaitForWarmUp() {
  if (_warmer.joinable()) _warmer.join();
}

size_t ImageCache::DrawnCount() const {
  std::lock_guard lock(_mutex);
  return _drawn;
}

namespace ProceduralImages {
ImageCache& Cache() {
  static ImageCache cache;
  return cache;
}
}  // namespace ProceduralImages

}  // namespace vindra
