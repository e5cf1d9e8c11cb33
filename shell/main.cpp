/*
 * Hands the command line to fnProgramMain and returns its exit code.
 */
#include "shell/start_up.h"

int main(int argc, char** argv) {
    return fnProgramMain(argc, argv);
}
