// A label of the main window as screen readers read it: its caption as text, whose changes
// they hear as text changes.
#pragma once

#include <QAccessibleWidget>
#include <QLabel>

namespace zelvor {

class AccessibleText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleText(QLabel* label);

    QString text(QAccessible::Text which) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // No caret and no selection: the text is only read.
    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QLabel* label() const;
};

// Shows the label's new caption and tells screen readers what took the place of the old one.
void SetCaptionAloud(QLabel& label, const QString& caption);

}  // namespace zelvor
