#pragma once
// Building the JSON objects of batch output lines.

#include "fieldwrite.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace kestrane::cli {

// Keys stay in the order they are set, so every line reads in the same order.
using Json = nlohmann::ordered_json;

// Appends value in compact form. Texts go out as UTF-8; a byte that is not
// valid UTF-8 becomes U+FFFD instead of stopping the batch.
//   AppendJson(line, Json{{"warning", nullptr}}) appends {"warning":null}
void AppendJson(std::string& line, const Json& value);

// A warning that may be absent: the text, or null.
Json OptionalText(const std::optional<std::string>& text);

// Field writes as pairs: {{"EditS1", "200"}} -> [["EditS1","200"]]
Json WritesJson(const std::vector<FieldWrite>& writes);

} // namespace kestrane::cli
