/*
 * Hands the command line to OutilCli and returns its exit code.
 */
#include "OutilCli.h"

int main(int argc, char** argv) {
    return OutilCli::Execute(argc, argv);
}
