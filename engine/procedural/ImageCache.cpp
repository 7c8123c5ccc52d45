// Drawing procedural images once.
#include "engine/procedural/ImageCache.h"

namespace vindra {

// Hands out named pictures, drawing each on first request. Get finds the entry under the mutex,
// then draws under that entry's own once flag with the mutex released, so a slow drawing holds up
// callers of the same name and not others. The warm-up goes through Get too.
ImageCache::~ImageCache() { _warmer.Stop(); }

ImageCache::Entry& ImageCache::EntryFor(const std::string& name) {
  std::lock_guard lock(_mutex);
  std::unique_ptr<Entry>& entry = _entries[name];
  if (!entry) entry = std::make_unique<Entry>();
  return *entry;  // entries are never removed: the reference stays good without the lock
}

std::shared_ptr<const Image> ImageCache::Get(const std::string& name, const Draw& draw) {
  Entry& entry = EntryFor(name);
  // If draw throws, the flag stays unset and the next Get tries again.
  std::call_once(entry.once, [&] {
    entry.image = std::make_shared<const Image>(draw());
    std::lock_guard lock(_mutex);
    ++_drawn;
  });
  return entry.image;
}

void ImageCache::WarmInBackground(std::vector<NamedDraw> images) {
  _warmer.Finish();
  // The task reads images[next] before it checks the count.
  if (images.empty()) return;
  _warmer.Start([this, images = std::move(images), next = size_t(0)]() mutable {
    Get(images[next].first, images[next].second);
    return ++next < images.size();
  });
}

void ImageCache::WaitForWarmUp() { _warmer.Finish(); }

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
