// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TAboutCalc.h"

#include "base/ErrorReport.h"
#include "base/PngPicture.h"
#include "base/ProgramFont.h"

#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

// Resources of a static library are registered by hand, outside any namespace.
static void InitPictures()
{
    Q_INIT_RESOURCE(pictures);
}

namespace tabulo {

namespace {

struct LabelLine {
    const char* objectName;
    int left, top, width, height;
    const char* text;  // UTF-8
    bool notice;       // translated; the product and its version are not
};

constexpr LabelLine Lines[] = {
    {"ProductName", 4, 8, 159, 13, "Tabulo Calculator for Windows", false},
    {"Version", 4, 28, 65, 13, "Version 2.1", false},
    {"Copyright", 4, 47, 176, 13,
     QT_TRANSLATE_NOOP("tabulo::TAboutCalc", "\u00a9 2026 the Tabulo developers"), true},
    {"Label1", 4, 76, 154, 13, QT_TRANSLATE_NOOP("tabulo::TAboutCalc", "Free software under the"),
     true},
    {"Label2", 4, 92, 165, 13,
     QT_TRANSLATE_NOOP("tabulo::TAboutCalc", "GNU GPL, version 3 or later;"), true},
    {"Label3", 4, 108, 140, 13, QT_TRANSLATE_NOOP("tabulo::TAboutCalc", "with NO WARRANTY."), true},
};

constexpr QSize ClientSize(192, 163);
constexpr QPoint ScreenPlace(482, 143);
constexpr QRect PanelRect(4, 4, 185, 125);
constexpr QRect OkRect(58, 132, 77, 27);
constexpr int LargestFontPixels = 11;
constexpr int SmallestFontPixels = 7;

// The largest bold sans size, up to the box's own 11 pixels, at which every
// line fits inside the panel's bevel; the fonts at hand are wider than the
// box was drawn for.
QFont LabelFont(const QStringList& texts, int room)
{
    QFont font;
    for (int pixels = LargestFontPixels; pixels >= SmallestFontPixels; --pixels) {
        font = ProgramFont(pixels, true);
        const QFontMetrics metrics(font);
        bool fits = metrics.height() <= 13;
        for (const QString& text : texts)
            fits = fits && metrics.horizontalAdvance(text) <= room;
        if (fits)
            break;
    }
    return font;
}

}  // namespace

TAboutCalc::TAboutCalc(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("AboutCalc");
    setWindowTitle(tr("About TabuloCalc"));
    setModal(true);
    // Only the main window's close ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(ClientSize);
    move(ScreenPlace);

    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::Box | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setGeometry(PanelRect);

    const int bevel = panel->frameWidth();
    const int room = PanelRect.width() - 2 * bevel - Lines[0].left;
    QStringList texts;
    for (const LabelLine& line : Lines)
        texts << (line.notice ? tr(line.text) : QString::fromUtf8(line.text));
    const QFont font = LabelFont(texts, room);
    const QFontMetrics metrics(font);
    for (int i = 0; i < texts.size(); ++i) {
        const LabelLine& line = Lines[i];
        auto* label = new QLabel(texts[i], panel);
        label->setObjectName(line.objectName);
        label->setFont(font);
        // The drawn widths belong to the original font; a wider text widens
        // its label, which LabelFont keeps inside the panel.
        const int width = std::max(line.width, metrics.horizontalAdvance(label->text()));
        label->setGeometry(line.left, line.top, width, line.height);
    }

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("OKButton");
    // The program's own check mark: the style's standard picture would look
    // it up in the desktop's icon theme first, a cost paid at every start.
    InitPictures();
    ok->setIcon(PngPicture(QStringLiteral(":/pictures/ok.png")));
    ok->setFont(font);
    ok->setGeometry(OkRect);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { Guard([this] { accept(); }); });
    ok->setFocus();
}

void TAboutCalc::keyPressEvent(QKeyEvent* event)
{
    Guard([&] {
        if (event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    });
}

}  // namespace tabulo
