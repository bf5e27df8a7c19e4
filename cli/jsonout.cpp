#include "jsonout.h"

namespace kestrane::cli {

void AppendJson(std::string& line, const Json& value)
{
    line += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json OptionalText(const std::optional<std::string>& text)
{
    return text ? Json(*text) : Json(nullptr);
}

Json WritesJson(const std::vector<FieldWrite>& writes)
{
    Json pairs = Json::array();
    for (const FieldWrite& write : writes)
        pairs.push_back(Json::array({write.field, write.text}));
    return pairs;
}

} // namespace kestrane::cli
