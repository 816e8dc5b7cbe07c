#pragma once

#include "files/diskio.h"
#include "filereports/filereports.h"

#include <cstdio>
#include <string>

namespace batch {

// The runner speaks English: a file's failure is told in the words of the
// window's English translation, with the file's name as the bytes given, on
// standard error after the program's name. Returns `status`.
int fileFailed(int status, const filereports::FileFailure& failure);

// An output that could not be written, told as the window tells it.
// Returns exitOutputFailed.
int outputFailed(const std::string& name, const files::SaveOutcome& saved);

// Tells on standard error that a settings file held only `valuesRead` values.
void shortFileLoaded(const std::string& name, int valuesRead);

// Flushes what was printed on `stream` (standard output or standard error).
// A report that cannot be written is a failed output: false, after saying so
// on standard error.
bool reportWritten(std::FILE* stream);

} // namespace batch
