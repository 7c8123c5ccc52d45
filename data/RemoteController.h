// Fetches the application-information document once per run and stores it when its version is
// greater than the stored one; the request runs on a worker, the result is handled on the main
// thread.
#pragma once

#include <functional>
#include <string>

#include "core/SceneSingleton.h"
#include "platform/HttpClient.h"

namespace vindra {

class RemoteController : public SceneSingleton<RemoteController> {
 public:
  // Starts the fetch of the configured address and returns at once. `callBack` runs when the
  // fetch ends, failed or not, except when the answer is not a document it can read.
  void Initilize(std::function<void()> callBack = {});

 private:
  Routine FetchAppInfo(std::string uri, std::function<void()> callBack);
  // False when the body is not a document with a version code (logged).
  bool StoreIfNewer(const std::string& fileName, const std::string& body);
};

}  // namespace vindra
