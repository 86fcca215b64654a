// The labels of a window whose text does not fit them as laid out: a text of one line wider or
// taller than its label, or a text of several lines that needs more height than its label has
// at its width. Empty when every text fits.
#pragma once

#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

namespace test_support {

inline std::vector<std::string> LabelsCutOff(const QWidget& window) {
    std::vector<std::string> cut;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QString name = label->objectName();
        if (label->text().contains(QLatin1Char('\n'))) {
            const int needs = label->heightForWidth(label->width());
            if (needs > label->height()) {
                cut.push_back(name.toStdString() + ": " + std::to_string(needs) +
                              " pixels of text high, " + std::to_string(label->height()) +
                              " of label");
            }
            continue;
        }
        const QRect text = label->fontMetrics().boundingRect(
            QRect(0, 0, 4096, 256), Qt::AlignLeft | Qt::TextSingleLine, label->text());
        if (text.width() > label->width() || text.height() > label->height()) {
            cut.push_back(name.toStdString() + ": text " + std::to_string(text.width()) + " x " +
                          std::to_string(text.height()) + ", label " +
                          std::to_string(label->width()) + " x " + std::to_string(label->height()));
        }
    }
    return cut;
}

}  // namespace test_support
