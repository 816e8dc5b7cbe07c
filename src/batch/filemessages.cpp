#include "batch/filemessages.h"

#include "batch/batchoptions.h"

#include <cerrno>

namespace batch {

namespace {

void say(const std::string& message) {
    std::fprintf(stderr, "csavarlabda-batch: %s\n", message.c_str());
}

} // namespace

int fileFailed(int status, const filereports::FileFailure& failure) {
    say(filereports::failureMessage(failure, filereports::english()));
    return status;
}

int outputFailed(const std::string& name, const files::SaveOutcome& saved) {
    return fileFailed(exitOutputFailed,
                      {filereports::FileAction::Save, name, saved.error, saved.systemCode});
}

void shortFileLoaded(const std::string& name, int valuesRead) {
    say(filereports::shortFileMessage(name, valuesRead, filereports::english()));
}

bool reportWritten(std::FILE* stream) {
    errno = 0;
    if (std::fflush(stream) == 0 && !std::ferror(stream)) return true;
    const int error = errno != 0 ? errno : EIO;
    fileFailed(exitOutputFailed,
               {filereports::FileAction::Save,
                stream == stderr ? "standard error" : "standard output",
                files::errorFromErrno(error), error});
    return false;
}

} // namespace batch
