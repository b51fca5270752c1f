// The authors' wave tool: wave lists for the maps, and the money report of a list.
#include <iostream>
#include <string>
#include <vector>

#include "game/enemies/waves/WaveTool.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return game::WaveTool::Run(args, std::cout, std::cerr);
}
