// ombrax-drive: the real application, driven by commands on standard input.

#include "platform/jsontext.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/rig.hpp"
#include "tools/drive/words.hpp"

#include <nlohmann/json.hpp>

#include <iostream>

namespace {

using namespace ombrax::drive;

// Tells whether every answer was free of errors. A failed command does not stop the script; it
// only turns the final result false.
bool runScript(const platform::Options& options) {
    Rig rig(options);
    // Lines gathered while the rig was being built are printed before echoing is turned on. They
    // go to standard error, away from the JSON.
    for (const std::string& line : rig.headless.system.console) std::cerr << line << '\n';
    rig.headless.system.echoesConsole = true;

    Driver driver(rig);
    bool isSound = true;
    for (std::string line; std::getline(std::cin, line);) {
        // A blank line gets no answer, so whoever pairs lines with answers must not count it.
        if (Words(line).isEmpty()) continue;
        const auto answer = driver.run(line);
        isSound = isSound && !answer.contains("error");
        // endl flushes, so a program that waits for each answer before sending its next line is
        // not left hanging.
        std::cout << platform::jsonText(answer) << std::endl;
    }
    return isSound;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const platform::TemporaryFolder data;
        const auto options = platform::readOptions({argv + 1, argv + argc}, ombrax::knownSettings(), data.path());
        if (!options.wantsHelp) return runScript(options) ? EXIT_SUCCESS : EXIT_FAILURE;
        std::cout << platform::helpText("ombrax-drive", ombrax::knownSettings(), "a temporary folder")
                  << "\nOne command a line on standard input, each answered by one line of JSON:\n\n"
                  << Driver::help();
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::cerr << "ombrax-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
