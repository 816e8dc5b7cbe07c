#include "batch/filemessages.h"

#include "batch/batchoptions.h"

#include "files/diskio.h"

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

std::FILE* reportStream(const Options& options) {
    if (options.csvToStandardOutput()) return stderr;
    for (const std::string* name :
         {&options.csvFile, &options.bmpFile, &options.plotFile, &options.videoFile})
        if (!name->empty() && files::reachesStandardOutput(*name)) return stderr;
    return stdout;
}

int tableFailed(const measured::ReadProblem& problem) {
    filereports::FileFailure failure{filereports::FileAction::Read, problem.file,
                                     files::errorFromErrno(problem.systemCode), problem.systemCode};
    if (problem.systemCode == 0) {
        failure.error = files::FileError::InvalidNumericInput;
        failure.cause = measured::problemWords(problem, sim::TextLanguage::English);
    }
    return fileFailed(exitUnreadableSettings, failure);
}

bool reportWritten(std::FILE* stream) {
    errno = 0;
    if (std::fflush(stream) == 0 && !std::ferror(stream)) return true;
    const int error = errno != 0 ? errno : EIO;
    fileFailed(exitOutputFailed, {filereports::FileAction::Save,
                                  stream == stderr ? "standard error" : "standard output",
                                  files::errorFromErrno(error), error});
    return false;
}

} // namespace batch
