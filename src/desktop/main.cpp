// Marevo on a desktop.
#include "desktop/program.h"

#include <iostream>

int main(int argc, char** argv) { return marevo::runDesktop(argc, argv, std::cout, std::cerr); }
