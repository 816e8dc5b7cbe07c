// csavarlabda-batch: one flight without a window, for scripts and lessons.
#include "batch/batchoptions.h"
#include "batch/batchrun.h"
#include "batch/filemessages.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const batch::ParsedArguments parsed = batch::parseArguments(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "csavarlabda-batch: %s\n%s\n", parsed.error.c_str(), batch::usageLine);
        return batch::exitBadArguments;
    }
    if (parsed.options->help) {
        std::fputs(batch::helpText().c_str(), stdout);
        return batch::reportWritten(stdout) ? batch::exitDone : batch::exitOutputFailed;
    }
    static char fallbackName[] = "csavarlabda-batch";
    return batch::run(*parsed.options, argc > 0 ? argv[0] : fallbackName);
}
