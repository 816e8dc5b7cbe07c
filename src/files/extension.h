#pragma once

#include <string>
#include <string_view>

namespace files {

// True when `name` ends with `extension` (".csv"), in any letter case.
bool hasExtension(std::string_view name, std::string_view extension);

// The name a save dialog's answer stands for: `name` as typed when it already
// ends with `extension` (in any letter case), otherwise with it appended.
std::string withExtension(std::string_view name, std::string_view extension);

} // namespace files
