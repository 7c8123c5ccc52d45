// HttpFetchAsync on the browser's fetch (emscripten's XHR-based fetch): the desktop's rules of
// protocols, a total time-out and a size cap, and its texts for the failures a page can tell apart.
#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <memory>

#include "engine/core/Engine.h"
#include "platform/HttpClient.h"

namespace vindra {

namespace {

struct Pending {
  HttpRequest request;
  std::function<void(HttpResponse)> done;
  double started = 0;  // ms, emscripten_get_now
  const char* headers[3] = {"Content-Type", nullptr, nullptr};
};

bool IsHttpUrl(const std::string& url) {
  auto starts = [&url](const char* scheme) { return strncasecmp(url.c_str(), scheme, std::strlen(scheme)) == 0; };
  return starts("http://") || starts("https://");
}

// At the next frame, as a worker's result would land.
void Deliver(std::unique_ptr<Pending> pending, HttpResponse response) {
  auto done = std::move(pending->done);
  if (Engine* engine = Engine::Current())
    engine->jobs.Post([done = std::move(done), response = std::move(response)]() mutable { done(std::move(response)); });
}

std::string OversizeText(size_t cap) { return "response larger than " + std::to_string(cap) + " bytes"; }

// Stops the transfer: closing a fetch alone frees it but lets its request run on.
EM_JS(void, vindra_js_abort_fetch, (unsigned id), {
  var xhr = Fetch.xhrs[id - 1];
  if (xhr) xhr.abort();
});

// Closing a fetch still in flight calls its error handler, which then finds no request.
void Finish(emscripten_fetch_t* fetch, HttpResponse response) {
  std::unique_ptr<Pending> pending(static_cast<Pending*>(fetch->userData));
  fetch->userData = nullptr;
  emscripten_fetch_close(fetch);
  Deliver(std::move(pending), std::move(response));
}

void OnSuccess(emscripten_fetch_t* fetch) {
  const auto& pending = *static_cast<Pending*>(fetch->userData);
  HttpResponse response;
  if (fetch->numBytes > pending.request.maxResponseBytes) {
    response.error = OversizeText(pending.request.maxResponseBytes);
  } else {
    response.completed = true;
    response.status = fetch->status;
    response.body.assign(fetch->data, size_t(fetch->numBytes));
  }
  Finish(fetch, std::move(response));
}

void OnError(emscripten_fetch_t* fetch) {
  if (!fetch->userData) return;
  const auto& pending = *static_cast<Pending*>(fetch->userData);
  HttpResponse response;
  if (fetch->status != 0) {
    // An error status is still a whole response.
    response.completed = fetch->numBytes <= pending.request.maxResponseBytes;
    response.status = fetch->status;
    if (!response.completed) response.error = OversizeText(pending.request.maxResponseBytes);
  } else {
    // A page learns only that nothing came: past the time-out it timed out, else no connection.
    const bool late = emscripten_get_now() - pending.started >= pending.request.totalTimeoutMs - 1;
    response.error = late ? "Timeout was reached" : "Couldn't connect to server";
  }
  Finish(fetch, std::move(response));
}

void OnProgress(emscripten_fetch_t* fetch) {
  const auto& pending = *static_cast<Pending*>(fetch->userData);
  const uint64_t announced = fetch->totalBytes, received = fetch->dataOffset + fetch->numBytes;
  if (announced <= pending.request.maxResponseBytes && received <= pending.request.maxResponseBytes) return;
  HttpResponse response;
  response.error = OversizeText(pending.request.maxResponseBytes);
  vindra_js_abort_fetch(fetch->id);
  Finish(fetch, std::move(response));
}

}  // namespace

void HttpFetchAsync(HttpRequest request, std::function<void(HttpResponse)> done) {
  auto pending = std::make_unique<Pending>(Pending{std::move(request), std::move(done)});
  if (!IsHttpUrl(pending->request.url)) {
    HttpResponse response;
    response.error = "Unsupported protocol";
    return Deliver(std::move(pending), std::move(response));
  }
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  const bool post = !pending->request.body.empty();
  std::strcpy(attr.requestMethod, post ? "POST" : "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(pending->request.totalTimeoutMs);
  attr.onsuccess = OnSuccess;
  attr.onerror = OnError;
  attr.onprogress = OnProgress;
  if (post) {
    pending->headers[1] = pending->request.contentType.c_str();
    attr.requestHeaders = pending->headers;
    attr.requestData = pending->request.body.data();
    attr.requestDataSize = pending->request.body.size();
  }
  pending->started = emscripten_get_now();
  const std::string url = pending->request.url;
  attr.userData = pending.release();
  emscripten_fetch(&attr, url.c_str());
}

}  // namespace vindra
