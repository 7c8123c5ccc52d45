// HTTP(S) requests under one set of rules on every platform: time-outs, a cap on the response
// size, and only http and https addresses. The desktop uses libcurl (TLS verified) on worker
// threads; a browser uses its fetch.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace vindra {

struct HttpRequest {
  std::string url;
  std::string body;         // non-empty: a POST of this body
  std::string contentType;  // of the POST body
  long connectTimeoutMs = 3000;
  long totalTimeoutMs = 10000;
  size_t maxResponseBytes = 64 * 1024;
};

struct HttpResponse {
  // False when no complete response arrived: no connection, a failed name lookup, a time-out,
  // a refused certificate or a body over the size cap. `error` then says which.
  bool completed = false;
  long status = 0;
  std::string body;
  std::string error;

  bool Succeeded() const { return completed && status >= 200 && status < 300; }
  // The network error, or "HTTP <status>" for a response with an error status; empty on success.
  std::string FailureText() const;
};

// Performs the request on the calling thread; never call it on the main thread. Desktop only.
HttpResponse HttpFetch(const HttpRequest& request);
// Starts the request; `done` runs on the main thread at the start of a frame once the response
// (or the failure) is in. In repeatable runs that is the next frame, as for every job.
void HttpFetchAsync(HttpRequest request, std::function<void(HttpResponse)> done);

}  // namespace vindra
