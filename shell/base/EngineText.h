// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

#include <string>

#include "Cp1252.h"

namespace tabulo {

// The engine's texts are code page 1252; Qt's are Unicode.
inline QString FromCp1252(const std::string& text)
{
    return QString::fromStdString(Cp1252ToUtf8(text));
}

inline std::string ToCp1252(const QString& text)
{
    return Utf8ToCp1252(text.toStdString());
}

// Whether the user's locale (LC_NUMERIC, as Qt reads it) writes a comma for
// the decimal point. The engine's own texts always keep the point.
inline bool LocaleHasDecimalComma()
{
    return QLocale::system().decimalPoint() == QLatin1String(",");
}

}  // namespace tabulo
