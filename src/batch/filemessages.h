#pragma once

#include "filereports/filereports.h"
#include "files/diskio.h"
#include "measured/table.h"

#include <cstdio>
#include <string>

namespace batch {

struct Options;

// The runner speaks English: a file's failure is told in the words of the
// window's English translation, with the file's name as the bytes given, on
// standard error after the program's name. Returns `status`.
int fileFailed(int status, const filereports::FileFailure& failure);

// An output that could not be written, told as the window tells it.
// Returns exitOutputFailed.
int outputFailed(const std::string& name, const files::SaveOutcome& saved);

// Tells on standard error that a settings file held only `valuesRead` values.
void shortFileLoaded(const std::string& name, int valuesRead);

// Where the run's report goes: standard error when an output the options ask
// for (the CSV, the picture, the plots, the video) lands on standard output,
// where the report would be mixed into it; standard output otherwise.
std::FILE* reportStream(const Options& options);

// A measured table that could not be read, naming the file and why, in the
// runner's English. Returns exitUnreadableSettings.
int tableFailed(const measured::ReadProblem& problem);

// Flushes what was printed on `stream` (standard output or standard error).
// A report that cannot be written is a failed output: false, after saying so
// on standard error.
bool reportWritten(std::FILE* stream);

} // namespace batch
