#include "files/settingsreader.h"

#include "files/readfile.h"

namespace files {

ReadResult readSettingsFile(const std::string& path) {
    SettingsParser parser;
    // The bytes go to the parser a small piece at a time, only as far as the
    // 25 entries need.
    const FileRead read = readRegularFile(
        path, maxSettingsFileSize, [&](std::string_view piece) { return !parser.feed(piece); });
    if (!read.ok()) {
        ReadResult result;
        result.error = read.error;
        result.systemCode = read.systemCode;
        return result;
    }
    return parser.finish();
}

} // namespace files
