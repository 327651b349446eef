/*
 * Hands the arguments after the program name to the runner and returns its exit code.
 */
#include "app/runner.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    return app::runTiddlewhirl(args, std::cout, std::cerr);
}
