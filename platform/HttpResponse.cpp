// What a response means, the same on every platform.
#include "platform/HttpClient.h"

namespace vindra {

std::string HttpResponse::FailureText() const {
  if (!completed) return error;
  if (Succeeded()) return {};
  return "HTTP " + std::to_string(status);
}

}  // namespace vindra
