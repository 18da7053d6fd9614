/*
 * Shows the product's name for a short time and lets the till go on only after the regional check.
 * Showing the window runs Form_Load, which sets the wait cursor and starts Timer1; the timeout
 * closes the window. The check stands in closeEvent, so a close by the window system meets it as
 * well. The background is painted by hand in paintEvent, and the labels are placed to fit its
 * bands.
 */
#include "pos/shell/startup/frmSplash.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "platform/ui/Centre.h"
#include "platform/win/Dialogs.h"
#include "pos/shell/common/modAPI.h"
#include "pos/shell/common/modEtc.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modMain.h"
#include "pos/shell/startup/modRegionalSetting.h"

int frmSplash::Interval = 2000;

namespace {

// The label's background is transparent so that the bands drawn by paintEvent show behind the
// text.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& geometry, const QFont& font, const QColor& colour,
                  Qt::Alignment align, const char* name = nullptr) {
    QLabel* l = ui::Label(parent, text, geometry, name);
    l->setFont(font);
    l->setAlignment(align);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setStyleSheet(QString("QLabel { color: %1; background: transparent; }").arg(colour.name()));
    return l;
}

// A small emblem of the program: a green disc with a white N.
QPixmap Emblem(const QSize& size) {
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 160, 80));
    p.setPen(Qt::NoPen);
    // The disc keeps 4 pixels free above and below when the height is the smaller side: for 145 x
    // 72, d is 64 and the left edge is (145 - 64) / 2 = 40.
    const int d = std::min(size.width(), size.height()) - 8;
    p.drawEllipse(QRect((size.width() - d) / 2, 4, d, d));
    p.setPen(Qt::white);
    p.setFont(QFont("Verdana", d / 2, QFont::Bold));
    p.drawText(QRect((size.width() - d) / 2, 4, d, d), Qt::AlignCenter, "N");
    return pm;
}

}  // namespace

frmSplash::frmSplash(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("frmSplash");
    // At 15 twips to a pixel, 6735 / 15 = 449 and 4575 / 15 = 305.
    setFixedSize(449, 305);  // 6735 x 4575 twips
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    const QFont verdana("Verdana", 14, QFont::Bold);
    // The product name stands in the coloured strip across the top, the
    // maker's name at the right of the band below it: both are light texts.
    lblProductName = MakeLabel(this, "", QRect(8, 1, 433, 27), verdana, palette().color(QPalette::Base),
                               Qt::AlignLeft | Qt::AlignVCenter, "lblProductName");
    MakeLabel(this, "Nuvero", QRect(0, 170, 449, 28), verdana, QColor(0, 192, 0), Qt::AlignCenter);
    MakeLabel(this, "Point Of Sale", QRect(0, 200, 449, 28), verdana, QColor(0, 192, 0), Qt::AlignCenter);
    MakeLabel(this, "Nuvero Development Company", QRect(229, 28, 212, 15), QFont("Tahoma", 8), QColor(255, 255, 128),
              Qt::AlignRight | Qt::AlignVCenter);
    lblWarning = MakeLabel(this,
                           "Nuvero merupakan aplikasi untuk komputer POS (Point Of Sales) yang mudah dan akurat "
                           "untuk dipakai di toko retail, apotik, restaurant, salon dll.",
                           QRect(160, 70, 275, 90), QFont("Tahoma", 9, QFont::Bold), QColor(0, 0, 0),
                           Qt::AlignLeft | Qt::AlignTop, "lblWarning");
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(10, 70, 145, 72);  // 2175 x 1080 twips
    Image1->setScaledContents(true);
    Image1->setPixmap(Emblem(QSize(145, 72)));

    // The splash screen has no cancel key: it closes only by its timer (or
    // the window system), so that the regional check always runs.
    keys_ = ui::KeyMap{{Qt::Key_Escape, nullptr}};

    Timer1.setObjectName("Timer1");
    Timer1.setInterval(Interval);
    Timer1.setSingleShot(false);
    connect(&Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
}

void frmSplash::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Load();
}

void frmSplash::Form_Load() {
    try {
        // Qt stacks override cursors, and each showing adds one here; this is why they are taken
        // off in a loop until none is left.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ui::CentreOnScreen(this);
        lblProductName->setText("Nuvero Point Of Sales (POS) !");
        // Interval is read again here, so a value changed after construction still counts if it is
        // set before the window is shown.
        Timer1.setInterval(Interval);
        Timer1.start();
    } catch (...) {
        modError::ShowError();
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }
}

void frmSplash::paintEvent(QPaintEvent*) {
    try {
        QPainter p(this);
        QRect r = rect();
        p.fillRect(r, modAPI::BgrToColor(modAPI::TranslateColor(0xFF8080, 0)));
        // What is left of the first fill is a 3 pixel frame and a 28 pixel strip at the top, which
        // holds lblProductName. In a window of 449 x 305 the white area starts at (3, 28) and
        // measures 443 x 274.
        r.adjust(3, 3 + 25, -3, -3);
        p.fillRect(r, Qt::white);
        // The band covers y 28 to 42, the same rows as the maker's label, whose light yellow could
        // hardly be read on white.
        p.fillRect(QRect(r.left(), r.top(), r.width(), 15), QColor(1, 106, 166));
    } catch (...) {
        // Caught here because Qt does not support exceptions that leave an event handler.
        modError::ShowError();
    }
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    if (!keys_.Handle(event)) QDialog::keyPressEvent(event);
}

void frmSplash::Timer1_Timer() {
    // The timer repeats, so it is stopped before the close begins.
    Timer1.stop();
    modEtc::CloseForm(this);
}

void frmSplash::closeEvent(QCloseEvent* event) {
    // Needed for a close that did not come from the timer: the message box below runs its own
    // event loop, in which a timeout would close this window a second time.
    Timer1.stop();
    if (modRegionalSetting::IsCountryUnitedStates()) {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    } else {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        // The wait cursor is already gone at this point, so the cashier answers the box with a
        // normal pointer.
        win::MsgBox("Regional setting harus English (United Stated)\nTolong buka Control Panel window.",
                    win::vbExclamation);
        modMain::End(1);
    }
    event->accept();
    QDialog::closeEvent(event);
}
