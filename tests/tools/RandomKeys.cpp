// SPDX-License-Identifier: GPL-3.0-or-later
// random-keys SEED COUNT: prints COUNT random keys in the key language of
// tabulo-keys, one a line, from every action that has a key name.
// random-keys --check: reads what tabulo-keys printed for them and checks
// what the window would show: a display of 1 to 14 characters that is a
// number or one of the program's error texts, and only the program's own
// fault texts in the box. Prints a summary; exits 1 at the first breach.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Action.h"
#include "Faults.h"

namespace {

using namespace tabulo;

int Generate(unsigned seed, long count)
{
    std::vector<std::string> names;
    // The actions without a name are the window's own.
    for (const ActionRow& row : AllActions()) {
        if (row.Name)
            names.emplace_back(row.Name);
    }
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> pick(0, names.size() - 1);
    std::uniform_int_distribution<int> digitRun(0, 3);
    for (long i = 0; i < count; ++i) {
        // Digits more often than their share, so that numbers get long.
        const std::string& name = names[pick(random)];
        std::cout << name;
        if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
            for (int extra = digitRun(random); extra > 0; --extra)
                std::cout << static_cast<char>('0' + random() % 10);
        std::cout << '\n';
    }
    return 0;
}

std::size_t CodePoints(const std::string& utf8)
{
    std::size_t count = 0;
    for (unsigned char c : utf8)
        count += (c & 0xC0) != 0x80;
    return count;
}

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    while (fields.size() < 6)
        fields.emplace_back();
    return fields;
}

bool IsFaultText(const std::string& box)
{
    static const std::set<std::string> fixed = {
        ErrorBoxText(EInvalidOp().Message()),
        ErrorBoxText(EZeroDivide().Message()),
        ErrorBoxText(EOverflow().Message()),
    };
    if (fixed.count(box))
        return true;
    // A conversion fault names the text it could not read.
    const std::string shape = ErrorBoxText(EConvertError("").Message());  // "'' is ..."
    const std::string tail = shape.substr(2);
    if (box.size() < shape.size() || box[0] != '\'' ||
        box.compare(box.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    const std::string inner = box.substr(1, box.size() - shape.size());
    return ErrorBoxText(EConvertError(inner).Message()) == box;
}

int Check()
{
    // A number as the display writes one or as digits typed after it, or an
    // error text: letters, blanks and periods.
    const std::regex number(R"(-?[0-9.]*(E[-+]?[0-9.]*)?)");
    const std::regex words(R"([A-Za-z .]+)");
    std::string line;
    long lines = 0;
    long boxes = 0;
    std::set<std::string> texts;
    while (std::getline(std::cin, line)) {
        ++lines;
        const std::vector<std::string> field = Fields(line);
        const std::string& display = field[1];
        const std::string& box = field[4];
        const std::size_t length = CodePoints(display);
        const bool isNumber = std::regex_match(display, number) &&
                              display.find_first_of("0123456789") != std::string::npos;
        const char* breach = nullptr;
        if (length < 1 || length > 14)
            breach = "display not 1 to 14 characters";
        else if (!isNumber && !std::regex_match(display, words))
            breach = "display neither a number nor an error text";
        else if (!box.empty() && !IsFaultText(box))
            breach = "box text not the program's own";
        if (breach) {
            std::cerr << "random-keys: " << breach << " at output line " << lines << ": " << line
                      << '\n';
            return 1;
        }
        if (!isNumber)
            texts.insert(display);
        if (!box.empty()) {
            ++boxes;
            texts.insert(box[0] == '\'' ? "'...'" + box.substr(box.rfind('\'') + 1) : box);
        }
    }
    std::cout << "random-keys: " << lines << " lines checked, " << boxes << " boxes; texts seen:";
    for (const std::string& text : texts)
        std::cout << " [" << (text.size() > 40 ? text.substr(0, 40) + "..." : text) << ']';
    std::cout << '\n';
    return lines > 1 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--check") == 0)
        return Check();
    if (argc == 3)
        return Generate(static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)),
                        std::strtol(argv[2], nullptr, 10));
    std::cerr << "usage: random-keys SEED COUNT | random-keys --check\n";
    return 2;
}
