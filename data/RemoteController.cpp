// The fetch routine of the remote application information.
#include "data/RemoteController.h"

#include <memory>
#include <optional>

#include "data/DataAPIController.h"
#include "data/RemoteAppInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/AppSettings.h"

namespace vindra {

namespace {

std::string LastSegment(const std::string& uri) { return uri.substr(uri.find_last_of('/') + 1); }

HttpRequest RequestFor(const std::string& uri) {
  const RemoteSettings& settings = AppSettings::Current().remote;
  HttpRequest request;
  request.url = uri;
  request.connectTimeoutMs = settings.connectTimeoutMs;
  request.totalTimeoutMs = settings.totalTimeoutMs;
  request.maxResponseBytes = settings.maxResponseBytes;
  return request;
}

}  // namespace

void RemoteController::Initilize(std::function<void()> callBack) {
  StartCoroutine(FetchAppInfo(AppSettings::Current().remote.url, std::move(callBack)));
}

Routine RemoteController::FetchAppInfo(std::string uri, std::function<void()> callBack) {
  // Shared with the request, which may finish after this routine has been stopped.
  auto response = std::make_shared<std::optional<HttpResponse>>();
  HttpFetchAsync(RequestFor(uri), [response](HttpResponse r) { *response = std::move(r); });
  // Named, not a temporary of the co_await: GCC 12 frees a temporary's captures twice there.
  WaitUntil arrived{[response] { return response->has_value(); }};
  co_await arrived;

  std::string fileName = LastSegment(uri);
  const HttpResponse& result = **response;
  // An error status is a failed fetch too: an error page is no document.
  if (!result.Succeeded()) {
    Debug::Log(fileName + ": Error: " + result.FailureText());
  } else if (!StoreIfNewer(fileName, result.body)) {
    co_return;
  }
  if (callBack) callBack();
}

bool RemoteController::StoreIfNewer(const std::string& fileName, const std::string& body) {
  std::shared_ptr<RemoteAppInfo> fetched = ParseRemoteAppInfo(body);
  if (!fetched || !fetched->hasVersionCode) {
    Debug::LogError(fileName + ": the response is not an application-information document");
    return false;
  }
  DataAPIController* data = DataAPIController::Instance();
  if (!data) return false;  // logged by Instance()
  if (IsNewerVersion(data->GetAppInfo()->version_code, fetched->record->version_code))
    data->UpdateAppInfor(fetched->record);
  return true;
}

}  // namespace vindra
