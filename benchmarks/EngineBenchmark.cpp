// SPDX-License-Identifier: GPL-3.0-or-later
// Time per call of the number conversions and of one key press through
// Operate and ShowValue. The goal is well under a microsecond each.
#include <string>

#include <benchmark/benchmark.h>

#include "Calculator.h"
#include "NumberText.h"
#include "Tape.h"

namespace {

using tabulo::Extended;

// Values of the kinds ShowValue meets: plain, exponent form, small number.
const Extended Values[] = {1.0L / 3, 123456789012345678.0L, -0.00001234L, 9999999999999.0L,
                           6.02214076e23L, -2.0L / 3, 0.0001L, 1e-20L};

void PlainText(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tabulo::PlainText(Values[i++ % std::size(Values)]));
    }
}
BENCHMARK(PlainText);

void FormatNumberLarge(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tabulo::FormatNumber(Values[i++ % std::size(Values)],
                                                      tabulo::NumberForm::General, 9, 1));
    }
}
BENCHMARK(FormatNumberLarge);

void FormatNumberSmall(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tabulo::FormatNumber(Values[i++ % std::size(Values)],
                                                      tabulo::NumberForm::Fixed, 20, 16));
    }
}
BENCHMARK(FormatNumberSmall);

// Magnitudes beyond 128-bit arithmetic take the multi-limb path: the
// slowest case, about 1E600 and beyond.
const Extended FarValues[] = {1e-20L, -5e-300L, 1e500L, -9.87654321e998L};

void PlainTextFarMagnitudes(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tabulo::PlainText(FarValues[i++ % std::size(FarValues)]));
    }
}
BENCHMARK(PlainTextFarMagnitudes);

// Texts of the kinds the keys read: typed numbers and shown results.
const std::string Texts[] = {"0", "23", "0.333333333333333", "1.23456789E17",
                             "-0.0000123400000000", "9999999999999", "1E999", "3.14159265358979"};

void ReadNumber(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tabulo::ReadNumber(Texts[i++ % std::size(Texts)]));
    }
}
BENCHMARK(ReadNumber);

// Long digit strings, as a settings file may hold (a paste refuses them):
// every digit beyond the 19th is kept as text for strtold.
const std::string LongTexts[] = {"1" + std::string(4000, '0'), "0." + std::string(4000, '0') + "1",
                                 std::string(4001, '9')};

void ReadNumberLong(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tabulo::ReadNumber(LongTexts[i++ % std::size(LongTexts)]));
    }
}
BENCHMARK(ReadNumberLong);

// The typed entry and the pending addition that the "+" press meets.
tabulo::CalculatorState TypedEntry()
{
    tabulo::CalculatorState typed;
    {
        tabulo::Calculator calculator;
        calculator.Perform(tabulo::Action::Digit7);
        calculator.Perform(tabulo::Action::Add);
        typed = calculator.State();
    }
    typed.EntryText = std::string("0.333333333333333");
    typed.LastKey = std::string("3");
    return typed;
}

// One press of "+" with a typed entry and a pending addition: two readings,
// the sum, ShowValue and the operand bookkeeping. Restoring the typed entry
// each round is a copy of the state, a few nanoseconds; pausing the timer
// instead would cost far more than the key itself.
void OperatePlusKey(benchmark::State& state)
{
    const tabulo::CalculatorState typed = TypedEntry();
    for (auto _ : state) {
        tabulo::Calculator calculator(typed);
        calculator.Perform(tabulo::Action::Add);
        benchmark::DoNotOptimize(calculator);
    }
}
BENCHMARK(OperatePlusKey);

// The same press written on a full tape, as the program keeps it: the
// difference to OperatePlusKey is what recording a step costs.
void OperatePlusKeyOnTheTape(benchmark::State& state)
{
    const tabulo::CalculatorState typed = TypedEntry();
    tabulo::Tape tape;
    for (std::size_t i = 0; i < tabulo::Tape::LineLimit; ++i)
        tape.Step("0.333333333333333", "+");
    for (auto _ : state) {
        tabulo::Calculator calculator(typed);
        calculator.SetTape(&tape);
        calculator.Perform(tabulo::Action::Add);
        benchmark::DoNotOptimize(tape);
    }
}
BENCHMARK(OperatePlusKeyOnTheTape);

}  // namespace
