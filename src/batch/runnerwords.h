#pragma once

#include "batch/batchoptions.h"
#include "frame/frame.h"
#include "sim/outcome.h"

#include <QString>

#include <memory>

class QTranslator;

namespace batch {

// The words of the runner's pictures in the language --lang asks for: the
// window's own words, from the program's English translation for "en".
class RunnerWords {
  public:
    explicit RunnerWords(sim::TextLanguage language);
    ~RunnerWords();

    // The window's word for `hungarian` (its source text) in this language.
    QString operator()(const char* hungarian) const;
    char decimalSeparator() const { return english_ ? '.' : ','; }

  private:
    std::unique_ptr<QTranslator> english_;
};

// What the picture and the video draw: the window's defaults, with the legend
// (in the runner's language) and thick lines when asked for.
frame::DisplayOptions drawingOptions(const Options& options);

} // namespace batch
