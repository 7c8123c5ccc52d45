// Parsing a whole JSON text that came from outside (a file, a response body).
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace vindra {

// The parser takes a NUL byte as the end of its input and would accept "{...}\0garbage"; a JSON
// text never holds one, so a text with a NUL (a zero-filled torn file, a padded body) is refused.
// A value that is_discarded() when the text is not one whole JSON text.
template <class Json = nlohmann::json>
Json ParseJsonText(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) return Json(Json::value_t::discarded);
  return Json::parse(text.begin(), text.end(), nullptr, false);
}

}  // namespace vindra
