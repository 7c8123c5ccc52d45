// libcurl behind HttpFetch, on a worker job for HttpFetchAsync.
#include "platform/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "engine/core/Engine.h"

namespace vindra {

namespace {

// HttpFetch performs one blocking request with its own curl handle, collecting the body through a
// capped write callback and turning curl's result into an HttpResponse. HttpFetchAsync runs the
// same function as an engine job, so both follow the same limits. The deleters release the handle
// and the header list on every return path.
struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct HeaderListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

struct BodySink {
  std::string* body;
  size_t cap;
  bool overflowed = false;
};

size_t AppendCapped(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  size_t bytes = size * count;
  // Checked before appending, so the body never exceeds the cap: with a cap of 65536 and 60000
  // bytes held, 5536 more fit and 5537 do not.
  if (sink->body->size() + bytes > sink->cap) {
    sink->overflowed = true;
    return 0;  // makes curl stop with a write error
  }
  sink->body->append(data, bytes);
  return bytes;
}

void InitCurlOnce() {
  // Several workers may make the first request at once; the flag lets one initialise curl while
  // the others wait.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string OversizeText(size_t cap) { return "response larger than " + std::to_string(cap) + " bytes"; }

}  // namespace

HttpResponse HttpFetch(const HttpRequest& request) {
  InitCurlOnce();
  HttpResponse response;
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) {
    response.error = "could not start an HTTP request";
    return response;
  }
  BodySink sink{&response.body, request.maxResponseBytes};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
  // Redirects are not followed, curl's default, so a 302 comes back as a completed response with
  // that status.
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // time-outs without signals, safe on worker threads
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, request.totalTimeoutMs);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  // This stops a response whose announced length is too big; AppendCapped catches one that
  // announces no length.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxResponseBytes));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &AppendCapped);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(c, CURLOPT_USERAGENT, "Vindra3D");
  // Curl keeps only pointers to the header list and the POST body, so both must live until the
  // request has been performed.
  std::unique_ptr<curl_slist, HeaderListDeleter> headers;
  if (!request.body.empty()) {
    headers.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }

  CURLcode code = curl_easy_perform(c);
  // Tested first, because an overflow in AppendCapped would otherwise be reported as a plain write
  // error.
  if (sink.overflowed || code == CURLE_FILESIZE_EXCEEDED) {
    response.body.clear();
    response.error = OversizeText(request.maxResponseBytes);
  } else if (code != CURLE_OK) {
    // The fixed text of the code, not curl's detailed message: that one carries timings, and log
    // lines must repeat exactly from run to run.
    response.error = curl_easy_strerror(code);
  } else {
    // An error status such as 404 also gets here: completed means a response arrived, not that it
    // succeeded.
    response.completed = true;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
  }
  return response;
}

void HttpFetchAsync(HttpRequest request, std::function<void(HttpResponse)> done) {
  Engine::Get().jobs.Run<HttpResponse>([request = std::move(request)] { return HttpFetch(request); }, std::move(done));
}

}  // namespace vindra
