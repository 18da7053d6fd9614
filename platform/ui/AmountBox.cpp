#include "platform/ui/AmountBox.h"

#include <QEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace ui {

namespace {

// A line edit's room between its contents and its text.
constexpr int kAmountBoxHMargin = 2;
constexpr int kAmountBoxVMargin = 1;

// What a line edit shows of a text: characters with no glyph of their own
// (controls, line and paragraph separators) as blanks.
QString ShownText(QString text) {
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != 0x09) || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
            c == QChar::ObjectReplacementCharacter)
            c = QChar(0x20);
    }
    return text;
}

// What a style sheet gives every line edit before its own rules: the style
// draws the panel (rounded as the style rounds it) in the sheet's colours,
// instead of the sheet filling the whole box.
const QString kLineEditSheetDefaults = QStringLiteral(
    "ui--AmountBox { -qt-background-role: base; border: native; -qt-style-features: background-color; }\n");

}  // namespace

AmountBox::AmountBox(QWidget* parent) : QWidget(parent) {
    // The roles a line edit paints with, so that a style sheet's colours land
    // where they land on one.
    setBackgroundRole(QPalette::Base);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
}

void AmountBox::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    laidOut_ = false;
    update();
}

void AmountBox::setAlignment(Qt::Alignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    update();
}

void AmountBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange) {
        // A style sheet set on the box goes behind the line edit's defaults
        // (its own rules come later and win); the change comes back here.
        const QString sheet = styleSheet();
        if (!sheet.isEmpty() && !sheet.startsWith(kLineEditSheetDefaults))
            setStyleSheet(kLineEditSheetDefaults + sheet);
    }
    if (event->type() == QEvent::FontChange) laidOut_ = false;
    QWidget::changeEvent(event);  // repaints after a font or style change
}

// The panel's option as a read-only line edit with a frame gives it.
void AmountBox::InitPanel(QStyleOptionFrame* panel) const {
    panel->initFrom(this);
    panel->rect = contentsRect();
    panel->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, panel, this);
    panel->midLineWidth = 0;
    panel->state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    panel->features = QStyleOptionFrame::None;
}

QTextLine AmountBox::Line() {
    if (!laidOut_) {
        layout_.setText(ShownText(text_));
        layout_.setFont(font());
        QTextOption option = layout_.textOption();
        option.setTextDirection(Qt::LayoutDirectionAuto);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout_.setTextOption(option);
        layout_.beginLayout();
        layout_.createLine();
        layout_.endLayout();
        laidOut_ = true;
    }
    return layout_.lineAt(0);
}

// Painted as a line edit paints itself, with its caret at the end of the text
// (where a write leaves it) and never shown: a text wider than the box shows
// its end.
void AmountBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionFrame panel;
    InitPanel(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    p.setClipRect(r);

    const QTextLine line = Line();
    const QFontMetrics fm = fontMetrics();
    // The text's own direction; an empty box takes the keyboard's.
    Qt::LayoutDirection direction = QGuiApplication::inputMethod()->inputDirection();
    if (!text_.isEmpty()) direction = text_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const Qt::Alignment va = QStyle::visualAlignment(direction, alignment_);
    int top;
    switch (va & Qt::AlignVertical_Mask) {
    case Qt::AlignBottom: top = r.y() + r.height() - fm.height() - kAmountBoxVMargin; break;
    case Qt::AlignTop: top = r.y() + kAmountBoxVMargin; break;
    default: top = r.y() + (r.height() - fm.height() + 1) / 2; break;
    }
    const QRect lineRect(r.x() + kAmountBoxHMargin, top, r.width() - 2 * kAmountBoxHMargin, fm.height());

    const int caret = qRound(line.cursorToX(text_.size()));
    const int widthUsed = qRound(line.naturalTextWidth()) + 1;
    int scroll = 0;
    if (widthUsed <= lineRect.width()) {
        switch (va & ~(Qt::AlignAbsolute | Qt::AlignVertical_Mask)) {
        case Qt::AlignRight: scroll = widthUsed - lineRect.width() + 1; break;
        case Qt::AlignHCenter: scroll = (widthUsed - lineRect.width()) / 2; break;
        default: scroll = 0; break;
        }
    } else if (caret >= lineRect.width()) {
        scroll = caret - lineRect.width() + 1;
    }
    // The baseline stays where the font's ascent puts it.
    const QPoint topLeft = lineRect.topLeft() - QPoint(scroll, qRound(line.ascent()) - fm.ascent());
    p.setPen(palette().text().color());
    layout_.draw(&p, topLeft, {}, r);
}

}  // namespace ui
