// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/KeyTable.h"

#include "DisplayTexts.h"
#include "base/ProgramFont.h"

namespace tabulo {
namespace {

// Holds the keys of the main window as constant rows, with helpers that find a caption's
// accelerator and make the caption and panel fonts. Keypad's constructor walks the rows in order,
// builds a PushKey or SurfaceKey from each according to its kind, and connects the click to the
// row's action. The buttons keep references to their rows, so the table is built once, on the
// first call, and stays unchanged until the program ends. The measures here are unzoomed; the font
// helpers scale theirs by the zoom handed in.
constexpr int KeyHeight = 17;
// Five of these make a full row: the lefts 5, 33, 61, 89 and 117 step by 28, a 23 px key and a 5
// px gap, and the last key ends at 117 + 23 = 140. Every row of the table ends at 140, so another
// width here needs new lefts as well.
constexpr int NarrowKey = 23;
// Three to a row at 5, 53 and 100: the gaps are 8 px (45 to 53) and 7 px (93 to 100), because the
// 135 - 3 * 40 = 15 px left over do not halve evenly.
constexpr int TrigKey = 40;
// Two to a row at 5 and 79, with 13 px between them (66 to 79).
constexpr int WideKey = 61;

using G = KeyGroup;
using K = KeyKind;
using A = Action;

}  // namespace

// The macro only marks the text for lupdate and yields the English unchanged, so whoever presents
// the name has to translate it in the KeyTableContext context. The extern declaration in the
// header gives this constant external linkage, which a const at namespace scope would otherwise
// lack.
const char* const ExtendName = QT_TRANSLATE_NOOP("tabulo::KeyTable", "Extend");
// No row holds this name: the table gives the key's starting state, the compact layout.
const char* const ShrinkName = QT_TRANSLATE_NOOP("tabulo::KeyTable", "Shrink");

// Keypad looks keys up by action, so of two rows with the same action the earlier key would be out
// of reach of Keypad::Key. Equals must stay a push key, as Keypad casts it to PushKey, and the
// rows for Clear, ClearEntry, SwitchLayout and DegRad must exist, since their keys are used as
// found.
const std::vector<KeyRow>& KeyTable()
{
    // The initialisers follow KeyRow's field order. Tops step by 20, a 17 px key and a 3 px gap,
    // except for the 19 from 144 to 163. Captions are Windows-1252 bytes, so "\xF7" is the
    // division sign and "\xD7" the multiplication sign; read as UTF-8 they would be invalid. The
    // vector is const because adding a row later could move the others and leave the buttons'
    // references dangling.
    static const std::vector<KeyRow> keys = {
        {"ShowTrigButton", K::Push, 5, 24, 51, KeyHeight, ExtendCaption, nullptr, G::Functions,
         A::SwitchLayout, ExtendName},
        {"ClearEntryButton", K::Push, 61, 24, 38, KeyHeight, "&CE", nullptr, G::Clearing,
         A::ClearEntry, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Clear entry")},
        {"ClearButton", K::Push, 104, 24, 36, KeyHeight, "C", nullptr, G::Clearing,
         A::Clear, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Clear")},

        {"Memclear", K::Speed, 5, 44, NarrowKey, KeyHeight, "MC", nullptr, G::Memory,
         A::MemoryClear, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Memory clear")},
        {"Memrecall", K::Speed, 33, 44, NarrowKey, KeyHeight, "MR", nullptr, G::Memory,
         A::MemoryRecall, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Memory recall")},
        {"Memminus", K::Speed, 61, 44, NarrowKey, KeyHeight, "M-", nullptr, G::Memory,
         A::MemoryMinus, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Memory minus")},
        {"Memplus", K::Speed, 89, 44, NarrowKey, KeyHeight, "M+", nullptr, G::Memory,
         A::MemoryPlus, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Memory plus")},
        {"PercentButton", K::Speed, 117, 44, NarrowKey, KeyHeight, "&%", nullptr, G::Operators,
         A::Percent, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Percent")},

        {"ChangeButton", K::Speed, 5, 64, NarrowKey, KeyHeight, "+/-", nullptr, G::Operators,
         A::ChangeSign, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Change sign")},
        {"SevenButton", K::Speed, 33, 64, NarrowKey, KeyHeight, "7", nullptr, G::Digits,
         A::Digit7, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Seven")},
        {"EightButton", K::Speed, 61, 64, NarrowKey, KeyHeight, "8", nullptr, G::Digits,
         A::Digit8, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Eight")},
        {"NineButton", K::Speed, 89, 64, NarrowKey, KeyHeight, "9", nullptr, G::Digits,
         A::Digit9, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Nine")},
        {"DivideButton", K::Speed, 117, 64, NarrowKey, KeyHeight, "\xF7", nullptr, G::Operators,
         A::Divide, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Divide")},

        {"ReciprocalButton", K::Speed, 5, 84, NarrowKey, KeyHeight, "1/x", nullptr, G::Operators,
         A::Reciprocal, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Reciprocal")},
        {"FourButton", K::Speed, 33, 84, NarrowKey, KeyHeight, "4", nullptr, G::Digits,
         A::Digit4, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Four")},
        {"FiveButton", K::Speed, 61, 84, NarrowKey, KeyHeight, "5", nullptr, G::Digits,
         A::Digit5, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Five")},
        {"SixButton", K::Speed, 89, 84, NarrowKey, KeyHeight, "6", nullptr, G::Digits,
         A::Digit6, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Six")},
        {"MultiplyButton", K::Speed, 117, 84, NarrowKey, KeyHeight, "\xD7", nullptr, G::Operators,
         A::Multiply, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Multiply")},

        {"SquareButton", K::Speed, 5, 104, NarrowKey, KeyHeight, "", ":/pictures/square.png",
         G::Operators, A::Square, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Square")},
        {"OneButton", K::Speed, 33, 104, NarrowKey, KeyHeight, "1", nullptr, G::Digits,
         A::Digit1, QT_TRANSLATE_NOOP("tabulo::KeyTable", "One")},
        {"TwoButton", K::Speed, 61, 104, NarrowKey, KeyHeight, "2", nullptr, G::Digits,
         A::Digit2, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Two")},
        {"ThreeButton", K::Speed, 89, 104, NarrowKey, KeyHeight, "3", nullptr, G::Digits,
         A::Digit3, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Three")},
        {"SubtractButton", K::Speed, 117, 104, NarrowKey, KeyHeight, "-", nullptr, G::Operators,
         A::Subtract, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Subtract")},

        {"SqrtButton", K::Speed, 5, 124, NarrowKey, KeyHeight, "", ":/pictures/sqrt.png",
         G::Operators, A::SquareRoot, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Square root")},
        {"NumberButton", K::Speed, 33, 124, NarrowKey, KeyHeight, "0", nullptr, G::Digits,
         A::Digit0, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Zero")},
        {"PeriodButton", K::Speed, 61, 124, NarrowKey, KeyHeight, ".", nullptr, G::Digits,
         A::Period, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Decimal point")},
        {"EqualsButton", K::Push, 89, 124, NarrowKey, KeyHeight, "=", nullptr, G::Operators,
         A::Equals, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Equals")},
        {"AddButton", K::Speed, 117, 124, NarrowKey, KeyHeight, "+", nullptr, G::Operators,
         A::Add, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Add")},

        {"PiButton", K::Speed, 5, 144, NarrowKey, KeyHeight, "", ":/pictures/pi.png",
         G::Operators, A::Pi, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Pi")},
        {"nthPowerButton", K::Speed, 33, 144, NarrowKey, KeyHeight, "", ":/pictures/nthpower.png",
         G::Operators, A::NthPower, QT_TRANSLATE_NOOP("tabulo::KeyTable", "x to the power n")},
        {"nthRootButton", K::Speed, 61, 144, NarrowKey, KeyHeight, "", ":/pictures/nthroot.png",
         G::Operators, A::NthRoot, QT_TRANSLATE_NOOP("tabulo::KeyTable", "n-th root of x")},
        {"ExponentialButton", K::Speed, 89, 144, NarrowKey, KeyHeight, "",
         ":/pictures/exponential.png", G::Operators, A::Exponential,
         QT_TRANSLATE_NOOP("tabulo::KeyTable", "e to the power x")},
        {"NatLogButton", K::Speed, 117, 144, NarrowKey, KeyHeight, "Ln", nullptr, G::Operators,
         A::NaturalLog, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Natural logarithm")},

        {"SineButton", K::Speed, 5, 163, TrigKey, KeyHeight, "SIN", nullptr, G::Functions,
         A::Sine, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Sine")},
        {"CosineButton", K::Speed, 53, 163, TrigKey, KeyHeight, "COS", nullptr, G::Functions,
         A::Cosine, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Cosine")},
        {"TanButton", K::Speed, 100, 163, TrigKey, KeyHeight, "TAN", nullptr, G::Functions,
         A::Tangent, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Tangent")},

        {"ArcSineButton", K::Speed, 5, 183, TrigKey, KeyHeight, "ASN", nullptr, G::Functions,
         A::ArcSine, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Arc sine")},
        {"ArcCosButton", K::Speed, 53, 183, TrigKey, KeyHeight, "ACS", nullptr, G::Functions,
         A::ArcCosine, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Arc cosine")},
        {"ArcTanButton", K::Speed, 100, 183, TrigKey, KeyHeight, "ATN", nullptr, G::Functions,
         A::ArcTangent, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Arc tangent")},

        {"DegRadButton", K::Speed, 5, 203, WideKey, KeyHeight, DegreesCaption, nullptr, G::Functions,
         A::DegRad, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Degrees or radians")},
        {"RoundButton", K::Speed, 79, 203, WideKey, KeyHeight, "&Round", nullptr, G::Functions,
         A::Round, QT_TRANSLATE_NOOP("tabulo::KeyTable", "Round")},
    };
    // Returned by reference: rows of a temporary copy would be gone once Keypad's loop ends, while
    // its click handlers still refer to them.
    return keys;
}

// "Exte&nd" and "Shri&nk" both give "n", so the layout key keeps its accelerator when its caption
// changes; "MC" gives a null character. A doubled "&" is no escape here: "A&&B" gives "&".
QChar AcceleratorOf(const QString& caption)
{
    const int mark = caption.indexOf(QLatin1Char('&'));
    // Also catches an "&" at the very end, where there is no next character to read: in "A&" the
    // mark is 1, and 1 + 1 reaches the size of 2.
    if (mark < 0 || mark + 1 >= caption.size())
        return QChar();
    return caption.at(mark + 1).toLower();
}

QFont KeyCaptionFont(Zoom zoom)
{
    // At 10 px the widest captions ("M+", "MR") keep a pixel to spare in a
    // 23 px key; the geometry tests check every caption against its key.
    return ProgramFont(zoom.FontPixels(10), true);
}

// One design pixel larger than the key captions, before the zoom is applied.
QFont PanelFont(Zoom zoom)
{
    return ProgramFont(zoom.FontPixels(11), true);
}

}  // namespace tabulo
