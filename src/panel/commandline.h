#pragma once

#include <QString>

#include <string>

namespace panel {

// The bytes of the command-line argument that Qt decoded as `decoded`: a file
// name is kept as the bytes given, also where they are no valid UTF-8 (which
// Qt's decoding would turn into U+FFFD).
std::string argumentBytes(int argc, char* argv[], const QString& decoded);

} // namespace panel
