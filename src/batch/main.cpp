// csavarlabda-batch: one flight without a window, for scripts and lessons. It
// starts with the few libraries a flight, its CSV and its picture need; runs
// that need more are handed to csavarlabda-batch-full.
#include "batch/batchrun.h"

int main(int argc, char** argv) {
    return batch::runnerMain(argc, argv, nullptr);
}
