// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the calculator's start-up and key presses are measured against:
// a bare Qt window of the calculator's size with as many widgets, built the
// plain way, and nothing else (no settings, no pictures, no menu). A typed key
// changes the text of one label, as a digit changes the calculator's display.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace {

constexpr int Keys = 41;
constexpr int Columns = 5;
constexpr int ShownLength = 14;

class ReferenceWindow : public QWidget {
public:
    ReferenceWindow()
    {
        setFixedSize(148, 144);
        setWindowTitle(QStringLiteral("Reference"));
        new QLabel(QStringLiteral("M"), this);
        m_display = new QLabel(QStringLiteral("0"), this);
        m_display->setGeometry(29, 4, 114, 17);
        m_display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QPushButton* focused = nullptr;
        for (int i = 0; i < Keys; ++i) {
            auto* key = new QPushButton(QString::number(i % 10), this);
            key->setGeometry(5 + 28 * (i % Columns), 24 + 20 * (i / Columns), 23, 17);
            if (i == 23)
                focused = key;
        }
        focused->setFocus();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->text().isEmpty()) {
            QWidget::keyPressEvent(event);
            return;
        }
        m_typed = (m_typed + event->text()).right(ShownLength);
        m_display->setText(m_typed);
    }

private:
    QLabel* m_display;
    QString m_typed;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ReferenceWindow window;
    window.show();
    return application.exec();
}
