// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

#include <vector>

#include "Action.h"
#include "base/Zoom.h"

namespace tabulo {

// The translation context of the key table's accessible names (the table's
// own QT_TRANSLATE_NOOP marks must spell it out for lupdate).
inline constexpr char KeyTableContext[] = "tabulo::KeyTable";

// The caption colours of the keys (SchemeColours::Captions).
enum class KeyGroup { Digits, Memory, Operators, Functions, Clearing };

// Speed keys never take the focus; push keys have a window of their own and
// can hold it.
enum class KeyKind { Speed, Push };

struct KeyRow {
    const char* ObjectName;
    KeyKind Kind;
    int Left, Top, Width, Height;  // device-independent pixels in the client area
    const char* Caption;           // Windows-1252; "&" marks the accelerator
    const char* Picture;           // resource path of the picture, or nullptr
    KeyGroup Group;
    Action Performs;               // what a click does
    const char* AccessibleName;    // what a screen reader says the key does
};

// The Extend/Shrink key's caption in the compact and in the extended layout,
// and what a screen reader says for each (the captions stay English).
inline const char* const ExtendCaption = "Exte&nd";
inline const char* const ShrinkCaption = "Shri&nk";
extern const char* const ExtendName;
extern const char* const ShrinkName;

// The 41 keys of the main window, in the order they are built; each does an
// action of its own.
const std::vector<KeyRow>& KeyTable();
// The lower-cased character after the first "&" of a caption, or a null character.
QChar AcceleratorOf(const QString& caption);

// The bold sans of the key captions, sized so that every caption fits its key,
// and the slightly larger one of the display and indicator; both grow with
// the window's zoom.
QFont KeyCaptionFont(Zoom zoom = Zoom());
QFont PanelFont(Zoom zoom = Zoom());

}  // namespace tabulo
