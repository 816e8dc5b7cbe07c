#include "batch/filemessages.h"

#include "batch/batchoptions.h"
#include "panel/language.h"

#include <QTranslator>

#include <cerrno>

namespace batch {

namespace {

const filereports::Translate& english() {
    static QTranslator translator;
    static const bool loaded = translator.load(panel::englishTranslationFile);
    static const filereports::Translate translate = filereports::languageOf(translator);
    (void)loaded; // without it the texts stay Hungarian, which is still a message
    return translate;
}

void say(const std::string& message) {
    std::fprintf(stderr, "csavarlabda-batch: %s\n", message.c_str());
}

} // namespace

int fileFailed(int status, const filereports::FileFailure& failure) {
    say(filereports::failureMessage(failure, english()));
    return status;
}

void shortFileLoaded(const std::string& name, int valuesRead) {
    say(filereports::shortFileMessage(name, valuesRead, english()));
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
