// SPDX-License-Identifier: GPL-3.0-or-later
// tabulo-keys: runs the calculator engine on key names read from standard
// input and prints, per key, what the window would show; with --tape, then
// the lines the keys wrote on the tape.
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "Calculator.h"
#include "Cp1252.h"
#include "KeyDriver.h"

namespace {

void PrintLine(const std::string& key, const tabulo::KeyOutcome& outcome)
{
    using tabulo::Cp1252ToUtf8;
    std::cout << key << '\t' << Cp1252ToUtf8(outcome.display) << '\t'
              << Cp1252ToUtf8(outcome.indicator) << '\t' << outcome.beeps << '\t'
              << Cp1252ToUtf8(outcome.boxText) << '\t' << Cp1252ToUtf8(outcome.entry) << '\n';
}

int Usage()
{
    std::cerr << "usage: tabulo-keys [--memory TEXT] [--tape] < KEYS\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    std::optional<std::string> memory;
    bool printTape = false;
    for (int i = 1; i < argc; ++i) {
        // The command line is UTF-8, the engine's texts are code page 1252.
        if (std::strcmp(argv[i], "--memory") == 0 && i + 1 < argc)
            memory = tabulo::Utf8ToCp1252(argv[++i]);
        else if (std::strcmp(argv[i], "--tape") == 0)
            printTape = true;
        else
            return Usage();
    }

    tabulo::Calculator calculator;
    tabulo::KeyDriver driver(calculator);
    PrintLine("start", driver.Start(memory));

    std::string line;
    int lineNumber = 0;
    int keyNumber = 0;
    while (std::getline(std::cin, line)) {
        ++lineNumber;
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string key;
        while (words >> key) {
            ++keyNumber;
            if (!tabulo::KeyDriver::IsKey(key)) {
                std::cout.flush();
                std::cerr << "tabulo-keys: unknown key '" << key << "' at line " << lineNumber
                          << " (key " << keyNumber << ")\n";
                return 2;
            }
            PrintLine(key, driver.Press(key));
        }
    }
    if (printTape) {
        for (const std::string& tapeLine : driver.RecordedTape().Lines())
            std::cout << "tape\t" << tapeLine << '\n';
    }
    return 0;
}
