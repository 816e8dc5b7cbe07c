#include "files/extension.h"

#include <algorithm>

namespace files {

namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

bool hasExtension(std::string_view name, std::string_view extension) {
    if (name.size() < extension.size()) return false;
    const std::string_view tail = name.substr(name.size() - extension.size());
    return std::equal(tail.begin(), tail.end(), extension.begin(), extension.end(),
                      [](char a, char b) { return lower(a) == lower(b); });
}

std::string withExtension(std::string_view name, std::string_view extension) {
    std::string result(name);
    if (!hasExtension(name, extension)) result += extension;
    return result;
}

} // namespace files
