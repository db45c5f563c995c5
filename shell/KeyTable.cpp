/*
 * Describes the calculator's keys as data: one static table, with the lookup by name, the group
 * colours and the fonts that go with it. A row joins a key's object name, kind, rectangle and
 * caption or picture to its colour group, its TCalcul handler and the code of its operation.
 * TCalcul::BuildKeys walks the rows in order, creates a control for each and binds its click; the
 * handler then gets the row itself as its sender.
 */
#include "KeyTable.h"

#include <stdexcept>

#include "TCalcul.h"

namespace tabulo {
namespace {

// The rows from top 24 to 144 lie 20 px apart, which leaves a gap of 3. The keys at 124 end at
// 141, inside TCalcul::CompactHeight (144); the row at 144 and those below it show only in the
// extended layout.
constexpr int KeyHeight = 17;
// Five of these fill a row at a step of 28 px, 23 for the key and 5 for the gap; the last runs
// from 117 to 140, within the client width of 148.
constexpr int NarrowKey = 23;
constexpr int TrigKey = 40;
constexpr int WideKey = 61;

using G = KeyGroup;
using K = KeyKind;
using W = TCalcul;

}  // namespace

// Builds the table on the first call and returns the same vector from then on. References to its
// rows stay valid until the program ends, and BuildKeys relies on that: its click connections hold
// a reference to their row.
const std::vector<KeySpec>& KeyTable()
{
    // The code is 0 where the handler does not read it. OperationButtonClick sends the code to the
    // engine, 's' for SqrtButton; NumberButtonClick sends the key's caption instead, so the digit
    // captions are themselves the input. An ampersand marks the accelerator, and \xF7 and \xD7 are
    // the division and multiplication signs in Windows-1252. TCalcul casts EqualsButton and
    // ClearButton to TBitBtn, so those two rows must stay K::Push.
    static const std::vector<KeySpec> keys = {
        {"ShowTrigButton", K::Push, 5, 24, 51, KeyHeight, "Exte&nd", nullptr, G::Functions,
         &W::ShowTrigButtonClick, 0, nullptr},
        {"ClearEntryButton", K::Push, 61, 24, 38, KeyHeight, "&CE", nullptr, G::Clearing,
         &W::ClearEntryButtonClick, 0, "Clear entry"},
        {"ClearButton", K::Push, 104, 24, 36, KeyHeight, "C", nullptr, G::Clearing,
         &W::ClearButtonClick, 0, "Clear"},

        {"Memclear", K::Speed, 5, 44, NarrowKey, KeyHeight, "MC", nullptr, G::Memory,
         &W::MemclearClick, 0, "Memory clear"},
        {"Memrecall", K::Speed, 33, 44, NarrowKey, KeyHeight, "MR", nullptr, G::Memory,
         &W::MemrecallClick, 0, "Memory recall"},
        {"Memminus", K::Speed, 61, 44, NarrowKey, KeyHeight, "M-", nullptr, G::Memory,
         &W::MemminusClick, 0, "Memory minus"},
        {"Memplus", K::Speed, 89, 44, NarrowKey, KeyHeight, "M+", nullptr, G::Memory,
         &W::MemplusClick, 0, "Memory plus"},
        {"PercentButton", K::Speed, 117, 44, NarrowKey, KeyHeight, "&%", nullptr, G::Operators,
         &W::OperationButtonClick, '%', "Percent"},

        {"ChangeButton", K::Speed, 5, 64, NarrowKey, KeyHeight, "+/-", nullptr, G::Operators,
         &W::OperationButtonClick, 'c', "Change sign"},
        {"SevenButton", K::Speed, 33, 64, NarrowKey, KeyHeight, "7", nullptr, G::Digits,
         &W::NumberButtonClick, 0, "Seven"},
        {"EightButton", K::Speed, 61, 64, NarrowKey, KeyHeight, "8", nullptr, G::Digits,
         &W::NumberButtonClick, 0, "Eight"},
        {"NineButton", K::Speed, 89, 64, NarrowKey, KeyHeight, "9", nullptr, G::Digits,
         &W::NumberButtonClick, 0, "Nine"},
        {"DivideButton", K::Speed, 117, 64, NarrowKey, KeyHeight, "\xF7", nullptr, G::Operators,
         &W::OperationButtonClick, '/', "Divide"},

        {"ReciprocalButton", K::Speed, 5, 84, NarrowKey, KeyHeight, "1/x", nullptr, G::Operators,
         &W::OperationButtonClick, 'i', "Reciprocal"},
        {"FourButton", K::Speed, 33, 84, NarrowKey, KeyHeight, "4", nullptr, G::Digits,
         &W::NumberButtonClick, 0, "Four"},
        {"FiveButton", K::Speed, 61, 84, NarrowKey, KeyHeight, "5", nullptr, G::Digits,
         &W::NumberButtonClick, 0, "Five"},
        {"SixButton", K::Speed, 89, 84, NarrowKey, KeyHeight, "6", nullptr, G::Digits,
         &W::NumberButtonClick, 0, "Six"},
        {"MultiplyButton", K::Speed, 117, 84, NarrowKey, KeyHeight, "\xD7", nullptr, G::Operators,
         &W::OperationButtonClick, '*', "Multiply"},

        {"SquareButton", K::Speed, 5, 104, NarrowKey, KeyHeight, "", ":/pictures/square.png",
         G::Operators, &W::OperationButtonClick, 'q', "Square"},
        {"OneButton", K::Speed, 33, 104, NarrowKey, KeyHeight, "1", nullptr, G::Digits,
         &W::NumberButtonClick, 0, "One"},
        {"TwoButton", K::Speed, 61, 104, NarrowKey, KeyHeight, "2", nullptr, G::Digits,
         &W::NumberButtonClick, 0, "Two"},
        {"ThreeButton", K::Speed, 89, 104, NarrowKey, KeyHeight, "3", nullptr, G::Digits,
         &W::NumberButtonClick, 0, "Three"},
        {"SubtractButton", K::Speed, 117, 104, NarrowKey, KeyHeight, "-", nullptr, G::Operators,
         &W::OperationButtonClick, '-', "Subtract"},

        {"SqrtButton", K::Speed, 5, 124, NarrowKey, KeyHeight, "", ":/pictures/sqrt.png",
         G::Operators, &W::OperationButtonClick, 's', "Square root"},
        {"NumberButton", K::Speed, 33, 124, NarrowKey, KeyHeight, "0", nullptr, G::Digits,
         &W::NumberButtonClick, 0, "Zero"},
        {"PeriodButton", K::Speed, 61, 124, NarrowKey, KeyHeight, ".", nullptr, G::Digits,
         &W::NumberButtonClick, 0, "Decimal point"},
        {"EqualsButton", K::Push, 89, 124, NarrowKey, KeyHeight, "=", nullptr, G::Operators,
         &W::EqualsButtonClick, '=', "Equals"},
        {"AddButton", K::Speed, 117, 124, NarrowKey, KeyHeight, "+", nullptr, G::Operators,
         &W::OperationButtonClick, '+', "Add"},

        {"PiButton", K::Speed, 5, 144, NarrowKey, KeyHeight, "", ":/pictures/pi.png",
         G::Operators, &W::PiButtonClick, 0, "Pi"},
        {"nthPowerButton", K::Speed, 33, 144, NarrowKey, KeyHeight, "", ":/pictures/nthpower.png",
         G::Operators, &W::nthPowerButtonClick, 0, "x to the power n"},
        {"nthRootButton", K::Speed, 61, 144, NarrowKey, KeyHeight, "", ":/pictures/nthroot.png",
         G::Operators, &W::nthRootButtonClick, 0, "n-th root of x"},
        {"ExponentialButton", K::Speed, 89, 144, NarrowKey, KeyHeight, "",
         ":/pictures/exponential.png", G::Operators, &W::OperationButtonClick, 'e',
         "e to the power x"},
        {"NatLogButton", K::Speed, 117, 144, NarrowKey, KeyHeight, "Ln", nullptr, G::Operators,
         &W::OperationButtonClick, 'l', "Natural logarithm"},

        {"SineButton", K::Speed, 5, 163, TrigKey, KeyHeight, "SIN", nullptr, G::Functions,
         &W::OperationButtonClick, 'n', "Sine"},
        {"CosineButton", K::Speed, 53, 163, TrigKey, KeyHeight, "COS", nullptr, G::Functions,
         &W::OperationButtonClick, 'o', "Cosine"},
        {"TanButton", K::Speed, 100, 163, TrigKey, KeyHeight, "TAN", nullptr, G::Functions,
         &W::OperationButtonClick, 't', "Tangent"},

        {"ArcSineButton", K::Speed, 5, 183, TrigKey, KeyHeight, "ASN", nullptr, G::Functions,
         &W::OperationButtonClick, 'x', "Arc sine"},
        {"ArcCosButton", K::Speed, 53, 183, TrigKey, KeyHeight, "ACS", nullptr, G::Functions,
         &W::OperationButtonClick, 'y', "Arc cosine"},
        {"ArcTanButton", K::Speed, 100, 183, TrigKey, KeyHeight, "ATN", nullptr, G::Functions,
         &W::OperationButtonClick, 'z', "Arc tangent"},

        {"DegRadButton", K::Speed, 5, 203, WideKey, KeyHeight, "DEG/rad", nullptr, G::Functions,
         &W::DegRadButtonClick, 0, "Degrees or radians"},
        {"RoundButton", K::Speed, 79, 203, WideKey, KeyHeight, "&Round", nullptr, G::Functions,
         &W::OperationButtonClick, 'd', "Round"},
    };
    return keys;
}

// Scans for an exact, case-sensitive match and returns the table's own row, not a copy. An unknown
// name throws, whereas TCalcul::Key returns null for it.
const KeySpec& FindKey(const QString& objectName)
{
    for (const KeySpec& key : KeyTable()) {
        if (objectName == QLatin1String(key.ObjectName))
            return key;
    }
    throw std::out_of_range("no key named " + objectName.toStdString());
}

QColor GroupColour(KeyGroup group)
{
    switch (group) {
    case KeyGroup::Digits: return QColor(0, 0, 0);
    case KeyGroup::Memory: return QColor(0, 128, 0);
    case KeyGroup::Operators: return QColor(0, 0, 255);
    case KeyGroup::Functions: return QColor(128, 0, 128);
    case KeyGroup::Clearing: return QColor(255, 0, 0);
    }
    // Reached only for a value outside the cases above; it gets the black of the digits.
    return QColor(0, 0, 0);
}

QFont KeyCaptionFont()
{
    // At 10 px the widest captions ("M+", "MR") keep a pixel to spare in a
    // 23 px key; the geometry tests check every caption against its key.
    QFont font(QStringLiteral("DejaVu Sans"));
    // Where DejaVu Sans is not installed, this steers Qt to another sans-serif face.
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // Pixels, not points: the keys have fixed pixel sizes, so the text must not grow with the
    // screen's DPI.
    font.setPixelSize(10);
    return font;
}

QFont PanelFont()
{
    // Starting from the caption font keeps family and weight the same for keys and panels; only
    // the size differs.
    QFont font = KeyCaptionFont();
    font.setPixelSize(11);
    return font;
}

}  // namespace tabulo
