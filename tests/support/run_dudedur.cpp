// The dudedur program built with the tests; only the tests that run it link this file, so only
// they wait for the program to be built.
#include <string>
#include <vector>

#include "run_program.h"

namespace dudedur::testing {

std::string DudedurBinary() { return DUDEDUR_BINARY; }

ProgramRun RunDudedur(const std::vector<std::string>& args,
                      const std::map<std::string, std::string>& environment) {
    std::vector<std::string> argv = {DUDEDUR_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunProgram(argv, environment);
}

}  // namespace dudedur::testing
