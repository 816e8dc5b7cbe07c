// csavarlabda-batch-full: the runner with every part, for the runs that the
// quick csavarlabda-batch hands over (videos, plots, measured flights, the aim search).
#include "batch/fullparts.h"

int main(int argc, char** argv) {
    return batch::runnerMain(argc, argv, &batch::fullParts());
}
