#pragma once
// A read-only box of one line of text, for amounts and the till's big
// display: it looks exactly as a read-only QLineEdit that takes no focus
// (the style's line-edit panel, its text margins, alignment and colours; a
// style sheet set on the box styles it as one, under its own class name:
// "ui--AmountBox { background: black; color: rgb(0, 255, 0); }", and reads
// back with a line edit's default rules put before it), but a write only
// keeps the text and asks for a repaint when the text changed.
// A line edit lays its text out and sends its signals at every write; this
// box lays it out when it is painted, so a screen that rewrites its totals
// at every item pays for the boxes the cashier actually sees change.
#include <QString>
#include <QTextLayout>
#include <QWidget>

class QStyleOptionFrame;

namespace ui {

class AmountBox : public QWidget {
    Q_OBJECT

public:
    explicit AmountBox(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);

    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void InitPanel(QStyleOptionFrame* panel) const;
    // The text's one line as a line edit lays it out, made again only after
    // the text or the font changed.
    QTextLine Line();

    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    QTextLayout layout_;
    bool laidOut_ = false;
};

}  // namespace ui
