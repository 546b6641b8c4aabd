// Small tests and views of JSON values that scene files and scripts share.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace cd {

/// The value as written, cut to 60 characters: what a message shows of a wrong value.
std::string ShortJson(const nlohmann::json& value);

/// True for a list of exactly `count` numbers.
bool IsNumberArray(const nlohmann::json& value, size_t count);

}  // namespace cd
