/*
 * Hands the command line to RunCityDrive and returns its result as the exit code.
 */
#include "platform/app/Launcher.h"

int main(int argc, char** argv) {
    return cd::RunCityDrive(argc, argv);
}
