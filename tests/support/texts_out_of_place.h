// Every text of a window measured against its place: a label's text wider or taller than the
// label, or of several lines higher than the label at its width; a label's text running out of
// its frame or into a button, a field or another label's text beside it; a button's caption
// reaching its frame. Each finding names the widget, the text and the pixels, for a translator.
// Empty when every text is in its place.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "labels_cut_off.h"

namespace test_support {

// Where a label's text is drawn, in its parent's coordinates: one line, from the label's left
// edge, or centred where the label centres it.
inline QRect LabelTextExtent(const QLabel& label) {
    const QRect text = label.fontMetrics().boundingRect(
        QRect(0, 0, 4096, 256), Qt::AlignLeft | Qt::TextSingleLine, label.text());
    QRect extent(label.pos(), text.size());
    if (label.alignment() & Qt::AlignHCenter)
        extent.moveLeft(label.x() + (label.width() - text.width()) / 2);
    return extent;
}

inline std::string Quoted(const QString& text) {
    QString shown = text;
    if (shown.size() > 40)
        shown = shown.left(37) + QStringLiteral("...");
    shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return (QLatin1Char('"') + shown + QLatin1Char('"')).toStdString();
}

inline std::vector<std::string> TextsOutOfPlace(const QWidget& window) {
    std::vector<std::string> out;
    for (const std::string& cut : LabelsCutOff(window))
        out.push_back(cut);
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->text().contains(QLatin1Char('\n')))
            continue;
        const std::string name = label->objectName().toStdString() + " " + Quoted(label->text());
        const QRect text = LabelTextExtent(*label);
        const QWidget* parent = label->parentWidget();
        if (!parent->rect().contains(text)) {
            out.push_back(name + ": runs " + std::to_string(text.right() - parent->rect().right()) +
                          " pixels out of " + parent->objectName().toStdString());
        }
        for (const QWidget* sibling :
             parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            QRect other;
            if (qobject_cast<const QAbstractButton*>(sibling) ||
                qobject_cast<const QLineEdit*>(sibling)) {
                other = sibling->geometry();
            } else if (const auto* l = qobject_cast<const QLabel*>(sibling);
                       l != nullptr && l != label && !l->text().isEmpty() &&
                       !l->text().contains(QLatin1Char('\n'))) {
                other = LabelTextExtent(*l);
            }
            if (!other.isNull() && text.intersects(other)) {
                out.push_back(name + ": runs " +
                              std::to_string(text.intersected(other).width()) +
                              " pixels into " + sibling->objectName().toStdString());
            }
        }
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty())
            continue;
        // The caption inside the button's frame, a few pixels clear of it.
        const int caption = button->fontMetrics().horizontalAdvance(button->text());
        if (caption + 6 > button->width()) {
            out.push_back(button->objectName().toStdString() + " " + Quoted(button->text()) +
                          ": caption " + std::to_string(caption) + " pixels, room " +
                          std::to_string(button->width() - 6));
        }
    }
    return out;
}

}  // namespace test_support
