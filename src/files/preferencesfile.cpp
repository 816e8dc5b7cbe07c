#include "files/preferencesfile.h"

#include <sys/stat.h>

namespace files {

FileError checkPreferencesFile(const std::string& path) {
    struct stat info {};
    // A file that cannot even be looked at cannot be read either, which costs
    // nothing: the start goes on without it.
    if (::stat(path.c_str(), &info) != 0) return FileError::None;
    if (!S_ISREG(info.st_mode)) return FileError::NotRegularFile;
    if (static_cast<unsigned long long>(info.st_size) > maxPreferencesFileSize)
        return FileError::TooLarge;
    return FileError::None;
}

} // namespace files
