#include "panel/commandline.h"

namespace panel {

std::string argumentBytes(int argc, char* argv[], const QString& decoded) {
    // Qt decodes each argument the same way, so the argument that decodes to
    // the same text is the one; the last, as the file comes after the options.
    for (int i = argc - 1; i >= 1; --i)
        if (QString::fromLocal8Bit(argv[i]) == decoded) return argv[i];
    return decoded.toLocal8Bit().toStdString();
}

} // namespace panel
