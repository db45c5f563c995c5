// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "base/ErrorReport.h"

namespace tabulo {

// Stands in for the program's message box: keeps what each box would have
// shown, and never opens a window.
class RecordingErrorBox : public ErrorBox {
public:
    struct Shown {
        QString Caption;
        QString Text;
    };

    void Show(const QString& caption, const QString& text) override
    {
        m_shown.push_back({caption, text});
        if (m_onShow)
            m_onShow();
    }

    const std::vector<Shown>& Boxes() const { return m_shown; }
    // The texts of the boxes shown, in order.
    std::vector<QString> Texts() const
    {
        std::vector<QString> texts;
        for (const Shown& box : m_shown)
            texts.push_back(box.Text);
        return texts;
    }
    void Clear() { m_shown.clear(); }
    // Runs while a box would be open, to look at the program at that moment.
    void OnShow(std::function<void()> hook) { m_onShow = std::move(hook); }

private:
    std::vector<Shown> m_shown;
    std::function<void()> m_onShow;
};

}  // namespace tabulo
