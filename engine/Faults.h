// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>

namespace tabulo {

// Root of every error the calculator reports in its error box.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : m_message(std::move(message)) {}
    const std::string& Message() const { return m_message; }
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

// Faults of the floating-point arithmetic.
class EExternal : public Exception {
    using Exception::Exception;
};
class EMathError : public EExternal {
    using EExternal::EExternal;
};

// An operation without a defined result: 0/0, the square root of a negative
// number, an index that does not round into 64 bits.
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

// A finite non-zero number divided by an exact zero.
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

// A result of finite operands beyond the extended range.
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// A text that the number reading rule rejects; carries the text as it stood.
class EConvertError : public Exception {
public:
    explicit EConvertError(const std::string& text)
        : Exception("'" + text + "' is not a valid floating point value") {}
};

// The text of the error box: the message, with a period appended when its
// last character sorts after ".".
std::string ErrorBoxText(const std::string& message);

}  // namespace tabulo
